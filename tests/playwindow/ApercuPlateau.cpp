// Pictures of the board as the window draws it (fills, then the path, then the texts), to look
// at as a player would: a full Étoile 10 x 10 with its path, a game under way with level-3
// hints, their shapes and the "Coup suivant" ring on a green cell, and a 6 x 6 Cavalier game,
// at pixel ratios 1 and 1.5, beside a light and a dark window. Not a test.
//     QT_QPA_PLATFORM=offscreen build/tests/playwindow/apercu_plateau /tmp
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <array>
#include <atomic>
#include <cstdio>
#include <sstream>

#include "DessinPlateau.h"
#include "Indices.h"
#include "Plateau.h"
#include "Tours10.h"

namespace {

// What one picture shows. Cells are stored ten to a row whatever the board's size, so cell (L, C)
// is at L * 10 + C even on a 6 x 6 board. nombre must be a number present in carres, because Sauve
// finds the current cell by looking for it.
struct Scene {
    QString nom;
    int maxLC = 9;
    std::array<int16_t, 100> carres{};
    int16_t nombre = 0;
    QRgb fondCourant = CoulEnCours;
    bool cavalier = false;
    bool formes = false, comptes = false;
    bool anneau = true; // on the first green candidate
};

// Reads a full board and blanks the numbers above jusqua, which turns a finished tour into a game
// stopped there: with 30, cells 1 to 30 stay and the other 70 are empty. Cells beyond the end of a
// shorter text stay at 0.
std::array<int16_t, 100> Lit(const char* texte, int jusqua) {
    std::array<int16_t, 100> carres{};
    std::istringstream flux(texte);
    for (int16_t& v : carres) {
        flux >> v;
        if (v > jusqua) v = 0;
    }
    return carres;
}

// Draws one scene and saves it as a PNG file, in the order background, fills, path, texts, ring.
// Returns whether the file could be written.
bool Sauve(const Scene& s, const DessinPlateau& dessin, qreal dpr, bool sombre,
           const QDir& dossier) {
    const int w = 331 + 60, h = 331;
    QImage image = DessinPlateau::NouvelleImage(w, h, dpr);
    const GeometriePlateau geo = GeometriePlateau::Calcule(QSizeF(w, h), dpr, s.maxLC + 1);
    QImage fond = DessinPlateau::NouvelleImage(w, h, dpr);
    dessin.ComposeFond(fond, geo);
    // The window colour goes in first; the board's background is then laid over it.
    image.fill(sombre ? QColor(0x35, 0x35, 0x35) : QColor(0xEF, 0xEF, 0xEF));
    QPainter g(&image);
    g.drawImage(QPointF(0, 0), fond);
    g.setFont(DessinPlateau::Police(geo.Lh()));
    DessinPlateau::Calques calques;
    const uint8_t transp = 195;
    // With transp at 195 the integer half is 97, so the text colour of empty cells is (240, 97,
    // 140).
    const QRgb texteVide = qRgb(240, transp / 2, 140);
    int curL = -1, curC = -1;
    for (int i = 0; i < 100; ++i)
        if (s.carres[size_t(i)] == s.nombre) curL = i / 10, curC = i % 10;
    // The candidates of the current cell, judged in turn blue, orange, green.
    std::array<QRgb, 100> indices{};
    // The moves of each game as row and column steps: three cells straight or two diagonally for
    // the Étoile, the knight's move for the Cavalier.
    const int etoile[8][2] = {{3, 0}, {-3, 0}, {0, 3}, {0, -3}, {2, 2}, {2, -2}, {-2, 2}, {-2, -2}};
    const int cavalier[8][2] = {{1, 2},  {2, 1},  {-1, 2},  {-2, 1},
                                {1, -2}, {2, -1}, {-1, -2}, {-2, -1}};
    const QRgb ordre[3] = {CoulIndiceVert, CoulIndiceOrange, CoulIndiceBleu};
    int k = 0;
    for (const auto& d : s.cavalier ? cavalier : etoile) {
        // Moves that leave the board or land on a filled cell are skipped before k advances, so
        // the colours follow the playable cells only.
        const int L = curL + d[0], C = curC + d[1];
        if (L < 0 || C < 0 || L > s.maxLC || C > s.maxLC || s.carres[size_t(L * 10 + C)] != 0)
            continue;
        // The first free cell is green, the second orange, the third blue, the fourth green again.
        // On a full board none is free, so there are no hints.
        indices[size_t(L * 10 + C)] = ordre[k++ % 3];
    }
    struct Texte {
        int16_t L, C;
        QString t;
        QRgb c;
    };
    // Texts are set aside during the fill pass and drawn after the path, which would otherwise run
    // over the numbers.
    std::vector<Texte> textes;
    for (int16_t L = 0; L <= s.maxLC; ++L) {
        for (int16_t C = 0; C <= s.maxLC; ++C) {
            const int16_t v = s.carres[size_t(L * 10 + C)];
            QRgb f = CoulSansFond, c = texteVide;
            // The "3" is a fixed sample count, put on every empty cell when the scene asks for
            // counts.
            QString t = s.comptes && v == 0 ? QStringLiteral("3") : QString();
            // The current cell is tested first because it also holds a number and would otherwise
            // get the ordinary fill.
            if (L == curL && C == curC)
                f = s.fondCourant, c = CoulTexteNombre, t = QString::number(v);
            else if (indices[size_t(L * 10 + C)] != 0)
                f = indices[size_t(L * 10 + C)];
            else if (v != 0)
                f = CoulNombre, c = CoulTexteNombre, t = QString::number(v);
            dessin.DessCell(g, geo, fond, L, C, QString(), f, c, transp, &calques);
            if (!t.isEmpty()) textes.push_back({L, C, t, c});
        }
    }
    DessinPlateau::DessChemin(g, geo, s.carres.data(), s.nombre);
    for (const Texte& t : textes)
        dessin.DessTexte(g, geo, t.L, t.C, t.t, t.c, calques);
    // The ring goes on the first green cell in reading order, row by row, which need not be the
    // first move tried above.
    for (int i = 0; i < 100 && s.anneau; ++i) {
        if (indices[size_t(i)] != CoulIndiceVert) continue;
        DessinPlateau::DessMarqueCoup(g, geo, i / 10, i % 10);
        break;
    }
    // The painter must be finished before the image it draws on is saved.
    g.end();
    // Scene, ratio and shade are all in the name, for instance plein_etoile_1.5x_sombre.png, so no
    // picture overwrites another.
    const QString nom = QStringLiteral("%1_%2%3.png")
                            .arg(s.nom, dpr == 1 ? QStringLiteral("1x") : QStringLiteral("1.5x"),
                                 sombre ? QStringLiteral("_sombre") : QString());
    const bool ok = image.save(dossier.filePath(nom));
    std::printf("%s %s\n", qPrintable(dossier.filePath(nom)), ok ? "ok" : "FAILED");
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir dossier(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath());
    // dessin is given the addresses of these two switches, so the loop below can change them
    // between scenes. Being declared first, they outlive it.
    std::atomic<bool> formes{false}, comptes{false};
    DessinPlateau dessin;
    dessin.SuitFormes(&formes, &comptes);

    // A won board: all 100 cells are filled, no move is left, and so neither hints nor ring are
    // wanted.
    Scene plein{QStringLiteral("plein_etoile")};
    plein.carres = Lit(Tours10[0], 100);
    plein.nombre = 100;
    plein.fondCourant = CoulGagne;
    plein.anneau = false;

    Scene partie{QStringLiteral("aides_formes")};
    partie.carres = Lit(Tours10[0], 30);
    partie.nombre = 30;
    partie.formes = true;

    // Copied after partie is complete, so it differs only by its name and the counts.
    Scene comptesScene = partie;
    comptesScene.nom = QStringLiteral("aides_formes_comptes");
    comptesScene.comptes = true;

    Scene six{QStringLiteral("cavalier_6")};
    // Nine legal knight's moves in order: entry v receives the number v + 1, so {4, 5} holds 4 at
    // index 45.
    const int tour[][2] = {{0, 0}, {1, 2}, {2, 4}, {4, 5}, {5, 3}, {3, 2}, {1, 1}, {0, 3}, {2, 2}};
    for (int v = 0; v < 9; ++v)
        six.carres[size_t(tour[v][0] * 10 + tour[v][1])] = int16_t(v + 1);
    // The highest row and column index, not the side: the geometry is given maxLC + 1, here 6.
    six.maxLC = 5;
    six.nombre = 9;
    six.cavalier = true;
    six.formes = true;

    // Four scenes, two ratios and two shades make 16 pictures. &= does not short-circuit, so one
    // failed save does not stop the others, yet the program still returns 1.
    bool ok = true;
    for (Scene* s : {&plein, &partie, &comptesScene, &six}) {
        formes.store(s->formes);
        comptes.store(s->comptes);
        for (const qreal dpr : {1.0, 1.5})
            for (const bool sombre : {false, true})
                ok &= Sauve(*s, dessin, dpr, sombre, dossier);
    }
    return ok ? 0 : 1;
}
