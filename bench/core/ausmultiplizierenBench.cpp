// Multiplying out at scale: the sweeps (a+b+c)^n for n = 2..9, products of
// n = 2..16 linear factors, sums of n = 10..500 monomials in x, y, z, and
// the expanded (x+1)^n for n = 2..20 as input, each simplified with
// binomial expansion and multiplying out. Each benchmark's label is the
// result text, so that ausmultiplizierenBench.py, which runs this program
// and SymPy's expand side by side, can check both results against each
// other. The term of each case is printed by --liste.

#include "core/simptermclss.h"
#include "platform/random.h"

#include "bench/benchStart.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TFall {
    std::string name;
    std::string term;
};

std::string summeMonome(int n)
{
    // deterministic monomials x^i*y^j*z^k with small coefficients; some
    // power products repeat, so that like summands meet
    std::string text;
    unsigned zustand = 12345;
    for (int m = 0; m < n; ++m) {
        zustand = zustand * 1103515245u + 12345u;
        const unsigned i = (zustand >> 8) % 5;
        const unsigned j = (zustand >> 12) % 5;
        const unsigned k = (zustand >> 16) % 5;
        const unsigned c = (zustand >> 20) % 9 + 1;
        if (m > 0)
            text += (zustand >> 24) % 3 == 0 ? "-" : "+";
        text += std::to_string(c) + "*x^" + std::to_string(i) + "*y^" + std::to_string(j) +
                "*z^" + std::to_string(k);
    }
    return text;
}

std::string binomAusmultipliziert(int n)
{
    // (x+1)^n written out: the binomial coefficients by Pascal's rule
    std::vector<long long> k(static_cast<std::size_t>(n) + 1, 0);
    k[0] = 1;
    for (int i = 1; i <= n; ++i)
        for (int j = i; j > 0; --j)
            k[static_cast<std::size_t>(j)] += k[static_cast<std::size_t>(j - 1)];
    std::string text;
    for (int j = n; j >= 0; --j) {
        if (!text.empty())
            text += "+";
        text += std::to_string(k[static_cast<std::size_t>(j)]);
        if (j > 0)
            text += "*x^" + std::to_string(j);
    }
    return text;
}

const std::vector<TFall>& faelle()
{
    static const std::vector<TFall> liste = [] {
        std::vector<TFall> f;
        for (int n = 2; n <= 9; ++n)
            f.push_back({"potenz" + std::to_string(n), "(a+b+c)^" + std::to_string(n)});
        for (int n = 2; n <= 16; ++n) {
            std::string t;
            for (int i = 1; i <= n; ++i)
                t += (i > 1 ? "*" : "") + std::string("(") + std::to_string(i) + "*x" +
                     (i % 2 == 0 ? "-" : "+") + std::to_string(n - i + 1) + ")";
            f.push_back({"produkt" + std::to_string(n), t});
        }
        for (int n : {10, 20, 50, 100, 200, 500})
            f.push_back({"summe" + std::to_string(n), summeMonome(n)});
        for (int n = 2; n <= 20; n += 3)
            f.push_back({"binom" + std::to_string(n), binomAusmultipliziert(n)});
        return f;
    }();
    return liste;
}

TOption ausmultiplizierend()
{
    TOption o;
    o.binomAufloesen = true;
    o.ausmultiplizieren = true;
    return o;
}

void BM_ausmultiplizieren(benchmark::State& state)
{
    const TFall& fall = faelle()[static_cast<std::size_t>(state.range(0))];
    TSimpTermTree vorlage(fall.term, ausmultiplizierend());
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
        if (!arbeit->noError()) {
            state.SkipWithError(arbeit->getErrorText().c_str());
            return;
        }
        benchmark::DoNotOptimize(arbeit->root);
        state.PauseTiming();
        ergebnis = arbeit->getterm(TZahlDarstellung::alsDezimalZahl);
        state.ResumeTiming();
    }
    state.SetLabel(fall.name + "|" + ergebnis);
}

} // namespace

BENCHMARK(BM_ausmultiplizieren)
    ->DenseRange(0, static_cast<int>(faelle().size()) - 1)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--liste") == 0) {
        for (const TFall& f : faelle())
            std::printf("%s\t%s\n", f.name.c_str(), f.term.c_str());
        return 0;
    }
    return benchmarksLaufen(argc, argv);
}
