// Speed of the depth-first walk: counting solutions, the game's own full search, and the
// level-3 hint judgement. The figures "pas/s" are walk steps (Plateau::NbPas) per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AutoCherche.h"
#include "Comptage.h"
#include "EntourageCli.h"
#include "EssaiCandidat.h"
#include "Indices.h"
#include "Plateau.h"
#include "Tours10.h"

namespace {

constexpr int16_t Etoile10 = 0;
constexpr int16_t Etoile6 = 1;
constexpr int16_t Cavalier10 = 2;
constexpr int16_t Cavalier6 = 3;

void Nouveau(Plateau& p, int16_t mode) {
    p.ChgtModeJeu(mode);
    p.InitCarre(true);
    p.CptNbreDir();
}

// Plays the numbers 1 to jusqua of a tour written as rows of numbers, as the player would.
bool Joue(Plateau& p, int16_t mode, const char* tour, int jusqua) {
    Nouveau(p, mode);
    std::istringstream in(tour);
    std::vector<int> g;
    for (int n; in >> n;)
        g.push_back(n);
    const int cote = p.MaxLC + 1;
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
        p.RechEnCours.store(true);
        bool termine = false;
        n = AutoCherche::CompteSousArbre(p, e, 1, d, termine);
        pas += p.NbPas;
    }
    st.SetLabel(std::to_string(c.L) + "," + std::to_string(c.C));
    st.counters["solutions"] = static_cast<double>(n);
    st.counters["pas/s"] =
        benchmark::Counter(static_cast<double>(pas), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CompteCavalier6UneCase)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The whole starting-cell table through the threaded count of the command-line tool
// (tessorine-cli count MODE --threads N).
void CompteTable(benchmark::State& st, int16_t mode) {
    const int16_t maxLC = mode % 2 == 0 ? 9 : 5;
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
class EntourageMuet final : public Entourage {
  public:
    int64_t Ticks() override { return 0; }
};
void BM_RechercheCompleteCavalier6(benchmark::State& st) {
    uint64_t pas = 0, n = 0;
    for (auto _ : st) {
        Plateau p;
        Nouveau(p, Cavalier6);
        EntourageMuet e;
        p.RechEnCours.store(true);
        AutoCherche::Execute(p, e);
        pas += p.NbPas;
        n = p.NbSol;
    }
    st.counters["solutions"] = static_cast<double>(n);
    st.counters["pas/s"] =
        benchmark::Counter(static_cast<double>(pas), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RechercheCompleteCavalier6)->Unit(benchmark::kMillisecond);

// Level-3 hints on a 10 x 10 position: every candidate tried with the walk, with a budget
// large enough for each trial to settle (green or orange).
void JugeIndices(benchmark::State& st, int16_t mode, const char* tour, int jusqua) {
    Plateau p;
    if (!Joue(p, mode, tour, jusqua)) {
        st.SkipWithError("position de départ injouable");
        return;
    }
    EntourageCli e;
    e.Budget = 9999;
    p.ThrAffParam.store(3);
    const uint64_t pasAvant = p.NbPas;
    int verts = 0, oranges = 0;
    for (auto _ : st) {
        verts = oranges = 0;
        for (int16_t L = 0; L <= p.MaxLC; ++L) {
            for (int16_t C = 0; C <= p.MaxLC; ++C) {
                if (!Indices::EstCandidate(p, L, C)) continue;
                const uint32_t coul = Indices::CouleurIndice(p, e, L, C, 3);
                verts += coul == CoulIndiceVert;
                oranges += coul == CoulIndiceOrange;
            }
        }
    }
    st.counters["verts"] = verts;
    st.counters["oranges"] = oranges;
    st.counters["pas/s"] =
        benchmark::Counter(static_cast<double>(p.NbPas - pasAvant), benchmark::Counter::kIsRate);
}
void BM_IndicesNiveau3Etoile10(benchmark::State& st) {
    JugeIndices(st, Etoile10, Tours10[0], 45);
}
void BM_IndicesNiveau3Cavalier10(benchmark::State& st) {
    JugeIndices(st, Cavalier10, Tours10[1], 42);
}
BENCHMARK(BM_IndicesNiveau3Etoile10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndicesNiveau3Cavalier10)->Unit(benchmark::kMicrosecond);

// A fixed set of 10 x 10 positions for the level-3 trial: random games of both modes with 5 to
// 40 numbers placed, plus Cavalier openings of 5 to 10 numbers. Each game is played from a
// random cell with random legal moves, and played again when it gets stuck too early.
struct PositionEssai {
    int16_t Mode;
    int NbNombres;
    std::vector<std::pair<int16_t, int16_t>> Coups;
};

std::vector<PositionEssai> PositionsEssai() {
    std::mt19937 alea(20240508);
    std::vector<PositionEssai> v;
    const auto ajoute = [&](int16_t mode, int n) {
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
                            if (Indices::EstCandidate(p, l, c)) coups.emplace_back(l, c);
                    if (coups.empty()) break;
                    std::tie(L, C) = coups[alea() % coups.size()];
                }
                p.PoseNombre(L, C);
                pos.Coups.emplace_back(L, C);
            }
            if (p.Nombre == n) {
                v.push_back(pos);
                return;
            }
        }
    };
    for (int i = 0; i < 24; ++i) {
        ajoute(Etoile10, 5 + static_cast<int>(alea() % 36));
        ajoute(Cavalier10, 5 + static_cast<int>(alea() % 36));
    }
    for (int i = 0; i < 16; ++i)
        ajoute(Cavalier10, 5 + static_cast<int>(alea() % 6));
    return v;
}

// Every candidate of the set judged at the default budget (60 ticks, one second each), as the
// display thread judges them: the share settled (green or orange), the Cavalier openings of up
// to 10 numbers left with an unsettled candidate, and the slowest trial.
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
            Nouveau(p, pos.Mode);
            for (const auto& [L, C] : pos.Coups)
                p.PoseNombre(L, C);
            p.ThrAffParam.store(3);
            EntourageCli e;
            e.Budget = 60;
            bool nonReglee = false;
            for (int16_t L = 0; L < 10; ++L) {
                for (int16_t C = 0; C < 10; ++C) {
                    if (!Indices::EstCandidate(p, L, C)) continue;
                    const auto debut = std::chrono::steady_clock::now();
                    EssaiCandidat essai;
                    const char s = essai.Juge(p, e, L, C);
                    const double duree =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut)
                            .count();
                    pire = std::max(pire, duree);
                    pas += essai.NbPas();
                    pirePas = std::max<uint64_t>(pirePas, essai.NbPas());
                    ++candidats;
                    regles += s != '?';
                    verts += s == 'T';
                    nonReglee |= s == '?';
                }
            }
            if (nonReglee && pos.Mode == Cavalier10 && pos.NbNombres <= 10) ++ouverturesNonReglees;
        }
    }
    st.counters["positions"] = static_cast<double>(positions.size());
    st.counters["candidats"] = candidats;
    st.counters["verts"] = verts;
    st.counters["regles_pct"] = candidats > 0 ? 100.0 * regles / candidats : 0;
    st.counters["ouvertures_non_reglees"] = ouverturesNonReglees;
    st.counters["pire_s"] = pire;
    st.counters["pire_pas"] = static_cast<double>(pirePas);
    st.counters["pas"] = static_cast<double>(pas);
    st.counters["pas/s"] =
        benchmark::Counter(static_cast<double>(pas), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EssaiNiveau3Positions)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
