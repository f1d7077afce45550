// Solving the school polynomial equations in polynomgleichungen.txt: each
// equation is parsed once and solved from a fresh copy in every iteration,
// with the worked steps written as on the algebra page. polynomBench.py
// runs this benchmark and SymPy's solveset on the same equations, round by
// round in turn, checks that both find the same real solutions and prints
// the times per equation and their ratios.
//
//   polynomBench --loesungen   prints the solutions of every equation (one
//                              line each, "FEHLER n" for an error) instead
//                              of measuring.

#include "symbolic/solvetermclss.h"

#include "core/baseClss.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> polynomgleichungen()
{
    std::vector<std::string> gleichungen;
    std::ifstream datei(QUADRIVO_POLYNOMGLEICHUNGEN);
    std::string zeile;
    while (std::getline(datei, zeile))
        if (!zeile.empty() && zeile[0] != '#')
            gleichungen.push_back(zeile);
    return gleichungen;
}

std::vector<std::unique_ptr<TSolveTermTree>> gebauteGleichungen()
{
    std::vector<std::unique_ptr<TSolveTermTree>> baeume;
    for (const std::string& text : polynomgleichungen()) {
        auto baum = std::make_unique<TSolveTermTree>(text, TOption{});
        baum->build();
        baeume.push_back(std::move(baum));
    }
    return baeume;
}

void loesen(TSolveTermTree& baum)
{
    baum.solve(false, TZahlDarstellung::alsBruch);
    benchmark::DoNotOptimize(baum.loesungsListe.count());
}

// One equation by its line number (0 to 49).
void BM_solveEinzeln(benchmark::State& state)
{
    RandomSeed(1);
    const auto baeume = gebauteGleichungen();
    const auto i = static_cast<std::size_t>(state.range(0));
    if (i >= baeume.size()) {
        state.SkipWithError("no such equation");
        return;
    }
    state.SetLabel(baeume[i]->gettermstring(TZahlDarstellung::alsDezimalZahl));
    for (auto _ : state) {
        std::unique_ptr<TSolveTermTree> arbeit(baeume[i]->copy());
        loesen(*arbeit);
    }
}

// All fifty, one after the other; proTerm is the time per equation.
void BM_solveAlle(benchmark::State& state)
{
    RandomSeed(1);
    const auto baeume = gebauteGleichungen();
    if (baeume.empty()) {
        state.SkipWithError("polynomgleichungen.txt not found or empty");
        return;
    }
    for (auto _ : state)
        for (const auto& baum : baeume) {
            std::unique_ptr<TSolveTermTree> arbeit(baum->copy());
            loesen(*arbeit);
        }
    state.counters["proGleichung"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(baeume.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The solutions of every equation, for the comparison with SymPy (machine
// text with a decimal point, not shown to a user).
int loesungenAusgeben()
{
    RandomSeed(1);
    for (const auto& baum : gebauteGleichungen()) {
        loesen(*baum);
        if (!baum->noError()) {
            std::printf("FEHLER %d\n", baum->solveTermTreeError.number);
            continue;
        }
        std::string zeile;
        for (int i = 0; i < baum->loesungsListe.count(); ++i) {
            const auto* x = static_cast<const TExtended*>(baum->loesungsListe.getElemN(i));
            char text[64];
            std::snprintf(text, sizeof text, "%.17Lg", x->getValue());
            zeile += (zeile.empty() ? "" : " ") + std::string(text);
        }
        std::printf("%s\n", zeile.c_str());
    }
    return 0;
}

} // namespace

BENCHMARK(BM_solveAlle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_solveEinzeln)->DenseRange(0, 49)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--loesungen") == 0)
            return loesungenAusgeben();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
