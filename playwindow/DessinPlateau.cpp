#include "DessinPlateau.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "Indices.h"
#include "Plateau.h"
#include "Sons.h"

namespace {

// The picture that stands in for a missing CanvasFond.png.
constexpr QRgb CoulDecorDefaut = 0xF6F1E7;
constexpr int CoteDecorDefaut = 331;

QImage ChargeDecor() {
    QImage image(Sons::DossierRessources() + QStringLiteral("/CanvasFond.png"));
    if (image.isNull()) {
        image = QImage(CoteDecorDefaut, CoteDecorDefaut, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor::fromRgb(CoulDecorDefaut));
    }
    // Drawn at its natural size in logical pixels, whatever the density of the target.
    image.setDevicePixelRatio(1.0);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool EstIndice(QRgb fond) {
    return fond == CoulIndiceBleu || fond == CoulIndiceOrange || fond == CoulIndiceVert;
}

} // namespace

DessinPlateau::DessinPlateau() : Decor(ChargeDecor()) {}

DessinPlateau::DessinPlateau(QImage canvasFond) : Decor(std::move(canvasFond)) {
    Decor.setDevicePixelRatio(1.0);
}

QImage DessinPlateau::NouvelleImage(int w, int h, qreal dpr) {
    QImage image(static_cast<int>(std::ceil(w * dpr)), static_cast<int>(std::ceil(h * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

void DessinPlateau::DessineDecor(QImage& image) const {
    QPainter g(&image);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), Qt::transparent);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    g.drawImage(QPointF(0, 0), Decor);
}

void DessinPlateau::ComposeFond(QImage& fond, int16_t maxLC) const {
    DessineDecor(fond);
    const QSizeF taille = fond.deviceIndependentSize();
    const int w = static_cast<int>(std::lround(taille.width()));
    const int h = static_cast<int>(std::lround(taille.height()));
    const int sx = (w - 1) / (maxLC + 1);
    const int sy = (h - 1) / (maxLC + 1);
    QPainter g(&fond);
    // One logical pixel wide and long to the last pixel, as rectangles so that they stay on
    // whole device pixels at any density.
    const QColor grille = QColor::fromRgb(CoulGrille);
    for (int k = 0; k <= maxLC + 1; ++k) {
        g.fillRect(QRectF(k * sx, 0, 1, h), grille);
        g.fillRect(QRectF(0, k * sy, w, 1), grille);
    }
}

QFont DessinPlateau::Police(int16_t lh) {
    QFont police;
    // Lucida Grande where the system has it, else a bold sans-serif.
    police.setFamilies({QStringLiteral("Lucida Grande"), QStringLiteral("DejaVu Sans")});
    police.setStyleHint(QFont::SansSerif);
    police.setBold(true);
    // The sizes were chosen where a point is one logical pixel.
    police.setPixelSize(std::max(1, static_cast<int>(std::floor(lh / 2.5))));
    return police;
}

size_t DessinPlateau::Calques::HacheCle::operator()(const Cle& c) const noexcept {
    return qHash(c.texte) ^ (size_t(c.fond) * 0x9E3779B97F4A7C15ull) ^ (size_t(c.couleur) << 7);
}

void DessinPlateau::DessCell(QPainter& g, int16_t L, int16_t C, const QString& texte, QRgb fond,
                             QRgb couleurTexte, int16_t lh, uint8_t transp,
                             Calques* calques) const {
    const double LH = lh;
    const double x = C * LH, y = L * LH;

    // The interior comes back from the undecorated picture; the grid pixels are left alone.
    const QRectF interieur(x + 1, y + 1, LH - 1, LH - 1);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(interieur, Decor, interieur);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (fond == CoulSansFond && texte.isEmpty()) return;

    if (calques == nullptr) {
        DessineDessus(g, x, y, texte, fond, couleurTexte, lh, transp);
        return;
    }
    const qreal dpr = g.device() != nullptr ? g.device()->devicePixelRatioF() : 1.0;
    g.drawImage(QPointF(x, y), Calque(*calques, texte, fond, couleurTexte, lh, dpr, transp));
}

const QImage& DessinPlateau::Calque(Calques& calques, const QString& texte, QRgb fond,
                                    QRgb couleurTexte, int16_t lh, qreal dpr,
                                    uint8_t transp) const {
    if (calques.Lh != lh || calques.Dpr != dpr || calques.Transp != transp) {
        calques.Images.clear();
        calques.Lh = lh;
        calques.Dpr = dpr;
        calques.Transp = transp;
    }
    const Calques::Cle cle{texte, fond, couleurTexte};
    auto it = calques.Images.find(cle);
    if (it == calques.Images.end()) {
        const int cote = static_cast<int>(std::ceil(lh * dpr));
        QImage calque(cote, cote, QImage::Format_ARGB32_Premultiplied);
        calque.setDevicePixelRatio(dpr);
        calque.fill(Qt::transparent);
        {
            QPainter c(&calque);
            c.setFont(Police(lh));
            DessineDessus(c, 0, 0, texte, fond, couleurTexte, lh, transp);
        }
        it = calques.Images.emplace(cle, std::move(calque)).first;
    }
    return it->second;
}

void DessinPlateau::PrepareCalques(Calques& calques, int16_t lh, qreal dpr, uint8_t transp,
                                   int16_t nbCases) const {
    for (int16_t n = 1; n <= nbCases; ++n) {
        const QString texte = QString::number(n);
        for (QRgb fond : {CoulNombre, QRgb(CoulEnCours), QRgb(CoulGagne), QRgb(CoulBloque)}) {
            Calque(calques, texte, fond, CoulTexteNombre, lh, dpr, transp);
        }
    }
}

void DessinPlateau::DessineDessus(QPainter& g, double x, double y, const QString& texte, QRgb fond,
                                  QRgb couleurTexte, int16_t lh, uint8_t transp) const {
    const double LH = lh;
    // Corner arcs LH / 3 wide and high: radii of LH / 6.
    if (EstIndice(fond)) {
        // The rounded square is drawn opaque into a picture of its own, then laid on the cell
        // at the hint opacity in one blend.
        const qreal dpr = g.device() != nullptr ? g.device()->devicePixelRatioF() : 1.0;
        const int cote = static_cast<int>(std::ceil((LH - 2) * dpr));
        QImage carre(cote, cote, QImage::Format_ARGB32_Premultiplied);
        carre.setDevicePixelRatio(dpr);
        carre.fill(Qt::transparent);
        {
            QPainter c(&carre);
            c.setRenderHint(QPainter::Antialiasing, true);
            QPainterPath chemin;
            chemin.addRoundedRect(QRectF(1, 1, LH - 3, LH - 3), LH / 6, LH / 6);
            c.fillPath(chemin, QColor::fromRgb(fond));
        }
        const qreal opacite = g.opacity();
        g.setOpacity((255 - transp) / 255.0);
        g.drawImage(QPointF(x + 1, y + 1), carre);
        g.setOpacity(opacite);
    } else if (fond != CoulSansFond) {
        QPainterPath chemin;
        chemin.addRoundedRect(QRectF(x + 2, y + 2, LH - 3, LH - 3), LH / 6, LH / 6);
        g.setRenderHint(QPainter::Antialiasing, true);
        g.fillPath(chemin, QColor::fromRgb(fond));
    }

    if (!texte.isEmpty()) {
        const QFontMetricsF mesure(g.font());
        const double w = mesure.horizontalAdvance(texte);
        const double h = mesure.height();
        g.setRenderHint(QPainter::TextAntialiasing, true);
        g.setPen(QColor::fromRgb(couleurTexte));
        g.drawText(QPointF(x + LH / 2 - w / 2, y + LH / 2 + h / 2.8), texte);
    }
}
