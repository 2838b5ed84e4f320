#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number texts shared by the files and the screen.
namespace Texte {
// Canonical decimal: digits, a leading '-' when negative, no leading zero.
std::string Canonique(int64_t n);
// Reads a canonical decimal and nothing else ("+1", "01", " 1", "" are refused).
std::optional<int64_t> LitCanonique(std::string_view s);
// Digits grouped by three with spaces: "1 234 567".
std::string Groupe(int64_t n);
// Elapsed time of a search: hours, minutes, seconds and hundredths, "0001:02:03'45".
std::string Duree(double secondes);
} // namespace Texte
