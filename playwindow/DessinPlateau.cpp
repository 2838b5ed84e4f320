#include "DessinPlateau.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numeric>
#include <tuple>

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

using Palettes::Contraste;
using Palettes::Luminance;

QRgb Melange(QRgb dessus, QRgb dessous, double opacite) {
    const auto m = [&](int a, int b) {
        return static_cast<int>(std::lround(a * opacite + b * (1 - opacite)));
    };
    return qRgb(m(qRed(dessus), qRed(dessous)), m(qGreen(dessus), qGreen(dessous)),
                m(qBlue(dessus), qBlue(dessous)));
}

// The colour nearest to c, darker or lighter, that reaches the least contrast on every one of
// fonds. The blend of a translucent fill and antialiasing round by a unit: a little is kept in
// hand.
QRgb Ecarte(QRgb c, std::initializer_list<QRgb> fonds) {
    c &= 0xFFFFFF; // the board's colours are 24-bit
    const auto lisible = [&](QRgb x) {
        for (const QRgb f : fonds)
            if (Contraste(x, f) < ContrasteTexteMin + 0.1) return false;
        return true;
    };
    if (lisible(c)) return c;
    constexpr int NbPas = 64;
    for (int pas = 1; pas <= NbPas; ++pas) {
        const double k = double(pas) / NbPas;
        const QRgb sombre = Melange(qRgb(0, 0, 0), c, k) & 0xFFFFFF;
        if (lisible(sombre)) return sombre;
        const QRgb clair = Melange(qRgb(255, 255, 255), c, k) & 0xFFFFFF;
        if (lisible(clair)) return clair;
    }
    return 0;
}

// The shape colours of the hints: their fill's hue, dark, over a light halo.
QRgb CouleurForme(QRgb fond, Palette palette) {
    const CouleursPalette& c = Palettes::De(palette);
    if (fond == CoulIndiceBleu) return c.FormeBleu;
    if (fond == CoulIndiceOrange) return c.FormeOrange;
    return c.FormeVert;
}

// How far from the chord an arc's middle stands, in cells: the cells it passes beside keep
// their centres (and their numbers) clear of it.
constexpr double BombeArc = 1.0 / 3;
// A text's ink keeps this share of the cell free on each side.
constexpr double MargeTexte = 0.14;

} // namespace

DessinPlateau::DessinPlateau() : DessinPlateau(ChargeDecor()) {}

DessinPlateau::DessinPlateau(QImage canvasFond) : Decor(std::move(canvasFond)) {
    Decor.setDevicePixelRatio(1.0);
    double lMin = 2, lMax = -1;
    for (int y = 0; y < Decor.height(); ++y) {
        for (int x = 0; x < Decor.width(); ++x) {
            const QRgb p = Decor.pixel(x, y);
            const double l = Luminance(p);
            if (l < lMin) {
                lMin = l;
                DecorSombre = p & 0xFFFFFF;
            }
            if (l > lMax) {
                lMax = l;
                DecorClair = p & 0xFFFFFF;
            }
        }
    }
}

QRgb DessinPlateau::FondAffiche(QRgb fond, QRgb couleurTexte) {
    if (EstIndice(fond) || fond == CoulSansFond) return fond;
    return Ecarte(fond, {couleurTexte});
}

QRgb DessinPlateau::TexteAffiche(QRgb couleurTexte, QRgb fond, uint8_t transp) const {
    // Asked for every text of every frame, with few distinct questions: the answers are kept.
    // Only the UI thread draws the board; a picture drawn elsewhere (a test's) keeps its own.
    using Question = std::tuple<QRgb, QRgb, uint8_t, QRgb, QRgb, Palette>;
    thread_local std::map<Question, QRgb> reponses;
    const Palette palette = PaletteCourante();
    const Question q{couleurTexte, fond, transp, DecorSombre, DecorClair, palette};
    if (const auto it = reponses.find(q); it != reponses.end()) return it->second;
    if (reponses.size() > 4096) reponses.clear();
    return reponses[q] = TexteCalcule(couleurTexte, fond, transp, palette);
}

QRgb DessinPlateau::TexteCalcule(QRgb couleurTexte, QRgb fond, uint8_t transp,
                                 Palette palette) const {
    if (EstIndice(fond)) {
        const double opacite = (255 - transp) / 255.0;
        const QRgb vu = Palettes::Indice(fond, palette);
        return Ecarte(couleurTexte,
                      {Melange(vu, DecorSombre, opacite), Melange(vu, DecorClair, opacite)});
    }
    if (fond == CoulSansFond) return Ecarte(couleurTexte, {DecorSombre, DecorClair});
    return Ecarte(couleurTexte, {FondAffiche(fond, couleurTexte)});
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
    if (calques != nullptr && L >= 0 && C >= 0 && L < 10 && C < 10)
        calques->FondsPoses[size_t(L * 10 + C)] = fond;
    if (fond == CoulSansFond && texte.isEmpty()) return;

    // The colours are settled before the cache: its key is what is drawn.
    const QRgb fondAff = FondAffiche(fond, couleurTexte);
    const QRgb encre = texte.isEmpty() ? couleurTexte : TexteAffiche(couleurTexte, fond, transp);
    if (calques == nullptr) {
        const bool formes = DrapFormes != nullptr && DrapFormes->load();
        const bool enCoin = DrapFormesEnCoin != nullptr && DrapFormesEnCoin->load();
        DessineDessus(g, carre.x(), carre.y(), texte, fondAff, encre, geo, transp, formes, enCoin,
                      PaletteCourante());
        return;
    }
    g.drawImage(carre.topLeft(), Calque(*calques, texte, fondAff, encre, geo, transp));
}

void DessinPlateau::DessTexte(QPainter& g, const GeometriePlateau& geo, int16_t L, int16_t C,
                              const QString& texte, QRgb couleurTexte, Calques& calques) const {
    if (texte.isEmpty()) return;
    // Over the fill DessCell laid on this cell, at the transparency of its hint fills.
    const QRgb fond = L >= 0 && C >= 0 && L < 10 && C < 10 ? calques.FondsPoses[size_t(L * 10 + C)]
                                                           : CoulSansFond;
    const QRgb encre = TexteAffiche(couleurTexte, fond, calques.Transp);
    g.drawImage(geo.Case(L, C).topLeft(), Calque(calques, texte, CoulSansFond, encre, geo, 0));
}

void DessinPlateau::DessChemin(QPainter& g, const GeometriePlateau& geo, const int16_t* carres,
                               int16_t nombre, Palette palette) {
    if (nombre < 2) return;
    // Where each number stands, from the 10 x 10 layout of the board's cells.
    int rang[101] = {};
    bool trouve[101] = {};
    for (int i = 0; i < 100; ++i) {
        const int v = carres[i];
        if (v < 1 || v > nombre) continue;
        rang[v] = i;
        trouve[v] = true;
    }
    const double largeur = std::max(1.5, geo.Lh() / 22);
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setBrush(Qt::NoBrush);
    // The older moves light and thin, the last ones in a deeper orange, the newest the
    // strongest: the end of the path reads at a glance on a full board.
    const CouleursPalette& couleurs = Palettes::De(palette);
    QColor teinteAncienne = QColor::fromRgb(couleurs.CheminAncien);
    teinteAncienne.setAlpha(150);
    QPen ancien(teinteAncienne, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (int v = 1; v < nombre; ++v) {
        if (!trouve[v] || !trouve[v + 1]) continue;
        const int age = nombre - 1 - v; // 0 for the newest move
        if (age < NbCoupsRecents) {
            QPen recent = ancien;
            QColor teinte = QColor::fromRgb(couleurs.CheminRecent);
            teinte.setAlpha(255 - 16 * age);
            recent.setColor(teinte);
            recent.setWidthF(largeur * (2.0 - 0.15 * age));
            g.setPen(recent);
        } else {
            g.setPen(ancien);
        }
        g.drawPath(TraitCoup(geo, rang[v] / 10, rang[v] % 10, rang[v + 1] / 10, rang[v + 1] % 10));
    }
    g.restore();
}

QPainterPath DessinPlateau::TraitCoup(const GeometriePlateau& geo, int L1, int C1, int L2, int C2) {
    const auto centre = [&](int L, int C) {
        return geo.Case(L, C).adjusted(geo.Ligne(), geo.Ligne(), 0, 0).center();
    };
    const QPointF a = centre(L1, C1), b = centre(L2, C2);
    QPainterPath chemin(a);
    // The straight line crosses a cell centre between its ends exactly when the move's steps
    // have a common divisor: the straight and diagonal jumps of Étoile, never a knight's move.
    if (std::gcd(std::abs(L2 - L1), std::abs(C2 - C1)) <= 1) {
        chemin.lineTo(b);
        return chemin;
    }
    // Always on the left of the way, so that two moves along one line in opposite directions
    // part; a quadratic's middle stands half as far from the chord as its control point.
    const QPointF v = b - a;
    const double longueur = std::hypot(v.x(), v.y());
    const QPointF gauche(v.y() / longueur, -v.x() / longueur);
    chemin.quadTo((a + b) / 2 + gauche * (2 * BombeArc * geo.Lh()), b);
    return chemin;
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

void DessinPlateau::DessDonne(QPainter& g, const GeometriePlateau& geo, int L, int C,
                              bool atteint) {
    const QRectF c = geo.Case(L, C).adjusted(geo.Ligne(), geo.Ligne(), 0, 0);
    const double e = std::max(1.5, geo.Lh() / 24);
    const QColor couleur = QColor::fromRgb(atteint ? CoulTexteNombre : CoulNombre);
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    QPen trait(couleur);
    trait.setWidthF(e);
    trait.setJoinStyle(Qt::MiterJoin);
    g.setPen(trait);
    g.setBrush(Qt::NoBrush);
    const double retrait = geo.Marge() + 2 * e;
    g.drawRect(c.adjusted(retrait, retrait, -retrait, -retrait));
    // The corner: a small triangle inside the frame, which no hint's shape has.
    const double cote = geo.Lh() / 4.5;
    const QPointF o = c.topLeft() + QPointF(retrait, retrait);
    const QPointF triangle[3] = {o, o + QPointF(cote, 0), o + QPointF(0, cote)};
    g.setPen(Qt::NoPen);
    g.setBrush(couleur);
    g.drawPolygon(triangle, 3);
    g.restore();
}

void DessinPlateau::DessRecherche(QPainter& g, const GeometriePlateau& geo, int L, int C) {
    const QRectF c = geo.Case(L, C).adjusted(geo.Ligne(), geo.Ligne(), 0, 0);
    const double r = std::max(1.0, geo.Lh() / 26);
    const double pas = std::max(3.5 * r, geo.Lh() / 7);
    const QPointF milieu(c.center().x(), c.bottom() - geo.Marge() - geo.Lh() * 0.16);
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor::fromRgb(CoulTexteNombre));
    for (const int k : {-1, 0, 1})
        g.drawEllipse(milieu + QPointF(k * pas, 0), r, r);
    g.restore();
}

void DessinPlateau::DessNotes(QPainter& g, const GeometriePlateau& geo, int L, int C,
                              const std::vector<int16_t>& notes, QRgb couleur) {
    if (notes.empty()) return;
    const QRectF c = geo.Case(L, C).adjusted(geo.Ligne() + geo.Marge(), geo.Ligne() + geo.Marge(),
                                             -geo.Marge(), -geo.Marge());
    const int n = notes.size() > 9 ? 4 : 3;
    const double pas = c.width() / n;
    QFont police = Police(geo.Lh());
    police.setBold(false);
    // As large as the widest mark allows in its place with a gap beside it, and never smaller
    // than can be read.
    police.setPixelSize(std::max(5, static_cast<int>(pas * 0.62)));
    const QString plusLarge(QString::number(notes.back()).size(), u'8');
    const double largeur = QFontMetricsF(police).horizontalAdvance(plusLarge);
    if (largeur > pas * 0.72)
        police.setPixelSize(
            std::max(5, static_cast<int>(police.pixelSize() * pas * 0.72 / largeur)));
    g.save();
    g.setFont(police);
    g.setPen(QColor::fromRgb(couleur));
    const size_t places = size_t(n) * size_t(n);
    for (size_t k = 0; k < notes.size() && k < places; ++k) {
        const bool plus = k + 1 == places && notes.size() > places;
        const QRectF r(c.left() + double(k % n) * pas, c.top() + double(k / n) * pas, pas, pas);
        g.drawText(r, Qt::AlignCenter | Qt::TextDontClip,
                   plus ? QStringLiteral("+") : QString::number(notes[k]));
    }
    g.restore();
}

void DessinPlateau::DessConflit(QPainter& g, const GeometriePlateau& geo, int L, int C) {
    const QRectF c = geo.Case(L, C).adjusted(geo.Ligne() + geo.Marge(), geo.Ligne() + geo.Marge(),
                                             -geo.Marge(), -geo.Marge());
    const double e = std::max(1.5, geo.Lh() / 16);
    QPainterPath zigzag;
    const int dents = 4;
    const double y = c.bottom() - geo.Lh() * 0.1, h = geo.Lh() * 0.07;
    zigzag.moveTo(c.left() + e, y);
    for (int k = 1; k <= 2 * dents; ++k) {
        const double x = c.left() + e + (c.width() - 2 * e) * k / (2 * dents);
        zigzag.lineTo(x, k % 2 == 1 ? y - h : y + h);
    }
    // The corner: a cross at the top right, away from a given's cut corner at the top left.
    const double cote = geo.Lh() * 0.2;
    const QPointF o = c.topRight() + QPointF(-cote - e, e);
    QPainterPath croix;
    croix.moveTo(o);
    croix.lineTo(o + QPointF(cote, cote));
    croix.moveTo(o + QPointF(cote, 0));
    croix.lineTo(o + QPointF(0, cote));
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setBrush(Qt::NoBrush);
    for (const QPainterPath* trace : {&zigzag, &croix}) {
        g.setPen(QPen(Qt::white, e * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawPath(*trace);
        g.setPen(QPen(QColor::fromRgb(CoulBloque), e, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawPath(*trace);
    }
    g.restore();
}

void DessinPlateau::DessSelection(QPainter& g, const GeometriePlateau& geo, int L, int C) {
    const QRectF c = geo.Case(L, C).adjusted(geo.Ligne(), geo.Ligne(), 0, 0);
    const double e = std::max(2.0, geo.Lh() / 16);
    const QRectF r = c.adjusted(e, e, -e, -e);
    const double bras = geo.Lh() * 0.22;
    QPainterPath coins;
    const QPointF sommets[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    for (int k = 0; k < 4; ++k) {
        const QPointF p = sommets[k];
        const double sx = (k == 1 || k == 2) ? -1 : 1, sy = (k >= 2) ? -1 : 1;
        coins.moveTo(p + QPointF(sx * bras, 0));
        coins.lineTo(p);
        coins.lineTo(p + QPointF(0, sy * bras));
    }
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(0x10, 0x10, 0x10), e * 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    g.drawPath(coins);
    g.setPen(QPen(QColor(0xFF, 0xD0, 0x40), e * 0.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    g.drawPath(coins);
    g.restore();
}

void DessinPlateau::DessIndice(QPainter& g, const GeometriePlateau& geo, int L, int C) {
    const QRectF c = geo.Case(L, C).adjusted(geo.Ligne(), geo.Ligne(), 0, 0);
    const double e = std::max(2.0, geo.Lh() / 12);
    const double clair = std::max(1.5, e * 0.7);
    const QRectF cadre = c.adjusted(e / 2 + clair, e / 2 + clair, -e / 2 - clair, -e / 2 - clair);
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(Qt::white, e + 2 * clair, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    g.drawRect(cadre);
    g.setPen(QPen(QColor(0x5A, 0x1E, 0x8C), e, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    g.drawRect(cadre);
    g.restore();
}

void DessinPlateau::DessSaisie(QPainter& g, const GeometriePlateau& geo, int L, int C,
                               const QString& chiffres, bool notes) {
    if (chiffres.isEmpty() && !notes) return;
    const QRectF c = geo.Case(L, C).adjusted(geo.Ligne(), geo.Ligne(), 0, 0);
    const QString texte = (notes ? QStringLiteral("✎") : QString()) + chiffres;
    QFont police = Police(geo.Lh());
    police.setPixelSize(std::max(7, static_cast<int>(geo.Lh() * 0.3)));
    police.setItalic(notes);
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setFont(police);
    const QRectF etiquette(c.left() + geo.Lh() * 0.08, c.center().y(), c.width() - geo.Lh() * 0.16,
                           c.height() / 2 - geo.Lh() * 0.08);
    g.setPen(QPen(QColor(0x10, 0x10, 0x10), std::max(1.0, geo.Lh() / 40)));
    g.setBrush(QColor(0xFF, 0xF4, 0xC0));
    g.drawRoundedRect(etiquette, geo.Lh() / 12, geo.Lh() / 12);
    g.setPen(QColor(0x10, 0x10, 0x10));
    g.drawText(etiquette, Qt::AlignCenter, texte);
    g.restore();
}

void DessinPlateau::DessRefus(QPainter& g, const GeometriePlateau& geo, int L, int C) {
    const QRectF c = geo.Case(L, C).adjusted(geo.Ligne(), geo.Ligne(), 0, 0);
    const double e = std::max(3.0, geo.Lh() / 10);
    g.save();
    QPen rouge(QColor::fromRgb(CoulBloque));
    rouge.setWidthF(e);
    rouge.setJoinStyle(Qt::MiterJoin);
    g.setPen(rouge);
    g.setBrush(Qt::NoBrush);
    g.drawRect(c.adjusted(e / 2, e / 2, -e / 2, -e / 2));
    g.restore();
}

void DessinPlateau::DessEclat(QPainter& g, const GeometriePlateau& geo, double t) {
    if (!(t >= 0 && t < 1)) return;
    // Up in the first fifth, then down: the board lights up and settles back.
    const double force = t < 0.2 ? t / 0.2 : (1 - t) / 0.8;
    QColor voile(0xFF, 0xFF, 0xFF);
    voile.setAlphaF(float(0.75 * force));
    g.fillRect(geo.Grille(), voile);
}

void DessinPlateau::DessMarqueCoup(QPainter& g, const GeometriePlateau& geo, int L, int C) {
    const QRectF c = geo.Case(L, C).adjusted(geo.Ligne(), geo.Ligne(), 0, 0);
    const double e = std::max(2.0, geo.Lh() / 12);
    const double clair = std::max(1.5, e * 0.7); // each light band
    const QRectF anneau = c.adjusted(e / 2 + clair, e / 2 + clair, -e / 2 - clair, -e / 2 - clair);
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setBrush(Qt::NoBrush);
    // A dark green band between two light ones, each at least a device pixel: on a light fill
    // the dark band stands out, on a dark one the light bands, on the green hint both.
    g.setPen(QPen(Qt::white, e + 2 * clair));
    g.drawEllipse(anneau);
    g.setPen(QPen(QColor(0x0B3311), e));
    g.drawEllipse(anneau);
    g.restore();
}

void DessinPlateau::DessForme(QPainter& g, double x, double y, QRgb fond,
                              const GeometriePlateau& geo, bool enCoin, Palette palette) {
    const double LH = geo.Lh();
    const QRectF interieur(x + geo.Ligne(), y + geo.Ligne(), LH - geo.Ligne(), LH - geo.Ligne());
    // In the middle of an empty cell; in the top left corner, smaller, beside a count.
    const double cote = enCoin ? LH * 0.32 : LH * 0.42;
    const double e = std::max(1.5, LH / (enCoin ? 18.0 : 14.0));
    const double halo = std::max(1.0, LH / 36);
    const QPointF centre =
        enCoin ? interieur.topLeft() + QPointF(1, 1) * (geo.Marge() + LH * 0.03 + cote / 2)
               : interieur.center();
    const QColor sombre = QColor::fromRgb(CouleurForme(fond, palette));
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    for (const bool dessous : {true, false}) {
        const QColor couleur = dessous ? QColor(Qt::white) : sombre;
        const double bord = dessous ? 2 * halo : 0;
        if (fond == CoulIndiceBleu) {
            // A dot: a possible move, nothing more is known of it.
            const double r = cote * 0.24 + bord;
            g.setPen(Qt::NoPen);
            g.setBrush(couleur);
            g.drawEllipse(centre, r, r);
        } else if (fond == CoulIndiceOrange) {
            // A cross: the game cannot be finished through this move.
            const double d = cote * 0.34;
            g.setPen(QPen(couleur, e + bord, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(centre + QPointF(-d, -d), centre + QPointF(d, d));
            g.drawLine(centre + QPointF(-d, d), centre + QPointF(d, -d));
        } else {
            // A ring: a move that leads to a solution.
            const double r = cote / 2 - e / 2;
            g.setPen(QPen(couleur, e + bord));
            g.setBrush(Qt::NoBrush);
            g.drawEllipse(centre, r, r);
        }
    }
    g.restore();
}

const QImage& DessinPlateau::Calque(Calques& calques, const QString& texte, QRgb fond,
                                    QRgb couleurTexte, const GeometriePlateau& geo,
                                    uint8_t transp) const {
    const bool formes = DrapFormes != nullptr && DrapFormes->load();
    const bool enCoin = DrapFormesEnCoin != nullptr && DrapFormesEnCoin->load();
    const Palette palette = PaletteCourante();
    if (calques.CoteDev != geo.CoteDev || calques.Dpr != geo.Dpr ||
        (calques.Transp != transp && fond != CoulSansFond) || calques.Formes != formes ||
        calques.FormesEnCoin != enCoin || calques.Couleurs != palette) {
        calques.Images.clear();
        calques.CoteDev = geo.CoteDev;
        calques.Dpr = geo.Dpr;
        if (fond != CoulSansFond) calques.Transp = transp;
        calques.Formes = formes;
        calques.FormesEnCoin = enCoin;
        calques.Couleurs = palette;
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
            DessineDessus(c, 0, 0, texte, fond, couleurTexte, geo, transp, formes, enCoin,
                          calques.Couleurs);
        }
        it = calques.Images.emplace(cle, std::move(calque)).first;
    }
    return it->second;
}

void DessinPlateau::DessineDessus(QPainter& g, double x, double y, const QString& texte, QRgb fond,
                                  QRgb couleurTexte, const GeometriePlateau& geo, uint8_t transp,
                                  bool formes, bool enCoin, Palette palette) const {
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
            c.fillPath(chemin, QColor::fromRgb(Palettes::Indice(fond, palette)));
        }
        const qreal opacite = g.opacity();
        g.setOpacity((255 - transp) / 255.0);
        g.drawImage(interieur.topLeft(), carre);
        g.setOpacity(opacite);
        // At full strength whatever the fill's transparency: the shape does not fade with it.
        if (formes) DessForme(g, x, y, fond, geo, enCoin, palette);
    } else if (fond != CoulSansFond) {
        QPainterPath chemin;
        chemin.addRoundedRect(remplissage, LH / 6, LH / 6);
        g.setRenderHint(QPainter::Antialiasing, true);
        g.fillPath(chemin, QColor::fromRgb(fond));
    }

    if (!texte.isEmpty()) {
        // A text too wide for the cell ("100" in a wide face) is set smaller, so that its ink
        // keeps a margin on either side at every size.
        const QFont police = g.font();
        const double largeurMax = LH * (1 - 2 * MargeTexte);
        const double encre = QFontMetricsF(police).tightBoundingRect(texte).width();
        if (encre > largeurMax && police.pixelSize() > 1) {
            QFont reduite = police;
            reduite.setPixelSize(
                std::max(1, static_cast<int>(std::floor(police.pixelSize() * largeurMax / encre))));
            g.setFont(reduite);
        }
        const QFontMetricsF mesure(g.font());
        const double w = mesure.horizontalAdvance(texte);
        const double h = mesure.height();
        g.setRenderHint(QPainter::TextAntialiasing, true);
        g.setPen(QColor::fromRgb(couleurTexte));
        g.drawText(QPointF(x + LH / 2 - w / 2, y + LH / 2 + h / 2.8), texte);
        g.setFont(police);
    }
}
