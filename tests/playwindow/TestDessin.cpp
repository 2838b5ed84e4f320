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

int16_t LHcaseDe(int16_t mode) {
    Plateau p;
    p.ChgtModeJeu(mode);
    return p.LHcase;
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
    QCOMPARE(LHcaseDe(static_cast<int16_t>(mode)), lh);
    const int16_t maxLC = mode % 2 == 0 ? 9 : 5;

    DessinPlateau dessin(DecorUni());
    QImage fond = DessinPlateau::NouvelleImage(331, 331, 1.0);
    dessin.ComposeFond(fond, maxLC);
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
    dessin.DessCell(g, 1, 2, QString(), CoulNombre, CoulTexteNombre, static_cast<int16_t>(lh), 195);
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
        dessin.ComposeFond(image, 9);
        QPainter g(&image);
        g.setFont(DessinPlateau::Police(33));
        dessin.DessCell(g, 4, 4, QString(), CoulNombre, CoulTexteNombre, 33, 0, c);
        dessin.DessCell(g, 4, 4, QString(), fond, CoulTexteNombre, 33, static_cast<uint8_t>(transp),
                        c);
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
    QPainter g(&image);
    g.setFont(DessinPlateau::Police(static_cast<int16_t>(lh)));
    DessinPlateau::Calques calques;
    dessin.DessCell(g, 2, 3, texte, CoulNombre, CoulTexteNombre, static_cast<int16_t>(lh), 195,
                    &calques);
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
    dessin.ComposeFond(fond, 9);
    QCOMPARE(fond.pixel(66, 20) & 0xFFFFFF, CoulGrille);
    QCOMPARE(fond.pixel(67, 20) & 0xFFFFFF, CoulGrille);
    QCOMPARE(fond.pixel(68, 20) & 0xFFFFFF, Decor);
    QCOMPARE(fond.pixel(65, 20) & 0xFFFFFF, Decor);
    QPainter g(&fond);
    g.setFont(DessinPlateau::Police(33));
    dessin.DessCell(g, 0, 2, QString(), CoulNombre, CoulTexteNombre, 33, 195);
    g.end();
    QCOMPARE(fond.pixel(2 * 68, 33) & 0xFFFFFF, CoulNombre);
    QCOMPARE(fond.pixel(2 * 67 + 1, 33) & 0xFFFFFF, Decor);
}

QTEST_MAIN(TestDessin)
#include "TestDessin.moc"
