#pragma once

#include <QDateTime>
#include <QString>
#include <atomic>
#include <cstdint>

#include "Palette.h"
#include "Statistiques.h"

// The settings record: what the preferences file keeps between runs. A worker reads three of
// them while it runs: the help level and the computing time (a search, a hint analysis) and the
// magic key's choice; those are atomics, for the preferences window may change them under it.
// The drawing's settings are atomics too, though only the UI thread reads them now: the board is
// painted there from a worker's snapshot.
class Reglages {
  public:
    Reglages();
    Reglages(const Reglages&) = delete;
    Reglages& operator=(const Reglages&) = delete;

    // Gives every setting its default; the date of the previous start becomes dateDuJour.
    void Defauts(const QDateTime& dateDuJour = QDateTime());

    bool SauvPart = true;  // save the game in progress at closing, reopen it at the next start
    bool DiagAlert = true; // ask before a modified game is discarded
    uint8_t VolSons = 60;  // volume of the sound effects, 0 to 100
    std::atomic<uint8_t> Aide{1};        // help level, 0 to 3
    std::atomic<uint8_t> Transp{195};    // hint fills: 0 opaque to 255 invisible
    std::atomic<uint16_t> TpsCalcul{60}; // budget of one level-3 trial, in 60ths of a second
    std::atomic<bool> AffNbDir{false};   // empty cells show their count of free targets
    std::atomic<bool> AffChemin{false};  // thin lines join consecutive numbers
    std::atomic<int16_t> N_Magic{1};     // magic key: 0 Shift, 1 Control, 2 Alt (Option)
    bool AutoCheckUpdt = false;          // look for a new version at the first start of a day
    bool DejaDonne = false;              // the user has declared a donation
    QDateTime DateDerLaunch;             // previous start; null when unknown
    QString FichPartie;                  // absolute path of the game's file; empty when none
    QString Langue;                      // "fr", "en", or empty for the desktop's language

    // Readable hints: a shape on each hint fill besides its colour.
    std::atomic<bool> AffFormes{false};
    // A win's flash over the board; off for a player who asks for less motion.
    bool Animations = true;
    // The colours of the hints, the path and the preferences' legend.
    std::atomic<Palette> Couleurs{Palette::Standard};

    // The records of the four games: a file of their own, never the preferences file's.
    Statistiques Stats;
};
