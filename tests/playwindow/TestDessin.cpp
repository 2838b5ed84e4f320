// Drawing of the board: grid, cell geometry, fills, text, on both board sizes and at a
// high pixel density. No worker here.

#include <QPainter>
#include <QtTest>

#include "DessinPlateau.h"
#include "Indices.h"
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
    const int16_t maxLC = mode % 2 == 0 ? 9 : 5;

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
    QTest::newRow("case courante") << uint(0x0080FF) << 195 << uint(0x0080FF);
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
}

// One digit or three, the text sits in the middle of its cell by its measured width.
void TestDessin::texteCentre() {
    QFETCH(int, lh);
    QFETCH(QString, texte);
    // A dark background: only the text is light.
    DessinPlateau dessin(DecorUni(0x101010));
    QImage image = DessinPlateau::NouvelleImage(331, 331, 1.0);
    dessin.DessineDecor(image);
    const QImage grille = image;
    QPainter g(&image);
    g.setFont(DessinPlateau::Police(lh));
    DessinPlateau::Calques calques;
    dessin.DessCell(g, Geo(lh == 33 ? 9 : 5), grille, 2, 3, texte, CoulNombre, CoulTexteNombre,
                    195, &calques);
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

QTEST_MAIN(TestDessin)
#include "TestDessin.moc"
