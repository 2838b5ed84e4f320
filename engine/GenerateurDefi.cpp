#include "GenerateurDefi.h"

#include "Aleatoire.h"
#include "Deductions.h"

namespace {

// Seeds are mixed with what they are for, so that the défis of one seed differ between games
// and levels.
constexpr uint64_t SelTour = 0x546F7572; // "Tour"
constexpr uint64_t SelRetrait = 0x52657472;
constexpr uint64_t SelJour = 0x4A6F7572;

// A tour by a depth-first walk that tries the cells with the fewest free neighbours first
// (Warnsdorff's rule, ties broken at random), bounded: after too many steps it starts again
// from another random cell.
bool EssaiTour(ModeDeJeu mode, Aleatoire& alea, SolveurDefi::Solution& tour, int64_t pasMax) {
    const int cote = Defi::Cote(mode), n = cote * cote;
    const int8_t* dl = Defi::DL(mode);
    const int8_t* dc = Defi::DC(mode);
    int voisins[100][8], nbVoisins[100];
    for (int i = 0; i < n; ++i) {
        nbVoisins[i] = 0;
        for (int k = 0; k < 8; ++k) {
            const int l = i / cote + dl[k], c = i % cote + dc[k];
            if (l >= 0 && l < cote && c >= 0 && c < cote) voisins[i][nbVoisins[i]++] = l * cote + c;
        }
    }
    bool occupe[100] = {};
    int libresAutour[100];
    for (int i = 0; i < n; ++i)
        libresAutour[i] = nbVoisins[i];
    const auto occupe_ = [&](int x, bool oui) {
        occupe[x] = oui;
        for (int j = 0; j < nbVoisins[x]; ++j)
            libresAutour[voisins[x][j]] += oui ? -1 : 1;
    };

    // Per depth: the candidate cells in the order they are tried, and the next one to try.
    int ordre[101][8], nbOrdre[101], suivant[101], cellule[101];
    const auto ordonne = [&](int s) {
        const int x = cellule[s];
        int cles[8];
        nbOrdre[s] = 0;
        for (int j = 0; j < nbVoisins[x]; ++j) {
            const int y = voisins[x][j];
            if (occupe[y]) continue;
            const int cle = libresAutour[y] * 16 + static_cast<int>(alea.Tire(16));
            int i = nbOrdre[s]++;
            while (i > 0 && cles[i - 1] > cle) {
                cles[i] = cles[i - 1];
                ordre[s][i] = ordre[s][i - 1];
                --i;
            }
            cles[i] = cle;
            ordre[s][i] = y;
        }
        suivant[s] = 0;
    };

    cellule[1] = static_cast<int>(alea.Tire(static_cast<uint64_t>(n)));
    occupe_(cellule[1], true);
    ordonne(1);
    int s = 1;
    for (int64_t pas = 0; pas < pasMax; ++pas) {
        if (s == n) {
            tour.fill(Defi::PasDonne);
            for (int i = 1; i <= n; ++i)
                tour[i] = static_cast<int8_t>(cellule[i]);
            return true;
        }
        if (suivant[s] == nbOrdre[s]) {
            if (s == 1) return false;
            occupe_(cellule[s], false);
            --s;
            continue;
        }
        const int y = ordre[s][suivant[s]++];
        // An empty cell left with no free neighbour, other than the one about to be filled,
        // can only end the path: two of them cannot.
        occupe_(y, true);
        int impasses = 0;
        for (int j = 0; j < nbVoisins[y]; ++j) {
            const int z = voisins[y][j];
            if (!occupe[z] && libresAutour[z] == 0) ++impasses;
        }
        if (impasses > 1 || (impasses == 1 && s + 2 != n)) {
            occupe_(y, false);
            continue;
        }
        cellule[++s] = y;
        ordonne(s);
    }
    return false;
}

} // namespace

uint64_t GenerateurDefi::BudgetPreuve(ModeDeJeu mode, NiveauDefi niveau) {
    if (Defi::Cote(mode) == 6) return 20000;
    return niveau == NiveauDefi::Difficile ? 120000 : 60000;
}

std::optional<SolveurDefi::Solution> GenerateurDefi::Tour(ModeDeJeu mode, uint64_t graine,
                                                          JetonArret arret) {
    Aleatoire alea(Aleatoire::Melange(graine, SelTour + static_cast<uint64_t>(mode)));
    SolveurDefi::Solution tour;
    for (;;) {
        if (arret.stop_requested()) return std::nullopt;
        if (EssaiTour(mode, alea, tour, 20000)) return tour;
    }
}

int GenerateurDefi::Plafond(ModeDeJeu mode, NiveauDefi niveau) {
    if (Defi::Cote(mode) == 10) return 55;
    return niveau == NiveauDefi::Moyen ? 12 : 36;
}

std::optional<Defi> GenerateurDefi::Genere(ModeDeJeu mode, NiveauDefi niveau, uint64_t graine,
                                           JetonArret arret) {
    // Draws until one is graded at its level, each from a seed derived from this one. A draw
    // stops taking givens away as soon as one more would need a stronger rule, so it ends at its
    // level or below; the last draws are kept as they come should a level never be met.
    std::optional<Defi> dernier;
    for (uint64_t essai = 0; essai < NbTiragesMax; ++essai) {
        const uint64_t g = essai == 0 ? graine : Aleatoire::Melange(graine, essai);
        dernier = Tire(mode, niveau, g, arret);
        if (!dernier) return std::nullopt;
        if (dernier->NbDonnes() <= Plafond(mode, niveau) && NiveauDe(*dernier) == niveau) break;
    }
    return dernier;
}

std::optional<Defi> GenerateurDefi::Tire(ModeDeJeu mode, NiveauDefi niveau, uint64_t graine,
                                         JetonArret arret) {
    const std::optional<SolveurDefi::Solution> tour = Tour(mode, graine, arret);
    if (!tour) return std::nullopt;
    const int n = Defi::NbCasesDe(mode);
    Defi d(mode);
    for (int i = 1; i <= n; ++i)
        d.CaseDe[i] = (*tour)[i];

    // The numbers 2 to n in a random order (Fisher and Yates, with our own draws).
    Aleatoire alea(Aleatoire::Melange(graine, SelRetrait + static_cast<uint64_t>(mode) * 4 +
                                                  static_cast<uint64_t>(niveau)));
    int ordre[100];
    for (int i = 0; i < n - 1; ++i)
        ordre[i] = i + 2;
    for (int i = n - 2; i > 0; --i) {
        const int j = static_cast<int>(alea.Tire(static_cast<uint64_t>(i + 1)));
        std::swap(ordre[i], ordre[j]);
    }

    const SolveurDefi solveur(mode);
    const Deductions ded(mode);
    const RegleDeduction plusForte = niveau == NiveauDefi::Facile  ? RegleDeduction::UneValeur
                                     : niveau == NiveauDefi::Moyen ? RegleDeduction::Couleur
                                                                   : RegleDeduction::Essai;
    const uint64_t budget = BudgetPreuve(mode, niveau);
    for (int i = 0; i < n - 1; ++i) {
        if (arret.stop_requested()) return std::nullopt;
        const int m = ordre[i];
        d.CaseDe[m] = Defi::PasDonne;
        // The count first: a removal that leaves two solutions is refused at once, where the
        // rules would have tried every trial before giving up.
        bool garde = solveur.Compte(d, 2, budget).Unique();
        if (garde) {
            const auto grade = Deductions::Niveau(ded.Resout(d, plusForte, 1000, arret), mode);
            garde = grade && *grade <= niveau;
        }
        if (!garde) d.CaseDe[m] = (*tour)[m];
    }
    return d;
}

uint64_t GenerateurDefi::GraineDuJour(int annee, int mois, int jour, ModeDeJeu mode) {
    const uint64_t date = static_cast<uint64_t>(annee) * 10000 + static_cast<uint64_t>(mois) * 100 +
                          static_cast<uint64_t>(jour);
    return Aleatoire::Melange(date * 4 + static_cast<uint64_t>(mode), SelJour);
}

std::optional<Defi> GenerateurDefi::DuJour(int annee, int mois, int jour, ModeDeJeu mode,
                                           JetonArret arret) {
    return Genere(mode, NiveauDefi::Moyen, GraineDuJour(annee, mois, jour, mode), arret);
}

uint64_t GenerateurDefi::Travail(const Defi& d) {
    return SolveurDefi(d.Mode).Compte(d, 2).NbNoeuds;
}

NiveauDefi GenerateurDefi::NiveauDe(const Defi& d) {
    // A défi the rules cannot solve (only a shared code can be one) is shown as the hardest.
    return Deductions::Niveau(Deductions(d.Mode).Resout(d), d.Mode).value_or(NiveauDefi::Difficile);
}
