// Runs the simplifier over a list of terms and prints every result, so that
// two builds can be compared line by line (diff of the outputs):
//     termKorpus <terms file>            one line per term and switch set
//     termKorpus --zeiten                time of long sums and products
// Each term is simplified from a fresh tree with the generator seeded
// alike, under four switch sets: none, the algebra page's factorising (two
// simplifications, as summenBench), multiplied out, and multiplied out with
// binomials and quotients as products. A line holds the term's number, the
// switch set, the result as decimal and as fraction text (or the error
// text) and, after tabs, the draws of the generator and the seconds taken.

#include "core/simptermclss.h"
#include "platform/random.h"

#include "bench/listenDatei.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TLauf {
    std::string text;
    std::uint64_t zuege = 0;
    double sekunden = 0;
};

TLauf vereinfachen(const std::string& term, int art)
{
    TLauf lauf;
    TSimpTermTree baum(term, TOption{});
    baum.build();
    if (!baum.noError()) {
        lauf.text = "parse: " + baum.getErrorText();
        return lauf;
    }
    // (QUADRIVO_SAAT: another seed, to see which results depend on the draws)
    const char* saat = std::getenv("QUADRIVO_SAAT");
    RandomSeed(saat != nullptr ? std::strtoull(saat, nullptr, 10) : 1);
    const std::uint64_t zuegeVorher = RandomErzeugt();
    const auto start = std::chrono::steady_clock::now();
    switch (art) {
    case 0: baum.option = TOption{}; break;
    case 1: baum.setOption(false, true, false, true, true, true); break;
    case 2: baum.setOption(true, false, false, false, false, true); break;
    default: baum.setOption(true, false, false, false, true, true); break;
    }
    baum.simplify();
    if (art == 1 && baum.noError()) {
        baum.option.ausmultiplizieren = false;
        baum.simplify();
    }
    lauf.sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!baum.noError())
        lauf.text = "Fehler: " + baum.getErrorText();
    else
        lauf.text = baum.getterm(TZahlDarstellung::alsDezimalZahl) + " | " +
                    baum.getterm(TZahlDarstellung::alsBruch);
    lauf.zuege = RandomErzeugt() - zuegeVorher;
    return lauf;
}

std::string reihe(int n, const std::function<std::string(int)>& glied, const char* zeichen)
{
    std::string s;
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            s += zeichen;
        s += glied(i);
    }
    return s;
}

int zeiten()
{
    const std::vector<std::pair<const char*, std::function<std::string(int)>>> familien = {
        {"x+x^2+...+x^n",
         [](int n) { return reihe(n, [](int i) { return "x^" + std::to_string(i); }, "+"); }},
        {"1/(x-1)+...+1/(x-n)",
         [](int n) {
             return reihe(n, [](int i) { return "1/(x-" + std::to_string(i) + ")"; }, "+");
         }},
        {"2*x*3*a*...",
         [](int n) {
             return reihe(
                 n,
                 [](int i) {
                     const char* buchstaben[] = {"x", "a", "b", "k", "t"};
                     return i % 2 == 1 ? std::to_string(i % 7 + 2) : buchstaben[i / 2 % 5];
                 },
                 "*");
         }},
        {"(x+1)*(x+2)*...",
         [](int n) {
             return reihe(n, [](int i) { return "(x+" + std::to_string(i) + ")"; }, "*");
         }},
        {"i*x^i-i*a+...",
         [](int n) {
             return reihe(
                 n,
                 [](int i) {
                     return std::to_string(i) + "*x^" + std::to_string(i) + "-" +
                            std::to_string(i) + "*a";
                 },
                 "+");
         }},
    };
    for (const auto& [name, bauen] : familien)
        for (const int n : {50, 100, 200, 400}) {
            const TLauf lauf = vereinfachen(bauen(n), 0);
            std::printf("%-22s n=%3d  %8.3f s  %s\n", name, n, lauf.sekunden,
                        lauf.text.substr(0, 40).c_str());
            std::fflush(stdout);
        }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--zeiten") == 0)
        return zeiten();
    if (argc < 2) {
        std::fprintf(stderr, "termKorpus <terms file> | --zeiten\n");
        return 2;
    }
    const std::vector<std::string> terme = listenZeilen(argv[1]);
    for (std::size_t i = 0; i < terme.size(); ++i)
        for (int art = 0; art < 4; ++art) {
            const TLauf lauf = vereinfachen(terme[i], art);
            std::printf("%zu\t%d\t%s\t%llu\t%.3f\n", i, art, lauf.text.c_str(),
                        static_cast<unsigned long long>(lauf.zuege), lauf.sekunden);
        }
    return 0;
}
