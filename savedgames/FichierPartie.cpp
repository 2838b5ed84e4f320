#include "FichierPartie.h"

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
constexpr int NbDirNbre = 101;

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

std::string Lieu(std::string_view langue, int ligne, int champ) {
    return champ > 0 ? Dit(RLigneChamp, langue, {std::to_string(ligne), std::to_string(champ)})
                     : Dit(RLigne, langue, {std::to_string(ligne)});
}

// The shape of a canonical decimal, whatever its size: tells a number too large to read from
// a number badly written.
bool FormeCanonique(std::string_view s) {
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
    if (s.size() > 12) return {};
    for (char c : s) {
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
    if (!v) return FormeCanonique(s) ? bornes : Dit(RMalEcrit, langue) + Cite(langue, s);
    if (*v < min || *v > max) return bornes;
    valeur = *v;
    return {};
}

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
    if (static_cast<int>(champs.size()) != nb + 1) {
        return Lieu(langue, no, 0) +
               Dit(RNbChamps, langue,
                   {std::to_string(nb + 1), std::to_string(nb), std::to_string(champs.size())});
    }
    for (int i = 0; i < nb; ++i) {
        int64_t v = 0;
        const std::string raison = LitChamp(langue, champs[i], min, max, v);
        if (!raison.empty()) return Lieu(langue, no, i + 1) + raison;
        valeurs[i] = static_cast<int16_t>(v);
    }
    if (champs[nb] != "@") return Lieu(langue, no, nb + 1) + Dit(RArobase, langue);
    return {};
}

// ControleCarre only says yes or no; the player is told where the path breaks.
std::string RaisonIncoherence(std::string_view langue, Plateau& s) {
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
        if (L < 0 || L > s.MaxLC() || C < 0 || C > s.MaxLC()) {
            return lieu + Dit(RHorsPlateau, langue, {std::to_string(d), std::to_string(i)});
        }
        if (s.Carre(static_cast<int>(L), static_cast<int>(C)) != i + 1) {
            return lieu + Dit(RMauvaiseDirection, langue, {std::to_string(d), suivant});
        }
    }
    return Dit(RDoublons, langue, {std::to_string(s.Nombre())});
}

// The défi of the 16th line, kept in lu when its givens up to the current number stand where
// the path of the grid (on s) has them and the later ones on empty cells. Returns why it was set
// aside otherwise.
std::string LitDefi(std::string_view langue, std::string_view code, const Plateau& s,
                    PartieLue& lu) {
    Defi d;
    std::string raison;
    if (const RefusCode r = CodeDefi::Lit(code, d); r != RefusCode::Aucun) {
        raison = FichierPartie::RaisonCode(r, langue);
    } else if (d.Mode != lu.Mode) {
        raison = Dit(RDefiMode, langue);
    } else {
        for (int m = 1; m <= d.NbCases() && raison.empty(); ++m) {
            if (!d.Donne(m)) continue;
            const int L = d.CaseDe[m] / d.Cote(), C = d.CaseDe[m] % d.Cote();
            const int16_t v = s.Carre(L, C);
            const std::string n = std::to_string(m), l = std::to_string(L), c = std::to_string(C);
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

} // namespace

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

std::string FichierPartie::Lit(std::string_view texte, PartieLue& partie, std::string_view langue) {
    if (texte.starts_with(Bom)) texte.remove_prefix(Bom.size());
    if (texte.empty()) return Dit(RVide, langue);

    // Files from other systems may end their lines in LF or CR alone.
    std::array<std::string_view, NbLignes + 1> lignes;
    int nbLignes = 0;
    size_t pos = 0;
    while (pos < texte.size() && nbLignes < NbLignes + 1) {
        const size_t fin = texte.find_first_of("\r\n", pos);
        if (fin == std::string_view::npos) {
            lignes[nbLignes++] = texte.substr(pos);
            pos = texte.size();
        } else {
            lignes[nbLignes++] = texte.substr(pos, fin - pos);
            pos = fin + 1;
            if (texte[fin] == '\r' && pos < texte.size() && texte[pos] == '\n') ++pos;
        }
    }
    const auto ligne = [&](int no, std::string_view& l) {
        if (no > nbLignes) return Lieu(langue, no, 0) + Dit(RAbsente, langue);
        l = lignes[no - 1];
        return std::string();
    };
    // A line of a single number.
    const auto seul = [&](int no, int64_t min, int64_t max, int64_t& v) {
        std::string_view l;
        std::string r = ligne(no, l);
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

    if (nbLignes > NbLignes && lignes[NbLignes].starts_with(EnteteDefi)) {
        lu.AvisDefi = LitDefi(langue, lignes[NbLignes].substr(EnteteDefi.size()), s, lu);
    }
    partie = lu;
    return {};
}

void FichierPartie::Applique(const PartieLue& partie, Plateau& p) {
    p.Charge(partie.Mode, partie.Carre, partie.DirNbre, {partie.CaseDepart, partie.NbSol});
}

std::unique_ptr<JeuRegles> FichierPartie::Position(const PartieLue& partie) {
    if (partie.DefiPartie) {
        if (auto repris = PartieDefi::Reprend(*partie.DefiPartie, partie.Carre))
            return std::make_unique<JeuDefi>(std::move(*repris));
    }
    auto jeu = std::make_unique<JeuPlateau>();
    jeu->Charge(partie.Mode, partie.Carre, partie.DirNbre, {partie.CaseDepart, partie.NbSol});
    return jeu;
}

std::string FichierPartie::Ecrit(const JeuRegles& jeu, std::optional<ModeDeJeu> mode) {
    Plateau p;
    jeu.VersPlateau(p);
    return Ecrit(p, mode.value_or(jeu.ModeJeu()), jeu.Donnes());
}
