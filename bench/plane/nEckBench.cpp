// A redraw of the drawing sheet holding the regular 10000-gon with its
// circumcircle and incircle, as the planimetry tab's sketch leaves it, side
// by side with the bare QPainter drawing of the same coordinate grid,
// closed polyline and two circles on a picture of the same size.

#include "plane/zeichenblatt.h"
#include "planimetry/neckunit.h"
#include "planimetry/ui/nEckSkizze.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void guiAnwendung()
{
    static int argc = 1;
    static char name[] = "nEckBench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// The 10000-gon of side 0,001 solved and sketched with both circles.
struct TNEckBlatt {
    TNEcksMethoden nEck;
    TZeichenblatt blatt;

    TNEckBlatt()
    {
        struct : TPlanimetrieGitter {
            int rowCount() const override { return 6; }
            void setRowCount(int) override {}
            std::string cells(int, int row) const override { return row == 0 ? "0,001" : ""; }
            void setCells(int, int, const std::string&) override {}
        } eingabe;
        nEck.tryStringGridEingabeToGroessenArray(eingabe, 10000);
        nEck.loesen();
        TNEckSkizze(nEck, blatt).GroessenZeichnenInit({true, true, false, false});
    }
};

void BM_NEck10000NeuZeichnen(benchmark::State& state)
{
    guiAnwendung();
    TNEckBlatt b;
    for (auto _ : state) {
        b.blatt.neuZeichnen();
        benchmark::DoNotOptimize(b.blatt.bild().picture().constBits());
    }
}
BENCHMARK(BM_NEck10000NeuZeichnen)->Unit(benchmark::kMicrosecond);

void BM_NEck10000BlossesQPainter(benchmark::State& state)
{
    guiAnwendung();
    TNEckBlatt b;
    const TDrawTermtree& sicht = b.blatt.ansicht();
    const auto px = [&](long double x) { return sicht.xKoordinateToXPixel(x); };
    const auto py = [&](long double y) { return sicht.yKoordinateToYPixel(y); };
    QImage bild(b.blatt.bild().width(), b.blatt.bild().height(), QImage::Format_RGB32);
    std::unique_ptr<TListe> ecken(TNEcksMethoden::nEckEckpunkte(b.blatt.nEck1R2));
    std::vector<TVektorR2> punkte;
    for (ecken->reset(); !ecken->endpos(); ecken->advance())
        punkte.push_back(static_cast<TTPunkt*>(ecken->getElem())->punkt.v);
    const long double r = b.nEck.groessen()[TNEcksGroesse::radiusUmkreisNEck];
    const long double i = b.nEck.groessen()[TNEcksGroesse::radiusInkreisNeck];
    for (auto _ : state) {
        QPainter p(&bild);
        p.fillRect(bild.rect(), Qt::white);
        p.setPen(Qt::lightGray);
        for (int x = sicht.x0 % 40; x <= bild.width(); x += 40)
            p.drawLine(x, 0, x, bild.height());
        for (int y = sicht.y0 % 40; y <= bild.height(); y += 40)
            p.drawLine(0, y, bild.width(), y);
        p.setPen(QPen(Qt::blue, 2));
        p.drawLine(0, sicht.y0, bild.width(), sicht.y0);
        p.drawLine(sicht.x0, 0, sicht.x0, bild.height());
        QPolygon linie;
        linie.reserve(static_cast<int>(punkte.size()));
        for (const TVektorR2& v : punkte)
            linie << QPoint(px(v.x), py(v.y));
        p.setPen(Qt::blue);
        p.drawPolygon(linie);
        p.setBrush(Qt::NoBrush);
        for (long double radius : {r, i}) {
            p.setPen(Qt::darkRed);
            p.drawEllipse(px(-radius), py(radius), px(radius) - px(-radius), py(-radius) - py(radius));
        }
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_NEck10000BlossesQPainter)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
