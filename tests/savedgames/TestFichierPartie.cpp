/*
 * Checks that a game saved as 15 lines of text comes back as the same board, and that a damaged
 * text is refused with the line and field at fault. FichierPartie::Ecrit turns a board into text,
 * Lit turns text into a PartieLue or returns a reason in words, and Applique puts the PartieLue on
 * a board, which must come after an empty reason. Round trips compare boards through Photo,
 * reloading onto a board already dirty with another game. Refusals start from one small valid
 * game, changed by small text editors held in a table. Sample files read from disk go through the
 * same two paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AutoCherche.h"
#include "Entourage.h"
#include "FichierPartie.h"
#include "OutilsPlateau.h"
#include "Plateau.h"

namespace {

// --- Boards ------------------------------------------------------------------------------

// A board that already holds another game: a load must leave nothing of it. The 10 x 10
// Etoile game reaches rows and columns 6 to 9, which a 6 x 6 game does not use.
void AutrePartie(Plateau& p) {
    Nouveau(p, ModeDeJeu::Etoile10);
    JoueAuHasard(p, 99, 60);
    p.Rech.CaseDepart = 7;
    p.Rech.NbSol = 12;
}

// Reads a text onto a board the way the window does; "" when loaded.
std::string Charge(const std::string& texte, Plateau& p) {
    PartieLue partie;
    const std::string raison = FichierPartie::Lit(texte, partie);
    // Applied only when the reason is empty, so a refused text leaves p as it was.
    if (raison.empty()) FichierPartie::Applique(partie, p);
    return raison;
}

// --- Texts -------------------------------------------------------------------------------

std::vector<std::string> Decoupe(const std::string& t, const std::string& sep) {
    // Always returns at least one piece: a text without the separator comes back whole, and a text
    // that ends with it gives an empty last piece. "a\tb\t" cut at tabs gives "a", "b" and "".
    // Empty pieces in the middle are kept too, so field numbers stay right.
    std::vector<std::string> r;
    size_t debut = 0;
    for (;;) {
        const size_t f = t.find(sep, debut);
        // With no separator left, f is npos, which substr takes as "up to the end".
        r.push_back(t.substr(debut, f == std::string::npos ? f : f - debut));
        if (f == std::string::npos) return r;
        debut = f + sep.size();
    }
}

std::string Joint(const std::vector<std::string>& v, const std::string& sep) {
    std::string r;
    for (size_t i = 0; i < v.size(); ++i) {
        // The separator goes before each piece but the first, so Joint undoes Decoupe exactly,
        // empty pieces included.
        r += (i ? sep : "") + v[i];
    }
    return r;
}

// The lines of a text as written (CR LF after each).
std::vector<std::string> Lignes(const std::string& t) {
    std::vector<std::string> v = Decoupe(t, "\r\n");
    // The last CR LF makes Decoupe give one more, empty, piece, dropped below. A text that does
    // not end in CR LF fails here, since the pop would then throw away a real line.
    EXPECT_EQ(v.back(), "");
    v.pop_back();
    return v;
}
std::string Texte(const std::vector<std::string>& v) {
    // Joint puts nothing after the last piece, so the final CR LF is added here to undo what
    // Lignes removed.
    return Joint(v, "\r\n") + "\r\n";
}

// Line no (from 1), field champ (from 1) replaced; champ 0 replaces the whole line.
std::function<std::string(std::string)> Champ(int no, int champ, std::string valeur) {
    // Returns an editor to be run later on a text, so the tables can be built before any board
    // exists. The values are captured by copy because the arguments are gone by then. Nothing
    // checks the ranges: no must be a line the text has, and champ a field that line has.
    return [=](std::string t) {
        std::vector<std::string> v = Lignes(t);
        if (champ == 0) {
            v[no - 1] = valeur;
        } else {
            std::vector<std::string> c = Decoupe(v[no - 1], "\t");
            // The new value is not cut again, so one holding a tab adds fields: "0\t@" put in
            // field 11 of a grid line makes 12 fields of it.
            c[champ - 1] = valeur;
            v[no - 1] = Joint(c, "\t");
        }
        return Texte(v);
    };
}

// Gives an in-place edit the same form as Champ, for damage that is not one field or one line. The
// text is taken by value, so f works on a copy and the caller's text stays whole.
std::function<std::string(std::string)> Retouche(std::function<void(std::string&)> f) {
    return [=](std::string t) {
        f(t);
        return t;
    };
}

// A Cavalier 6 x 6 game of five numbers: the base of the refused files. DirNbre(n) is field
// n + 1 of line 12; cell (L, C) is field C + 1 of line L + 2.
const char* const CinqCoups = R"(
    1 0 0 0 0 0
    0 0 2 0 0 0
    0 0 0 0 3 0
    0 0 0 0 0 0
    0 0 0 0 0 4
    0 0 0 5 0 0)";

// A full tour, from 1 on (0,0) to 36 on (4,1): the board on which the game is won.
const char* const TourCavalier = R"(
     1 28  9 20  3 30
    10 21  2 29 16 19
    35  8 27 18 31  4
    22 11 34 15 26 17
     7 36 13 24  5 32
    12 23  6 33 14 25)";

// Both targets of the corner are taken: no move left after 4.
const char* const Bloquee = R"(
    4 0 0 0 0 0
    0 0 3 0 0 0
    0 1 0 0 0 0
    0 0 0 2 0 0
    0 0 0 0 0 0
    0 0 0 0 0 0)";

// A 10 x 10 board with no number.
const char* const Vide = "";

std::string TexteDe(ModeDeJeu mode, const char* position) {
    Plateau p;
    Joue(p, mode, position);
    return FichierPartie::Ecrit(p);
}

// Compares what the 15 lines hold: the mode, the two search fields, all 100 cells, even those a 6
// x 6 game leaves unused, and the 101 directions, index 0 included.
bool Pareil(const PartieLue& a, const PartieLue& b) {
    return a.Mode == b.Mode && a.CaseDepart == b.CaseDepart && a.NbSol == b.NbSol &&
           std::equal(&a.Carre[0][0], &a.Carre[0][0] + 100, &b.Carre[0][0]) &&
           std::equal(a.DirNbre, a.DirNbre + 101, b.DirNbre);
}

// Removes one final line end, whether CR LF, LF or CR: the first pop takes the last character, the
// second a CR left before an LF. The text must not be empty.
std::string SansFin(std::string t) {
    t.pop_back();
    if (!t.empty() && t.back() == '\r') t.pop_back();
    return t;
}

// Stops a search at its n-th frame.
class ArretAuCadre : public Entourage {
  public:
    explicit ArretAuCadre(int n) : Reste(n) {}
    // A clock that stands still, so that elapsed time is the same in every run and only the count
    // of frames decides where the search stops.
    int64_t Ticks() override { return 0; }
    void AfficheCarre(int16_t) override {
        // Equality, not "at most 0", makes the request go out once; later frames take the counter
        // below zero with no effect. The search sees the request only if it was given the token of
        // this same object's Arret.
        if (--Reste == 0) Arret.request_stop();
    }
    SourceArret Arret;

  private:
    int Reste;
};

} // namespace

// --- Writing -----------------------------------------------------------------------------

TEST(EcritPartie, QuinzeLignesExactes) {
    Plateau p;
    Joue(p, ModeDeJeu::Cavalier6, R"(
        1 0 0 0 0 0
        0 0 2 0 0 0
        0 0 0 0 0 0
        0 0 0 0 0 0
        0 0 0 0 0 0
        0 0 0 0 0 0)");
    // Cavalier6 is written as 3. Then come ten grid lines whatever the size of the board, the line
    // of directions, the two search fields and the end marker: 1 + 10 + 1 + 2 + 1 = 15 lines.
    std::string attendu = "3\r\n";
    attendu += "1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t@\r\n";
    attendu += "0\t0\t2\t0\t0\t0\t0\t0\t0\t0\t@\r\n";
    for (int r = 2; r < 10; ++r) {
        attendu += "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t@\r\n";
    }
    attendu += "0\t0\t"; // DirNbre(0), then the knight step (1, 2) from 1 to 2
    // Fields for 2 to 100: the last number played has no step after it, so its direction is -1,
    // like those of the numbers not yet played. With the two fields above this makes 101 numbers.
    for (int i = 2; i <= 100; ++i) {
        attendu += "-1\t";
    }
    attendu += "@\r\n15\r\n0\r\n@@@\r\n";
    EXPECT_EQ(FichierPartie::Ecrit(p), attendu);
}

// --- Round trips -------------------------------------------------------------------------

class AllerRetour : public ::testing::TestWithParam<ModeDeJeu> {};

TEST_P(AllerRetour, NouvellePartieEtMilieuDePartie) {
    const ModeDeJeu mode = GetParam();
    // No number, a single one with no step yet, and a game long enough to have a real path.
    for (int coups : {0, 1, 25}) {
        SCOPED_TRACE("coups " + std::to_string(coups));
        Plateau p;
        Nouveau(p, mode);
        JoueAuHasard(p, 7 + Modes::Indice(mode), coups);
        // A random game may block early; ten numbers are already a game in the middle.
        ASSERT_GE(p.Nombre(), std::min(coups, 10));
        const std::string texte = FichierPartie::Ecrit(p);

        Plateau q;
        AutrePartie(q);
        ASSERT_EQ(Charge(texte, q), "");
        EXPECT_EQ(q.ModeJeu(), mode);
        EXPECT_EQ(Photo(q), Photo(p));
        EXPECT_EQ(FichierPartie::Ecrit(q), texte);
        // None of the 15 lines holds the current cell or the colour, so loading must set them
        // itself. With no number on the board there is no current cell, whatever the game held
        // before.
        if (coups == 0) {
            EXPECT_EQ(q.CL(), Plateau::PasDeCase);
            EXPECT_EQ(q.CC(), Plateau::PasDeCase);
            EXPECT_EQ(q.CoulCase(), CoulEnCours);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, AllerRetour, ::testing::ValuesIn(Modes::Tous));

TEST(AllerRetourFin, PlateauPleinEtPlateauBloque) {
    for (auto [position, couleur] : {std::pair{TourCavalier, CoulGagne}, {Bloquee, CoulBloque}}) {
        Plateau p;
        Joue(p, ModeDeJeu::Cavalier6, position);
        Plateau q;
        AutrePartie(q);
        ASSERT_EQ(Charge(FichierPartie::Ecrit(p), q), "");
        // The colour is not in the file and has to be found again from the grid: 36 numbers placed
        // means won. In the other game, 4 stands on (0,0) and its only two targets, (1,2) and
        // (2,1), hold 3 and 1, which means blocked.
        EXPECT_EQ(q.CoulCase(), couleur);
        EXPECT_EQ(Photo(q), Photo(p));
    }
}

// A full search stopped on the way is saved with its whole state in the board: reloading it
// and resuming walks on exactly as the original would have.
TEST(AllerRetourFin, RechercheSuspendueRepriseALIdentique) {
    Plateau p;
    Nouveau(p, ModeDeJeu::Cavalier6);
    ArretAuCadre arret(25);
    Cherche(p, arret, arret.Arret.get_token());
    // These checks make sure the stop fell inside the search. Had it ended before frame 25, the
    // test would pass without trying a resume.
    ASSERT_LT(p.Rech.CaseDepart, Plateau::PasDeRecherche);
    ASSERT_GT(p.Nombre(), 1);
    // In a game just played the last number's direction is -1. A stopped search keeps there the
    // direction it resumes from, the one value an ordinary round trip would not try.
    ASSERT_GE(p.DirNbre(p.Nombre()), 0) << "pas de direction de reprise : cas sans intérêt";
    p.Rech.NbSol = 4294967295u;
    const std::string texte = FichierPartie::Ecrit(p);

    Plateau q;
    AutrePartie(q);
    ASSERT_EQ(Charge(texte, q), "");
    EXPECT_EQ(Photo(q), Photo(p));

    // Each board needs its own counter and stop source, since a source once asked to stop stays
    // so. Both searches run for the same 15 frames, so a piece of state lost in the file shows as
    // two different boards.
    for (Plateau* b : {&p, &q}) {
        ArretAuCadre encore(15);
        Cherche(*b, encore, encore.Arret.get_token());
    }
    EXPECT_EQ(Photo(q), Photo(p));
}

// --- Refused files -----------------------------------------------------------------------

struct CasRefuse {
    const char* Nom;
    std::function<std::string(std::string)> Modif;
    std::string Raison; // start of the expected reason
    // Left out in most rows of the table, which then damage the five-number game; a row for the 10
    // x 10 board gives both this and the position.
    ModeDeJeu Mode = Cavalier6;
    const char* Position = CinqCoups;
};

// GoogleTest finds this by its name and argument type and prints the case's name on failure,
// instead of the bytes of the structure.
void PrintTo(const CasRefuse& c, std::ostream* os) {
    *os << c.Nom;
}

class FichierRefuse : public ::testing::TestWithParam<CasRefuse> {};

TEST_P(FichierRefuse, RaisonQuiNommeLaLigneEtLeChamp) {
    const CasRefuse& cas = GetParam();
    const std::string texte = cas.Modif(TexteDe(cas.Mode, cas.Position));
    PartieLue partie;
    // Marks put in before the read: Lit must fill the caller's structure only once the whole text
    // is accepted, so both must still be there after two refusals.
    partie.NbSol = 77;
    partie.Carre[3][3] = 5;
    const std::string raison = FichierPartie::Lit(texte, partie);
    EXPECT_TRUE(raison.starts_with(cas.Raison)) << "raison : " << raison;
    // Refused in English too, for the same fault, with no French left.
    const std::string anglais = FichierPartie::Lit(texte, partie, "en");
    EXPECT_NE(anglais, raison);
    // " :" is in the list because French puts a space before the colon and English does not.
    for (const char* francais : {"«", " :", "ligne", "champ", " à "})
        EXPECT_EQ(anglais.find(francais), std::string::npos) << anglais;
    // Nothing of a refused file reaches the caller.
    EXPECT_EQ(partie.NbSol, 77u);
    EXPECT_EQ(partie.Carre[3][3], 5);
    EXPECT_EQ(partie.Mode, Etoile10);
}

const CasRefuse CasRefuses[] = {
    // Line 1: the mode.
    {"mode_4", Champ(1, 0, "4"), "ligne 1 : valeur hors limites (0 à 3)"},
    {"mode_negatif", Champ(1, 0, "-1"), "ligne 1 : valeur hors limites (0 à 3)"},
    {"mode_suivi_d_une_tab", Champ(1, 0, "3\t"), "ligne 1 : nombre mal écrit"},
    // Numbers not in canonical decimal, on the cell of the 1.
    {"plus", Champ(2, 1, "+1"), "ligne 2, champ 1 : nombre mal écrit (« +1 »)"},
    {"zero_en_tete", Champ(2, 1, "01"), "ligne 2, champ 1 : nombre mal écrit"},
    {"blanc_devant", Champ(2, 1, " 1"), "ligne 2, champ 1 : nombre mal écrit"},
    {"blanc_derriere", Champ(2, 1, "1 "), "ligne 2, champ 1 : nombre mal écrit"},
    {"decimal", Champ(2, 1, "1.0"), "ligne 2, champ 1 : nombre mal écrit"},
    {"champ_vide", Champ(2, 1, ""), "ligne 2, champ 1 : champ vide"},
    {"moins_zero", Champ(2, 2, "-0"), "ligne 2, champ 2 : nombre mal écrit"},
    {"octet_nul", Champ(2, 2, std::string(1, '\0')), "ligne 2, champ 2 : nombre mal écrit"},
    {"vingt_chiffres", Champ(2, 2, "99999999999999999999"),
     "ligne 2, champ 2 : valeur hors limites (0 à 36)"},
    // Grid values against the mode of line 1.
    {"37_sur_6x6", Champ(4, 6, "37"), "ligne 4, champ 6 : valeur hors limites (0 à 36)"},
    {"100_sur_6x6", Champ(7, 1, "100"), "ligne 7, champ 1 : valeur hors limites (0 à 36)"},
    {"negatif_dans_la_grille", Champ(3, 1, "-1"), "ligne 3, champ 1 : valeur hors limites"},
    {"101_sur_10x10", Champ(11, 10, "101"), "ligne 11, champ 10 : valeur hors limites (0 à 100)",
     Etoile10, Vide},
    {"100_seul_sur_10x10", Champ(11, 10, "100"), "lignes 2 à 11 : le nombre 1 manque", Etoile10,
     Vide},
    // The "@" markers and the number of fields.
    {"onze_nombres", Champ(2, 11, "0"), "ligne 2, champ 11 : « @ » attendu"},
    {"arobase_et_blanc", Champ(5, 11, "@ "), "ligne 5, champ 11 : « @ » attendu"},
    {"champ_de_trop", Champ(2, 11, "0\t@"),
     "ligne 2 : 11 champs attendus (10 nombres puis « @ »), 12 trouvés"},
    {"arobase_manquant", Retouche([](std::string& t) { t.erase(t.find("\t@") + 1, 1); }),
     "ligne 2, champ 11 : « @ » attendu"},
    {"neuf_nombres", Champ(6, 0, "0\t0\t0\t0\t0\t0\t0\t0\t0\t@"), "ligne 6 : 11 champs attendus"},
    {"chemin_court", Retouche([](std::string& t) { t.erase(t.find("\t-1\t@"), 3); }),
     "ligne 12 : 102 champs attendus (101 nombres puis « @ »), 101 trouvés"},
    {"chemin_sans_dernier_arobase", Champ(12, 102, ""), "ligne 12, champ 102 : « @ » attendu"},
    {"chemin_sans_arobase", Champ(12, 102, "-1"), "ligne 12, champ 102 : « @ » attendu"},
    // Directions.
    {"direction_8", Champ(12, 3, "8"), "ligne 12, champ 3 : valeur hors limites (-1 à 7)"},
    {"direction_moins_2", Champ(12, 50, "-2"), "ligne 12, champ 50 : valeur hors limites (-1 à 7)"},
    {"direction_manquante", Champ(12, 3, "-1"),
     "ligne 12, champ 3 : pas de direction du nombre 2 au nombre 3"},
    {"direction_vers_une_autre_case", Champ(12, 3, "1"),
     "ligne 12, champ 3 : la direction 1 ne mène pas au nombre 3"},
    {"direction_hors_plateau", Champ(12, 2, "4"),
     "ligne 12, champ 2 : la direction 4 sort du plateau après le nombre 1"},
    // Grid and path that do not agree.
    {"nombre_1_absent", Champ(2, 1, "0"), "lignes 2 à 11 : le nombre 1 manque dans la grille"},
    {"trou_dans_le_chemin", Champ(4, 5, "0"),
     "ligne 12, champ 3 : la direction 0 ne mène pas au nombre 3"},
    {"nombre_en_double", Champ(7, 1, "3"),
     "lignes 2 à 11 : les nombres 1 à 5 n'occupent pas chacun une case et une seule"},
    {"nombre_hors_plateau_6x6", Champ(8, 1, "6"), "ligne 8, champ 1 : case hors du plateau 6 × 6"},
    {"nombre_hors_plateau_6x6_colonne", Champ(2, 7, "6"),
     "ligne 2, champ 7 : case hors du plateau 6 × 6"},
    // The full-search fields.
    {"case_depart_16", Champ(13, 0, "16"), "ligne 13 : valeur hors limites (0 à 15)"},
    {"case_depart_negative", Champ(13, 0, "-1"), "ligne 13 : valeur hors limites (0 à 15)"},
    {"nbsol_au_dela_de_uint32", Champ(14, 0, "4294967296"),
     "ligne 14 : valeur hors limites (0 à 4294967295)"},
    {"nbsol_negatif", Champ(14, 0, "-1"), "ligne 14 : valeur hors limites (0 à 4294967295)"},
    {"nbsol_non_canonique", Champ(14, 0, "007"), "ligne 14 : nombre mal écrit"},
    // The end of the file.
    {"fin_avec_blanc", Champ(15, 0, "@@@ "), "ligne 15 : « @@@ » attendu"},
    {"fin_courte", Champ(15, 0, "@@"), "ligne 15 : « @@@ » attendu"},
    {"sans_ligne_15", Retouche([](std::string& t) { t.resize(t.size() - 5); }),
     "ligne 15 : absente"},
    {"coupe_apres_7_lignes", Retouche([](std::string& t) {
         size_t p = 0;
         for (int i = 0; i < 7; ++i) {
             p = t.find("\r\n", p) + 2;
         }
         t.resize(p);
     }),
     "ligne 8 : absente"},
    {"fichier_vide", Retouche([](std::string& t) { t.clear(); }), "fichier vide"},
    {"bom_seul", Retouche([](std::string& t) { t = "\xEF\xBB\xBF"; }), "fichier vide"},
    {"double_bom", Retouche([](std::string& t) { t = "\xEF\xBB\xBF\xEF\xBB\xBF" + t; }),
     "ligne 1 : nombre mal écrit"},
    {"utf16", Retouche([](std::string& t) { t = "\xFF\xFE" + t; }), "ligne 1 : nombre mal écrit"},
};

// The case names become part of the test names, so they must be unique and made only of letters,
// digits and underscores, without accents or spaces.
INSTANTIATE_TEST_SUITE_P(Cas, FichierRefuse, ::testing::ValuesIn(CasRefuses),
                         [](const auto& info) { return std::string(info.param.Nom); });

// The check on the path alone counts only the cells of the 6 x 6 board: a step through the
// unused rows 6 to 9 lets a 2 stand outside while a second 2 sits on the board. The reader
// must refuse what the path check lets through.
TEST(FichierRefuseHorsPlateau, NombreCacheQueLeControleDuCheminLaissePasser) {
    // Cells left out are 0. The 2 stands twice: on (0,0), inside the 6 x 6 board and off the path,
    // and on (6,5), outside the board and on the path.
    const int16_t grille[10][10] = {
        {2, 0, 0, 0, 0, 0}, {}, {}, {}, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 3, 0, 0}, {0, 0, 0, 0, 0, 2},
    };
    Plateau s;
    Nouveau(s, ModeDeJeu::Cavalier6);
    for (int L = 0; L < 10; ++L) {
        for (int C = 0; C < 10; ++C) {
            // Written straight into the board's data, as playing could not put a number outside
            // the board.
            AccesPlateau::Carre(s, L, C) = grille[L][C];
        }
    }
    AccesPlateau::DirNbre(s, 0) = 0;
    AccesPlateau::DirNbre(s, 1) = 1; // (4, 4) -> (6, 5), outside the board
    AccesPlateau::DirNbre(s, 2) = 4; // (6, 5) -> (5, 3)
    AccesPlateau::Nombre(s) = 3;
    const std::string texte = FichierPartie::Ecrit(s);
    // Shows that the path check does accept this board: each step lands on the next number, and 1,
    // 2 and 3 are each found once among the 36 cells. The refusal below therefore comes from the
    // reader's own check of the unused cells.
    ASSERT_TRUE(s.ControleCarre());

    PartieLue partie;
    EXPECT_EQ(FichierPartie::Lit(texte, partie),
              "ligne 8, champ 6 : case hors du plateau 6 × 6, elle doit valoir 0");
}

// --- Accepted variants -------------------------------------------------------------------

TEST(FichierAccepte, FinsDeLigneBomEtValeursExtremes) {
    const std::string base = TexteDe(Cavalier6, CinqCoups);
    PartieLue attendu;
    ASSERT_EQ(FichierPartie::Lit(base, attendu), "");

    const auto remplace = [](std::string t, const std::string& par) {
        // p moves past what was just put in, so the replacement is never searched again.
        for (size_t p = 0; (p = t.find("\r\n", p)) != std::string::npos; p += par.size()) {
            t.replace(p, 2, par);
        }
        return t;
    };
    std::string mixte = base;
    // The first line end becomes LF and the last one CR, with CR LF kept between them: all three
    // kinds in one text.
    mixte.replace(mixte.find("\r\n"), 2, "\n");
    mixte.replace(mixte.rfind("\r\n"), 2, "\r");
    const std::pair<const char*, std::string> variantes[] = {
        {"LF", remplace(base, "\n")},
        {"CR", remplace(base, "\r")},
        {"mixte", mixte},
        {"BOM", "\xEF\xBB\xBF" + base},
        {"BOM et LF", "\xEF\xBB\xBF" + remplace(base, "\n")},
        {"sans saut de ligne final", SansFin(base)},
        {"sans saut de ligne final, LF", SansFin(remplace(base, "\n"))},
        // Nothing after the end marker is read: a blank line an editor added, or any text.
        {"ligne vide après la fin", base + "\r\n"},
        {"texte après la fin", base + "3\r\nnotes\tlibres\n"},
        {"« @@@ » sans fin de ligne, puis du texte", SansFin(base) + "\rx"},
    };
    // Every variant must give the same data as the base text, not merely be accepted.
    for (const auto& [nom, texte] : variantes) {
        PartieLue lu;
        ASSERT_EQ(FichierPartie::Lit(texte, lu), "") << nom;
        EXPECT_TRUE(Pareil(lu, attendu)) << nom;
    }

    // The top of every range.
    const std::string hauts =
        Champ(14, 0, "4294967295")(Champ(13, 0, "15")(Champ(12, 101, "7")(base)));
    PartieLue lu;
    ASSERT_EQ(FichierPartie::Lit(hauts, lu), "");
    EXPECT_EQ(lu.NbSol, 4294967295u);
    EXPECT_EQ(lu.CaseDepart, 15);
    EXPECT_EQ(lu.DirNbre[100], 7);
    EXPECT_EQ(lu.Carre[5][3], 5);
}

// --- Sample files ------------------------------------------------------------------------

namespace {
std::vector<std::filesystem::path> Fichiers(const char* dossier) {
    std::vector<std::filesystem::path> r;
    // DOSSIER_PARTIES must be defined by the build as the path of the samples folder. If the
    // folder is missing, the iterator throws and the test fails.
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(DOSSIER_PARTIES) / dossier)) {
        if (e.is_regular_file()) r.push_back(e.path());
    }
    // The directory gives its entries in no set order; sorting keeps runs and their messages
    // alike.
    std::sort(r.begin(), r.end());
    return r;
}

std::string Contenu(const std::filesystem::path& f) {
    // Binary, so that CR LF reaches the reader untouched on every platform. A file that cannot be
    // opened gives an empty text.
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

TEST(FichiersExemples, BonsAcceptesEtReecritsPareil) {
    const auto bons = Fichiers("bons");
    // Without a minimum, an empty folder would let the loop below pass with nothing tested.
    ASSERT_GE(bons.size(), 5u);
    for (const auto& f : bons) {
        PartieLue lu;
        const std::string texte = Contenu(f);
        ASSERT_EQ(FichierPartie::Lit(texte, lu), "") << f;
        Plateau q;
        AutrePartie(q);
        FichierPartie::Applique(lu, q);
        PartieLue relu;
        ASSERT_EQ(FichierPartie::Lit(FichierPartie::Ecrit(q), relu), "") << f;
        // The data is compared, not the text: a sample may have LF ends or a BOM, which the reader
        // accepts but Ecrit does not write back.
        EXPECT_TRUE(Pareil(lu, relu)) << f;
    }
}

TEST(FichiersExemples, MauvaisRefusesPourLeurDefaut) {
    const std::map<std::string, std::string> raisons = {
        {"chemin-incoherent", "ligne 12, champ 3 : la direction 1 ne mène pas au nombre 3"},
        {"direction-8", "ligne 12, champ 3 : valeur hors limites (-1 à 7)"},
        {"hors-limites-6x6", "ligne 4, champ 6 : valeur hors limites (0 à 36)"},
        {"mode-inconnu", "ligne 1 : valeur hors limites (0 à 3)"},
        {"nbsol-trop-grand", "ligne 14 : valeur hors limites (0 à 4294967295)"},
        {"nombre-cache-hors-plateau-6x6", "ligne 8, champ 6 : case hors du plateau 6 × 6"},
        {"nombre-en-double", "lignes 2 à 11 : les nombres 1 à 5 n'occupent pas"},
        {"onze-nombres", "ligne 2 : 11 champs attendus"},
        {"plus-un", "ligne 2, champ 1 : nombre mal écrit (« +1 »)"},
        {"sans-ligne-de-fin", "ligne 15 : absente"},
        {"vide", "fichier vide"},
    };
    const auto mauvais = Fichiers("mauvais");
    // With the lookup below, equal counts tie folder and table together: a file without an entry
    // fails, and so does an entry without its file, provided no two files share a stem.
    EXPECT_EQ(mauvais.size(), raisons.size());
    for (const auto& f : mauvais) {
        // The key is the file's name without its extension, so renaming a sample means renaming
        // its entry.
        const auto r = raisons.find(f.stem().string());
        ASSERT_NE(r, raisons.end()) << f << " : donner ici le défaut qu'il montre";
        PartieLue lu;
        const std::string raison = FichierPartie::Lit(Contenu(f), lu);
        EXPECT_TRUE(raison.starts_with(r->second)) << f << " : " << raison;
        // The same reason in English, in English typography.
        const std::string anglais = FichierPartie::Lit(Contenu(f), lu, "en");
        EXPECT_FALSE(anglais.empty()) << f;
        EXPECT_NE(anglais, raison) << f;
        for (const char* francais : {"«", " :", "ligne", "champ", "nombre"})
            EXPECT_EQ(anglais.find(francais), std::string::npos) << f << " : " << anglais;
    }
    // A few reasons whole.
    PartieLue lu;
    EXPECT_EQ(FichierPartie::Lit("", lu, "en"), "empty file");
    EXPECT_EQ(FichierPartie::Lit("3\r\n+1", lu, "en"),
              "line 2: 11 fields expected (10 numbers then \u201C@\u201D), 1 found");
}
