// Solving the school equations in polynomgleichungen.txt (polynomials,
// numbers 0 to 49) and umformgleichungen.txt (roots, fractions,
// exponentials, logarithms, angle functions in an interval, abs; numbers
// 50 to 99): each equation is parsed once and solved from a fresh copy in
// every iteration, with the worked steps written as on the algebra page. polynomBench.py
// runs this benchmark and SymPy's solveset on the same equations, round by
// round in turn, checks that both find the same real solutions and prints
// the times per equation and their ratios. The trees have all switches off,
// as other engines call solve; BM_solveAlleMitTabSchaltern solves the same
// equations with the switches the algebra tab sets.
//
//   polynomBench --loesungen   prints the solutions of every equation (one
//                              line each, "FEHLER n" for an error) instead
//                              of measuring.

#include "symbolic/solvetermclss.h"

#include "core/baseClss.h"
#include "platform/random.h"

#include "bench/benchStart.h"
#include "bench/symbolic/gleichungsListe.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<TBenchGleichung> benchGleichungen()
{
    std::vector<TBenchGleichung> gleichungen;
    gleichungenLesen(QUADRIVO_POLYNOMGLEICHUNGEN, gleichungen);
    gleichungenLesen(QUADRIVO_UMFORMGLEICHUNGEN, gleichungen);
    return gleichungen;
}

// The switches of the algebra tab's solve (quotients into products,
// multiplying out).
TOption algebraTabSchalter()
{
    TOption o;
    o.quotientInProduktVerwandeln = true;
    o.ausmultiplizieren = true;
    return o;
}

std::vector<std::unique_ptr<TSolveTermTree>> gebauteGleichungen(const TOption& option = TOption{})
{
    std::vector<std::unique_ptr<TSolveTermTree>> baeume;
    for (const TBenchGleichung& g : benchGleichungen()) {
        auto baum = std::make_unique<TSolveTermTree>(g.text, option);
        baum->build();
        baum->intervallLoesung = g.intervall;
        baum->intervallLinks = g.links;
        baum->intervallRechts = g.rechts;
        baeume.push_back(std::move(baum));
    }
    return baeume;
}

// A fresh copy of a built equation with its interval.
std::unique_ptr<TSolveTermTree> arbeitsKopie(const TSolveTermTree& baum)
{
    std::unique_ptr<TSolveTermTree> kopie(baum.copy());
    kopie->intervallLoesung = baum.intervallLoesung;
    kopie->intervallLinks = baum.intervallLinks;
    kopie->intervallRechts = baum.intervallRechts;
    return kopie;
}

void loesen(TSolveTermTree& baum)
{
    baum.solve(false, TZahlDarstellung::alsBruch);
    benchmark::DoNotOptimize(baum.loesungsListe.count());
}

// One equation by its number (0 to 99).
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
        const std::unique_ptr<TSolveTermTree> arbeit = arbeitsKopie(*baeume[i]);
        loesen(*arbeit);
    }
}

// All hundred, one after the other; proGleichung is the time per equation.
void solveAlle(benchmark::State& state, const TOption& option)
{
    RandomSeed(1);
    const auto baeume = gebauteGleichungen(option);
    if (baeume.empty()) {
        state.SkipWithError("the equation lists were not found or are empty");
        return;
    }
    for (auto _ : state)
        for (const auto& baum : baeume) {
            const std::unique_ptr<TSolveTermTree> arbeit = arbeitsKopie(*baum);
            loesen(*arbeit);
        }
    state.counters["proGleichung"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(baeume.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_solveAlle(benchmark::State& state)
{
    solveAlle(state, TOption{});
}

void BM_solveAlleMitTabSchaltern(benchmark::State& state)
{
    solveAlle(state, algebraTabSchalter());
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
BENCHMARK(BM_solveAlleMitTabSchaltern)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_solveEinzeln)->DenseRange(0, 99)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return benchmarksOderAusgabe(argc, argv, "--loesungen", loesungenAusgeben);
}
