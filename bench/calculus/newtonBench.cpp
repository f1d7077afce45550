// The Newton search of the analysis tab's numerical zeros: x^3-2x-5 on
// [-500; 500], one start value every 0,01 (100 001 start values), each
// iterated until it settles. newtonBench.py runs this benchmark beside
// SciPy's vectorised optimize.newton from the same start values, checks
// that both find the same root and prints the times and their ratio.
//
//   newtonBench --nullstellen   prints the roots found (one a line)
//                               instead of measuring.

#include "calculus/diffUnit.h"

#include "core/Utils.h"
#include "symbolic/Inttermclss.h"

#include "bench/benchStart.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const char* const term = "x^3-2x-5";
constexpr long double links = -500;
constexpr long double rechts = 500;

std::unique_ptr<TSortListe> suchen(TDiffMethoden& m, TDiffTermTree& f)
{
    bool gemeldet = false;
    bool fehler = false;
    bool abgebrochen = false;
    return m.nullPunkteMitNewton(f, links, rechts, false, gemeldet, fehler, abgebrochen);
}

std::unique_ptr<TIntTermTree> funktion()
{
    auto f = std::make_unique<TIntTermTree>(term, "x");
    f->build();
    f->simplify();
    return f;
}

void BM_newtonNullstellen(benchmark::State& state)
{
    TDiffMethoden m;
    const std::unique_ptr<TIntTermTree> f = funktion();
    for (auto _ : state) {
        std::unique_ptr<TSortListe> l = suchen(m, *f);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_newtonNullstellen)->Unit(benchmark::kMillisecond);

int nullstellenAusgeben()
{
    TDiffMethoden m;
    const std::unique_ptr<TIntTermTree> f = funktion();
    const std::unique_ptr<TSortListe> l = suchen(m, *f);
    for (int i = 0; l != nullptr && i < l->count(); ++i)
        std::printf("%s\n", floatToDezimalStr(static_cast<const TTPunkt*>(l->getElemN(i))->punkt.v.x).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return benchmarksOderAusgabe(argc, argv, "--nullstellen", nullstellenAusgeben);
}
