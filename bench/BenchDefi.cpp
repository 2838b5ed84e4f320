// Speed of drawing a défi, proof of uniqueness included, on one thread. Each repetition draws
// the défi of the next seed, so the aggregates "median" and "p95" are taken over seeds:
//   build/bench/bench_moteur --benchmark_filter=Defi

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "GenerateurDefi.h"

namespace {

void BM_Defi(benchmark::State& state) {
    const ModeDeJeu mode = *Modes::DeNumero(state.range(0));
    const auto niveau = static_cast<NiveauDefi>(state.range(1));
    // One seed per repetition: the repetitions of one benchmark run one after the other.
    static uint64_t graine = 0;
    int donnes = 0;
    for (auto _ : state) {
        const auto d = GenerateurDefi::Genere(mode, niveau, graine++);
        donnes = d->NbDonnes();
        benchmark::DoNotOptimize(donnes);
    }
    state.counters["donnes"] = donnes;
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
