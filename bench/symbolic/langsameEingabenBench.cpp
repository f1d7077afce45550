// The slowest inputs a random test of the simplifier and the derivative
// found (each at most 100 nodes), typed as the test typed them, each with
// its switches: simplified, or differentiated, from a fresh tree in every
// iteration. Each must finish, or end with the work limit's message,
// within 0,1 s. Before timing, every case is run once and its result (or
// error text) and work (frames of the recursive walks) are printed.

#include "core/simptermclss.h"
#include "platform/random.h"
#include "symbolic/Difftermclss.h"

#include "bench/benchStart.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

struct TFall {
    const char* term;
    TOption option;
    bool ableiten; // the derivative, else the simplification
};

// binomAufloesen, ergebnisTeilFaktorisieren, hypErsetzen,
// trigPythagorasAnwenden, quotientInProduktVerwandeln, ausmultiplizieren
constexpr TOption fhtA{false, true, true, true, false, true};
constexpr TOption alleOhneQ{true, true, true, true, false, true};
constexpr TOption bhtA{true, false, true, true, false, true};

const TFall faelle[] = {
    {"csc(nahytanh(taj(coth(tcsch(coth(x))))))", fhtA, false},
    {"csc(nahytanh(taj(coth(tcsch(coth(x))))))", fhtA, true},
    {"(x)+((((x)+(100000))/((1)^(4)))/((-tanh(x))))", alleOhneQ, true},
    {"((sinh(x))/(4!))/((x)*(sech(x)))", alleOhneQ, true},
    {"-5/x^1-59(x-1)(x+1+x^4)^9", bhtA, false},
    {"-5/x^1-59(x-1)(x+1+x^4)^9", bhtA, true},
};

// The case run once from a fresh tree; the result text or the error text.
std::string ausfuehren(const TFall& f, std::uint64_t& arbeit)
{
    RandomSeed(1);
    TDiffTermTree baum(f.term, "x", f.option);
    baum.build();
    if (!baum.noError())
        return "build: " + baum.getErrorText();
    if (f.ableiten)
        baum.derive(TZahlDarstellung::alsBruch);
    else
        baum.simplify();
    arbeit = baum.arbeitsSchritte();
    if (!baum.noError())
        return "error: " + baum.getErrorText();
    return baum.gettermstring(TZahlDarstellung::alsBruch);
}

void BM_Fall(benchmark::State& state)
{
    const TFall& f = faelle[state.range(0)];
    std::uint64_t arbeit = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ausfuehren(f, arbeit));
    state.SetLabel(std::string(f.ableiten ? "derive " : "simplify ") + f.term);
    state.counters["Arbeit"] = static_cast<double>(arbeit);
}

} // namespace

BENCHMARK(BM_Fall)->DenseRange(0, std::size(faelle) - 1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    for (const TFall& f : faelle) {
        std::uint64_t arbeit = 0;
        const auto start = std::chrono::steady_clock::now();
        const std::string ergebnis = ausfuehren(f, arbeit);
        const std::chrono::duration<double, std::milli> dauer =
            std::chrono::steady_clock::now() - start;
        std::printf("%s %s: %.1f ms, %llu frames\n  %s\n", f.ableiten ? "derive" : "simplify", f.term,
                    dauer.count(), static_cast<unsigned long long>(arbeit), ergebnis.c_str());
    }
    return benchmarksLaufen(argc, argv);
}
