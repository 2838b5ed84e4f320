#include <gtest/gtest.h>

#include <random>

#include "AutoCherche.h"
#include "Denombrement.h"
#include "Outils.h"
#include "Plateau.h"

namespace {

// The game's own walk below the current position: the reference count.
uint64_t CompteDuJeu(const Plateau& p) {
    Plateau q;
    q.CopieDe(p);
    if (q.Nombre() == q.NbCases()) return 1;
    EntourageTest e;
    const int16_t d = q.Nombre() == q.NbCases() - 1 ? q.DirSuivante(q.CL(), q.CC(), 0)
                                                    : q.DirPossible(q.CL(), q.CC(), 0);
    bool fini = false;
    const uint64_t n = CompteSousArbre(q, e, q.Nombre(), d, fini);
    EXPECT_TRUE(fini);
    return n;
}

// A full board of the mode: a 10 x 10 tour above, or a 6 x 6 one found by the game's walk
// from a random cell.
void Plein(Plateau& p, ModeDeJeu mode, std::mt19937& alea) {
    if (Modes::Cote(mode) == 10) {
        Joue(p, mode, Tours10[Modes::Indice(mode) / 2]);
        return;
    }
    EntourageTest e;
    do {
        Nouveau(p, mode);
        p.PoseNombre(static_cast<int16_t>(alea() % 6), static_cast<int16_t>(alea() % 6));
    } while (Marche(p, 1, p.DirPossible(p.CL(), p.CC(), 0), e) != IssueMarche::Solution);
}

// The path of a full board kept up to n, then a few random moves (which may lose every
// completion).
void Tronque(Plateau& p, int16_t n, int auHasard, std::mt19937& alea) {
    p.TrouveNbre(n);
    p.RevientA(p.CL(), p.CC());
    JoueAuHasard(p, alea, auHasard);
}

} // namespace

// Positions of the four modes, deep enough for the game's walk to count them quickly (on
// 10 x 10 boards, from 24 to 38 empty cells, where both the big masks and the memory work):
// the same counts, position after position with the memory kept.
TEST(Denombrement, MemesComptesQueLaMarcheDuJeu) {
    std::mt19937 alea(8);
    for (ModeDeJeu mode : Modes::Tous) {
        Denombrement d;
        int avecSolutions = 0;
        for (int i = 0; i < 25; ++i) {
            Plateau p;
            Plein(p, mode, alea);
            const int vides = p.NbCases() == 36 ? 8 + static_cast<int>(alea() % 20)
                                                : 24 + static_cast<int>(alea() % 15);
            Tronque(p, static_cast<int16_t>(p.NbCases() - vides), static_cast<int>(alea() % 3),
                    alea);
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", essai " << i);
            const Photo avant(p);
            bool termine = false;
            const uint64_t n = d.Compte(p, {}, termine);
            EXPECT_TRUE(termine);
            EXPECT_EQ(n, CompteDuJeu(p));
            EXPECT_EQ(Photo(p), avant);
            avecSolutions += n > 1;
        }
        EXPECT_GT(avecSolutions, 0) << "mode " << mode;
    }
}

TEST(Denombrement, ArretAuPasSuivant) {
    Plateau p;
    Nouveau(p, ModeDeJeu::Cavalier6);
    p.PoseDepart(0, 0);
    Denombrement d;
    SourceArret arret;
    arret.request_stop();
    bool termine = true;
    EXPECT_EQ(d.Compte(p, arret.get_token(), termine), 0u);
    EXPECT_FALSE(termine);
    EXPECT_EQ(d.NbPas(), 1u);
}
