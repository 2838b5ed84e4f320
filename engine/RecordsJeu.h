#pragma once

#include <cstdint>

// The figures kept for one of the four games, as the game object adds to them and the records
// file holds them.
struct RecordsJeu {
    int64_t Commencees = 0;       // the player's first number placed on an empty board
    int64_t Gagnees = 0;          // won by the player's own moves, in a game begun here
    int16_t PlusHaut = 0;         // highest number the player has reached
    int64_t MeilleurTempsMs = -1; // best time played of a win (-1: no win yet)
    int64_t SansAide = 0;         // wins with no hint shown, no next move asked, no search
    bool operator==(const RecordsJeu&) const = default;

    // A best time is above nothing and below this; anything else is a damaged figure.
    static constexpr int64_t TempsMaxMs = int64_t(100) * 3600 * 1000;
    // No board is filled by hand faster than this: a best time read below it was edited.
    static constexpr int64_t TempsMinMs = 1000;
    // No count of a lifetime of play comes near this; one read above it was edited.
    static constexpr int64_t NbMax = 1'000'000'000;

    // Adds one to a count, which stays at NbMax rather than wrapping.
    static void Ajoute1(int64_t& n) {
        if (n < NbMax) ++n;
    }
    // A count a file can hold: within 0 and NbMax.
    static bool NbLisible(int64_t n) { return n >= 0 && n <= NbMax; }
    // A best time a file can hold: within TempsMinMs and TempsMaxMs.
    static bool TempsLisible(int64_t ms) { return ms >= TempsMinMs && ms < TempsMaxMs; }

    // The figures read from a file, with each impossible one left out (back to its value of no
    // game played): a count outside 0 and NbMax, a best time below a second or of 100 hours and
    // more, a best time without a win, more wins than games started, more unaided wins than
    // wins, a highest number beyond the game's nbCases cells.
    static RecordsJeu Controle(RecordsJeu lu, int16_t nbCases) {
        const RecordsJeu vide;
        if (!NbLisible(lu.Commencees)) lu.Commencees = vide.Commencees;
        if (!NbLisible(lu.Gagnees)) lu.Gagnees = vide.Gagnees;
        if (!NbLisible(lu.SansAide)) lu.SansAide = vide.SansAide;
        if (lu.Gagnees > lu.Commencees) lu.Gagnees = vide.Gagnees;
        if (lu.MeilleurTempsMs != -1 && (!TempsLisible(lu.MeilleurTempsMs) || lu.Gagnees == 0))
            lu.MeilleurTempsMs = vide.MeilleurTempsMs;
        if (lu.SansAide > lu.Gagnees) lu.SansAide = vide.SansAide;
        if (lu.PlusHaut < 0 || lu.PlusHaut > nbCases) lu.PlusHaut = vide.PlusHaut;
        return lu;
    }
};
