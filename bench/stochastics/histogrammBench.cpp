// The redraw of the binomial histogram for n = 1000 on a move of the
// success-probability scroll bar (p alternates between 0,50 and 0,51, as a
// user moving the bar back and forth), side by side with the bare QPainter
// drawing of the same bars: one painter on a QImage of the same size, the
// background, 1001 rectangles with their outlines, from probabilities
// computed beforehand. Ours does everything the window does: the point
// probabilities, the scale, clearing, the bars, and both axes with their
// ticks and labels. The reference is the Qt of this build (qVersion() is
// printed). Before timing, the fill colour in the middle of every bar that
// stands higher than three pixels (away from the ends of the coloured
// range, where bars narrower than a pixel share columns) is compared between both pictures, and
// the run stops when one differs.
//
// The runs alternate (ours, reference, ours, ...) so that both see the
// machine in the same state.

#include "stochastics/stochastikZeichnung.h"

#include "core/Utils.h"
#include "platform/canvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench/benchStart.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int W = 800;
constexpr int H = 545;
constexpr int N = 1000;
constexpr int K1 = 450;
constexpr int K2 = 550;

void guiAnwendung()
{
    static int argc = 1;
    static char name[] = "histogrammBench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

QColor q(TColor c)
{
    const TColor rgb = farbeAlsRgb(c);
    return QColor(farbeRot(rgb), farbeGruen(rgb), farbeBlau(rgb));
}

struct Unsere {
    TImage bild{W, H};
    TStochastikMethoden stochastik;
    TStochastikZeichnung zeichnung{bild, &stochastik};
    Unsere() { zeichnung.binomialVerteilung = true; }
    void zeichnen(long double p) { zeichnung.zeichneBinomialHistogramm(N, K1, K2, p, true, clGreen); }
};

// The same bars on a bare painter; the probabilities and the scale are
// computed once per p beforehand.
struct Referenz {
    QImage bild{W, H, QImage::Format_RGB32};
    std::vector<long double> wahrscheinlichkeiten[2];
    long double pixelProWahrscheinlichkeit[2] = {0, 0};

    Referenz()
    {
        TStochastikMethoden st;
        for (int i = 0; i < 2; ++i) {
            const long double p = i == 0 ? 0.5L : 0.51L;
            for (int k = 0; k <= N; ++k)
                wahrscheinlichkeiten[i].push_back(st.binomialBereichsWahrscheinlichkeit(N, k, k, p));
            pixelProWahrscheinlichkeit[i] = (H - 26) / TStochastikZeichnung::skalenStufe(st.groessteBinomialWahrscheinlichkeit(N, p));
        }
    }
    void zeichnen(int i)
    {
        QPainter painter(&bild);
        painter.setPen(Qt::black);
        painter.setBrush(q(stochastikFlaechenFarbe));
        painter.drawRect(0, 0, W - 1, H - 1);
        const long double u = static_cast<long double>(W - 30) / (N + 2);
        for (int k = 0; k <= N; ++k) {
            const bool gefaerbt = k >= K1 && k <= K2;
            painter.setPen(gefaerbt ? q(clGreen) : QColor(Qt::black));
            painter.setBrush(gefaerbt ? q(clGreen) : q(stochastikFlaechenFarbe));
            const int x1 = rundeInteger(u * (k + 1) - u / 2) + 30;
            const int x2 = rundeInteger(u * (k + 2) - u / 2) + 29;
            const int y1 = H - 21 - rundeInteger(wahrscheinlichkeiten[i][static_cast<std::size_t>(k)] *
                                                 pixelProWahrscheinlichkeit[i]);
            painter.drawRect(x1, y1, x2 - x1 - 1, H - 20 - y1 - 1);
        }
    }
};

// The bars that stand higher than three pixels have the same fill in both.
bool gleicheBalken(const Unsere& a, const Referenz& r, int i)
{
    const long double u = static_cast<long double>(W - 30) / (N + 2);
    int verglichen = 0;
    for (int k = 0; k <= N; ++k) {
        const int hoehe = rundeInteger(r.wahrscheinlichkeiten[i][static_cast<std::size_t>(k)] * r.pixelProWahrscheinlichkeit[i]);
        // Bars narrower than a pixel overlap their neighbours: next to the
        // ends of the coloured range the column may belong to either.
        if (hoehe <= 3 || std::abs(k - K1) <= 2 || std::abs(k - K2) <= 2)
            continue;
        const int x = rundeInteger(u * (k + 1.5L) - u / 2) + 30;
        const TColor unsere = a.bild.canvas.pixel(x, H - 23);
        const QRgb ihre = r.bild.pixel(x, H - 23);
        if (unsere != rgbFarbe(qRed(ihre), qGreen(ihre), qBlue(ihre))) {
            std::fprintf(stderr, "Balken %d: verschiedene Farben\n", k);
            return false;
        }
        ++verglichen;
    }
    std::printf("p = %s: %d Balken verglichen\n", i == 0 ? "0,50" : "0,51", verglichen);
    return verglichen > 50;
}

void BM_Unsere(benchmark::State& state)
{
    Unsere a;
    int i = 0;
    for (auto _ : state) {
        a.zeichnen(i == 0 ? 0.5L : 0.51L);
        i = 1 - i;
        benchmark::DoNotOptimize(a.bild.picture().constBits());
    }
}

void BM_Referenz(benchmark::State& state)
{
    Referenz r;
    int i = 0;
    for (auto _ : state) {
        r.zeichnen(i);
        i = 1 - i;
        benchmark::DoNotOptimize(r.bild.constBits());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    guiAnwendung();
    std::printf("Referenz: QPainter auf QImage, Qt %s\n", qVersion());
    {
        Unsere a;
        Referenz r;
        for (int i = 0; i < 2; ++i) {
            a.zeichnen(i == 0 ? 0.5L : 0.51L);
            r.zeichnen(i);
            if (!gleicheBalken(a, r, i))
                return EXIT_FAILURE;
        }
    }
    for (int runde = 0; runde < 3; ++runde) {
        benchmark::RegisterBenchmark("Histogramm/zeichneBinomialHistogramm n=1000", BM_Unsere)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Referenz/QPainter 1001 Balken", BM_Referenz)->Unit(benchmark::kMicrosecond);
    }
    return benchmarksLaufen(argc, argv);
}
