#pragma once

#include <QString>
#include <string>

#include "Texte.h"

// Small helpers shared by the files of the main window.
namespace WinMainOutils {
inline constexpr int CoteCanvas = 331;
inline const std::string ErreurAuteurs = "Error ! Please contact the authors.\n";

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

inline std::string Nb(int64_t n) {
    return Texte::Canonique(n);
}
} // namespace WinMainOutils
