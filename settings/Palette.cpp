#include "Palette.h"

#include <algorithm>
#include <cmath>

#include "Indices.h"

namespace Palettes {

namespace {

constexpr CouleursPalette Standard{0x0000FF, 0xFF8000, 0x5FB806, 0x0A1A78,
                                   0x6E2C00, 0x1A4400, 0xFFA030, 0xE06800};
// Blue and orange differ in lightness as well as hue, and the green leans to blue: no two of
// them meet under protanopia, deuteranopia or tritanopia. The path keeps clear of the hints'
// hues: sky blue, then vermilion for the last moves.
constexpr CouleursPalette Daltonisme{0x0072B2, 0xE69F00, 0x009E73, 0x00263D,
                                     0x4D3500, 0x00382A, 0x56B4E9, 0xD55E00};

double Lineaire(int composante) {
    const double v = composante / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

} // namespace

const CouleursPalette& De(Palette p) {
    return p == Palette::Daltonisme ? Daltonisme : Standard;
}

QRgb Indice(uint32_t indice, Palette p) {
    const CouleursPalette& c = De(p);
    if (indice == CoulIndiceBleu) return c.Bleu;
    if (indice == CoulIndiceOrange) return c.Orange;
    if (indice == CoulIndiceVert) return c.Vert;
    return indice;
}

double Luminance(QRgb c) {
    return 0.2126 * Lineaire(qRed(c)) + 0.7152 * Lineaire(qGreen(c)) + 0.0722 * Lineaire(qBlue(c));
}

double Contraste(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace Palettes
