/*
 * Turns a défi into a short text and back, and has a solver judge what was read. Ecrit and Lit
 * share one bit order, so a change to one needs the same change in the other. Lit tests the check
 * character and the version before it unpacks the bits, and Verifie spends solver time only on a
 * code that Lit accepts.
 */
#include "CodeDefi.h"

#include <optional>
#include <vector>

#include "SolveurDefi.h"

namespace {

constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The value of a code character, -1 when it is none; -2 for a character to skip.
int Valeur(char c) {
    if (c == ' ' || c == '-' || c == '\t') return -2;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'I' || c == 'L') return 1;
    if (c == 'O') return 0;
    const size_t i = Alphabet.find(c);
    return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

// Multiplication in GF(32), modulo x^5 + x^2 + 1.
int Produit(int a, int b) {
    // Shift and add, with XOR as the addition; a is brought back under 32 after each doubling. For
    // Produit(16, 2), a becomes 32, then 32 ^ 37 = 5, which is the result.
    int r = 0;
    while (b != 0) {
        if ((b & 1) != 0) r ^= a;
        b >>= 1;
        a <<= 1;
        if ((a & 0x20) != 0) a ^= 0x25;
    }
    return r;
}

// The sum of the values weighted by the powers of x, the last one by 1.
int Somme(const std::vector<int>& valeurs) {
    // Horner's scheme: for values u, v, w it yields u * x^2 + v * x + w, where x is the value 2.
    int s = 0;
    for (int v : valeurs)
        s = Produit(s, 2) ^ v;
    return s;
}

int BitsCase(ModeDeJeu mode) {
    return Defi::Cote(mode) == 6 ? 6 : 7;
}

} // namespace

std::string CodeDefi::Ecrit(const Defi& d) {
    std::vector<bool> bits;
    const auto ajoute = [&bits](unsigned v, int nb) {
        for (int i = nb - 1; i >= 0; --i)
            bits.push_back(((v >> i) & 1) != 0);
    };
    ajoute(static_cast<unsigned>(d.Mode), 2);
    const int n = d.NbCases();
    for (int m = 1; m <= n; ++m)
        bits.push_back(d.Donne(m));
    for (int m = 1; m <= n; ++m) {
        if (d.Donne(m)) ajoute(static_cast<unsigned>(d.CaseDe[m]), BitsCase(d.Mode));
    }
    while (bits.size() % 5 != 0)
        bits.push_back(false);

    std::vector<int> valeurs{Version};
    for (size_t i = 0; i < bits.size(); i += 5) {
        int v = 0;
        for (size_t j = 0; j < 5; ++j)
            v = v * 2 + (bits[i + j] ? 1 : 0);
        valeurs.push_back(v);
    }
    // Appending a value doubles the sum so far before XORing the value in, so this product cancels
    // itself. A sum of 16 gives the check value 5, and Lit then finds 5 ^ 5 = 0.
    valeurs.push_back(Produit(Somme(valeurs), 2));
    std::string code;
    for (int v : valeurs)
        code += Alphabet[static_cast<size_t>(v)];
    return code;
}

RefusCode CodeDefi::Lit(std::string_view code, Defi& d) {
    std::vector<int> valeurs;
    for (char c : code) {
        const int v = Valeur(c);
        if (v == -1) return RefusCode::Illisible;
        if (v >= 0) valeurs.push_back(v);
        // No défi needs more: a bound for what a pasted text may cost.
        if (valeurs.size() > 400) return RefusCode::Illisible;
    }
    if (valeurs.size() < 3) return RefusCode::Illisible;
    // Tested before the version, so a mistyped first character is reported as a typo and not as an
    // unknown version.
    if (Somme(valeurs) != 0) return RefusCode::CleFausse;
    if (valeurs.front() != Version) return RefusCode::VersionInconnue;

    const size_t nbBits = (valeurs.size() - 2) * 5;
    size_t pos = 0;
    // Reads nb bits, highest first, stepping over the version character. It has no bound of its
    // own: the length tests before the calls keep pos within nbBits.
    const auto lit = [&](int nb) {
        unsigned v = 0;
        for (int i = 0; i < nb; ++i, ++pos) {
            const int car = valeurs[1 + pos / 5];
            v = v * 2 + static_cast<unsigned>((car >> (4 - pos % 5)) & 1);
        }
        return v;
    };
    if (nbBits < 2) return RefusCode::Illisible;
    const std::optional<ModeDeJeu> mode = Modes::DeNumero(lit(2));
    if (!mode) return RefusCode::Illisible;
    Defi lu(*mode);
    const int n = lu.NbCases();
    const int bitsCase = BitsCase(lu.Mode);
    if (nbBits < 2 + static_cast<size_t>(n)) return RefusCode::Illisible;
    bool donne[101] = {};
    int nbDonnes = 0;
    for (int m = 1; m <= n; ++m) {
        donne[m] = lit(1) != 0;
        nbDonnes += donne[m];
    }
    // With 10 givens on 36 cells, 2 + 36 + 60 = 98 bits round up to 100, so exactly 20 data
    // characters are accepted.
    const size_t utiles = 2 + static_cast<size_t>(n) + static_cast<size_t>(nbDonnes * bitsCase);
    if ((utiles + 4) / 5 * 5 != nbBits) return RefusCode::Illisible;
    bool occupee[128] = {};
    // The first fault among the givens is held back while reading goes on, because the padding
    // comes after them and Illisible takes precedence.
    RefusCode refus = RefusCode::Aucun;
    for (int m = 1; m <= n; ++m) {
        if (!donne[m]) continue;
        const unsigned c = lit(bitsCase);
        if (c >= static_cast<unsigned>(n)) {
            if (refus == RefusCode::Aucun) refus = RefusCode::HorsPlateau;
            continue;
        }
        if (occupee[c] && refus == RefusCode::Aucun) refus = RefusCode::DeuxSurUneCase;
        occupee[c] = true;
        lu.CaseDe[m] = static_cast<int8_t>(c);
    }
    if (lit(static_cast<int>(nbBits - utiles)) != 0) return RefusCode::Illisible;
    if (refus != RefusCode::Aucun) return refus;
    if (!lu.Donne(1)) return RefusCode::SansUn;
    for (int m = 1; m < n; ++m) {
        if (lu.Donne(m) && lu.Donne(m + 1) &&
            !Defi::EstUnCoup(lu.Mode, lu.CaseDe[m], lu.CaseDe[m + 1]))
            return RefusCode::PasUnCoup;
    }
    // d is written only here, so a refused code leaves the caller's défi as it was.
    d = lu;
    return RefusCode::Aucun;
}

RefusCode CodeDefi::Verifie(std::string_view code, Defi& d, uint64_t budget) {
    Defi lu;
    if (const RefusCode r = Lit(code, lu); r != RefusCode::Aucun) return r;
    d = lu;
    const SolveurDefi::Resultat r = SolveurDefi(lu.Mode).Compte(lu, 2, budget);
    // Tested before the number of solutions, since a count that was cut short proves nothing about
    // uniqueness.
    if (!r.Complet) return RefusCode::NonTranche;
    if (r.NbSolutions == 0) return RefusCode::AucuneSolution;
    if (r.NbSolutions > 1) return RefusCode::PlusieursSolutions;
    return RefusCode::Aucun;
}
