#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "Defi.h"

struct GainRecords;
struct InfosDefi;

// A calendar date as the player's own calendar gives it (the local date): the day of a daily
// défi. The engine never reads a clock: the window hands the date in.
struct JourDefi {
    int Annee = 0, Mois = 0, Jour = 0;

    bool operator==(const JourDefi&) const = default;
    // A real date of the years 1 to 9999.
    bool Valide() const;
    // Days since 1970-01-01 (proleptic Gregorian calendar): two dates in a row differ by one.
    int64_t Numero() const;
    static JourDefi DeNumero(int64_t numero);
    // The date of InfosDefi::Jour (yyyymmdd); nothing for 0, another défi than the daily one.
    static std::optional<JourDefi> DeAAAAMMJJ(int32_t aaaammjj);
};

// What a défi won added to the records: the game object turns it into its report of the win
// (RecordBattu, Change), which the window words, writing the file when Change.
struct GainDefi {
    bool Compte = false;           // it counted at all
    bool NouvelleVictoire = false; // added to the wins of its level (a first win of the défi)
    bool RecordBattu = false;      // its time is the level's best now
    bool NouveauJour = false;      // a daily défi: its day is won now, the run goes on or begins
    bool JourPasse = false;        // a past day's défi: its day is won now, the run left alone
    bool Change = false;           // something of the records changed
};

// The défi figures kept for one of the four games: wins and best time at each level, and the
// daily défi's days.
//
// The daily défi is one défi per day and game, at "Moyen": winning it adds to the level's
// figures once, the first time its day is won; won again on that day (a new play of it), only
// its times can get better. Its day, not the day of the win, is what the run is made of: a day
// won right after the last one won makes the run longer, a day further on begins a new run of
// one; a day before the last one won cannot be told from one won already, and counts as won
// again.
//
// A past day's défi (played on a later day) counts for that day alone: won the first time, a
// "Moyen" win and its day won with its time; won again, only its times can get better. It never
// touches the run, nor the days won on their own day. A day still to come counts for nothing.
//
// A défi counts once, however it was opened (drawn, from its code, the day's, from a file): by
// its identity, the givens themselves. The défis met are kept, won or solved by a search, the
// latest NbVusGardes of them.
struct RecordsDefi {
    static constexpr int NbNiveaux = 3;
    static constexpr int64_t AucunJour = INT64_MIN;

    int64_t Gagnes[NbNiveaux] = {};                    // by level - 1
    int64_t MeilleurTempsMs[NbNiveaux] = {-1, -1, -1}; // -1: no win yet
    int64_t JoursGagnes = 0;                           // daily défis won, one per day
    int64_t Serie = 0;                                 // days in a row up to DernierJour
    int64_t PlusLongueSerie = 0;
    int64_t DernierJour = AucunJour; // JourDefi::Numero of the last day won
    int64_t TempsDernierJourMs = -1; // the best time on that day's défi
    // Every day whose défi was won, on its day or later, by JourDefi::Numero, with its best time
    // (-1: won without a time kept). Only the days within NbJoursGardes of the latest one are
    // kept, so that the file stays small: an older day then reads as not won, and won again it
    // cannot be told from one won already.
    std::map<int64_t, int64_t> Jours;
    static constexpr int64_t NbJoursGardes = 400;
    // A défi met: won (it has counted), or solved by a search (it never counts).
    struct DefiVu {
        uint64_t Empreinte = 0;
        bool ParRecherche = false;
        bool operator==(const DefiVu&) const = default;
    };
    // Oldest first; a défi met again goes to the end.
    std::vector<DefiVu> Vus;
    static constexpr size_t NbVusGardes = 2000;
    // The identity of a défi: a 64-bit FNV-1a of its game and its givens.
    static uint64_t Empreinte(const Defi& d);
    const DefiVu* Vu(uint64_t empreinte) const;
    // The défi was won, or solved by a search; false when nothing changed. A défi solved by a
    // search stays so.
    bool NoteVu(uint64_t empreinte, bool parRecherche);

    bool operator==(const RecordsDefi&) const = default;

    // A défi won that counts (the game object decides: the player's own moves, once per défi,
    // no number placed by a search, one solution proved), at its level; duJour: the daily
    // défi's own date (from the défi, not the clock), or nothing for another défi; tempsMs: the
    // time played on it; joueLe: the date it was played on when it is not its own day (a past
    // day's défi). Nothing is added when compte is false, nor for a day after joueLe.
    // dejaGagne: the défi counted before (by its identity); only its times can get better.
    GainDefi NoteVictoire(NiveauDefi niveau, std::optional<JourDefi> duJour, int64_t tempsMs,
                          bool compte, std::optional<JourDefi> joueLe = std::nullopt,
                          bool dejaGagne = false);
    // The same from the game object's report of a win, as the game object calls it itself on a
    // défi's win that counts, with the records of the défi's mode it was given
    // (Partie::SuitRecords). A report that is no défi's win that counts (gain.Defi and
    // gain.Gagnee) adds nothing. The gain's RecordBattu becomes the game's RecordBattu, which the
    // line under the board tells, as for an ordinary game.
    // empreinte: the défi's identity (0: none), kept as won once it counted.
    GainDefi NotePartie(const GainRecords& gain, const InfosDefi& infos, uint64_t empreinte = 0);
    // A défi won before, won again from its givens alone with the clock from zero and no help:
    // its times can get better, nothing else.
    GainDefi NoteRejoue(const InfosDefi& infos, int64_t tempsMs);

    // The run and the time as they stand on the day aujourdhui: a run whose last day is before
    // yesterday (or after today) is broken (0), and the time of a day that is not today is none
    // (-1).
    int64_t SerieEnCours(JourDefi aujourdhui) const;
    int64_t TempsDuJourMs(JourDefi aujourdhui) const;
    // Whether the day's défi was won, and its best time then (-1: none kept); nothing when it
    // was not won, or not within the days kept.
    std::optional<int64_t> GagneLe(JourDefi jour) const;

    // The figures read from a file on the day aujourdhui, with each impossible one left out
    // (back to its value of no défi won): a count outside 0 and RecordsJeu::NbMax, a time below
    // a second or of 100 hours and more, a day after aujourdhui, a best time without a
    // win at its level, a run longer than the longest, a longest run longer than the days won,
    // more days won than "Moyen" wins, a last day that is no date, a day's time without a day or
    // better than the level's best; a day won that is no date, whose time is impossible or
    // better than the level's best, more days won than "Moyen" wins (the oldest go), or a day
    // too old to be kept.
    static RecordsDefi Controle(RecordsDefi lu, JourDefi aujourdhui = {9999, 12, 31});

  private:
    // The latest day won (AucunJour: none), and the days too old to be kept beside it go.
    int64_t PlusRecent() const;
    void Borne();
    // The days of the last run, each won on its own day: a file of a version before the days'
    // list keeps no other trace of them than the run's length and its last day.
    bool DansLaSerie(int64_t jour) const {
        return DernierJour != AucunJour && jour <= DernierJour && jour > DernierJour - Serie;
    }
};
