// Simplification of the school terms in schulterme.txt: each term is parsed
// once and simplified from a fresh copy in every iteration, under the
// switches of the algebra page (none) and with binomial expansion,
// quotients as products and multiplying out. The time per term is the
// benchmark's time divided by the number of terms (reported as a counter).
// BM_simplifyTerm times each term alone (no switches) and puts the result
// text in its label, so that simplifyBench.py can run it side by side with
// SymPy's simplify and check both results; --liste prints the terms.

#include "core/simptermclss.h"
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

std::vector<std::string> schulterme()
{
    return listenZeilen(QUADRIVO_SCHULTERME);
}

void simplifyAlle(benchmark::State& state, const TOption& option)
{
    RandomSeed(1);
    std::vector<std::unique_ptr<TSimpTermTree>> baeume;
    for (const std::string& text : schulterme()) {
        auto baum = std::make_unique<TSimpTermTree>(text, option);
        baum->build();
        if (baum->noError())
            baeume.push_back(std::move(baum));
    }
    if (baeume.empty()) {
        state.SkipWithError("schulterme.txt not found or empty");
        return;
    }
    for (auto _ : state) {
        for (const auto& baum : baeume) {
            std::unique_ptr<TSimpTermTree> arbeit(baum->copy());
            arbeit->simplify();
            benchmark::DoNotOptimize(arbeit->root);
        }
    }
    state.counters["Terme"] = static_cast<double>(baeume.size());
    state.counters["proTerm"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(baeume.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_simplifyOhneSchalter(benchmark::State& state)
{
    simplifyAlle(state, TOption{});
}

void BM_simplifyAusmultiplizieren(benchmark::State& state)
{
    TOption option;
    option.binomAufloesen = true;
    option.quotientInProduktVerwandeln = true;
    option.ausmultiplizieren = true;
    simplifyAlle(state, option);
}

// One term (by its number among the terms) from a fresh copy; the label is
// "number|result text".
void BM_simplifyTerm(benchmark::State& state)
{
    const std::vector<std::string> terme = schulterme();
    const auto i = static_cast<std::size_t>(state.range(0));
    if (i >= terme.size()) {
        state.SkipWithError("no such term");
        return;
    }
    TSimpTermTree vorlage(terme[i], TOption{});
    vorlage.build();
    if (!vorlage.noError()) {
        state.SkipWithError("the term does not parse");
        return;
    }
    std::string ergebnis;
    for (auto _ : state) {
        RandomSeed(1);
        std::unique_ptr<TSimpTermTree> arbeit(vorlage.copy());
        arbeit->simplify();
        benchmark::DoNotOptimize(arbeit->root);
        state.PauseTiming();
        ergebnis = arbeit->noError() ? arbeit->getterm(TZahlDarstellung::alsDezimalZahl) : "";
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(i) + "|" + ergebnis);
}

} // namespace

BENCHMARK(BM_simplifyOhneSchalter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_simplifyAusmultiplizieren)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_simplifyTerm)
    ->DenseRange(0, static_cast<int>(schulterme().size()) - 1)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--liste") == 0) {
        int i = 0;
        for (const std::string& t : schulterme())
            std::printf("%d\t%s\n", i++, t.c_str());
        return 0;
    }
    return benchmarksLaufen(argc, argv);
}
