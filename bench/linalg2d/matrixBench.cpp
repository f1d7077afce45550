// Determinant, inverse and the solution of A*x = b for the matrix tab's
// sizes n = 2 ... 9, ours side by side with Eigen's PartialPivLU on
// long double, alternating per size, for two kinds of matrices: whole
// numbers -9 ... 9 and decimals -9,9 ... 9,9 with one place (what a pupil
// types). Ours also with every worked step
// written: the Gauss-Jordan demonstration with each stop answered at once and
// its step text formed.
//
// Before timing, both libraries compute every case and the largest relative
// difference of their results is printed; the run stops when they disagree.
// The runs alternate in random order with repetitions, and a table of the
// median times and their ratios (ours / Eigen) ends the console output.
// Run: build/bench/linalg2d/matrixBench (--benchmark_min_time=0.1 for a
// quicker round)

#include "linalg2d/matrixclss.h"
#include "platform/services.h"

#include <Eigen/Dense>
#include "bench/core/medianBericht.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using EigenMatrix = Eigen::Matrix<long double, Eigen::Dynamic, Eigen::Dynamic>;
using EigenVektor = Eigen::Matrix<long double, Eigen::Dynamic, 1>;

// These bounds also shape the lookup table in faelle: it keeps groesste + 1 slots per kind, so a
// lookup with a larger n would land in the next kind's slots or past the end.
constexpr int kleinste = 2;
constexpr int groesste = 9;
constexpr int faelleJeGroesse = 16;

// One system A*x = b held twice with the same numbers, a and b for our engine, ea and eb for
// Eigen, so that no timed loop has to convert between the two forms.
struct Fall {
    TMatrix a;
    TVektorRN b;
    EigenMatrix ea;
    EigenVektor eb;
};

// The values are used as numbers: as index into artNamen, in the seed, in the slot computation of
// faelle and as second benchmark argument. They must therefore stay 0 and 1, in the order of the
// names.
enum Art { ganz = 0, dezimal = 1 };
constexpr const char* artNamen[] = {"ganz", "dezimal"};

// Regular random systems with entries -9 ... 9 (whole) or -9,9 ... 9,9.
std::vector<Fall> erzeugeFaelle(int n, Art art)
{
    // Each size and kind has a seed of its own, from 102 (whole, n = 2) to 159 (decimal, n = 9).
    // The 50 exceeds every n, so the two ranges never meet and a repeated run of the same build
    // sees the same systems.
    std::mt19937 zufall(static_cast<unsigned>(100 + n + 50 * art));
    std::uniform_int_distribution<int> ganzWert(-9, 9);
    std::uniform_int_distribution<int> zehntel(-99, 99);
    // Decimals are drawn as whole tenths and divided in long double: a draw of -37 becomes -3.7.
    auto wert = [&]() -> long double {
        return art == ganz ? ganzWert(zufall) : zehntel(zufall) / 10.0L;
    };
    TMatrizenRechnung pruefer;
    std::vector<Fall> faelle;
    while (static_cast<int>(faelle.size()) < faelleJeGroesse) {
        Fall f;
        f.a.assign(static_cast<std::size_t>(n), TVektorRN(static_cast<std::size_t>(n)));
        f.b.assign(static_cast<std::size_t>(n), 0);
        f.ea.resize(n, n);
        // Eigen's resize leaves the entries unset, so the loop below has to write every one of
        // them. It draws row by row with the right side after each row; for n = 2 the order is
        // a00, a01, b0, a10, a11, b1. Another order would change all cases.
        f.eb.resize(n);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                f.ea(i, j) = f.a[std::size_t(i)][std::size_t(j)] = wert();
            f.eb(i) = f.b[std::size_t(i)] = wert();
        }
        // A singular matrix has no inverse and would stop the comparison, so it is dropped. The
        // generator simply runs on, and the loop draws until 16 regular systems are found.
        if (pruefer.determinante(f.a) != 0)
            faelle.push_back(std::move(f));
    }
    return faelle;
}

const std::vector<Fall>& faelle(int n, int art)
{
    // Built once, at the first call, for both kinds and all sizes; the references handed out stay
    // valid until the program ends. Since vergleiche makes that first call, the drawing of the
    // systems falls into no measurement.
    static const std::vector<std::vector<Fall>> alle = [] {
        std::vector<std::vector<Fall>> v;
        for (int a : {ganz, dezimal})
            for (int k = 0; k <= groesste; ++k)
                v.push_back(k < kleinste ? std::vector<Fall>{} : erzeugeFaelle(k, Art(a)));
        return v;
    }();
    return alle[std::size_t(art * (groesste + 1) + n)];
}

const std::vector<Fall>& faelle(const benchmark::State& state)
{
    return faelle(int(state.range(0)), int(state.range(1)));
}

// Relative for reference values b above 1 in size, absolute below, so that results near zero do
// not blow up the quotient. 1000.001 against 1000 gives about 1e-6, while 0.501 against 0.5 gives
// 0.001.
long double relativ(long double a, long double b)
{
    return std::fabs(a - b) / std::max<long double>(1, std::fabs(b));
}

// The demonstration's waits return at once; each stop forms its step text.
class SchrittSchreiber : public TDiensteRecorder {
public:
    // Has to point to the engine that is computing at the moment; loesenMitSchritten sets it anew
    // for each solution, and it must not be used after that call returns.
    TMatrizenRechnung* engine = nullptr;
    std::size_t zeichen = 0;
    void warten(const std::function<bool()>& freigegeben) override
    {
        if (freigegeben())
            return;
        zeichen += engine->getLoesungsSchrittGauss().size();
        engine->weiter = true;
    }
};

// The schreiber has to be installed as the services before this call, as both callers do, because
// the demonstration's stops are answered through it. The engine is new for each system, so its
// construction counts towards the measured time.
TVektorRN loesenMitSchritten(SchrittSchreiber& schreiber, const Fall& f)
{
    TMatrizenRechnung engine;
    schreiber.engine = &engine;
    engine.demo = true;
    int dim = 0;
    bool nichtErmittelt = true;
    return engine.xVektorGauss(f.a, f.b, dim, nichtErmittelt);
}

void vergleiche()
{
    SchrittSchreiber schreiber;
    installiereDienste(&schreiber);
    long double maxDet = 0;
    long double maxInv = 0;
    long double maxLoes = 0;
    for (int art : {ganz, dezimal})
        for (int n = kleinste; n <= groesste; ++n)
            for (const Fall& f : faelle(n, art)) {
                TMatrizenRechnung engine;
                // One decomposition serves determinant, inverse and solution here, whereas each
                // timed Eigen function decomposes the matrix again for every case.
                Eigen::PartialPivLU<EigenMatrix> lu(f.ea);
                maxDet = std::max(maxDet, relativ(engine.determinante(f.a), lu.determinant()));
                const TMatrix inv = engine.inverseMatrix(f.a);
                const EigenMatrix einv = lu.inverse();
                const EigenVektor ex = lu.solve(f.eb);
                int dim = 0;
                bool nichtErmittelt = true;
                const TVektorRN x = engine.xVektorGauss(f.a, f.b, dim, nichtErmittelt);
                const TVektorRN xs = loesenMitSchritten(schreiber, f);
                // An empty inverse or a solution of the wrong length counts as failure. The error
                // text belongs to the plain engine; the run with steps has its own engine and is
                // judged by the length of xs and the differences below.
                if (inv.empty() || x.size() != std::size_t(n) || xs.size() != std::size_t(n) ||
                    !engine.errortext.empty()) {
                    std::fprintf(stderr, "%s, n = %d: no result (%s)\n", artNamen[art], n, engine.errortext.c_str());
                    std::exit(1);
                }
                for (int i = 0; i < n; ++i) {
                    maxLoes = std::max(
                        {maxLoes, relativ(x[std::size_t(i)], ex(i)), relativ(xs[std::size_t(i)], ex(i))});
                    for (int j = 0; j < n; ++j)
                        maxInv = std::max(maxInv, relativ(inv[std::size_t(i)][std::size_t(j)], einv(i, j)));
                }
            }
    // The recorder is a local object, so it has to be taken out of the services before this
    // function returns.
    installiereDienste(nullptr);
    std::printf("largest relative difference to Eigen: determinant %Lg, inverse %Lg, solution %Lg\n", maxDet,
                maxInv, maxLoes);
    // With the measure of relativ, a determinant of 5000 may differ by 5e-9 and a solution entry
    // below 1 by 1e-12.
    if (maxDet > 1e-12L || maxInv > 1e-12L || maxLoes > 1e-12L) {
        std::fprintf(stderr, "results differ\n");
        std::exit(1);
    }
}

// One iteration works through all 16 cases of a size, here as in the other benchmarks, so a
// reported time of 16 µs means 1 µs per matrix.
void BM_DetQuadrivo(benchmark::State& state)
{
    const auto& f = faelle(state);
    TMatrizenRechnung engine;
    for (auto _ : state)
        for (const Fall& x : f)
            benchmark::DoNotOptimize(engine.determinante(x.a));
}

void BM_DetEigen(benchmark::State& state)
{
    const auto& f = faelle(state);
    // The decomposition is made inside the loop, since ours also starts from the bare matrix each
    // time.
    for (auto _ : state)
        for (const Fall& x : f)
            benchmark::DoNotOptimize(Eigen::PartialPivLU<EigenMatrix>(x.ea).determinant());
}

void BM_InverseQuadrivo(benchmark::State& state)
{
    const auto& f = faelle(state);
    TMatrizenRechnung engine;
    for (auto _ : state)
        for (const Fall& x : f)
            benchmark::DoNotOptimize(engine.inverseMatrix(x.a));
}

void BM_InverseEigen(benchmark::State& state)
{
    const auto& f = faelle(state);
    for (auto _ : state)
        for (const Fall& x : f) {
            // Eigen's inverse() yields only an expression; the assignment to a matrix carries out
            // the work, and does so while the temporary decomposition still exists. The same holds
            // for solve() in BM_LoesenEigen.
            EigenMatrix inv = Eigen::PartialPivLU<EigenMatrix>(x.ea).inverse();
            benchmark::DoNotOptimize(inv.data());
        }
}

void BM_LoesenQuadrivo(benchmark::State& state)
{
    const auto& f = faelle(state);
    TMatrizenRechnung engine;
    for (auto _ : state)
        for (const Fall& x : f) {
            int dim = 0;
            bool nichtErmittelt = true;
            benchmark::DoNotOptimize(engine.xVektorGauss(x.a, x.b, dim, nichtErmittelt));
        }
}

void BM_LoesenEigen(benchmark::State& state)
{
    const auto& f = faelle(state);
    for (auto _ : state)
        for (const Fall& x : f) {
            EigenVektor loesung = Eigen::PartialPivLU<EigenMatrix>(x.ea).solve(x.eb);
            benchmark::DoNotOptimize(loesung.data());
        }
}

void BM_LoesenMitSchrittenQuadrivo(benchmark::State& state)
{
    const auto& f = faelle(state);
    SchrittSchreiber schreiber;
    // Installed once outside the loop, so that only the solving and the forming of the step texts
    // are timed, and removed again before schreiber goes out of scope.
    installiereDienste(&schreiber);
    for (auto _ : state)
        for (const Fall& x : f)
            benchmark::DoNotOptimize(loesenMitSchritten(schreiber, x));
    installiereDienste(nullptr);
}

void registriere()
{
    // Ours and Eigen's alternate for every kind and size.
    for (int art : {ganz, dezimal})
        for (int n = kleinste; n <= groesste; ++n) {
            const std::string a = std::string("/") + artNamen[art];
            // The order matters: faelle(state) reads n from range(0) and the kind from range(1).
            const std::vector<std::int64_t> args = {n, art};
            benchmark::RegisterBenchmark(("Det/Quadrivo" + a).c_str(), BM_DetQuadrivo)->Args(args);
            benchmark::RegisterBenchmark(("Det/Eigen" + a).c_str(), BM_DetEigen)->Args(args);
            benchmark::RegisterBenchmark(("Inverse/Quadrivo" + a).c_str(), BM_InverseQuadrivo)->Args(args);
            benchmark::RegisterBenchmark(("Inverse/Eigen" + a).c_str(), BM_InverseEigen)->Args(args);
            benchmark::RegisterBenchmark(("Loesen/Quadrivo" + a).c_str(), BM_LoesenQuadrivo)->Args(args);
            benchmark::RegisterBenchmark(("Loesen/Eigen" + a).c_str(), BM_LoesenEigen)->Args(args);
            benchmark::RegisterBenchmark(("LoesenMitSchritten/Quadrivo" + a).c_str(), BM_LoesenMitSchrittenQuadrivo)
                ->Args(args);
        }
}

std::string eigenVersion()
{
    return std::to_string(EIGEN_WORLD_VERSION) + "." + std::to_string(EIGEN_MAJOR_VERSION) + "." +
           std::to_string(EIGEN_MINOR_VERSION);
}

// Medians of ours and Eigen's side by side (µs for the 16 cases of a size)
// with their ratio; the worked steps against Eigen's solve.
void tabelle(const TMedianBericht& bericht)
{
    std::printf("\nmedians in µs for %d cases per size, ours / Eigen %s (PartialPivLU, long double)\n",
                faelleJeGroesse, eigenVersion().c_str());
    std::printf("%-8s %2s %9s %9s %6s %9s %9s %6s %9s %9s %6s %9s %6s\n", "kind", "n", "det", "Eigen", "ratio",
                "inverse", "Eigen", "ratio", "solve", "Eigen", "ratio", "steps", "ratio");
    for (int art : {ganz, dezimal})
        for (int n = kleinste; n <= groesste; ++n) {
            // Rebuilds the name under which a run is reported: the library appends the arguments
            // to the registered name, so decimals of size 3 appear as Det/Quadrivo/dezimal/3/1. A
            // change to the names or arguments in registriere has to be repeated here.
            const std::string a = std::string("/") + artNamen[art] + "/" + std::to_string(n) + "/" + std::to_string(art);
            auto us = [&](const char* name) { return 1000 * bericht.median(name + a); };
            const double det = us("Det/Quadrivo");
            const double detEigen = us("Det/Eigen");
            const double inv = us("Inverse/Quadrivo");
            const double invEigen = us("Inverse/Eigen");
            const double loes = us("Loesen/Quadrivo");
            const double loesEigen = us("Loesen/Eigen");
            const double schritte = us("LoesenMitSchritten/Quadrivo");
            // These three are the divisors of the ratios. If one of them has no positive time, the
            // whole row is left out, even where the other columns were measured.
            if (detEigen <= 0 || invEigen <= 0 || loesEigen <= 0)
                continue;
            std::printf("%-8s %2d %9.2f %9.2f %5.2fx %9.2f %9.2f %5.2fx %9.2f %9.2f %5.2fx %9.2f %5.1fx\n", artNamen[art],
                        n, det, detEigen, det / detEigen, inv, invEigen, inv / invEigen, loes, loesEigen,
                        loes / loesEigen, schritte, schritte / loesEigen);
        }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::AddCustomContext("Eigen", eigenVersion());
    benchmark::AddCustomContext("cases per size", std::to_string(faelleJeGroesse));
    // Comes before registering and running, because it ends the program with status 1 when the
    // results disagree, and no times are then printed.
    vergleiche();
    registriere();
    TMedianBericht bericht;
    if (vergleichLaufen(argc, argv, bericht))
        tabelle(bericht);
    return 0;
}
