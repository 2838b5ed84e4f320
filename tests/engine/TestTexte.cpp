/*
 * Checks the text conversions of Texte against fixed expected strings: numbers grouped in threes,
 * search times, and the strict reading of a decimal integer. Each table is run in one loop whose
 * failure message prints the value at fault, so a new case is just a new row.
 */
#include <gtest/gtest.h>

#include "Texte.h"

TEST(Texte, ChiffresGroupesParTrois) {
    // The minus sign does not count as a digit: -1234 groups as "-1 234". The last row is the
    // largest unsigned 32-bit number, which needs the 64-bit parameter.
    const std::pair<int64_t, const char*> cas[] = {{0, "0"},
                                                   {7, "7"},
                                                   {999, "999"},
                                                   {1000, "1 000"},
                                                   {1234567, "1 234 567"},
                                                   {-1234, "-1 234"},
                                                   {4294967295LL, "4 294 967 295"}};
    for (const auto& [n, attendu] : cas)
        EXPECT_EQ(Texte::Groupe(n), attendu) << n;
}

TEST(Texte, DureeDeRecherche) {
    // 3723.45 s is 3600 + 120 + 3 s and 45 hundredths, hence 0001:02:03'45.
    EXPECT_EQ(Texte::Duree(3723.45), "0001:02:03'45");
    EXPECT_EQ(Texte::Duree(0), "0000:00:00'00");
    // Hundredths are cut, not rounded: rounding 59.999 would give 60.00 and carry into the
    // minutes.
    EXPECT_EQ(Texte::Duree(59.999), "0000:00:59'99");
}

TEST(Texte, DecimalCanonique) {
    // A number has a single accepted spelling, so "+1", "01", "-0" and padded texts give no value.
    // 4294967296 passes because it fits in 64 bits; the nineteen nines exceed the int64_t maximum
    // and are refused rather than wrapped.
    const std::pair<const char*, std::optional<int64_t>> cas[] = {{"0", 0},
                                                                  {"7", 7},
                                                                  {"-1", -1},
                                                                  {"100", 100},
                                                                  {"", {}},
                                                                  {"-", {}},
                                                                  {"+1", {}},
                                                                  {"01", {}},
                                                                  {" 1", {}},
                                                                  {"1 ", {}},
                                                                  {"1.0", {}},
                                                                  {"-0", {}},
                                                                  {"1e3", {}},
                                                                  {"4294967296", 4294967296LL},
                                                                  {"9999999999999999999", {}}};
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(Texte::LitCanonique(texte), attendu) << texte;
    EXPECT_EQ(Texte::Canonique(-12), "-12");
}
