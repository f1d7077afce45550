// The random experiment's series of 100000 throws in the mode "every
// outcome" (what calcZufall runs: the throws, their counts and checkpoints,
// and the memo line of all throws), one benchmark per fixed device.
// zufallBench.py runs this and NumPy drawing and counting as many throws of
// the same devices and prints the ratio. "--werte" prints the counts of a
// seeded series per device instead of timing.

#include "stochastics/deskriptivUnit.h"

#include "bench/benchStart.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using G = TZufallsGeraet;

constexpr int wuerfe = 100000;

// In the order of zufallBench.py's table.
constexpr G geraete[] = {G::muenze, G::zwecke, G::tetraeder, G::hexaeder, G::oktaeder, G::ziffern, G::quader};

void BM_calcZufall(benchmark::State& state)
{
    TDeskriptivMethoden d;
    const G g = geraete[state.range(0)];
    for (auto _ : state) {
        TZufallsErgebnis e = d.wuerfeln(g, TZufallsModus::alleAusfaelle, wuerfe, 0);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_calcZufall)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchmarksOderAusgabe(argc, argv, "--werte", [] {
        RandomSeed(71);
        TDeskriptivMethoden d;
        for (G g : geraete) {
            const TZufallsErgebnis e = d.wuerfeln(g, TZufallsModus::alleAusfaelle, wuerfe, 0);
            for (long long c : e.absolut)
                std::printf("%lld ", c);
            // The memo line: one short text and ", " per throw.
            std::printf("| %zu\n", e.memo.empty() ? std::size_t{0} : e.memo.front().size());
        }
        return 0;
    });
}
