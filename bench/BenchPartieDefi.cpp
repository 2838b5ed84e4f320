// Speed of the judgements of a défi being played, on one thread: the level-3 hints of every
// candidate (and of the cells around a number selected, with the next move), and the search
// ("Recherche…"), on 10 x 10 défis at "Difficile" (the fewest givens).
// The position follows the défi's solution up to a share of the board, then, for the "hors"
// cases, takes one wrong move, after which every judgement must prove that nothing is left.
// Each repetition plays the défi of the next seed; the aggregates are taken over seeds:
//   build/bench/bench_moteur --benchmark_filter=PartieDefi

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "GenerateurDefi.h"
#include "PartieDefi.h"

namespace {

double Centile95(const std::vector<double>& v) {
    std::vector<double> t = v;
    std::sort(t.begin(), t.end());
    return t.empty() ? 0 : t[std::min(t.size() - 1, t.size() * 95 / 100)];
}

// The position of the seed's défi: its solution followed up to pourcent % of the board, then
// one wrong move when hors is set (the next seed's when this défi has none to take).
PartieDefi Position(ModeDeJeu mode, uint64_t& graine, int pourcent, bool hors) {
    // Drawn once per seed for every case: drawing costs far more than what is measured.
    static std::map<std::pair<ModeDeJeu, uint64_t>, std::pair<Defi, SolveurDefi::Solution>> tires;
    for (;; ++graine) {
        auto it = tires.find({mode, graine});
        if (it == tires.end()) {
            const Defi d = *GenerateurDefi::Genere(mode, NiveauDefi::Difficile, graine);
            SolveurDefi::Solution s;
            SolveurDefi(mode).Compte(d, 1, UINT64_MAX, &s);
            it = tires.emplace(std::make_pair(mode, graine), std::make_pair(d, s)).first;
        }
        const auto& [d, s] = it->second;
        PartieDefi p(d);
        while (p.Nombre() < d.NbCases() * pourcent / 100)
            p.Joue(static_cast<int16_t>(s[p.Nombre() + 1] / d.Cote()),
                   static_cast<int16_t>(s[p.Nombre() + 1] % d.Cote()));
        if (!hors) return p;
        for (const PartieDefi::Case& k : p.Candidates()) {
            if (k.L * d.Cote() + k.C == s[p.Nombre() + 1]) continue;
            p.Joue(k.L, k.C);
            return p;
        }
    }
}

// The seed of this repetition: every case runs through the same seeds, one per repetition.
uint64_t Graine(const benchmark::State& state, int mesure) {
    static std::map<std::vector<int64_t>, uint64_t> suivante;
    return 1000 + suivante[{mesure, state.range(0), state.range(1), state.range(2)}]++;
}

void BM_PartieDefiIndices3(benchmark::State& state) {
    const ModeDeJeu mode = *Modes::DeNumero(state.range(0));
    uint64_t graine = Graine(state, 0);
    const PartieDefi p = Position(mode, graine, static_cast<int>(state.range(1)), state.range(2));
    int nonTranchees = 0;
    for (auto _ : state) {
        for (const PartieDefi::Case& k : p.Candidates())
            nonTranchees += p.CouleurIndice(k.L, k.C, 3, PartieDefi::BudgetDe(60)) == 0x0000FF;
    }
    state.counters["bleues"] = nonTranchees;
}

// The same, around a number the player selected: the first given beyond the chain whose
// number after it is missing (the seed's défi is passed over when it has none).
void BM_PartieDefiIndices3Choisi(benchmark::State& state) {
    const ModeDeJeu mode = *Modes::DeNumero(state.range(0));
    uint64_t graine = Graine(state, 2);
    for (;; ++graine) {
        PartieDefi p = Position(mode, graine, static_cast<int>(state.range(1)), state.range(2));
        const Defi& d = p.LeDefi();
        int m = p.Nombre() + 1;
        while (m < d.NbCases() && !(d.Donne(m) && p.Position().CaseDe[m + 1] == Defi::PasDonne))
            ++m;
        if (m >= d.NbCases()) continue;
        p.Appuie(static_cast<int16_t>(d.CaseDe[m] / d.Cote()),
                 static_cast<int16_t>(d.CaseDe[m] % d.Cote()));
        int nonTranchees = 0;
        for (auto _ : state) {
            for (const PartieDefi::Case& k : p.Indiquees())
                nonTranchees += p.CouleurIndice(k.L, k.C, 3, PartieDefi::BudgetDe(60)) == 0x0000FF;
            benchmark::DoNotOptimize(p.Suivant(PartieDefi::BudgetDe(60)));
        }
        state.counters["bleues"] = nonTranchees;
        return;
    }
}

void BM_PartieDefiRecherche(benchmark::State& state) {
    const ModeDeJeu mode = *Modes::DeNumero(state.range(0));
    uint64_t graine = Graine(state, 1);
    const PartieDefi p = Position(mode, graine, static_cast<int>(state.range(1)), state.range(2));
    SolveurDefi::Solution s;
    for (auto _ : state)
        benchmark::DoNotOptimize(p.Recherche(s));
}

void Cas(benchmark::internal::Benchmark* b) {
    for (int mode : {0, 2}) {
        for (int pourcent : {5, 30}) {
            for (int hors : {0, 1})
                b->Args({mode, pourcent, hors});
        }
    }
}

} // namespace

// Arguments: mode (0 Etoile 10, 2 Cavalier 10), share of the board played (%), one wrong move;
// each case timed once over ten seeds, with its median, 95th percentile and worst.
void Reglages(benchmark::internal::Benchmark* b) {
    b->Apply(Cas)
        ->Iterations(1)
        ->Repetitions(10)
        ->ComputeStatistics("p95", Centile95)
        ->ComputeStatistics(
            "max",
            [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PartieDefiIndices3)->Apply(Reglages);
BENCHMARK(BM_PartieDefiIndices3Choisi)->Apply(Reglages);
BENCHMARK(BM_PartieDefiRecherche)->Apply(Reglages);
