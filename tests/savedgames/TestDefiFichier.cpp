// A défi in a saved game: the 16th line after the 15 that any reader knows.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "CodeDefi.h"
#include "Defi.h"
#include "FichierPartie.h"
#include "Plateau.h"
#include "Tour6.h"

namespace {


int CaseDuTour(int n) {
    std::istringstream in(Tour6);
    int v, i = 0;
    while (in >> v) {
        if (v == n) return i;
        ++i;
    }
    return -1;
}

// The défi: 1, 2, 3, 10, 20 and 36 of the tour given.
Defi DefiTour() {
    Defi d(ModeDeJeu::Cavalier6);
    for (int n : {1, 2, 3, 10, 20, 36})
        d.CaseDe[n] = static_cast<int8_t>(CaseDuTour(n));
    return d;
}

// The défi played up to 4: the givens 1 to 3, then the player's 4.
void JoueJusqua4(Plateau& p) {
    p.ChgtModeJeu(ModeDeJeu::Cavalier6);
    p.InitCarre(true);
    for (int n = 1; n <= 4; ++n) {
        const int c = CaseDuTour(n);
        p.PoseNombre(static_cast<int16_t>(c / 6), static_cast<int16_t>(c % 6));
    }
}

std::string SansLigne16(const std::string& t) {
    size_t pos = 0;
    for (int i = 0; i < 15; ++i)
        pos = t.find("\r\n", pos) + 2;
    return t.substr(0, pos);
}

} // namespace

TEST(DefiFichier, AllerRetourEtLectureAncienne) {
    Plateau p;
    JoueJusqua4(p);
    ASSERT_EQ(p.Nombre(), 4);
    const Defi d = DefiTour();
    const std::string texte = FichierPartie::Ecrit(p, std::nullopt, &d);
    // Lines 1 to 15 are those of the ordinary game, then the défi's line.
    EXPECT_EQ(SansLigne16(texte), FichierPartie::Ecrit(p));
    EXPECT_EQ(texte.substr(SansLigne16(texte).size()), "Défi :@: " + CodeDefi::Ecrit(d) + "\r\n");

    PartieLue lu;
    ASSERT_EQ(FichierPartie::Lit(texte, lu), "");
    ASSERT_TRUE(lu.DefiPartie);
    EXPECT_EQ(*lu.DefiPartie, d);
    EXPECT_EQ(lu.AvisDefi, "");

    // What a reader of 15 lines sees: the same game, with no défi.
    PartieLue ancien;
    ASSERT_EQ(FichierPartie::Lit(SansLigne16(texte), ancien), "");
    EXPECT_FALSE(ancien.DefiPartie);
    Plateau q, r;
    FichierPartie::Applique(lu, q);
    FichierPartie::Applique(ancien, r);
    EXPECT_EQ(FichierPartie::Ecrit(q), FichierPartie::Ecrit(r));
    EXPECT_EQ(FichierPartie::Ecrit(q), FichierPartie::Ecrit(p));
}

// A 16th line that does not fit the first 15 leaves an ordinary game and says why.
TEST(DefiFichier, LigneQuiNeCorrespondPas) {
    Plateau p;
    JoueJusqua4(p);
    const std::string quinze = FichierPartie::Ecrit(p);
    const auto change = [](auto&& f) {
        Defi d = DefiTour();
        f(d);
        return "Défi :@: " + CodeDefi::Ecrit(d);
    };
    std::string code = CodeDefi::Ecrit(DefiTour());
    code[3] = code[3] == 'A' ? 'B' : 'A';
    struct Cas {
        std::string ligne;
        std::string langue;
        std::string avis; // "" when the défi is kept, "-" when the line is no défi's
    } cas[] = {
        {"Défi :@: " + CodeDefi::Ecrit(DefiTour()), "fr", ""},
        {"Défi :@: " + code, "fr",
         "ligne 16 : caractère de contrôle faux : une faute de frappe dans le code de défi ; la "
         "partie est lue sans son défi"},
        {"Défi :@: " + code, "en",
         "line 16: wrong check character: a typo in the challenge code; the game is read without "
         "its challenge"},
        {change([](Defi& d) {
             d = Defi(ModeDeJeu::Etoile6);
             d.CaseDe[1] = static_cast<int8_t>(CaseDuTour(1));
         }),
         "fr",
         "ligne 16 : le défi est celui d'un autre jeu que la partie ; la partie est lue sans son "
         "défi"},
        // 3 given one knight's move from 2, but not where the path put it.
        {change([](Defi& d) { d.CaseDe[3] = 3 * 6 + 1; }), "fr",
         "ligne 16 : le nombre donné 3 n'est pas sur sa case (3,1) dans la grille ; la partie est "
         "lue sans son défi"},
        // 20 given on the cell the player's 4 took.
        {change([](Defi& d) { d.CaseDe[20] = static_cast<int8_t>(CaseDuTour(4)); }), "fr",
         "ligne 16 : la case (4,5) du nombre donné 20 porte déjà le 4 ; la partie est lue sans son "
         "défi"},
        {"Une note", "fr", "-"},
    };
    for (const Cas& c : cas) {
        PartieLue lu;
        ASSERT_EQ(FichierPartie::Lit(quinze + c.ligne + "\r\n", lu, c.langue), "") << c.ligne;
        EXPECT_EQ(lu.AvisDefi, c.avis == "-" ? "" : c.avis) << c.ligne;
        EXPECT_EQ(lu.DefiPartie.has_value(), c.avis.empty()) << c.ligne;
    }
}
