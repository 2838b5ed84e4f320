#pragma once

#include <cstdint>
#include <optional>

#include "Defi.h"
#include "Historique.h"
#include "PartieDefi.h"
#include "Plateau.h"
#include "RecordsJeu.h"
#include "SolveurDefi.h"

// How the game on the board began.
enum class DebutPartie : uint8_t {
    PlateauVide,   // a new game, a mode change, the opening without a saved game
    Fichier,       // a saved game the player loaded
    LigneCommande, // a saved game handed over by the system (command line, a drop)
    SauveAuto,     // the automatic save restored at the opening
};

// How the last search ended, told under the board until the board changes.
enum class IssueRecherche : uint8_t {
    Aucune,
    SansSolution, // a search from a position tried everything and found none
    Resolue,      // a search filled the board
    Decompte,     // a full count went through every starting cell
};

// What a change of the game adds to the records of its mode.
struct GainRecords {
    bool Commencee = false;   // the player's first number on an empty board
    bool Gagnee = false;      // a win that counts
    bool SansAide = false;    // ... and this game was never helped
    bool RecordBattu = false; // ... and its time is the best
    int64_t TempsMs = 0;      // the time of the win
    // The win is a défi's: Gagnee, SansAide and TempsMs go to the défi records, and the
    // game's own figures are left alone (RecordBattu is the défi records' to say).
    bool Defi = false;
    // Something of the records changed (their file is to be written).
    bool Change = false;
};

// What one change of the game came to: the window derives its sound, its check marks, its
// title, the enabled commands and the line under the board from it.
struct ChangementPartie {
    // The board changed (nothing did when a move was refused).
    bool PlateauChange = false;
    // Another mode is current: the title, the mode's check mark and the background follow.
    bool Mode = false;
    // The player's move, when the change was one.
    IssueCoup Issue = IssueCoup::Refuse;
    EtatPartie Etat = EtatPartie::EnCours;
    GainRecords Records;

    bool Gagnee() const { return Etat == EtatPartie::Gagnee; }
    bool Perdue() const { return Etat == EtatPartie::Bloquee; }
};

// What the game knows of the défi it plays, beside its givens.
struct InfosDefi {
    NiveauDefi Niveau = NiveauDefi::Moyen;
    // The local date of a daily défi as the number yyyymmdd; 0 for any other défi.
    int32_t Jour = 0;
    // More than one solution keeps the givens (a shared code can hold such a défi): it is
    // played as any other, and never counts for the records.
    bool PlusieursSolutions = false;
    bool operator==(const InfosDefi&) const = default;
};

// What the records file keeps of the automatically saved game, which the saved-game format has
// no room for.
struct FaitsSauveAuto {
    int64_t TempsMs = 0;
    bool Aidee = false;
    // The game can still count for the records: begun here on an empty board, no number placed
    // by a search, not won yet. Its time then counts from its first number.
    bool Complet = true;
};

// The game the player plays, between the board's rules and the window: every change of the game
// goes through it (a move, a take-back, a number put back, a new game, a mode change, a load, a
// search's result, a suspended search abandoned), and each is reported as a value. It keeps the
// numbers taken back that can be put back, the changed flag, and the game's facts that the
// records are decided from: how it began, whether the player placed its first number, the
// numbers a search placed, the help used, the time played and whether it was won already.
//
// A défi is played through the same operations: the moves, take-backs and numbers put back go
// to the défi's own rules (givens passed over, never taken back), and the board mirrors the
// numbers reached as a plain game of the défi's mode, which is what the window draws and the
// first 15 lines of a saved game hold. A défi's win goes to the défi records, never the game's.
//
// No clock here: the caller hands the time in milliseconds of a monotonic clock of its own.
class Partie {
  public:
    // The board as it stands (read-only: it changes only through the operations below). A
    // worker gets a copy of it.
    const Plateau& Regles() const { return P; }

    // The four games' records the wins are added to (nbJeux entries, by mode; nullptr: none).
    void SuitRecords(RecordsJeu* jeux) { Records = jeux; }

    // --- Play --------------------------------------------------------------------------------
    // The player's move on (L, C), at the time maintenantMs.
    ChangementPartie Joue(int16_t L, int16_t C, int64_t maintenantMs = 0);
    // Back to the number held by (L, C), below the last one; each number taken back can be
    // put back, v + 1 first.
    ChangementPartie RevientA(int16_t L, int16_t C);
    // Takes back the last number. A current cell that does not hold it is looked for first;
    // nothing changes when there is no number, or it cannot be found.
    ChangementPartie RetireDernier();
    bool PeutRefaire() const;
    // A number can be taken back (never a défi's given).
    bool PeutRetirer() const { return DefiJoue ? DefiJoue->PeutRetirer() : P.Nombre() >= 1; }
    // The cell of the next number to put back; only while PeutRefaire. It is put back by Joue.
    Historique::Case ProchainRefait() const;
    int16_t NbRefaits() const { return Refaits.NbRefaits(); }
    // Where the game stands: won, blocked (the givens taken into account in a défi) or going on.
    EtatPartie Etat() const { return DefiJoue ? DefiJoue->Etat() : P.Etat(); }

    // --- Whole games -------------------------------------------------------------------------
    // A fresh empty board in the current mode.
    ChangementPartie Nouvelle();
    // A fresh empty board in another mode (0..3; anything else changes nothing).
    ChangementPartie ChangeMode(ModeDeJeu mode);
    // A game read from a file, checked already. debut: a load by the player, a document handed
    // over, or the automatic save, which comes with its facts kept in the records file.
    ChangementPartie Charge(ModeDeJeu mode, const int16_t (&cases)[10][10],
                            const int16_t (&chemin)[101], RechercheGlobale rech, DebutPartie debut,
                            FaitsSauveAuto faits = {});

    // --- Défis -------------------------------------------------------------------------------
    // A défi from its givens alone, in its mode: a new game, nothing to save yet.
    ChangementPartie LanceDefi(const Defi& d, InfosDefi infos);
    // Back to the givens alone. The défi's facts stay: a win counts once per défi.
    ChangementPartie RecommenceDefi();
    // A saved défi, its board as the first 15 lines of the file hold it. Empty (and nothing
    // changed) when the board's numbers do not follow the givens.
    std::optional<ChangementPartie> ChargeDefi(const Defi& d, InfosDefi infos,
                                               const int16_t (&cases)[10][10], DebutPartie debut,
                                               FaitsSauveAuto faits = {});
    // The défi played, or nullptr in an ordinary game.
    const PartieDefi* DefiEnCours() const { return DefiJoue ? &*DefiJoue : nullptr; }
    const InfosDefi& InfosDuDefi() const { return Infos; }
    // A défi's search hands back the solution of its position, or nullptr when it found none
    // (interrompue: the player stopped it first).
    ChangementPartie FinRechercheDefi(const SolveurDefi::Solution* solution, bool interrompue);

    // --- Searches ----------------------------------------------------------------------------
    // A search starts on a copy of the board: it is help, and the path it hands back replaces
    // the player's, so nothing taken back can be put back.
    void DebutRecherche();
    // Its board comes back whole (a solution, a suspended full search, or the board back at
    // its floor). interrompue: the player stopped it; globale: a count from the empty board.
    ChangementPartie FinRecherche(const Plateau& resultat, bool interrompue, bool globale);
    // The suspended full search is dropped; the board keeps its numbers.
    ChangementPartie AbandonneRecherche();
    IssueRecherche IssueDerniereRecherche() const { return IssueRech; }

    // --- The game's facts --------------------------------------------------------------------
    // Help was used: hints shown above level 0, a next move asked.
    void NoteAide() { Aidee = true; }
    bool PartieAidee() const { return Aidee; }
    DebutPartie Debut() const { return Origine; }
    // The player placed the first number of this game on an empty board.
    bool Commencee() const { return PremierNombre; }
    // Numbers a search has placed on this game's board.
    int NbPlaceesRecherche() const { return PlaceesRecherche; }
    bool DejaGagnee() const { return Gagnee; }
    // The last win beat the best time; forgotten at the next change.
    bool RecordBattu() const { return Record; }
    // A win now would count for the records.
    bool CompteAuxRecords() const {
        return PremierNombre && PlaceesRecherche == 0 && !Gagnee && !Infos.PlusieursSolutions;
    }

    // --- Time played -------------------------------------------------------------------------
    // The time runs while autorise (the window active, no search) and the game is in progress
    // (a number placed, the board not full).
    void MajCompte(bool autorise, int64_t maintenantMs);
    bool CompteEnCours() const { return DebutCompteMs >= 0; }
    int64_t TempsMs(int64_t maintenantMs) const;

    // What the records file is to keep with an automatic save of the game as it is now.
    FaitsSauveAuto FaitsPourSauveAuto(int64_t maintenantMs) const;

    // --- Changed flag ------------------------------------------------------------------------
    // The game has changes not saved yet.
    bool Modifiee() const { return ModifPartie; }
    // The player wrote the game to a file.
    void NoteEnregistree() { ModifPartie = false; }

  private:
    friend struct AccesPartie; // tests that set a board up without playing it

    Historique::Case CaseDe(int16_t n) const;
    // A new game is current: nothing of it counted yet.
    void RemetFaits(DebutPartie debut);
    // Whatever the last change said goes with the next one.
    void OublieAnnonces();
    void MajCompteInterne(int64_t maintenantMs);
    ChangementPartie Rapport() const;
    RecordsJeu* RecordsDuMode();
    // The board mirrors the défi's numbers reached.
    void MiroirDefi();
    ChangementPartie JoueDefi(int16_t L, int16_t C, int64_t maintenantMs);
    // The défi's facts for a game that starts on its givens.
    void DebutDefi(const Defi& d, InfosDefi infos);

    Plateau P;
    Historique Refaits;
    RecordsJeu* Records = nullptr;
    bool ModifPartie = false;

    DebutPartie Origine = DebutPartie::PlateauVide;
    // The game began here on an empty board: only such a game counts for the records.
    bool DebutVide = true;
    bool PremierNombre = false;
    int PlaceesRecherche = 0;
    bool Aidee = false;
    bool Gagnee = false;
    bool Record = false;
    IssueRecherche IssueRech = IssueRecherche::Aucune;
    std::optional<PartieDefi> DefiJoue;
    InfosDefi Infos;
    // Nombre when the running search began.
    int16_t NombreAvantRecherche = 0;
    // The time played up to the last stop of the count, and when the count last started (-1:
    // it does not run); whether the caller lets it run.
    int64_t MsJeu = 0;
    int64_t DebutCompteMs = -1;
    bool CompteAutorise = false;
};
