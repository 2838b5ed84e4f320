// A défi in a saved game: the 16th line after the 15 that any reader knows.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "CodeDefi.h"
#include "Defi.h"
#include "FichierPartie.h"
#include "Partie.h"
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

namespace {

// The défi of DefiTour played freely: 4 in order, 15 and 30 of the tour off the chain, pencil
// marks on two free cells.
Partie DefiJoueLibrement() {
    Partie p;
    p.LanceDefi(DefiTour(), {});
    const auto cellule = [](int n) { return std::pair(CaseDuTour(n) / 6, CaseDuTour(n) % 6); };
    auto [l4, c4] = cellule(4);
    EXPECT_TRUE(p.Joue(int16_t(l4), int16_t(c4)).PlateauChange);
    for (int n : {30, 15}) {
        auto [l, c] = cellule(n);
        EXPECT_TRUE(p.PlaceNombre(int16_t(n), int16_t(l), int16_t(c)).PlateauChange);
    }
    EXPECT_TRUE(p.BasculeNote(0, 1, 34).PlateauChange);
    EXPECT_TRUE(p.BasculeNote(0, 1, 8).PlateauChange);
    EXPECT_TRUE(p.BasculeNote(5, 5, 29).PlateauChange);
    return p;
}

} // namespace

TEST(DefiFichier, PlacesHorsOrdreEtNotesAllerRetour) {
    const Partie p = DefiJoueLibrement();
    const std::string texte = FichierPartie::Ecrit(p.Jeu());
    // The tour has 15 on (3,1) and 30 on (3,4).
    const std::string apres16 = "Placés :@: 15 3 1; 30 3 4\r\nNotes :@: 0 1 8 34; 5 5 29\r\n";
    ASSERT_TRUE(texte.ends_with(apres16)) << texte;
    // The first 16 lines are what a reader of 16 lines reads: the chain up to 4 and the défi.
    const std::string seize = texte.substr(0, texte.size() - apres16.size());
    Plateau q;
    JoueJusqua4(q);
    const Defi d = DefiTour();
    EXPECT_EQ(seize, FichierPartie::Ecrit(q, std::nullopt, &d));

    PartieLue lu;
    ASSERT_EQ(FichierPartie::Lit(texte, lu), "");
    EXPECT_EQ(lu.HorsOrdre, (std::vector<NombrePlace>{{15, 3, 1}, {30, 3, 4}}));
    EXPECT_EQ(lu.Notes, (std::vector<NotesCase>{{0, 1, {8, 34}}, {5, 5, {29}}}));
    Partie r;
    r.Charge(FichierPartie::Position(lu), DebutPartie::Fichier);
    for (int16_t L = 0; L < 6; ++L)
        for (int16_t C = 0; C < 6; ++C) {
            EXPECT_EQ(r.Jeu().NombreSurCase(L, C), p.Jeu().NombreSurCase(L, C));
            EXPECT_EQ(r.Jeu().Notes(L, C), p.Jeu().Notes(L, C));
        }
    EXPECT_EQ(r.Jeu().Nombre(), 4);
    EXPECT_EQ(FichierPartie::Ecrit(r.Jeu()), texte);
    // Undo takes the numbers back, those off the chain first.
    EXPECT_TRUE(r.RetireDernier().PlateauChange);
    EXPECT_EQ(r.Jeu().NombreSurCase(3, 4), 0);
    EXPECT_EQ(r.Jeu().NombreSurCase(3, 1), 15);
}

// A player's last number that the given after it does not follow leaves the 15 lines for the
// line of numbers placed: a reader of 16 lines replays the chain by the board's play, which
// would refuse it.
TEST(DefiFichier, LeDernierQueLeDonneSuivantNeSuitPas) {
    const Defi d = DefiTour();
    Partie p;
    p.LanceDefi(d, {});
    for (int n = 4; n <= 8; ++n)
        ASSERT_TRUE(p.Joue(int16_t(CaseDuTour(n) / 6), int16_t(CaseDuTour(n) % 6)).PlateauChange);
    int x = -1;
    for (int c = 0; c < 36 && x < 0; ++c)
        if (p.Jeu().NombreSurCase(int16_t(c / 6), int16_t(c % 6)) == 0 &&
            Defi::EstUnCoup(d.Mode, CaseDuTour(8), c) &&
            !Defi::EstUnCoup(d.Mode, c, CaseDuTour(10)))
            x = c;
    ASSERT_GE(x, 0);
    ASSERT_TRUE(p.PlaceNombre(9, int16_t(x / 6), int16_t(x % 6)).PlateauChange);
    ASSERT_EQ(p.Jeu().Nombre(), 9);
    const std::string texte = FichierPartie::Ecrit(p.Jeu());
    EXPECT_NE(
        texte.find("Placés :@: 9 " + std::to_string(x / 6) + ' ' + std::to_string(x % 6) + "\r\n"),
        std::string::npos)
        << texte;
    PartieLue seize, lu;
    ASSERT_EQ(FichierPartie::Lit(texte.substr(0, texte.find("Placés")), seize), "");
    EXPECT_EQ(FichierPartie::Position(seize)->Nombre(), 8);
    ASSERT_EQ(FichierPartie::Lit(texte, lu), "");
    EXPECT_EQ(FichierPartie::Position(lu)->Nombre(), 9);
}

TEST(DefiFichier, LignesApresLa16eRefuseesAvecLeurRaison) {
    Plateau p;
    JoueJusqua4(p);
    const Defi d = DefiTour();
    const std::string seize = FichierPartie::Ecrit(p, std::nullopt, &d);
    struct Cas {
        std::string lignes;
        std::string raison; // "" when the file is read
    } cas[] = {
        {"Placés :@: 15 1 0\r\nUne note\r\nNotes :@: 0 1 8", ""},
        {"Placés :@: 15 1 2", "ligne 17, entrée 1 : la case (1,2) porte déjà le 2"},
        {"Placés :@: 10 0 1", "ligne 17, entrée 1 : le 10 est un nombre donné du défi"},
        {"Placés :@: 4 0 1", "ligne 17, entrée 1 : le 4 est déjà sur le plateau"},
        {"Placés :@: 15 0 1; 15 0 2", "ligne 17, entrée 2 : le 15 est déjà sur le plateau"},
        {"Placés :@: 15 0 1; 16 0 1", "ligne 17, entrée 2 : la case (0,1) porte déjà le 15"},
        {"Placés :@: 15 0 1;", "ligne 17, entrée 1 : nombre mal écrit (« 1; »)"},
        {"Placés :@: 15 6 0", "ligne 17, entrée 1 : valeur hors limites (0 à 5)"},
        {"Placés :@: 37 0 1", "ligne 17, entrée 1 : valeur hors limites (1 à 36)"},
        {"Placés :@: 015 0 1", "ligne 17, entrée 1 : nombre mal écrit (« 015 »)"},
        {"Placés :@: 15 0", "ligne 17, entrée 1 : 3 nombres attendus (nombre, ligne, colonne), "
                            "2 trouvés"},
        {"Placés :@: ", "ligne 17, entrée 1 : 3 nombres attendus (nombre, ligne, colonne), 1 "
                        "trouvés"},
        {"Placés :@: 15 0 1\r\nPlacés :@: 16 0 2", "ligne 18 : une seconde ligne « Placés »"},
        {"Notes :@: 0 1 5 3", "ligne 17, entrée 1 : notes attendues en ordre croissant, sans "
                              "doublon"},
        {"Notes :@: 0 1", "ligne 17, entrée 1 : la ligne, la colonne puis au moins une note "
                          "attendues, 2 nombres trouvés"},
        {"Notes :@: 0 0 5", "ligne 17, entrée 1 : la case (0,0) porte le 1 : pas de notes sur un "
                            "nombre"},
        {"Placés :@: 15 0 1\r\nNotes :@: 0 1 5",
         "ligne 18, entrée 1 : la case (0,1) porte le 15 : pas de notes sur un nombre"},
        {"Notes :@: 0 1 5; 0 1 6", "ligne 17, entrée 2 : la case (0,1) a déjà ses notes"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lignes);
        PartieLue lu;
        EXPECT_EQ(FichierPartie::Lit(seize + c.lignes + "\r\n", lu), c.raison);
    }
    PartieLue lu;
    EXPECT_EQ(FichierPartie::Lit(seize + "Placés :@: 15 1 2\r\n", lu, "en"),
              "line 17, entry 1: the cell (1,2) already holds 2");
    // Without a défi, such lines have nothing to stand on; with a défi set aside, they go with it.
    const std::string quinze = FichierPartie::Ecrit(p);
    EXPECT_EQ(FichierPartie::Lit(quinze + "Placés :@: 15 1 0\r\n", lu),
              "ligne 16 : des nombres placés ou des notes sans défi à la ligne 16");
    std::string code = CodeDefi::Ecrit(d);
    code[3] = code[3] == 'A' ? 'B' : 'A';
    ASSERT_EQ(FichierPartie::Lit(quinze + "Défi :@: " + code + "\r\nPlacés :@: 15 1 0\r\n", lu),
              "");
    EXPECT_FALSE(lu.DefiPartie);
    EXPECT_TRUE(lu.HorsOrdre.empty());
    EXPECT_FALSE(lu.AvisDefi.empty());
}
