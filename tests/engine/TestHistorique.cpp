#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Outils.h"
#include "Partie.h"
#include "Plateau.h"

namespace {

// Every number put back must be a move the player could click: the engine's own PoseNombre.
void Refaire(Partie& g) {
    ASSERT_TRUE(g.PeutRefaire());
    const Historique::Case c = g.ProchainRefait();
    ASSERT_NE(g.Joue(c.L, c.C).Issue, IssueCoup::Refuse) << "(" << c.L << ", " << c.C << ")";
}

// A legal move from the current number that is not the next one to put back.
void JoueAutre(Partie& g) {
    const Plateau& p = AccesPartie::Regles(g);
    for (int16_t L = 0; L <= p.MaxLC(); ++L) {
        for (int16_t C = 0; C <= p.MaxLC(); ++C) {
            if (g.PeutRefaire() && g.ProchainRefait() == Historique::Case{L, C}) continue;
            if (p.Carre(L, C) == 0 && (p.Nombre() == 0 || p.DirPrise(p.CL(), p.CC(), L, C) >= 0)) {
                g.Joue(L, C);
                return;
            }
        }
    }
    FAIL() << "aucun autre coup depuis " << p.Nombre();
}

// Runs a sequence of the player's acts: R takes back the last number, A<n> takes back to the
// number n (magic click), F puts the next number back (F<k>: k times), X plays another move,
// N starts a new game.
void Deroule(Partie& g, const std::string& actes) {
    std::istringstream in(actes);
    for (std::string a; in >> a;) {
        switch (a[0]) {
        case 'R':
            g.RetireDernier();
            break;
        case 'A': {
            // Read afresh: a new game is a new board.
            const Plateau& p = AccesPartie::Regles(g);
            const auto n = static_cast<int16_t>(std::stoi(a.substr(1)));
            for (int16_t L = 0; L <= p.MaxLC(); ++L)
                for (int16_t C = 0; C <= p.MaxLC(); ++C)
                    if (p.Carre(L, C) == n) g.RevientA(L, C);
            break;
        }
        case 'F':
            for (int k = a.size() > 1 ? std::stoi(a.substr(1)) : 1; k > 0; --k)
                Refaire(g);
            break;
        case 'X':
            JoueAutre(g);
            break;
        case 'N':
            g.Nouvelle();
            break;
        default:
            FAIL() << "acte inconnu " << a;
        }
    }
}

} // namespace

// From a 20-number star game: what can still be put back after each sequence, and whether
// putting everything back gives exactly the game that was taken back.
TEST(Historique, RetoursEtRemisesEnPlace) {
    struct Cas {
        const char* actes;
        int16_t nombre, refaits;
        bool partieDeDepart;
    };
    const Cas cas[] = {
        {"R", 19, 1, false},
        {"R F", 20, 0, true},
        {"R R R F", 18, 2, false},
        {"R R R F3", 20, 0, true},
        {"A5", 5, 15, false},
        {"A5 F2", 7, 13, false},
        {"A5 F15", 20, 0, true},
        // Both kinds of take-back add up: 19 and 20 wait under 11 to 18.
        {"R R A10 F10", 20, 0, true},
        // Down to the empty board and back: the 1 goes back on its own cell.
        {"A1 R F20", 20, 0, true},
        // Another move forgets what was taken back, also after a few were put back.
        {"R R X", 19, 0, false},
        {"R R F X", 20, 0, false},
        {"A5 F3 X", 9, 0, false},
        {"R N", 0, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.actes);
        Partie g;
        Plateau& p = AccesPartie::Regles(g);
        Nouveau(p, Etoile10);
        JoueAuHasard(p, 20u, 20);
        ASSERT_EQ(p.Nombre(), 20);
        ASSERT_FALSE(g.PeutRefaire());
        const Photo depart(p);
        Deroule(g, c.actes);
        const Plateau& fin = AccesPartie::Regles(g);
        EXPECT_EQ(fin.Nombre(), c.nombre);
        EXPECT_EQ(g.NbRefaits(), c.refaits);
        EXPECT_EQ(Photo(fin) == depart, c.partieDeDepart);
        EXPECT_TRUE(CompteursExacts(fin));
    }
}
