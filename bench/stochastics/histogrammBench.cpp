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
// The second pair is the same redraw for n = 20 (the demonstration's usual
// size), where the painter's set-up weighs most: 21 bars, both axes with 10
// and 21 labels. Its reference draws the same bars, lines and labels with
// one painter, and both pictures are compared pixel by pixel.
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
#include "bench/bildVergleich.h"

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
    int n = N;
    int k1 = K1;
    int k2 = K2;
    Unsere() { zeichnung.binomialVerteilung = true; }
    Unsere(int anzahl, int von, int bis) : Unsere()
    {
        n = anzahl;
        k1 = von;
        k2 = bis;
    }
    void zeichnen(long double p) { zeichnung.zeichneBinomialHistogramm(n, k1, k2, p, true, clGreen); }
};

// The same bars on a bare painter; the probabilities and the scale are
// computed once per p beforehand.
struct Balkenwerte {
    std::vector<long double> wahrscheinlichkeiten[2];
    long double pixelProWahrscheinlichkeit[2] = {0, 0};

    explicit Balkenwerte(int n)
    {
        TStochastikMethoden st;
        for (int i = 0; i < 2; ++i) {
            const long double p = i == 0 ? 0.5L : 0.51L;
            for (int k = 0; k <= n; ++k)
                wahrscheinlichkeiten[i].push_back(st.binomialBereichsWahrscheinlichkeit(n, k, k, p));
            pixelProWahrscheinlichkeit[i] = (H - 26) / TStochastikZeichnung::skalenStufe(st.groessteBinomialWahrscheinlichkeit(n, p));
        }
    }
};

struct Referenz : Balkenwerte {
    QImage bild{W, H, QImage::Format_RGB32};

    Referenz() : Balkenwerte(N) {}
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

// n = 20: bars, axes, ticks and labels as the demonstration draws them.
constexpr int N20 = 20;
constexpr int K1von20 = 8;
constexpr int K2von20 = 12;

struct Referenz20 : Balkenwerte {
    QImage bild{W, H, QImage::Format_RGB32};
    QFont font;

    Referenz20() : Balkenwerte(N20)
    {
        font = QFont(QGuiApplication::font().family());
        font.setPixelSize(11);
    }

    void text(QPainter& p, const QFontMetrics& m, int x, int y, const QString& t)
    {
        p.fillRect(QRect(x, y, m.horizontalAdvance(t), m.height()), q(stochastikFlaechenFarbe));
        p.drawText(QPoint(x, y + m.ascent()), t);
    }

    void zeichnen(int i)
    {
        QPainter p(&bild);
        p.setFont(font);
        const QFontMetrics& m = p.fontMetrics();
        p.setPen(Qt::black);
        p.setBrush(q(stochastikFlaechenFarbe));
        p.drawRect(0, 0, W - 1, H - 1);
        const long double u = static_cast<long double>(W - 30) / (N20 + 2);
        for (int k = 0; k <= N20; ++k) {
            const bool gefaerbt = k >= K1von20 && k <= K2von20;
            p.setBrush(gefaerbt ? q(clGreen) : q(stochastikFlaechenFarbe));
            const int x1 = rundeInteger(u * (k + 1) - u / 2) + 30;
            const int x2 = rundeInteger(u * (k + 2) - u / 2) + 29;
            const int y1 = H - 21 - rundeInteger(wahrscheinlichkeiten[i][static_cast<std::size_t>(k)] *
                                                 pixelProWahrscheinlichkeit[i]);
            p.drawRect(x1, y1, x2 - x1 - 1, H - 20 - y1 - 1);
        }
        p.setBrush(q(stochastikFlaechenFarbe));
        p.drawLine(1, H, 1, 0);
        const int h = H - 26;
        // Both probabilities have their largest value between 0,1 and 0,25:
        // the scale ends at 0,25.
        for (int j = 1; j <= 10; ++j) {
            const int y = rundeInteger(static_cast<long double>(h) - j * (static_cast<long double>(h) / 10)) + 5;
            p.drawLine(1 - 4, y, 1 + 4, y);
            text(p, m, 1 + 5, y, QString(j <= 3 ? "0,0%1" : "0,%1").arg(25 * j));
        }
        p.drawLine(0, H - 21, W, H - 21);
        for (int k = 0; k <= N20; ++k) {
            const int x = static_cast<int>(std::trunc((k + 1) * u - 0.5L)) + 30;
            p.drawLine(x, H - 21, x, H - 16);
        }
        for (int k = 0; k <= N20; ++k) {
            const int x = static_cast<int>(std::trunc((k + 1) * u - 0.5L)) + 30;
            text(p, m, x - 5, H - 15, QString::number(k));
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
    std::printf("p = %s: %d Balken verglichen; Pruefsumme des Bildes %016llx\n", i == 0 ? "0,50" : "0,51",
                verglichen, static_cast<unsigned long long>(pruefsumme(a.bild.picture())));
    return verglichen > 50;
}

void BM_Unsere(benchmark::State& state, int n, int k1, int k2)
{
    Unsere a(n, k1, k2);
    int i = 0;
    for (auto _ : state) {
        a.zeichnen(i == 0 ? 0.5L : 0.51L);
        i = 1 - i;
        benchmark::DoNotOptimize(a.bild.picture().constBits());
    }
}

template <class R>
void BM_Referenz(benchmark::State& state)
{
    R r;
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
    {
        Unsere a(N20, K1von20, K2von20);
        Referenz20 r;
        for (int i = 0; i < 2; ++i) {
            a.zeichnen(i == 0 ? 0.5L : 0.51L);
            r.zeichnen(i);
            const int verschieden = verschiedenePixel(a.bild.picture(), r.bild);
            std::printf("n = 20, p = %s: %d Pixel verschieden; Pruefsumme des Bildes %016llx\n",
                        i == 0 ? "0,50" : "0,51", verschieden,
                        static_cast<unsigned long long>(pruefsumme(a.bild.picture())));
            if (verschieden != 0)
                return EXIT_FAILURE;
        }
    }
    for (int runde = 0; runde < 3; ++runde) {
        benchmark::RegisterBenchmark("Histogramm/zeichneBinomialHistogramm n=20", BM_Unsere, N20, K1von20, K2von20)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Referenz/QPainter 21 Balken mit Achsen", BM_Referenz<Referenz20>)
            ->Unit(benchmark::kMicrosecond);
    }
    for (int runde = 0; runde < 3; ++runde) {
        benchmark::RegisterBenchmark("Histogramm/zeichneBinomialHistogramm n=1000", BM_Unsere, N, K1, K2)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Referenz/QPainter 1001 Balken", BM_Referenz<Referenz>)->Unit(benchmark::kMicrosecond);
    }
    return benchmarksLaufen(argc, argv);
}
