// A défi played freely: any missing number on any free cell, pencil marks, the conflicts the
// board shows, and undo and redo over all of it, through the game object.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "Defi.h"
#include "Entourage.h"
#include "GenerateurDefi.h"
#include "Indices.h"
#include "JeuDefi.h"
#include "OutilsModes.h"
#include "Partie.h"
#include "PartieDefi.h"
#include "SolveurDefi.h"
#include "Tour6.h"

namespace {

// Every cell's conflict, as a list of (L, C, kind) for the cells that have one.
struct Marque {
    int16_t L, C;
    ConflitCase K;
    bool operator==(const Marque&) const = default;
};
std::vector<Marque> ConflitsDe(const JeuRegles& j) {
    std::vector<Marque> r;
    for (int16_t L = 0; L <= j.MaxLC(); ++L)
        for (int16_t C = 0; C <= j.MaxLC(); ++C)
            if (j.EnConflit(L, C)) r.push_back({L, C, j.Conflit(L, C)});
    return r;
}

// One step of a game played freely, and what the board shows after it.
struct Pas {
    const char* nom;
    std::function<ChangementPartie(Partie&)> action;
    bool change;
    int16_t nombre;             // the chain's highest number after it
    Historique::Case cellule;   // a cell to look at...
    int16_t valeur;             // ...the number it shows
    std::vector<int16_t> notes; // ...its pencil marks
    bool retirer, refaire;      // what undo and redo can do then
};

TEST(PlacementLibre, PlacerEnleverNoterAnnulerRefaire) {
    // Missing: 2 (1,2), 3 (2,4), 4 (4,5), 5 (5,3), 6 (4,1) and 36 (0,5); 7 is given on (2,0).
    Partie p;
    p.LanceDefi(DefiDuTourSauf({2, 3, 4, 5, 6, 36}), {});
    ASSERT_TRUE(p.Jeu().PlacementLibre());
    const std::vector<Pas> pas = {
        {"le 5 posé hors de l'ordre",
         [](Partie& g) { return g.PlaceNombre(5, 5, 3); },
         true,
         1,
         {5, 3},
         5,
         {},
         true,
         false},
        {"un nombre déjà sur le plateau",
         [](Partie& g) { return g.PlaceNombre(5, 0, 5); },
         false,
         1,
         {0, 5},
         0,
         {},
         true,
         false},
        {"une case donnée",
         [](Partie& g) { return g.PlaceNombre(4, 2, 0); },
         false,
         1,
         {2, 0},
         7,
         {},
         true,
         false},
        {"prolonger le 1 pose le 2",
         [](Partie& g) { return g.Prolonge(0, 0, 1, 2, false); },
         true,
         2,
         {1, 2},
         2,
         {},
         true,
         false},
        {"prolonger le 5 en arrière pose le 4",
         [](Partie& g) { return g.Prolonge(5, 3, 4, 5, true); },
         true,
         2,
         {4, 5},
         4,
         {},
         true,
         false},
        {"prolonger vers une case hors de portée",
         [](Partie& g) { return g.Prolonge(5, 3, 0, 5, false); },
         false,
         2,
         {0, 5},
         0,
         {},
         true,
         false},
        {"une note",
         [](Partie& g) { return g.BasculeNote(2, 4, 9); },
         true,
         2,
         {2, 4},
         0,
         {9},
         true,
         false},
        {"une deuxième note",
         [](Partie& g) { return g.BasculeNote(2, 4, 3); },
         true,
         2,
         {2, 4},
         0,
         {3, 9},
         true,
         false},
        {"pas de note sur un nombre",
         [](Partie& g) { return g.BasculeNote(2, 0, 3); },
         false,
         2,
         {2, 0},
         7,
         {},
         true,
         false},
        {"le 3 dans l'ordre : la chaîne passe le 4 et le 5, les notes partent",
         [](Partie& g) { return g.Joue(2, 4); },
         true,
         5,
         {2, 4},
         3,
         {},
         true,
         false},
        {"annuler rend les notes",
         [](Partie& g) { return g.RetireDernier(); },
         true,
         2,
         {2, 4},
         0,
         {3, 9},
         true,
         true},
        {"refaire les reprend",
         [](Partie& g) { return g.Refait(); },
         true,
         5,
         {2, 4},
         3,
         {},
         true,
         false},
        {"un donné ne s'enlève pas",
         [](Partie& g) { return g.Enleve(2, 0); },
         false,
         5,
         {2, 0},
         7,
         {},
         true,
         false},
        {"enlever le 4 coupe la chaîne",
         [](Partie& g) { return g.Enleve(4, 5); },
         true,
         3,
         {4, 5},
         0,
         {},
         true,
         false},
        {"annuler le remet",
         [](Partie& g) { return g.RetireDernier(); },
         true,
         5,
         {4, 5},
         4,
         {},
         true,
         true},
        {"une action nouvelle coupe ce qui restait à refaire",
         [](Partie& g) { return g.BasculeNote(4, 1, 6); },
         true,
         5,
         {4, 1},
         0,
         {6},
         true,
         false},
        {"le clic magique sur le 2 défait jusqu'au 2, note comprise",
         [](Partie& g) { return g.RevientA(1, 2); },
         true,
         2,
         {4, 1},
         0,
         {},
         true,
         true},
        {"le coup suivant à refaire, rejoué, est refait",
         [](Partie& g) { return g.Joue(2, 4); },
         true,
         5,
         {2, 4},
         3,
         {},
         true,
         true},
    };
    for (const Pas& s : pas) {
        SCOPED_TRACE(s.nom);
        const ChangementPartie ch = s.action(p);
        EXPECT_EQ(ch.PlateauChange, s.change);
        EXPECT_EQ(p.Jeu().Nombre(), s.nombre);
        EXPECT_EQ(p.Jeu().NombreSurCase(s.cellule.L, s.cellule.C), s.valeur);
        EXPECT_EQ(p.Jeu().Notes(s.cellule.L, s.cellule.C), s.notes);
        EXPECT_EQ(p.PeutRetirer(), s.retirer);
        EXPECT_EQ(p.PeutRefaire(), s.refaire);
        // Numbers off the chain are not the board's reached ones; givens are told on their own.
        EXPECT_EQ(p.Jeu().Carre(5, 3), p.Jeu().Nombre() >= 5 ? 5 : 0);
        EXPECT_TRUE(ConflitsDe(p.Jeu()).empty()) << "tout reste sur le chemin du tour";
    }
    EXPECT_TRUE(p.Modifiee());
    // Undo goes back to the givens alone, then refuses.
    while (p.RetireDernier().PlateauChange) {
    }
    EXPECT_EQ(p.Jeu().Nombre(), 1);
    EXPECT_EQ(p.Jeu().NombreSurCase(5, 3), 0);
    EXPECT_FALSE(p.PeutRetirer());

    // The plain game has no free placement.
    Partie q;
    q.Nouvelle();
    EXPECT_FALSE(q.Jeu().PlacementLibre());
    EXPECT_FALSE(q.PlaceNombre(1, 0, 0).PlateauChange);
    EXPECT_FALSE(q.BasculeNote(0, 0, 1).PlateauChange);
}

TEST(PlacementLibre, ConflitsDesPositions) {
    const auto cases = CasesDuTour();
    using K = ConflitCase;
    struct Cas {
        const char* nom;
        Defi defi;
        std::vector<NombrePlace> poses;
        std::vector<Marque> conflits;
    };
    Defi seul1(Cavalier6);
    seul1.CaseDe[1] = 0;
    const Cas cas[] = {
        {"rien que les données du tour", DefiDuTourSauf({2, 3, 36}), {}, {}},
        // (1,3) holds 35: (2,4) is not a knight's move from it, and (0,5) is then out of reach
        // of the 2 and the 3, which have only (1,2) left between the 1 and the 4.
        {"le 36 loin du 35",
         DefiDuTourSauf({2, 3, 36}),
         {{36, 2, 4}},
         {{0, 0, K::SansJonction},
          {0, 5, K::CaseMorte},
          {1, 2, K::CaseMorte},
          {1, 3, K::PasAUnCoup},
          {2, 4, K::PasAUnCoup},
          {4, 5, K::SansJonction}}},
        {"le 3 à quatre coups du 1",
         seul1,
         {{3, 5, 5}},
         {{0, 0, K::SansJonction}, {5, 5, K::SansJonction}}},
        // Three moves from (0,0) end on the other colour; (0,2) is of the same.
        {"le 4 sur la couleur du 1",
         seul1,
         {{4, 0, 2}},
         {{0, 0, K::SansJonction}, {0, 2, K::SansJonction}}},
        {"le 2 et le 3 du tour",
         seul1,
         {{3, cases[3].L, cases[3].C}, {2, cases[2].L, cases[2].C}},
         {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        JeuDefi j(c.defi);
        for (const NombrePlace& n : c.poses)
            ASSERT_NE(j.PlaceNombre(n.N, n.L, n.C), IssueCoup::Refuse);
        EXPECT_EQ(ConflitsDe(j), c.conflits);
        // A position in conflict has no solution, and its hints say so.
        SolveurDefi::Solution s;
        if (!c.conflits.empty()) {
            EXPECT_EQ(j.Partie().Recherche(s), PartieDefi::IssueRecherche::Aucune);
            for (const PartieDefi::Case& k : j.Partie().Candidates())
                EXPECT_EQ(j.Partie().CouleurIndice(k.L, k.C, 2, 0), CoulIndiceOrange);
        }
    }
}

// Any order of the solution's numbers is conflict-free to the last, which wins; the search on
// the way keeps the numbers placed out of order, as givens.
TEST(PlacementLibre, LaSolutionDansNimporteQuelOrdre) {
    for (const ModeDeJeu mode : {Cavalier6, Etoile6, Cavalier10, Etoile10}) {
        for (uint64_t graine = 1; graine <= 3; ++graine) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", graine " << graine);
            const Defi d = *GenerateurDefi::Genere(mode, NiveauDefi::Difficile, graine);
            SolveurDefi::Solution unique;
            ASSERT_EQ(SolveurDefi(mode).Compte(d, 1, UINT64_MAX, &unique).NbSolutions, 1);
            std::vector<int> manquants;
            for (int n = 1; n <= d.NbCases(); ++n)
                if (!d.Donne(n)) manquants.push_back(n);
            std::mt19937 alea(static_cast<unsigned>(graine));
            std::shuffle(manquants.begin(), manquants.end(), alea);
            PartieDefi p(d);
            for (size_t i = 0; i < manquants.size(); ++i) {
                const int n = manquants[i];
                const IssueCoup issue = p.PlaceNombre(static_cast<int16_t>(n),
                                                      static_cast<int16_t>(unique[n] / d.Cote()),
                                                      static_cast<int16_t>(unique[n] % d.Cote()));
                ASSERT_EQ(issue,
                          i + 1 == manquants.size() ? IssueCoup::Gagne : IssueCoup::Continue);
                ASSERT_FALSE(p.AConflit()) << "après le " << n;
                if (i == manquants.size() / 2) {
                    SolveurDefi::Solution s;
                    ASSERT_EQ(p.Recherche(s), PartieDefi::IssueRecherche::Trouvee);
                    EXPECT_EQ(s, unique);
                }
            }
            EXPECT_EQ(p.Etat(), EtatPartie::Gagnee);
        }
    }
}

// The end: a full board wins when each number is one move from the next, and only then; a win
// counts once, by whatever gesture it came.
TEST(PlacementLibre, PlateauPleinGagneOuMontreSonConflit) {
    const auto cases = CasesDuTour();
    Partie p;
    p.LanceDefi(DefiDuTourSauf({2, 3, 36}), {});
    // 2 and 3 on each other's cells, then 36: full, not won, and it says where.
    // The chain from 1 cannot go on: the 2 is not one move from it.
    EXPECT_EQ(p.PlaceNombre(2, cases[3].L, cases[3].C).Issue, IssueCoup::Bloque);
    EXPECT_EQ(p.PlaceNombre(3, cases[2].L, cases[2].C).Issue, IssueCoup::Bloque);
    const ChangementPartie plein = p.PlaceNombre(36, cases[36].L, cases[36].C);
    EXPECT_FALSE(plein.Gagnee());
    EXPECT_EQ(plein.Etat, EtatPartie::Bloquee);
    EXPECT_FALSE(plein.Records.Gagnee);
    EXPECT_EQ(p.Jeu().Conflit(cases[2].L, cases[2].C), ConflitCase::PasAUnCoup);
    EXPECT_EQ(p.Jeu().Conflit(cases[3].L, cases[3].C), ConflitCase::PasAUnCoup);
    EXPECT_EQ(p.Jeu().Conflit(cases[36].L, cases[36].C), ConflitCase::Aucun);

    // Put right: taken off and placed again, the last placement wins and counts.
    EXPECT_TRUE(p.Enleve(cases[2].L, cases[2].C).PlateauChange);
    EXPECT_TRUE(p.Enleve(cases[3].L, cases[3].C).PlateauChange);
    EXPECT_EQ(p.Prolonge(0, 0, cases[2].L, cases[2].C).Issue, IssueCoup::Continue);
    const ChangementPartie fin = p.Prolonge(cases[4].L, cases[4].C, cases[3].L, cases[3].C, true);
    EXPECT_EQ(fin.Issue, IssueCoup::Gagne);
    EXPECT_TRUE(fin.Records.Defi);
    EXPECT_TRUE(fin.Records.Gagnee);
    EXPECT_FALSE(p.Modifiee());
    EXPECT_TRUE(ConflitsDe(p.Jeu()).empty());
    // Undone and redone, it is the same win.
    EXPECT_FALSE(p.RetireDernier().Gagnee());
    const ChangementPartie encore = p.Refait();
    EXPECT_EQ(encore.Issue, IssueCoup::Gagne);
    EXPECT_FALSE(encore.Records.Gagnee);
}

// The hints and the next move follow the number the player extends from: the cells where the
// number after it may go, judged as the chain's next one is; back to the chain's last number when
// the choice goes, with the number chosen or by undo.
TEST(PlacementLibre, IndicesDepuisLeNombreChoisi) {
    const auto cases = CasesDuTour();
    const auto cellule = [&](int n) { return PartieDefi::Case{cases[n].L, cases[n].C}; };
    // The chain stops at the 9 (4,4); 18 (1,4) and 20 (5,4) are missing beside the 19 (3,5).
    JeuDefi j(DefiDuTourSauf({10, 18, 20}));
    EntourageMuet e;
    using Issue = CoupSuivant::Issue;
    struct Cas {
        const char* nom;
        PartieDefi::Case choix;
        std::vector<PartieDefi::Case> indiquees;
        Issue issue;
        int16_t depuis, nombre;
    };
    const Cas cas[] = {
        {"une case libre : le 10 après le 9", cellule(10), {cellule(10)}, Issue::Trouve, 0, 0},
        {"le dernier de la chaîne", cellule(9), {cellule(10)}, Issue::Trouve, 0, 0},
        {"le 19 : deux cases, une seule mène au bout",
         cellule(19),
         {cellule(18), cellule(20)},
         Issue::Trouve,
         19,
         20},
        {"le 17, son suivant entre lui et le 19",
         cellule(17),
         {cellule(18)},
         Issue::Trouve,
         17,
         18},
        {"le 21, déjà suivi du 22", cellule(21), {}, Issue::Suivi, 21, 22},
        {"le 36, le dernier", cellule(36), {}, Issue::Suivi, 36, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        j.Appuie(c.choix.L, c.choix.C);
        const bool numero = j.NombreSurCase(c.choix.L, c.choix.C) != 0;
        EXPECT_EQ(j.Appui(), (numero ? Historique::Case{c.choix.L, c.choix.C}
                                     : Historique::Case{Plateau::PasDeCase, Plateau::PasDeCase}));
        EXPECT_EQ(j.Partie().Indiquees(), c.indiquees);
        for (const PartieDefi::Case& k : c.indiquees)
            EXPECT_EQ(j.CouleurIndice(k.L, k.C, 1, e), CoulIndiceBleu);
        // A worker's copy asks about the same number.
        const CoupSuivant s = j.Copie()->Suivant(e);
        EXPECT_EQ(s.Resultat, c.issue);
        EXPECT_EQ(s.Depuis, c.depuis);
        EXPECT_EQ(s.Nombre, c.nombre);
        // The one solution goes through the cell of the number after.
        if (c.issue == Issue::Trouve) {
            const PartieDefi::Case bonne = c.depuis == 0 ? cellule(10) : cellule(c.nombre);
            EXPECT_EQ((PartieDefi::Case{s.L, s.C}), bonne);
            for (const PartieDefi::Case& k : c.indiquees)
                EXPECT_EQ(j.CouleurIndice(k.L, k.C, 3, e),
                          k == bonne ? CoulIndiceVert : CoulIndiceOrange);
        }
        // Only the chain's next number is played by a click: the choice does not move it.
        EXPECT_TRUE(j.EstCandidate(cases[10].L, cases[10].C));
        EXPECT_FALSE(j.EstCandidate(cases[20].L, cases[20].C));
    }

    // The choice is no change of the game, and goes with the number chosen.
    Partie p;
    p.LanceDefi(DefiDuTourSauf({10, 18, 20}), {});
    EXPECT_TRUE(p.Choisit(cases[19].L, cases[19].C));
    EXPECT_FALSE(p.Choisit(cases[19].L, cases[19].C));
    EXPECT_FALSE(p.Modifiee());
    EXPECT_FALSE(p.PeutRetirer());
    ASSERT_EQ(p.Prolonge(cases[19].L, cases[19].C, cases[20].L, cases[20].C).Issue,
              IssueCoup::Continue);
    EXPECT_TRUE(p.Choisit(cases[20].L, cases[20].C));
    EXPECT_TRUE(p.Jeu().EstIndiquee(cases[10].L, cases[10].C) == false);
    p.RetireDernier();
    EXPECT_EQ(p.Jeu().Appui().L, Plateau::PasDeCase);
    EXPECT_TRUE(p.Jeu().EstIndiquee(cases[10].L, cases[10].C));
    p.Refait();
    EXPECT_EQ(p.Jeu().Appui(), (Historique::Case{cases[20].L, cases[20].C}));
    // A new start forgets it.
    p.RecommenceDefi();
    EXPECT_EQ(p.Jeu().Appui().L, Plateau::PasDeCase);
}

} // namespace
