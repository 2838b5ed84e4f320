/*
 * Checks the rules of the board on which numbers are placed as a path of moves: the mode tables,
 * resets, legal moves, dead-end tests, counters and the legality check. A test sets a board up
 * with Nouveau or Joue, moves it along with JoueAuHasard, and reads it back through Plateau's own
 * methods. AccesPlateau writes straight into the fields, to force states that play would not give.
 * Photo and CompteursExacts then compare a whole board with an earlier one or with a recount.
 */
#include <gtest/gtest.h>

#include "Outils.h"
#include "Plateau.h"

TEST(ModesJeu, TablesTaillesEtGeometrie) {
    struct Cas {
        ModeDeJeu mode;
        int16_t maxLC, nbCases;
        int64_t dl0, dc0, dl7, dc7;
    };
    // Only directions 0 and 7, the two ends of each table, are compared. MaxLC is the last index,
    // not the size: 5 goes with 6 x 6 = 36 cells.
    const Cas cas[] = {{Etoile10, 9, 100, 0, 3, -2, 2},
                       {Etoile6, 5, 36, 0, 3, -2, 2},
                       {Cavalier10, 9, 100, 1, 2, -1, 2},
                       {Cavalier6, 5, 36, 1, 2, -1, 2}};
    for (const Cas& c : cas) {
        Plateau p;
        p.ChgtModeJeu(c.mode);
        EXPECT_EQ(p.ModeJeu(), c.mode);
        EXPECT_EQ(p.MaxLC(), c.maxLC);
        EXPECT_EQ(p.NbCases(), c.nbCases);
        EXPECT_EQ(p.DL(0), c.dl0);
        EXPECT_EQ(p.DC(0), c.dc0);
        EXPECT_EQ(p.DL(7), c.dl7);
        EXPECT_EQ(p.DC(7), c.dc7);
    }
}

// A number read from a file or a setting names a mode only from 0 to 3, the number files write.
TEST(ModesJeu, NumeroLuHorsDesQuatreRefuse) {
    for (ModeDeJeu m : Modes::Tous)
        EXPECT_EQ(Modes::DeNumero(Modes::Indice(m)), m);
    // Cut to 16 bits, 65536 + 3 would become 3 and -65536 would become 0, both good mode numbers,
    // so the range has to be tested on the full value.
    for (long long n : {-1LL, 4LL, 7LL, 65536LL + 3, -65536LL})
        EXPECT_FALSE(Modes::DeNumero(n)) << n;
}

TEST(ModesJeu, PassageAuPetitPlateauLaisseLesCasesExterieuresVides) {
    Plateau p;
    Nouveau(p, ModeDeJeu::Etoile10);
    std::mt19937 alea(7);
    JoueAuHasard(p, alea, 60);
    // The 60 numbers asked for on the large board are there to put some outside the 6 x 6 corner.
    // The board is then emptied and its counters recounted for the new mode before play goes on.
    p.ChgtModeJeu(ModeDeJeu::Etoile6);
    p.InitCarre(true);
    p.CptNbreDir();
    JoueAuHasard(p, alea, 36);
    for (int L = 0; L < 10; ++L) {
        for (int C = 0; C < 10; ++C) {
            if (L > 5 || C > 5) {
                EXPECT_EQ(p.Carre(L, C), 0) << L << "," << C;
            }
        }
    }
}

TEST(InitCarre, RemiseAZeroEtTroncature) {
    Plateau p;
    Nouveau(p, ModeDeJeu::Cavalier10);
    std::mt19937 alea(3);
    JoueAuHasard(p, alea, 30);
    p.Rech.NbSol = 12;
    p.Rech.CaseDepart = 4;

    // Truncation at the highest number changes nothing but the last path entry.
    Photo avant(p);
    AccesPlateau::DirNbre(p, 100) = 5;
    p.InitCarre(false);
    EXPECT_EQ(Photo(p), avant);
    EXPECT_EQ(p.DirNbre(100), -1);

    // Truncation at 0 empties the board and resets the entries of every removed number.
    const int16_t n = p.Nombre();
    // InitCarre(false) cuts at Nombre, so lowering it first is what takes the numbers off. The old
    // count is kept in n because a path of n numbers has directions at entries 1 to n - 1.
    AccesPlateau::Nombre(p) = 0;
    p.InitCarre(false);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(p.Carre(i / 10, i % 10), 0);
    for (int k = 1; k < n; ++k)
        EXPECT_EQ(p.DirNbre(k), -1);

    // The full reset also covers the current cell and the search fields, which were given other
    // values above so that a reset left out would show.
    p.InitCarre(true);
    EXPECT_EQ(p.Nombre(), 0);
    EXPECT_EQ(p.CL(), Plateau::PasDeCase);
    EXPECT_EQ(p.CC(), Plateau::PasDeCase);
    EXPECT_EQ(p.Rech.CaseDepart, 15);
    EXPECT_EQ(p.Rech.NbSol, 0u);
    EXPECT_EQ(p.CoulCase(), CoulEnCours);
    for (int k = 0; k <= 100; ++k)
        EXPECT_EQ(p.DirNbre(k), -1);
    p.CptNbreDir();
    EXPECT_EQ(p.NbTerm(), 0);
    EXPECT_EQ(p.NbIsolee(), 0);
}

TEST(Regles, BordsDesFonctions) {
    Plateau p;
    Nouveau(p, ModeDeJeu::Etoile10);
    EXPECT_EQ(p.NbreDir(0, 0), 3);
    // Directions run from 0 to 7, so a start at 8 must give -1: a caller can resume at d + 1 after
    // the last one.
    EXPECT_EQ(p.DirSuivante(4, 4, 8), -1);
    EXPECT_EQ(p.DirSuivante(0, 0, 0), 0);
    EXPECT_EQ(p.DirSuivante(0, 0, 3), -1); // (0,0): only 0, 1, 2 are on the board
    for (int16_t L = 0; L <= p.MaxLC(); ++L) {
        for (int16_t C = 0; C <= p.MaxLC(); ++C) {
            EXPECT_EQ(p.DirPrise(Plateau::PasDeCase, Plateau::PasDeCase, L, C), -1);
            EXPECT_EQ(p.DirPrise(L, C, L, C), -1);
        }
    }
    EXPECT_EQ(p.DirPrise(0, 0, 2, 2), 1);
    Nouveau(p, ModeDeJeu::Cavalier10);
    EXPECT_EQ(p.NbreDir(0, 0), 2);
    EXPECT_EQ(p.NbTerm(), 0);
    EXPECT_EQ(p.NbIsolee(), 0);
    // A taken cell is no target.
    p.PoseNombre(2, 1);
    // The move from (2,1) to (0,0) is -2 rows and -1 column, which is direction 5 of the knight.
    EXPECT_EQ(p.DirPrise(2, 1, 0, 0), 5);
    p.PoseNombre(0, 0);
    EXPECT_EQ(p.DirPrise(2, 1, 0, 0), -1);
}

TEST(Regles, TestDesImpasses) {
    // Knight 6x6. The 1 in the corner leaves (1,2) and (2,1) with one free target less.
    Plateau p;
    Joue(p, ModeDeJeu::Cavalier6,
         "0 0 0 0 0 0\n"
         "0 0 0 0 0 0\n"
         "0 0 0 0 0 0\n"
         "0 0 0 0 0 0\n"
         "0 0 0 0 0 0\n"
         "0 0 0 0 0 1\n");
    // Counters driven by hand: the test reads only them and the targets' counts.
    AccesPlateau::NbIsolee(p) = 1;
    AccesPlateau::NbTerm(p) = 0;
    // A single isolated cell refuses every move, even with both targets free.
    EXPECT_EQ(p.DirPossible(p.CL(), p.CC(), 0), -1);
    AccesPlateau::NbIsolee(p) = 0;
    // A cell with one free neighbour left must either end the path or be entered at once from the
    // current cell. Two can be served that way, three cannot.
    AccesPlateau::NbTerm(p) = 3;
    EXPECT_EQ(p.DirPossible(p.CL(), p.CC(), 0), -1);
    // From (5,5) the targets are (3,4) dir 5 and (4,3) dir 4.
    AccesPlateau::NbTerm(p) = 2;
    // With two such cells, only a target whose own count is 1 may be taken: (4,3) passes, (3,4)
    // with 2 does not. Once (4,3) is raised to 3, no target is left and the answer is -1.
    AccesPlateau::CNbDir(p, 4, 3) = 1;
    AccesPlateau::CNbDir(p, 3, 4) = 2;
    EXPECT_EQ(p.DirPossible(p.CL(), p.CC(), 0), 4);
    AccesPlateau::CNbDir(p, 4, 3) = 3;
    EXPECT_EQ(p.DirPossible(p.CL(), p.CC(), 0), -1);
    // With none or one, the targets' counts no longer matter. The last argument is the direction
    // to start from: 0 finds 4, 5 finds 5, and 6 finds nothing.
    for (int16_t term : {0, 1}) {
        AccesPlateau::NbTerm(p) = term;
        EXPECT_EQ(p.DirPossible(p.CL(), p.CC(), 0), 4);
        EXPECT_EQ(p.DirPossible(p.CL(), p.CC(), 5), 5);
        EXPECT_EQ(p.DirPossible(p.CL(), p.CC(), 6), -1);
    }
}

// Any sequence of placements and take-backs keeps the counters equal to a fresh recount.
TEST(Regles, InvariantsApresSequencesAleatoires) {
    for (ModeDeJeu mode : Modes::Tous) {
        for (unsigned graine = 1; graine <= 25; ++graine) {
            std::mt19937 alea(graine * 31 + static_cast<unsigned>(Modes::Indice(mode)));
            Plateau p;
            Nouveau(p, mode);
            for (int op = 0; op < 150; ++op) {
                const unsigned r = alea() % 10;
                // Below two numbers a placement is forced, since the modulo further down would
                // divide by zero at Nombre 1.
                if (r < 6 || p.Nombre() < 2) {
                    JoueAuHasard(p, alea, 1);
                } else if (r < 8) {
                    p.RetireDernier();
                } else {
                    // The number to return to lies from 1 to Nombre - 1, so at least one is taken
                    // off: at Nombre 5, v is 1 to 4.
                    const int16_t v = static_cast<int16_t>(1 + alea() % (p.Nombre() - 1));
                    p.TrouveNbre(v);
                    p.RevientA(p.CL(), p.CC());
                    ASSERT_EQ(p.Nombre(), v);
                }
                ASSERT_TRUE(CompteursExacts(p)) << "mode " << mode << " graine " << graine;
                // The legality check runs on a copy, so nothing it sets can reach p, and it must
                // come out on the same current cell.
                Plateau q;
                q.CopieDe(p);
                ASSERT_TRUE(q.ControleCarre());
                ASSERT_EQ(q.CL(), p.CL());
                ASSERT_EQ(q.CC(), p.CC());
            }
        }
    }
}

TEST(Regles, AvancePuisReculeRestaureExactement) {
    Plateau p;
    Nouveau(p, ModeDeJeu::Etoile6);
    std::mt19937 alea(11);
    JoueAuHasard(p, alea, 12);
    for (int16_t L = 0; L <= p.MaxLC(); ++L) {
        for (int16_t C = 0; C <= p.MaxLC(); ++C) {
            if (p.Carre(L, C) != 0) continue;
            const Photo avant(p);
            // The cell is marked taken before Avance and free again before Recule, by the caller.
            // Any nonzero number would do in place of 99.
            AccesPlateau::Carre(p, L, C) = 99;
            AccesPlateau::Avance(p, L, C);
            AccesPlateau::Carre(p, L, C) = 0;
            AccesPlateau::Recule(p, L, C);
            EXPECT_EQ(Photo(p), avant);
        }
    }
}

TEST(Regles, ControleCarre) {
    Plateau p;
    Nouveau(p, ModeDeJeu::Cavalier6);
    EXPECT_TRUE(p.ControleCarre()); // empty board
    std::mt19937 alea(5);
    JoueAuHasard(p, alea, 10);
    const int16_t n = p.Nombre();
    // The cases below damage directions 1 to 3, and entry 3 belongs to the path only from four
    // numbers up.
    ASSERT_GE(n, 4);
    struct Cas {
        const char* nom;
        std::function<void(Plateau&)> abime;
    };
    const Cas cas[] = {
        {"direction 8", [](Plateau& q) { AccesPlateau::DirNbre(q, 2) = 8; }},
        {"direction -1", [](Plateau& q) { AccesPlateau::DirNbre(q, 1) = -1; }},
        {"direction -2", [](Plateau& q) { AccesPlateau::DirNbre(q, 3) = -2; }},
        {"mauvaise direction",
         [](Plateau& q) { AccesPlateau::DirNbre(q, 2) = (q.DirNbre(2) + 1) % 8; }},
        {"nombre manquant",
         [n](Plateau& q) {
             // TrouveNbre makes the cell of n - 1 the current one, and emptying it leaves a gap
             // just below the highest number.
             q.TrouveNbre(static_cast<int16_t>(n - 1));
             AccesPlateau::Carre(q, q.CL(), q.CC()) = 0;
         }},
        {"Nombre trop grand", [](Plateau& q) { ++AccesPlateau::Nombre(q); }},
        {"plateau vide et Nombre",
         [](Plateau& q) {
             // An empty board passes the check, so the count of 1 without a number on the grid is
             // the sole cause of the refusal.
             q.InitCarre(true);
             AccesPlateau::Nombre(q) = 1;
         }},
        {"nombre hors du petit plateau",
         [](Plateau& q) {
             q.InitCarre(true);
             // Cell (7,7) exists in the 10 x 10 grid but lies outside the 6 x 6 board, whose
             // indices stop at 5.
             AccesPlateau::Carre(q, 7, 7) = 1;
         }},
    };
    for (const Cas& c : cas) {
        Plateau q;
        q.CopieDe(p);
        c.abime(q);
        EXPECT_FALSE(q.ControleCarre()) << c.nom;
    }
    Plateau q;
    // The undamaged copy must pass, which ties each refusal above to its damage, and the current
    // cell must then hold the highest number.
    q.CopieDe(p);
    EXPECT_TRUE(q.ControleCarre());
    EXPECT_EQ(q.Carre(q.CL(), q.CC()), n);
}
