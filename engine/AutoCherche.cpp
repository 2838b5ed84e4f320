#include "AutoCherche.h"

#include <algorithm>
#include <memory>

#include "Course.h"
#include "Denombrement.h"
#include "Entourage.h"
#include "Plateau.h"
#include "RecherchePosition.h"
#include "Texte.h"

namespace {

constexpr CaseLC Departs10[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 1}, {1, 2}, {1, 3},
                                {1, 4}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {3, 4}, {4, 4}};
constexpr CaseLC Departs6[] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}};

bool SurPlateau(const Plateau& p) {
    return p.CL() >= 0 && p.CL() <= p.MaxLC() && p.CC() >= 0 && p.CC() <= p.MaxLC();
}

int16_t NiveauRecherche(Entourage& e) {
    return std::min<int16_t>(e.Aide(), 2);
}

void PublieNbSol(Plateau& p, Entourage& e) {
    e.PublieNbSol(Texte::Groupe(p.Rech.NbSol));
}

// n more solutions counted: the label, a frame of the board and the chime, as at each solution.
void AjouteSolutions(Plateau& p, Entourage& e, uint64_t n) {
    p.Rech.NbSol += static_cast<uint32_t>(n);
    PublieNbSol(p, e);
    e.AfficheCarre(NiveauRecherche(e));
    e.JoueCarillon(true);
}

// The 1 and the first three moves: the 6 x 6 positions from this number on are counted whole
// (Denombrement), as the command-line count cuts its work units. Cavalier 6 x 6 then has 353
// of them, the largest under a tenth of the search: the count label and the frames move on
// every millisecond or so, and a stop inside one loses little.
constexpr int16_t NombreEnBloc = 4;

// The full search on a 6 x 6 board once it has shown its first solution: the walk in direction
// order, but each position at NombreEnBloc or above is counted in one go instead of walked
// (the direction-order walk takes three to four times as long to find the same solutions).
// Between two positions the board holds exactly the state the walk would have there (the
// path, and at the current number the direction to try next), so that a stop leaves a
// suspended search that any version resumes to the same total: the count of a position
// stopped part-way is dropped, and the board steps back to try that position again. While the
// magic key is held the walk goes step by step, each step a frame. Returns Epuisee (back at
// floor, every continuation counted) or Interrompue (stopped).
IssueMarche CompteEnBloc(Plateau& p, Entourage& e, Course& course, Denombrement& compteur,
                         int16_t floor, int16_t d) {
    for (;;) {
        if (course.ArretDemande()) {
            p.FixeReprise(d);
            return IssueMarche::Interrompue;
        }
        // Asked at every step, as the walk asks: while the key is held each step is a frame.
        const bool magic = e.TouchMagic_P();
        if (d == -1) {
            if (p.Nombre() == floor) {
                p.FixeReprise(-1);
                return IssueMarche::Epuisee;
            }
            const int16_t u = p.DirNbre(p.Nombre() - 1);
            p.RameneA(static_cast<int16_t>(p.Nombre() - 1));
            d = p.DirPossible(p.CL(), p.CC(), static_cast<int16_t>(u + 1));
            p.FixeReprise(d);
            if (magic) e.AfficheCarre(NiveauRecherche(e));
            continue;
        }
        const int16_t prise = d;
        p.FixeReprise(prise);
        d = p.AvanceDe(prise);
        p.FixeReprise(d);
        if (p.Nombre() == p.NbCases()) {
            course.Record = p.NbCases();
            AjouteSolutions(p, e, 1);
            d = -1;
        } else if (magic || p.Nombre() < NombreEnBloc) {
            if (magic || p.Nombre() > course.Record) {
                course.Record = std::max(course.Record, p.Nombre());
                e.AfficheCarre(NiveauRecherche(e));
            }
        } else {
            bool termine = false;
            const uint64_t n = compteur.Compte(p, course.Arret, termine);
            if (!termine) {
                p.RameneA(static_cast<int16_t>(p.Nombre() - 1));
                p.FixeReprise(prise);
                return IssueMarche::Interrompue;
            }
            if (n > 0)
                AjouteSolutions(p, e, n);
            else
                e.AfficheCarre(NiveauRecherche(e));
            d = -1;
        }
    }
}

// The first direction to try from the current cell, as the walk chooses it.
int16_t PremiereDir(Plateau& p, int16_t D) {
    return p.Nombre() == p.NbCases() - 1 ? p.DirSuivante(p.CL(), p.CC(), D)
                                         : p.DirPossible(p.CL(), p.CC(), D);
}

} // namespace

std::span<const CaseLC> AutoCherche::CasesDepart(int16_t maxLC) {
    if (maxLC == 5) return Departs6;
    return Departs10;
}

bool AutoCherche::Execute(Plateau& p, Entourage& e, Course& course) {
    course.Recherche = true;
    course.Terminee = false;
    // Cleared when the search ends by itself; a stop request ends it as well.
    bool enCours = true;
    const auto poursuit = [&] { return enCours && !course.ArretDemande(); };
    const auto departs = CasesDepart(p.MaxLC());
    const int dernier = static_cast<int>(departs.size()) - 1;
    const bool magic = e.TouchMagic_P();
    int16_t floor = 1;
    int16_t d = -1;
    bool trouvee = true;
    const bool reprise = p.Nombre() != 0;

    if (!reprise) {
        p.Rech.CaseDepart = 0;
        floor = 1;
        d = p.PoseDepart(departs[0].L, departs[0].C);
        // Kept on the board at once, so that a stop before the first step resumes here.
        p.FixeReprise(d);
        PublieNbSol(p, e);
    } else {
        if (!p.TrouveNbre(p.Nombre()) || !SurPlateau(p)) {
            e.AlerteDev("Error ! Please contact the authors.\nAutoCherche, where is " +
                        Texte::Canonique(p.Nombre()) + " ?");
            // With no current cell the walk has nowhere to start from: end at once.
            trouvee = SurPlateau(p);
        }
        if (!trouvee) {
            enCours = false;
        } else if (p.Rech.CaseDepart == Plateau::PasDeRecherche) {
            floor = (magic || p.Nombre() == p.NbCases()) ? 1 : p.Nombre();
        } else {
            floor = 1;
            d = p.DirNbre(p.Nombre());
            // A game file may hold any direction here; only a free target can be walked into.
            if (d >= 0 && p.DirSuivante(p.CL(), p.CC(), d) != d) d = PremiereDir(p, d);
            PublieNbSol(p, e);
        }
    }

    // A 6 x 6 search counts in bulk once the climb to its first solution has been shown, and a
    // resumed one at once; a 10 x 10 search is far too long to count that way.
    const bool enBloc6 = p.MaxLC() == 5 && trouvee && p.Rech.EnAttente();
    bool enBloc = enBloc6 && reprise;
    std::unique_ptr<Denombrement> compteur;
    if (enBloc6) compteur = std::make_unique<Denombrement>();

    course.Record = floor;
    const int64_t debut = e.Ticks();
    if (trouvee && p.Nombre() != 0 && p.Rech.CaseDepart == Plateau::PasDeRecherche && poursuit()) {
        // A solution or a proof ends the search; a stop ends it through the run.
        if (RecherchePosition::Execute(p, e, course, floor) != IssueMarche::Interrompue)
            enCours = false;
    }
    while (poursuit()) {
        const IssueMarche s = enBloc ? CompteEnBloc(p, e, course, *compteur, floor, d)
                                     : p.Algorithme(floor, d, e, course);
        if (s == IssueMarche::Epuisee) {
            if (p.Rech.CaseDepart < dernier) {
                ++p.Rech.CaseDepart;
                d = p.ChangeDepart(departs[p.Rech.CaseDepart].L, departs[p.Rech.CaseDepart].C);
                e.NouveauDepart();
            } else {
                p.Rech.CaseDepart = Plateau::PasDeRecherche;
                enCours = false;
            }
        } else if (s == IssueMarche::Solution) {
            if (p.Rech.EnAttente()) {
                // Solutions from the last starting cell count too: the search goes on until
                // that cell is exhausted.
                course.Record = p.NbCases();
                d = -1;
                AjouteSolutions(p, e, 1);
                enBloc = enBloc6;
            } else {
                enCours = false;
            }
        }
    }

    // The current cell's colour follows from the board; a solution found ends with the chime.
    if (trouvee && p.Nombre() == p.NbCases()) e.JoueCarillon(false);
    course.Terminee = true;
    e.AfficheCarre(NiveauRecherche(e));
    const double t = static_cast<double>(e.Ticks() - debut) / 60.0;
    e.FinRecherche(Texte::Duree(t));
    return !enCours;
}

uint64_t AutoCherche::CompteSousArbre(Plateau& p, Entourage& e, Course& course, int16_t floor,
                                      int16_t d, bool& termine) {
    uint64_t n = 0;
    course.Recherche = true;
    course.Record = floor;
    termine = false;
    while (!course.ArretDemande()) {
        const IssueMarche s = p.Algorithme(floor, d, e, course);
        if (s == IssueMarche::Solution) {
            ++n;
            d = -1;
        } else {
            termine = s == IssueMarche::Epuisee;
            break;
        }
    }
    return n;
}
