/*
 * Runs one command of the command-line tool: counting solutions, solving a saved game, listing
 * hints, checking a file or a code, or producing a défi. Execute picks the command from argv[1];
 * the command parses the rest through Arguments, loads or builds its position, works on it and
 * returns the exit code. Results go to the standard output, while errors, notices and progress go
 * to the standard error, so that the results can be piped. The two long walks, the count and the
 * solve of an ordinary game, run on worker threads while the calling thread polls for Ctrl+C and
 * redraws the progress line.
 */
#include "OutilCli.h"

#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "AutoCherche.h"
#include "CodeDefi.h"
#include "Comptage.h"
#include "Course.h"
#include "Deductions.h"
#include "EntourageCli.h"
#include "FichierPartie.h"
#include "FichierTexte.h"
#include "GenerateurDefi.h"
#include "Indices.h"
#include "Interruption.h"
#include "JeuDefi.h"
#include "JeuRegles.h"
#include "Modes.h"
#include "Plateau.h"
#include "SolveurDefi.h"
#include "Texte.h"
#include "TextesCli.h"

namespace {

// Execute sets the language before it runs any command, so texts must not be fetched through here
// earlier, for instance from a static initialiser.
std::string T(std::string_view nom, std::initializer_list<std::string> args = {}) {
    return TextesCli::Texte(nom, args);
}

// Returns the exit code as well as printing, so that a command can end with "return
// ErreurUsage(...)".
int ErreurUsage(const std::string& raison) {
    std::cerr << T("ErreurUsage", {raison}) << '\n';
    return OutilCli::SortieUsage;
}

int ErreurFichier(const std::string& message) {
    std::cerr << T("Erreur", {message}) << '\n';
    return OutilCli::SortieFichier;
}

std::string Cite(std::string_view s) {
    return T("Cite", {std::string(s)});
}

// Strict decimal reading, bounds included: no leading space or plus sign, and nothing left over.
// With 0 to 9, "7" gives 7, while "", "7x", " 7" and "12" give nothing.
std::optional<int64_t> LitEntier(std::string_view s, int64_t min, int64_t max) {
    int64_t v = 0;
    const char* fin = s.data() + s.size();
    const auto [p, ec] = std::from_chars(s.data(), fin, v);
    // from_chars stops without an error at the first character it cannot use, so p != fin is what
    // rejects "7x"; a number too large for int64_t comes back through ec.
    if (s.empty() || ec != std::errc() || p != fin || v < min || v > max) return std::nullopt;
    return v;
}

std::optional<ModeDeJeu> LitMode(std::string_view s) {
    // Rows are found by Modes::Indice, so their order must follow it. A name without an accented
    // form is repeated to fill its three slots: a slot left out would be an empty view and match
    // an empty argument.
    static constexpr std::string_view Noms[4][3] = {{"etoile10", "étoile10", "star10"},
                                                    {"etoile6", "étoile6", "star6"},
                                                    {"cavalier10", "cavalier10", "knight10"},
                                                    {"cavalier6", "cavalier6", "knight6"}};
    for (ModeDeJeu m : Modes::Tous) {
        for (std::string_view nom : Noms[Modes::Indice(m)]) {
            if (s == nom) return m;
        }
    }
    // A mode can also be given by its number: "2" is the Cavalier 10 x 10.
    if (const auto v = LitEntier(s, 0, 3)) return Modes::DeNumero(*v);
    return std::nullopt;
}

// Reads "L,C" counted from 0, maxLC included. The first comma splits the text, so "3,5,1" leaves
// "5,1" for the column, which LitEntier refuses.
std::optional<CaseLC> LitCase(std::string_view s, int16_t maxLC) {
    const size_t virgule = s.find(',');
    if (virgule == std::string_view::npos) return std::nullopt;
    const auto l = LitEntier(s.substr(0, virgule), 0, maxLC);
    const auto c = LitEntier(s.substr(virgule + 1), 0, maxLC);
    if (!l || !c) return std::nullopt;
    return CaseLC{static_cast<int16_t>(*l), static_cast<int16_t>(*c)};
}

// The arguments of one command: options, with their values, and positional arguments.
// "--nom=valeur" and "--nom valeur" are both accepted; "-" alone is positional (stdin).
class Arguments {
  public:
    // Court is any second spelling, not just a one-letter one: "--level" stands there for
    // "--niveau". The names are views, so they must outlive the parser; string literals do.
    struct Option {
        std::string_view Nom;
        std::string_view Court;
        bool AvecValeur;
    };

    // debut is the index of the first argument to read, 2 for the commands, past the program and
    // command names. Reading stops at the first error, which leaves the lists partly filled: a
    // caller must test Erreur before using them.
    Arguments(int argc, char** argv, int debut, std::vector<Option> options)
        : Options(std::move(options)) {
        for (int i = debut; i < argc && Erreur.empty(); ++i) {
            std::string_view a = argv[i];
            // An empty argument is also positional. Anything else that starts with a dash is
            // looked up as an option, a negative number included.
            if (a.size() < 2 || a[0] != '-') {
                Positionnels.push_back(a);
                continue;
            }
            std::string_view nom = a, valeur;
            bool valeurJointe = false;
            // The first equals sign splits, so "--output=a=b" has the value "a=b". Short forms are
            // not split: "-o=x" is looked up whole and refused as unknown.
            if (const size_t egal = a.find('='); a.starts_with("--") && egal != a.npos) {
                nom = a.substr(0, egal);
                valeur = a.substr(egal + 1);
                valeurJointe = true;
            }
            const Option* o = Cherche(nom);
            if (o == nullptr) {
                Erreur = T("OptionInconnue", {Cite(nom)});
            } else if (!o->AvecValeur && valeurJointe) {
                Erreur = T("OptionSansValeur", {Cite(o->Nom)});
            } else if (o->AvecValeur && !valeurJointe) {
                if (i + 1 >= argc) {
                    Erreur = T("OptionAttendValeur", {Cite(o->Nom)});
                } else {
                    // The next argument is taken as it is, even when it starts with a dash, which
                    // is what lets "-o -" name the standard output. The increment keeps it from
                    // being read again as an argument of its own.
                    Valeurs.emplace_back(o->Nom, argv[++i]);
                }
            } else {
                // The long name is stored whichever spelling was typed, so the commands compare
                // against that one alone.
                Valeurs.emplace_back(o->Nom, valeur);
            }
        }
    }

    // Empty when the whole line was understood.
    std::string Erreur;
    std::vector<std::string_view> Positionnels;
    // In command-line order, repeated options included.
    std::vector<std::pair<std::string_view, std::string_view>> Valeurs;

  private:
    // The result points into Options, which must not change while it is in use.
    const Option* Cherche(std::string_view nom) const {
        for (const Option& o : Options) {
            if (nom == o.Nom || (!o.Court.empty() && nom == o.Court)) return &o;
        }
        return nullptr;
    }
    std::vector<Option> Options;
};

// Reads and checks a saved game; on failure prints why and returns false.
bool ChargePartie(const std::string& chemin, PartieLue& partie) {
    // The reason for a failure is already printed here, so callers just return SortieFichier.
    std::string texte;
    std::string raison = FichierTexte::Lit(chemin, texte);
    if (!raison.empty()) {
        ErreurFichier(T("ImpossibleLire", {Cite(chemin), raison}));
        return false;
    }
    raison = FichierPartie::Lit(texte, partie, T("CodeLangue"));
    if (!raison.empty()) {
        ErreurFichier(T("PartieInvalide", {Cite(chemin), raison}));
        return false;
    }
    return true;
}

// One decimal, with the decimal comma of French or the point of English.
std::string UneDecimale(double v) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.1f", v);
    std::string s = tampon;
    // The separator's text must hold at least one character, since front() of an empty string is
    // undefined. With a comma, 12.34 becomes "12,3".
    const char separateur = T("SeparateurDecimal").front();
    for (char& c : s) {
        if (c == '.') c = separateur;
    }
    return s;
}

// A line of progress on a terminal, rewritten in place.
class LigneProgres {
  public:
    // The standard error is tested, not the standard output: progress still shows when the results
    // are redirected to a file, and stays out of a redirected error log.
    LigneProgres() : Actif(::isatty(STDERR_FILENO) == 1) {}
    ~LigneProgres() { Efface(); }
    void Affiche(const std::string& texte) {
        if (!Actif) return;
        std::string ligne = "\r" + texte;
        // Spaces cover what is left of a longer previous line: 15 bytes after 20 get 5 spaces.
        // Lengths are in bytes, so an accented letter in UTF-8 counts for two and at worst adds a
        // spare space.
        if (texte.size() < Longueur) ligne.append(Longueur - texte.size(), ' ');
        Longueur = texte.size();
        std::cerr << ligne << std::flush;
    }
    // To be called before other text goes to the terminal, or that text would start on the
    // progress line. A second call does nothing, so the destructor can follow an explicit call.
    void Efface() {
        if (!Actif || Longueur == 0) return;
        std::cerr << '\r' << std::string(Longueur, ' ') << '\r' << std::flush;
        Longueur = 0;
    }
    // Public so that callers can skip the work of building a text that would not be shown.
    const bool Actif;

  private:
    size_t Longueur = 0;
};

// Prints "L,C count" for each starting cell, in the order they were given, then the total. Cells
// that were stopped early still print what they had counted, marked as partial.
int CommandeCount(int argc, char** argv) {
    Arguments a(argc, argv, 2,
                {{"--start", "", true}, {"--threads", "", true}, {"--all", "", false}});
    if (!a.Erreur.empty()) return ErreurUsage(a.Erreur);
    if (a.Positionnels.empty()) return ErreurUsage(T("ModeManquant"));
    if (a.Positionnels.size() > 1)
        return ErreurUsage(T("ArgumentEnTrop", {Cite(a.Positionnels[1])}));
    const auto mode = LitMode(a.Positionnels[0]);
    if (!mode) return ErreurUsage(T("ModeInconnu", {Cite(a.Positionnels[0])}));
    const int16_t maxLC = static_cast<int16_t>(Modes::Cote(*mode) - 1);

    std::vector<CaseLC> departs;
    // hardware_concurrency may return 0 when the number is unknown; the count needs at least one
    // thread.
    int fils = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool tout = false;
    for (const auto& [nom, valeur] : a.Valeurs) {
        if (nom == "--start") {
            const auto c = LitCase(valeur, maxLC);
            if (!c) {
                return ErreurUsage(T("CaseDepartInvalide", {Cite(valeur), std::to_string(maxLC)}));
            }
            departs.push_back(*c);
        } else if (nom == "--threads") {
            const auto n = LitEntier(valeur, 1, 256);
            if (!n) return ErreurUsage(T("FilsInvalide", {Cite(valeur)}));
            fils = static_cast<int>(*n);
        } else {
            // What remains is "--all": an option added to the list above needs its own branch
            // before this one.
            tout = true;
        }
    }
    // The whole-board figure multiplies each cell by its number of symmetric images, which covers
    // the board just when the cells are those of the starting table, not a choice of the user's.
    if (tout && !departs.empty()) {
        return ErreurUsage(T("AllAvecStart"));
    }
    if (departs.empty()) {
        const auto table = AutoCherche::CasesDepart(maxLC);
        departs.assign(table.begin(), table.end());
    }

    // departs is passed by copy and kept here, because the results come back by index in that same
    // list.
    Comptage comptage(*mode, departs);
    LigneProgres progres;
    const auto debut = std::chrono::steady_clock::now();
    auto avant = debut;
    uint64_t pasAvant = 0;
    Interruption::Installe();
    // The callback runs on this thread, between the waits of Execute, so avant and pasAvant need
    // no lock.
    const Comptage::Resultat r = comptage.Execute(fils, std::chrono::milliseconds(250), [&] {
        if (progres.Actif) {
            const auto maintenant = std::chrono::steady_clock::now();
            const uint64_t pas = comptage.NbPas();
            const double s = std::chrono::duration<double>(maintenant - avant).count();
            // The speed is that of the last interval, not the average since the start: 5,000,000
            // steps in 0.25 s show as 20.0 million a second.
            const double vitesse = s > 0 ? static_cast<double>(pas - pasAvant) / s : 0;
            avant = maintenant;
            pasAvant = pas;
            progres.Affiche(T("ProgresComptage",
                              {std::to_string(comptage.NbCasesFinies()),
                               std::to_string(comptage.NbDeparts()), UneDecimale(vitesse / 1e6)}));
        }
        // Returning false is what stops the workers. The flag is looked at every 250 ms, so a
        // Ctrl+C may wait that long before it is passed on.
        return !Interruption::Demandee();
    });
    Interruption::Retablit();
    progres.Efface();

    // A fixed word, not a translated text: like the other words of these result lines, it stays
    // the same in every language for scripts that read them.
    const char* const partiel = " (partiel)";
    uint64_t plateau = 0;
    for (size_t i = 0; i < departs.size(); ++i) {
        std::cout << departs[i].L << ',' << departs[i].C << ' ' << r.ParCase[i]
                  << (r.CaseComplete[i] ? "" : partiel) << '\n';
        // Diagonal cells weigh 4 and the others 8. On a 6 x 6 board the cells 0 <= L <= C <= 2
        // weigh 3 x 4 + 3 x 8 = 36, the whole board.
        plateau += r.ParCase[i] * static_cast<uint64_t>(Comptage::PoidsSymetrie(departs[i]));
    }
    const bool complet = r.Complet();
    std::cout << "total " << r.Total() << (complet ? "" : partiel) << '\n';
    if (tout) std::cout << "plateau " << plateau << (complet ? "" : partiel) << '\n';
    std::cout << std::flush;
    if (progres.Actif) {
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        std::cerr << T("DureeComptage",
                       {Texte::Groupe(static_cast<int64_t>(r.NbPas)), UneDecimale(s)})
                  << '\n';
    }
    // The code follows the state of the count, not the Ctrl+C flag: an interruption that comes
    // once every unit is finished still ends with SortieOk.
    return complet ? OutilCli::SortieOk : Interruption::CodeSortie;
}

// The solve of a défi's game: the first solution that keeps the givens and every number
// placed, in order or not (the givens alone with the magic key), found by the défi solver,
// which knows the givens. A position in conflict has none.
int ResoutDefi(const PartieLue& partie, bool magic, const std::string& sortie) {
    // The caller must have checked that the saved game carries a défi.
    const Defi& defi = *partie.DefiPartie;
    const std::unique_ptr<JeuRegles> jeu = FichierPartie::Position(partie);
    // The cast gives null when the position is not played under the défi's rules; the search then
    // starts from the givens alone, as with the magic key.
    const auto* enDefi = dynamic_cast<const JeuDefi*>(jeu.get());
    SolveurDefi::Solution solution;
    const PartieDefi position = magic || enDefi == nullptr ? PartieDefi(defi) : enDefi->Partie();
    // solution is read below only when the outcome is Trouvee.
    const bool trouvee = position.Recherche(solution) == PartieDefi::IssueRecherche::Trouvee;
    std::string texte;
    if (trouvee) {
        Plateau p;
        p.ChgtModeJeu(defi.Mode);
        p.InitCarre(true);
        // A solution holds, for each number from 1, its cell as L x side + C: on a side of 10, 34
        // is row 3, column 4. The numbers are laid in order on an empty board.
        for (int n = 1; n <= defi.NbCases(); ++n)
            p.PoseNombre(static_cast<int16_t>(solution[n] / defi.Cote()),
                         static_cast<int16_t>(solution[n] % defi.Cote()));
        texte = FichierPartie::Ecrit(p, defi.Mode, &defi);
    } else {
        // The position as it was read, numbers off the chain and pencil marks included.
        texte = FichierPartie::Ecrit(*jeu);
    }
    // The game is written whether or not a solution was found, and the verdict goes to the
    // standard error, so a piped output holds nothing but the game.
    const std::string raison = FichierTexte::Ecrit(sortie, texte);
    if (!raison.empty()) return ErreurFichier(T("ImpossibleEcrire", {Cite(sortie), raison}));
    std::cerr << T(trouvee ? "SolutionTrouvee" : "AucuneSolution") << '\n';
    return OutilCli::SortieOk;
}

// A game with a défi goes to ResoutDefi, on this thread. Any other is walked by a worker that owns
// the board p until it is joined, while this thread watches for Ctrl+C and shows progress.
int CommandeSolve(int argc, char** argv) {
    Arguments a(argc, argv, 2, {{"--magic", "", false}, {"--output", "-o", true}});
    if (!a.Erreur.empty()) return ErreurUsage(a.Erreur);
    if (a.Positionnels.empty()) return ErreurUsage(T("FichierManquant"));
    if (a.Positionnels.size() > 1)
        return ErreurUsage(T("ArgumentEnTrop", {Cite(a.Positionnels[1])}));
    bool magic = false;
    // Without "--output" the game goes to the standard output.
    std::string sortie = "-";
    for (const auto& [nom, valeur] : a.Valeurs) {
        if (nom == "--magic")
            magic = true;
        else
            sortie = std::string(valeur);
    }
    // "--output=" gives an empty value, which names no file.
    if (sortie.empty()) return ErreurUsage(T("SortieVide"));

    const std::string chemin(a.Positionnels[0]);
    PartieLue partie;
    if (!ChargePartie(chemin, partie)) return OutilCli::SortieFichier;
    if (partie.DefiPartie) return ResoutDefi(partie, magic, sortie);
    Plateau p;
    FichierPartie::Applique(partie, p);
    // The search driver picks its kind from the board, as the game's "Recherche…" does.
    const bool rechercheComplete = p.Nombre() == 0 || p.Rech.EnAttente();

    EntourageCli e;
    e.Magic = magic;
    LigneProgres progres;
    // verrou guards finie and texteNbSol, the two variables shared while the walk runs. The board
    // and the surroundings e are left to the worker in the meantime.
    std::mutex verrou;
    std::condition_variable fin;
    bool finie = false;
    std::string texteNbSol;
    // The callback is called on the walking thread, so it just copies the text under the lock and
    // leaves the slow terminal output to this thread. Without a terminal it is not set and
    // texteNbSol stays empty.
    if (progres.Actif) {
        e.SurNbSol = [&](const std::string& t) {
            const std::lock_guard<std::mutex> g(verrou);
            texteNbSol = t;
        };
    }

    bool interrompue = false;
    Interruption::Installe();
    SourceArret arret;
    Course course(arret.get_token());
    // The worker captures this function's locals by reference: nothing may return between here and
    // the join.
    std::thread travailleur([&] {
        AutoCherche::Execute(p, e, course);
        const std::lock_guard<std::mutex> g(verrou);
        // Set under the lock, so that the change cannot fall between the waiter's test of finie
        // and its going to sleep, where the notification would be lost.
        finie = true;
        fin.notify_all();
    });
    {
        std::unique_lock<std::mutex> l(verrou);
        // wait_for returns false when 250 ms pass with the walk still running, and true as soon as
        // finie is seen, so the end of a short search is not delayed by the polling.
        while (!fin.wait_for(l, std::chrono::milliseconds(250), [&] { return finie; })) {
            // interrompue makes the stop request go out once, and later chooses the exit code. The
            // loop goes on after the request, until the worker has really ended.
            if (Interruption::Demandee() && !interrompue) {
                interrompue = true;
                arret.request_stop();
            }
            if (!texteNbSol.empty()) {
                const std::string t = T("ProgresSolutions", {texteNbSol});
                // Released during the terminal output, so that a slow terminal does not hold up
                // the walk; t is a copy made under the lock. If the walk ends meanwhile, the next
                // wait tests finie before sleeping.
                l.unlock();
                progres.Affiche(t);
                l.lock();
            }
        }
    }
    // After the join, p and e.Alertes can be read without a lock.
    travailleur.join();
    Interruption::Retablit();
    progres.Efface();
    if (!e.Alertes.empty()) std::cerr << e.Alertes << '\n';

    // The board is written whatever the outcome, a stopped walk included.
    const std::string raison = FichierTexte::Ecrit(sortie, FichierPartie::Ecrit(p));
    if (!raison.empty()) {
        return ErreurFichier(T("ImpossibleEcrire", {Cite(sortie), raison}));
    }

    const std::string nbSol = Texte::Groupe(p.Rech.NbSol);
    // rechercheComplete was worked out before the walk started, because the walk changes the board
    // it is read from.
    if (rechercheComplete) {
        // Still pending after the walk means that a full search was suspended. CaseDepart counts
        // from 0 and is shown from 1: a value of 4 reads as the fifth cell.
        if (p.Rech.EnAttente()) {
            const size_t nbDeparts = AutoCherche::CasesDepart(p.MaxLC()).size();
            std::cerr << TextesCli::TexteNombre("RechSuspendue", p.Rech.NbSol,
                                                {std::to_string(p.Rech.CaseDepart + 1),
                                                 std::to_string(nbDeparts), nbSol})
                      << '\n';
        } else {
            std::cerr << TextesCli::TexteNombre("RechTerminee", p.Rech.NbSol, {nbSol}) << '\n';
        }
    } else if (p.Nombre() == p.NbCases()) {
        std::cerr << T("SolutionTrouvee") << '\n';
    } else if (interrompue) {
        std::cerr << T("RechInterrompue") << '\n';
    } else {
        std::cerr << T("AucuneSolution") << '\n';
    }
    // Here, unlike in the count, the code depends on whether a stop was requested, not on how far
    // the search got.
    return interrompue ? Interruption::CodeSortie : OutilCli::SortieOk;
}

// One line per candidate cell: "L,C colour RRGGBB".
void EcritIndice(int16_t L, int16_t C, uint32_t coul) {
    // Any colour other than the green and the orange is named "bleu", so callers must leave out 0,
    // which means no hint.
    const char* nom = coul == CoulIndiceVert     ? "vert"
                      : coul == CoulIndiceOrange ? "orange"
                                                 : "bleu";
    char hex[16];
    // Six digits with leading zeros: 0x0000FF prints as "0000FF".
    std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(coul));
    std::cout << L << ',' << C << ' ' << nom << ' ' << hex << '\n';
}

// Goes over the board row by row and prints one line for each candidate that has a colour. Finding
// none is not an error: a message says so and the exit code stays SortieOk.
int CommandeHints(int argc, char** argv) {
    Arguments a(argc, argv, 2, {{"--level", "", true}, {"--budget", "", true}});
    if (!a.Erreur.empty()) return ErreurUsage(a.Erreur);
    if (a.Positionnels.empty()) return ErreurUsage(T("FichierManquant"));
    if (a.Positionnels.size() > 1)
        return ErreurUsage(T("ArgumentEnTrop", {Cite(a.Positionnels[1])}));
    int16_t niveau = 3;
    uint16_t budget = 60;
    for (const auto& [nom, valeur] : a.Valeurs) {
        if (nom == "--level") {
            const auto n = LitEntier(valeur, 1, 3);
            if (!n) return ErreurUsage(T("NiveauInvalide", {Cite(valeur)}));
            niveau = static_cast<int16_t>(*n);
        } else {
            // The upper bound also keeps the value within the uint16_t it is stored in.
            const auto n = LitEntier(valeur, 0, 9999);
            if (!n) return ErreurUsage(T("BudgetInvalide", {Cite(valeur)}));
            budget = static_cast<uint16_t>(*n);
        }
    }

    const std::string chemin(a.Positionnels[0]);
    PartieLue partie;
    if (!ChargePartie(chemin, partie)) return OutilCli::SortieFichier;
    // A notice about the défi does not stop the command: the hints are still given for the
    // position that could be read.
    if (!partie.AvisDefi.empty())
        std::cerr << T("AvisDefi", {Cite(chemin), partie.AvisDefi}) << '\n';
    // A défi's candidates keep its givens, and its trials are the défi solver's, within the
    // steps the time budget stands for: the position knows which rules are its own.
    const std::unique_ptr<JeuRegles> jeu = FichierPartie::Position(partie);
    // No givens although the file has a défi: the position is being judged by the ordinary rules,
    // and the user is told so.
    if (partie.DefiPartie && jeu->Donnes() == nullptr)
        std::cerr << T("AvisDefi", {Cite(chemin), T("PartieHorsDefi")}) << '\n';
    EntourageCli e;
    e.Budget = budget;

    int nb = 0;
    for (int16_t L = 0; L <= jeu->MaxLC(); ++L) {
        for (int16_t C = 0; C <= jeu->MaxLC(); ++C) {
            if (!jeu->EstIndiquee(L, C)) continue;
            const uint32_t coul = jeu->CouleurIndice(L, C, niveau, e);
            if (coul == 0) continue;
            EcritIndice(L, C, coul);
            ++nb;
        }
    }
    std::cout << std::flush;
    if (nb == 0) std::cerr << T("AucuneCandidate") << '\n';
    return OutilCli::SortieOk;
}

// The fixed result line of a défi's count.
const char* LigneDefi(RefusCode r) {
    // Gives null for a refusal that is not a number of solutions; callers then print the reason on
    // the standard error instead.
    switch (r) {
    case RefusCode::Aucun:
        return "défi : une solution";
    case RefusCode::PlusieursSolutions:
        return "défi : plusieurs solutions";
    case RefusCode::AucuneSolution:
        return "défi : aucune solution";
    default:
        return nullptr;
    }
}

// The solver's verdict on a défi, as the code reader gives it.
RefusCode CompteDefi(const Defi& d) {
    // The second argument stops the count at two solutions, enough to tell none, one and several
    // apart.
    const SolveurDefi::Resultat r = SolveurDefi(d.Mode).Compte(d, 2, 2'000'000'000);
    // Tested first, because the number found by an unfinished count cannot show that a solution is
    // the only one.
    if (!r.Complet) return RefusCode::NonTranche;
    return r.NbSolutions == 0   ? RefusCode::AucuneSolution
           : r.NbSolutions == 1 ? RefusCode::Aucun
                                : RefusCode::PlusieursSolutions;
}

// Where a défi played in any order stands: "position : gagnée", "en conflit" (then one line
// "conflit L,C KIND" per cell, row by row), "bloquée" (the chain from 1 cannot go on) or
// "en cours".
void EcritPositionDefi(const JeuRegles& jeu) {
    if (jeu.Donnes() == nullptr) return;
    // Collected before anything is printed: the position line comes first, and its wording depends
    // on whether there is a conflict.
    std::string conflits;
    for (int16_t L = 0; L <= jeu.MaxLC(); ++L) {
        for (int16_t C = 0; C <= jeu.MaxLC(); ++C) {
            // Each value of ConflitCase must either set genre or skip the cell; a null pointer
            // added to a std::string is undefined behaviour.
            const char* genre = nullptr;
            switch (jeu.Conflit(L, C)) {
            case ConflitCase::Aucun:
                // This continues the loop over the columns, so a cell without conflict adds no
                // line.
                continue;
            case ConflitCase::PasAUnCoup:
                genre = "pas-a-un-coup";
                break;
            case ConflitCase::SansJonction:
                genre = "sans-jonction";
                break;
            case ConflitCase::CaseMorte:
                genre = "case-morte";
                break;
            }
            conflits +=
                "conflit " + std::to_string(L) + ',' + std::to_string(C) + ' ' + genre + '\n';
        }
    }
    // The order of the tests settles the wording: a won game comes first, and a conflict hides the
    // fact that the chain is also blocked.
    const EtatPartie etat = jeu.Etat();
    std::cout << "position : "
              << (etat == EtatPartie::Gagnee    ? "gagnée"
                  : !conflits.empty()           ? "en conflit"
                  : etat == EtatPartie::Bloquee ? "bloquée"
                                                : "en cours")
              << '\n'
              << conflits;
}

int CommandeCheck(int argc, char** argv) {
    Arguments a(argc, argv, 2, {{"--defi", "", true}});
    if (!a.Erreur.empty()) return ErreurUsage(a.Erreur);
    // "--defi" is the one option here, so any value at all is a code; when it is repeated, the
    // last one counts.
    if (!a.Valeurs.empty()) {
        if (!a.Positionnels.empty())
            return ErreurUsage(T("ArgumentEnTrop", {Cite(a.Positionnels[0])}));
        const std::string_view code = a.Valeurs.back().second;
        Defi d;
        const RefusCode r = CodeDefi::Verifie(code, d);
        // The verdicts of a count go to the standard output even when they refuse the code; the
        // exit code tells them apart. Other refusals are reported as errors.
        if (const char* ligne = LigneDefi(r)) {
            std::cout << ligne << '\n' << std::flush;
            return r == RefusCode::Aucun ? OutilCli::SortieOk : OutilCli::SortieFichier;
        }
        return ErreurFichier(
            T("CodeRefuse", {Cite(code), FichierPartie::RaisonCode(r, T("CodeLangue"))}));
    }
    if (a.Positionnels.empty()) return ErreurUsage(T("FichierManquant"));
    if (a.Positionnels.size() > 1)
        return ErreurUsage(T("ArgumentEnTrop", {Cite(a.Positionnels[1])}));
    const std::string chemin(a.Positionnels[0]);
    PartieLue partie;
    if (!ChargePartie(chemin, partie)) return OutilCli::SortieFichier;
    std::cout << "valide\n";
    if (partie.DefiPartie) {
        // For a file, the count is information: the exit code stays SortieOk even with no solution
        // or several, since the file itself could be read.
        const RefusCode r = CompteDefi(*partie.DefiPartie);
        if (const char* ligne = LigneDefi(r)) {
            std::cout << ligne << '\n';
        } else {
            std::cerr << T("AvisDefi",
                           {Cite(chemin), FichierPartie::RaisonCode(r, T("CodeLangue"))})
                      << '\n';
        }
    }
    if (!partie.AvisDefi.empty())
        std::cerr << T("AvisDefi", {Cite(chemin), partie.AvisDefi}) << '\n';
    if (partie.DefiPartie) EcritPositionDefi(*FichierPartie::Position(partie));
    std::cout << std::flush;
    return OutilCli::SortieOk;
}

// A date AAAA-MM-JJ of the Gregorian calendar.
bool LitJour(std::string_view s, int& annee, int& mois, int& jour) {
    // The fixed length and the two dashes set where each field lies. LitEntier then insists on
    // digits throughout, its minimum of 1 ruling out a minus sign such as the one in "-1".
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    const auto a = LitEntier(s.substr(0, 4), 1, 9999);
    const auto m = LitEntier(s.substr(5, 2), 1, 12);
    const auto j = LitEntier(s.substr(8, 2), 1, 31);
    if (!a || !m || !j) return false;
    // February has 29 here; the test below removes the 29th outside leap years. 2023-04-31 fails
    // on the table and 2023-02-29 on that test.
    static constexpr int Longueurs[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years, 1900 is not.
    const bool bissextile = (*a % 4 == 0 && *a % 100 != 0) || *a % 400 == 0;
    if (*j > Longueurs[*m - 1] || (*m == 2 && *j == 29 && !bissextile)) return false;
    // The outputs are written once the whole date is accepted, so a refusal leaves them untouched.
    annee = static_cast<int>(*a);
    mois = static_cast<int>(*m);
    jour = static_cast<int>(*j);
    return true;
}

// The saved game of a défi not yet played: the givens that open it, 1 and those that follow it
// without a gap, are the path.
std::string PartieDuDefi(const Defi& d) {
    Plateau p;
    p.ChgtModeJeu(d.Mode);
    p.InitCarre(true);
    // Stops at the first number that is not given: with 1, 2, 3 and 7 given, 1 to 3 are placed,
    // and 7 reaches the file through the défi passed to Ecrit.
    for (int n = 1; n <= d.NbCases() && d.Donne(n); ++n)
        p.PoseNombre(static_cast<int16_t>(d.CaseDe[n] / d.Cote()),
                     static_cast<int16_t>(d.CaseDe[n] % d.Cote()));
    return FichierPartie::Ecrit(p, d.Mode, &d);
}

// The path of the deduction rules from the givens, "N L,C RÈGLE" a line, then the level it
// grades the défi at (a défi the rules cannot finish, only a code can be one, is "Difficile",
// as the game shows it). Fixed words, the same in every language.
void EcritEtapes(const Defi& d) {
    const Deductions::Parcours p = Deductions(d.Mode).Resout(d);
    for (const Deductions::Etape& e : p.Etapes)
        std::cout << e.Nombre << ' ' << e.Case / d.Cote() << ',' << e.Case % d.Cote() << ' '
                  << Deductions::Code(e.Regle) << '\n';
    // Levels are numbered from 1, hence the subtraction below; the names must stay in the order of
    // NiveauDefi.
    static constexpr const char* Niveaux[] = {"Facile", "Moyen", "Difficile"};
    const NiveauDefi niveau = Deductions::Niveau(p, d.Mode).value_or(NiveauDefi::Difficile);
    std::cout << "niveau " << Niveaux[static_cast<int>(niveau) - 1] << '\n';
}

// The défi comes from one of three sources: a code, a date with a mode, or a seed with a mode and
// a level. The options are all read before their combinations are checked, so their order on the
// line does not matter.
int CommandeDefi(int argc, char** argv) {
    Arguments a(argc, argv, 2,
                {{"--niveau", "--level", true},
                 {"--graine", "--seed", true},
                 {"--jour", "--day", true},
                 {"--code", "", true},
                 {"--etapes", "--steps", false},
                 {"--output", "-o", true}});
    if (!a.Erreur.empty()) return ErreurUsage(a.Erreur);
    NiveauDefi niveau = NiveauDefi::Moyen;
    std::optional<uint64_t> graine;
    std::optional<std::array<int, 3>> date;
    std::optional<std::string_view> code;
    std::string sortie;
    bool etapes = false;
    // Tells a level asked for from the default one, so that "--code" can refuse the first.
    bool niveauDonne = false;
    for (const auto& [nom, valeur] : a.Valeurs) {
        if (nom == "--etapes") {
            etapes = true;
            continue;
        }
        if (nom == "--niveau") {
            const auto n = LitEntier(valeur, 1, 3);
            if (!n) return ErreurUsage(T("NiveauDefiInvalide", {Cite(valeur)}));
            niveau = static_cast<NiveauDefi>(*n);
            niveauDonne = true;
        } else if (nom == "--graine") {
            // Not read by LitEntier, whose int64_t would refuse the upper half of the seeds;
            // from_chars into an unsigned type also refuses a minus sign.
            uint64_t v = 0;
            const char* fin = valeur.data() + valeur.size();
            const auto [p, ec] = std::from_chars(valeur.data(), fin, v);
            if (valeur.empty() || ec != std::errc() || p != fin)
                return ErreurUsage(T("GraineInvalide", {Cite(valeur)}));
            graine = v;
        } else if (nom == "--jour") {
            std::array<int, 3> j{};
            if (!LitJour(valeur, j[0], j[1], j[2]))
                return ErreurUsage(T("JourInvalide", {Cite(valeur)}));
            date = j;
        } else if (nom == "--code") {
            code = valeur;
        } else {
            sortie = std::string(valeur);
            if (sortie.empty()) return ErreurUsage(T("SortieVide"));
        }
    }
    if (graine && date) return ErreurUsage(T("GraineEtJour"));
    // With the game itself on the standard output the steps would have no place there, so the pair
    // is refused rather than the steps dropped.
    if (etapes && sortie == "-") return ErreurUsage(T("EtapesEtSortie"));

    Defi d;
    if (code) {
        // A code already carries the mode and the givens, so whatever would choose them again is
        // refused.
        if (!a.Positionnels.empty() || niveauDonne || graine || date)
            return ErreurUsage(T("CodeEtMode"));
        const RefusCode r = CodeDefi::Verifie(*code, d);
        if (r != RefusCode::Aucun) {
            return ErreurFichier(
                T("CodeRefuse", {Cite(*code), FichierPartie::RaisonCode(r, T("CodeLangue"))}));
        }
    } else {
        if (a.Positionnels.empty()) return ErreurUsage(T("ModeManquant"));
        if (a.Positionnels.size() > 1)
            return ErreurUsage(T("ArgumentEnTrop", {Cite(a.Positionnels[1])}));
        const auto mode = LitMode(a.Positionnels[0]);
        if (!mode) return ErreurUsage(T("ModeInconnu", {Cite(a.Positionnels[0])}));
        if (date) {
            d = *GenerateurDefi::DuJour((*date)[0], (*date)[1], (*date)[2], *mode);
        } else {
            // Two draws fill the 64 bits. The conversion must come before the shift, since
            // shifting a 32-bit value by 32 is undefined.
            if (!graine) graine = (uint64_t(std::random_device()()) << 32) | std::random_device()();
            d = *GenerateurDefi::Genere(*mode, niveau, *graine);
        }
    }

    // Empty means that no output was asked for. The file is written before the listing, so a
    // failed write prints no défi on the standard output.
    if (!sortie.empty()) {
        const std::string raison = FichierTexte::Ecrit(sortie, PartieDuDefi(d));
        if (!raison.empty()) return ErreurFichier(T("ImpossibleEcrire", {Cite(sortie), raison}));
    }
    // With -o -, the saved game is the output.
    if (sortie != "-") {
        std::cout << CodeDefi::Ecrit(d) << '\n';
        for (int n = 1; n <= d.NbCases(); ++n) {
            if (d.Donne(n))
                std::cout << d.CaseDe[n] / d.Cote() << ',' << d.CaseDe[n] % d.Cote() << ' ' << n
                          << '\n';
        }
        if (etapes) EcritEtapes(d);
    }
    std::cout << std::flush;
    return OutilCli::SortieOk;
}

} // namespace

int OutilCli::Execute(int argc, char** argv) {
    TextesCli::Definit(TextesCli::DepuisEnvironnement());
    // Help and version are looked for at every position and before the command is examined, so
    // "count --help" shows the usage instead of an error.
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << T("Usage") << std::flush;
            return SortieOk;
        }
        if (a == "--version") {
            std::cout << T("Version", {TESSORINE_VERSION}) << '\n' << std::flush;
            return SortieOk;
        }
    }
    if (argc < 2) return ErreurUsage(T("CommandeManquante"));
    // Names must match exactly; each command then reads its own arguments from argv[2] on.
    const std::string_view commande = argv[1];
    if (commande == "count") return CommandeCount(argc, argv);
    if (commande == "solve") return CommandeSolve(argc, argv);
    if (commande == "hints") return CommandeHints(argc, argv);
    if (commande == "check") return CommandeCheck(argc, argv);
    if (commande == "defi") return CommandeDefi(argc, argv);
    return ErreurUsage(T("CommandeInconnue", {Cite(commande)}));
}
