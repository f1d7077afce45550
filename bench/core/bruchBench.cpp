// The search for a nearby fraction (core/bruchSuche.h): trying every candidate
// j/i (i = 2..999, j = 1..round(|rest|*i)) against the search over the
// convergents, on the same rests. Run: build/bench/core/bruchBench
#include "core/Utils.h"
#include "core/bruchSuche.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace {

// Worst cases of the full search: rests close to 1 without a fraction
// (every candidate is tried) or with a large denominator.
std::vector<long double> schlimmsteReste()
{
    return {0.999999999L - 1E-12L, 0.9987654321L, 0.97L + 1E-7L, -0.9912345678L,
            996.0L / 997.0L, 998.0L / 999.0L, -997.0L / 998.0L, 0.7182818284590452L};
}

// What numbers shown as fractions look like: simple fractions, decimals,
// results of computations with rounding noise, and plain decimals.
std::vector<long double> typischeReste()
{
    std::vector<long double> reste;
    std::mt19937_64 zufall(7);
    std::uniform_int_distribution<int> nenner(2, 40);
    for (int k = 0; k < 48; ++k) {
        const int q = nenner(zufall);
        const int p = std::uniform_int_distribution<int>(1, q - 1)(zufall);
        const long double noise = (k % 3 == 0) ? 1E-14L : 0.0L;
        reste.push_back(static_cast<long double>(p) / q + noise);
    }
    std::uniform_real_distribution<double> gleich(0.0, 1.0);
    for (int k = 0; k < 16; ++k)
        reste.push_back(static_cast<long double>(gleich(zufall)));
    for (long double r : {0.5L, 0.25L, 0.125L, 0.001L, 0.1234L, 0.3333333333L, 0.2L, 0.75L})
        reste.push_back(r);
    return reste;
}

// The easiest case of the full search: fractions with small denominators
// and small rests, found after a few candidates.
std::vector<long double> einfacheReste()
{
    return {0.5L, -0.5L, 1.0L / 3.0L, 0.25L, 0.2L, 1.0L / 6.0L, 0.125L, 0.1L, 1.0L / 12.0L, 0.05L};
}

const char* satzName(int satz)
{
    return satz == 0 ? "schlimmste" : satz == 1 ? "typische" : "einfache";
}

const std::vector<long double>& reste(int satz)
{
    static const std::vector<long double> schlimmste = schlimmsteReste();
    static const std::vector<long double> typische = typischeReste();
    static const std::vector<long double> einfache = einfacheReste();
    return satz == 0 ? schlimmste : satz == 1 ? typische : einfache;
}

void BM_AlleKandidaten(benchmark::State& state)
{
    const auto& werte = reste(static_cast<int>(state.range(0)));
    state.SetLabel(satzName(static_cast<int>(state.range(0))));
    for (auto _ : state)
        for (long double r : werte)
            benchmark::DoNotOptimize(bruchSuchenAlleKandidaten(r));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}

void BM_BruchSuchen(benchmark::State& state)
{
    const auto& werte = reste(static_cast<int>(state.range(0)));
    state.SetLabel(satzName(static_cast<int>(state.range(0))));
    for (auto _ : state)
        for (long double r : werte)
            benchmark::DoNotOptimize(bruchSuchen(r));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}

// The whole conversion as the number texts use it.
void BM_ZahlToStrAlsBruch(benchmark::State& state)
{
    const auto& werte = reste(static_cast<int>(state.range(0)));
    state.SetLabel(satzName(static_cast<int>(state.range(0))));
    for (auto _ : state)
        for (long double r : werte)
            benchmark::DoNotOptimize(zahlToStr(TZahlDarstellung::alsBruch, 3.0L + r));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}

BENCHMARK(BM_AlleKandidaten)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BruchSuchen)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZahlToStrAlsBruch)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
