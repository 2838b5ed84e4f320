#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "AutoCherche.h"
#include "Outils.h"
#include "Plateau.h"

namespace {

// The search from a position as the game first made it: the walk in direction order from the
// current position, never below floor: Solution (board full) or Epuisee.
IssueMarche MarcheDuJeu(Plateau& q, int16_t floor) {
    const int16_t d = q.Nombre() == q.NbCases() - 1 ? q.DirSuivante(q.CL(), q.CC(), 0)
                                                    : q.DirPossible(q.CL(), q.CC(), 0);
    EntourageTest e;
    Course recherche({}, true);
    return q.Algorithme(floor, d, e, recherche);
}

// The directions of the path from the 1, in order: the walk in direction order meets paths in
// the increasing order of this sequence.
std::vector<int16_t> Directions(const Plateau& p) {
    std::vector<int16_t> v;
    for (int n = 1; n < p.Nombre(); ++n)
        v.push_back(p.DirNbre(n));
    return v;
}

std::array<int16_t, 100> Grille(const Plateau& p) {
    std::array<int16_t, 100> g{};
    for (int i = 0; i < 100; ++i)
        g[i] = p.Carre(i / 10, i % 10);
    return g;
}

// The grid with the numbers above n taken off.
std::array<int16_t, 100> Jusqua(std::array<int16_t, 100> g, int n) {
    for (int16_t& v : g) {
        if (v > n) v = 0;
    }
    return g;
}

bool CheminLegal(const Plateau& p) {
    Plateau q;
    q.CopieDe(p);
    return q.ControleCarre() && CompteursExacts(p);
}

// Frames asked for by the search, with the number reached at each.
struct EntourageImages : EntourageTest {
    Plateau* p = nullptr;
    std::vector<int16_t> nombres;
    std::array<int16_t, 100> depart{};
    bool legales = true;
    size_t arretA = 0; // asks for a stop at this frame
    void AfficheCarre(int16_t niveau) override {
        EntourageTest::AfficheCarre(niveau);
        nombres.push_back(p->Nombre());
        if (nombres.size() == arretA) arret.request_stop();
        legales &= CheminLegal(*p);
        for (int i = 0; i < 100; ++i)
            legales &= depart[i] == 0 || p->Carre(i / 10, i % 10) == depart[i];
    }
};

} // namespace

// On 6 x 6 boards the walk in direction order always finishes: the search must come to the
// same verdict, from a position (floor: its last number), with the magic key (floor: the 1,
// looking only past the current path, as that walk does) and from a full board (the next
// solution, with only the 1 kept). A solution is a legal path that keeps the numbers up to
// the floor and, when the search may move them, lies past the path it started from; no
// solution leaves the board at the floor number, its counts exact, the colour of the current
// cell telling whether a move is left.
TEST(RecherchePosition, MemeVerdictQueLaMarcheDuJeuEn6x6) {
    std::mt19937 alea(1214);
    int vus[3][2] = {};
    for (int i = 0; i < 900; ++i) {
        const int genre = i % 3; // 0 position, 1 magic key, 2 full board
        const ModeDeJeu mode = i % 2 == 0 ? Cavalier6 : Etoile6;
        Plateau p;
        Nouveau(p, mode);
        JoueAuHasard(p, alea, 3 + static_cast<int>(alea() % 26));
        if (genre == 2) {
            // A full board of the walk in direction order, as a first search leaves it.
            if (MarcheDuJeu(p, p.Nombre()) != IssueMarche::Solution) continue;
        }
        const int16_t floor = genre == 0 ? p.Nombre() : 1;
        const auto depart = Grille(p);
        const auto chemin = Directions(p);
        SCOPED_TRACE(testing::Message() << "cas " << i << ", mode " << mode << ", genre " << genre
                                        << ", " << p.Nombre() << " nombres");

        Plateau ref;
        ref.CopieDe(p);
        const IssueMarche attendu = MarcheDuJeu(ref, floor);

        EntourageTest e;
        e.magic = genre == 1;
        EXPECT_TRUE(Cherche(p, e));
        EXPECT_EQ(p.Rech.CaseDepart, Plateau::PasDeRecherche);
        const IssueMarche s =
            p.Nombre() == p.NbCases() ? IssueMarche::Solution : IssueMarche::Epuisee;
        ASSERT_EQ(s, attendu);
        ++vus[genre][s == IssueMarche::Solution];

        ASSERT_TRUE(CheminLegal(p));
        EXPECT_EQ(Jusqua(Grille(p), floor), Jusqua(depart, floor));
        if (s == IssueMarche::Solution) {
            EXPECT_EQ(p.CoulCase(), CoulGagne);
            if (genre != 0) {
                EXPECT_GT(Directions(p), chemin);
            }
        } else {
            EXPECT_EQ(p.Nombre(), floor);
            EXPECT_EQ(Grille(p), Jusqua(depart, floor));
            EXPECT_EQ(p.CoulCase(),
                      p.DirSuivante(p.CL(), p.CC(), 0) >= 0 ? CoulEnCours : CoulBloque);
            for (int n = floor; n <= 100; ++n)
                EXPECT_EQ(p.DirNbre(n), -1) << n;
        }
    }
    // A full board nearly always has a next solution.
    EXPECT_GT(vus[0][0], 50);
    EXPECT_GT(vus[1][0], 0);
    for (int genre = 0; genre < 3; ++genre)
        EXPECT_GT(vus[genre][1], 50) << "genre " << genre;
}

// The board is shown as the walk goes: without the magic key at each new highest number only
// (and every frame a legal path that keeps the numbers of the position), with it at every
// step. A stop leaves the path reached, legal, and ends the search; searching again starts a
// new search from there, which keeps that path.
TEST(RecherchePosition, ImagesEtArret) {
    Plateau p;
    Joue(p, Cavalier10, Tours10[1]);
    p.TrouveNbre(5);
    p.RevientA(p.CL(), p.CC());
    const auto depart = Grille(p);

    EntourageImages e;
    e.p = &p;
    e.depart = depart;
    Cherche(p, e);
    ASSERT_EQ(p.Nombre(), 100);
    EXPECT_TRUE(CheminLegal(p));
    EXPECT_TRUE(e.legales);
    ASSERT_GE(e.nombres.size(), 2u);
    for (size_t i = 1; i + 1 < e.nombres.size(); ++i)
        EXPECT_GT(e.nombres[i], e.nombres[i - 1]);
    EXPECT_FALSE(e.duree.empty());

    // A position without a solution, whose walk goes back and forth: without the magic key
    // a frame at each new highest number only, with it one at every step.
    std::mt19937 alea(40);
    bool vu = false;
    for (int essai = 0; essai < 200 && !vu; ++essai) {
        Plateau q;
        Nouveau(q, Cavalier6);
        JoueAuHasard(q, alea, 8);
        Plateau m;
        m.CopieDe(q);
        EntourageImages sans;
        sans.p = &q;
        sans.depart = Grille(q);
        int pas = 0;
        sans.aChaquePas = [&] { ++pas; };
        Cherche(q, sans);
        if (q.Nombre() == 36 || pas < 50) continue;
        vu = true;
        EXPECT_TRUE(sans.legales);
        EXPECT_LE(sans.affichages, 36 - 8 + 1);

        EntourageImages avec;
        avec.p = &m;
        // The magic key lets the walk take back everything above the 1.
        avec.depart = Jusqua(Grille(m), 1);
        avec.magic = true;
        int pasAvec = 0;
        avec.aChaquePas = [&] { ++pasAvec; };
        Cherche(m, avec);
        EXPECT_TRUE(avec.legales);
        // More frames than new highest numbers can give.
        EXPECT_GT(avec.affichages, 36 - 8 + 1);
        EXPECT_GE(avec.affichages, pasAvec);
    }
    EXPECT_TRUE(vu);

    // A stop at the 40th frame.
    Plateau a;
    Joue(a, Cavalier10, Tours10[1]);
    a.TrouveNbre(5);
    a.RevientA(a.CL(), a.CC());
    EntourageImages ea;
    ea.p = &a;
    ea.depart = depart;
    ea.arretA = 40;
    EXPECT_FALSE(Cherche(a, ea));
    EXPECT_EQ(a.Rech.CaseDepart, Plateau::PasDeRecherche);
    ASSERT_GT(a.Nombre(), 5);
    ASSERT_LT(a.Nombre(), 100);
    EXPECT_TRUE(CheminLegal(a));
    EXPECT_EQ(Jusqua(Grille(a), 5), depart);
    const auto atteint = Grille(a);
    EntourageTest suite;
    Cherche(a, suite);
    ASSERT_EQ(a.Nombre(), 100);
    for (int i = 0; i < 100; ++i) {
        if (atteint[i] != 0) {
            EXPECT_EQ(a.Carre(i / 10, i % 10), atteint[i]);
        }
    }
}
