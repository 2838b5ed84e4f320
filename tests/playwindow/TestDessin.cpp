// Drawing of the board: grid, cell geometry, fills, text, on both board sizes and at a
// high pixel density. No worker here.

#include <QPainter>
#include <QPainterPath>
#include <QtTest>
#include <array>
#include <map>

#include "AccesDessin.h"
#include "DessinPlateau.h"
#include "Indices.h"
#include "Palette.h"
#include "Plateau.h"

namespace {

constexpr QRgb Decor = 0xF0E8D8;

QRgb Px(const QImage& image, double x, double y) {
    const qreal r = image.devicePixelRatio();
    return image.pixel(static_cast<int>(x * r), static_cast<int>(y * r)) & 0xFFFFFF;
}

bool Proche(QRgb a, QRgb b, int tolerance = 2) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QRgb Melange(QRgb dessus, QRgb dessous, double opacite) {
    const auto m = [&](int a, int b) {
        return static_cast<int>(std::lround(a * opacite + b * (1 - opacite)));
    };
    return qRgb(m(qRed(dessus), qRed(dessous)), m(qGreen(dessus), qGreen(dessous)),
                m(qBlue(dessus), qBlue(dessous)));
}

QImage DecorUni(QRgb couleur = Decor) {
    QImage image(331, 331, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgb(couleur));
    return image;
}

GeometriePlateau Geo(int maxLC, qreal dpr = 1.0, QSizeF canevas = QSizeF(331, 331)) {
    return GeometriePlateau::Calcule(canevas, dpr, maxLC + 1);
}

// WCAG 2: relative luminance of an sRGB colour, and the contrast ratio of two colours.
double Luminance(QRgb c) {
    const auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

double Contraste(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of the direction counts at a transparency, as the window asks for it.
QRgb CouleurCompte(int transp) {
    return qRgb(240, transp / 2, 140);
}

// A canvas of canevas x canevas logical pixels at dpr, with the background and grid of geo.
struct Toile {
    GeometriePlateau geo;
    QImage image, grille;
    Toile(const DessinPlateau& dessin, int maxLC, qreal dpr, int canevas) {
        geo = Geo(maxLC, dpr, QSizeF(canevas, canevas));
        image = DessinPlateau::NouvelleImage(canevas, canevas, dpr);
        dessin.ComposeFond(image, geo);
        grille = image;
    }
};

// The starts and widths of the runs of grid colour along a row (or a column) of the picture.
struct Traits {
    std::vector<int> debuts, largeurs;
};

Traits TraitsLe(const QImage& image, int fixe, bool colonne) {
    Traits t;
    const int n = colonne ? image.height() : image.width();
    for (int i = 0; i < n; ++i) {
        const QRgb p = colonne ? image.pixel(fixe, i) : image.pixel(i, fixe);
        if ((p & 0xFFFFFF) != CoulGrille || qAlpha(p) != 255) continue;
        if (t.debuts.empty() || t.debuts.back() + t.largeurs.back() != i) {
            t.debuts.push_back(i);
            t.largeurs.push_back(0);
        }
        ++t.largeurs.back();
    }
    return t;
}

} // namespace

class TestDessin : public QObject {
    Q_OBJECT

  private slots:
    void geometrie_data();
    void geometrie();
    void remplissages_data();
    void remplissages();
    void texteCentre_data();
    void texteCentre();
    void hauteDensite();
    void grilleReguliere_data();
    void grilleReguliere();
    void grilleComplete_data();
    void grilleComplete();
    void arcsHorsDesCentres();
    void coupsRecents();
    void marqueCoupVisible_data();
    void marqueCoupVisible();
    void contrasteNombres_data();
    void contrasteNombres();
    void formesDesAides_data();
    void formesDesAides();
    void marqueDonne_data();
    void marqueDonne();
    void rapportDeContraste_data();
    void rapportDeContraste();
    void marqueRecherche_data();
    void marqueRecherche();
};

void TestDessin::geometrie_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lh");
    QTest::newRow("10x10") << 0 << 33;
    QTest::newRow("6x6") << 3 << 55;
}

// Grid lines fall on the cell edges; a cell draws inside its own square and leaves its grid
// pixels alone.
void TestDessin::geometrie() {
    QFETCH(int, mode);
    QFETCH(int, lh);
    const int16_t maxLC = static_cast<int16_t>(Modes::Cote(*Modes::DeNumero(mode)) - 1);

    DessinPlateau dessin(DecorUni());
    QImage fond = DessinPlateau::NouvelleImage(331, 331, 1.0);
    const GeometriePlateau geo = Geo(maxLC);
    QCOMPARE(geo.Lh(), double(lh));
    dessin.ComposeFond(fond, geo);
    const QImage grille = fond;
    for (int k = 0; k <= maxLC + 1; ++k) {
        QCOMPARE(Px(fond, k * lh, 7), CoulGrille);
        QCOMPARE(Px(fond, 7, k * lh), CoulGrille);
        QCOMPARE(Px(fond, k * lh, 330), CoulGrille);
    }
    QCOMPARE(Px(fond, lh + 1, lh + 1), Decor);
    QCOMPARE(Px(fond, lh - 1, 5), Decor);

    // Cell (1, 2) with an opaque fill: the rounded square runs from x + 2 to x + LH - 2.
    QPainter g(&fond);
    g.setFont(DessinPlateau::Police(static_cast<int16_t>(lh)));
    const int x = 2 * lh, y = lh, m = lh / 2;
    dessin.DessCell(g, geo, grille, 1, 2, QString(), CoulNombre, CoulTexteNombre, 195);
    g.end();
    QCOMPARE(Px(fond, x + m, y + m), CoulNombre);
    QCOMPARE(Px(fond, x + 2, y + m), CoulNombre);
    QCOMPARE(Px(fond, x + lh - 2, y + m), CoulNombre);
    QCOMPARE(Px(fond, x + lh - 1, y + m), Decor);
    QCOMPARE(Px(fond, x + 1, y + m), Decor);
    QCOMPARE(Px(fond, x + m, y + 1), Decor);
    QCOMPARE(Px(fond, x + 2, y + 2), Decor); // the rounded corner
    QCOMPARE(Px(fond, x, y + m), CoulGrille);
    QCOMPARE(Px(fond, x + m, y), CoulGrille);
    QCOMPARE(Px(fond, x + lh, y + m), CoulGrille);
}

void TestDessin::remplissages_data() {
    QTest::addColumn<uint>("fond");
    QTest::addColumn<int>("transp");
    QTest::addColumn<uint>("attendu");
    QTest::newRow("bleu opaque") << uint(CoulIndiceBleu) << 0 << uint(CoulIndiceBleu);
    QTest::newRow("vert invisible") << uint(CoulIndiceVert) << 255 << uint(Decor);
    QTest::newRow("orange 195") << uint(CoulIndiceOrange) << 195
                                << uint(Melange(CoulIndiceOrange, Decor, 60 / 255.0));
    QTest::newRow("nombre opaque malgre 255") << uint(CoulNombre) << 255 << uint(CoulNombre);
    // Deepened under its white number, as every opaque fill that would not carry it.
    QTest::newRow("case courante")
        << uint(0x0080FF) << 195 << uint(DessinPlateau::FondAffiche(0x0080FF, CoulTexteNombre));
    QTest::newRow("sans fond") << uint(CoulSansFond) << 0 << uint(Decor);
}

// Hint fills are translucent at (255 - Transp) / 255; other fills are opaque; the no-fill marker
// brings the background back, over whatever the cell showed before.
void TestDessin::remplissages() {
    QFETCH(uint, fond);
    QFETCH(int, transp);
    QFETCH(uint, attendu);
    // Drawn directly, and through the cache of cell pictures (twice: drawn, then reused).
    DessinPlateau dessin(DecorUni());
    DessinPlateau::Calques calques;
    for (DessinPlateau::Calques* c :
         {static_cast<DessinPlateau::Calques*>(nullptr), &calques, &calques}) {
        QImage image = DessinPlateau::NouvelleImage(331, 331, 1.0);
        const GeometriePlateau geo = Geo(9);
        dessin.ComposeFond(image, geo);
        const QImage grille = image;
        QPainter g(&image);
        g.setFont(DessinPlateau::Police(33));
        dessin.DessCell(g, geo, grille, 4, 4, QString(), CoulNombre, CoulTexteNombre, 0, c);
        dessin.DessCell(g, geo, grille, 4, 4, QString(), fond, CoulTexteNombre,
                        static_cast<uint8_t>(transp), c);
        g.end();
        QVERIFY2(Proche(Px(image, 4 * 33 + 16, 4 * 33 + 16), attendu),
                 qPrintable(QString::number(Px(image, 4 * 33 + 16, 4 * 33 + 16), 16)));
        QCOMPARE(Px(image, 4 * 33, 4 * 33 + 16), CoulGrille);
    }
    // A change of transparency empties the cache; an empty cell without fill needs no picture.
    QCOMPARE(calques.Images.size(), size_t(transp == 0 && fond != CoulSansFond ? 2 : 1));
}

void TestDessin::texteCentre_data() {
    QTest::addColumn<int>("lh");
    QTest::addColumn<QString>("texte");
    QTest::newRow("100 sur 33") << 33 << QStringLiteral("100");
    QTest::newRow("7 sur 33") << 33 << QStringLiteral("7");
    QTest::newRow("36 sur 55") << 55 << QStringLiteral("36");
    QTest::newRow("1 sur 55") << 55 << QStringLiteral("1");
    QTest::newRow("100 sur 160") << 160 << QStringLiteral("100");
    QTest::newRow("88 sur 160") << 160 << QStringLiteral("88");
    QTest::newRow("36 sur 240") << 240 << QStringLiteral("36");
}

// One digit or three, the text sits in the middle of its cell by its measured width, and its
// ink keeps a margin of a tenth of the cell on every side, however large the cells.
void TestDessin::texteCentre() {
    QFETCH(int, lh);
    QFETCH(QString, texte);
    // A dark background: only the text is light.
    DessinPlateau dessin(DecorUni(0x101010));
    const int maxLC = lh == 33 || lh == 160 ? 9 : 5;
    const int canevas = std::max(331, lh * (maxLC + 1) + 1);
    QImage image = DessinPlateau::NouvelleImage(canevas, canevas, 1.0);
    dessin.DessineDecor(image);
    const QImage grille = image;
    QPainter g(&image);
    g.setFont(DessinPlateau::Police(lh));
    DessinPlateau::Calques calques;
    const GeometriePlateau geo = Geo(maxLC, 1.0, QSizeF(canevas, canevas));
    QCOMPARE(geo.Lh(), double(lh));
    dessin.DessCell(g, geo, grille, 2, 3, texte, CoulNombre, CoulTexteNombre, 195, &calques);
    g.end();
    const int x0 = 3 * lh, y0 = 2 * lh;
    int gauche = lh, droite = -1, haut = lh, bas = -1;
    for (int dy = 0; dy < lh; ++dy) {
        for (int dx = 0; dx < lh; ++dx) {
            const QRgb p = Px(image, x0 + dx, y0 + dy);
            if (qRed(p) > 160 && qGreen(p) > 160 && qBlue(p) > 160) {
                gauche = std::min(gauche, dx);
                droite = std::max(droite, dx);
                haut = std::min(haut, dy);
                bas = std::max(bas, dy);
            }
        }
    }
    QVERIFY(droite > gauche);
    // Horizontally centred by the measured width (within the side bearings of the glyphs).
    QVERIFY2(std::abs(gauche - (lh - 1 - droite)) <= 3,
             qPrintable(QStringLiteral("%1..%2").arg(gauche).arg(droite)));
    // The digits stand near the middle, inside the fill.
    QVERIFY(haut > 2 && bas < lh - 2);
    QVERIFY2(std::abs((haut + bas) / 2.0 - lh / 2.0) <= lh / 8.0,
             qPrintable(QStringLiteral("%1..%2").arg(haut).arg(bas)));
    const int marge = lh / 10;
    QVERIFY2(
        gauche >= marge && droite < lh - marge && haut >= marge && bas < lh - marge,
        qPrintable(QStringLiteral("%1..%2 x %3..%4").arg(gauche).arg(droite).arg(haut).arg(bas)));
}

// At pixel ratio 2 the picture has twice the pixels and the same geometry: a grid line is two
// device pixels wide, on the cell edges.
void TestDessin::hauteDensite() {
    DessinPlateau dessin(DecorUni());
    QImage fond = DessinPlateau::NouvelleImage(331, 331, 2.0);
    QCOMPARE(fond.size(), QSize(662, 662));
    const GeometriePlateau geo = Geo(9, 2.0);
    dessin.ComposeFond(fond, geo);
    const QImage grille = fond;
    QCOMPARE(fond.pixel(66, 20) & 0xFFFFFF, CoulGrille);
    QCOMPARE(fond.pixel(67, 20) & 0xFFFFFF, CoulGrille);
    QCOMPARE(fond.pixel(68, 20) & 0xFFFFFF, Decor);
    QCOMPARE(fond.pixel(65, 20) & 0xFFFFFF, Decor);
    QPainter g(&fond);
    g.setFont(DessinPlateau::Police(33));
    dessin.DessCell(g, geo, grille, 0, 2, QString(), CoulNombre, CoulTexteNombre, 195);
    g.end();
    QCOMPARE(fond.pixel(2 * 68, 33) & 0xFFFFFF, CoulNombre);
    QCOMPARE(fond.pixel(2 * 67 + 1, 33) & 0xFFFFFF, Decor);
}

void TestDessin::grilleReguliere_data() {
    QTest::addColumn<double>("dpr");
    QTest::addColumn<QSizeF>("canevas");
    QTest::addColumn<int>("maxLC");
    QTest::newRow("1.25, 10 x 10") << 1.25 << QSizeF(331, 331) << 9;
    QTest::newRow("1.5, 10 x 10") << 1.5 << QSizeF(331, 331) << 9;
    QTest::newRow("1.5, 6 x 6, agrandi") << 1.5 << QSizeF(613, 580) << 5;
    QTest::newRow("1, 10 x 10, large") << 1.0 << QSizeF(900, 547) << 9;
    QTest::newRow("2, 6 x 6, agrandi") << 2.0 << QSizeF(500, 700) << 5;
}

// At any size and pixel ratio every grid line has the same width in device pixels and every
// cell the same side (no line of 1 pixel beside one of 2); the board is square and centred.
void TestDessin::grilleReguliere() {
    QFETCH(double, dpr);
    QFETCH(QSizeF, canevas);
    QFETCH(int, maxLC);
    DessinPlateau dessin(DecorUni());
    const GeometriePlateau geo = Geo(maxLC, dpr, canevas);
    QImage fond = DessinPlateau::NouvelleImage(int(canevas.width()), int(canevas.height()), dpr);
    dessin.ComposeFond(fond, geo);
    const QRectF grille = geo.Grille();
    // Centred within a device pixel, as large as the shorter side allows.
    QVERIFY(std::abs(grille.center().x() - canevas.width() / 2) <= 1);
    QVERIFY(std::abs(grille.center().y() - canevas.height() / 2) <= 1);
    QVERIFY(std::min(canevas.width(), canevas.height()) - grille.width() < (maxLC + 2) / dpr + 1);

    // Runs of grid colour along a row through the middle of the first cells.
    const int y = geo.OyDev + geo.CoteDev / 2;
    std::vector<int> debuts, largeurs;
    for (int x = 0; x < fond.width(); ++x) {
        if ((fond.pixel(x, y) & 0xFFFFFF) != CoulGrille) continue;
        if (debuts.empty() || debuts.back() + largeurs.back() != x) {
            debuts.push_back(x);
            largeurs.push_back(0);
        }
        ++largeurs.back();
    }
    QCOMPARE(int(debuts.size()), maxLC + 2);
    for (size_t k = 0; k < debuts.size(); ++k) {
        QCOMPARE(largeurs[k], largeurs[0]);
        if (k > 0) QCOMPARE(debuts[k] - debuts[k - 1], geo.CoteDev);
    }

    // The cell under a point is the one drawn there; the last grid line is no cell.
    int L = -1, C = -1;
    const QRectF c = geo.Case(maxLC, 1);
    QVERIFY(geo.CaseSous(c.center().x(), c.center().y(), L, C));
    QCOMPARE(L, maxLC);
    QCOMPARE(C, 1);
    QVERIFY(!geo.CaseSous(grille.right() - 0.5 / dpr, c.center().y(), L, C));
}

void TestDessin::grilleComplete_data() {
    QTest::addColumn<double>("dpr");
    QTest::addColumn<QSizeF>("canevas");
    QTest::addColumn<int>("maxLC");
    // The design canvas, the sides reached by the zoom steps from it (x 1.25, rounded), and a
    // window stretched by hand.
    const QSizeF canevas[] = {{331, 331}, {414, 414}, {518, 518}, {648, 648}, {613, 580}};
    for (const double dpr : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        for (const QSizeF& c : canevas) {
            for (const int maxLC : {5, 9}) {
                QTest::addRow("%g, %gx%g, %dx%d", dpr, c.width(), c.height(), maxLC + 1, maxLC + 1)
                    << dpr << c << maxLC;
            }
        }
    }
}

// Every grid line reaches the screen, the first one included, at every pixel ratio and canvas
// size. The window lays the board out for its canvas and draws the background of that plan into
// a new picture; the canvas then places each frame by the geometry it reads back from the
// picture. Both must agree, or a good frame is taken for one of an older size and shifted by a
// rounded logical pixel, which pushes the first line off the canvas. Counted along the picture:
// NbCotes + 1 lines each way, LigneDev wide, CoteDev apart, on device pixels the canvas covers.
void TestDessin::grilleComplete() {
    QFETCH(double, dpr);
    QFETCH(QSizeF, canevas);
    QFETCH(int, maxLC);
    DessinPlateau dessin(DecorUni());
    const GeometriePlateau plan = GeometriePlateau::Calcule(canevas, dpr, maxLC + 1);
    QImage fond = DessinPlateau::NouvelleImage(int(canevas.width()), int(canevas.height()), dpr);
    dessin.ComposeFond(fond, plan);
    const GeometriePlateau geo = DessinPlateau::GeometrieDe(fond, static_cast<int16_t>(maxLC));
    // A half device pixel at the far edge of the canvas is not whole on screen.
    const int wDev = static_cast<int>(std::floor(canevas.width() * dpr + 1e-6));
    const int hDev = static_cast<int>(std::floor(canevas.height() * dpr + 1e-6));

    // Through the middle of the first cells, and through the middle of the last ones.
    for (const int k : {0, maxLC}) {
        const int milieu = k * geo.CoteDev + geo.LigneDev + (geo.CoteDev - geo.LigneDev) / 2;
        for (const bool colonne : {true, false}) {
            const Traits t = TraitsLe(fond, (colonne ? geo.OxDev : geo.OyDev) + milieu, colonne);
            const int origine = colonne ? geo.OyDev : geo.OxDev;
            QCOMPARE(int(t.debuts.size()), maxLC + 2);
            QVERIFY(t.debuts.back() + t.largeurs.back() <= (colonne ? hDev : wDev));
            for (size_t i = 0; i < t.debuts.size(); ++i) {
                QCOMPARE(t.debuts[i], origine + int(i) * geo.CoteDev);
                QCOMPARE(t.largeurs[i], geo.LigneDev);
            }
        }
    }
    // The clicks are read on the plan: the cells they find are the ones drawn.
    QVERIFY(geo == plan);
}

// No line of the path crosses the centre of a cell other than its two ends, for every move of
// both games from every cell, on both boards, at both densities: the straight and diagonal
// jumps of Étoile bend, clear of the numbers of the cells they pass beside.
void TestDessin::arcsHorsDesCentres() {
    const std::vector<QPoint> etoile{{3, 0}, {-3, 0}, {0, 3},  {0, -3},
                                     {2, 2}, {2, -2}, {-2, 2}, {-2, -2}};
    const std::vector<QPoint> cavalier{{1, 2},  {2, 1},  {-1, 2},  {-2, 1},
                                       {1, -2}, {2, -1}, {-1, -2}, {-2, -1}};
    for (const qreal dpr : {1.0, 1.5}) {
        for (const int maxLC : {5, 9}) {
            const GeometriePlateau geo = Geo(maxLC, dpr);
            const auto centre = [&](int L, int C) {
                return geo.Case(L, C).adjusted(geo.Ligne(), geo.Ligne(), 0, 0).center();
            };
            for (const auto* coups : {&etoile, &cavalier}) {
                for (int L = 0; L <= maxLC; ++L) {
                    for (int C = 0; C <= maxLC; ++C) {
                        for (const QPoint& d : *coups) {
                            const int L2 = L + d.x(), C2 = C + d.y();
                            if (L2 < 0 || C2 < 0 || L2 > maxLC || C2 > maxLC) continue;
                            const QPainterPath p = DessinPlateau::TraitCoup(geo, L, C, L2, C2);
                            QCOMPARE(p.pointAtPercent(0), centre(L, C));
                            QCOMPARE(p.pointAtPercent(1), centre(L2, C2));
                            double plusPres = 1e9;
                            for (int k = 0; k <= 200; ++k) {
                                const QPointF q = p.pointAtPercent(k / 200.0);
                                for (int i = 0; i <= maxLC; ++i) {
                                    for (int j = 0; j <= maxLC; ++j) {
                                        if ((i == L && j == C) || (i == L2 && j == C2)) continue;
                                        const QPointF e = q - centre(i, j);
                                        plusPres = std::min(plusPres, std::hypot(e.x(), e.y()));
                                    }
                                }
                            }
                            QVERIFY2(plusPres >= 0.25 * geo.Lh(),
                                     qPrintable(QStringLiteral("%1,%2 -> %3,%4: %5")
                                                    .arg(L)
                                                    .arg(C)
                                                    .arg(L2)
                                                    .arg(C2)
                                                    .arg(plusPres / geo.Lh())));
                        }
                    }
                }
            }
        }
    }
}

// The newest moves of the path stand out from the older ones: more ink around the middle of
// the last line than around the middle of an old one, at both densities. Seven numbers along
// the edges, apart from each other, so that no other line comes near.
void TestDessin::coupsRecents() {
    std::array<int16_t, 100> carres{};
    const int cases[7][2] = {{1, 1}, {1, 4}, {1, 7}, {4, 7}, {7, 7}, {7, 4}, {7, 1}};
    for (int v = 1; v <= 7; ++v)
        carres[size_t(cases[v - 1][0] * 10 + cases[v - 1][1])] = int16_t(v);
    static_assert(AccesDessin::NbCoupsRecents < 6);
    for (const qreal dpr : {1.0, 1.5}) {
        DessinPlateau dessin(DecorUni());
        Toile t(dessin, 9, dpr, 331);
        QPainter g(&t.image);
        DessinPlateau::DessChemin(g, t.geo, carres.data(), 7);
        g.end();
        // The ink of the path in a square of half a cell around the middle of a line.
        const auto encre = [&](int de, int a) {
            const QPointF m = DessinPlateau::TraitCoup(t.geo, cases[de][0], cases[de][1],
                                                       cases[a][0], cases[a][1])
                                  .pointAtPercent(0.5);
            double somme = 0;
            const double r = t.geo.Lh() / 4;
            for (double y = m.y() - r; y < m.y() + r; y += 1 / dpr) {
                for (double x = m.x() - r; x < m.x() + r; x += 1 / dpr) {
                    const QRgb a = Px(t.grille, x, y), b = Px(t.image, x, y);
                    somme += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                             std::abs(qBlue(a) - qBlue(b));
                }
            }
            return somme;
        };
        const double ancien = encre(0, 1), dernier = encre(5, 6);
        QVERIFY2(ancien > 0 && dernier > 2 * ancien,
                 qPrintable(QStringLiteral("%1 / %2").arg(dernier).arg(ancien)));
    }
}

void TestDessin::marqueCoupVisible_data() {
    QTest::addColumn<uint>("fond");
    QTest::addColumn<int>("transp");
    QTest::newRow("vert opaque") << uint(CoulIndiceVert) << 0;
    QTest::newRow("vert") << uint(CoulIndiceVert) << 195;
    QTest::newRow("bleu opaque") << uint(CoulIndiceBleu) << 0;
    QTest::newRow("orange opaque") << uint(CoulIndiceOrange) << 0;
    QTest::newRow("nombre") << uint(CoulNombre) << 0;
    QTest::newRow("sans fond") << uint(CoulSansFond) << 0;
}

// The "Coup suivant" ring stands out on every fill: along a line across the cell, some of its
// pixels reach a contrast of 4.5 with the fill under them, on each side, at both densities.
void TestDessin::marqueCoupVisible() {
    QFETCH(uint, fond);
    QFETCH(int, transp);
    for (const qreal dpr : {1.0, 1.5}) {
        DessinPlateau dessin(DecorUni(0xF3DFC4));
        Toile t(dessin, 9, dpr, 331);
        QPainter g(&t.image);
        dessin.DessCell(g, t.geo, t.grille, 4, 5, QString(), fond, CoulTexteNombre,
                        uint8_t(transp));
        g.end();
        QImage marque = t.image;
        QPainter m(&marque);
        DessinPlateau::DessMarqueCoup(m, t.geo, 4, 5);
        m.end();
        const QRectF c = t.geo.Case(4, 5);
        const int y = int(c.center().y() * dpr);
        int gauche = 0, droite = 0;
        for (int x = int(c.left() * dpr); x < int(c.right() * dpr); ++x) {
            if (Contraste(marque.pixel(x, y), t.image.pixel(x, y)) < 4.5) continue;
            ++(x < c.center().x() * dpr ? gauche : droite);
        }
        QVERIFY2(gauche >= 1 && droite >= 1 && gauche + droite >= 3,
                 qPrintable(QStringLiteral("%1 + %2 at %3").arg(gauche).arg(droite).arg(dpr)));
    }
}

void TestDessin::contrasteNombres_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<uint>("fond");
    QTest::addColumn<uint>("couleur");
    QTest::addColumn<int>("transp");
    QTest::addColumn<int>("palette");
    const auto nombre = [](const char* nom, QRgb fond) {
        QTest::newRow(nom) << QStringLiteral("100") << uint(fond) << uint(CoulTexteNombre) << 195
                           << 0;
    };
    nombre("sur nombre", CoulNombre);
    nombre("sur en cours", CoulEnCours);
    nombre("sur gagné", CoulGagne);
    nombre("sur bloqué", CoulBloque);
    const std::pair<const char*, QRgb> fonds[] = {{"bleu", CoulIndiceBleu},
                                                  {"orange", CoulIndiceOrange},
                                                  {"vert", CoulIndiceVert},
                                                  {"décor", CoulSansFond}};
    // Both palettes, over the whole range of the opacity setting.
    for (const int palette : {0, 1}) {
        for (const auto& [nom, fond] : fonds) {
            for (const int transp : {0, 127, 195, 235}) {
                QTest::addRow("compte sur %s, %d, palette %d", nom, transp, palette)
                    << QStringLiteral("8") << uint(fond) << uint(CouleurCompte(transp)) << transp
                    << palette;
            }
        }
    }
}

// Every number and every count reads at a contrast of 4.5 or more on what it stands on, drawn
// over the board's own picture at a large size (whole pixels inside the glyphs): directly, and
// laid over the path after the fills. The text's colour is the one most of its pixels have; it
// is measured against every pixel of the cell it covers.
void TestDessin::contrasteNombres() {
    QFETCH(QString, texte);
    QFETCH(uint, fond);
    QFETCH(uint, couleur);
    QFETCH(int, transp);
    QFETCH(int, palette);
    DessinPlateau dessin;
    const std::atomic<Palette> choix{Palette(palette)};
    dessin.SuitPalette(&choix);
    for (const bool parChemin : {false, true}) {
        Toile t(dessin, 9, 1.0, 1001);
        DessinPlateau::Calques calques;
        QPainter g(&t.image);
        g.setFont(DessinPlateau::Police(t.geo.Lh()));
        dessin.DessCell(g, t.geo, t.grille, 3, 3, QString(), fond, couleur, uint8_t(transp),
                        &calques);
        QImage sans = t.image;
        if (parChemin) {
            dessin.DessTexte(g, t.geo, 3, 3, texte, couleur, calques);
        } else {
            dessin.DessCell(g, t.geo, t.grille, 3, 3, texte, fond, couleur, uint8_t(transp),
                            &calques);
        }
        g.end();
        const QRect c = t.geo.Case(3, 3).toRect();
        std::map<QRgb, int> nb;
        for (int y = c.top(); y <= c.bottom(); ++y)
            for (int x = c.left(); x <= c.right(); ++x)
                if (t.image.pixel(x, y) != sans.pixel(x, y)) ++nb[t.image.pixel(x, y)];
        QVERIFY(!nb.empty());
        const QRgb encre = std::max_element(nb.begin(), nb.end(), [](auto& a, auto& b) {
                               return a.second < b.second;
                           })->first;
        double pire = 21;
        for (int y = c.top(); y <= c.bottom(); ++y)
            for (int x = c.left(); x <= c.right(); ++x)
                if (t.image.pixel(x, y) != sans.pixel(x, y))
                    pire = std::min(pire, Contraste(encre, sans.pixel(x, y)));
        QVERIFY2(pire >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3")
                                             .arg(encre & 0xFFFFFF, 6, 16)
                                             .arg(fond, 6, 16)
                                             .arg(pire)));
    }
    // The fills deepened for the numbers keep their hue: a player still tells them apart.
    const QColor avant = QColor::fromRgb(fond);
    const QColor apres = QColor::fromRgb(DessinPlateau::FondAffiche(fond, couleur));
    QVERIFY(std::abs(avant.hsvHue() - apres.hsvHue()) <= 6);
}

void TestDessin::formesDesAides_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<bool>("enCoin");
    QTest::newRow("1") << 1.0 << false;
    QTest::newRow("1.5") << 1.5 << false;
    QTest::newRow("1.5, beside the counts") << 1.5 << true;
}

// Off, the hint cells are the plain fills of the design. On, each kind of hint carries its own
// shape, dark over the faintest fill: a dot (dark in the middle only), a cross (dark in the
// middle and along its diagonals), a ring (dark around, not in the middle). Switching empties
// the cache of cell pictures.
void TestDessin::formesDesAides() {
    QFETCH(qreal, dpr);
    QFETCH(bool, enCoin);
    DessinPlateau dessin(DecorUni());
    std::atomic<bool> formes{false}, coin{enCoin};
    dessin.SuitFormes(&formes, &coin);
    DessinPlateau::Calques calques;
    const QRgb indices[3] = {CoulIndiceBleu, CoulIndiceOrange, CoulIndiceVert};
    for (const bool avec : {false, true}) {
        formes.store(avec);
        Toile t(dessin, 9, dpr, 331);
        QPainter g(&t.image);
        for (int k = 0; k < 3; ++k)
            dessin.DessCell(g, t.geo, t.grille, 2, int16_t(2 + k), QString(), indices[k],
                            CouleurCompte(235), 235, &calques);
        g.end();
        const double LH = t.geo.Lh();
        for (int k = 0; k < 3; ++k) {
            const QRectF c = t.geo.Case(2, 2 + k);
            // The shape's middle, and its size against the one in the middle of a cell.
            const double s = enCoin ? 0.32 / 0.42 : 1.0;
            const double bord = t.geo.Ligne() + t.geo.Marge() + LH * (0.03 + 0.16);
            const QPointF m =
                enCoin ? c.topLeft() + QPointF(bord, bord)
                       : t.geo.Case(2, 2 + k).adjusted(t.geo.Ligne(), t.geo.Ligne(), 0, 0).center();
            const auto sombre = [&](double dx, double dy) {
                return Luminance(Px(t.image, m.x() + dx * s * LH, m.y() + dy * s * LH)) < 0.1;
            };
            bool sombreQuelquePart = false;
            for (double y = c.top() + 1; y < c.bottom(); y += 1)
                for (double x = c.left() + 1; x < c.right(); x += 1)
                    sombreQuelquePart |= Luminance(Px(t.image, x, y)) < 0.1;
            QCOMPARE(sombreQuelquePart, avec);
            if (!avec) continue;
            const bool centre = sombre(0, 0), diagonale = sombre(0.085, 0.085),
                       anneau = sombre(0.175, 0) && sombre(0, -0.175);
            const bool attendu[3][3] = {
                {true, false, false}, {true, true, false}, {false, false, true}};
            QVERIFY2(centre == attendu[k][0] && diagonale == attendu[k][1] &&
                         anneau == attendu[k][2],
                     qPrintable(QStringLiteral("hint %1: %2 %3 %4")
                                    .arg(k)
                                    .arg(centre)
                                    .arg(diagonale)
                                    .arg(anneau)));
        }
    }
}

void TestDessin::marqueDonne_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<bool>("atteint");
    QTest::newRow("à venir, 1") << 1.0 << false;
    QTest::newRow("à venir, 1.5") << 1.5 << false;
    QTest::newRow("atteint, 1") << 1.0 << true;
    QTest::newRow("atteint, 2") << 2.0 << true;
}

// A given tells itself from a number of the player's by a shape that reads without colour: its
// frame and its cut corner stand out from the fill under them (a contrast of 3 at least),
// and the middle of the cell, where the number goes, is left alone.
void TestDessin::marqueDonne() {
    QFETCH(qreal, dpr);
    QFETCH(bool, atteint);
    const QRgb fond = atteint ? CoulNombre : CoulDonneAVenir;
    DessinPlateau dessin(DecorUni(0xF3DFC4));
    Toile t(dessin, 5, dpr, 331);
    QPainter g(&t.image);
    dessin.DessCell(g, t.geo, t.grille, 2, 3, QString(), fond,
                    atteint ? CoulTexteNombre : CoulNombre, 0);
    g.end();
    QImage marque = t.image;
    QPainter m(&marque);
    DessinPlateau::DessDonne(m, t.geo, 2, 3, atteint);
    m.end();
    const QRectF c = t.geo.Case(2, 3).adjusted(t.geo.Ligne(), t.geo.Ligne(), 0, 0);
    const auto ressort = [&](double x, double y) {
        return Contraste(Px(marque, x, y), Px(t.image, x, y)) >= 3;
    };
    int cadre = 0, coin = 0;
    // Across the cell's right half at its middle height: the frame's right side.
    for (double x = c.center().x(); x < c.right(); x += 0.5 / dpr)
        cadre += ressort(x, c.center().y());
    // Along the diagonal of the top left corner.
    for (double d = 0; d < c.width() / 4; d += 0.5 / dpr)
        coin += ressort(c.left() + d, c.top() + d);
    QVERIFY2(cadre >= 1 && coin >= 3, qPrintable(QStringLiteral("%1 %2").arg(cadre).arg(coin)));
    QCOMPARE(Px(marque, c.center().x(), c.center().y()),
             Px(t.image, c.center().x(), c.center().y()));
}

void TestDessin::rapportDeContraste_data() {
    QTest::addColumn<uint>("a");
    QTest::addColumn<uint>("b");
    QTest::addColumn<double>("rapport");
    QTest::newRow("noir sur blanc") << 0x000000u << 0xFFFFFFu << 21.0;
    QTest::newRow("même couleur") << 0x5FB806u << 0x5FB806u << 1.0;
    QTest::newRow("sens indifférent") << 0xFFFFFFu << 0x767676u << 4.54;
    QTest::newRow("bleu d'Okabe et Ito sur blanc") << 0x0072B2u << 0xFFFFFFu << 5.19;
    QTest::newRow("vert d'Okabe et Ito sur noir") << 0x009E73u << 0x000000u << 6.13;
}

// The WCAG 2 contrast ratio, on pairs whose ratio is known.
void TestDessin::rapportDeContraste() {
    QFETCH(uint, a);
    QFETCH(uint, b);
    QFETCH(double, rapport);
    QVERIFY2(std::abs(Palettes::Contraste(a, b) - rapport) < 0.01,
             qPrintable(QString::number(Palettes::Contraste(a, b))));
}

void TestDessin::marqueRecherche_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<uint>("fond");
    QTest::newRow("nombre, 1") << 1.0 << uint(CoulNombre);
    QTest::newRow("nombre, 1.5") << 1.5 << uint(CoulNombre);
    QTest::newRow("en cours, 1") << 1.0 << uint(CoulEnCours);
    QTest::newRow("gagné, 2") << 2.0 << uint(CoulGagne);
}

// A number a search placed tells itself from the player's by a shape: three dots at the foot of
// the cell stand out from every number's fill (a contrast of 3 at least), on the small board
// cells too, and the middle of the cell, where the number goes, is left alone.
void TestDessin::marqueRecherche() {
    QFETCH(qreal, dpr);
    QFETCH(uint, fond);
    DessinPlateau dessin(DecorUni(0xF3DFC4));
    Toile t(dessin, 9, dpr, 331);
    QPainter g(&t.image);
    dessin.DessCell(g, t.geo, t.grille, 2, 3, QString(), fond, CoulTexteNombre, 0);
    g.end();
    QImage marque = t.image;
    QPainter m(&marque);
    DessinPlateau::DessRecherche(m, t.geo, 2, 3);
    m.end();
    const QRectF c = t.geo.Case(2, 3).adjusted(t.geo.Ligne(), t.geo.Ligne(), 0, 0);
    // The runs of marked pixels along the lower part of the cell, row by row: three dots.
    int points = 0;
    for (double y = c.center().y(); y < c.bottom() && points < 3; y += 0.5 / dpr) {
        int runs = 0;
        bool dedans = false;
        for (double x = c.left(); x < c.right(); x += 0.5 / dpr) {
            const bool ressort = Contraste(Px(marque, x, y), Px(t.image, x, y)) >= 3;
            if (ressort && !dedans) ++runs;
            dedans = ressort;
        }
        points = std::max(points, runs);
    }
    QCOMPARE(points, 3);
    QCOMPARE(Px(marque, c.center().x(), c.center().y()),
             Px(t.image, c.center().x(), c.center().y()));
}

QTEST_MAIN(TestDessin)
#include "TestDessin.moc"
