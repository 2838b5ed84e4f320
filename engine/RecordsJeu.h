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

    // The figures read from a file, with each impossible one left out (back to its value of no
    // game played): a best time of 0 or of 100 hours and more, more wins than games started,
    // more unaided wins than wins, a highest number beyond the game's nbCases cells.
    static RecordsJeu Controle(RecordsJeu lu, int16_t nbCases) {
        const RecordsJeu vide;
        if (lu.MeilleurTempsMs != -1 &&
            (lu.MeilleurTempsMs <= 0 || lu.MeilleurTempsMs >= TempsMaxMs))
            lu.MeilleurTempsMs = vide.MeilleurTempsMs;
        if (lu.Gagnees > lu.Commencees) lu.Gagnees = vide.Gagnees;
        if (lu.SansAide > lu.Gagnees) lu.SansAide = vide.SansAide;
        if (lu.PlusHaut < 0 || lu.PlusHaut > nbCases) lu.PlusHaut = vide.PlusHaut;
        return lu;
    }
};
