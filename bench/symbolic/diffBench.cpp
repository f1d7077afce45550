// The derivative of the school terms in ableitungsterme.txt: each term is
// parsed once and differentiated from a fresh copy in every iteration, with
// the worked steps written as on the analysis page. Making and freeing the
// copies is not timed (SymPy's side times its diff alone too). The time per
// term is the benchmark's time divided by the number of terms (the counter
// proTerm). diffBench.py runs this benchmark and SymPy's diff on the same
// terms, alternating, and prints the ratios; --ergebnisse prints each term
// with its derivative, which diffBench.py checks against SymPy's. The trees
// have all switches off, as other engines call derive;
// BM_deriveAlleMitTabSchaltern derives the same terms with the switches the
// analysis tab sets.

#include "symbolic/Difftermclss.h"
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

std::vector<std::string> ableitungsterme()
{
    return listenZeilen(QUADRIVO_ABLEITUNGSTERME);
}

// The switches of the analysis tab (Pythagoras, quotients into products,
// multiplying out).
TOption analysisTabSchalter()
{
    TOption o;
    o.trigPythagorasAnwenden = true;
    o.quotientInProduktVerwandeln = true;
    o.ausmultiplizieren = true;
    return o;
}

std::vector<std::unique_ptr<TDiffTermTree>> gebauteTerme(const TOption& option = TOption{})
{
    std::vector<std::unique_ptr<TDiffTermTree>> baeume;
    for (const std::string& text : ableitungsterme()) {
        auto baum = std::make_unique<TDiffTermTree>(text, "x", option);
        baum->build();
        if (baum->noError())
            baeume.push_back(std::move(baum));
    }
    return baeume;
}

void zaehlerSetzen(benchmark::State& state, std::size_t anzahl)
{
    state.counters["Terme"] = static_cast<double>(anzahl);
    state.counters["proTerm"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(anzahl),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// All fifty terms, one after the other.
void deriveAlle(benchmark::State& state, const TOption& option)
{
    RandomSeed(1);
    const auto baeume = gebauteTerme(option);
    if (baeume.empty()) {
        state.SkipWithError("ableitungsterme.txt not found or empty");
        return;
    }
    std::vector<std::unique_ptr<TDiffTermTree>> arbeit(baeume.size());
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < baeume.size(); ++i)
            arbeit[i].reset(baeume[i]->copy());
        state.ResumeTiming();
        for (const auto& baum : arbeit) {
            baum->derive(TZahlDarstellung::alsBruch);
            benchmark::DoNotOptimize(baum->root);
        }
    }
    zaehlerSetzen(state, baeume.size());
}

void BM_deriveAlle(benchmark::State& state)
{
    deriveAlle(state, TOption{});
}

void BM_deriveAlleMitTabSchaltern(benchmark::State& state)
{
    deriveAlle(state, analysisTabSchalter());
}

// One term by its line number (0 to 49), to find the slow ones.
void BM_deriveEinzeln(benchmark::State& state)
{
    RandomSeed(1);
    const auto baeume = gebauteTerme();
    const auto i = static_cast<std::size_t>(state.range(0));
    if (i >= baeume.size()) {
        state.SkipWithError("no such term");
        return;
    }
    state.SetLabel(baeume[i]->gettermstring(TZahlDarstellung::alsDezimalZahl));
    for (auto _ : state) {
        std::unique_ptr<TDiffTermTree> arbeit(baeume[i]->copy());
        arbeit->derive(TZahlDarstellung::alsBruch);
        benchmark::DoNotOptimize(arbeit->root);
    }
}

} // namespace

BENCHMARK(BM_deriveAlle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_deriveAlleMitTabSchaltern)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_deriveEinzeln)->DenseRange(0, 49)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--ergebnisse") == 0) {
        // term, tab, derivative in decimal numbers (empty after an error)
        RandomSeed(1);
        for (const std::string& text : ableitungsterme()) {
            TDiffTermTree baum(text, "x", TOption{});
            baum.build();
            if (baum.noError())
                baum.derive(TZahlDarstellung::alsBruch);
            const std::string ergebnis =
                baum.noError() ? baum.getterm(TZahlDarstellung::alsDezimalZahl) : "";
            std::printf("%s\t%s\n", text.c_str(), ergebnis.c_str());
        }
        return 0;
    }
    return benchmarksLaufen(argc, argv);
}
