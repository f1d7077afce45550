// The Taylor task's engine work at degree 15 (the highest the task offers):
// fifteen derivatives of the function, their values at the point, and the
// tree of the polynomial shown, for the five school functions and a
// polynomial at 0, 1 and -2. A menu task has 100 ms.

#include "plotter/bestimmen/bestimmenRechnung.h"
#include "symbolic/Inttermclss.h"

#include "bench/benchStart.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const char* const funktionen[] = {"sin(x)", "cos(x)", "e^x", "ln(1+x)", "1/(1-x)", "x^3-2*x+1"};
const long double stellen[] = {0, 1, -2};

void BM_taylorGrad15(benchmark::State& state)
{
    const char* f = funktionen[state.range(0)];
    const long double stelle = stellen[state.range(1)];
    for (auto _ : state) {
        TIntTermTree t(f, "x");
        t.build();
        const std::string p = TBestimmenRechnung::taylorPolynom(t, 15, stelle);
        TIntTermTree polynom(p, "x");
        polynom.build();
        benchmark::DoNotOptimize(polynom.noError());
    }
    state.SetLabel(std::string(f) + " an " + std::to_string(static_cast<int>(stelle)));
}
// ln(1+x) at -2 and 1/(1-x) at 1 are not defined: left out.
BENCHMARK(BM_taylorGrad15)
    ->ArgsProduct({{0, 1, 2, 5}, {0, 1, 2}})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Args({4, 0})
    ->Args({4, 2})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchmarksLaufen(argc, argv);
}
