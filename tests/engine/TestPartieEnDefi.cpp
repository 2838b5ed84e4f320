// The game object playing a défi: play through the givens, the board it mirrors for the window
// and the saved game, and what a défi's win adds to the records.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Defi.h"
#include "GenerateurDefi.h"
#include "JeuDefi.h"
#include "Modes.h"
#include "OutilsModes.h"
#include "Partie.h"
#include "SolveurDefi.h"
#include "Tour6.h"

namespace {

// The défis here are the tour with every number given but 2, 3 and 36 (DefiDuTourSauf): the
// player places 2 and 3, play passes over 4 to 35, and 36 ends it.
ChangementPartie JoueN(Partie& p, int n, int64_t ms = 0) {
    const auto c = CasesDuTour()[n];
    return p.Joue(c.L, c.C, ms);
}

// Every number not given, played in order; the last move's report.
ChangementPartie JoueTout(Partie& p, int64_t ms = 0) {
    JoueN(p, 2, ms);
    JoueN(p, 3, ms);
    return JoueN(p, 36, ms);
}

TEST(PartieEnDefi, LeJeuPasseLesDonneesEtLePlateauLesSuit) {
    Partie p;
    const ChangementPartie debut = p.LanceDefi(DefiDuTourSauf({2, 3, 36}), {});
    EXPECT_TRUE(debut.Mode);
    ASSERT_NE(p.DefiEnCours(), nullptr);
    EXPECT_EQ(p.Jeu().Nombre(), 1);
    EXPECT_EQ(p.Jeu().ModeJeu(), Cavalier6);
    EXPECT_FALSE(p.Modifiee());

    // A given's cell is never played; the 2 is.
    EXPECT_FALSE(JoueN(p, 4).PlateauChange);
    EXPECT_TRUE(JoueN(p, 2).PlateauChange);
    // The 3 passes over the run of givens 4 to 35, which the board then holds as its path.
    const ChangementPartie ch = JoueN(p, 3);
    EXPECT_EQ(ch.Issue, IssueCoup::Continue);
    EXPECT_EQ(p.Jeu().Nombre(), 35);
    EXPECT_EQ(p.Jeu().Carre(4, 5), 4);
    EXPECT_TRUE(p.Modifiee());

    // Take-back skips the givens: the 3 goes, they stay given, and it is the one put back.
    EXPECT_TRUE(p.RetireDernier().PlateauChange);
    EXPECT_EQ(p.Jeu().Nombre(), 2);
    ASSERT_TRUE(p.PeutRefaire());
    EXPECT_EQ(p.ProchainRefait(), (Historique::Case{2, 4}));
    EXPECT_EQ(p.Joue(2, 4).Issue, IssueCoup::Continue);
    EXPECT_EQ(p.Jeu().Nombre(), 35);

    // The magic click on a given of the run ahead changes nothing; on the 2, play goes back
    // to it.
    EXPECT_FALSE(p.RevientA(4, 5).PlateauChange);
    EXPECT_FALSE(p.RevientA(0, 5).PlateauChange) << "le 36 n'est pas encore placé";
    EXPECT_TRUE(p.RevientA(1, 2).PlateauChange);
    EXPECT_EQ(p.Jeu().Nombre(), 2);

    // Only givens left on the path: nothing to take back.
    p.RetireDernier();
    EXPECT_EQ(p.Jeu().Nombre(), 1);
    EXPECT_FALSE(p.RetireDernier().PlateauChange);

    // A new game ends the défi.
    p.Nouvelle();
    EXPECT_EQ(p.DefiEnCours(), nullptr);
    EXPECT_EQ(p.Jeu().Nombre(), 0);
}

// What a défi's win adds to the records, after each sequence: once per défi, only by the
// player's own moves, never for a défi with several solutions or one loaded from a file.
TEST(PartieEnDefi, CeQuUneVictoireCompte) {
    enum class Suite {
        Seule,
        RepriseEtRefaite,
        Recommencee,
        ApresRecherche,
        PlusieursSolutions,
        Fichier,
        SauveAutoComplete,
        SauveAutoRecherche
    };
    struct Cas {
        const char* nom;
        Suite suite;
        bool compte;
        RaisonNonCompte raison;
    };
    using R = RaisonNonCompte;
    const Cas cas[] = {
        {"gagné d'un bout à l'autre", Suite::Seule, true, R::Aucune},
        {"le dernier repris puis remis", Suite::RepriseEtRefaite, false, R::DejaGagnee},
        {"recommencé après une victoire", Suite::Recommencee, false, R::DejaGagnee},
        {"rempli par la recherche, fini à la main", Suite::ApresRecherche, false, R::Recherche},
        {"un code à plusieurs solutions", Suite::PlusieursSolutions, false, R::PlusieursSolutions},
        {"chargé d'un fichier", Suite::Fichier, false, R::Chargee},
        {"la sauvegarde automatique d'un défi qui compte", Suite::SauveAutoComplete, true,
         R::Aucune},
        {"la sauvegarde automatique d'un défi aidé par la recherche", Suite::SauveAutoRecherche,
         false, R::Chargee},
    };
    const Defi d = DefiDuTourSauf({2, 3, 36});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Partie p;
        InfosDefi infos;
        infos.Niveau = NiveauDefi::Difficile;
        infos.PlusieursSolutions = c.suite == Suite::PlusieursSolutions;
        p.LanceDefi(d, infos);
        p.MajCompte(true, 1000);
        ChangementPartie fin;
        int16_t carre[10][10] = {};
        switch (c.suite) {
        case Suite::Seule:
        case Suite::PlusieursSolutions:
            fin = JoueTout(p, 6000);
            break;
        case Suite::RepriseEtRefaite:
            JoueTout(p, 6000);
            p.RetireDernier();
            fin = JoueN(p, 36, 7000);
            break;
        case Suite::Recommencee:
            JoueTout(p, 6000);
            // The givens alone again, and the time from zero.
            p.RecommenceDefi();
            EXPECT_EQ(p.Jeu().Nombre(), 1);
            EXPECT_EQ(p.TempsMs(7000), 0);
            p.MajCompte(true, 7000);
            fin = JoueTout(p, 9000);
            EXPECT_EQ(p.TempsMs(9000), 2000);
            break;
        case Suite::ApresRecherche: {
            p.DebutRecherche(0);
            SolveurDefi::Solution s{};
            const auto cases = CasesDuTour();
            for (int n = 1; n <= 36; ++n)
                s[n] = static_cast<int8_t>(cases[n].L * 6 + cases[n].C);
            PartieDefi resolu(d);
            resolu.Applique(s);
            EXPECT_EQ(p.FinRecherche(JeuDefi(resolu), false).Etat, EtatPartie::Gagnee);
            EXPECT_EQ(p.IssueDerniereRecherche(), IssueRecherche::Resolue);
            p.RetireDernier();
            fin = JoueN(p, 36, 6000);
            break;
        }
        case Suite::Fichier:
        case Suite::SauveAutoComplete:
        case Suite::SauveAutoRecherche: {
            // The board of the first lines of the file: 1 and 2 placed.
            const auto cases = CasesDuTour();
            for (int n : {1, 2})
                carre[cases[n].L][cases[n].C] = static_cast<int16_t>(n);
            FaitsSauveAuto faits;
            faits.TempsMs = 4000;
            faits.Complet = c.suite == Suite::SauveAutoComplete;
            const DebutPartie debut =
                c.suite == Suite::Fichier ? DebutPartie::Fichier : DebutPartie::SauveAuto;
            const auto ch = p.ChargeDefi(d, infos, carre, debut, faits);
            ASSERT_TRUE(ch.has_value());
            EXPECT_EQ(p.Jeu().Nombre(), 2);
            EXPECT_EQ(p.InfosDuDefi().Niveau, NiveauDefi::Difficile);
            p.MajCompte(true, 10000);
            JoueN(p, 3, 10000);
            fin = JoueN(p, 36, 12000);
            break;
        }
        }
        EXPECT_EQ(fin.Issue, IssueCoup::Gagne);
        EXPECT_TRUE(fin.Records.Defi);
        EXPECT_EQ(fin.Records.Gagnee, c.compte);
        EXPECT_EQ(fin.Records.NeCompte, c.raison);
        EXPECT_EQ(p.RaisonNeCompte(), c.raison);
        if (c.suite == Suite::Seule) {
            EXPECT_EQ(fin.Records.TempsMs, 5000);
            EXPECT_TRUE(fin.Records.SansAide);
        }
        if (c.suite == Suite::SauveAutoComplete) {
            EXPECT_EQ(fin.Records.TempsMs, 6000);
        }
    }
}

// The day travels with the automatic save: on its day the day's défi comes back as the day's,
// and counts for the day and the run; taken up later, it is that day's défi played on a past
// day, which counts for its own day only; before its day (the clock set back), it counts for
// nothing.
TEST(PartieEnDefi, LeDefiDuJourParLaSauvegardeAutomatique) {
    struct Cas {
        const char* nom;
        int32_t aujourdhui;
        DescriptionJeu description;
        RaisonNonCompte raison;
        int64_t joursGagnes; // won on their own day: the run's
        int64_t gagnesMoyen;
    };
    const Cas cas[] = {
        {"le même jour",
         20260115,
         {GenreJeu::DefiDuJour, NiveauDefi::Moyen},
         RaisonNonCompte::Aucune,
         1,
         1},
        {"le lendemain",
         20260116,
         {GenreJeu::DefiJourPasse, NiveauDefi::Moyen, 20260115, 20260116},
         RaisonNonCompte::Aucune,
         0,
         1},
        {"la veille",
         20260114,
         {GenreJeu::Defi, NiveauDefi::Moyen},
         RaisonNonCompte::AutreJour,
         0,
         0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        InfosDefi jour;
        jour.Jour = 20260115;
        Partie avant;
        avant.LanceDefi(DefiDuTourSauf({2, 3, 36}), jour);
        avant.MajCompte(true, 0);
        JoueN(avant, 2, 1000);
        const FaitsSauveAuto faits = avant.FaitsPourSauveAuto(1000);
        EXPECT_EQ(faits.Jour, 20260115);

        RecordsJeu jeux[4];
        RecordsDefi defis[4];
        Partie p;
        p.SuitRecords(jeux, defis);
        p.Charge(avant.Jeu().Copie(), DebutPartie::SauveAuto, faits, c.aujourdhui);
        EXPECT_EQ(p.Description(), c.description);
        p.MajCompte(true, 2000);
        JoueN(p, 3, 2000);
        const ChangementPartie fin = JoueN(p, 36, 3000);
        ASSERT_EQ(fin.Issue, IssueCoup::Gagne);
        EXPECT_EQ(fin.Records.NeCompte, c.raison);
        const RecordsDefi& r = defis[Modes::Indice(Cavalier6)];
        EXPECT_EQ(r.JoursGagnes, c.joursGagnes);
        EXPECT_EQ(r.Gagnes[int(NiveauDefi::Moyen) - 1], c.gagnesMoyen);
        if (c.joursGagnes > 0) {
            EXPECT_EQ(r.DernierJour, (JourDefi{2026, 1, 15}.Numero()));
        }
    }
}

TEST(PartieEnDefi, UnPlateauQuiNeSuitPasLesDonneesNeChangeRien) {
    Partie p;
    p.Nouvelle();
    int16_t carre[10][10] = {};
    // The 1 is not on the given's cell.
    carre[5][5] = 1;
    EXPECT_FALSE(
        p.ChargeDefi(DefiDuTourSauf({2, 3, 36}), {}, carre, DebutPartie::Fichier).has_value());
    EXPECT_EQ(p.DefiEnCours(), nullptr);
    EXPECT_EQ(p.Jeu().Nombre(), 0);
}

} // namespace

// A past day's défi left in the automatic save comes back as that day's, played on the day it was
// begun: won then, it counts for its own day and leaves the run of days alone.
TEST(PartieEnDefi, UnJourPasseRepritDeLaSauvegardeAutomatique) {
    const Defi d = DefiDuTourSauf({2, 3, 36});
    Partie avant;
    InfosDefi infos;
    infos.Jour = 20261214;
    infos.JoueLe = 20261230;
    avant.LanceDefi(d, infos);
    JoueN(avant, 2);
    const FaitsSauveAuto faits = avant.FaitsPourSauveAuto(0);
    EXPECT_EQ(faits.Jour, 20261214);
    EXPECT_EQ(faits.JoueLe, 20261230);

    RecordsJeu jeux[4];
    RecordsDefi defis[4];
    Partie apres;
    apres.SuitRecords(jeux, defis);
    int16_t carre[10][10] = {};
    const auto cases = CasesDuTour();
    for (int n : {1, 2})
        carre[cases[n].L][cases[n].C] = static_cast<int16_t>(n);
    ASSERT_TRUE(apres.ChargeDefi(d, {}, carre, DebutPartie::SauveAuto, faits).has_value());
    EXPECT_EQ(apres.InfosDuDefi().Jour, 20261214);
    EXPECT_EQ(apres.InfosDuDefi().JoueLe, 20261230);
    JoueN(apres, 3);
    EXPECT_TRUE(JoueN(apres, 36).Records.Gagnee);
    const RecordsDefi& r = *apres.RecordsDefiDe(Cavalier6);
    EXPECT_TRUE(r.GagneLe({2026, 12, 14}).has_value());
    EXPECT_EQ(r.Serie, 0);
    EXPECT_EQ(r.JoursGagnes, 0);
    EXPECT_EQ(r.Gagnes[int(NiveauDefi::Moyen) - 1], 1);

    // Read from a file, the same game is no day's: the file holds the givens alone.
    Partie fichier;
    ASSERT_TRUE(fichier.ChargeDefi(d, {}, carre, DebutPartie::Fichier, faits).has_value());
    EXPECT_EQ(fichier.InfosDuDefi().Jour, 0);
}

// The ways a player tried to win a record without earning it, each a row: what is played, and
// what the records hold then.
TEST(PartieEnDefi, LesRecordsTiennent) {
    const Defi d = DefiDuTourSauf({2, 3, 36});
    const int moyen = int(NiveauDefi::Moyen) - 1;
    InfosDefi moyenne;
    moyenne.Niveau = NiveauDefi::Moyen;
    InfosDefi duJour = moyenne;
    duJour.Jour = 20270102;
    struct Cas {
        const char* nom;
        std::function<void(Partie&)> joue;
        RaisonNonCompte raison; // of the last win
        int64_t gagnes;         // "Moyen" wins
        int64_t meilleurMs;     // the "Moyen" best time
        int64_t joursGagnes;
    };
    // A win from the givens alone, its clock from zero, in ms.
    const auto gagne = [&d](Partie& p, InfosDefi infos, int64_t ms) {
        p.LanceDefi(d, infos);
        p.MajCompte(true, 0);
        JoueTout(p, ms);
    };
    using R = RaisonNonCompte;
    const Cas cas[] = {
        {"1. rouvert par son code, plus lent",
         [&](Partie& p) {
             gagne(p, moyenne, 24000);
             gagne(p, moyenne, 30000);
         },
         R::DejaGagnee, 1, 24000, 0},
        {"1. rouvert par son code, plus vite",
         [&](Partie& p) {
             gagne(p, moyenne, 24000);
             gagne(p, moyenne, 5000);
         },
         R::DejaGagnee, 1, 5000, 0},
        {"1. rouvert, plus vite mais aidé",
         [&](Partie& p) {
             gagne(p, moyenne, 24000);
             p.LanceDefi(d, moyenne);
             p.MajCompte(true, 0);
             p.NoteCoupSuivant();
             JoueTout(p, 5000);
         },
         R::DejaGagnee, 1, 24000, 0},
        {"2. le défi du jour, puis par son code",
         [&](Partie& p) {
             gagne(p, duJour, 24000);
             gagne(p, moyenne, 30000);
         },
         R::DejaGagnee, 1, 24000, 1},
        {"2. par son code, puis comme défi du jour",
         [&](Partie& p) {
             gagne(p, moyenne, 24000);
             gagne(p, duJour, 30000);
         },
         R::DejaGagnee, 1, 24000, 0},
        {"3. le jour après une recherche",
         [&](Partie& p) {
             p.LanceDefi(d, duJour);
             p.DebutRecherche(0);
             std::unique_ptr<JeuRegles> resolu = p.Jeu().Copie();
             for (int n : {2, 3, 36})
                 resolu->Joue(CasesDuTour()[n].L, CasesDuTour()[n].C);
             p.FinRecherche(*resolu, false);
             gagne(p, duJour, 24000);
         },
         R::Recherche, 0, -1, 0},
        {"4. un code inventé", [&](Partie& p) { gagne(p, Partie::InfosDuCode(d), 24000); },
         R::CodeLibre, 0, -1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        RecordsJeu jeux[Modes::NbModes];
        RecordsDefi defis[Modes::NbModes];
        Partie p;
        p.SuitRecords(jeux, defis);
        c.joue(p);
        EXPECT_EQ(p.Etat(), EtatPartie::Gagnee);
        EXPECT_EQ(p.RaisonNeCompte(), c.raison);
        const RecordsDefi& r = defis[Modes::Indice(Cavalier6)];
        EXPECT_EQ(r.Gagnes[moyen], c.gagnes);
        EXPECT_EQ(r.MeilleurTempsMs[moyen], c.meilleurMs);
        EXPECT_EQ(r.JoursGagnes, c.joursGagnes);
    }

    // 5. The date moved: a day won in the future, read back, is left out with its run, and a
    // run whose last day is still to come is none today.
    RecordsDefi avance;
    for (int j = 2; j <= 4; ++j)
        avance.NoteVictoire(NiveauDefi::Moyen, JourDefi{2027, 1, j}, 24000, true);
    ASSERT_EQ(avance.Serie, 3);
    EXPECT_EQ(avance.SerieEnCours(JourDefi{2027, 1, 2}), 0);
    const RecordsDefi lu = RecordsDefi::Controle(avance, JourDefi{2027, 1, 2});
    EXPECT_EQ(lu.DernierJour, RecordsDefi::AucunJour);
    EXPECT_EQ(lu.Serie, 0);
    EXPECT_EQ(lu.Jours.size(), 1u);
}

// 4. A code the generator handed out is no made-up one: the day's, and a "Facile".
TEST(PartieEnDefi, UnCodeDuGenerateurCompte) {
    for (const std::optional<Defi>& d :
         {GenerateurDefi::DuJour(2027, 1, 2, Cavalier6),
          GenerateurDefi::Genere(Cavalier6, NiveauDefi::Facile, 7)}) {
        ASSERT_TRUE(d.has_value());
        EXPECT_FALSE(Partie::InfosDuCode(*d).Libre);
    }
}
