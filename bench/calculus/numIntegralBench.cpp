// Simpson's rule of the analysis tab on ten school integrands
// (integranden.txt), each with the least even number of strips that meets
// the exact value to relative 1e-10. numIntegralBench.py runs this
// benchmark beside SciPy's integrate.quad and integrate.simpson on samples
// of the same number of strips.
//
//   numIntegralBench --streifen   prints per integrand its term, the
//                                 number of strips and our value
//                                 instead of measuring.

#include "calculus/analysisUnit.h"

#include "core/Utils.h"
#include "symbolic/Inttermclss.h"

#include "bench/benchStart.h"
#include "bench/listenDatei.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr long double toleranz = 1e-10L;

struct Integrand {
    std::string term;
    long double a = 0;
    long double b = 0;
    long double exakt = 0;
    std::unique_ptr<TIntTermTree> baum;
    int n = 0;
};

long double simpson(TAnalysisMethoden& m, Integrand& f, int n)
{
    std::string fehler;
    return m.integrationSimpson(*f.baum, f.a, f.b, n, false, fehler);
}

bool genau(TAnalysisMethoden& m, Integrand& f, int n)
{
    return std::fabs(simpson(m, f, n) - f.exakt) <= toleranz * std::fabs(f.exakt);
}

// The least even n that meets the tolerance: doubling, then halving the
// gap (the error falls with n).
int wenigsteStreifen(TAnalysisMethoden& m, Integrand& f)
{
    int oben = 2;
    while (!genau(m, f, oben) && oben < (1 << 24))
        oben *= 2;
    int unten = oben / 2;
    while (oben - unten > 2) {
        int mitte = (unten + oben) / 2;
        mitte -= mitte % 2;
        if (genau(m, f, mitte))
            oben = mitte;
        else
            unten = mitte;
    }
    return oben == 2 || !genau(m, f, unten) ? oben : unten;
}

std::vector<Integrand>& integranden()
{
    static std::vector<Integrand> liste = [] {
        std::vector<Integrand> l;
        TAnalysisMethoden m;
        for (const std::string& zeile : listenZeilen(QUADRIVO_INTEGRANDEN)) {
            std::stringstream s(zeile);
            std::string teile[4];
            for (std::string& t : teile)
                std::getline(s, t, ';');
            Integrand f;
            f.term = teile[0];
            strToFloatOderTerm(teile[1], f.a);
            strToFloatOderTerm(teile[2], f.b);
            f.exakt = std::strtold(teile[3].c_str(), nullptr);
            f.baum = std::make_unique<TIntTermTree>(f.term, "x");
            f.baum->build();
            f.n = wenigsteStreifen(m, f);
            l.push_back(std::move(f));
        }
        return l;
    }();
    return liste;
}

void BM_simpson(benchmark::State& state)
{
    TAnalysisMethoden m;
    Integrand& f = integranden()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(simpson(m, f, f.n));
}
BENCHMARK(BM_simpson)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

int streifenAusgeben()
{
    TAnalysisMethoden m;
    for (Integrand& f : integranden())
        std::printf("%s\t%d\t%.17Lg\n", f.term.c_str(), f.n, simpson(m, f, f.n));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return benchmarksOderAusgabe(argc, argv, "--streifen", streifenAusgeben);
}
