#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Outils.h"
#include "Partie.h"
#include "Plateau.h"

namespace {

// The cells of a knight's tour of the 6 x 6 board from the corner, in order.
std::vector<Historique::Case> Tournee() {
    Plateau p;
    Nouveau(p, Cavalier6);
    p.PoseNombre(0, 0);
    EntourageTest e;
    std::vector<Historique::Case> cases;
    if (Marche(p, 1, p.DirPossible(0, 0, 0), e) != IssueMarche::Solution) return cases;
    for (int16_t n = 1; n <= 36; ++n) {
        p.TrouveNbre(n);
        cases.push_back({p.CL(), p.CC()});
    }
    return cases;
}

// The tour's first n numbers on a board of their own, as a search or a file hands them over.
void Premiers(Plateau& p, const std::vector<Historique::Case>& tour, int n) {
    Nouveau(p, Cavalier6);
    for (int i = 0; i < n; ++i)
        p.PoseNombre(tour[i].L, tour[i].C);
}

// A game played by a script, one second a move, with the window active all along.
struct Joueur {
    Partie g;
    RecordsJeu records[4];
    std::vector<Historique::Case> tour = Tournee();
    int64_t ms = 0;

    Joueur() {
        g.SuitRecords(records);
        g.ChangeMode(Cavalier6);
    }
    const Plateau& p() const { return AccesPartie::Regles(g); }
    void Coup(Historique::Case c) {
        ms += 1000;
        g.MajCompte(true, ms);
        ASSERT_NE(g.Joue(c.L, c.C, ms).Issue, IssueCoup::Refuse);
        g.MajCompte(true, ms);
    }
    void Charge(const Plateau& q, DebutPartie debut, FaitsSauveAuto faits = {}) {
        int16_t cases[10][10], chemin[101];
        for (int i = 0; i < 100; ++i)
            cases[i / 10][i % 10] = q.Carre(i / 10, i % 10);
        for (int n = 0; n <= 100; ++n)
            chemin[n] = q.DirNbre(n);
        g.Charge(q.ModeJeu(), cases, chemin, q.Rech, debut, faits);
    }

    // J<n>: the player plays the tour up to n; R takes back the last number; A<n> takes back to
    // n; F puts the next number back; S<n>: a search from here hands back the tour up to n;
    // I<n>: a full count, stopped, hands back the tour up to n and its suspended state;
    // X: that suspended count abandoned; C<n>: a saved game of the tour up to n loaded;
    // H: a hint shown; N: a new game.
    void Deroule(const std::string& actes) {
        std::istringstream in(actes);
        for (std::string a; in >> a;) {
            const int n = a.size() > 1 ? std::stoi(a.substr(1)) : 0;
            Plateau q;
            switch (a[0]) {
            case 'J':
                for (int i = p().Nombre(); i < n; ++i)
                    Coup(tour[i]);
                break;
            case 'R':
                g.RetireDernier();
                break;
            case 'A':
                g.RevientA(tour[n - 1].L, tour[n - 1].C);
                break;
            case 'F':
                ASSERT_TRUE(g.PeutRefaire());
                Coup(g.ProchainRefait());
                break;
            case 'S':
            case 'I': {
                g.DebutRecherche(ms);
                Premiers(q, tour, n);
                if (a[0] == 'I') q.Rech = {3, 17};
                g.FinRecherche(JeuPlateau(q), a[0] == 'I');
                break;
            }
            case 'X':
                g.AbandonneRecherche();
                break;
            case 'C':
                Premiers(q, tour, n);
                Charge(q, DebutPartie::Fichier);
                break;
            case 'H':
                g.NoteCoupSuivant();
                break;
            case 'N':
                g.Nouvelle();
                break;
            default:
                FAIL() << "acte inconnu " << a;
            }
        }
    }
};

} // namespace

// What each sequence leaves in the records of the knight 6 x 6 game. A move takes a second, and
// the time counts from the first number to the winning one.
TEST(Partie, CeQuiCompteAuxRecords) {
    struct Cas {
        const char* actes;
        int64_t commencees, gagnees, sansAide, meilleurMs;
        int16_t plusHaut;
    };
    const Cas cas[] = {
        {"J36", 1, 1, 1, 35'000, 36},
        {"H J36", 1, 1, 0, 35'000, 36},
        // A win replayed, by a redo or by a click after a take-back, is the same win.
        {"J36 R F", 1, 1, 1, 35'000, 36},
        {"J36 R J36", 1, 1, 1, 35'000, 36},
        {"J36 A10 F F F F F F F F F F F F F F F F F F F F F F F F F F", 1, 1, 1, 35'000, 36},
        {"J36 N J36", 2, 2, 2, 35'000, 36},
        // A board a search filled, finished by hand: no win, no time, not the player's 36.
        {"J5 S36 R J36", 1, 0, 0, -1, 5},
        {"J5 S36 A20 J36", 1, 0, 0, -1, 5},
        // A full count stopped half-way, then finished by hand: never started, never won.
        {"I20 X J36", 0, 0, 0, -1, 0},
        // A loaded game can be won, but is neither a win nor an unaided one for the records.
        {"C35 J36", 0, 0, 0, -1, 0},
        {"C0 J36", 0, 0, 0, -1, 0},
        // Blocked on the way: started, and as high as it went.
        {"J20", 1, 0, 0, -1, 20},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.actes);
        Joueur j;
        ASSERT_EQ(j.tour.size(), 36u);
        j.Deroule(c.actes);
        const RecordsJeu& r = j.records[Modes::Indice(Cavalier6)];
        EXPECT_EQ(r.Commencees, c.commencees);
        EXPECT_EQ(r.Gagnees, c.gagnees);
        EXPECT_EQ(r.SansAide, c.sansAide);
        EXPECT_EQ(r.MeilleurTempsMs, c.meilleurMs);
        EXPECT_EQ(r.PlusHaut, c.plusHaut);
        for (int m = 0; m < 4; ++m)
            if (m != Modes::Indice(Cavalier6)) {
                EXPECT_EQ(j.records[m], RecordsJeu{});
            }
    }
}

// Which numbers a search placed, after each sequence: the numbers of the tour from lo to hi
// (none when lo is 0). Taken back, a search's number is forgotten, put back by the player too.
TEST(Partie, NombresDeLaRecherche) {
    struct Cas {
        const char* actes;
        int lo, hi;
    };
    const Cas cas[] = {
        {"J5", 0, 0},          {"J5 S20", 6, 20},       {"J5 S20 R", 6, 19},
        {"J5 S20 R F", 6, 19}, {"J5 S20 R J20", 6, 19}, {"J5 S20 A10 J36", 6, 10},
        {"J5 A3 S20", 4, 20},  {"I20", 1, 20},          {"I20 X", 1, 20},
        {"J5 S20 N", 0, 0},    {"J5 S20 C20", 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.actes);
        Joueur j;
        j.Deroule(c.actes);
        for (int n = 1; n <= 36; ++n) {
            const Historique::Case k = j.tour[size_t(n - 1)];
            EXPECT_EQ(j.g.PlaceeParRecherche(k.L, k.C), n >= c.lo && n <= c.hi && c.lo > 0)
                << "number " << n;
        }
    }
    Joueur j;
    EXPECT_FALSE(j.g.PlaceeParRecherche(-1, 0) || j.g.PlaceeParRecherche(6, 6));
}

// The report of a change: a refused move changes nothing; the winning move says so once, with
// its time and the record it beats; a take-back from it says the game goes on.
TEST(Partie, RapportDesChangements) {
    Joueur j;
    j.records[Modes::Indice(Cavalier6)].MeilleurTempsMs = 40'000;
    j.Deroule("J35");
    EXPECT_FALSE(j.g.Joue(j.tour[0].L, j.tour[0].C).PlateauChange);
    j.ms += 1000;
    const ChangementPartie gagne = j.g.Joue(j.tour[35].L, j.tour[35].C, j.ms);
    EXPECT_TRUE(gagne.PlateauChange);
    EXPECT_TRUE(gagne.Gagnee());
    EXPECT_TRUE(gagne.Records.Gagnee && gagne.Records.SansAide && gagne.Records.RecordBattu);
    EXPECT_TRUE(gagne.Records.Change);
    EXPECT_EQ(gagne.Records.TempsMs, 35'000);
    EXPECT_TRUE(j.g.RecordBattu());
    EXPECT_FALSE(j.g.Modifiee());
    const ChangementPartie retour = j.g.RetireDernier();
    EXPECT_FALSE(retour.Gagnee() || retour.Records.Change || j.g.RecordBattu());
    EXPECT_TRUE(j.g.Modifiee());
    EXPECT_TRUE(j.g.ChangeMode(ModeDeJeu::Etoile6).Mode);
}

// What the automatic save keeps beside the game, and the game it brings back: the time goes on
// from where it was, a game that can count still counts (once), and one that a search helped
// fill, or that was won already, never does.
TEST(Partie, FaitsDeLaSauvegardeAutomatique) {
    struct Cas {
        const char* actes;
        bool complet;
        int64_t gagneesApres;
    };
    const Cas cas[] = {
        {"J10", true, 1},  {"H J10", true, 1},    {"J5 S20", false, 0},
        {"C10", false, 0}, {"J36 A30", false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.actes);
        Joueur avant;
        avant.Deroule(c.actes);
        const FaitsSauveAuto f = avant.g.FaitsPourSauveAuto(avant.ms);
        EXPECT_EQ(f.Complet, c.complet);
        EXPECT_EQ(f.Aidee, avant.g.PartieAidee());
        EXPECT_EQ(f.TempsMs, avant.g.TempsMs(avant.ms));

        Joueur apres;
        apres.Charge(avant.p(), DebutPartie::SauveAuto, f);
        EXPECT_EQ(apres.g.TempsMs(0), f.TempsMs);
        EXPECT_EQ(apres.g.PartieAidee(), f.Aidee);
        const int depuis = apres.p().Nombre();
        apres.Deroule("J36");
        const RecordsJeu& r = apres.records[Modes::Indice(Cavalier6)];
        EXPECT_EQ(r.Commencees, 0); // counted when it was started
        EXPECT_EQ(r.Gagnees, c.gagneesApres);
        if (c.gagneesApres > 0) {
            EXPECT_EQ(r.MeilleurTempsMs, f.TempsMs + (35 - depuis) * 1000);
        }
        EXPECT_EQ(r.SansAide, c.gagneesApres > 0 && !f.Aidee ? 1 : 0);
    }
}

// The time stops at every end, at the move or the answer that reached it, and stays stopped
// however long the board is looked at then; a game still in play goes on counting.
TEST(Partie, LeTempsSArreteAChaqueFin) {
    struct Cas {
        const char* nom;
        std::function<void(Joueur&)> fin;
        bool enJeu;
    };
    const Cas cas[] = {
        {"en jeu", [](Joueur&) {}, true},
        {"gagnée", [](Joueur& j) { j.Deroule("J36"); }, false},
        {"tous les coups sans issue", [](Joueur& j) { j.g.NoteSansIssue(j.ms); }, false},
        {"recherche en cours", [](Joueur& j) { j.g.DebutRecherche(j.ms); }, false},
        {"recherche sans solution",
         [](Joueur& j) {
             Plateau q;
             Premiers(q, j.tour, 10);
             j.g.DebutRecherche(j.ms);
             j.g.FinRecherche(JeuPlateau(q), false);
         },
         false},
        {"recherche qui remplit le plateau", [](Joueur& j) { j.Deroule("S36"); }, false},
        {"décompte suspendu", [](Joueur& j) { j.Deroule("I20"); }, false},
        {"plus aucun coup",
         [](Joueur& j) {
             // A knight with no move left after its fourth number.
             Plateau q;
             Nouveau(q, Cavalier6);
             for (const Historique::Case k : {Historique::Case{1, 2}, {3, 3}, {2, 1}})
                 q.PoseNombre(k.L, k.C);
             j.Charge(q, DebutPartie::Fichier);
             j.Coup({0, 0});
             ASSERT_EQ(j.g.Etat(), EtatPartie::Bloquee);
         },
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Joueur j;
        j.Deroule("J10");
        c.fin(j);
        const int64_t temps = j.g.TempsMs(j.ms);
        EXPECT_EQ(j.g.EnJeu(), c.enJeu);
        j.g.MajCompte(true, j.ms + 60'000);
        EXPECT_EQ(j.g.TempsMs(j.ms + 60'000), c.enJeu ? temps + 60'000 : temps);
        EXPECT_EQ(j.g.CompteEnCours(), c.enJeu);
    }
}

// Why a win does not count, as the line under the board tells it.
TEST(Partie, PourquoiUneVictoireNeComptePas) {
    struct Cas {
        const char* actes;
        RaisonNonCompte raison;
    };
    const Cas cas[] = {
        {"J36", RaisonNonCompte::Aucune},           {"C35 J36", RaisonNonCompte::Chargee},
        {"J5 S30 J36", RaisonNonCompte::Recherche}, {"I20 X J36", RaisonNonCompte::Recherche},
        {"J36 R J36", RaisonNonCompte::DejaGagnee}, {"J36 R F", RaisonNonCompte::DejaGagnee},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.actes);
        Joueur j;
        j.Deroule(c.actes);
        ASSERT_EQ(j.g.Etat(), EtatPartie::Gagnee);
        EXPECT_EQ(j.g.RaisonNeCompte(), c.raison);
    }
}
