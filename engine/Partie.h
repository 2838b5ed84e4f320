#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "Defi.h"
#include "JeuRegles.h"
#include "Modes.h"
#include "RecordsDefi.h"
#include "RecordsJeu.h"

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

// Why a win does not count for the records (Aucune: it counts).
enum class RaisonNonCompte : uint8_t {
    Aucune,
    Chargee,            // not begun here on an empty board: a saved game, a document
    Recherche,          // a search placed some of its numbers
    DejaGagnee,         // won already: a win counts once
    PlusieursSolutions, // a défi not proved to have a single solution
    CodeLibre,          // a code whose défi grades at no level
    AutreJour,          // a daily défi brought back before its own day came
};

// What a change of the game adds to the records of its mode.
struct GainRecords {
    bool Commencee = false;   // the player's first number on an empty board
    bool Gagnee = false;      // a win that counts
    bool SansAide = false;    // ... and this game was never helped
    bool RecordBattu = false; // ... and its time is the best
    // A win that does not count: why.
    RaisonNonCompte NeCompte = RaisonNonCompte::Aucune;
    int64_t TempsMs = 0; // the time of the win
    // The win is a défi's: it went to the défi records, and the game's own figures were left
    // alone.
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
    // The local date a daily défi is played on (yyyymmdd) when it is a past day's; 0, or Jour:
    // played on its own day. Only a day won on its own day makes the run of days.
    int32_t JoueLe = 0;
    // A code whose givens grade at no level, played as a défi of its own: it never counts.
    bool Libre = false;
    // A daily défi brought back by the automatic save whose day is still to come by the local
    // date: an ordinary défi now, which counts for nothing.
    bool AutreJour = false;
    bool operator==(const InfosDefi&) const = default;
};

// What the game is, as the words around the board name it: the plain game, or a défi (of a
// level, the day's, or one not proved to have a single solution).
enum class GenreJeu : uint8_t { Plateau, Defi, DefiDuJour, DefiJourPasse, DefiPlusieurs };
struct DescriptionJeu {
    GenreJeu Genre = GenreJeu::Plateau;
    NiveauDefi Niveau = NiveauDefi::Moyen;
    // A past day's défi: its day and the day it is played on, as yyyymmdd.
    int32_t Jour = 0;
    int32_t JoueLe = 0;
    bool operator==(const DescriptionJeu&) const = default;
};

// What the records file keeps of the automatically saved game, which the saved-game format has
// no room for.
struct FaitsSauveAuto {
    int64_t TempsMs = 0;
    bool Aidee = false;
    // The game can still count for the records: begun here on an empty board, no number placed
    // by a search, not won yet. Its time then counts from its first number.
    bool Complet = true;
    // A daily défi's day and the date it is played on, as InfosDefi has them (0: none): the
    // saved game holds its givens alone.
    int32_t Jour = 0;
    int32_t JoueLe = 0;
};

// The game the player plays, between the rules of its kind of game and the window: every change
// of the game goes through it (a move, a take-back, a number put back, a new game, a mode change,
// a load, a défi begun, a search's result, a suspended search abandoned), and each is reported
// as a value. It holds the position (JeuRegles: the plain game, or a défi with its givens) and
// never asks which kind it is but for the records a win goes to; it keeps the changed flag and
// the game's facts that the records are decided from: how it began, whether the player placed
// its first number, the numbers a search placed, the help used, the time played and whether it
// was won already. It decides both kinds of records.
//
// No clock here: the caller hands the time in milliseconds of a monotonic clock of its own.
class Partie {
  public:
    Partie();

    // The position as it stands (read-only: it changes only through the operations below). A
    // worker gets a copy of it (Jeu().Copie()). A new game replaces it: hold no reference across
    // a change.
    const JeuRegles& Jeu() const { return *Position; }

    // The four games' records the wins are added to, ordinary and défi (nbJeux entries each, by
    // mode; nullptr: none).
    void SuitRecords(RecordsJeu* jeux, RecordsDefi* defis = nullptr) {
        Records = jeux;
        RecordsDefis = defis;
    }

    // --- Play --------------------------------------------------------------------------------
    // The player's move on (L, C), at the time maintenantMs.
    ChangementPartie Joue(int16_t L, int16_t C, int64_t maintenantMs = 0);
    // Back to the number held by (L, C), below the last one; each number taken back can be
    // put back, v + 1 first.
    ChangementPartie RevientA(int16_t L, int16_t C);
    // Takes back the last number. A current cell that does not hold it is looked for first;
    // nothing changes when there is no number, or it cannot be found.
    ChangementPartie RetireDernier();
    bool PeutRefaire() const { return Position->PeutRefaire(); }
    // A number can be taken back (never a défi's given).
    bool PeutRetirer() const { return Position->PeutRetirer(); }
    // The cell of the next number to put back; only while PeutRefaire. It is put back by Joue
    // when it is the board's next number, and by Refait whatever it is.
    Historique::Case ProchainRefait() const { return Position->ProchainRefait(); }
    // Puts back the next number taken back; in a défi, redoes the next change undone (a number
    // placed or taken off, a pencil mark), counted as a move is.
    ChangementPartie Refait(int64_t maintenantMs = 0);
    int16_t NbRefaits() const { return Position->NbRefaits(); }
    // Where the game stands: won, blocked (the givens taken into account in a défi) or going on.
    EtatPartie Etat() const { return Position->Etat(); }

    // --- Free placement (a défi: Jeu().PlacementLibre()) -----------------------------------
    // Each is one change that RetireDernier undoes and Refait redoes, and in a défi RetireDernier
    // undoes exactly the last of them (a number played in order included); RevientA undoes them
    // back to when the chain reached the number clicked. In another game they change nothing.
    // A placement is reported as a move (its Issue: Gagne when it completes the défi, Bloque when
    // the chain from 1 cannot go on as the board stands, Continue), and a win counts as a move's.
    // The missing number n on the free cell (L, C).
    ChangementPartie PlaceNombre(int16_t n, int16_t L, int16_t C, int64_t maintenantMs = 0);
    // From the selected number on (Ln, Cn), given or placed, to the free cell (L, C) one move
    // away: the first missing number above it goes there; below it, with arriere.
    ChangementPartie Prolonge(int16_t Ln, int16_t Cn, int16_t L, int16_t C, bool arriere = false,
                              int64_t maintenantMs = 0);
    // Takes off a number the player placed, wherever it stands in the chain; never a given.
    // Reported as a take-back.
    ChangementPartie Enleve(int16_t L, int16_t C, int64_t maintenantMs = 0);
    // Adds or takes off the pencil mark n on a free cell. A number placed on the cell takes its
    // marks away, and undoing it gives them back.
    ChangementPartie BasculeNote(int16_t L, int16_t C, int16_t n);
    // The number on (L, C) is the one the player extends from (a free cell, PasDeCase: none):
    // the hints and the next move are about the number after it. Not a change of the game:
    // nothing to save or undo. False when nothing changed.
    bool Choisit(int16_t L, int16_t C) { return Position->Appuie(L, C); }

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

    // The same for a position of any kind, read from a file (a défi's level is told by its
    // givens: the file does not name it). A daily défi from the automatic save is the day's
    // again on its own day, aujourdhui (the local date, yyyymmdd), a past day's after it.
    ChangementPartie Charge(std::unique_ptr<JeuRegles> jeu, DebutPartie debut,
                            FaitsSauveAuto faits = {}, int32_t aujourdhui = 0);

    // --- Défis -------------------------------------------------------------------------------
    // What a défi opened by its code is: graded by its givens, and "libre" unless the generator
    // could have handed it out: graded at a level, with no more givens than that level keeps
    // and none the level's rules do without.
    static InfosDefi InfosDuCode(const Defi& d);
    // A défi from its givens alone, in its mode: a new game, nothing to save yet.
    ChangementPartie LanceDefi(const Defi& d, InfosDefi infos);
    // Back to the game's own start (a défi's givens alone), its time from zero. Its facts stay:
    // a win counts once per défi. Nothing changes in a game without such a start.
    ChangementPartie RecommenceDefi();
    // A saved défi, its board as the first 15 lines of the file hold it. Empty (and nothing
    // changed) when the board's numbers do not follow the givens.
    std::optional<ChangementPartie> ChargeDefi(const Defi& d, InfosDefi infos,
                                               const int16_t (&cases)[10][10], DebutPartie debut,
                                               FaitsSauveAuto faits = {});
    // The givens of the game played (nullptr: it has none).
    const Defi* DefiEnCours() const { return Position->Donnes(); }
    const InfosDefi& InfosDuDefi() const { return Infos; }
    // The game has a start of its own to go back to (RecommenceDefi): a défi's givens.
    bool PeutRecommencer() const { return Position->Donnes() != nullptr; }
    // What the game is, for the words that name it.
    DescriptionJeu Description() const {
        if (Position->Donnes() == nullptr) return {};
        if (Infos.PlusieursSolutions) return {GenreJeu::DefiPlusieurs, Infos.Niveau};
        if (Infos.Jour != 0 && Infos.JoueLe != 0 && Infos.JoueLe != Infos.Jour)
            return {GenreJeu::DefiJourPasse, Infos.Niveau, Infos.Jour, Infos.JoueLe};
        return {Infos.Jour != 0 ? GenreJeu::DefiDuJour : GenreJeu::Defi, Infos.Niveau};
    }
    // The défi records of a game, as SuitRecords was given them (nullptr: none).
    const RecordsDefi* RecordsDefiDe(ModeDeJeu mode) const {
        return RecordsDefis == nullptr ? nullptr : &RecordsDefis[Modes::Indice(mode)];
    }

    // --- Searches ----------------------------------------------------------------------------
    // A search starts on a copy of the position: it is help, and what it hands back replaces
    // the player's path, so nothing taken back can be put back. The time stops at its start.
    void DebutRecherche(int64_t maintenantMs);
    // The search that runs (or would run from here) is a full count from the empty board.
    bool CompteComplet() const { return EnRecherche ? Globale : Position->CompteComplet(); }
    // Its position comes back whole (a solution, a suspended full search, the board back at
    // its floor, a défi solved or not). interrompue: the player stopped it.
    ChangementPartie FinRecherche(const JeuRegles& resultat, bool interrompue);
    // The suspended full search is dropped; the board keeps its numbers.
    ChangementPartie AbandonneRecherche();
    IssueRecherche IssueDerniereRecherche() const { return IssueRech; }

    // --- The game's facts --------------------------------------------------------------------
    // Hints are shown at niveau: help from level 1 on.
    void NoteIndices(int16_t niveau) {
        if (niveau >= 1) Aidee = true;
    }
    // The next move was asked for: help.
    void NoteCoupSuivant() { Aidee = true; }
    // A défi's hint placed a number: help.
    void NoteIndiceDefi() { Aidee = true; }
    bool PartieAidee() const { return Aidee; }
    DebutPartie Debut() const { return Origine; }
    // The player placed the first number of this game on an empty board.
    bool Commencee() const { return PremierNombre; }
    // Numbers a search has placed on this game's board.
    int NbPlaceesRecherche() const { return PlaceesRecherche; }
    // The number on (L, C) is one a search placed, and the player has not taken it back since
    // (a défi's given never is). Not kept in a saved game.
    bool PlaceeParRecherche(int16_t L, int16_t C) const;
    bool DejaGagnee() const { return Gagnee; }
    // The last win beat the best time (an ordinary game's or a défi's level's); forgotten at
    // the next change.
    bool RecordBattu() const { return Record; }
    // A win now would count for the records.
    bool CompteAuxRecords() const { return RaisonActuelle() == RaisonNonCompte::Aucune; }
    // Why the win on the board did not count; before a win, why one now would not.
    RaisonNonCompte RaisonNeCompte() const {
        return Etat() == EtatPartie::Gagnee ? RaisonVictoire : RaisonActuelle();
    }

    // --- Time played -------------------------------------------------------------------------
    // The game can still go on by the player's moves and nothing has ended it: a number on the
    // board, neither won nor blocked, every move not shown to lead nowhere, no search running,
    // suspended or ended on this position.
    bool EnJeu() const;
    // The hints shown say that every move left leads nowhere: an end, until the board changes.
    void NoteSansIssue(int64_t maintenantMs);
    bool SansIssue() const { return SansIssueVu; }
    // The time runs while autorise (the board can be seen, and the player has not paused) and
    // the game is in play (EnJeu).
    void MajCompte(bool autorise, int64_t maintenantMs);
    bool CompteEnCours() const { return DebutCompteMs >= 0; }
    int64_t TempsMs(int64_t maintenantMs) const;

    // What the records file is to keep with an automatic save of the game as it is now.
    FaitsSauveAuto FaitsPourSauveAuto(int64_t maintenantMs) const;

    // --- Changed flag ------------------------------------------------------------------------
    // The game has changes not saved yet.
    bool Modifiee() const { return ModifPartie; }
    // A game the player would lose by replacing it, which the unsaved-game question is about:
    // changes not saved yet on a game that can still go on, or a suspended count. A lost game, a
    // finished count and a board the player never touched since have nothing left to keep.
    bool AGarder() const {
        if (!ModifPartie) return false;
        if (Position->Suspendue().EnAttente()) return true;
        if (IssueRech == IssueRecherche::Decompte) return false;
        return Etat() == EtatPartie::EnCours && Position->Nombre() > 0;
    }
    // The player wrote the game to a file.
    void NoteEnregistree() { ModifPartie = false; }

  private:
    friend struct AccesPartie; // tests that set a board up without playing it

    // A new game is current: nothing of it counted yet.
    void RemetFaits(DebutPartie debut);
    // Whatever the last change said goes with the next one.
    void OublieAnnonces();
    void MajCompteInterne(int64_t maintenantMs);
    RaisonNonCompte RaisonActuelle() const;
    // The défi played as the records have met it already (nullptr: never, or no défi).
    const RecordsDefi::DefiVu* DefiVu() const;
    ChangementPartie Rapport() const;
    // The numbers a search placed that the board no longer holds are forgotten: put back by
    // the player, they are the player's.
    void OublieRetirees();
    RecordsJeu* RecordsDuMode();
    // A position takes the board: the game's facts start afresh from debut, or go on as the
    // automatic save left them.
    ChangementPartie Installe(std::unique_ptr<JeuRegles> jeu, InfosDefi infos, DebutPartie debut,
                              FaitsSauveAuto faits);
    // A move that placed a number: what it adds to the records of its kind of game.
    void NoteCoupJoue(IssueCoup issue, GainRecords& g);
    // The report of a change that placed a number (a move, one put back), issue its outcome.
    ChangementPartie ApresCoup(IssueCoup issue, int64_t maintenantMs);
    // The report of a change that took something back.
    ChangementPartie ApresRetour();

    std::unique_ptr<JeuRegles> Position;
    RecordsJeu* Records = nullptr;
    RecordsDefi* RecordsDefis = nullptr;
    bool ModifPartie = false;

    DebutPartie Origine = DebutPartie::PlateauVide;
    // The game began here on an empty board (or on a défi's givens): only such a game counts
    // for the records.
    bool DebutVide = true;
    bool PremierNombre = false;
    int PlaceesRecherche = 0;
    // The number a search placed on each cell (row-major, 10 a row; 0: none).
    std::array<int16_t, 100> ParRecherche{};
    bool Aidee = false;
    bool Gagnee = false;
    bool Record = false;
    RaisonNonCompte RaisonVictoire = RaisonNonCompte::Aucune;
    // Every move left was shown to lead nowhere, on the board as it stands.
    bool SansIssueVu = false;
    IssueRecherche IssueRech = IssueRecherche::Aucune;
    InfosDefi Infos;
    // A search runs, and whether it is a full count (decided when it began).
    bool EnRecherche = false;
    bool Globale = false;
    // The time played up to the last stop of the count, and when the count last started (-1:
    // it does not run); whether the caller lets it run.
    int64_t MsJeu = 0;
    int64_t DebutCompteMs = -1;
    bool CompteAutorise = false;
};
