#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "AutoCherche.h"
#include "Indices.h"
#include "Outils.h"
#include "Plateau.h"

namespace {

// Runs searches until none is pending, each one as the window would after a stop, with the
// board carried over as it stood.
void JusquAuBout(Plateau& p, EntourageTest& e) {
    do {
        Cherche(p, e);
    } while (p.Rech.EnAttente());
}

// Counts the steps of the search where it asks for the magic key (every step of the climb to
// its first solution, then every step between the positions it counts whole) and asks for a
// stop at every one from Arret on.
struct ArretAuPas {
    uint64_t Pas = 0, Arret = UINT64_MAX;
    ArretAuPas(EntourageTest& e) {
        e.aChaquePas = [this, &e] {
            if (++Pas >= Arret) e.arret.request_stop();
        };
    }
};

// Suspends a full search at the first step from apres on that leaves a direction to resume
// with. A stop before a step back leaves none (-1), and most steps deep in the tree are steps
// back: the search is then resumed, to stop again at its next step. false: the search ended.
bool Suspend(Plateau& p, EntourageTest& e, ArretAuPas& a, uint64_t apres) {
    do {
        // The search itself asks for the magic key once as it starts: the stop comes after.
        a.Arret = std::max(apres, a.Pas + 2);
        Cherche(p, e);
    } while (p.Rech.EnAttente() && p.DirNbre(p.Nombre()) < 0);
    a.Arret = UINT64_MAX;
    return p.Rech.EnAttente();
}

// A level-3 redraw as the hint worker makes it: every candidate judged in turn. It must leave
// the board exactly as it found it. Returns the candidates judged.
int AnalyseNiveau3(Plateau& p, Entourage& e) {
    const Photo avant(p);
    int n = 0;
    for (int16_t L = 0; L <= p.MaxLC(); ++L) {
        for (int16_t C = 0; C <= p.MaxLC(); ++C) {
            if (!Indices::EstCandidate(p, L, C)) continue;
            Indices::CouleurIndice(p, e, L, C, 3);
            ++n;
            EXPECT_EQ(Photo(p), avant) << "après l'essai de " << L << "," << C;
        }
    }
    return n;
}

} // namespace

TEST(Marche, TroisResultats) {
    int vusT = 0, vusB = 0;
    for (unsigned graine = 1; graine <= 40; ++graine) {
        std::mt19937 alea(graine);
        Plateau p;
        Nouveau(p, ModeDeJeu::Cavalier6);
        JoueAuHasard(p, alea, 12);
        const int16_t d = p.DirPossible(p.CL(), p.CC(), 0);
        if (p.Nombre() < 12 || d < 0) continue;
        const Photo avant(p);
        EntourageTest e;
        const IssueMarche s = Marche(p, p.Nombre(), d, e);
        if (s == IssueMarche::Solution) {
            ++vusT;
            EXPECT_EQ(p.Nombre(), 36);
            Plateau q;
            q.CopieDe(p);
            EXPECT_TRUE(q.ControleCarre());
            for (int k = 0; k < 12; ++k)
                EXPECT_EQ(p.DirNbre(k), avant.DirNbre[k]);
        } else {
            ASSERT_EQ(s, IssueMarche::Epuisee);
            ++vusB;
            EXPECT_EQ(Photo(p), avant);
        }
    }
    EXPECT_GT(vusT, 0);
    EXPECT_GT(vusB, 0);

    // Interrupted: a stop request ends a trial after one step, and so does a spent budget.
    Plateau p;
    Nouveau(p, ModeDeJeu::Etoile10);
    p.PoseNombre(4, 4);
    EntourageTest e;
    std::stop_source arret;
    arret.request_stop();
    EXPECT_EQ(Marche(p, 1, 0, e, arret.get_token()), IssueMarche::Interrompue);
    EXPECT_EQ(p.Nombre(), 2);
    e.pasHorloge = 1;
    e.tpsCalcul = 1;
    EXPECT_EQ(Marche(p, p.Nombre(), p.DirPossible(p.CL(), p.CC(), 0), e), IssueMarche::Interrompue);
}

// Each starting cell in table order, each to its own count, the label ending on the total and
// the board back on the last starting cell, a move left.
TEST(RechercheLent, GlobaleCompteChaqueCaseDeDepartDansLOrdre) {
    struct Cas {
        ModeDeJeu Mode;
        std::span<const CompteDepart> Comptes;
        const char* Texte;
    };
    for (const Cas& c : {Cas{Cavalier6, ComptesCavalier6, "1 205 015"},
                         Cas{Etoile6, ComptesEtoile6, "1 421 678"}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.Mode);
        Plateau p;
        Nouveau(p, c.Mode);
        EntourageTest e;
        // Where each start begins: the cell of its 1 and the count so far.
        std::vector<CompteDepart> debuts{{0, 0, 0}};
        std::vector<int16_t> ordre{0};
        e.aChaqueDepart = [&] {
            int i = 0;
            while (p.Carre(i / 6, i % 6) != 1)
                ++i;
            debuts.push_back(
                {static_cast<int16_t>(i / 6), static_cast<int16_t>(i % 6), p.Rech.NbSol});
            ordre.push_back(p.Rech.CaseDepart);
        };
        EXPECT_TRUE(Cherche(p, e));
        EXPECT_EQ(p.Rech.CaseDepart, 15);
        ASSERT_EQ(debuts.size(), c.Comptes.size());
        debuts.push_back({0, 0, p.Rech.NbSol});
        for (size_t i = 0; i < c.Comptes.size(); ++i) {
            EXPECT_EQ(debuts[i].L, c.Comptes[i].L) << i;
            EXPECT_EQ(debuts[i].C, c.Comptes[i].C) << i;
            EXPECT_EQ(debuts[i + 1].Nb - debuts[i].Nb, c.Comptes[i].Nb) << i;
        }
        EXPECT_EQ(ordre, (std::vector<int16_t>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(e.publies.front(), "0");
        EXPECT_EQ(e.publies.back(), c.Texte);
        EXPECT_EQ(e.duree, "0000:00:00'00");
        EXPECT_EQ(p.Nombre(), 1);
        EXPECT_EQ(p.CoulCase(), CoulEnCours);
    }
}

// The climb to the first solution is shown number by number; then, without the magic key,
// the frames come with the positions counted, and while the key is held every step is one.
TEST(RechercheLent, ImagesEtToucheMagique) {
    Plateau p;
    Nouveau(p, Cavalier6);
    struct Entourage_ : EntourageTest {
        Plateau* P = nullptr;
        std::vector<int16_t> nombres;
        void AfficheCarre(int16_t n) override {
            EntourageTest::AfficheCarre(n);
            nombres.push_back(P->Nombre());
        }
    } e;
    e.P = &p;
    size_t avantSolution = 0;
    uint64_t pas = 0, pasMagiques = 0;
    size_t imagesAvantMagie = 0, imagesMagiques = 0;
    e.aChaqueSol = [&] {
        if (avantSolution == 0) avantSolution = e.nombres.size();
    };
    // The key is held from the 600th step to the 2 600th (after the first solution).
    e.aChaquePas = [&] {
        ++pas;
        if (pas == 600) imagesAvantMagie = e.nombres.size();
        e.magic = pas >= 600 && pas < 2600;
        if (e.magic) ++pasMagiques;
        if (pas == 2600) imagesMagiques = e.nombres.size() - imagesAvantMagie;
    };
    Cherche(p, e);
    std::vector<int16_t> montee;
    for (int16_t n = 2; n <= 36; ++n)
        montee.push_back(n);
    ASSERT_GE(avantSolution, montee.size());
    EXPECT_EQ(std::vector<int16_t>(e.nombres.begin(), e.nombres.begin() + 35), montee);
    EXPECT_EQ(pasMagiques, 2000u);
    // One frame per step held, and a frame for each solution walked meanwhile.
    EXPECT_GE(imagesMagiques, 2000u);
    EXPECT_EQ(p.Rech.NbSol, TotalCavalier6);
}

// A stop is answered at the walk's next step, whether or not a frame is due, with the clock
// frozen: the board is then at most one step away from where it stood
// when the stop was asked.
TEST(Recherche, ArretVuAuPasSuivant) {
    // 2 and 300: climbing to the first solution; 1 000: counting positions whole.
    for (const uint64_t arret : {2u, 300u, 1'000u}) {
        SCOPED_TRACE(testing::Message() << "arrêt au pas " << arret);
        Plateau p;
        Nouveau(p, Cavalier6);
        EntourageTest e;
        uint64_t pas = 0;
        std::array<int16_t, 36> cases{};
        e.aChaquePas = [&] {
            if (++pas != arret) return;
            // The walk keeps Nombre and the current cell to itself between frames; the cells
            // are written as it goes.
            for (int i = 0; i < 36; ++i)
                cases[i] = p.Carre(i / 6, i % 6);
            e.arret.request_stop();
        };
        Cherche(p, e);
        ASSERT_EQ(pas, arret);
        EXPECT_TRUE(p.Rech.EnAttente());
        int differentes = 0;
        for (int i = 0; i < 36; ++i)
            differentes += cases[i] != p.Carre(i / 6, i % 6);
        EXPECT_LE(differentes, 1);
        EXPECT_TRUE(CompteursExacts(p));
    }
}

// Stops at many points (inside walks with a direction pending, right after a count, at the
// first steps from the next starting cell) and resumes each time from the board alone,
// carried over a copy as a save and a load would: the count is the uninterrupted one.
TEST(RechercheLent, GlobaleArreteeEtReprise) {
    Plateau p;
    Nouveau(p, Cavalier6);
    EntourageTest e;
    std::mt19937 alea(99);
    uint64_t pas = 0, prochainArret = 1;
    int16_t departPrec = 0;
    e.aChaquePas = [&] {
        ++pas;
        if (p.Rech.CaseDepart != departPrec || pas >= prochainArret) {
            departPrec = p.Rech.CaseDepart;
            e.arret.request_stop();
        }
    };
    e.aChaqueSol = [&] {
        if (alea() % 40 == 0) e.arret.request_stop();
    };
    int reprises = 0, dansUneMarche = 0;
    do {
        Plateau q;
        q.CopieDe(p);
        p.CopieDe(q);
        Cherche(p, e);
        ++reprises;
        // Until a stop leaves a direction pending, one is asked again at every step (after the
        // search's own look at the magic key as it starts).
        if (p.Rech.EnAttente() && pas >= prochainArret) {
            if (p.Nombre() > 1 && p.DirNbre(p.Nombre()) >= 0) {
                ++dansUneMarche;
                prochainArret = pas + 2 + alea() % 200;
            } else {
                prochainArret = pas + 2;
            }
        }
    } while (p.Rech.EnAttente());
    EXPECT_GT(dansUneMarche, 8) << "arrêts en cours de marche, une direction en attente";
    EXPECT_EQ(p.Rech.NbSol, TotalCavalier6);
}

// A level-3 redraw between a stop and the resume ("<", a loaded game, a new help level) must
// not move the resume point: DirNbre(Nombre) wiped made the resumed search skip the rest of a
// branch, and count fewer solutions without a word. Any level-3 trial must pass both tests.
TEST(Indices, AnalyseNiveau3SurUneRechercheSuspendue) {
    Plateau p;
    Nouveau(p, Cavalier6);
    EntourageTest e;
    ArretAuPas a(e);
    for (const uint64_t apres : {2u, 300u, 600u, 800u}) {
        ASSERT_TRUE(Suspend(p, e, a, apres));
        EXPECT_GT(AnalyseNiveau3(p, e), 0);
    }
}

TEST(RechercheLent, AnalyseNiveau3EntreArretEtReprise) {
    Plateau p;
    Nouveau(p, Cavalier6);
    EntourageTest e;
    ArretAuPas a(e);
    for (const uint64_t apres : {200u, 500u, 800u}) {
        ASSERT_TRUE(Suspend(p, e, a, apres));
        EXPECT_GT(AnalyseNiveau3(p, e), 0);
    }
    JusquAuBout(p, e);
    EXPECT_EQ(p.Rech.NbSol, TotalCavalier6);
}

// A stop asked before the first step: the resume must still explore the first starting cell.
struct EntourageArretImmediat : EntourageTest {
    void PublieNbSol(const std::string& t) override {
        EntourageTest::PublieNbSol(t);
        if (publies.size() == 1) arret.request_stop();
    }
};

TEST(RechercheLent, ArretDesLeDepart) {
    Plateau p;
    Nouveau(p, ModeDeJeu::Cavalier6);
    EntourageArretImmediat e;
    Cherche(p, e);
    EXPECT_EQ(p.Rech.CaseDepart, 0);
    EXPECT_EQ(p.Nombre(), 1);
    JusquAuBout(p, e);
    EXPECT_EQ(p.Rech.NbSol, TotalCavalier6);
}

TEST(Recherche, Position) {
    // A position that fails the dead-end test ends at once, board unchanged.
    for (unsigned graine = 1; graine < 300; ++graine) {
        std::mt19937 alea(graine);
        Plateau p;
        Nouveau(p, ModeDeJeu::Etoile6);
        JoueAuHasard(p, alea, 15);
        if (p.Nombre() < 15 || p.CoulCase() != CoulEnCours ||
            p.DirPossible(p.CL(), p.CC(), 0) != -1)
            continue;
        const Photo avant(p);
        EntourageTest e;
        EXPECT_TRUE(Cherche(p, e));
        EXPECT_EQ(Photo(p), avant);
        EXPECT_EQ(p.Rech.CaseDepart, 15);
        break;
    }

    // From a solvable position: the first solution stays on the board; again: the next one,
    // with only the 1 kept.
    Plateau p;
    Nouveau(p, ModeDeJeu::Cavalier6);
    p.PoseNombre(2, 2);
    p.PoseNombre(0, 1);
    EntourageTest e;
    Cherche(p, e);
    ASSERT_EQ(p.Nombre(), 36);
    EXPECT_EQ(p.CoulCase(), CoulGagne);
    EXPECT_EQ(p.Carre(0, 1), 2);
    EXPECT_EQ(p.Rech.NbSol, 0u);
    const Photo premiere(p);
    Cherche(p, e);
    ASSERT_EQ(p.Nombre(), 36);
    EXPECT_EQ(p.Carre(2, 2), 1);
    EXPECT_NE(Photo(p), premiere);

    // With the magic key the walk may take everything back to the 1.
    Plateau m;
    Nouveau(m, ModeDeJeu::Etoile6);
    std::mt19937 alea(4);
    bool vu = false;
    for (unsigned essai = 0; essai < 400 && !vu; ++essai) {
        Nouveau(m, ModeDeJeu::Etoile6);
        JoueAuHasard(m, alea, 6);
        if (m.Nombre() < 6) continue;
        Plateau sans;
        sans.CopieDe(m);
        EntourageTest e2;
        Cherche(sans, e2);
        if (sans.Nombre() == 36) continue;
        // No solution keeps 1 to 6; with the magic key the search may move 2 to 6.
        e2.magic = true;
        Cherche(m, e2);
        EXPECT_TRUE(m.Nombre() == 36 || m.Nombre() == 1);
        vu = true;
    }
    EXPECT_TRUE(vu);
}

TEST(Recherche, RepriseDepuisUneDirectionInvalide) {
    // A game file may hold any direction for the resume point: it must not walk off the board.
    Plateau p;
    Nouveau(p, ModeDeJeu::Cavalier6);
    p.PoseNombre(0, 0);
    p.Rech.CaseDepart = 0;
    AccesPlateau::DirNbre(p, 1) = 4; // off the board from the corner
    EntourageTest e;
    int arret = 0;
    e.aChaquePas = [&] {
        if (++arret == 1000) e.arret.request_stop();
    };
    Cherche(p, e);
    EXPECT_TRUE(CompteursExacts(p));
    Plateau q;
    q.CopieDe(p);
    EXPECT_TRUE(q.ControleCarre());
}

TEST(Indices, NiveauxEtEssaisSansTrace) {
    EntourageTest e;
    for (unsigned graine = 1; graine <= 30; ++graine) {
        std::mt19937 alea(graine);
        Plateau p;
        Nouveau(p, Modes::Tous[graine % 4]);
        JoueAuHasard(p, alea, 3 + alea() % (p.NbCases() - 10));
        const Photo avant(p);
        for (int16_t L = 0; L <= p.MaxLC(); ++L) {
            for (int16_t C = 0; C <= p.MaxLC(); ++C) {
                if (!Indices::EstCandidate(p, L, C)) continue;
                EXPECT_EQ(Indices::CouleurIndice(p, e, L, C, 1), CoulIndiceBleu);
                const uint32_t c3 = Indices::CouleurIndice(p, e, L, C, 3);
                ASSERT_EQ(Photo(p), avant);
                if (p.NbCases() == 36) {
                    // Small board: the trial always settles; check it against a full count.
                    Plateau q;
                    q.CopieDe(p);
                    q.PoseNombre(L, C);
                    const int16_t d = q.Nombre() < 35 ? q.DirPossible(L, C, q.DirSuivante(L, C, 0))
                                                      : q.DirSuivante(L, C, 0);
                    bool fin = false;
                    const uint64_t n =
                        q.Nombre() == 36 ? 1 : CompteSousArbre(q, e, q.Nombre(), d, fin);
                    EXPECT_EQ(c3, n > 0 ? CoulIndiceVert : CoulIndiceOrange) << L << "," << C;
                }
            }
        }
    }
}

TEST(Indices, CasParticuliers) {
    EntourageTest e;
    // One empty cell left: green without a trial; level 2 blue.
    Plateau p;
    Nouveau(p, ModeDeJeu::Cavalier6);
    p.PoseNombre(0, 0);
    ASSERT_EQ(Marche(p, 1, p.DirPossible(0, 0, 0), e), IssueMarche::Solution);
    const int16_t L = p.CL(), C = p.CC();
    p.RetireDernier();
    // A trial would give up at once: green must come without one.
    std::stop_source arret;
    arret.request_stop();
    EXPECT_EQ(Indices::CouleurIndice(p, e, L, C, 3, arret.get_token()), CoulIndiceVert);
    EXPECT_EQ(Indices::CouleurIndice(p, e, L, C, 2), CoulIndiceBleu);

    // A position with an isolated cell: every candidate orange at levels 2 and 3.
    Joue(p, ModeDeJeu::Cavalier6,
         " 0  0  4  0  0  0\n"
         " 0  0  1  0  0  0\n"
         " 0  5  0  3  0  0\n"
         " 0  2  0  0  0  0\n"
         " 0  0  0  0  0  0\n"
         " 0  0  0  0  0  0\n");
    // (0,0) lost both its targets; it is itself a candidate, and orange too.
    ASSERT_EQ(p.NbIsolee(), 1);
    ASSERT_TRUE(Indices::EstCandidate(p, 0, 0));
    for (int16_t l = 0; l <= 5; ++l) {
        for (int16_t c = 0; c <= 5; ++c) {
            if (!Indices::EstCandidate(p, l, c)) continue;
            EXPECT_EQ(Indices::CouleurIndice(p, e, l, c, 2), CoulIndiceOrange);
            EXPECT_EQ(Indices::CouleurIndice(p, e, l, c, 3), CoulIndiceOrange);
        }
    }

    // A hard 10x10 position (the trial needs a few tens of thousands of steps for (3,0)) with a
    // one-tick budget: undecided, blue, board unchanged.
    Joue(p, Etoile10, PositionDifficile10);
    const Photo avant(p);
    e.pasHorloge = 1;
    e.tpsCalcul = 1;
    EXPECT_EQ(Indices::CouleurIndice(p, e, 3, 0, 3), CoulIndiceBleu);
    EXPECT_EQ(Photo(p), avant);
    // A stop request: blue as well.
    e.pasHorloge = 0;
    EXPECT_EQ(Indices::CouleurIndice(p, e, 3, 0, 3, arret.get_token()), CoulIndiceBleu);
    EXPECT_EQ(Photo(p), avant);
}
