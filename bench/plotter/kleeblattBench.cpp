// The redraw of the motorway cloverleaf: the eight clothoid branches of the
// loops, numerically integrated along the plotter's pixel columns, in the
// view the cloverleaf chooses and 1000-fold zoomed in. Beside it (the
// script kleeblattBench.py) scipy.special.fresnel computes the same branch
// points. With --parameter the program prints the parameters t of the
// branches' steps in both views, one view per line.

#include "plotter/bestimmen/bestimmenKurven.h"
#include "plotter/bestimmen/bestimmenPlotterPartner.h"
#include "plotter/plotterGraphen.h"

#include <QGuiApplication>

#include "bench/benchStart.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void guiAnwendung()
{
    static int argc = 1;
    static char name[] = "kleeblattBench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

TKlothoide kleeblatt()
{
    TKlothoide kl;
    kl.a = 140;
    kl.laenge = 1400;
    kl.radius = 340;
    kl.einfaedelung = -700;
    kl.farbe = clRed;
    kl.darstellung = TKlothoidenDarstellung::kleeblatt;
    return kl;
}

// The plotter with the cloverleaf drawn once (its lanes are then graphs of
// their own), zoomed by the factor about the loop of the first quadrant.
struct TKleeblattPlotter {
    explicit TKleeblattPlotter(long double zoom)
    {
        guiAnwendung();
        plotter.partnerSetzen(&partner);
        plotter.zeichneNeueKlothoide(kleeblatt());
        TDrawTermtree& a = plotter.ansicht();
        a.setKoordinatenWerte(a.x0, a.y0, a.xLaenge / zoom, a.yLaenge / zoom);
    }
    TPlotterGraphen plotter;
    TBestimmenPlotterPartner partner{plotter, nullptr};
};

void BM_kleeblattSchleifen(benchmark::State& state)
{
    TKleeblattPlotter k(state.range(0) == 0 ? 1 : 1000);
    const TKlothoide kl = kleeblatt();
    for (auto _ : state)
        benchmark::DoNotOptimize(k.partner.klothoideZeichnen(k.plotter.ansicht(), kl));
}
BENCHMARK(BM_kleeblattSchleifen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int parameterAusgeben()
{
    for (long double zoom : {1.0L, 1000.0L}) {
        TKleeblattPlotter k(zoom);
        for (long double t : bestimmenKurven::klothoidenSchritte(k.plotter.ansicht(), 140, 1400))
            std::printf("%.17Lg ", t);
        std::printf("\n");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return benchmarksOderAusgabe(argc, argv, "--parameter", parameterAusgeben);
}
