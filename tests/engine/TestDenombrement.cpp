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
    if (q.Nombre == q.NbCases) return 1;
    EntourageTest e;
    q.RechEnCours = true;
    const int16_t d =
        q.Nombre == q.NbCases - 1 ? q.DirSuivante(q.CL, q.CC, 0) : q.DirPossible(q.CL, q.CC, 0);
    bool fini = false;
    const uint64_t n = AutoCherche::CompteSousArbre(q, e, q.Nombre, d, fini);
    EXPECT_TRUE(fini);
    return n;
}

// Two tours of the 10 x 10 board.
constexpr const char* Tours10[2] = {R"(
     1  92  97   2  91  65   3  78  64   4
    95  59  71  94  60  76  69  61  75  68
    98  83  90  51  82  79  52  66  80  53
    72  93  96  73  70  62  74  77  63   5
    89  58  99  84  55  50  81  54  49  67
    32  44  17  33  45  18  34  46  19  35
    11  25  88  12  26  40  13  27  39   6
    86  57 100  85  56  47  20  36  48  21
    31  43  16  30  42  15  29  41  14  28
    10  24  87   9  23  37   8  22  38   7)",
                                    R"(
     1  92  61  70  79  90  77  72  81  88
    60  69   2  91  62  71  80  89  76  73
    93  96  59  68   3  78  63  74  87  82
    44  51  94  97  58  67   4  83  64  75
    95  38  45  52  41  84  57  66   5  86
    50  43  98  39  46  53  32  85  56  65
    37  12  49  42  33  40  47  54  31   6
    20  99  34  13  48  23  16  29  26  55
    11  36  21  18   9  14  27  24   7  30
   100  19  10  35  22  17   8  15  28  25)"};

// A full board of the mode: a 10 x 10 tour above, or a 6 x 6 one found by the game's walk
// from a random cell.
void Plein(Plateau& p, int16_t mode, std::mt19937& alea) {
    if (mode % 2 == 0) {
        Joue(p, mode, Tours10[mode / 2]);
        return;
    }
    EntourageTest e;
    do {
        Nouveau(p, mode);
        p.PoseNombre(static_cast<int16_t>(alea() % 6), static_cast<int16_t>(alea() % 6));
    } while (p.Algorithme(1, p.DirPossible(p.CL, p.CC, 0), e) != 'T');
}

// The path of a full board kept up to n, then a few random moves (which may lose every
// completion).
void Tronque(Plateau& p, int16_t n, int auHasard, std::mt19937& alea) {
    p.TrouveNbre(n);
    p.RevientA(p.CL, p.CC);
    JoueAuHasard(p, alea, auHasard);
}

} // namespace

// Positions of the four modes, deep enough for the game's walk to count them quickly (on
// 10 x 10 boards, from 24 to 38 empty cells, where both the big masks and the memory work):
// the same counts, position after position with the memory kept.
TEST(Denombrement, MemesComptesQueLaMarcheDuJeu) {
    std::mt19937 alea(8);
    for (int16_t mode = 0; mode < 4; ++mode) {
        Denombrement d;
        int avecSolutions = 0;
        for (int i = 0; i < 25; ++i) {
            Plateau p;
            Plein(p, mode, alea);
            const int vides = p.NbCases == 36 ? 8 + static_cast<int>(alea() % 20)
                                              : 24 + static_cast<int>(alea() % 15);
            Tronque(p, static_cast<int16_t>(p.NbCases - vides), static_cast<int>(alea() % 3), alea);
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", essai " << i);
            const Photo avant(p);
            std::atomic<bool> continuer{true};
            bool termine = false;
            const uint64_t n = d.Compte(p, continuer, termine);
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
    Nouveau(p, 3);
    p.PoseDepart(0, 0);
    Denombrement d;
    std::atomic<bool> continuer{false};
    bool termine = true;
    EXPECT_EQ(d.Compte(p, continuer, termine), 0u);
    EXPECT_FALSE(termine);
    EXPECT_EQ(d.NbPas(), 1u);
}
