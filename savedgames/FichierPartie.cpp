/*
 * Turns a saved game into text and back: 15 fixed lines (mode, ten grid rows, directions, two
 * search figures, end marker), then optional lines for a défi, its numbers placed off the chain
 * and its pencil marks. Reading goes from form to meaning: Lit cuts the text into lines, checks
 * each field's writing and range, runs the path check on a scratch board, then compares the défi
 * and its extra lines with the grid. Each check returns its reason as text in the player's
 * language, and an empty string means success. The caller's PartieLue is written only once
 * everything has passed. Writing goes through a Plateau for the fixed lines, and a game with
 * givens then adds what that board does not show.
 */
#include "FichierPartie.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "JeuDefi.h"
#include "JeuPlateau.h"
#include "Plateau.h"
#include "Texte.h"

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::string_view FinDeLigne = "\r\n";
constexpr int NbLignes = 15;
// One entry for each index from 0 to 100. Entry i is the direction from number i to number i + 1,
// so the path check starts at entry 1 and passes over entry 0.
constexpr int NbDirNbre = 101;

// The highest number a grid cell or a free entry may hold: a side of 6 gives 36. Lit uses it as
// the upper bound of the grid fields.
int16_t NbCasesDuMode(ModeDeJeu mode) {
    return static_cast<int16_t>(Modes::Cote(mode) * Modes::Cote(mode));
}
int16_t MaxLCDuMode(ModeDeJeu mode) {
    return static_cast<int16_t>(Modes::Cote(mode) - 1);
}

// The reasons a file is refused, in the languages the player may read them in; %1, %2...: the
// figures, in this order in both.
struct Raison {
    const char* fr;
    const char* en;
};
constexpr Raison RLigne{"ligne %1 : ", "line %1: "};
constexpr Raison RLigneChamp{"ligne %1, champ %2 : ", "line %1, field %2: "};
constexpr Raison RCite{" (« %1 »)", " (“%1”)"};
constexpr Raison RChampVide{"champ vide", "empty field"};
constexpr Raison RHorsLimites{"valeur hors limites (%1 à %2)", "value out of range (%1 to %2)"};
constexpr Raison RMalEcrit{"nombre mal écrit", "badly written number"};
constexpr Raison RNbChamps{"%1 champs attendus (%2 nombres puis « @ »), %3 trouvés",
                           "%1 fields expected (%2 numbers then “@”), %3 found"};
constexpr Raison RArobase{"« @ » attendu", "“@” expected"};
constexpr Raison RSansUn{"lignes 2 à 11 : le nombre 1 manque dans la grille",
                         "lines 2 to 11: the number 1 is missing from the grid"};
constexpr Raison RSansDirection{"pas de direction du nombre %1 au nombre %2",
                                "no direction from number %1 to number %2"};
constexpr Raison RHorsPlateau{"la direction %1 sort du plateau après le nombre %2",
                              "direction %1 leaves the board after number %2"};
constexpr Raison RMauvaiseDirection{"la direction %1 ne mène pas au nombre %2",
                                    "direction %1 does not lead to number %2"};
constexpr Raison RDoublons{"lignes 2 à 11 : les nombres 1 à %1 n'occupent pas chacun une case "
                           "et une seule",
                           "lines 2 to 11: the numbers 1 to %1 do not each fill exactly one "
                           "cell"};
constexpr Raison RVide{"fichier vide", "empty file"};
constexpr Raison RAbsente{"absente, le fichier est incomplet", "missing, the file is incomplete"};
constexpr Raison RCaseHors6x6{"case hors du plateau 6 × 6, elle doit valoir 0",
                              "cell outside the 6 × 6 board, it must be 0"};
constexpr Raison RFin{"« @@@ » attendu", "“@@@” expected"};
constexpr Raison RDefiEcarte{"%1 ; la partie est lue sans son défi",
                             "%1; the game is read without its challenge"};
constexpr Raison RDefiMode{"le défi est celui d'un autre jeu que la partie",
                           "the challenge is for another game than the saved one"};
constexpr Raison RDefiDonne{"le nombre donné %1 n'est pas sur sa case (%2,%3) dans la grille",
                            "given number %1 is not on its cell (%2,%3) in the grid"};
constexpr Raison RLigneEntree{"ligne %1, entrée %2 : ", "line %1, entry %2: "};
constexpr Raison RLibresSansDefi{"des nombres placés ou des notes sans défi à la ligne 16",
                                 "numbers placed or pencil marks without a challenge on line 16"};
constexpr Raison RLigneEnDouble{"une seconde ligne « %1 »", "a second “%1” line"};
constexpr Raison RTroisNombres{"3 nombres attendus (nombre, ligne, colonne), %1 trouvés",
                               "3 numbers expected (number, row, column), %1 found"};
constexpr Raison RNotesNombres{"la ligne, la colonne puis au moins une note attendues, %1 "
                               "nombres trouvés",
                               "the row, the column and at least one mark expected, %1 found"};
constexpr Raison RNotesCroissantes{"notes attendues en ordre croissant, sans doublon",
                                   "marks expected in increasing order, without repeats"};
constexpr Raison RPlaceDonne{"le %1 est un nombre donné du défi",
                             "%1 is a given number of the challenge"};
constexpr Raison RPlaceDejaLa{"le %1 est déjà sur le plateau", "%1 is on the board already"};
constexpr Raison RCaseOccupee{"la case (%1,%2) porte déjà le %3",
                              "the cell (%1,%2) already holds %3"};
constexpr Raison RNotesSurNombre{"la case (%1,%2) porte le %3 : pas de notes sur un nombre",
                                 "the cell (%1,%2) holds %3: no marks on a number"};
constexpr Raison RNotesEnDouble{"la case (%1,%2) a déjà ses notes",
                                "the cell (%1,%2) has its marks already"};
constexpr Raison RDefiCouvert{"la case (%2,%3) du nombre donné %1 porte déjà le %4",
                              "the cell (%2,%3) of given number %1 already holds %4"};

// The refusals of a défi code, in the order of RefusCode.
constexpr Raison RCode[]{
    {"", ""},
    {"code de défi illisible : un caractère hors de l'alphabet, ou une longueur fausse",
     "unreadable challenge code: a character outside the alphabet, or the wrong length"},
    {"code de défi écrit par une version plus récente du jeu",
     "challenge code written by a newer version of the game"},
    {"caractère de contrôle faux : une faute de frappe dans le code de défi",
     "wrong check character: a typo in the challenge code"},
    {"un nombre donné est hors du plateau", "a given number is outside the board"},
    {"deux nombres donnés sur une même case", "two given numbers on one cell"},
    {"le nombre 1 n'est pas donné", "the number 1 is not given"},
    {"deux nombres donnés qui se suivent ne sont pas à un coup l'un de l'autre",
     "two consecutive given numbers are not one move apart"},
    {"ce défi n'a aucune solution", "this challenge has no solution"},
    {"ce défi a plusieurs solutions", "this challenge has more than one solution"},
    {"le nombre de solutions de ce défi n'a pas pu être établi",
     "the number of solutions of this challenge could not be settled"},
};

// The reason in langue ("en" for English, French otherwise), %1, %2... replaced.
std::string Dit(const Raison& r, std::string_view langue,
                std::initializer_list<std::string> args = {}) {
    const std::string_view modele = langue == "en" ? r.en : r.fr;
    std::string t;
    for (size_t i = 0; i < modele.size(); ++i) {
        // A % is a placeholder only when a digit from 1 to 9 follows and that argument was given;
        // otherwise it is copied as it stands. Inserted text is not scanned again, so a "%1"
        // quoted from a file stays as it was.
        if (modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] >= '1' &&
            modele[i + 1] <= '9' && size_t(modele[i + 1] - '1') < args.size()) {
            t += std::data(args)[modele[i + 1] - '1'];
            ++i;
        } else {
            t += modele[i];
        }
    }
    return t;
}

// The prefix of a message. Fields count from 1, which leaves 0 free to mean the line as a whole.
std::string Lieu(std::string_view langue, int ligne, int champ) {
    return champ > 0 ? Dit(RLigneChamp, langue, {std::to_string(ligne), std::to_string(champ)})
                     : Dit(RLigne, langue, {std::to_string(ligne)});
}

// The shape of a canonical decimal, whatever its size: tells a number too large to read from
// a number badly written.
bool FormeCanonique(std::string_view s) {
    // "-12" passes, while "007", "+5", "-" and "-0" do not. Only the shape is judged, so a string
    // of thirty digits passes too.
    const bool negatif = !s.empty() && s.front() == '-';
    if (negatif) s.remove_prefix(1);
    if (s.empty() || (s.size() > 1 && s.front() == '0')) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return !(negatif && s == "0"); // "-0" formats back as "0"
}

// The field as the player may see it in the message: only short printable ASCII texts are
// quoted, anything else in a file could not be shown faithfully.
std::string Cite(std::string_view langue, std::string_view s) {
    // The limit is in bytes. An empty result simply leaves the quotation off the message.
    if (s.size() > 12) return {};
    for (char c : s) {
        // A byte above 0x7F is refused whether char is signed or not: it is negative and so below
        // 0x20 in one case, above 0x7E in the other.
        if (c < 0x20 || c > 0x7E) return {};
    }
    return Dit(RCite, langue, {std::string(s)});
}

// A field must be the canonical decimal text of an integer within [min, max]. Returns the
// reason without its place, or "" when the value is good.
std::string LitChamp(std::string_view langue, std::string_view s, int64_t min, int64_t max,
                     int64_t& valeur) {
    if (s.empty()) return Dit(RChampVide, langue);
    const std::optional<int64_t> v = Texte::LitCanonique(s);
    const std::string bornes =
        Dit(RHorsLimites, langue, {Texte::Canonique(min), Texte::Canonique(max)});
    // A well-formed number that cannot be read gets the range message, since its size is what is
    // wrong. A text such as "07" is called badly written and quoted.
    if (!v) return FormeCanonique(s) ? bornes : Dit(RMalEcrit, langue) + Cite(langue, s);
    if (*v < min || *v > max) return bornes;
    // Set only on success: on a refusal the caller's variable keeps what it had.
    valeur = *v;
    return {};
}

// Cuts at each tab and keeps empty fields, so the count stays exact: "3", tab, "@" gives two
// fields, and a tab at the very end gives one more, empty. The pieces are views into the text
// being read and must not outlive it.
std::vector<std::string_view> Champs(std::string_view ligne) {
    std::vector<std::string_view> r;
    size_t debut = 0;
    for (;;) {
        const size_t tab = ligne.find('\t', debut);
        r.push_back(ligne.substr(debut, tab == std::string_view::npos ? tab : tab - debut));
        if (tab == std::string_view::npos) return r;
        debut = tab + 1;
    }
}

// A line of nb numbers each followed by a tab, then "@". Fills valeurs; returns the reason.
std::string LitLigneMarquee(std::string_view langue, std::string_view ligne, int no, int nb,
                            int64_t min, int64_t max, int16_t* valeurs) {
    const std::vector<std::string_view> champs = Champs(ligne);
    // The count is checked first because the loop below indexes champs up to nb. A grid row needs
    // 11 fields, the line of directions 102.
    if (static_cast<int>(champs.size()) != nb + 1) {
        return Lieu(langue, no, 0) +
               Dit(RNbChamps, langue,
                   {std::to_string(nb + 1), std::to_string(nb), std::to_string(champs.size())});
    }
    for (int i = 0; i < nb; ++i) {
        int64_t v = 0;
        const std::string raison = LitChamp(langue, champs[i], min, max, v);
        if (!raison.empty()) return Lieu(langue, no, i + 1) + raison;
        // The cast loses nothing as long as the caller's bounds fit in 16 bits, as those of the
        // grid (0 to the cell count) and of the directions (-1 to 7) do. A refusal further along
        // leaves the earlier values written, so valeurs must be a scratch copy.
        valeurs[i] = static_cast<int16_t>(v);
    }
    if (champs[nb] != "@") return Lieu(langue, no, nb + 1) + Dit(RArobase, langue);
    return {};
}

// ControleCarre only says yes or no; the player is told where the path breaks.
std::string RaisonIncoherence(std::string_view langue, Plateau& s) {
    // Called once ControleCarre has said no. It walks the chain from 1, adding each direction's
    // row and column step, and reports the first step that fails.
    s.TrouveNbre(1);
    if (s.CL() == Plateau::PasDeCase) return Dit(RSansUn, langue);
    int64_t L = s.CL(), C = s.CC();
    for (int i = 1; i < s.Nombre(); ++i) {
        const int16_t d = s.DirNbre(i);
        const std::string lieu = Lieu(langue, 12, i + 1);
        const std::string suivant = std::to_string(i + 1);
        if (d < 0 || d > 7) return lieu + Dit(RSansDirection, langue, {std::to_string(i), suivant});
        L += s.DL(d);
        C += s.DC(d);
        // Must come before the cell is read, since a direction can lead to a row or column that
        // does not exist.
        if (L < 0 || L > s.MaxLC() || C < 0 || C > s.MaxLC()) {
            return lieu + Dit(RHorsPlateau, langue, {std::to_string(d), std::to_string(i)});
        }
        if (s.Carre(static_cast<int>(L), static_cast<int>(C)) != i + 1) {
            return lieu + Dit(RMauvaiseDirection, langue, {std::to_string(d), suivant});
        }
    }
    // Each step of the chain held, so what is left to blame is the count of the numbers over the
    // whole grid.
    return Dit(RDoublons, langue, {std::to_string(s.Nombre())});
}

// The défi of the 16th line, kept in lu when its givens up to the current number stand where
// the path of the grid (on s) has them and the later ones on empty cells. Returns why it was set
// aside otherwise.
std::string LitDefi(std::string_view langue, std::string_view code, const Plateau& s,
                    PartieLue& lu) {
    // A défi that fails here does not refuse the file: the reason goes back as a notice,
    // DefiPartie stays empty, and Lit carries on with the game.
    Defi d;
    std::string raison;
    if (const RefusCode r = CodeDefi::Lit(code, d); r != RefusCode::Aucun) {
        raison = FichierPartie::RaisonCode(r, langue);
    } else if (d.Mode != lu.Mode) {
        raison = Dit(RDefiMode, langue);
    } else {
        for (int m = 1; m <= d.NbCases() && raison.empty(); ++m) {
            if (!d.Donne(m)) continue;
            // CaseDe numbers the cells row by row with the side of the défi's own board: on a side
            // of 6, cell 15 is row 2, column 3.
            const int L = d.CaseDe[m] / d.Cote(), C = d.CaseDe[m] % d.Cote();
            const int16_t v = s.Carre(L, C);
            const std::string n = std::to_string(m), l = std::to_string(L), c = std::to_string(C);
            // With the chain at 12, a given 9 must already be on its cell, while a given 20 needs
            // that cell to be empty in the grid, because the chain has not reached it yet.
            if (m <= s.Nombre() && v != m) raison = Dit(RDefiDonne, langue, {n, l, c});
            if (m > s.Nombre() && v != 0)
                raison = Dit(RDefiCouvert, langue, {n, l, c, std::to_string(v)});
        }
    }
    if (raison.empty()) {
        lu.DefiPartie = d;
        return {};
    }
    return Lieu(langue, NbLignes + 1, 0) + Dit(RDefiEcarte, langue, {raison});
}

// Like Champs but for a separator of several characters, and empty pieces are kept here too. The
// view is taken by value, so shortening it leaves the caller's line alone.
std::vector<std::string_view> Coupe(std::string_view ligne, std::string_view sep) {
    std::vector<std::string_view> r;
    for (;;) {
        const size_t i = ligne.find(sep);
        r.push_back(ligne.substr(0, i));
        if (i == std::string_view::npos) return r;
        ligne.remove_prefix(i + sep.size());
    }
}

// One of the lines after the 16th, its entries read as numbers in range: numbers placed
// (N L C) or the pencil marks of a cell (L C n...). Returns the reason, or "".
std::string LitLigneLibre(std::string_view langue, std::string_view texte, int no, bool notes,
                          ModeDeJeu mode, std::vector<std::vector<int16_t>>& entrees) {
    const int64_t nbCases = NbCasesDuMode(mode), maxLC = MaxLCDuMode(mode);
    const std::vector<std::string_view> morceaux = Coupe(texte, "; ");
    for (size_t e = 0; e < morceaux.size(); ++e) {
        const std::string lieu =
            Dit(RLigneEntree, langue, {std::to_string(no), std::to_string(e + 1)});
        // Exactly one space between numbers: a doubled space makes an empty field, which is
        // refused either by the count or by LitChamp.
        const std::vector<std::string_view> champs = Coupe(morceaux[e], " ");
        const std::string nb = std::to_string(champs.size());
        if (!notes && champs.size() != 3) return lieu + Dit(RTroisNombres, langue, {nb});
        if (notes && champs.size() < 3) return lieu + Dit(RNotesNombres, langue, {nb});
        std::vector<int16_t> v;
        for (size_t i = 0; i < champs.size(); ++i) {
            // Placed: N, then L and C; marks: L and C, then the marks.
            const bool estCase = notes ? i < 2 : i > 0;
            int64_t x = 0;
            // Rows and columns start at 0, numbers and marks at 1. On a side of 6 that means 0 to
            // 5 and 1 to 36.
            const std::string raison =
                LitChamp(langue, champs[i], estCase ? 0 : 1, estCase ? maxLC : nbCases, x);
            if (!raison.empty()) return lieu + raison;
            // The comparison starts at the second mark, because at i = 2 the last value kept is
            // the column. In "0 1 4 4" the second 4 is refused, which rules out repeats as well as
            // disorder.
            if (notes && i > 2 && x <= v.back()) return lieu + Dit(RNotesCroissantes, langue);
            v.push_back(static_cast<int16_t>(x));
        }
        entrees.push_back(std::move(v));
    }
    return {};
}

// The lines after the 16th of a défi kept, checked against the grid and the givens, into lu.
std::string LitLignesLibres(std::string_view langue, const std::vector<std::string_view>& lignes,
                            bool avecDefi, PartieLue& lu) {
    struct Lue {
        // The line the entries came from, for the messages; 0 while no such line has been met,
        // which is how a second one is noticed.
        int No = 0;
        std::vector<std::vector<int16_t>> Entrees;
    } places, notes;
    for (size_t i = NbLignes; i < lignes.size(); ++i) {
        const std::string_view l = lignes[i];
        const bool estPlaces = l.starts_with(FichierPartie::EnteteHorsOrdre);
        if (!estPlaces && !l.starts_with(FichierPartie::EnteteNotes)) continue;
        const int no = static_cast<int>(i) + 1;
        if (!avecDefi) return Lieu(langue, no, 0) + Dit(RLibresSansDefi, langue);
        Lue& lue = estPlaces ? places : notes;
        const std::string_view entete =
            estPlaces ? FichierPartie::EnteteHorsOrdre : FichierPartie::EnteteNotes;
        if (lue.No != 0) {
            return Lieu(langue, no, 0) +
                   Dit(RLigneEnDouble, langue, {std::string(entete.substr(0, entete.find(' ')))});
        }
        lue.No = no;
        if (auto r = LitLigneLibre(langue, l.substr(entete.size()), no, !estPlaces, lu.Mode,
                                   lue.Entrees);
            !r.empty())
            return r;
    }
    // The form of the lines was checked above even when the défi was set aside, so a badly written
    // entry still refuses the file. Without a défi there is nothing to place them on, and they are
    // dropped.
    if (!lu.DefiPartie) return {};

    // What each cell holds, and where each number is: the grid, the givens, then the numbers
    // placed as they come.
    const Defi& d = *lu.DefiPartie;
    int16_t sur[10][10] = {};
    std::array<bool, 101> present{};
    for (int L = 0; L < 10; ++L) {
        for (int C = 0; C < 10; ++C) {
            sur[L][C] = lu.Carre[L][C];
            // Empty cells mark entry 0, which does no harm since the numbers looked up start at 1.
            present[lu.Carre[L][C]] = true;
        }
    }
    for (int m = 1; m <= d.NbCases(); ++m) {
        // Givens go into sur but not into present: the Donne test below catches a given number
        // first and with a more exact reason.
        if (d.Donne(m)) sur[d.CaseDe[m] / d.Cote()][d.CaseDe[m] % d.Cote()] = int16_t(m);
    }
    const auto lieu = [&](int no, size_t e) {
        return Dit(RLigneEntree, langue, {std::to_string(no), std::to_string(e + 1)});
    };
    for (size_t e = 0; e < places.Entrees.size(); ++e) {
        const auto& v = places.Entrees[e];
        const int16_t n = v[0], L = v[1], C = v[2];
        const std::string l = std::to_string(L), c = std::to_string(C);
        if (d.Donne(n)) return lieu(places.No, e) + Dit(RPlaceDonne, langue, {std::to_string(n)});
        if (present[n]) return lieu(places.No, e) + Dit(RPlaceDejaLa, langue, {std::to_string(n)});
        if (sur[L][C] != 0)
            return lieu(places.No, e) +
                   Dit(RCaseOccupee, langue, {l, c, std::to_string(sur[L][C])});
        // Recorded at once, so that a later entry with the same number or the same cell is refused
        // like one that clashes with the grid.
        sur[L][C] = n;
        present[n] = true;
        lu.HorsOrdre.push_back({n, L, C});
    }
    std::array<bool, 100> marquee{};
    for (size_t e = 0; e < notes.Entrees.size(); ++e) {
        const auto& v = notes.Entrees[e];
        const int16_t L = v[0], C = v[1];
        const std::string l = std::to_string(L), c = std::to_string(C);
        // Marks are checked after all the placed numbers, whichever of the two lines came first in
        // the file.
        if (sur[L][C] != 0)
            return lieu(notes.No, e) +
                   Dit(RNotesSurNombre, langue, {l, c, std::to_string(sur[L][C])});
        // Ten columns to a row whatever the size of the board, so row 3, column 4 is entry 34.
        if (marquee[L * 10 + C]) return lieu(notes.No, e) + Dit(RNotesEnDouble, langue, {l, c});
        marquee[L * 10 + C] = true;
        lu.Notes.push_back({L, C, std::vector<int16_t>(v.begin() + 2, v.end())});
    }
    return {};
}

} // namespace

// The refusal's value is its index in RCode. A value past the end of the table gives an empty text
// instead of reading beyond it.
std::string FichierPartie::RaisonCode(RefusCode r, std::string_view langue) {
    const size_t i = static_cast<size_t>(r);
    return i < std::size(RCode) ? Dit(RCode[i], langue) : std::string();
}

std::string FichierPartie::Ecrit(const Plateau& p, std::optional<ModeDeJeu> mode,
                                 const Defi* defi) {
    std::string t;
    t.reserve(1024);
    const auto nombre = [&t](int64_t v) {
        t += Texte::Canonique(v);
        t += '\t';
    };
    t += Texte::Canonique(Modes::Indice(mode.value_or(p.ModeJeu())));
    t += FinDeLigne;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            nombre(p.Carre(r, c));
        }
        t += '@';
        t += FinDeLigne;
    }
    for (int i = 0; i < NbDirNbre; ++i) {
        nombre(p.DirNbre(i));
    }
    t += '@';
    t += FinDeLigne;
    t += Texte::Canonique(p.Rech.CaseDepart);
    t += FinDeLigne;
    t += Texte::Canonique(p.Rech.NbSol);
    t += FinDeLigne;
    t += "@@@";
    t += FinDeLigne;
    if (defi != nullptr) {
        t += EnteteDefi;
        t += CodeDefi::Ecrit(*defi);
        t += FinDeLigne;
    }
    return t;
}

// Returns "" and fills partie, or returns the reason and leaves partie untouched. The mode has to
// be read first, because it sets the bounds of the grid that follows.
std::string FichierPartie::Lit(std::string_view texte, PartieLue& partie, std::string_view langue) {
    if (texte.starts_with(Bom)) texte.remove_prefix(Bom.size());
    if (texte.empty()) return Dit(RVide, langue);

    // Files from other systems may end their lines in LF or CR alone.
    std::vector<std::string_view> lignes;
    size_t pos = 0;
    while (pos < texte.size()) {
        const size_t fin = texte.find_first_of("\r\n", pos);
        if (fin == std::string_view::npos) {
            lignes.push_back(texte.substr(pos));
            pos = texte.size();
        } else {
            lignes.push_back(texte.substr(pos, fin - pos));
            pos = fin + 1;
            // CR then LF ends one line, not two. A line ending at the very end of the text adds no
            // empty line after it.
            if (texte[fin] == '\r' && pos < texte.size() && texte[pos] == '\n') ++pos;
        }
    }
    const int nbLignes = static_cast<int>(lignes.size());
    const auto ligne = [&](int no, std::string_view& l) {
        if (no > nbLignes) return Lieu(langue, no, 0) + Dit(RAbsente, langue);
        l = lignes[no - 1];
        return std::string();
    };
    // A line of a single number.
    const auto seul = [&](int no, int64_t min, int64_t max, int64_t& v) {
        std::string_view l;
        std::string r = ligne(no, l);
        // LitChamp gives a reason without its place, so the line is added here; a missing line
        // already carries its own.
        if (r.empty() && !(r = LitChamp(langue, l, min, max, v)).empty())
            r = Lieu(langue, no, 0) + r;
        return r;
    };
    const auto marquee = [&](int no, int nb, int64_t min, int64_t max, int16_t* valeurs) {
        std::string_view l;
        const std::string r = ligne(no, l);
        return r.empty() ? LitLigneMarquee(langue, l, no, nb, min, max, valeurs) : r;
    };

    PartieLue lu;
    int64_t v = 0;
    if (auto r = seul(1, 0, Modes::NbModes - 1, v); !r.empty()) return r;
    lu.Mode = *Modes::DeNumero(v);
    const int16_t maxLC = MaxLCDuMode(lu.Mode);

    for (int L = 0; L < 10; ++L) {
        if (auto r = marquee(L + 2, 10, 0, NbCasesDuMode(lu.Mode), lu.Carre[L]); !r.empty()) {
            return r;
        }
        // Outside the 6 x 6 board the path check does not count cells, so a number there
        // could stand in for a missing one or double one inside.
        for (int C = 0; C < 10; ++C) {
            if ((L > maxLC || C > maxLC) && lu.Carre[L][C] != 0) {
                return Lieu(langue, L + 2, C + 1) + Dit(RCaseHors6x6, langue);
            }
        }
    }
    if (auto r = marquee(12, NbDirNbre, -1, 7, lu.DirNbre); !r.empty()) return r;
    if (auto r = seul(13, 0, Plateau::PasDeRecherche, v); !r.empty()) return r;
    lu.CaseDepart = static_cast<int16_t>(v);
    if (auto r = seul(14, 0, std::numeric_limits<uint32_t>::max(), v); !r.empty()) return r;
    lu.NbSol = static_cast<uint32_t>(v);

    std::string_view fin;
    if (auto r = ligne(15, fin); !r.empty()) return r;
    // What follows the end marker is not read: an editor's blank line or a note leaves the
    // game as it was.
    if (fin != "@@@") return Lieu(langue, 15, 0) + Dit(RFin, langue);

    // The path check runs on a scratch board so that a refused file leaves no trace.
    Plateau s;
    Applique(lu, s);
    if (!s.ControleCarre()) return RaisonIncoherence(langue, s);

    // The line count is tested first, since a file of just 15 lines has no entry at this index.
    const bool avecDefi = nbLignes > NbLignes && lignes[NbLignes].starts_with(EnteteDefi);
    // Comes after the path check, so that the givens are compared with a chain known to hold. A
    // reason returned here is kept as a notice and does not end the reading.
    if (avecDefi) lu.AvisDefi = LitDefi(langue, lignes[NbLignes].substr(EnteteDefi.size()), s, lu);
    if (auto r = LitLignesLibres(langue, lignes, avecDefi, lu); !r.empty()) return r;
    // The one place where the caller's game is written, after the last check that can refuse.
    partie = lu;
    return {};
}

void FichierPartie::Applique(const PartieLue& partie, Plateau& p) {
    p.Charge(partie.Mode, partie.Carre, partie.DirNbre, {partie.CaseDepart, partie.NbSol});
}

// Builds the game to play, owned by the caller. If the défi is absent or Reprend will not take it
// up, the same grid is loaded as an ordinary game, without the numbers off the chain or the marks.
std::unique_ptr<JeuRegles> FichierPartie::Position(const PartieLue& partie) {
    if (partie.DefiPartie) {
        if (auto repris = PartieDefi::Reprend(*partie.DefiPartie, partie.Carre, partie.HorsOrdre,
                                              partie.Notes))
            return std::make_unique<JeuDefi>(std::move(*repris));
    }
    auto jeu = std::make_unique<JeuPlateau>();
    jeu->Charge(partie.Mode, partie.Carre, partie.DirNbre, {partie.CaseDepart, partie.NbSol});
    return jeu;
}

// The fixed lines and the défi's code come from the other Ecrit, by way of a temporary board. A
// game without givens stops there.
std::string FichierPartie::Ecrit(const JeuRegles& jeu, std::optional<ModeDeJeu> mode) {
    Plateau p;
    jeu.VersPlateau(p);
    std::string t = Ecrit(p, mode.value_or(jeu.ModeJeu()), jeu.Donnes());
    if (jeu.Donnes() == nullptr) return t;
    // Whatever the player put down off the chain the 15 lines hold.
    std::vector<NombrePlace> places;
    std::string notes;
    for (int16_t L = 0; L <= jeu.MaxLC(); ++L) {
        for (int16_t C = 0; C <= jeu.MaxLC(); ++C) {
            const int16_t n = jeu.NombreSurCase(L, C);
            // Givens are already in the défi's code and the chain is already in the grid, so
            // neither is repeated. With a chain up to 12, a 20 put down alone is written here.
            if (n != 0 && jeu.Donne(L, C) == 0 && p.Carre(L, C) != n) places.push_back({n, L, C});
            const std::vector<int16_t> marques = jeu.Notes(L, C);
            if (marques.empty()) continue;
            // The first cell with marks brings the heading and later ones the separator, so notes
            // stays empty when there are none. The marks keep the order the game gives them in,
            // and LitLigneLibre accepts only an increasing one.
            notes += notes.empty() ? EnteteNotes : "; ";
            notes += Texte::Canonique(L) + ' ' + Texte::Canonique(C);
            for (const int16_t m : marques)
                notes += ' ' + Texte::Canonique(m);
        }
    }
    // The cells were visited row by row; sorting puts the entries in order of number, which the
    // reader does not require.
    std::sort(places.begin(), places.end(),
              [](const NombrePlace& a, const NombrePlace& b) { return a.N < b.N; });
    for (size_t i = 0; i < places.size(); ++i) {
        // After the heading, 20 at row 3, column 4 and 25 at row 0, column 1 give "20 3 4; 25 0
        // 1", the exact separators that LitLigneLibre cuts at.
        t += i == 0 ? EnteteHorsOrdre : "; ";
        t += Texte::Canonique(places[i].N) + ' ' + Texte::Canonique(places[i].L) + ' ' +
             Texte::Canonique(places[i].C);
    }
    // Each line is written only when it has entries: a heading with nothing after it would be read
    // as one empty entry and refused.
    if (!places.empty()) t += FinDeLigne;
    if (!notes.empty()) t += notes + std::string(FinDeLigne);
    return t;
}
