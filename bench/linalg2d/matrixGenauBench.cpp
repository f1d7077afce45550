// "Inverse von A" and "Gaußverfahren für A" of 9x9 matrices of fractions with
// 15-digit numerators and denominators, regular and singular (the last row
// the sum of the first two): one press of "Berechne" as the tab runs it (the
// cells read with their exact values, the verdicts and the shown values
// computed exactly) beside the engine's 80-bit path on the same values
// (the same operations on rows without exact values: the Gauss-Jordan
// inverse with its check, the forward elimination and the rank by the
// relative zero rule). The two sides alternate case by case, so that both
// meet the same load of the machine.
//
// Before timing, both sides are run once per case and compared: the same
// rank, the same verdict on the inverse, and the 80-bit inverse within a
// relative 10^(-9) of the one the tab shows (the matrices are well
// conditioned). The run stops when they disagree. Each benchmark reports
// the mean and the largest time of one press (exact side) and of one 80-bit
// computation, wall and processor time, in ms; the budget of a press is
// 5 ms.
// Run: QT_QPA_PLATFORM=offscreen build/bench/linalg2d/matrixGenauBench

#include "bench/benchStart.h"
#include "bench/linalg2d/matrixTabAufbau.h"
#include "core/Utils.h"
#include "core/ui/tabUmgebung.h"
#include "linalg2d/ui/calcUnit2_matrix.h"
#include "linalg2d/ui/matrixTab.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int n = 9;
constexpr int faelleJeArt = 6;

struct Fall {
    std::vector<std::vector<std::string>> texte;
    TMatrix werte;  // the 80-bit values, without exact values
    bool singulaer = false;
};

Fall erzeugeFall(bool singulaer, std::mt19937_64& zufall)
{
    std::uniform_int_distribution<long long> zaehler(-999999999999999LL, 999999999999999LL);
    std::uniform_int_distribution<long long> nenner(1, 999999999999999LL);
    std::vector<std::vector<mpq_class>> q(n, std::vector<mpq_class>(n));
    Fall f;
    f.singulaer = singulaer;
    f.texte.assign(n, std::vector<std::string>(n));
    f.werte.assign(n, TVektorRN(n, 0.0L));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            auto& x = q[std::size_t(i)][std::size_t(j)];
            if (singulaer && i == n - 1)
                x = q[0][std::size_t(j)] + q[1][std::size_t(j)];
            else
                x = mpq_class(mpz_class(std::to_string(zaehler(zufall))), mpz_class(std::to_string(nenner(zufall))));
            x.canonicalize();
            f.texte[std::size_t(i)][std::size_t(j)] =
                x.get_den() == 1 ? x.get_num().get_str() : x.get_num().get_str() + "/" + x.get_den().get_str();
            f.werte[std::size_t(i)][std::size_t(j)] = gerundet(x);
        }
    return f;
}

const std::vector<Fall>& faelle(bool singulaer)
{
    static const std::vector<Fall> alle[2] = {[] {
                                                  std::mt19937_64 z(1061);
                                                  std::vector<Fall> v;
                                                  for (int k = 0; k < faelleJeArt; ++k)
                                                      v.push_back(erzeugeFall(false, z));
                                                  return v;
                                              }(),
                                              [] {
                                                  std::mt19937_64 z(1062);
                                                  std::vector<Fall> v;
                                                  for (int k = 0; k < faelleJeArt; ++k)
                                                      v.push_back(erzeugeFall(true, z));
                                                  return v;
                                              }()};
    return alle[singulaer ? 1 : 0];
}

using matrixTabAufbau::aufbau;

// The engine's own 80-bit path, timed beside the tab.
TMatrizenRechnung& rechnung80()
{
    static TMatrizenRechnung r;
    return r;
}

enum class Aufgabe { inverse, gauss };

void eingeben(Aufgabe aufgabe, const Fall& f)
{
    TMatrixTab& tab = aufbau().tab;
    (aufgabe == Aufgabe::inverse ? tab.InversevonA : tab.GaussverfahrenfuerA)->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(n);
    tab.SpinEditMatrix1Spalten->setValue(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            tab.StringGridMatrix1->setCells(j + 1, i + 1, QString::fromStdString(f.texte[std::size_t(i)][std::size_t(j)]));
            tab.StringGridErgebnisMatrix->setCells(j + 1, i + 1, QString());
        }
    tab.LabeledEditRang2->setText(QString());
    aufbau().recorder.meldungen.clear();
}

// The result of the 80-bit side: the inverse (no rows when it is refused)
// or the triangular form with the rank.
struct Ergebnis80 {
    TMatrix matrix;
    int rang = 0;
};

Ergebnis80 rechnen80(Aufgabe aufgabe, const Fall& f)
{
    TMatrizenRechnung& r = rechnung80();
    Ergebnis80 e;
    if (aufgabe == Aufgabe::inverse) {
        e.matrix = r.inverseMatrix(f.werte);
    } else {
        e.matrix = r.gaussVerfahren(f.werte);
        e.rang = r.rang(f.werte);
    }
    return e;
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
}

struct TDauer {
    double wand = 0;
    double cpu = 0;
};

template <class F>
TDauer messen(F f)
{
    const double cpuStart = cpuMs();
    const auto start = std::chrono::steady_clock::now();
    f();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            cpuMs() - cpuStart};
}

// Both sides agree on the case.
bool einig(Aufgabe aufgabe, const Fall& f)
{
    TMatrixTab& tab = aufbau().tab;
    eingeben(aufgabe, f);
    tab.BitBtnMatrixBerechne->click();
    const Ergebnis80 e = rechnen80(aufgabe, f);
    if (aufgabe == Aufgabe::gauss)
        return tab.LabeledEditRang2->text().toInt() == e.rang && e.rang == (f.singulaer ? n - 1 : n);
    const bool verweigert =
        !aufbau().recorder.meldungen.empty() &&
        aufbau().recorder.meldungen.back() == "Es existiert keine inverse Matrix, weil die Determinante den Wert 0 hat";
    if (verweigert != f.singulaer || e.matrix.empty() != f.singulaer)
        return false;
    if (f.singulaer)
        return true;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            long double gezeigt = 0;
            if (!strToFloatOderTerm(tab.StringGridErgebnisMatrix->cells(j + 1, i + 1).toStdString(), gezeigt))
                return false;
            const long double x = e.matrix[std::size_t(i)][std::size_t(j)];
            if (!(std::fabs(x - gezeigt) <= 1e-9L * std::fabs(gezeigt)))
                return false;
        }
    return true;
}

void pruefen()
{
    int falsch = 0;
    for (Aufgabe a : {Aufgabe::inverse, Aufgabe::gauss})
        for (bool s : {false, true})
            for (const Fall& f : faelle(s))
                if (!einig(a, f)) {
                    ++falsch;
                    std::fprintf(stderr, "sides disagree: %s, %s\n", a == Aufgabe::inverse ? "Inverse" : "Gauss",
                                 s ? "singular" : "regular");
                }
    if (falsch > 0)
        std::exit(1);
    std::printf("both sides agree on every case (%d per kind)\n", faelleJeArt);
}

void BM_Seiten(benchmark::State& state)
{
    const Aufgabe aufgabe = state.range(0) == 0 ? Aufgabe::inverse : Aufgabe::gauss;
    const auto& liste = faelle(state.range(1) != 0);
    TDauer summeExakt, groessteExakt, summe80, groesste80;
    long long anzahl = 0;
    for (auto _ : state)
        for (const Fall& f : liste) {
            state.PauseTiming();
            eingeben(aufgabe, f);
            state.ResumeTiming();
            const TDauer d = messen([] { aufbau().tab.BitBtnMatrixBerechne->click(); });
            const TDauer d80 = messen([&] { benchmark::DoNotOptimize(rechnen80(aufgabe, f)); });
            summeExakt.wand += d.wand;
            summeExakt.cpu += d.cpu;
            groessteExakt.wand = std::max(groessteExakt.wand, d.wand);
            groessteExakt.cpu = std::max(groessteExakt.cpu, d.cpu);
            summe80.wand += d80.wand;
            summe80.cpu += d80.cpu;
            groesste80.wand = std::max(groesste80.wand, d80.wand);
            groesste80.cpu = std::max(groesste80.cpu, d80.cpu);
            ++anzahl;
        }
    const double k = double(std::max(anzahl, 1LL));
    state.counters["exakt_mittel_ms"] = summeExakt.wand / k;
    state.counters["exakt_max_ms"] = groessteExakt.wand;
    state.counters["exakt_cpu_mittel_ms"] = summeExakt.cpu / k;
    state.counters["exakt_cpu_max_ms"] = groessteExakt.cpu;
    state.counters["bit80_mittel_ms"] = summe80.wand / k;
    state.counters["bit80_cpu_mittel_ms"] = summe80.cpu / k;
    state.counters["bit80_cpu_max_ms"] = groesste80.cpu;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    pruefen();
    for (int a : {0, 1})
        for (int s : {0, 1})
            benchmark::RegisterBenchmark((std::string(a == 0 ? "Inverse" : "Gaussverfahren") + "/bruch15_9x9/" +
                                          (s != 0 ? "singulaer" : "regulaer"))
                                             .c_str(),
                                         BM_Seiten)
                ->Args({a, s})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(20);
    return benchmarksLaufen(argc, argv);
}
