#include "FichierPartie.h"

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "Plateau.h"
#include "Texte.h"

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::string_view FinDeLigne = "\r\n";
constexpr int NbLignes = 15;
constexpr int NbDirNbre = 101;

int16_t NbCasesDuMode(int16_t mode) {
    return mode % 2 == 0 ? 100 : 36;
}
int16_t MaxLCDuMode(int16_t mode) {
    return mode % 2 == 0 ? 9 : 5;
}

std::string Lieu(int ligne, int champ) {
    std::string r = "ligne " + std::to_string(ligne);
    if (champ > 0) r += ", champ " + std::to_string(champ);
    return r + " : ";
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
std::string Cite(std::string_view s) {
    if (s.size() > 12) return {};
    for (char c : s) {
        if (c < 0x20 || c > 0x7E) return {};
    }
    return " (« " + std::string(s) + " »)";
}

// A field must be the canonical decimal text of an integer within [min, max]. Returns the
// reason without its place, or "" when the value is good.
std::string LitChamp(std::string_view s, int64_t min, int64_t max, int64_t& valeur) {
    if (s.empty()) return "champ vide";
    const std::optional<int64_t> v = Texte::LitCanonique(s);
    const std::string bornes =
        "valeur hors limites (" + Texte::Canonique(min) + " à " + Texte::Canonique(max) + ")";
    if (!v) return FormeCanonique(s) ? bornes : "nombre mal écrit" + Cite(s);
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
std::string LitLigneMarquee(std::string_view ligne, int no, int nb, int64_t min, int64_t max,
                            int16_t* valeurs) {
    const std::vector<std::string_view> champs = Champs(ligne);
    if (static_cast<int>(champs.size()) != nb + 1) {
        return Lieu(no, 0) + std::to_string(nb + 1) + " champs attendus (" + std::to_string(nb) +
               " nombres puis « @ »), " + std::to_string(champs.size()) + " trouvés";
    }
    for (int i = 0; i < nb; ++i) {
        int64_t v = 0;
        const std::string raison = LitChamp(champs[i], min, max, v);
        if (!raison.empty()) return Lieu(no, i + 1) + raison;
        valeurs[i] = static_cast<int16_t>(v);
    }
    if (champs[nb] != "@") return Lieu(no, nb + 1) + "« @ » attendu";
    return {};
}

// ControleCarre only says yes or no; the player is told where the path breaks.
std::string RaisonIncoherence(Plateau& s) {
    s.TrouveNbre(1);
    if (s.CL() == Plateau::PasDeCase) return "lignes 2 à 11 : le nombre 1 manque dans la grille";
    int64_t L = s.CL(), C = s.CC();
    for (int i = 1; i < s.Nombre(); ++i) {
        const int16_t d = s.DirNbre(i);
        const std::string lieu = Lieu(12, i + 1);
        const std::string suivant = std::to_string(i + 1);
        if (d < 0 || d > 7) {
            return lieu + "pas de direction du nombre " + std::to_string(i) + " au nombre " +
                   suivant;
        }
        L += s.DL(d);
        C += s.DC(d);
        if (L < 0 || L > s.MaxLC() || C < 0 || C > s.MaxLC()) {
            return lieu + "la direction " + std::to_string(d) +
                   " sort du plateau après le nombre " + std::to_string(i);
        }
        if (s.Carre(static_cast<int>(L), static_cast<int>(C)) != i + 1) {
            return lieu + "la direction " + std::to_string(d) + " ne mène pas au nombre " + suivant;
        }
    }
    return "lignes 2 à 11 : les nombres 1 à " + std::to_string(s.Nombre()) +
           " n'occupent pas chacun une case et une seule";
}

} // namespace

std::string FichierPartie::Ecrit(const Plateau& p, int16_t mode) {
    std::string t;
    t.reserve(1024);
    const auto nombre = [&t](int64_t v) {
        t += Texte::Canonique(v);
        t += '\t';
    };
    t += Texte::Canonique(mode >= 0 ? mode : p.ModeJeu());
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
    return t;
}

std::string FichierPartie::Lit(std::string_view texte, PartieLue& partie) {
    if (texte.starts_with(Bom)) texte.remove_prefix(Bom.size());
    if (texte.empty()) return "fichier vide";

    // Files from other systems may end their lines in LF or CR alone.
    std::array<std::string_view, NbLignes> lignes;
    int nbLignes = 0;
    size_t pos = 0;
    while (pos < texte.size() && nbLignes < NbLignes) {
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
        if (no > nbLignes) return Lieu(no, 0) + "absente, le fichier est incomplet";
        l = lignes[no - 1];
        return std::string();
    };
    // A line of a single number.
    const auto seul = [&](int no, int64_t min, int64_t max, int64_t& v) {
        std::string_view l;
        std::string r = ligne(no, l);
        if (r.empty() && !(r = LitChamp(l, min, max, v)).empty()) r = Lieu(no, 0) + r;
        return r;
    };
    const auto marquee = [&](int no, int nb, int64_t min, int64_t max, int16_t* valeurs) {
        std::string_view l;
        const std::string r = ligne(no, l);
        return r.empty() ? LitLigneMarquee(l, no, nb, min, max, valeurs) : r;
    };

    PartieLue lu;
    int64_t v = 0;
    if (auto r = seul(1, 0, 3, v); !r.empty()) return r;
    lu.Mode = static_cast<int16_t>(v);
    const int16_t maxLC = MaxLCDuMode(lu.Mode);

    for (int L = 0; L < 10; ++L) {
        if (auto r = marquee(L + 2, 10, 0, NbCasesDuMode(lu.Mode), lu.Carre[L]); !r.empty()) {
            return r;
        }
        // Outside the 6 x 6 board the path check does not count cells, so a number there
        // could stand in for a missing one or double one inside.
        for (int C = 0; C < 10; ++C) {
            if ((L > maxLC || C > maxLC) && lu.Carre[L][C] != 0) {
                return Lieu(L + 2, C + 1) + "case hors du plateau 6 × 6, elle doit valoir 0";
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
    if (fin != "@@@") return Lieu(15, 0) + "« @@@ » attendu";

    // The path check runs on a scratch board so that a refused file leaves no trace.
    Plateau s;
    Applique(lu, s);
    if (!s.ControleCarre()) return RaisonIncoherence(s);

    partie = lu;
    return {};
}

void FichierPartie::Applique(const PartieLue& partie, Plateau& p, VueModeJeu* vue) {
    p.Charge(partie.Mode, partie.Carre, partie.DirNbre, {partie.CaseDepart, partie.NbSol}, vue);
}
