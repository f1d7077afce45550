// Evaluation of parsed terms at 100000 points, as plotting does it (one value
// per pixel column, many curves), side by side with muparser on the same
// terms and points: point by point (treeValue(x)) and as whole curves
// (treeValues, 1000 points per curve). Before timing, both are evaluated at
// every point and the largest relative difference is printed (and the run
// ends when a value differs). The sides alternate (9 repetitions in random
// order unless the command line gives its own), and a table of the medians
// and their ratios ends the output, with muparser's version at the top.

#include "core/termclss.h"

#include "medianBericht.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace {

struct Term {
    const char* unser;     // our notation (decimal comma)
    const char* muparser;  // the same term for muparser
};

const Term terme[] = {
    {"x^3-2*x^2+sin(x)/x", "x^3-2*x^2+sin(x)/x"},
    {"sqrt(abs(x))*e^(-x^2)", "sqrt(abs(x))*e^(-x^2)"},
    {"0,5*x^4-3,25*x^3+x-7", "0.5*x^4-3.25*x^3+x-7"},
    {"ln(x^2+1)*cos(2x)-arctan(x)", "ln(x^2+1)*cos(2*x)-atan(x)"},
    // the three functions of the last term alone: what their 80-bit values
    // cost (the x87 unit's fyl2x, fcos and fpatan) against muparser's double
    {"ln(x^2+1)", "ln(x^2+1)"},
    {"cos(2x)", "cos(2*x)"},
    {"arctan(x)", "atan(x)"},
};

constexpr int anzahlPunkte = 100000;

std::vector<double> punkte()
{
    std::vector<double> p(anzahlPunkte);
    for (int i = 0; i < anzahlPunkte; ++i)
        p[static_cast<std::size_t>(i)] = -10.0 + (i + 0.5) * 20.0 / anzahlPunkte;
    return p;
}

std::unique_ptr<TTermTree> unserBaum(const Term& t)
{
    auto baum = std::make_unique<TTermTree>(t.unser);
    baum->build();
    return baum;
}

struct MuParser {
    mu::Parser parser;
    double x = 0;
    explicit MuParser(const Term& t)
    {
        parser.DefineVar("x", &x);
        parser.DefineConst("e", 2.718281828459045235);
        parser.SetExpr(t.muparser);
    }
};

void BM_Quadrivo(benchmark::State& state)
{
    const Term& t = terme[state.range(0)];
    auto baum = unserBaum(t);
    const std::vector<double> p = punkte();
    for (auto _ : state) {
        long double summe = 0;
        for (double x : p) {
            const long double w = baum->treeValue(static_cast<long double>(x));
            if (baum->noError())
                summe += w;
        }
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * anzahlPunkte);
    state.SetLabel(t.unser);
}

void BM_QuadrivoKurven(benchmark::State& state)
{
    constexpr std::size_t punkteJeKurve = 1000;
    const Term& t = terme[state.range(0)];
    auto baum = unserBaum(t);
    const std::vector<double> p = punkte();
    std::vector<long double> xs(p.begin(), p.end());
    std::vector<long double> werte(xs.size());
    std::vector<int> fehler(xs.size());
    for (auto _ : state) {
        for (std::size_t start = 0; start < xs.size(); start += punkteJeKurve) {
            const std::size_t n = std::min(punkteJeKurve, xs.size() - start);
            baum->treeValues(std::span(xs).subspan(start, n), std::span(werte).subspan(start, n),
                             std::span(fehler).subspan(start, n));
        }
        benchmark::DoNotOptimize(werte.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * anzahlPunkte);
    state.SetLabel(t.unser);
}

void BM_MuParser(benchmark::State& state)
{
    const Term& t = terme[state.range(0)];
    MuParser m(t);
    const std::vector<double> p = punkte();
    for (auto _ : state) {
        double summe = 0;
        for (double x : p) {
            m.x = x;
            summe += m.parser.Eval();
        }
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * anzahlPunkte);
    state.SetLabel(t.muparser);
}

// Term by term, the three sides (alternated over the repetitions).
void registrieren()
{
    for (int i = 0; i < static_cast<int>(std::size(terme)); ++i) {
        benchmark::RegisterBenchmark("BM_Quadrivo", BM_Quadrivo)->Arg(i)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_QuadrivoKurven", BM_QuadrivoKurven)
            ->Arg(i)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_MuParser", BM_MuParser)->Arg(i)->Unit(benchmark::kMillisecond);
    }
}

// The largest relative difference of the two at all points; false when a
// term does not build or the values differ by more than 1e-12.
bool gleicheWerte()
{
    bool gleich = true;
    const std::vector<double> p = punkte();
    for (const Term& t : terme) {
        auto baum = unserBaum(t);
        MuParser m(t);
        double groessteAbweichung = 0;
        int fehler = 0;
        std::vector<long double> xs(p.begin(), p.end());
        std::vector<long double> kurve(xs.size());
        std::vector<int> kurvenFehler(xs.size());
        baum->treeValues(xs, kurve, kurvenFehler);
        for (std::size_t i = 0; i < p.size(); ++i) {
            const double x = p[i];
            const long double w = baum->treeValue(static_cast<long double>(x));
            m.x = x;
            const double r = m.parser.Eval();
            if (!baum->noError() || kurvenFehler[i] != 0 || kurve[i] != w) {
                ++fehler;
                continue;
            }
            const double a = std::fabs(static_cast<double>(w) - r) / std::fmax(1.0, std::fabs(r));
            groessteAbweichung = std::fmax(groessteAbweichung, a);
        }
        std::printf("%-32s largest relative difference %.3g, errors %d\n", t.unser,
                    groessteAbweichung, fehler);
        gleich = gleich && fehler == 0 && groessteAbweichung <= 1e-12;
    }
    return gleich;
}

} // namespace

int main(int argc, char** argv)
{
    {
        mu::Parser p;
        std::printf("muparser %s\n", p.GetVersion().c_str());
    }
    if (!gleicheWerte()) {
        std::printf("values differ\n");
        return 1;
    }
    registrieren();
    TMedianBericht bericht;
    if (!vergleichLaufen(argc, argv, bericht))
        return 0;
    // medians side by side: ours against muparser, point by point and as
    // whole curves
    std::printf("\n%-30s %9s %9s %6s %9s %6s\n", "term (medians, ms)", "muparser", "treeValue",
                "ratio", "curves", "ratio");
    for (int i = 0; i < static_cast<int>(std::size(terme)); ++i) {
        const std::string n = "/" + std::to_string(i);
        const double mu = bericht.median("BM_MuParser" + n);
        const double punkt = bericht.median("BM_Quadrivo" + n);
        const double kurve = bericht.median("BM_QuadrivoKurven" + n);
        if (mu <= 0)
            continue;
        std::printf("%-30s %9.3f %9.3f %5.2fx %9.3f %5.2fx\n", terme[i].unser, mu, punkt,
                    punkt / mu, kurve, kurve / mu);
    }
    return 0;
}
