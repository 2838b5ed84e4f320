// The two kinds of game behind one interface: the same questions asked of the plain game and of
// a défi, and the facts Partie decides from them (help, the kind of search, both records).

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Course.h"
#include "Defi.h"
#include "Indices.h"
#include "JeuDefi.h"
#include "JeuPlateau.h"
#include "Outils.h"
#include "OutilsModes.h"
#include "Partie.h"
#include "RecordsDefi.h"
#include "Tour6.h"

namespace {

// The plain game with the tour played up to n.
std::unique_ptr<JeuRegles> TourJusquA(int n) {
    auto j = std::make_unique<JeuPlateau>(Cavalier6);
    const auto cases = CasesDuTour();
    for (int k = 1; k <= n; ++k)
        j->Joue(cases[k].L, cases[k].C);
    return j;
}

std::unique_ptr<JeuRegles> DefiApres2() {
    auto j = std::make_unique<JeuDefi>(DefiDuTourSauf({2, 3, 36}));
    const auto c = CasesDuTour()[2];
    j->Joue(c.L, c.C);
    return j;
}

struct Genre {
    const char* nom;
    std::function<std::unique_ptr<JeuRegles>()> Fait;
    int16_t Nombre;      // reached once made
    int16_t NombreApres; // once the tour's next number is played (a défi passes its givens)
    bool Donnes;
};

const Genre Genres[] = {
    {"jeu ordinaire", [] { return TourJusquA(32); }, 32, 33, false},
    {"défi", DefiApres2, 2, 35, true},
};

TEST(JeuRegles, LesDeuxGenresRepondentAuxMemesQuestions) {
    const auto tour = CasesDuTour();
    for (const Genre& g : Genres) {
        SCOPED_TRACE(g.nom);
        std::unique_ptr<JeuRegles> j = g.Fait();
        ASSERT_EQ(j->Nombre(), g.Nombre);
        EXPECT_EQ(j->ModeJeu(), Cavalier6);
        EXPECT_EQ(j->NbCases(), 36);
        EXPECT_EQ((Historique::Case{j->CL(), j->CC()}), tour[g.Nombre]);
        EXPECT_EQ(j->Donnes() != nullptr, g.Donnes);
        // A given is told on its cell, reached or not; the plain game has none.
        EXPECT_EQ(j->Donne(tour[20].L, tour[20].C), g.Donnes ? 20 : 0);
        EXPECT_EQ(j->Carre(tour[20].L, tour[20].C), g.Donnes ? 0 : 20);

        // Where the next number may go, and its hints: 0 off the candidates, blue at level 1,
        // green at level 3 on the tour's own move.
        const Historique::Case suivante = tour[g.Nombre + 1];
        const Historique::Case occupee = tour[1];
        EXPECT_TRUE(j->EstCandidate(suivante.L, suivante.C));
        EXPECT_FALSE(j->EstCandidate(occupee.L, occupee.C));
        EntourageTest e;
        EXPECT_EQ(j->CouleurIndice(occupee.L, occupee.C, 3, e), 0u);
        EXPECT_EQ(j->CouleurIndice(suivante.L, suivante.C, 0, e), 0u);
        EXPECT_EQ(j->CouleurIndice(suivante.L, suivante.C, 1, e), CoulIndiceBleu);
        EXPECT_EQ(j->CouleurIndice(suivante.L, suivante.C, 3, e), CoulIndiceVert);
        const CoupSuivant s = j->Copie()->Suivant(e);
        EXPECT_EQ(s.Resultat, CoupSuivant::Issue::Trouve);

        // Play, take back, put back; a copy is a position of its own.
        std::unique_ptr<JeuRegles> copie = j->Copie();
        EXPECT_EQ(j->Joue(suivante.L, suivante.C), IssueCoup::Continue);
        EXPECT_EQ(j->Nombre(), g.NombreApres);
        EXPECT_EQ(copie->Nombre(), g.Nombre);
        EXPECT_EQ(j->Joue(occupee.L, occupee.C), IssueCoup::Refuse);
        EXPECT_TRUE(j->RetireDernier());
        EXPECT_EQ(j->Nombre(), g.Nombre);
        ASSERT_TRUE(j->PeutRefaire());
        EXPECT_EQ(j->ProchainRefait(), suivante);
        EXPECT_EQ(j->NbRefaits(), 1);

        // The search on a copy, taken back by the position: the numbers it placed are told, and
        // nothing is left to put back.
        std::unique_ptr<JeuRegles> travail = j->Copie();
        EXPECT_FALSE(travail->CompteComplet());
        SourceArret arret;
        Course course(arret.get_token(), true);
        EXPECT_TRUE(travail->Recherche(e, course));
        EXPECT_EQ(travail->Etat(), EtatPartie::Gagnee);
        EXPECT_EQ(j->AdopteRecherche(*travail, false), 36 - g.Nombre);
        EXPECT_EQ(j->Nombre(), 36);
        EXPECT_EQ(j->CoulCase(), CoulGagne);
        EXPECT_FALSE(j->PeutRefaire());

        // The saved file's 15 lines: the numbers reached as a plain game.
        Plateau p;
        j->VersPlateau(p);
        EXPECT_EQ(p.Nombre(), 36);
        EXPECT_EQ(p.ModeJeu(), Cavalier6);
        EXPECT_EQ(p.Carre(tour[20].L, tour[20].C), 20);
    }
}

// A stopped search: the plain game keeps the board it came back with (a full count goes on from
// there), a défi wants nothing of it, even a solution found meanwhile.
TEST(JeuRegles, UneRechercheArreteeSelonLeGenre) {
    for (const Genre& g : Genres) {
        SCOPED_TRACE(g.nom);
        std::unique_ptr<JeuRegles> j = g.Fait();
        std::unique_ptr<JeuRegles> travail = j->Copie();
        EntourageTest e;
        SourceArret arret;
        Course course(arret.get_token(), true);
        travail->Recherche(e, course);
        const int placees = j->AdopteRecherche(*travail, true);
        EXPECT_EQ(placees, g.Donnes ? 0 : 36 - g.Nombre);
        EXPECT_EQ(j->Nombre(), g.Donnes ? g.Nombre : 36);
    }
}

// A défi whose best time is beaten says so, as an ordinary game does; a slower one does not.
TEST(JeuRegles, UnDefiBatSonRecord) {
    struct Cas {
        int64_t tempsMs;
        bool battu;
    };
    for (const Cas c : {Cas{5000, true}, Cas{30000, false}}) {
        SCOPED_TRACE(c.tempsMs);
        RecordsJeu jeux[4];
        RecordsDefi defis[4];
        defis[Modes::Indice(Cavalier6)].Gagnes[0] = 1;
        defis[Modes::Indice(Cavalier6)].MeilleurTempsMs[0] = 24000;
        Partie p;
        p.SuitRecords(jeux, defis);
        InfosDefi infos;
        infos.Niveau = NiveauDefi::Facile;
        p.LanceDefi(DefiDuTourSauf({2, 3, 36}), infos);
        p.MajCompte(true, 0);
        const auto tour = CasesDuTour();
        p.Joue(tour[2].L, tour[2].C, 1000);
        p.Joue(tour[3].L, tour[3].C, 2000);
        const ChangementPartie fin = p.Joue(tour[36].L, tour[36].C, c.tempsMs);
        ASSERT_EQ(fin.Issue, IssueCoup::Gagne);
        EXPECT_TRUE(fin.Records.Defi);
        EXPECT_TRUE(fin.Records.Change);
        EXPECT_EQ(fin.Records.RecordBattu, c.battu);
        EXPECT_EQ(p.RecordBattu(), c.battu);
        EXPECT_EQ(defis[Modes::Indice(Cavalier6)].Gagnes[0], 2);
        EXPECT_EQ(defis[Modes::Indice(Cavalier6)].MeilleurTempsMs[0], c.battu ? c.tempsMs : 24000);
        // The game's own figures are left alone.
        EXPECT_EQ(jeux[Modes::Indice(Cavalier6)], RecordsJeu{});
    }
}

// Help and the kind of search are the game's to decide, from what the window reports.
TEST(JeuRegles, LaPartieDecideDeLAideEtDuGenreDeRecherche) {
    struct Cas {
        const char* nom;
        std::function<void(Partie&)> acte;
        bool aidee;
    };
    const Cas aides[] = {
        {"indices de niveau 0", [](Partie& p) { p.NoteIndices(0); }, false},
        {"indices de niveau 1", [](Partie& p) { p.NoteIndices(1); }, true},
        {"indices de niveau 3", [](Partie& p) { p.NoteIndices(3); }, true},
        {"coup suivant", [](Partie& p) { p.NoteCoupSuivant(); }, true},
        {"recherche", [](Partie& p) { p.DebutRecherche(0); }, true},
    };
    for (const Cas& c : aides) {
        SCOPED_TRACE(c.nom);
        Partie p;
        p.ChangeMode(Cavalier6);
        c.acte(p);
        EXPECT_EQ(p.PartieAidee(), c.aidee);
    }

    const auto tour = CasesDuTour();
    Partie p;
    p.ChangeMode(Cavalier6);
    // The empty board: a full count, decided when it begins and kept until it ends.
    EXPECT_TRUE(p.CompteComplet());
    p.DebutRecherche(0);
    EXPECT_TRUE(p.CompteComplet());
    Plateau suspendu;
    Nouveau(suspendu, Cavalier6);
    suspendu.PoseNombre(tour[1].L, tour[1].C);
    suspendu.Rech = {2, 40};
    p.FinRecherche(JeuPlateau(suspendu), true);
    // A suspended count goes on as a count, though a number is on the board.
    EXPECT_TRUE(p.CompteComplet());
    p.AbandonneRecherche();
    EXPECT_FALSE(p.CompteComplet());
    p.LanceDefi(DefiDuTourSauf({2, 3, 36}), {});
    EXPECT_FALSE(p.CompteComplet());
}

} // namespace
