/*
 * Formats whole numbers and durations as text and reads the strict decimal form back, keeping no
 * state between calls.
 */
#include "Texte.h"

#include <cmath>
#include <cstdio>

namespace Texte {

std::string Canonique(int64_t n) {
    return std::to_string(n);
}

std::optional<int64_t> LitCanonique(std::string_view s) {
    bool negatif = false;
    if (!s.empty() && s.front() == '-') {
        negatif = true;
        s.remove_prefix(1);
    }
    // At most 18 digits after the sign keep the value below 10^18, so the loop cannot overflow.
    if (s.empty() || s.size() > 18) return std::nullopt;
    if (s.size() > 1 && s.front() == '0') return std::nullopt;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    // "-0" formats back as "0": not canonical.
    if (negatif && v == 0) return std::nullopt;
    return negatif ? -v : v;
}

std::string Groupe(int64_t n) {
    // Negated as unsigned, because the lowest int64_t has no positive counterpart.
    const std::string chiffres =
        std::to_string(n < 0 ? -static_cast<uint64_t>(n) : static_cast<uint64_t>(n));
    std::string r(n < 0 ? 1 : 0, '-');
    for (size_t i = 0; i < chiffres.size(); ++i) {
        // A space goes where a multiple of three digits remains: 1234567 breaks at i = 1 and 4.
        if (i > 0 && (chiffres.size() - i) % 3 == 0) r += ' ';
        r += chiffres[i];
    }
    return r;
}

std::string Duree(double t) {
    // Written this way round, the test also turns NaN into zero.
    if (!(t > 0)) t = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld:%02lld:%02lld'%02lld",
                  static_cast<long long>(std::floor(t / 3600)),
                  static_cast<long long>(std::floor(t / 60)) % 60,
                  static_cast<long long>(std::floor(t)) % 60,
                  static_cast<long long>(std::floor(t * 100)) % 100);
    return buf;
}

} // namespace Texte
