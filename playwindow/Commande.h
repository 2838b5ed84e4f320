#pragma once

#include <cstdint>
#include <optional>

#include "Modes.h"

// Every command of the menu bar, in the bar's order. Items are created, bound, enabled and
// checked by this name; the four game-mode items are one command each, in the order of the
// game modes. The play window carries out the game's (WinMain::Execute), the application the
// rest; "Coller" on the board opens the défi code the clipboard holds.
enum class Commande : uint8_t {
    FichierNouvellePartie,
    FichierChargerPartie,
    FichierSauverPartie,
    FichierQuitter,
    EditRevenir,
    EditRefaire,
    EditCut,
    EditCopy,
    EditPaste,
    EditClear,
    EditSelectAll,
    ApplePrefs,
    JeuEtoile10,
    JeuEtoile6,
    JeuCavalier10,
    JeuCavalier6,
    OptionsAuto,
    OptionsCoupSuivant,
    OptionsPause,
    OptionsDefMagic,
    DefiFacile,
    DefiMoyen,
    DefiDifficile,
    DefiDuJour,
    DefiJoursPasses,
    DefiRecommencer,
    DefiCopierCode,
    DefiOuvrirCode,
    DefiNotes,
    DefiIndice,
    AideAide,
    Statistiques,
    AppleApropos,
    AppleDon,
    AppleVMaJ,
};

inline constexpr int NbCommandes = int(Commande::AppleVMaJ) + 1;

// The game-mode item of a mode.
constexpr Commande CommandeMode(ModeDeJeu mode) {
    return Commande(int(Commande::JeuEtoile10) + Modes::Indice(mode));
}

// The game mode a command chooses; none for the other commands.
constexpr std::optional<ModeDeJeu> ModeDeCommande(Commande c) {
    return Modes::DeNumero(int(c) - int(Commande::JeuEtoile10));
}
