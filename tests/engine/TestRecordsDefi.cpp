#include <gtest/gtest.h>

#include <optional>

#include "Partie.h"
#include "RecordsDefi.h"

namespace {

const JourDefi Jour0{2026, 12, 30};

JourDefi Decale(int jours) {
    return JourDefi::DeNumero(Jour0.Numero() + jours);
}

} // namespace

TEST(RecordsDefi, Dates) {
    struct Cas {
        JourDefi jour;
        int64_t numero;
    };
    const Cas cas[] = {{{1970, 1, 1}, 0},        {{2000, 3, 1}, 11017}, {{2024, 2, 29}, 19782},
                       {{2026, 12, 31}, 20818},  {{2027, 1, 1}, 20819}, {{1, 1, 1}, -719162},
                       {{9999, 12, 31}, 2932896}};
    for (const Cas& c : cas) {
        EXPECT_TRUE(c.jour.Valide());
        EXPECT_EQ(c.jour.Numero(), c.numero) << c.jour.Annee << '-' << c.jour.Mois;
        EXPECT_EQ(JourDefi::DeNumero(c.numero), c.jour);
    }
    for (const JourDefi j : {JourDefi{2023, 2, 29}, JourDefi{1900, 2, 29}, JourDefi{2026, 13, 1},
                             JourDefi{2026, 4, 31}, JourDefi{0, 1, 1}, JourDefi{2026, 1, 0}})
        EXPECT_FALSE(j.Valide()) << j.Annee << '-' << j.Mois << '-' << j.Jour;
    EXPECT_TRUE((JourDefi{2000, 2, 29}.Valide()));
}

// One game's records through a run of wins: each step a win (a daily défi of the day given, or
// another défi), and the figures after it.
TEST(RecordsDefi, JoursEnSerie) {
    constexpr int Aucun = 1000; // not a daily défi
    struct Pas {
        int jour;
        NiveauDefi niveau;
        int64_t ms;
        bool compte;
        // After it:
        bool nouveauJour, nouvelle, record;
        int64_t jours, serie, plusLongue, tempsDuJour, gagnesMoyen, meilleurMoyen;
    };
    const auto M = NiveauDefi::Moyen;
    const Pas pas[] = {
        // The first day won begins a run of one.
        {0, M, 90'000, true, true, true, true, 1, 1, 1, 90'000, 1, 90'000},
        // The same day again: counted once, its time the better of the two.
        {0, M, 80'000, true, false, false, true, 1, 1, 1, 80'000, 1, 80'000},
        {0, M, 95'000, true, false, false, false, 1, 1, 1, 80'000, 1, 80'000},
        // Another défi of the level: a win, not a day.
        {Aucun, M, 70'000, true, false, true, true, 1, 1, 1, 80'000, 2, 70'000},
        // The next day makes the run longer; its time is the day's, even if not the best.
        {1, M, 85'000, true, true, true, false, 2, 2, 2, 85'000, 3, 70'000},
        {2, M, 75'000, true, true, true, false, 3, 3, 3, 75'000, 4, 70'000},
        // A win that does not count changes nothing.
        {3, M, 10'000, false, false, false, false, 3, 3, 3, 75'000, 4, 70'000},
        // A gap: a new run of one; the longest stays.
        {5, M, 60'000, true, true, true, true, 4, 1, 3, 60'000, 5, 60'000},
        {6, M, 65'000, true, true, true, false, 5, 2, 3, 65'000, 6, 60'000},
        // A day before the last one won counts as won again: only the level's time may move.
        {4, M, 50'000, true, false, false, true, 5, 2, 3, 65'000, 6, 50'000},
        {7, M, 70'000, true, true, true, false, 6, 3, 3, 70'000, 7, 50'000},
        {8, M, 70'000, true, true, true, false, 7, 4, 4, 70'000, 8, 50'000},
    };
    RecordsDefi r;
    int i = 0;
    for (const Pas& p : pas) {
        SCOPED_TRACE(i++);
        const std::optional<JourDefi> jour =
            p.jour == Aucun ? std::nullopt : std::optional(Decale(p.jour));
        const GainDefi g = r.NoteVictoire(p.niveau, jour, p.ms, p.compte);
        EXPECT_EQ(g.Compte, p.compte);
        EXPECT_EQ(g.NouveauJour, p.nouveauJour);
        EXPECT_EQ(g.NouvelleVictoire, p.nouvelle);
        EXPECT_EQ(g.RecordBattu, p.record);
        EXPECT_EQ(r.JoursGagnes, p.jours);
        EXPECT_EQ(r.Serie, p.serie);
        EXPECT_EQ(r.PlusLongueSerie, p.plusLongue);
        EXPECT_EQ(r.TempsDernierJourMs, p.tempsDuJour);
        EXPECT_EQ(r.Gagnes[1], p.gagnesMoyen);
        EXPECT_EQ(r.MeilleurTempsMs[1], p.meilleurMoyen);
        // Every figure the file reads back stays possible all along.
        EXPECT_EQ(RecordsDefi::Controle(r), r);
    }
    EXPECT_EQ(r.Gagnes[0], 0);
    EXPECT_EQ(r.Gagnes[2], 0);
    // The other levels keep their own figures.
    EXPECT_TRUE(r.NoteVictoire(NiveauDefi::Difficile, std::nullopt, 300'000, true).RecordBattu);
    EXPECT_EQ(r.Gagnes[2], 1);
    EXPECT_EQ(r.MeilleurTempsMs[2], 300'000);
    EXPECT_EQ(r.MeilleurTempsMs[0], -1);
}

// The run and the day's time as the window shows them on a given day: the run holds until the
// day after the last one won; the time is that day's only.
TEST(RecordsDefi, SerieEtTempsVusUnJour) {
    RecordsDefi r;
    EXPECT_EQ(r.SerieEnCours(Jour0), 0);
    EXPECT_EQ(r.TempsDuJourMs(Jour0), -1);
    r.NoteVictoire(NiveauDefi::Moyen, Decale(-1), 42'000, true);
    r.NoteVictoire(NiveauDefi::Moyen, Jour0, 61'000, true);
    EXPECT_EQ(r.SerieEnCours(Jour0), 2);
    EXPECT_EQ(r.TempsDuJourMs(Jour0), 61'000);
    EXPECT_EQ(r.SerieEnCours(Decale(1)), 2); // today's défi may still keep it going
    EXPECT_EQ(r.TempsDuJourMs(Decale(1)), -1);
    EXPECT_EQ(r.SerieEnCours(Decale(2)), 0);
    EXPECT_EQ(r.PlusLongueSerie, 2);
}

// The game object's report of a change, as the window hands it over: only a défi's win that
// counts adds, at the défi's level, to the daily figures when the défi is the daily one.
TEST(RecordsDefi, DepuisLeRapportDeLaPartie) {
    struct Cas {
        bool defi, gagnee;
        InfosDefi infos;
        bool compte, nouveauJour;
        int niveau;
    };
    const Cas cas[] = {
        {true, true, {NiveauDefi::Facile, 0, false}, true, false, 0},
        {true, true, {NiveauDefi::Moyen, 20261230, false}, true, true, 1},
        {true, false, {NiveauDefi::Difficile, 0, false}, false, false, 2},   // not counted
        {false, true, {NiveauDefi::Moyen, 0, false}, false, false, 1},       // a plain game's win
        {true, true, {NiveauDefi::Moyen, 20260230, false}, false, false, 1}, // no date
    };
    for (const Cas& c : cas) {
        RecordsDefi r;
        GainRecords g;
        g.Defi = c.defi;
        g.Gagnee = c.gagnee;
        g.TempsMs = 75'000;
        const GainDefi gain = r.NotePartie(g, c.infos);
        SCOPED_TRACE(c.infos.Jour);
        EXPECT_EQ(gain.Compte, c.compte);
        EXPECT_EQ(gain.NouveauJour, c.nouveauJour);
        EXPECT_EQ(r.Gagnes[c.niveau], c.compte ? 1 : 0);
        EXPECT_EQ(r.MeilleurTempsMs[c.niveau], c.compte ? 75'000 : -1);
        EXPECT_EQ(r.DernierJour, c.nouveauJour ? Jour0.Numero() : RecordsDefi::AucunJour);
    }
    EXPECT_EQ(JourDefi::DeAAAAMMJJ(20240229), (JourDefi{2024, 2, 29}));
    EXPECT_EQ(JourDefi::DeAAAAMMJJ(0), std::nullopt);
}

TEST(RecordsDefi, HorsBornes) {
    // Out-of-range input adds nothing: a day that is no date, a level that is none. A time that
    // the file could not keep still counts the win, without a time.
    RecordsDefi r;
    EXPECT_FALSE(r.NoteVictoire(NiveauDefi::Moyen, JourDefi{2026, 2, 30}, 1000, true).Change);
    EXPECT_FALSE(r.NoteVictoire(static_cast<NiveauDefi>(0), std::nullopt, 1000, true).Change);
    EXPECT_EQ(r, RecordsDefi{});
    const GainDefi g = r.NoteVictoire(NiveauDefi::Facile, std::nullopt, 0, true);
    EXPECT_TRUE(g.NouvelleVictoire);
    EXPECT_FALSE(g.RecordBattu);
    EXPECT_EQ(r.Gagnes[0], 1);
    EXPECT_EQ(r.MeilleurTempsMs[0], -1);
}

// Figures read from a damaged file: each impossible one goes, and those resting on it with it.
TEST(RecordsDefi, ControleDesFiguresLues) {
    RecordsDefi bon;
    bon.Gagnes[0] = 3;
    bon.Gagnes[1] = 5;
    bon.MeilleurTempsMs[0] = 40'000;
    bon.MeilleurTempsMs[1] = 50'000;
    bon.JoursGagnes = 4;
    bon.Serie = 2;
    bon.PlusLongueSerie = 3;
    bon.DernierJour = Jour0.Numero();
    bon.TempsDernierJourMs = 70'000;
    ASSERT_EQ(RecordsDefi::Controle(bon), bon);

    struct Cas {
        const char* quoi;
        void (*abime)(RecordsDefi&);
        void (*attendu)(RecordsDefi&);
    };
    const Cas cas[] = {
        {"negative wins", [](RecordsDefi& r) { r.Gagnes[0] = -2; },
         [](RecordsDefi& r) { r.Gagnes[0] = 0, r.MeilleurTempsMs[0] = -1; }},
        {"time of 0", [](RecordsDefi& r) { r.MeilleurTempsMs[0] = 0; },
         [](RecordsDefi& r) { r.MeilleurTempsMs[0] = -1; }},
        {"time of 100 h", [](RecordsDefi& r) { r.MeilleurTempsMs[1] = 360'000'000; },
         [](RecordsDefi& r) { r.MeilleurTempsMs[1] = -1; }},
        {"time without a win", [](RecordsDefi& r) { r.MeilleurTempsMs[2] = 1000; }, nullptr},
        {"more days than wins", [](RecordsDefi& r) { r.JoursGagnes = 6; },
         [](RecordsDefi& r) {
             r.JoursGagnes = 0, r.PlusLongueSerie = 0, r.Serie = 0;
             r.DernierJour = RecordsDefi::AucunJour, r.TempsDernierJourMs = -1;
         }},
        {"run above the longest", [](RecordsDefi& r) { r.Serie = 4; },
         [](RecordsDefi& r) { r.Serie = 0; }},
        {"longest above the days", [](RecordsDefi& r) { r.PlusLongueSerie = 5; },
         [](RecordsDefi& r) { r.PlusLongueSerie = 0, r.Serie = 0; }},
        {"no date",
         [](RecordsDefi& r) {
             r.DernierJour = JourDefi{9999, 12, 31}.Numero() + 1;
         },
         [](RecordsDefi& r) {
             r.DernierJour = RecordsDefi::AucunJour, r.Serie = 0, r.TempsDernierJourMs = -1;
         }},
        {"day's time better than the best", [](RecordsDefi& r) { r.TempsDernierJourMs = 100; },
         [](RecordsDefi& r) { r.TempsDernierJourMs = -1; }},
    };
    for (const Cas& c : cas) {
        RecordsDefi lu = bon;
        c.abime(lu);
        RecordsDefi attendu = bon;
        if (c.attendu != nullptr) c.attendu(attendu);
        EXPECT_EQ(RecordsDefi::Controle(lu), attendu) << c.quoi;
    }
}

// Past days' défis beside the days won on their own day, through the game object's report: each
// step a win of the day given, played on the day given, and the figures after it. Only a day won
// on its own day makes the run; a past day counts once for its own record, its time the best.
TEST(RecordsDefi, JoursPasses) {
    struct Pas {
        const char* quoi;
        int jour, joueLe;
        int64_t ms;
        // After it:
        bool compte, nouvelle, jourPasse;
        int64_t gagne; // the day's best time; -2: not won
        int64_t jours, serie, plusLongue, gagnesMoyen;
    };
    const Pas pas[] = {
        {"a day won on its day: the run", 0, 0, 90'000, true, true, false, 90'000, 1, 1, 1, 1},
        {"a past day won: its record, run unchanged", -3, 0, 80'000, true, true, true, 80'000, 1, 1,
         1, 2},
        {"won again slower", -3, 1, 85'000, true, false, false, 80'000, 1, 1, 1, 2},
        {"won again faster: its best time", -3, 1, 70'000, true, false, false, 70'000, 1, 1, 1, 2},
        {"yesterday played today is a past day", -1, 0, 60'000, true, true, true, 60'000, 1, 1, 1,
         3},
        {"a day still to come counts for nothing", 2, 0, 50'000, false, false, false, -2, 1, 1, 1,
         3},
        {"the next day on its day goes on with the run", 1, 1, 95'000, true, true, false, 95'000, 2,
         2, 2, 4},
        {"today again from the calendar: as the day's own", 1, 1, 40'000, true, false, false,
         40'000, 2, 2, 2, 4},
        {"a day won on its day, played again later", 0, 5, 30'000, true, false, false, 30'000, 2, 2,
         2, 4},
    };
    RecordsDefi r;
    for (const Pas& p : pas) {
        SCOPED_TRACE(p.quoi);
        const JourDefi jour = Decale(p.jour), joueLe = Decale(p.joueLe);
        InfosDefi infos;
        infos.Jour = jour.Annee * 10000 + jour.Mois * 100 + jour.Jour;
        infos.JoueLe = joueLe.Annee * 10000 + joueLe.Mois * 100 + joueLe.Jour;
        GainRecords g;
        g.Defi = g.Gagnee = true;
        g.TempsMs = p.ms;
        const GainDefi gain = r.NotePartie(g, infos);
        EXPECT_EQ(gain.Compte, p.compte);
        EXPECT_EQ(gain.NouvelleVictoire, p.nouvelle);
        EXPECT_EQ(gain.JourPasse, p.jourPasse);
        EXPECT_EQ(r.GagneLe(jour).value_or(-2), p.gagne);
        EXPECT_EQ(r.JoursGagnes, p.jours);
        EXPECT_EQ(r.Serie, p.serie);
        EXPECT_EQ(r.PlusLongueSerie, p.plusLongue);
        EXPECT_EQ(r.Gagnes[1], p.gagnesMoyen);
        EXPECT_EQ(RecordsDefi::Controle(r), r);
    }
    EXPECT_EQ(r.DernierJour, Decale(1).Numero());
    EXPECT_EQ(r.GagneLe(Decale(-2)), std::nullopt);
}

// The days kept reach NbJoursGardes back from the latest one; an older one, won again, cannot
// be told from one won already. The last run of a file from before the days' list still reads
// as won.
TEST(RecordsDefi, JoursGardes) {
    RecordsDefi r;
    const int64_t garde = RecordsDefi::NbJoursGardes;
    r.NoteVictoire(NiveauDefi::Moyen, Decale(0), 90'000, true);
    r.NoteVictoire(NiveauDefi::Moyen, Decale(-int(garde) + 1), 90'000, true, Decale(0));
    EXPECT_TRUE(r.GagneLe(Decale(-int(garde) + 1)));
    // The day after today's, won on its day, pushes the oldest out.
    r.NoteVictoire(NiveauDefi::Moyen, Decale(1), 90'000, true);
    EXPECT_FALSE(r.GagneLe(Decale(-int(garde) + 1)));
    const GainDefi g =
        r.NoteVictoire(NiveauDefi::Moyen, Decale(-int(garde)), 90'000, true, Decale(1));
    EXPECT_TRUE(g.Compte);
    EXPECT_FALSE(g.NouvelleVictoire);
    EXPECT_EQ(r.Jours.size(), 2u);
    EXPECT_EQ(r.Gagnes[1], 3);

    RecordsDefi ancien;
    ancien.Gagnes[1] = ancien.JoursGagnes = ancien.Serie = ancien.PlusLongueSerie = 3;
    ancien.DernierJour = Jour0.Numero();
    ancien.TempsDernierJourMs = ancien.MeilleurTempsMs[1] = 42'000;
    EXPECT_EQ(ancien.GagneLe(Jour0), 42'000);
    EXPECT_EQ(RecordsDefi::Controle(ancien), ancien);
    // The days of its run were won on their days, without a time kept; the day before it was
    // not.
    EXPECT_EQ(ancien.GagneLe(Decale(-2)), -1);
    EXPECT_EQ(ancien.GagneLe(Decale(-3)), std::nullopt);
    // Played again from the calendar: no second "Moyen" win of the day, but its time now.
    const GainDefi encore = ancien.NoteVictoire(NiveauDefi::Moyen, Decale(-1), 50'000, true, Jour0);
    EXPECT_FALSE(encore.NouvelleVictoire);
    EXPECT_FALSE(encore.JourPasse);
    EXPECT_TRUE(encore.Change);
    EXPECT_EQ(ancien.Gagnes[1], 3);
    EXPECT_EQ(ancien.GagneLe(Decale(-1)), 50'000);
    EXPECT_EQ(RecordsDefi::Controle(ancien), ancien);
    EXPECT_TRUE(ancien.NoteVictoire(NiveauDefi::Moyen, Decale(-3), 50'000, true, Jour0).JourPasse);
    EXPECT_EQ(ancien.Gagnes[1], 4);
}

// The days read from a damaged file: each impossible one goes or loses its time.
TEST(RecordsDefi, ControleDesJoursLus) {
    RecordsDefi bon;
    bon.Gagnes[1] = 3;
    bon.MeilleurTempsMs[1] = 50'000;
    bon.Jours = {
        {Decale(-2).Numero(), 60'000}, {Decale(-1).Numero(), -1}, {Jour0.Numero(), 50'000}};
    ASSERT_EQ(RecordsDefi::Controle(bon), bon);
    struct Cas {
        const char* quoi;
        std::map<int64_t, int64_t> lus, attendus;
    };
    const int64_t j0 = Jour0.Numero();
    const Cas cas[] = {
        {"a time better than the level's best", {{j0, 40'000}}, {{j0, -1}}},
        {"a time of 100 h", {{j0, 360'000'000}}, {{j0, -1}}},
        {"no date", {{JourDefi{9999, 12, 31}.Numero() + 1, 60'000}, {j0, 60'000}}, {{j0, 60'000}}},
        {"more days than wins: the oldest go",
         {{j0 - 3, 60'000}, {j0 - 2, 60'000}, {j0 - 1, 60'000}, {j0, 60'000}},
         {{j0 - 2, 60'000}, {j0 - 1, 60'000}, {j0, 60'000}}},
        {"too old to be kept",
         {{j0 - RecordsDefi::NbJoursGardes, 60'000}, {j0, 60'000}},
         {{j0, 60'000}}},
    };
    for (const Cas& c : cas) {
        RecordsDefi lu = bon;
        lu.Jours = c.lus;
        EXPECT_EQ(RecordsDefi::Controle(lu).Jours, c.attendus) << c.quoi;
    }
}
