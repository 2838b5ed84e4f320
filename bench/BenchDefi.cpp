// Speed of drawing a défi, proof of uniqueness and grading by the rules included, on one thread,
// and of a hint (the first deduction from a position). Each repetition takes the next seed, so
// the aggregates "median" and "p95" are taken over seeds:
//   build/bench/bench_moteur --benchmark_filter=Defi
// The counters of BM_Defi are the numbers each rule places in the défi's path, per défi (their
// mean over the seeds gives each rule's share at each level).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Aleatoire.h"
#include "Deductions.h"
#include "GenerateurDefi.h"

namespace {

void BM_Defi(benchmark::State& state) {
    const ModeDeJeu mode = *Modes::DeNumero(state.range(0));
    const auto niveau = static_cast<NiveauDefi>(state.range(1));
    // One seed per repetition: the repetitions of one benchmark run one after the other.
    static uint64_t graine = 0;
    int donnes = 0;
    Deductions::Parcours p;
    for (auto _ : state) {
        const auto d = GenerateurDefi::Genere(mode, niveau, graine++);
        donnes = d->NbDonnes();
        benchmark::DoNotOptimize(donnes);
        state.PauseTiming();
        p = Deductions(mode).Resout(*d);
        state.ResumeTiming();
    }
    state.counters["donnes"] = donnes;
    for (int r = 0; r < Deductions::NbRegles; ++r)
        state.counters[Deductions::Code(static_cast<RegleDeduction>(r))] = p.NbParRegle[r];
}

// A hint: the first deduction from a "Difficile" défi with part of its solution placed, the
// numbers placed drawn at random (a player of these puzzles fills them in any order); with -1,
// the position of the rules' own path where they first need a trial (or, on a défi that needs
// none, their last dead end), the costliest hint the path holds.
void BM_IndiceDefi(benchmark::State& state) {
    const ModeDeJeu mode = *Modes::DeNumero(state.range(0));
    const int pourcent = static_cast<int>(state.range(1));
    static uint64_t graine = 0;
    const uint64_t g = graine++;
    Defi position = *GenerateurDefi::Genere(mode, NiveauDefi::Difficile, g);
    SolveurDefi::Solution solution;
    SolveurDefi(mode).Compte(position, 1, UINT64_MAX, &solution);
    const Deductions ded(mode);
    if (pourcent < 0) {
        const Deductions::Parcours p = ded.Resout(position);
        size_t jusqua = 0;
        for (size_t i = 0; i < p.Etapes.size(); ++i) {
            if (p.Etapes[i].Regle == RegleDeduction::Impasse && jusqua == 0) jusqua = i;
            if (p.Etapes[i].Regle == RegleDeduction::Essai) {
                jusqua = i;
                break;
            }
        }
        for (size_t i = 0; i < jusqua; ++i)
            position.CaseDe[p.Etapes[i].Nombre] = static_cast<int8_t>(p.Etapes[i].Case);
    }
    Aleatoire alea(g);
    const int n = position.NbCases();
    for (int aPlacer = n * std::max(pourcent, 0) / 100; aPlacer > 0;) {
        const int m = 1 + static_cast<int>(alea.Tire(static_cast<uint64_t>(n)));
        if (!position.Donne(m)) position.CaseDe[m] = solution[m], --aPlacer;
    }
    for (auto _ : state) {
        const auto etape = ded.Premiere(position);
        benchmark::DoNotOptimize(etape);
    }
}

double Centile95(const std::vector<double>& v) {
    std::vector<double> t = v;
    std::sort(t.begin(), t.end());
    return t.empty() ? 0 : t[std::min(t.size() - 1, t.size() * 95 / 100)];
}

void Cas(benchmark::internal::Benchmark* b) {
    for (int mode = 0; mode < 4; ++mode) {
        for (int niveau = 1; niveau <= 3; ++niveau)
            b->Args({mode, niveau});
    }
}

} // namespace

// Arguments: mode (0 Etoile 10, 1 Etoile 6, 2 Cavalier 10, 3 Cavalier 6), level (1 to 3).
BENCHMARK(BM_Defi)
    ->Apply(Cas)
    ->Iterations(1)
    ->Repetitions(40)
    ->ComputeStatistics("p95", Centile95)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Arguments: mode (the two 10 x 10 games), share of the solution placed (per cent; -1: where
// the path first needs a trial).
BENCHMARK(BM_IndiceDefi)
    ->ArgsProduct({{0, 2}, {-1, 0, 30, 60}})
    ->Iterations(1)
    ->Repetitions(20)
    ->ComputeStatistics("p95", Centile95)
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) {
                            return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
                        })
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
