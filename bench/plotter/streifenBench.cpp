// A full redraw of the plotter showing 500 filled trapezoids of the
// numeric integration of f(x) = x^3/20 - x + 1 over [-6; 6] (with the
// approximate value computed by the analysis rule), the hatched area under
// g(x) = 0,5*x^2 - 4 between -2 and 3, and both curves; side by side with
// bare QPainter drawing of the same picture: the coordinate system, the
// terms evaluated in one batch, the 500 polygons filled in one painter, the
// same vertical hatch lines and the two curves as polylines. Before timing
// both pictures are compared: the strips must cover nearly the same
// pixels, or the run stops.
//
// The runs alternate so that both see the machine in the same state.

#include "plotter/plotterGraphen.h"

#include "calculus/analysisPlotterPartner.h"
#include "calculus/analysisUnit.h"
#include "linalg2d/punktRecords.h"
#include "platform/canvas.h"

#include <QGuiApplication>
#include <QPainter>

#include "bench/benchStart.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

void guiAnwendung()
{
    static int argc = 1;
    static char name[] = "streifenBench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

constexpr int streifen = 500;
constexpr long double von = -6;
constexpr long double bis = 6;
constexpr long double schraffurVon = -2;
constexpr long double schraffurBis = 3;
const char* const fTerm = "x^3/20-x+1";
const char* const gTerm = "0,5*x^2-4";

std::unique_ptr<TDiffTermTree> term(const char* text)
{
    auto t = std::make_unique<TDiffTermTree>(text, "x", TOption{});
    t->build();
    return t;
}

// The plotter with both graphs, filling and hatching on.
struct Plotter {
    TAnalysisMethoden analysis;
    TAnalysisPlotterPartner partner{analysis, nullptr};
    TPlotterGraphen p;

    Plotter()
    {
        p.partnerSetzen(&partner);
        p.ausschnittAenderung = false;
        analysis.anzNumerischeIntervalle = streifen;
        for (const auto& [text, art, a, b] :
             {std::tuple{fTerm, TAlgorithmenArt::integralTrapeze, von, bis},
              std::tuple{gTerm, TAlgorithmenArt::bestimmtesInt, schraffurVon, schraffurBis}}) {
            const auto t = term(text);
            TSortListe punkte;
            for (long double x : {a, b})
                punkte.insert(new TTPunkt(TVektorR2{x, t->treeValue(x)}, TPunktArt::SonstigerPunkt, clRed));
            p.zeichneNeuenGraph(*t, false, nullptr, &punkte, TIntervall{}, art == TAlgorithmenArt::bestimmtesInt ? clNavy : clBlack,
                                art, TKurvenArt::polynomKurve);
        }
        p.flaecheGefaerbt = true;
        p.schraffiert = true;
    }
};

// The same picture drawn with one QPainter.
class Referenz {
public:
    Referenz() : bild(960, 480), sicht("", nullptr, &bild), f(term(fTerm)), g(term(gTerm))
    {
        sicht.zurueckSetzen();
        for (int k = 0; k <= streifen; ++k)
            streifenX.push_back(von + k * (bis - von) / streifen);
        for (int s = 0; s <= bild.width(); ++s)
            spaltenX.push_back(sicht.xPixelToXKoordinate(s));
    }

    void zeichnen()
    {
        sicht.zeichneKoordinatenSystem2D(true, true);
        std::vector<long double> fs(streifenX.size());
        std::vector<int> fehler(streifenX.size());
        f->treeValues(streifenX, fs, fehler);
        QImage& q = const_cast<QImage&>(bild.picture());
        QPainter m(&q);
        const auto px = [this](long double x) { return sicht.xKoordinateToXPixel(x); };
        const auto py = [this](long double y) { return sicht.yKoordinateToYPixel(y); };
        m.setPen(QColor(255, 0, 0));
        m.setBrush(QColor(153, 180, 209));
        for (int k = 0; k < streifen; ++k) {
            const long double q0 = streifenX[static_cast<std::size_t>(k)];
            const long double s0 = streifenX[static_cast<std::size_t>(k) + 1];
            const long double a = fs[static_cast<std::size_t>(k)];
            const long double b = fs[static_cast<std::size_t>(k) + 1];
            if ((a >= 0) == (b >= 0)) {
                const QPoint ecken[] = {{px(q0), py(0)}, {px(q0), py(a)}, {px(s0), py(b)}, {px(s0), py(0)}};
                m.drawPolygon(ecken, 4);
            } else {
                const long double x0 = q0 - a / ((b - a) / (s0 - q0));
                const QPoint links[] = {{px(x0), py(0)}, {px(q0), py(a)}, {px(q0), py(0)}};
                const QPoint rechts[] = {{px(x0), py(0)}, {px(s0), py(b)}, {px(s0), py(0)}};
                m.drawPolygon(links, 3);
                m.drawPolygon(rechts, 3);
            }
        }
        std::vector<long double> fw(spaltenX.size());
        std::vector<long double> gw(spaltenX.size());
        std::vector<int> fe(spaltenX.size());
        std::vector<int> ge(spaltenX.size());
        f->treeValues(spaltenX, fw, fe);
        g->treeValues(spaltenX, gw, ge);
        // dotted below the axis, as the plotter hatches a definite integral
        m.setPen(QPen(QColor(153, 180, 209), 1, Qt::DotLine));
        const int achse = py(0);
        for (int s = px(schraffurVon) + 2; s < px(schraffurBis); s += 2) {
            const int z = py(gw[static_cast<std::size_t>(s)]);
            m.drawLine(s, z < achse ? z + 1 : z - 1, s, z < achse ? achse - 1 : achse + 1);
        }
        for (const auto& [werte, farbe] : {std::pair{&fw, QColor(0, 0, 0)}, std::pair{&gw, QColor(0, 0, 128)}}) {
            std::vector<QPoint> zug;
            for (std::size_t s = 0; s < werte->size(); ++s)
                zug.push_back({static_cast<int>(s), py((*werte)[s])});
            m.setPen(farbe);
            m.drawPolyline(zug.data(), static_cast<int>(zug.size()));
        }
    }

    TImage bild;
    TDrawTermtree sicht;

private:
    std::unique_ptr<TDiffTermTree> f;
    std::unique_ptr<TDiffTermTree> g;
    std::vector<long double> streifenX;
    std::vector<long double> spaltenX;
};

// The share of the reference's pixels of the strips' colour (the strips
// are one or two pixels wide, so their outlines cover them) that the
// plotter has in that colour too.
double gleicheFuellung(const TImage& plotter, const TImage& referenz, TColor fuellung)
{
    long long gesamt = 0;
    long long gleich = 0;
    for (int x = 0; x < referenz.width(); ++x)
        for (int y = 0; y < referenz.height(); ++y)
            if (referenz.canvas.pixel(x, y) == fuellung) {
                ++gesamt;
                gleich += plotter.canvas.pixel(x, y) == fuellung;
            }
    return gesamt == 0 ? 0 : static_cast<double>(gleich) / static_cast<double>(gesamt);
}

void BM_PlotterStreifen(benchmark::State& state)
{
    Plotter p;
    for (auto _ : state) {
        p.p.graphenListeZeichnen(false);
        benchmark::DoNotOptimize(p.p.bild().picture().constBits());
    }
}

void BM_QPainterStreifen(benchmark::State& state)
{
    Referenz r;
    for (auto _ : state) {
        r.zeichnen();
        benchmark::DoNotOptimize(r.bild.picture().constBits());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    guiAnwendung();
    {
        Plotter p;
        p.p.graphenListeZeichnen(false);
        Referenz r;
        r.zeichnen();
        const double anteil = gleicheFuellung(p.p.bild(), r.bild, clRed);
        std::printf("Gleiche Streifenpixel: %.1f %%\n", 100 * anteil);
        if (std::getenv("STREIFEN_BILDER") != nullptr) {
            p.p.bild().picture().save("/tmp/streifen_plotter.png");
            r.bild.picture().save("/tmp/streifen_referenz.png");
        }
        if (anteil < 0.9) {
            std::fprintf(stderr, "Plotter und Referenz füllen verschiedene Flächen\n");
            return EXIT_FAILURE;
        }
    }
    for (int runde = 0; runde < 3; ++runde) {
        benchmark::RegisterBenchmark("Plotter/500Trapeze+Schraffur", BM_PlotterStreifen)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Referenz/QPainter", BM_QPainterStreifen)->Unit(benchmark::kMicrosecond);
    }
    return benchmarksLaufen(argc, argv);
}
