// Speed of the depth-first walk: counting solutions, the game's own full search, and the
// level-3 hint judgement. The figures "pas/s" are walk steps (Course::NbPas) per second.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AutoCherche.h"
#include "Comptage.h"
#include "Course.h"
#include "Denombrement.h"
#include "EntourageCli.h"
#include "EssaiCandidat.h"
#include "FichierPartie.h"
#include "FichierTexte.h"
#include "Indices.h"
#include "Plateau.h"
#include "Tours10.h"

extern char** environ;

namespace {

using enum ModeDeJeu;

// Stops a search after a number of steps.
class EntourageBorne final : public Entourage {
  public:
    explicit EntourageBorne(int64_t pas) : Reste(pas) {}
    int64_t Ticks() override { return 0; }
    bool TouchMagic_P() override {
        Compte();
        return false;
    }
    void AfficheCarre(int16_t) override { Compte(); }

  private:
    void Compte() {
        if (--Reste == 0) Arret.request_stop();
    }
    int64_t Reste;

  public:
    SourceArret Arret;
};

void Nouveau(Plateau& p, ModeDeJeu mode) {
    p.ChgtModeJeu(mode);
    p.InitCarre(true);
    p.CptNbreDir();
}

// Plays the numbers 1 to jusqua of a tour written as rows of numbers, as the player would.
bool Joue(Plateau& p, ModeDeJeu mode, const char* tour, int jusqua) {
    Nouveau(p, mode);
    std::istringstream in(tour);
    std::vector<int> g;
    for (int n; in >> n;)
        g.push_back(n);
    const int cote = p.MaxLC() + 1;
    for (int n = 1; n <= jusqua; ++n) {
        const auto it = std::find(g.begin(), g.end(), n);
        if (it == g.end()) return false;
        const auto i = static_cast<int>(it - g.begin());
        if (p.PoseNombre(static_cast<int16_t>(i / cote), static_cast<int16_t>(i % cote)) ==
            IssueCoup::Refuse) {
            return false;
        }
    }
    return true;
}

// Every solution from one starting cell of the Cavalier 6 x 6 table, with the walk alone on
// one thread: the 1 placed as the full search places it, then CompteSousArbre.
void BM_CompteCavalier6UneCase(benchmark::State& st) {
    const CaseLC c = AutoCherche::CasesDepart(5)[static_cast<size_t>(st.range(0))];
    uint64_t pas = 0, n = 0;
    for (auto _ : st) {
        Plateau p;
        Nouveau(p, Cavalier6);
        const int16_t d = p.PoseDepart(c.L, c.C);
        EntourageCli e;
        Course course;
        bool termine = false;
        n = AutoCherche::CompteSousArbre(p, e, course, 1, d, termine);
        pas += course.NbPas;
    }
    st.SetLabel(std::to_string(c.L) + "," + std::to_string(c.C));
    st.counters["solutions"] = static_cast<double>(n);
    st.counters["pas/s"] =
        benchmark::Counter(static_cast<double>(pas), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CompteCavalier6UneCase)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The whole starting-cell table through the threaded count of the command-line tool
// (tessorine-cli count MODE --threads N).
void CompteTable(benchmark::State& st, ModeDeJeu mode) {
    const int16_t maxLC = static_cast<int16_t>(Modes::Cote(mode) - 1);
    const auto table = AutoCherche::CasesDepart(maxLC);
    Comptage c(mode, {table.begin(), table.end()});
    uint64_t pas = 0, total = 0;
    for (auto _ : st) {
        const Comptage::Resultat r = c.Execute(static_cast<int>(st.range(0)),
                                               std::chrono::milliseconds(100), [] { return true; });
        pas += r.NbPas;
        total = r.Total();
    }
    st.counters["solutions"] = static_cast<double>(total);
    st.counters["pas/s"] =
        benchmark::Counter(static_cast<double>(pas), benchmark::Counter::kIsRate);
}
void BM_CompteTableCavalier6(benchmark::State& st) {
    CompteTable(st, Cavalier6);
}
void BM_CompteTableEtoile6(benchmark::State& st) {
    CompteTable(st, Etoile6);
}
BENCHMARK(BM_CompteTableCavalier6)
    ->ArgName("fils")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompteTableEtoile6)
    ->ArgName("fils")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The game's own full search on an empty Cavalier 6 x 6 board, as "Recherche…" runs it
// (one thread, the solution count published after each solution).
void BM_RechercheCompleteCavalier6(benchmark::State& st) {
    uint64_t pas = 0, n = 0;
    for (auto _ : st) {
        Plateau p;
        Nouveau(p, Cavalier6);
        EntourageMuet e;
        Course course;
        AutoCherche::Execute(p, e, course);
        pas += course.NbPas;
        n = p.Rech.NbSol;
    }
    st.counters["solutions"] = static_cast<double>(n);
    st.counters["pas/s"] =
        benchmark::Counter(static_cast<double>(pas), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RechercheCompleteCavalier6)->Unit(benchmark::kMillisecond);

// Level-3 hints on a 10 x 10 position: every candidate tried with the walk, with a budget
// large enough for each trial to settle (green or orange).
void JugeIndices(benchmark::State& st, ModeDeJeu mode, const char* tour, int jusqua) {
    Plateau p;
    if (!Joue(p, mode, tour, jusqua)) {
        st.SkipWithError("position de départ injouable");
        return;
    }
    EntourageCli e;
    e.Budget = 9999;
    int verts = 0, oranges = 0;
    for (auto _ : st) {
        verts = oranges = 0;
        for (int16_t L = 0; L <= p.MaxLC(); ++L) {
            for (int16_t C = 0; C <= p.MaxLC(); ++C) {
                if (!Indices::EstCandidate(p, L, C)) continue;
                const uint32_t coul = Indices::CouleurIndice(p, e, L, C, 3);
                verts += coul == CoulIndiceVert;
                oranges += coul == CoulIndiceOrange;
            }
        }
    }
    st.counters["verts"] = verts;
    st.counters["oranges"] = oranges;
}
void BM_IndicesNiveau3Etoile10(benchmark::State& st) {
    JugeIndices(st, Etoile10, Tours10[0], 45);
}
void BM_IndicesNiveau3Cavalier10(benchmark::State& st) {
    JugeIndices(st, Cavalier10, Tours10[1], 42);
}
BENCHMARK(BM_IndicesNiveau3Etoile10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndicesNiveau3Cavalier10)->Unit(benchmark::kMicrosecond);

// Random games of 10 x 10 boards: n numbers played from a random cell with random legal
// moves, played again when the game gets stuck too early. A careful game plays only moves
// after which the dead-end test still passes, as a player who heeds the level-2 hints: late
// positions where the hopeless candidates are not obviously so.
struct PositionEssai {
    ModeDeJeu Mode;
    int NbNombres;
    std::vector<std::pair<int16_t, int16_t>> Coups;

    void Place(Plateau& p) const {
        Nouveau(p, Mode);
        for (const auto& [L, C] : Coups)
            p.PoseNombre(L, C);
    }
};

bool Passe(const Plateau& p, int16_t L, int16_t C) {
    Plateau q;
    q.CopieDe(p);
    q.PoseNombre(L, C);
    return q.Nombre() >= q.NbCases() - 1 || q.DirPossible(L, C, 0) >= 0;
}

PositionEssai TirePosition(std::mt19937& alea, ModeDeJeu mode, int n, bool prudent = false) {
    for (;;) {
        Plateau p;
        Nouveau(p, mode);
        PositionEssai pos{mode, n, {}};
        int16_t L = static_cast<int16_t>(alea() % 10), C = static_cast<int16_t>(alea() % 10);
        for (int i = 0; i < n; ++i) {
            if (i > 0) {
                std::vector<std::pair<int16_t, int16_t>> coups;
                for (int16_t l = 0; l < 10; ++l)
                    for (int16_t c = 0; c < 10; ++c)
                        if (Indices::EstCandidate(p, l, c) && (!prudent || Passe(p, l, c)))
                            coups.emplace_back(l, c);
                if (coups.empty()) break;
                std::tie(L, C) = coups[alea() % coups.size()];
            }
            p.PoseNombre(L, C);
            pos.Coups.emplace_back(L, C);
        }
        if (p.Nombre() == n) return pos;
    }
}

// A careful game of n numbers that strays from a solution: a careful opening of 10 numbers
// completed by the position search, taken back to n - k numbers, then k careful moves more (k
// from 1 to 3). Its candidates are close calls: completions nearly exist.
PositionEssai TireProcheSolution(std::mt19937& alea, ModeDeJeu mode, int n) {
    for (;;) {
        const PositionEssai debut = TirePosition(alea, mode, 10, true);
        Plateau p;
        debut.Place(p);
        // A rare opening keeps the search busy far longer: another is drawn instead.
        EntourageBorne e(1'000'000);
        Course course(e.Arret.get_token());
        AutoCherche::Execute(p, e, course);
        if (p.Nombre() != p.NbCases()) continue;
        const int k = 1 + static_cast<int>(alea() % 3);
        PositionEssai pos{mode, n, {}};
        for (int16_t v = 1; v <= n - k; ++v) {
            p.TrouveNbre(v);
            pos.Coups.emplace_back(p.CL(), p.CC());
        }
        Plateau q;
        pos.Place(q);
        for (int i = 0; i < k; ++i) {
            std::vector<std::pair<int16_t, int16_t>> coups;
            for (int16_t l = 0; l < 10; ++l)
                for (int16_t c = 0; c < 10; ++c)
                    if (Indices::EstCandidate(q, l, c) && Passe(q, l, c)) coups.emplace_back(l, c);
            if (coups.empty()) break;
            const auto [L, C] = coups[alea() % coups.size()];
            q.PoseNombre(L, C);
            pos.Coups.emplace_back(L, C);
        }
        if (q.Nombre() == n) return pos;
    }
}

// A fixed set of 10 x 10 positions for the level-3 trial: random games of both modes with 5 to
// 40 numbers placed, Cavalier openings of 5 to 10 numbers, and late careful games of both
// modes with 40 to 60 numbers, some of them close to a solution, where many candidates have
// to be proved hopeless.
std::vector<PositionEssai> PositionsEssai() {
    std::mt19937 alea(20240508);
    std::vector<PositionEssai> v;
    for (int i = 0; i < 24; ++i) {
        v.push_back(TirePosition(alea, Etoile10, 5 + static_cast<int>(alea() % 36)));
        v.push_back(TirePosition(alea, Cavalier10, 5 + static_cast<int>(alea() % 36)));
    }
    for (int i = 0; i < 16; ++i)
        v.push_back(TirePosition(alea, Cavalier10, 5 + static_cast<int>(alea() % 6)));
    for (int i = 0; i < 24; ++i) {
        v.push_back(TirePosition(alea, Etoile10, 40 + static_cast<int>(alea() % 21), true));
        v.push_back(TirePosition(alea, Cavalier10, 40 + static_cast<int>(alea() % 21), true));
    }
    for (int i = 0; i < 24; ++i) {
        v.push_back(TireProcheSolution(alea, Etoile10, 40 + static_cast<int>(alea() % 21)));
        v.push_back(TireProcheSolution(alea, Cavalier10, 40 + static_cast<int>(alea() % 21)));
    }
    return v;
}

// Every candidate of the set judged at a budget of "tops" ticks (60, one second, by default), as
// the hint worker judges them: the share settled (green or orange), the candidates left
// unsettled, the Cavalier openings of up to 10 numbers left with an unsettled candidate, and
// the slowest trial.
void BM_EssaiNiveau3Positions(benchmark::State& st) {
    const std::vector<PositionEssai> positions = PositionsEssai();
    int candidats = 0, regles = 0, verts = 0, ouverturesNonReglees = 0;
    double pire = 0;
    uint64_t pas = 0, pirePas = 0;
    for (auto _ : st) {
        candidats = regles = verts = ouverturesNonReglees = 0;
        pire = 0;
        for (const PositionEssai& pos : positions) {
            Plateau p;
            pos.Place(p);
            EntourageCli e;
            e.Budget = static_cast<uint16_t>(st.range(0));
            bool nonReglee = false;
            for (int16_t L = 0; L < 10; ++L) {
                for (int16_t C = 0; C < 10; ++C) {
                    if (!Indices::EstCandidate(p, L, C)) continue;
                    const auto debut = std::chrono::steady_clock::now();
                    EssaiCandidat essai;
                    const IssueMarche s = essai.Juge(p, e, L, C);
                    const double duree =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut)
                            .count();
                    pire = std::max(pire, duree);
                    pas += essai.NbPas();
                    pirePas = std::max<uint64_t>(pirePas, essai.NbPas());
                    ++candidats;
                    regles += s != IssueMarche::Interrompue;
                    verts += s == IssueMarche::Solution;
                    nonReglee |= s == IssueMarche::Interrompue;
                }
            }
            if (nonReglee && pos.Mode == Cavalier10 && pos.NbNombres <= 10) ++ouverturesNonReglees;
        }
    }
    st.counters["positions"] = static_cast<double>(positions.size());
    st.counters["candidats"] = candidats;
    st.counters["verts"] = verts;
    st.counters["regles_pct"] = candidats > 0 ? 100.0 * regles / candidats : 0;
    st.counters["non_regles"] = candidats - regles;
    st.counters["ouvertures_non_reglees"] = ouverturesNonReglees;
    st.counters["pire_s"] = pire;
    st.counters["pire_pas"] = static_cast<double>(pirePas);
    st.counters["pas"] = static_cast<double>(pas);
    st.counters["pas/s"] =
        benchmark::Counter(static_cast<double>(pas), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EssaiNiveau3Positions)
    ->ArgName("tops")
    ->Arg(60)
    ->Arg(6)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The position search of "Recherche…" as tessorine-cli solve runs it, one process per position
// (start-up included): random 10 x 10 games of both modes with 5 to 60 numbers, some with a
// solution and some without. Each answer is checked: a solution must be a legal path that
// keeps every number of the position; "no solution" must leave the position as it was, and
// is compared with the count (Denombrement, a walk of its own with the game's dead-end test
// only) wherever the count can finish within a few seconds. A solve still running after
// TESSORINE_BENCH_PLAFOND seconds (10 by default) is stopped with SIGINT and counted as late.
std::vector<PositionEssai> PositionsRecherche() {
    std::mt19937 alea(20261214);
    std::vector<PositionEssai> v;
    for (int i = 0; i < 36; ++i) {
        v.push_back(TirePosition(alea, Etoile10, 5 + static_cast<int>(alea() % 56)));
        v.push_back(TirePosition(alea, Cavalier10, 5 + static_cast<int>(alea() % 56)));
    }
    return v;
}

// Runs the tool and returns its exit code and wall time, stopping it after plafond seconds.
int LanceOutil(const std::vector<std::string>& args, double plafond, double& secondes) {
    std::vector<std::string> a = args;
    a.insert(a.begin(), TESSORINE_CLI);
    std::vector<char*> argv;
    for (std::string& x : a)
        argv.push_back(x.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const auto debut = std::chrono::steady_clock::now();
    const int r = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (r != 0) return -1;
    int etat = 0;
    bool interrompu = false;
    for (;;) {
        const pid_t w = ::waitpid(pid, &etat, WNOHANG);
        if (w == pid) break;
        secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        if (!interrompu && secondes > plafond) {
            ::kill(pid, SIGINT);
            interrompu = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
}

// The count of p's completions, given up after plafond seconds: -1 when it did not finish.
int64_t CompteBorne(const Plateau& p, double plafond) {
    SourceArret arret;
    bool fini = false;
    std::thread minuteur([&] {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(plafond);
        while (!arret.stop_requested() && std::chrono::steady_clock::now() < fin)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        arret.request_stop();
    });
    Denombrement d;
    const uint64_t n = d.Compte(p, arret.get_token(), fini);
    arret.request_stop();
    minuteur.join();
    return fini || n > 0 ? static_cast<int64_t>(n) : -1;
}

void BM_RechercheSolvePositions10(benchmark::State& st) {
    const std::vector<PositionEssai> positions = PositionsRecherche();
    const char* env = std::getenv("TESSORINE_BENCH_PLAFOND");
    const double plafond = env != nullptr ? std::max(1.0, std::atof(env)) : 10.0;
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("bench_solve_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    int avecSolution = 0, sansSolution = 0, enUneSeconde = 0, fautes = 0, confirmees = 0;
    double pire = 0, total = 0;
    for (auto _ : st) {
        avecSolution = sansSolution = enUneSeconde = fautes = confirmees = 0;
        pire = total = 0;
        for (size_t i = 0; i < positions.size(); ++i) {
            const PositionEssai& pos = positions[i];
            Plateau p;
            pos.Place(p);
            const std::string entree =
                (dossier / ("p" + std::to_string(i) + ".tessorine")).string();
            const std::string sortie =
                (dossier / ("s" + std::to_string(i) + ".tessorine")).string();
            FichierTexte::Ecrit(entree, FichierPartie::Ecrit(p));
            double s = 0;
            const int code = LanceOutil({"solve", entree, "-o", sortie}, plafond, s);
            pire = std::max(pire, s);
            total += s;
            enUneSeconde += code == 0 && s <= 1.0;

            std::string texte;
            PartieLue lue;
            Plateau r;
            if (code != 0 || !FichierTexte::Lit(sortie, texte).empty() ||
                !FichierPartie::Lit(texte, lue).empty()) {
                ++fautes;
                continue;
            }
            FichierPartie::Applique(lue, r);
            bool garde = true;
            for (int16_t L = 0; L < 10; ++L)
                for (int16_t C = 0; C < 10; ++C)
                    if (p.Carre(L, C) != 0) garde &= r.Carre(L, C) == p.Carre(L, C);
            Plateau verif;
            verif.CopieDe(r);
            const bool legal = verif.ControleCarre() && garde;
            if (r.Nombre() == r.NbCases()) {
                ++avecSolution;
                fautes += !legal;
            } else {
                ++sansSolution;
                fautes += !legal || r.Nombre() != p.Nombre();
                const int64_t n = CompteBorne(p, 5.0);
                fautes += n > 0;
                confirmees += n == 0;
            }
        }
    }
    std::filesystem::remove_all(dossier);
    st.counters["positions"] = static_cast<double>(positions.size());
    st.counters["avec_solution"] = avecSolution;
    st.counters["sans_solution"] = sansSolution;
    st.counters["sans_confirmees"] = confirmees;
    st.counters["fautes"] = fautes;
    st.counters["en_1s_pct"] =
        positions.empty() ? 0 : 100.0 * enUneSeconde / static_cast<double>(positions.size());
    st.counters["pire_s"] = pire;
    st.counters["moyenne_s"] =
        positions.empty() ? 0 : total / static_cast<double>(positions.size());
}
BENCHMARK(BM_RechercheSolvePositions10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
