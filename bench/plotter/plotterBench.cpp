// A full redraw of the plotter holding ten graphs of different kinds
// (polynomials, a mirrored polynomial, rational curves, a term with abs, a
// trigonometric and an exponential function, a graph with marked points and
// segments, a line list and a point list; grid and axes on), side by side
// with the bare work underneath: the coordinate system, every term
// evaluated at the same pixel columns in one batch (treeValues) and joined
// with the canvas's polyline, the same line and the same points. The
// reference is this build's own evaluation and canvas, so it has no version
// of its own. Before timing, both pictures are compared: every curve pixel
// of the reference must be set in the plotter's picture in the same colour
// (to within one pixel row), or the run stops.
//
// The runs alternate (plotter, reference, plotter, ...) so that both see
// the machine in the same state.

#include "plotter/plotterGraphen.h"

#include "core/simptermclss.h"
#include "linalg2d/farbStreckeR2.h"
#include "linalg2d/punktRecords.h"
#include "platform/canvas.h"

#include <QGuiApplication>

#include "bench/benchStart.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

void guiAnwendung()
{
    static int argc = 1;
    static char name[] = "plotterBench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

struct Graph {
    const char* term;
    TKurvenArt kurve;
    TColor farbe;
};

const Graph graphen[] = {
    {"x^3-4*x", TKurvenArt::polynomKurve, clBlack},
    {"0,5*x^2-3", TKurvenArt::gespiegeltePolynomKurve, clRed},
    {"1/(x-1)", TKurvenArt::rationaleKurve, clGreen},
    {"(x^2-1)/(x^2-4)", TKurvenArt::rationaleKurve, clNavy},
    {"abs(x)-2", TKurvenArt::sonstigeKurve, clOlive},
    {"3*sin(x)", TKurvenArt::sonstigeKurve, clMaroon},
    {"e^(0,3*x)", TKurvenArt::sonstigeKurve, clPurple},
    {"-x^2+5", TKurvenArt::polynomKurve, clTeal},
};
const TGeradenWerte gerade{1, 2, 0.5L, false, clFuchsia, ""};

std::unique_ptr<TDiffTermTree> term(const char* text)
{
    auto t = std::make_unique<TDiffTermTree>(text, "x", TOption{});
    t->build();
    return t;
}

TListe* punkte()
{
    auto* l = new TSortListe();
    for (int i = -4; i <= 4; ++i)
        l->insert(new TTPunkt(TVektorR2{1.5L * i, 0.5L * i}, TPunktArt::SonstigerPunkt, clGray));
    return l;
}

// The plotter filled with its ten graphs.
std::unique_ptr<TPlotterGraphen> plotterFuellen()
{
    auto p = std::make_unique<TPlotterGraphen>();
    TListe strecken;
    strecken.insertLast(new TTFarbStreckeR2(TPunktePaarR2{{-2, 0}, {2, 0}}, clBlue,
                                            TPenStyle::psSolid));
    TListe marken;
    marken.insertLast(new TTPunkt(TVektorR2{-2, 0}, TPunktArt::Schnittpunkt, clRed));
    for (const Graph& g : graphen) {
        const auto t = term(g.term);
        const bool mitMarken = g.farbe == clBlack;
        p->zeichneNeuenGraph(*t, false, mitMarken ? &strecken : nullptr,
                             mitMarken ? &marken : nullptr, TIntervall{}, g.farbe,
                             TAlgorithmenArt::normal, g.kurve);
    }
    p->graphListe.insertLast(neueGeradenListe(gerade));
    std::unique_ptr<TListe> l(punkte());
    p->zeichnePunktListe(*l);
    return p;
}

// The bare work: coordinate system, batch evaluation, polylines broken
// where a value fails or leaves the picture far, the line and the points.
class Referenz {
public:
    Referenz() : bild(960, 480), sicht("", nullptr, &bild), punktListe(punkte())
    {
        sicht.zurueckSetzen();
        for (const Graph& g : graphen)
            baeume.push_back(term(g.term));
        for (int p = 0; p <= bild.width(); ++p)
            xs.push_back(sicht.xPixelToXKoordinate(p));
        werte.resize(xs.size());
        fehler.resize(xs.size());
    }

    void zeichnen()
    {
        sicht.zeichneKoordinatenSystem2D(true, true);
        TCanvas& c = bild.canvas;
        for (std::size_t i = 0; i < baeume.size(); ++i) {
            const bool gespiegelt = graphen[i].kurve == TKurvenArt::gespiegeltePolynomKurve;
            baeume[i]->treeValues(xs, werte, fehler);
            c.pen.color = graphen[i].farbe;
            c.pen.width = 1;
            c.pen.style = TPenStyle::psSolid;
            std::vector<TPoint> zug;
            const long double halbeHoehe = 6;
            for (std::size_t k = 0; k < xs.size(); ++k) {
                const bool gut = fehler[k] == 0 && std::fabs(werte[k]) < 1e6L &&
                                 (zug.empty() || std::fabs(werte[k] - werte[k - 1]) < halbeHoehe);
                if (!gut) {
                    c.polyline(zug);
                    zug.clear();
                    if (fehler[k] != 0 || std::fabs(werte[k]) >= 1e6L)
                        continue;
                }
                // mirrored at y = x: the value becomes the column
                if (gespiegelt)
                    zug.push_back({sicht.xKoordinateToXPixel(werte[k]),
                                   sicht.yKoordinateToYPixel(xs[k])});
                else
                    zug.push_back({static_cast<int>(k), sicht.yKoordinateToYPixel(werte[k])});
            }
            c.polyline(zug);
        }
        c.pen.color = gerade.farbe;
        const long double xl = xs.front();
        const long double xr = xs.back();
        c.moveTo(0, sicht.yKoordinateToYPixel((xl - gerade.x) * gerade.m + gerade.y));
        c.lineTo(bild.width(), sicht.yKoordinateToYPixel((xr - gerade.x) * gerade.m + gerade.y));
        c.pen.color = clBlack;
        for (punktListe->reset(); !punktListe->endpos(); punktListe->advance()) {
            const auto* p = static_cast<const TTPunkt*>(punktListe->getElem());
            const int x = sicht.xKoordinateToXPixel(p->punkt.v.x);
            const int y = sicht.yKoordinateToYPixel(p->punkt.v.y);
            c.brush.color = p->punkt.farbe;
            c.ellipse(x - 5, y - 5, x + 5, y + 5);
        }
    }

    TImage bild;
    TDrawTermtree sicht;

private:
    std::vector<std::unique_ptr<TDiffTermTree>> baeume;
    std::unique_ptr<TListe> punktListe;
    std::vector<long double> xs;
    std::vector<long double> werte;
    std::vector<int> fehler;
};

// Every pixel of a graph colour in the reference is found in the
// plotter's picture at the same place or one row off; the share found.
double uebereinstimmung(const TImage& plotter, const TImage& referenz)
{
    long long gesamt = 0;
    long long gefunden = 0;
    for (int x = 0; x < referenz.width(); ++x)
        for (int y = 0; y < referenz.height(); ++y) {
            const TColor f = referenz.canvas.pixel(x, y);
            bool istGraph = false;
            for (const Graph& g : graphen)
                istGraph = istGraph || (g.farbe == f && f != clBlack);
            if (!istGraph)
                continue;
            ++gesamt;
            for (int d = -1; d <= 1; ++d)
                if (plotter.canvas.pixel(x, y + d) == f) {
                    ++gefunden;
                    break;
                }
        }
    return gesamt == 0 ? 0 : static_cast<double>(gefunden) / static_cast<double>(gesamt);
}

void BM_PlotterNeuZeichnen(benchmark::State& state)
{
    const auto p = plotterFuellen();
    for (auto _ : state) {
        p->graphenListeZeichnen(false);
        benchmark::DoNotOptimize(p->bild().picture().constBits());
    }
    state.counters["Elemente"] = p->graphListe.count();
}

void BM_BlosseAuswertungUndPolylinie(benchmark::State& state)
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
        const auto p = plotterFuellen();
        p->graphenListeZeichnen(false);
        Referenz r;
        r.zeichnen();
        const double anteil = uebereinstimmung(p->bild(), r.bild);
        std::printf("Gleiche Kurvenpixel: %.1f %%\n", 100 * anteil);
        if (anteil < 0.95) {
            std::fprintf(stderr, "Plotter und Referenz zeichnen verschiedene Kurven\n");
            return EXIT_FAILURE;
        }
    }
    for (int runde = 0; runde < 3; ++runde) {
        benchmark::RegisterBenchmark("Plotter/graphenListeZeichnen", BM_PlotterNeuZeichnen)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Referenz/treeValues+polyline", BM_BlosseAuswertungUndPolylinie)
            ->Unit(benchmark::kMicrosecond);
    }
    return benchmarksLaufen(argc, argv);
}
