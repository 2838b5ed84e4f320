#include <gtest/gtest.h>

#include <random>

#include "CoupSuivant.h"
#include "Denombrement.h"
#include "Indices.h"
#include "Outils.h"
#include "Plateau.h"

namespace {

// How many completions the position has once the next number goes on (L, C): the reference
// the answer is checked against.
uint64_t Completions(const Plateau& p, int16_t L, int16_t C) {
    Plateau q;
    q.CopieDe(p);
    if (q.PoseNombre(L, C) == IssueCoup::Refuse) return 0;
    if (q.Nombre() == q.NbCases()) return 1;
    Denombrement d;
    bool fini = false;
    return d.Compte(q, {}, fini);
}

// A knight position of 24 numbers none of whose seven candidates the trial settles quickly.
constexpr const char* PositionDure = R"(
     0 20  0 22  0  0  0  0  0  0
     0 17  0 19  0 23  0  0  0  0
     0  0 21  0  0  0  0  0  0  0
    16  0 18  0  6  0 24  0  0  0
     0  0  5  0  0  0  7  0  0  0
     0 15  0  0  8  0  0  0  0  0
     0  4  0  0  0  0  0  0  0  0
    14  0  2  9 12  0  0  0  0  0
     3 10 13  0  0  0  0  0  0  0
     0  1  0 11  0  0  0  0  0  0)";

} // namespace

// Random 6 x 6 games of both modes: a move is given exactly when one leads to a completion, it
// is one of them, and the board is left as it was.
TEST(CoupSuivant, UnCoupQuiMeneAUneSolutionOuPreuveQuIlNyEnAPas) {
    std::mt19937 alea(13);
    int trouves = 0, sansIssue = 0;
    for (int i = 0; i < 300; ++i) {
        Plateau p;
        Nouveau(p, i % 2 == 0 ? Etoile6 : Cavalier6);
        JoueAuHasard(p, alea, 3 + static_cast<int>(alea() % 28));
        if (p.CoulCase() != CoulEnCours) continue;
        const Photo avant(p);
        EntourageTest e;
        const CoupSuivant r = CoupSuivant::Cherche(p, e);
        ASSERT_TRUE(Photo(p) == avant);
        uint64_t total = 0;
        for (int16_t L = 0; L <= p.MaxLC(); ++L)
            for (int16_t C = 0; C <= p.MaxLC(); ++C)
                if (Indices::EstCandidate(p, L, C)) total += Completions(p, L, C);
        if (total > 0) {
            ASSERT_EQ(r.Resultat, CoupSuivant::Issue::Trouve) << "partie " << i;
            EXPECT_TRUE(Indices::EstCandidate(p, r.L, r.C));
            EXPECT_GT(Completions(p, r.L, r.C), 0u) << "partie " << i;
            ++trouves;
        } else {
            ASSERT_EQ(r.Resultat, CoupSuivant::Issue::SansIssue) << "partie " << i;
            ++sansIssue;
        }
    }
    EXPECT_GT(trouves, 20);
    EXPECT_GT(sansIssue, 20);
}

// Positions with nothing to judge, one that only the trials prove lost, and a trial that cannot
// settle in its budget.
TEST(CoupSuivant, SansCandidateOuSansVerdict) {
    Plateau p;
    EntourageTest e;
    Nouveau(p, Cavalier6);
    EXPECT_EQ(CoupSuivant::Cherche(p, e).Resultat, CoupSuivant::Issue::Depart);

    p.PoseNombre(0, 0);
    ASSERT_EQ(Marche(p, 1, p.DirPossible(0, 0, 0), e), IssueMarche::Solution);
    EXPECT_EQ(CoupSuivant::Cherche(p, e).Resultat, CoupSuivant::Issue::Gagnee);

    // The knight's 4 in a corner whose two targets hold 1 and 3.
    Joue(p, Cavalier6, R"(
        4 0 0 0 0 0
        0 0 1 0 0 0
        0 3 0 0 0 0
        0 0 0 2 0 0
        0 0 0 0 0 0
        0 0 0 0 0 0)");
    EXPECT_EQ(CoupSuivant::Cherche(p, e).Resultat, CoupSuivant::Issue::Bloquee);

    // Four knight moves from the 11, the position passes the dead-end test, and none of them
    // can be completed: only the trials tell.
    Joue(p, Cavalier6, R"(
         0  0  0  0  5  0
         0  7  0 11  0  0
         0  0  0  6  0  4
         8  0 10  3  0  1
         0  0  0  0  0  0
         0  9  0  0  2  0)");
    ASSERT_GE(p.DirPossible(p.CL(), p.CC(), 0), 0);
    EXPECT_EQ(CoupSuivant::Cherche(p, e).Resultat, CoupSuivant::Issue::SansIssue);
    for (int16_t L = 0; L <= p.MaxLC(); ++L) {
        for (int16_t C = 0; C <= p.MaxLC(); ++C) {
            if (Indices::EstCandidate(p, L, C)) {
                EXPECT_EQ(Completions(p, L, C), 0u);
            }
        }
    }

    Joue(p, Cavalier10, PositionDure);
    e.pasHorloge = 1;
    e.tpsCalcul = 1;
    EXPECT_EQ(CoupSuivant::Cherche(p, e).Resultat, CoupSuivant::Issue::NonTranche);

    // Given time, the move it names is one the trial proves good.
    Joue(p, Etoile10, PositionDifficile10);
    e.tpsCalcul = 60'000;
    const CoupSuivant r = CoupSuivant::Cherche(p, e);
    ASSERT_EQ(r.Resultat, CoupSuivant::Issue::Trouve);
    EXPECT_TRUE(Indices::EstCandidate(p, r.L, r.C));
    EXPECT_EQ(Indices::CouleurIndice(p, e, r.L, r.C, 3), CoulIndiceVert);
}
