/*
 * Checks the rules of play on real boards: legal and refused moves, a win, a dead end and both
 * ways of taking numbers back. Where a test needs a Partie, it plays through it but reads the
 * outcome on the Plateau inside, reached as a reference, so both show one position. Boards come
 * from a seeded random game or from a complete walk, which keeps runs repeatable.
 */
#include <gtest/gtest.h>

#include "Outils.h"
#include "Partie.h"
#include "Plateau.h"

namespace {

// A full knight 6x6 board, found by the walk from the corner.
void Solution(Plateau& p) {
    Nouveau(p, ModeDeJeu::Cavalier6);
    p.PoseNombre(0, 0);
    EntourageTest e;
    // The walk starts from the 1 with the first direction DirPossible offers, and success leaves
    // 36 as the current number.
    ASSERT_EQ(Marche(p, 1, p.DirPossible(0, 0, 0), e), IssueMarche::Solution);
}

} // namespace

TEST(Jeu, PremierCoupPartoutPuisCoupsLegaux) {
    Partie g;
    Plateau& p = AccesPartie::Regles(g);
    Nouveau(p, ModeDeJeu::Etoile10);
    EXPECT_EQ(p.Etat(), EtatPartie::EnCours);          // nothing placed: no dead end yet
    EXPECT_EQ(g.Joue(10, 0).Issue, IssueCoup::Refuse); // the canvas's last pixel row
    EXPECT_FALSE(g.Modifiee());
    EXPECT_EQ(g.Joue(4, 7).Issue, IssueCoup::Continue);
    // Entry 0 stands for the arrival of the 1: 0 once it is placed, -1 on an empty board.
    EXPECT_EQ(p.DirNbre(0), 0);
    EXPECT_EQ(p.Nombre(), 1);
    EXPECT_TRUE(g.Modifiee());
    EXPECT_EQ(g.Joue(4, 7).Issue, IssueCoup::Refuse); // the current cell
    EXPECT_EQ(g.Joue(4, 8).Issue, IssueCoup::Refuse); // not one move away
    EXPECT_EQ(g.Joue(6, 9).Issue, IssueCoup::Continue);
    EXPECT_EQ(p.DirNbre(1), 1);
    EXPECT_EQ(p.CoulCase(), CoulEnCours);
}

TEST(Jeu, LaDerniereCaseGagneEtUneImpasseBloque) {
    Partie g;
    Plateau& p = AccesPartie::Regles(g);
    Solution(p);
    // The cell of the 36 is copied first, because taking it back moves the current cell to the 35.
    const int16_t L = p.CL(), C = p.CC();
    g.RetireDernier();
    EXPECT_TRUE(g.Modifiee());
    EXPECT_EQ(g.Joue(L, C).Issue, IssueCoup::Gagne);
    EXPECT_EQ(p.CoulCase(), CoulGagne);
    EXPECT_EQ(p.Etat(), EtatPartie::Gagnee);
    EXPECT_FALSE(g.Modifiee()); // a won game leaves nothing to save

    // Random games end blocked often enough on the star board.
    bool vu = false;
    for (unsigned graine = 1; graine < 200 && !vu; ++graine) {
        std::mt19937 alea(graine);
        Nouveau(p, ModeDeJeu::Etoile6);
        JoueAuHasard(p, alea, 35);
        if (p.Nombre() < 36 && p.CoulCase() == CoulBloque) {
            vu = true;
            EXPECT_EQ(p.DirSuivante(p.CL(), p.CC(), 0), -1);
            EXPECT_EQ(p.CouleurSelonCoups(), CoulBloque);
            EXPECT_EQ(p.Etat(), EtatPartie::Bloquee);
            // Freeing the last cell reopens at least that move, so the position cannot stay
            // blocked.
            p.RetireDernier();
            EXPECT_EQ(p.Etat(), EtatPartie::EnCours);
        }
    }
    // Without this, a run where no seed blocks would pass with nothing checked.
    EXPECT_TRUE(vu);
}

TEST(Jeu, RetoursEnArriere) {
    Plateau p;
    Nouveau(p, ModeDeJeu::Etoile10);
    std::mt19937 alea(40);
    JoueAuHasard(p, alea, 40);
    ASSERT_EQ(p.Nombre(), 40);
    p.TrouveNbre(1);
    const int16_t l1 = p.CL(), c1 = p.CC();
    // TrouveNbre moves the current cell, so it is put back on the last number before the
    // take-back.
    p.TrouveNbre(40);
    p.RevientA(l1, c1);
    EXPECT_EQ(p.Nombre(), 1);
    EXPECT_EQ(p.CL(), l1);
    EXPECT_EQ(p.CC(), c1);
    // Entry k holds the move from k to k+1, so 40 numbers leave entries 1 to 39 to clear.
    for (int k = 1; k <= 39; ++k)
        EXPECT_EQ(p.DirNbre(k), -1);
    EXPECT_TRUE(CompteursExacts(p));

    p.RetireDernier();
    EXPECT_EQ(p.Nombre(), 0);
    EXPECT_EQ(p.CL(), Plateau::PasDeCase);
    EXPECT_EQ(p.CC(), Plateau::PasDeCase);
    EXPECT_EQ(p.DirNbre(0), -1);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(p.Carre(i / 10, i % 10), 0);
    EXPECT_TRUE(CompteursExacts(p));
}

TEST(Jeu, RetirerLeDernierRameneLaCaseCourante) {
    Partie g;
    Plateau& p = AccesPartie::Regles(g);
    Solution(p);
    p.TrouveNbre(35);
    const int16_t l = p.CL(), c = p.CC();
    p.TrouveNbre(36);
    g.RetireDernier();
    EXPECT_EQ(p.Nombre(), 35);
    EXPECT_EQ(p.CL(), l);
    EXPECT_EQ(p.CC(), c);
    EXPECT_EQ(p.DirNbre(35), -1);
    EXPECT_EQ(p.CoulCase(), CoulEnCours);
    EXPECT_TRUE(g.Modifiee());
    EXPECT_TRUE(CompteursExacts(p));
}
