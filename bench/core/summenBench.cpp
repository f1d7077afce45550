// Simplifying flat sums of n random monomials c*x^i*y^j*z^k (a fixed seed;
// some power products repeat, so that like summands meet), n = 25..400,
// under three sets of switches: none, the algebra page's factorising
// (binomial expansion off, factoring out with the page's switches, then
// again without multiplying out, as the page does), and multiplying out.
// Before timing, every case is run once and its work (frames of the
// recursive walks), its time and its error, if any, are printed, so that
// the growth with n can be read off.

#include "core/simptermclss.h"
#include "platform/random.h"

#include "bench/benchStart.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace {

std::string zufallsSumme(int n)
{
    std::mt19937 zufall(20261213u);
    std::uniform_int_distribution<int> exponent(0, 4);
    std::uniform_int_distribution<int> koeffizient(1, 9);
    std::uniform_int_distribution<int> zeichen(0, 2);
    std::string text;
    for (int m = 0; m < n; ++m) {
        const int c = koeffizient(zufall);
        const int i = exponent(zufall);
        const int j = exponent(zufall);
        const int k = exponent(zufall);
        if (m > 0)
            text += zeichen(zufall) == 0 ? "-" : "+";
        text += std::to_string(c) + "*x^" + std::to_string(i) + "*y^" + std::to_string(j) +
                "*z^" + std::to_string(k);
    }
    return text;
}

enum class TArt { ohneSchalter, faktorisieren, ausmultiplizieren };

const char* artName(TArt art)
{
    switch (art) {
    case TArt::ohneSchalter: return "ohneSchalter";
    case TArt::faktorisieren: return "faktorisieren";
    case TArt::ausmultiplizieren: return "ausmultiplizieren";
    }
    return "";
}

// One simplification as the switches ask for it; the error text, if any.
std::string vereinfachen(TSimpTermTree& vorlage, TArt art, std::uint64_t& arbeit,
                         std::string& ergebnis)
{
    RandomSeed(1);
    std::unique_ptr<TSimpTermTree> baum(vorlage.copy());
    switch (art) {
    case TArt::ohneSchalter: baum->option = TOption{}; break;
    case TArt::faktorisieren: baum->setOption(false, true, false, true, true, true); break;
    case TArt::ausmultiplizieren: baum->setOption(true, false, false, false, false, true); break;
    }
    baum->simplify();
    arbeit = baum->arbeitsSchritte();
    if (art == TArt::faktorisieren && baum->noError()) {
        baum->option.ausmultiplizieren = false;
        baum->simplify();
        arbeit += baum->arbeitsSchritte();
    }
    if (!baum->noError())
        return baum->getErrorText();
    ergebnis = baum->getterm(TZahlDarstellung::alsDezimalZahl);
    return {};
}

void BM_summe(benchmark::State& state, TArt art)
{
    const int n = static_cast<int>(state.range(0));
    TSimpTermTree vorlage(zufallsSumme(n), TOption{});
    vorlage.build();
    std::uint64_t arbeit = 0;
    std::string ergebnis;
    for (auto _ : state) {
        const std::string fehler = vereinfachen(vorlage, art, arbeit, ergebnis);
        if (!fehler.empty()) {
            state.SkipWithError(fehler.c_str());
            return;
        }
    }
    state.counters["Arbeit"] = static_cast<double>(arbeit);
}

} // namespace

BENCHMARK_CAPTURE(BM_summe, ohneSchalter, TArt::ohneSchalter)
    ->RangeMultiplier(2)
    ->Range(25, 400)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_summe, faktorisieren, TArt::faktorisieren)
    ->RangeMultiplier(2)
    ->Range(25, 400)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_summe, ausmultiplizieren, TArt::ausmultiplizieren)
    ->RangeMultiplier(2)
    ->Range(25, 400)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // --fall ART N: one case, run once (for a profiler)
    if (argc > 3 && std::strcmp(argv[1], "--fall") == 0) {
        const int art = std::atoi(argv[2]);
        const int n = std::atoi(argv[3]);
        TSimpTermTree vorlage(zufallsSumme(n), TOption{});
        vorlage.build();
        std::uint64_t arbeit = 0;
        std::string ergebnis;
        const std::string fehler = vereinfachen(vorlage, static_cast<TArt>(art), arbeit, ergebnis);
        std::printf("%llu frames, %s\n%s\n", static_cast<unsigned long long>(arbeit),
                    fehler.empty() ? "ok" : fehler.c_str(), ergebnis.c_str());
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--liste") == 0) {
        for (const TArt art : {TArt::ohneSchalter, TArt::faktorisieren, TArt::ausmultiplizieren})
            for (int n = 25; n <= 400; n *= 2) {
                TSimpTermTree vorlage(zufallsSumme(n), TOption{});
                vorlage.build();
                std::uint64_t arbeit = 0;
                std::string ergebnis;
                const auto start = std::chrono::steady_clock::now();
                const std::string fehler = vereinfachen(vorlage, art, arbeit, ergebnis);
                const std::chrono::duration<double, std::milli> dauer =
                    std::chrono::steady_clock::now() - start;
                std::printf("%-18s n=%3d: %8.2f ms, %10llu frames, %s\n", artName(art), n,
                            dauer.count(), static_cast<unsigned long long>(arbeit),
                            fehler.empty() ? "ok" : fehler.c_str());
                if (argc > 2 && std::strcmp(argv[2], "--ergebnis") == 0)
                    std::printf("  %s\n", ergebnis.c_str());
            }
        return 0;
    }
    return benchmarksLaufen(argc, argv);
}
