#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Modes.h"
#include "RecordsDefi.h"
#include "RecordsJeu.h"

// The figures kept for each of the four games (mode 0..3), in a file of their own in the
// preferences folder, beside the time played on the automatically saved game (the saved-game
// format has no room for it). A fault in that file costs the figures only: never the
// preferences, never the game.
class Statistiques {
  public:
    static constexpr int NbJeux = Modes::NbModes;
    // The figures are the game object's: it adds to them as the player plays.
    using Jeu = RecordsJeu;
    Jeu Jeux[NbJeux];
    // The défis won in each game (RecordsDefi::NoteVictoire adds to them).
    RecordsDefi Defis[NbJeux];
    // The time played on the game in the automatic save, and whether it had been helped. They
    // are those of the game the automatic save holds: written with it, never ahead of it.
    int64_t TempsSauveAuto = 0;
    bool AideeSauveAuto = false;
    // It can still count for the records (begun here on an empty board, no number placed by a
    // search, not won yet): its time counts from its first number.
    bool TempsCompletSauveAuto = true;
    // The automatic save's daily défi: its day, and the date it is played on when that is a
    // later one (yyyymmdd, as InfosDefi has them; 0: none).
    int32_t JourSauveAuto = 0;
    int32_t JoueLeSauveAuto = 0;
    // The fingerprint of the automatic save these facts belong to (Empreinte of its text; 0:
    // none): a save that does not match has none of them.
    uint64_t EmpreinteSauveAuto = 0;
    // A 64-bit FNV-1a of a text.
    static uint64_t Empreinte(std::string_view texte);

    // The records of every game back to nothing; the automatic save's time stays.
    void RemetAZero();

    // The file's text, and its reading: unknown or unreadable lines are left out, and so are
    // impossible values (RecordsJeu::Controle, RecordsDefi::Controle; a saved game's time of
    // 100 hours or more); false when the text is no records file at all (its first line is not
    // ours). s is left as it was then. A file of a version before the défis reads with no défi
    // won, one before the days' list with only its last day won on its day; the versions before
    // read this one's newer lines as unknown ones. The days kept (RecordsDefi::NbJoursGardes)
    // keep the file below TailleMax, which the versions before read too.
    // aujourdhui: the local date the file is read on; a day won after it is left out.
    QString Ecrit() const;
    static bool Lit(const QString& texte, Statistiques& s, JourDefi aujourdhui);

    static QString NomFichier();
    // The file in the preferences folder; empty when there is no folder.
    static QString Chemin();
    // A file this large is no records file and is not read whole.
    static constexpr qint64 TailleMax = 1024 * 1024;

    // Reads the file into s. A file that is missing leaves the empty records; one that cannot
    // be read as records is renamed aside (NomFichier() + ".cassé") and false is returned, with
    // the reason in raison, s then holding the empty records.
    // aujourdhui: the local date (nothing: the system's).
    static bool Charge(Statistiques& s, QString* raison = nullptr,
                       std::optional<JourDefi> aujourdhui = std::nullopt);
    // Writes the file through a temporary one; false when it could not.
    bool Sauve() const;
};
