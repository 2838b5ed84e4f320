#include <gtest/gtest.h>

#include <random>

#include "AutoCherche.h"
#include "Denombrement.h"
#include "EssaiCandidat.h"
#include "Indices.h"
#include "Outils.h"
#include "Plateau.h"

namespace {

// The trial as the game first made it: the candidate played on a copy of the board, then the
// game's walk with the candidate's number as floor, the clock frozen so that it always
// settles.
IssueMarche EssaiDuJeu(const Plateau& p, int16_t L, int16_t C) {
    Plateau q;
    q.CopieDe(p);
    q.PoseNombre(L, C);
    if (q.Nombre() == q.NbCases()) return IssueMarche::Solution;
    int16_t d = q.DirSuivante(L, C, 0);
    if (d >= 0 && q.Nombre() < q.NbCases() - 1) d = q.DirPossible(L, C, d);
    if (d == -1) return IssueMarche::Epuisee;
    EntourageTest e;
    return Marche(q, q.Nombre(), d, e);
}

// Every field of the board a trial could disturb, the whole path array included (a suspended
// full search keeps its next direction in DirNbre(Nombre)).
struct Instantane {
    Photo Base;
    std::array<int16_t, 101> Chemin{};
    int16_t CaseDepart;
    uint32_t NbSol, CoulCase;

    explicit Instantane(const Plateau& p)
        : Base(p), CaseDepart(p.Rech.CaseDepart), NbSol(p.Rech.NbSol), CoulCase(p.CoulCase()) {
        for (int n = 0; n <= 100; ++n)
            Chemin[n] = p.DirNbre(n);
    }
    bool operator==(const Instantane&) const = default;
};

} // namespace

// On 6 x 6 boards the game's own trial always settles: the verdicts must be the same, for
// every candidate of random positions of both modes, and the board must be left as it was.
TEST(EssaiCandidat, MemesVerdictsQueLaMarcheDuJeuEn6x6) {
    std::mt19937 alea(6);
    int vus[2] = {0, 0};
    for (int i = 0; i < 1000; ++i) {
        Plateau p;
        Nouveau(p, i % 2 == 0 ? Etoile6 : Cavalier6);
        JoueAuHasard(p, alea, 4 + static_cast<int>(alea() % 30));
        const Instantane avant(p);
        for (int16_t L = 0; L <= p.MaxLC(); ++L) {
            for (int16_t C = 0; C <= p.MaxLC(); ++C) {
                if (!Indices::EstCandidate(p, L, C)) continue;
                EntourageTest e;
                EssaiCandidat essai;
                const IssueMarche s = essai.Juge(p, e, L, C);
                ASSERT_EQ(s, EssaiDuJeu(p, L, C))
                    << "mode " << p.ModeJeu() << ", essai " << i << ", " << L << ',' << C;
                ASSERT_TRUE(Instantane(p) == avant);
                ++vus[s == IssueMarche::Solution];
            }
        }
    }
    EXPECT_GT(vus[0], 500);
    EXPECT_GT(vus[1], 100);
}

// On 10 x 10 boards the reference is the count: green exactly when the position after the
// candidate has a completion. Positions from the end of two tours (24 to 45 empty cells) with
// a few random moves, so that both verdicts come up in both modes.
TEST(EssaiCandidat, VerdictsSelonLeCompteEn10x10) {
    std::mt19937 alea(10);
    for (ModeDeJeu mode : {Etoile10, Cavalier10}) {
        int vus[2] = {0, 0};
        for (int i = 0; i < 30; ++i) {
            Plateau p;
            Joue(p, mode, Tours10[Modes::Indice(mode) / 2]);
            p.TrouveNbre(static_cast<int16_t>(55 + alea() % 22));
            p.RevientA(p.CL(), p.CC());
            JoueAuHasard(p, alea, static_cast<int>(alea() % 4));
            const Instantane avant(p);
            for (int16_t L = 0; L < 10; ++L) {
                for (int16_t C = 0; C < 10; ++C) {
                    if (!Indices::EstCandidate(p, L, C)) continue;
                    EntourageTest e;
                    EssaiCandidat essai;
                    const IssueMarche s = essai.Juge(p, e, L, C);
                    Plateau q;
                    q.CopieDe(p);
                    q.PoseNombre(L, C);
                    Denombrement d;
                    bool fini = false;
                    const uint64_t n = q.Nombre() == q.NbCases() ? 1 : d.Compte(q, {}, fini);
                    ASSERT_EQ(s, n > 0 ? IssueMarche::Solution : IssueMarche::Epuisee)
                        << "mode " << mode << ", essai " << i;
                    ASSERT_TRUE(Instantane(p) == avant);
                    ++vus[s == IssueMarche::Solution];
                }
            }
        }
        EXPECT_GT(vus[0], 5) << "mode " << mode;
        EXPECT_GT(vus[1], 5) << "mode " << mode;
    }
}

// The budget and a stop request give IssueMarche::Interrompue, and the board stays as it was. A
// candidate the dead-end test refuses is orange even when a stop has been asked: no walk is needed.
TEST(EssaiCandidat, BudgetEtArret) {
    Plateau p;
    Joue(p, Etoile10, PositionDifficile10);
    const Instantane avant(p);
    EntourageTest e;
    EssaiCandidat essai;

    // A clock that moves one tick at each reading, a budget of one tick.
    e.pasHorloge = 1;
    e.tpsCalcul = 1;
    EXPECT_EQ(essai.Juge(p, e, 3, 0), IssueMarche::Interrompue);
    EXPECT_TRUE(Instantane(p) == avant);
    // The same clock, a budget large enough: settled.
    e.tpsCalcul = 60'000;
    EXPECT_EQ(essai.Juge(p, e, 3, 0), IssueMarche::Solution);
    EXPECT_TRUE(Instantane(p) == avant);

    // A stop request: the trial gives up before its first step.
    SourceArret arret;
    arret.request_stop();
    EXPECT_EQ(essai.Juge(p, e, 3, 0, arret.get_token()), IssueMarche::Interrompue);
    EXPECT_EQ(essai.NbPas(), 1u);
    EXPECT_TRUE(Instantane(p) == avant);

    // The first candidate of random Cavalier 6 x 6 games that the dead-end test refuses right
    // after the move, on a position that passes it.
    std::mt19937 alea(3);
    int vus = 0;
    for (int i = 0; i < 200 && vus < 5; ++i) {
        Nouveau(p, Cavalier6);
        JoueAuHasard(p, alea, 4 + static_cast<int>(alea() % 20));
        if (p.DirPossible(p.CL(), p.CC(), 0) < 0) continue;
        for (int16_t L = 0; L <= 5; ++L) {
            for (int16_t C = 0; C <= 5; ++C) {
                if (!Indices::EstCandidate(p, L, C)) continue;
                Plateau q;
                q.CopieDe(p);
                q.PoseNombre(L, C);
                if (q.DirPossible(L, C, 0) >= 0) continue;
                EXPECT_EQ(essai.Juge(p, e, L, C, arret.get_token()), IssueMarche::Epuisee);
                ++vus;
            }
        }
    }
    EXPECT_GT(vus, 0);
}

// A late knight position where the empty cell (0,9) has one neighbour left, (1,7), through
// which (0,5) and (2,9), with two neighbours each, must pass as well: three forced moves on a
// cell that can take two. Without that argument the walk cannot exhaust the position for
// seconds; with it, every candidate is orange before a one-tick budget runs out.
TEST(EssaiCandidat, CoupsForcesSurUneCase) {
    Plateau p;
    Joue(p, Cavalier10, R"(
    23  0 25  0 21  0 19 12  5  0
    26  0 22  0 18 11  4  0  8 13
     0 24  0  0  1 20  9  6  3  0
     0 27  0  0 10 17  2  0 14  7
     0  0  0  0  0  0 37 16 39  0
    28  0  0  0  0  0  0  0 36 15
     0  0  0  0  0  0  0 38  0 40
     0 29  0  0  0  0  0  0  0 35
     0  0 31  0  0  0 33  0  0  0
    30  0  0  0 32  0  0  0 34  0)");
    EntourageTest e;
    e.pasHorloge = 1;
    e.tpsCalcul = 1;
    int vus = 0;
    for (int16_t L = 0; L < 10; ++L) {
        for (int16_t C = 0; C < 10; ++C) {
            if (!Indices::EstCandidate(p, L, C)) continue;
            EssaiCandidat essai;
            EXPECT_EQ(essai.Juge(p, e, L, C), IssueMarche::Epuisee) << L << ',' << C;
            ++vus;
        }
    }
    EXPECT_EQ(vus, 3);
}

// A full search stopped at several points (inside walks), a level-3 analysis of the position
// it stopped on, and the search resumed: the count must be that of an uninterrupted search.
TEST(EssaiCandidatLent, RechercheSuspendueIntacteApresLesIndices) {
    Plateau p;
    Nouveau(p, Cavalier6);
    EntourageTest e;
    uint64_t pas = 0;
    const uint64_t arrets[] = {101, 303, 505, 707};
    size_t prochain = 0;
    e.aChaquePas = [&] {
        if (prochain < std::size(arrets) && ++pas == arrets[prochain]) {
            ++prochain;
            e.arret.request_stop();
        }
    };
    int analyses = 0;
    do {
        Cherche(p, e);
        if (p.Rech.CaseDepart == Plateau::PasDeRecherche) break;
        // Suspended inside a walk: "<" asks for the level-3 hints of this position.
        const Instantane avant(p);
        for (int16_t L = 0; L <= 5; ++L) {
            for (int16_t C = 0; C <= 5; ++C) {
                if (Indices::EstCandidate(p, L, C)) Indices::CouleurIndice(p, e, L, C, 3);
            }
        }
        ASSERT_TRUE(Instantane(p) == avant);
        ++analyses;
    } while (true);
    EXPECT_EQ(analyses, 4);
    EXPECT_EQ(p.Rech.NbSol, 1205015u);
}
