#pragma once

#include <cstdint>

#include "Modes.h"

// The commands of the menu bar that the play window carries out, whatever the bar calls them.
enum class CommandeJeu : uint8_t {
    FichierNouvellePartie,
    EditRevenir,
    EditRefaire,
    OptionsAuto,
    OptionsCoupSuivant,
    OptionsDefMagic,
    // Défis: a new one at each level, the day's, back to its givens, its code copied, a code
    // typed in or pasted from the clipboard.
    DefiFacile,
    DefiMoyen,
    DefiDifficile,
    DefiDuJour,
    DefiRecommencer,
    DefiCopierCode,
    DefiOuvrirCode,
    DefiCollerCode,
    // The four game modes, in the modes' order (0 to 3).
    JeuEtoile10,
    JeuEtoile6,
    JeuCavalier10,
    JeuCavalier6,
};

// The game-mode command of a mode.
constexpr CommandeJeu CommandeJeuMode(ModeDeJeu mode) {
    return static_cast<CommandeJeu>(static_cast<int>(CommandeJeu::JeuEtoile10) +
                                    Modes::Indice(mode));
}
