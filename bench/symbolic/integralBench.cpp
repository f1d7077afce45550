// The antiderivatives of the school integrands in integrale.txt: each is
// parsed once and integrated from a fresh copy in every iteration, with the
// worked steps written as on the analysis page (partial integration first,
// ln without abs). Making and freeing the copies is not timed.
// integralBench.py runs this benchmark and SymPy's integrate on the same
// integrands, in turns, and prints the ratio per integrand.
//
//   integralBench --stammfunktionen   prints the antiderivative of every
//                                     integrand (one line each, decimal
//                                     text, "FEHLER n" for an error)
//                                     instead of measuring.

#include "symbolic/Inttermclss.h"

#include "platform/random.h"

#include "bench/benchStart.h"
#include "bench/listenDatei.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> integranden()
{
    return listenZeilen(QUADRIVO_INTEGRALE);
}

std::vector<std::unique_ptr<TIntTermTree>> gebauteTerme()
{
    std::vector<std::unique_ptr<TIntTermTree>> baeume;
    for (const std::string& text : integranden()) {
        auto baum = std::make_unique<TIntTermTree>(text, "x");
        baum->build();
        baeume.push_back(std::move(baum));
    }
    return baeume;
}

void integrieren(TIntTermTree& baum)
{
    std::string umgeformt;
    baum.integrate(false, true, TZahlDarstellung::alsBruch, umgeformt);
}

// One integrand by its line number (0 to 79).
void BM_integrateEinzeln(benchmark::State& state)
{
    RandomSeed(1);
    const auto baeume = gebauteTerme();
    const auto i = static_cast<std::size_t>(state.range(0));
    if (i >= baeume.size()) {
        state.SkipWithError("no such integrand");
        return;
    }
    state.SetLabel(baeume[i]->gettermstring(TZahlDarstellung::alsDezimalZahl));
    std::unique_ptr<TIntTermTree> arbeit;
    for (auto _ : state) {
        state.PauseTiming();
        arbeit.reset(baeume[i]->copy());
        state.ResumeTiming();
        integrieren(*arbeit);
        benchmark::DoNotOptimize(arbeit->root);
    }
}

int stammfunktionenAusgeben()
{
    RandomSeed(1);
    for (const auto& baum : gebauteTerme()) {
        integrieren(*baum);
        if (!baum->noError())
            std::printf("FEHLER %d\n", baum->intTermTreeError.number);
        else
            std::printf("%s\n", baum->gettermstring(TZahlDarstellung::alsDezimalZahl).c_str());
    }
    return 0;
}

} // namespace

BENCHMARK(BM_integrateEinzeln)->DenseRange(0, 79)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return benchmarksOderAusgabe(argc, argv, "--stammfunktionen", stammfunktionenAusgeben);
}
