// Fisher's test on tables of total 20000 (and two small ones): the test
// probability with its rejection region, one call per table and question.
// fisherBench.py runs this and SciPy's hypergeom.cdf / sf on the same
// tables, compares the probabilities and prints the ratio. "--werte"
// prints our probabilities instead of timing.

#include "stochastics/fisherTest.h"
#include "stochastics/stochastikUnit.h"

#include "bench/benchStart.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <vector>

namespace {

struct TFisherZeile {
    std::array<int, 4> t;
    int fall;
};

const std::vector<TFisherZeile> tabellen = {
    {{17, 31, 122, 109}, 1},      {{3, 9, 10, 2}, 2},           {{5000, 5000, 5000, 5000}, 1},
    {{4990, 5010, 5100, 4900}, 2}, {{4990, 5010, 5100, 4900}, 7}, {{100, 9900, 300, 9700}, 1},
    {{9000, 1000, 8800, 1200}, 4}, {{1, 19997, 1, 1}, 2}};

const TStochastikMethoden st;

long double wahrscheinlichkeit(const TFisherZeile& z)
{
    int l = 0;
    int r = 0;
    long double erste = 0;
    return fisherTestWahrscheinlichkeit(st, z.fall, z.t[0], z.t[1], z.t[2], z.t[3], 0.05L, l, r, erste);
}

void BM_fisher(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& z : tabellen)
            benchmark::DoNotOptimize(wahrscheinlichkeit(z));
    state.counters["proAufruf"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(tabellen.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_fisher);

} // namespace

int main(int argc, char** argv)
{
    return benchmarksOderAusgabe(argc, argv, "--werte", [] {
        for (const auto& z : tabellen)
            std::printf("%.21Lg\n", wahrscheinlichkeit(z));
        return 0;
    });
}
