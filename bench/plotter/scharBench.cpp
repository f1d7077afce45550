// One step of a family bar ("Einzeln"): the member drawn before is removed
// (the plotter redraws its list: the coordinate system and two other
// members of the family), and the member for the new parameter value is
// made and drawn, as the bar's handler does through the analysis object.
// Beside it, the bare drawing of the same three curves with QPainter: the
// white picture, the three polylines at the same pixel columns, their
// points computed beforehand. The runs alternate so that both see the
// machine in the same state.

#include "calculus/analysisPlotterPartner.h"
#include "calculus/diffUnit.h"
#include "plotter/plotterGraphen.h"
#include "symbolic/Inttermclss.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include "bench/benchStart.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

void guiAnwendung()
{
    static int argc = 1;
    static char name[] = "scharBench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// The analysis tab as the family step asks it: the tab is shown, the
// choice "Einzeln" is visible and checked.
struct Anzeige : TAnalysisAnzeige {
    void loesungswegZeile(const std::string&) override {}
    void ergebnisZeile(const std::string&) override {}
    void meldung(const std::string&) override {}
    bool angekreuzt(const std::string& n) const override { return n == "RadioButtonEinzelneScharkurven"; }
    bool sichtbar(const std::string& n) const override { return n == "GroupBoxScharauswahl"; }
    bool seiteSichtbar() const override { return true; }
};

const char* const schar = "a*x^3-4*x+a";
const long double werte[] = {-1, 0.5L, 2};

struct Aufbau {
    Anzeige anzeige;
    TDiffMethoden m;
    TPlotterGraphen p;
    TAnalysisPlotterPartner partner{m, nullptr};

    Aufbau()
    {
        m.anzeige = &anzeige;
        m.berechnungAnalysis = TBerechnungAnalysis::berechnePlotterschar;
        m.scharTermtree = std::make_unique<TIntTermTree>(schar, "x");
        m.scharTermtree->build();
        m.anzParameter = 1;
        m.parameterArray[0] = TParameter{'a', -2, 2, 0.5L, werte[0]};
        p.partnerSetzen(&partner);
        // Two members stay (kind normal), the third is the bar's.
        for (long double a : {werte[0], werte[1]}) {
            TIntTermTree t(std::string(schar), "x");
            t.build();
            t.ersetzen("a", floatToDezimalStr(a));
            t.simplify();
            m.funktionsTermZeichnen(p, t, true, nullptr, TAlgorithmenArt::normal);
        }
        m.parameterArray[0].aktuellerWert = werte[2];
        m.zeichneScharKurve(p);
    }
};

void BM_ScharSchritt(benchmark::State& state)
{
    Aufbau a;
    int i = 0;
    for (auto _ : state) {
        // Alternating between two values, so that every step is a change.
        a.p.ausschnittAenderung = false;
        a.partner.scharWertSetzen(a.p, 0, (i++ % 2 == 0) ? 1.5L : werte[2]);
        a.p.ausschnittAenderung = true;
        benchmark::DoNotOptimize(a.p.bild().picture().constBits());
    }
    state.counters["Graphen"] = a.p.graphListe.count();
}

void BM_QPainterPolylinien(benchmark::State& state)
{
    Aufbau a;
    const TDrawTermtree& v = a.p.ansicht();
    const int breite = a.p.bild().width();
    const int hoehe = a.p.bild().height();
    std::vector<QPolygonF> zuege;
    for (long double w : werte) {
        QPolygonF zug;
        for (int x = 0; x <= breite; ++x) {
            const long double xk = v.xPixelToXKoordinate(x);
            const long double y = w * xk * xk * xk - 4 * xk + w;
            zug << QPointF(x, v.yKoordinateToYPixel(y));
        }
        zuege.push_back(zug);
    }
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (auto _ : state) {
        bild.fill(Qt::white);
        QPainter painter(&bild);
        painter.setPen(Qt::black);
        for (const QPolygonF& z : zuege)
            painter.drawPolyline(z);
        painter.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

// The share of the step that the coordinate system (grid, axes, labels)
// takes, drawn alone on the same picture.
void BM_Koordinatensystem(benchmark::State& state)
{
    Aufbau a;
    a.p.graphListe.clear();
    for (auto _ : state) {
        a.p.graphenListeZeichnen(false);
        benchmark::DoNotOptimize(a.p.bild().picture().constBits());
    }
}
} // namespace

int main(int argc, char** argv)
{
    guiAnwendung();
    for (int runde = 0; runde < 3; ++runde) {
        benchmark::RegisterBenchmark("Plotter/ScharSchritt", BM_ScharSchritt)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Referenz/QPainterPolylinien", BM_QPainterPolylinien)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Plotter/Koordinatensystem", BM_Koordinatensystem)
            ->Unit(benchmark::kMicrosecond);
    }
    return benchmarksLaufen(argc, argv);
}
