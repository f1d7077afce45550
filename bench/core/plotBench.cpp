// Plotting a curve on a 1000-pixel-wide picture, evaluation and drawing,
// against the bare evaluation of the same 1001 points (one per pixel
// column) as a whole curve. The ratio of the two is what drawing costs on
// top of the evaluation; the two alternate (9 repetitions in random order
// unless the command line gives its own), and a table of the medians and
// ratios ends the output.

#include "core/baseClss.h"
#include "core/drawtermclss.h"
#include "core/listClss.h"
#include "platform/canvas.h"

#include "medianBericht.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Kurve {
    const char* term;
    TKurvenArt art;
    std::vector<long double> luecken;
};

const Kurve kurven[] = {
    {"sin(x)*x", TKurvenArt::sonstigeKurve, {}},
    {"1/(x^2-1)", TKurvenArt::rationaleKurve, {-1, 1}},
    {"sqrt(x)", TKurvenArt::sonstigeKurve, {}},
};

constexpr int breite = 1000;
constexpr int hoehe = 600;

void guiAnwendung()
{
    static int argc = 1;
    static char name[] = "plotBench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// The tree on a 1000 x 600 picture showing [-12,5; 12,5] x [-7,5; 7,5].
struct Aufbau {
    TImage bild{breite, hoehe};
    TDrawTermtree baum;
    std::unique_ptr<TSortListe> luecken;

    explicit Aufbau(const Kurve& k) : baum(k.term, nullptr, &bild)
    {
        guiAnwendung();
        baum.build();
        if (!k.luecken.empty()) {
            luecken = std::make_unique<TSortListe>();
            for (long double g : k.luecken)
                luecken->insert(new TExtended(g));
        }
    }
};

void BM_Plot(benchmark::State& state)
{
    const Kurve& k = kurven[state.range(0)];
    Aufbau a(k);
    const TIntervall ueberall{};
    int errorNumber = 0;
    std::string error;
    for (auto _ : state) {
        a.baum.plot2D(clRed, ueberall, k.art, a.luecken.get(), errorNumber, error);
        benchmark::DoNotOptimize(a.bild.picture().constBits());
    }
    state.SetLabel(k.term);
    state.SetItemsProcessed(state.iterations() * (breite + 1));
}

void BM_Auswertung(benchmark::State& state)
{
    const Kurve& k = kurven[state.range(0)];
    Aufbau a(k);
    std::vector<long double> xs(breite + 1);
    for (int p = 0; p <= breite; ++p)
        xs[static_cast<std::size_t>(p)] = a.baum.xPixelToXKoordinate(p);
    std::vector<long double> werte(xs.size());
    std::vector<int> fehler(xs.size());
    for (auto _ : state) {
        a.baum.treeValues(xs, werte, fehler);
        benchmark::DoNotOptimize(werte.data());
        benchmark::DoNotOptimize(fehler.data());
    }
    state.SetLabel(k.term);
    state.SetItemsProcessed(state.iterations() * (breite + 1));
}

}  // namespace

BENCHMARK(BM_Plot)->DenseRange(0, 2);
BENCHMARK(BM_Auswertung)->DenseRange(0, 2);

int main(int argc, char** argv)
{
    TMedianBericht bericht;
    if (!vergleichLaufen(argc, argv, bericht))
        return 0;
    std::printf("\n%-19s %12s %12s %6s\n", "curve (medians, us)", "evaluation", "plot", "ratio");
    for (int i = 0; i < static_cast<int>(std::size(kurven)); ++i) {
        const std::string n = "/" + std::to_string(i);
        const double auswertung = bericht.median("BM_Auswertung" + n) * 1000;
        const double plot = bericht.median("BM_Plot" + n) * 1000;
        if (auswertung <= 0)
            continue;
        std::printf("%-19s %12.2f %12.2f %5.2fx\n", kurven[i].term, auswertung, plot,
                    plot / auswertung);
    }
    return 0;
}
