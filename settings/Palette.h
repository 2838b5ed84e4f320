#pragma once

#include <QRgb>
#include <cstdint>

// The colours the hints and the path are shown in: the game's own, or a set that players with a
// red-green colour deficiency tell apart (Okabe and Ito's blue, orange and bluish green), with
// the same meanings. The engine names a hint by its own colour (CoulIndiceBleu...); only the
// drawing turns it into the palette's.
enum class Palette : uint8_t { Standard = 0, Daltonisme = 1 };

struct CouleursPalette {
    // The hint fills: a possible move, a move through which the board cannot be filled, a move
    // that leads to a solution.
    QRgb Bleu, Orange, Vert;
    // The dark shape over each of them.
    QRgb FormeBleu, FormeOrange, FormeVert;
    // The path's older lines (drawn translucent) and its last ones.
    QRgb CheminAncien, CheminRecent;
};

namespace Palettes {
const CouleursPalette& De(Palette p);
// The fill a hint of the engine's colour shows in p; any other colour stays itself.
QRgb Indice(uint32_t indice, Palette p);
// WCAG 2 relative luminance (0 to 1) and contrast ratio (1 to 21) of 24-bit colours.
double Luminance(QRgb c);
double Contraste(QRgb a, QRgb b);
} // namespace Palettes
