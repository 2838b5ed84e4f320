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

// The whole device pixels of a logical length: at a fractional ratio the half pixel at the end
// is shared with the next widget, so nothing of the board is laid on it. The margin absorbs the
// error of reading a picture's logical size back (its pixels / its ratio).
int PixelsEntiers(double logique, qreal dpr) {
    return static_cast<int>(std::floor(logique * dpr + 1e-6));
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
    // The device pixels the board is laid out in: a picture one pixel larger would read back
    // (GeometrieDe) another board than the canvas's, and the canvas would shift each frame as
    // one of an older size.
    QImage image(PixelsEntiers(w, dpr), PixelsEntiers(h, dpr), QImage::Format_ARGB32_Premultiplied);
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

GeometriePlateau GeometriePlateau::Calcule(QSizeF taille, qreal dpr, int nbCotes) {
    GeometriePlateau g;
    g.NbCotes = std::max(1, nbCotes);
    g.Dpr = dpr > 0 ? dpr : 1.0;
    // A grid line is one logical pixel as near as whole device pixels allow, the same for all.
    g.LigneDev = std::max(1, static_cast<int>(std::floor(g.Dpr)));
    const int wDev = PixelsEntiers(taille.width(), g.Dpr);
    const int hDev = PixelsEntiers(taille.height(), g.Dpr);
    const int cote = std::min(wDev, hDev);
    g.CoteDev = std::max(g.LigneDev + 2, (cote - g.LigneDev) / g.NbCotes);
    // One logical pixel on the default cells (33 and 55 pixels), in proportion beyond.
    const double marge = std::max(1.0, std::floor(g.CoteDev / g.Dpr / 40.0));
    g.MargeDev = std::max(1, static_cast<int>(std::lround(marge * g.Dpr)));
    const int grilleDev = g.NbCotes * g.CoteDev + g.LigneDev;
    g.OxDev = std::max(0, (wDev - grilleDev) / 2);
    g.OyDev = std::max(0, (hDev - grilleDev) / 2);
    return g;
}

QRectF GeometriePlateau::Case(int L, int C) const {
    return QRectF((OxDev + C * CoteDev) / Dpr, (OyDev + L * CoteDev) / Dpr, Lh(), Lh());
}

QRectF GeometriePlateau::Grille() const {
    const double cote = (NbCotes * CoteDev + LigneDev) / Dpr;
    return QRectF(OxDev / Dpr, OyDev / Dpr, cote, cote);
}

bool GeometriePlateau::CaseSous(double x, double y, int& L, int& C) const {
    if (CoteDev <= 0) return false;
    const double dx = std::floor(x * Dpr + 1e-6) - OxDev;
    const double dy = std::floor(y * Dpr + 1e-6) - OyDev;
    C = static_cast<int>(std::floor(dx / CoteDev));
    L = static_cast<int>(std::floor(dy / CoteDev));
    return L >= 0 && C >= 0 && L < NbCotes && C < NbCotes;
}

GeometriePlateau DessinPlateau::GeometrieDe(const QImage& image, int16_t maxLC) {
    return GeometriePlateau::Calcule(image.deviceIndependentSize(), image.devicePixelRatio(),
                                     maxLC + 1);
}

void DessinPlateau::ComposeFond(QImage& fond, const GeometriePlateau& geo) const {
    {
        QPainter g(&fond);
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.fillRect(QRectF(QPointF(0, 0), fond.deviceIndependentSize()), Qt::transparent);
        g.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Laid side by side at its natural size, never stretched: the texture keeps its grain
        // on a large board, and the default board is one whole picture at its top left. Every
        // other copy is mirrored, so that neighbours meet on the same pixels, with no seam.
        const QRectF grille = geo.Grille();
        g.setClipRect(grille);
        const QImage copies[2][2] = {{Decor, Decor.mirrored(true, false)},
                                     {Decor.mirrored(false, true), Decor.mirrored(true, true)}};
        int j = 0;
        for (double y = grille.y(); y < grille.bottom(); y += Decor.height(), ++j) {
            int i = 0;
            for (double x = grille.x(); x < grille.right(); x += Decor.width(), ++i)
                g.drawImage(QPointF(x, y), copies[j % 2][i % 2]);
        }
    }
    QPainter g(&fond);
    // Rectangles on whole device pixels: every line has the same width at any density.
    const QColor couleur = QColor::fromRgb(CoulGrille);
    const QRectF grille = geo.Grille();
    for (int k = 0; k <= geo.NbCotes; ++k) {
        const double pos = k * geo.Lh();
        g.fillRect(QRectF(grille.x() + pos, grille.y(), geo.Ligne(), grille.height()), couleur);
        g.fillRect(QRectF(grille.x(), grille.y() + pos, grille.width(), geo.Ligne()), couleur);
    }
}

QFont DessinPlateau::Police(double lh) {
    QFont police;
    // Lucida Grande where the system has it, else a bold sans-serif.
    police.setFamilies({QStringLiteral("Lucida Grande"), QStringLiteral("DejaVu Sans")});
    police.setStyleHint(QFont::SansSerif);
    police.setBold(true);
    // The sizes were chosen where a point is one logical pixel.
    police.setPixelSize(std::max(1, static_cast<int>(std::floor(lh / 2.5 + 1e-9))));
    return police;
}

size_t DessinPlateau::Calques::HacheCle::operator()(const Cle& c) const noexcept {
    return qHash(c.texte) ^ (size_t(c.fond) * 0x9E3779B97F4A7C15ull) ^ (size_t(c.couleur) << 7);
}

void DessinPlateau::DessCell(QPainter& g, const GeometriePlateau& geo, const QImage& grille,
                             int16_t L, int16_t C, const QString& texte, QRgb fond,
                             QRgb couleurTexte, uint8_t transp, Calques* calques) const {
    const QRectF carre = geo.Case(L, C);

    // The interior comes back from the background; the grid pixels are left alone.
    const QRectF interieur = carre.adjusted(geo.Ligne(), geo.Ligne(), 0, 0);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal r = grille.devicePixelRatio();
    g.drawImage(interieur, grille, QRectF(interieur.topLeft() * r, interieur.size() * r));
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (fond == CoulSansFond && texte.isEmpty()) return;

    if (calques == nullptr) {
        DessineDessus(g, carre.x(), carre.y(), texte, fond, couleurTexte, geo, transp);
        return;
    }
    g.drawImage(carre.topLeft(), Calque(*calques, texte, fond, couleurTexte, geo, transp));
}

void DessinPlateau::DessTexte(QPainter& g, const GeometriePlateau& geo, int16_t L, int16_t C,
                              const QString& texte, QRgb couleurTexte, Calques& calques) const {
    if (texte.isEmpty()) return;
    g.drawImage(geo.Case(L, C).topLeft(),
                Calque(calques, texte, CoulSansFond, couleurTexte, geo, 0));
}

void DessinPlateau::DessChemin(QPainter& g, const GeometriePlateau& geo, const int16_t* carres,
                               int16_t nombre) {
    if (nombre < 2) return;
    // Where each number stands, from the 10 x 10 layout of the board's cells.
    QPointF centres[101];
    bool trouve[101] = {};
    for (int i = 0; i < 100; ++i) {
        const int v = carres[i];
        if (v < 1 || v > nombre) continue;
        const QRectF c = geo.Case(i / 10, i % 10).adjusted(geo.Ligne(), geo.Ligne(), 0, 0);
        centres[v] = c.center();
        trouve[v] = true;
    }
    QPen trait(QColor(0xFF, 0xA0, 0x30, 215));
    trait.setWidthF(std::max(1.5, geo.Lh() / 22));
    trait.setCapStyle(Qt::RoundCap);
    trait.setJoinStyle(Qt::RoundJoin);
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(trait);
    for (int v = 1; v < nombre; ++v) {
        if (trouve[v] && trouve[v + 1]) g.drawLine(centres[v], centres[v + 1]);
    }
    g.restore();
}

void DessinPlateau::DessCurseur(QPainter& g, const GeometriePlateau& geo, int L, int C) {
    const QRectF c = geo.Case(L, C).adjusted(geo.Ligne(), geo.Ligne(), 0, 0);
    const double e = std::max(2.0, geo.Lh() / 22);
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setBrush(Qt::NoBrush);
    // Dark outside, light inside: it shows on the light background and on the dark fills.
    QPen noir(QColor(0x10, 0x10, 0x10));
    noir.setWidthF(e);
    g.setPen(noir);
    g.drawRoundedRect(c.adjusted(e / 2, e / 2, -e / 2, -e / 2), geo.Lh() / 6, geo.Lh() / 6);
    QPen blanc(QColor(0xFF, 0xFF, 0xFF));
    blanc.setWidthF(e / 2);
    g.setPen(blanc);
    g.drawRoundedRect(c.adjusted(e * 1.25, e * 1.25, -e * 1.25, -e * 1.25), geo.Lh() / 7,
                      geo.Lh() / 7);
    g.restore();
}

const QImage& DessinPlateau::Calque(Calques& calques, const QString& texte, QRgb fond,
                                    QRgb couleurTexte, const GeometriePlateau& geo,
                                    uint8_t transp) const {
    if (calques.CoteDev != geo.CoteDev || calques.Dpr != geo.Dpr ||
        (calques.Transp != transp && fond != CoulSansFond)) {
        calques.Images.clear();
        calques.CoteDev = geo.CoteDev;
        calques.Dpr = geo.Dpr;
        calques.Transp = transp;
    }
    const Calques::Cle cle{texte, fond, couleurTexte};
    auto it = calques.Images.find(cle);
    if (it == calques.Images.end()) {
        QImage calque(geo.CoteDev, geo.CoteDev, QImage::Format_ARGB32_Premultiplied);
        calque.setDevicePixelRatio(geo.Dpr);
        calque.fill(Qt::transparent);
        {
            QPainter c(&calque);
            c.setFont(Police(geo.Lh()));
            DessineDessus(c, 0, 0, texte, fond, couleurTexte, geo, transp);
        }
        it = calques.Images.emplace(cle, std::move(calque)).first;
    }
    return it->second;
}

void DessinPlateau::DessineDessus(QPainter& g, double x, double y, const QString& texte, QRgb fond,
                                  QRgb couleurTexte, const GeometriePlateau& geo,
                                  uint8_t transp) const {
    const double LH = geo.Lh();
    // The fill leaves a gap of MargeDev inside the grid line, all round; corner arcs LH / 3
    // wide and high: radii of LH / 6.
    const QRectF interieur(x + geo.Ligne(), y + geo.Ligne(), LH - geo.Ligne(), LH - geo.Ligne());
    const QRectF remplissage =
        interieur.adjusted(geo.Marge(), geo.Marge(), -geo.Marge(), -geo.Marge());
    if (EstIndice(fond)) {
        // The rounded square is drawn opaque into a picture of its own, then laid on the cell
        // at the hint opacity in one blend.
        const int cote = geo.CoteDev - geo.LigneDev;
        QImage carre(cote, cote, QImage::Format_ARGB32_Premultiplied);
        carre.setDevicePixelRatio(geo.Dpr);
        carre.fill(Qt::transparent);
        {
            QPainter c(&carre);
            c.setRenderHint(QPainter::Antialiasing, true);
            QPainterPath chemin;
            chemin.addRoundedRect(remplissage.translated(-interieur.topLeft()), LH / 6, LH / 6);
            c.fillPath(chemin, QColor::fromRgb(fond));
        }
        const qreal opacite = g.opacity();
        g.setOpacity((255 - transp) / 255.0);
        g.drawImage(interieur.topLeft(), carre);
        g.setOpacity(opacite);
    } else if (fond != CoulSansFond) {
        QPainterPath chemin;
        chemin.addRoundedRect(remplissage, LH / 6, LH / 6);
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
