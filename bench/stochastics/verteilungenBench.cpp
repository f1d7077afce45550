// The range probabilities and inverse bounds of the binomial,
// hypergeometric and Poisson distributions and the normal areas and
// quantiles, and the distribution functions and quantiles of the t,
// chi-square, logistic, Cauchy and exponential distributions, over the table of verteilungenTabelle (up to n = 100000,
// m = 20000, mu = 1000). Each benchmark runs one kind of call over its
// whole table; the counter proAufruf is the time per call.
// verteilungenBench.py runs this and SciPy's same calls on the same table,
// compares the values and prints the ratio. "--werte" prints our values
// instead of timing (one line per call).

#include "stochastics/stetigeVerteilungen.h"
#include "stochastics/stochastikUnit.h"

#include "bench/benchStart.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Rows below fill these structs by position, so field order is part of every table. {10, 0, 5,
// 0.3L} means n = 10, k1 = 0, k2 = 5, p = 0.3. Swapping two fields of the same type, such as k1
// and k2, still compiles but silently changes what is computed.
struct TBinomial { int n, k1, k2; long double p; };
struct THyper { int m, s, n, k1, k2; };
struct TPoisson { long double mue; int k1, k2; };
struct TNormal { long double e, s, von, bis; };
struct TNiveau { int n; long double p, niveau; };
struct THyperInvers { int m, s, n; long double w; };
struct TPoissonInvers { long double mue, w; };
struct TQuantil { long double e, s, inhalt; };

// Ranges include both ends. The large rows sit at different places around the mean n*p: for n =
// 100000 and p = 0.3 the mean is 30000 and the standard deviation about 145, so 0..29500 and
// 30500..100000 are the two tails, each starting about 3.5 deviations out. The row with p = 1e-6
// has a mean of only 0.1.
const std::vector<TBinomial> binomial = {
    {10, 0, 5, 0.3L},         {100, 40, 60, 0.5L},        {1000, 280, 320, 0.3L},
    {20000, 5900, 6100, 0.3L}, {100000, 49000, 51000, 0.5L}, {100000, 0, 29500, 0.3L},
    {100000, 30500, 100000, 0.3L}, {100000, 0, 2, 1e-6L},   {100000, 20000, 20500, 0.2L}};
// Every row serves two calls, the left and the right bound at the same level, which is why its
// benchmark counts the table twice.
const std::vector<TNiveau> binomialGrenze = {
    {20, 0.5L, 0.05L}, {100, 0.3L, 0.025L}, {1000, 0.5L, 0.01L}, {20000, 0.3L, 0.05L},
    {100000, 0.5L, 0.025L}, {100000, 0.2L, 0.001L}, {100000, 0.01L, 0.1L}};
// With the expected value n*s/m, {20000, 5000, 2000, 480, 520} is a window around 2000*5000/20000
// = 500, while {20000, 3000, 8000, 0, 1150} is a lower tail ending below the mean of 1200.
const std::vector<THyper> hyper = {
    {49, 6, 6, 0, 2}, {100, 30, 20, 4, 8}, {1000, 300, 200, 50, 70},
    {20000, 5000, 2000, 480, 520}, {20000, 10000, 10000, 4900, 5100}, {20000, 3000, 8000, 0, 1150}};
const std::vector<THyperInvers> hyperInvers = {
    {49, 6, 6, 0.5L}, {1000, 300, 200, 0.05L}, {20000, 5000, 2000, 0.5L}, {20000, 10000, 10000, 0.975L}};
// {4, 3, 3} asks for a single point, k1 = k2. The rows with mue = 1000 cover the centre, the lower
// tail and an upper tail whose end, 10000, lies far beyond any noticeable probability.
const std::vector<TPoisson> poisson = {
    {1, 0, 2}, {4, 3, 3}, {50, 40, 60}, {1000, 950, 1050}, {1000, 0, 900}, {1000, 1050, 10000}};
const std::vector<TPoissonInvers> poissonInvers = {{1, 0.5L}, {4, 0.9L}, {50, 0.05L}, {1000, 0.975L}};
const std::vector<TNormal> normal = {
    {0, 1, -1, 1}, {0, 1, -1.96L, 1.96L}, {100, 15, 130, 160}, {0, 1, -9, -8}, {50, 5, 40.5L, 60.5L}};
// inhalt is the area to the left of the bound sought: 0.975 leads to about 1.96, 0.025 to its
// mirror image, and 1e-10 to about -6.36, far out in the tail.
const std::vector<TQuantil> quantil = {
    {0, 1, 0.975L}, {0, 1, 0.025L}, {10, 3, 0.3L}, {0, 1, 1e-10L}, {100, 15, 0.999L}};

// The continuous distributions: (x or p, degrees of freedom) and (x or p,
// location, scale).
struct TStetig { long double x; int d; };
// x is the argument in the tables ending in Werte and a probability in those ending in Quantile,
// where it must lie strictly between 0 and 1. The exponential rows use e alone as their parameter;
// their s is a filler 0 that is never passed on.
struct TStetig2 { long double x, e, s; };
const std::vector<TStetig> tWerte = {{-3.5L, 1}, {0.3L, 2}, {2.2621571627982L, 9}, {1.5L, 30}, {-0.7L, 1000}, {12, 3}};
// The first row is the inverse of a row in tWerte: 0.975 with 9 degrees of freedom leads back to
// about 2.26216.
const std::vector<TStetig> tQuantile = {{0.975L, 9}, {0.001L, 1}, {0.3L, 4}, {0.95L, 15}, {0.999999L, 2}, {0.6L, 1000}};
const std::vector<TStetig> chiWerte = {{0.000982L, 1}, {3.5L, 2}, {40, 30}, {150, 100}, {0.2L, 5}};
const std::vector<TStetig> chiQuantile = {{0.95L, 1}, {0.01L, 1}, {0.5L, 7}, {0.9L, 55}, {0.999L, 100}, {0.05L, 90}};
const std::vector<TStetig2> logistischWerte = {{1.3L, 0.5L, 2}, {-4, 0, 1}, {40, 0.5L, 2}};
const std::vector<TStetig2> logistischQuantile = {{0.2L, 0.5L, 2}, {0.999L, 0, 1}, {0.5L, 3, 4}};
const std::vector<TStetig2> cauchyWerte = {{-40, 1, 2}, {0.5L, 0, 1}, {7, 1, 2}};
const std::vector<TStetig2> cauchyQuantile = {{0.001L, 1, 2}, {0.6L, 0, 1}, {0.99L, -3, 0.5L}};
// For x = 1e-5 and e = 1 the value is about 1e-5, so computing 1 - exp(-x) literally would cancel
// about five digits. The quantile row with 1e-8 tests the same loss in the logarithm.
const std::vector<TStetig2> exponentialWerte = {{0.5L, 2, 0}, {30, 2, 0}, {1e-5L, 1, 0}};
const std::vector<TStetig2> exponentialQuantile = {{0.9L, 2, 0}, {1e-8L, 1, 0}, {0.5L, 3, 0}};

void zaehler(benchmark::State& state, std::size_t anzahl)
{
    state.counters["proAufruf"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(anzahl),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Shared by the benchmarks and the value output, and constructed before main, so its construction
// is never timed. Being const, it admits only const methods.
const TStochastikMethoden st;

void BM_binomialBereich(benchmark::State& state)
{
    // One iteration is a whole pass over the table, so the time per call is a mean over cheap and
    // expensive rows. Adding or removing a row shifts that mean and makes earlier figures
    // incomparable. DoNotOptimize keeps the unused results from being optimised away.
    for (auto _ : state)
        for (const auto& f : binomial)
            benchmark::DoNotOptimize(st.binomialBereichsWahrscheinlichkeit(f.n, f.k1, f.k2, f.p));
    zaehler(state, binomial.size());
}
void BM_binomialGrenzen(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& f : binomialGrenze) {
            benchmark::DoNotOptimize(st.grenzeLinkerBereichBinomial(f.n, f.p, f.niveau));
            benchmark::DoNotOptimize(st.grenzeRechterBereichBinomial(f.n, f.p, f.niveau));
        }
    // Two calls per row: 7 rows make 14 calls per pass.
    zaehler(state, 2 * binomialGrenze.size());
}
void BM_hyperBereich(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& f : hyper)
            benchmark::DoNotOptimize(st.hyperGeometrischeBereichsWahrscheinlichkeit(f.m, f.s, f.n, f.k1, f.k2));
    zaehler(state, hyper.size());
}
void BM_hyperInvers(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& f : hyperInvers)
            benchmark::DoNotOptimize(st.hypergeometrischInvers(f.m, f.s, f.n, f.w));
    zaehler(state, hyperInvers.size());
}
void BM_poissonBereich(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& f : poisson)
            benchmark::DoNotOptimize(st.poissonBereichsWahrscheinlichkeit(f.mue, f.k1, f.k2));
    zaehler(state, poisson.size());
}
void BM_poissonInvers(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& f : poissonInvers)
            benchmark::DoNotOptimize(st.poissonInvers(f.mue, f.w));
    zaehler(state, poissonInvers.size());
}
void BM_normalFlaeche(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& f : normal)
            benchmark::DoNotOptimize(st.glockenKurvenInhalt(f.e, f.s, f.von, f.bis));
    zaehler(state, normal.size());
}
void BM_normalQuantil(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& f : quantil)
            benchmark::DoNotOptimize(st.integralGrenzeGlockenKurve(f.e, f.s, f.inhalt));
    zaehler(state, quantil.size());
}

namespace sv = stetigeVerteilungen;

// One benchmark per call of the continuous distributions over its table.
template <class T, class F>
void stetig(benchmark::State& state, const std::vector<T>& tabelle, F aufruf)
{
    // Each lambda has its own type F, so the compiler sees the target directly and no function
    // pointer adds to the short calls measured here.
    for (auto _ : state)
        for (const auto& f : tabelle)
            benchmark::DoNotOptimize(aufruf(f));
    zaehler(state, tabelle.size());
}
// These lambdas adapt a table row to the argument list and are used for both timing and output, so
// both make the same call. The sv:: prefix is needed: inside its own initialiser the bare name
// would mean the lambda variable, not the function.
const auto tVerteilung = [](const TStetig& f) { return sv::tVerteilung(f.x, f.d); };
const auto tQuantil = [](const TStetig& f) { return sv::tQuantil(f.x, f.d); };
const auto chiVerteilung = [](const TStetig& f) { return sv::chiQuadratVerteilung(f.x, f.d); };
const auto chiQuantil = [](const TStetig& f) { return sv::chiQuadratQuantil(f.x, f.d); };
const auto logistischVerteilung = [](const TStetig2& f) { return sv::logistischVerteilung(f.x, f.e, f.s); };
const auto logistischQuantil = [](const TStetig2& f) { return sv::logistischQuantil(f.x, f.e, f.s); };
const auto cauchyVerteilung = [](const TStetig2& f) { return sv::cauchyVerteilung(f.x, f.e, f.s); };
const auto cauchyQuantil = [](const TStetig2& f) { return sv::cauchyQuantil(f.x, f.e, f.s); };
const auto exponentialVerteilung = [](const TStetig2& f) { return sv::exponentialVerteilung(f.x, f.e); };
const auto exponentialQuantil = [](const TStetig2& f) { return sv::exponentialQuantil(f.x, f.e); };

// The second argument becomes the suffix of the benchmark's name, here stetig/tVerteilung; what
// follows is passed to stetig after the state, which deduces T and F from it.
BENCHMARK_CAPTURE(stetig, tVerteilung, tWerte, tVerteilung);
BENCHMARK_CAPTURE(stetig, tQuantil, tQuantile, tQuantil);
BENCHMARK_CAPTURE(stetig, chiVerteilung, chiWerte, chiVerteilung);
BENCHMARK_CAPTURE(stetig, chiQuantil, chiQuantile, chiQuantil);
BENCHMARK_CAPTURE(stetig, logistischVerteilung, logistischWerte, logistischVerteilung);
BENCHMARK_CAPTURE(stetig, logistischQuantil, logistischQuantile, logistischQuantil);
BENCHMARK_CAPTURE(stetig, cauchyVerteilung, cauchyWerte, cauchyVerteilung);
BENCHMARK_CAPTURE(stetig, cauchyQuantil, cauchyQuantile, cauchyQuantil);
BENCHMARK_CAPTURE(stetig, exponentialVerteilung, exponentialWerte, exponentialVerteilung);
BENCHMARK_CAPTURE(stetig, exponentialQuantil, exponentialQuantile, exponentialQuantil);
BENCHMARK(BM_binomialBereich);
BENCHMARK(BM_binomialGrenzen);
BENCHMARK(BM_hyperBereich);
BENCHMARK(BM_hyperInvers);
BENCHMARK(BM_poissonBereich);
BENCHMARK(BM_poissonInvers);
BENCHMARK(BM_normalFlaeche);
BENCHMARK(BM_normalQuantil);

// Walks the same tables in a fixed order, each line led by the name of its call. 21 significant
// digits are enough to restore an 80-bit long double exactly.
void werteAusgeben()
{
    for (const auto& f : binomial)
        std::printf("binomialBereich %.21Lg\n", st.binomialBereichsWahrscheinlichkeit(f.n, f.k1, f.k2, f.p));
    // Both bounds of a row share one line, left before right. %d relies on these methods returning
    // int, as do the two inverse outputs below.
    for (const auto& f : binomialGrenze)
        std::printf("binomialGrenzen %d %d\n", st.grenzeLinkerBereichBinomial(f.n, f.p, f.niveau),
                    st.grenzeRechterBereichBinomial(f.n, f.p, f.niveau));
    for (const auto& f : hyper)
        std::printf("hyperBereich %.21Lg\n", st.hyperGeometrischeBereichsWahrscheinlichkeit(f.m, f.s, f.n, f.k1, f.k2));
    for (const auto& f : hyperInvers)
        std::printf("hyperInvers %d\n", st.hypergeometrischInvers(f.m, f.s, f.n, f.w));
    for (const auto& f : poisson)
        std::printf("poissonBereich %.21Lg\n", st.poissonBereichsWahrscheinlichkeit(f.mue, f.k1, f.k2));
    for (const auto& f : poissonInvers)
        std::printf("poissonInvers %d\n", st.poissonInvers(f.mue, f.w));
    for (const auto& f : normal)
        std::printf("normalFlaeche %.21Lg\n", st.glockenKurvenInhalt(f.e, f.s, f.von, f.bis));
    for (const auto& f : quantil)
        std::printf("normalQuantil %.21Lg\n", st.integralGrenzeGlockenKurve(f.e, f.s, f.inhalt));
    const auto ausgeben = [](const char* art, const auto& tabelle, auto aufruf) {
        for (const auto& f : tabelle)
            std::printf("%s %.21Lg\n", art, aufruf(f));
    };
    ausgeben("tVerteilung", tWerte, tVerteilung);
    ausgeben("tQuantil", tQuantile, tQuantil);
    ausgeben("chiVerteilung", chiWerte, chiVerteilung);
    ausgeben("chiQuantil", chiQuantile, chiQuantil);
    ausgeben("logistischVerteilung", logistischWerte, logistischVerteilung);
    ausgeben("logistischQuantil", logistischQuantile, logistischQuantil);
    ausgeben("cauchyVerteilung", cauchyWerte, cauchyVerteilung);
    ausgeben("cauchyQuantil", cauchyQuantile, cauchyQuantil);
    ausgeben("exponentialVerteilung", exponentialWerte, exponentialVerteilung);
    ausgeben("exponentialQuantil", exponentialQuantile, exponentialQuantil);
}

} // namespace

int main(int argc, char** argv)
{
    // The switch counts only as the first argument and is handled before the benchmark library
    // sees the command line. argc is tested first because argv[1] is null when no argument is
    // given.
    if (argc > 1 && std::strcmp(argv[1], "--werte") == 0) {
        werteAusgeben();
        return 0;
    }
    return benchmarksLaufen(argc, argv);
}
