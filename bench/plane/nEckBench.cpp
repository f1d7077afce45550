// A redraw of the drawing sheet holding the regular 10000-gon with its
// circumcircle and incircle, as the planimetry tab's sketch leaves it, side
// by side with the bare QPainter drawing of the same coordinate grid,
// closed polyline and two circles on a picture of the same size.
//
// The second pair is the regular 12-gon of side 3 with both circles: here
// the sheet's picture is a few dozen primitives (grid, axes, ticks and
// their labels, 12 edges, 12 named vertices, two circles with their named
// centres), where the painter's set-up weighs most. Its bare drawing draws
// the same primitives with one painter and the canvas's pens, and before
// timing both pictures are compared pixel by pixel.

#include "plane/zeichenblatt.h"
#include "planimetry/neckunit.h"
#include "planimetry/ui/nEckSkizze.h"

#include "platform/numbertext.h"
#include "plane/zeichnungen.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "bench/benchStart.h"
#include "bench/bildVergleich.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Safe to call repeatedly: the application is made on the first call, and later calls find the
// instance and return. Fonts and font metrics need this object, so each benchmark calls it before
// it builds a sheet.
void guiAnwendung()
{
    // QGuiApplication keeps references to argc and argv for its whole life, so all three are
    // static rather than locals of this call.
    static int argc = 1;
    static char name[] = "nEckBench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // Qt reads the platform when the application is constructed, so the variable must be set
        // before the next line; offscreen lets the program run without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// The n-gon of the given side solved and sketched with both circles.
struct TNEckBlatt {
    TNEcksMethoden nEck;
    TZeichenblatt blatt;

    // Reading the input, solving and sketching must run in this order, as each step uses the
    // result of the one before. The defaults give a perimeter of 10000 * 0.001 = 10 and so a
    // circumradius of about 1.59; twelve sides of 3 give a circumradius of about 5.80 and an
    // inradius of about 5.60.
    explicit TNEckBlatt(int n = 10000, std::string seite = "0,001")
    {
        // Plays the input grid without a window: row 0 answers with the side and the other rows
        // are empty, so the side is the only quantity given. The setters drop what is written
        // back.
        struct TEingabe : TPlanimetrieGitter {
            std::string s;
            int rowCount() const override { return 6; }
            void setRowCount(int) override {}
            std::string cells(int, int row) const override { return row == 0 ? s : ""; }
            void setCells(int, int, const std::string&) override {}
        } eingabe;
        eingabe.s = std::move(seite);
        nEck.tryStringGridEingabeToGroessenArray(eingabe, n);
        nEck.loesen();
        TNEckSkizze(nEck, blatt).GroessenZeichnenInit({true, true, false, false});
    }
};

void BM_NEck10000NeuZeichnen(benchmark::State& state)
{
    // The sheet is built once before the loop, so solving and sketching are not timed, only the
    // redraw. constBits reads the pixels without making the image detach and copy itself.
    guiAnwendung();
    TNEckBlatt b;
    for (auto _ : state) {
        b.blatt.neuZeichnen();
        benchmark::DoNotOptimize(b.blatt.bild().picture().constBits());
    }
}

void BM_NEck10000BlossesQPainter(benchmark::State& state)
{
    guiAnwendung();
    TNEckBlatt b;
    const TDrawTermtree& sicht = b.blatt.ansicht();
    const auto px = [&](long double x) { return sicht.xKoordinateToXPixel(x); };
    const auto py = [&](long double y) { return sicht.yKoordinateToYPixel(y); };
    QImage bild(b.blatt.bild().width(), b.blatt.bild().height(), QImage::Format_RGB32);
    // The list belongs to the caller and is freed by the unique_ptr. Its corners are copied into a
    // vector up front, so that the timed loop contains neither the walk nor the casts; the
    // static_cast relies on every element being a TTPunkt.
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
        // The remainder puts a grid line through the origin: x0 = 300 starts at 20 and reaches 300
        // after seven steps. A negative x0 gives a negative start on the same raster, and that
        // first line is clipped.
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
        // drawPolygon joins the last corner to the first. The painter is new in every round and
        // starts without a brush, so only the outline appears.
        p.drawPolygon(linie);
        p.setBrush(Qt::NoBrush);
        for (long double radius : {r, i}) {
            p.setPen(Qt::darkRed);
            // Both circles are centred on the origin. Pixel rows grow downwards, so py(radius) is
            // the top of the box and py(-radius) its bottom.
            p.drawEllipse(px(-radius), py(radius), px(radius) - px(-radius), py(-radius) - py(radius));
        }
        benchmark::DoNotOptimize(bild.constBits());
    }
}

// ---- the 12-gon ----

QColor farbe(TColor c)
{
    // The colour is turned into plain RGB first, because the three component functions are applied
    // to that form.
    const TColor rgb = farbeAlsRgb(c);
    return QColor(farbeRot(rgb), farbeGruen(rgb), farbeBlau(rgb));
}

// The bare drawing of the sheet holding the 12-gon with its circles: one
// painter, the same pens (flat caps as the canvas's), fonts and places.
class TBlossesNEck {
public:
    // Only references are kept, so the image and the sheet must outlive this object. The font
    // takes the application's family at a fixed 11 pixels, which makes text sizes independent of
    // the screen's resolution.
    TBlossesNEck(QImage& bild, const TZeichenblatt& blatt)
        : bild(bild), blatt(blatt), sicht(blatt.ansicht())
    {
        schrift = QFont(QGuiApplication::font().family());
        schrift.setPixelSize(11);
    }

    // The walk uses the list's own cursor, hence the non-const parameter. Circles and nested point
    // lists are drawn, and other elements are passed over. The painter is made anew in each call,
    // so its set-up is part of the measured time.
    void zeichnen(TListe& liste)
    {
        QPainter p(&bild);
        p.setFont(schrift);
        koordinatenSystem(p);
        for (liste.reset(); !liste.endpos(); liste.advance()) {
            TBase* e = liste.getElem();
            if (auto* k = dynamic_cast<TKreisZeichnung*>(e)) {
                const TKreisDaten& d = k->kreisdaten;
                const TVektorR2 m = d.kr.mittelpunkt;
                const long double r = d.kr.radius;
                stift(p, d.farbe, 1);
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(umriss(px(m.x - r), py(m.y - r), px(m.x + r), py(m.y + r)));
                punkt(p, {m, TPunktArt::SonstigerPunkt, d.kreisname, d.farbe});
            } else if (auto* l = dynamic_cast<TListe*>(e)) {
                std::vector<const TPunkt*> ecken;
                for (l->reset(); !l->endpos(); l->advance())
                    ecken.push_back(&static_cast<TTPunkt*>(l->getElem())->punkt);
                // Edge i runs from corner i-1 to corner i modulo the count: with 12 corners the
                // last round joins ecken[11] to ecken[0]. An empty list never enters the loop, so
                // there is no division by zero. The pen is set in every round because punkt
                // changes it.
                for (std::size_t i = 1; i <= ecken.size(); ++i) {
                    const TPunkt& a = *ecken[i - 1];
                    const TPunkt& b = *ecken[i % ecken.size()];
                    stift(p, clBlue, 1);
                    p.drawLine(px(a.v.x), py(a.v.y), px(b.v.x), py(b.v.y));
                    punkt(p, b);
                }
            }
        }
    }

private:
    int px(long double x) const { return sicht.xKoordinateToXPixel(x); }
    int py(long double y) const { return sicht.yKoordinateToYPixel(y); }

    // Takes two opposite corners in either order and leaves out the far column and row: x-4 and
    // x+4 give a width of 7, whose one-pixel outline covers the 8 columns from x-4 to x+3.
    static QRect umriss(int x1, int y1, int x2, int y2)
    {
        const int l = std::min(x1, x2);
        const int o = std::min(y1, y2);
        return QRect(l, o, std::max(x1, x2) - l - 1, std::max(y1, y2) - o - 1);
    }

    // Qt's default pen has square caps, which would lengthen each line by half the pen's width at
    // both ends; flat caps end it at the given points.
    static void stift(QPainter& p, TColor c, int breite)
    {
        p.setPen(QPen(farbe(c), breite, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }

    // x and y are the top left corner of the text's cell, while drawText wants the baseline, hence
    // the added ascent. The cell is whitened first, covering what lies beneath. The pen keeps the
    // text's colour afterwards, so callers must set their own again.
    void text(QPainter& p, int x, int y, const QString& t, TColor c)
    {
        const QFontMetrics& m = p.fontMetrics();
        p.fillRect(QRect(x, y, m.horizontalAdvance(t), m.height()), Qt::white);
        p.setPen(farbe(c));
        p.drawText(QPoint(x, y + m.ascent()), t);
    }

    void punkt(QPainter& p, const TPunkt& k)
    {
        const int x = px(k.v.x);
        const int y = py(k.v.y);
        stift(p, clBlack, 1);
        p.setBrush(farbe(k.farbe));
        p.drawEllipse(umriss(x - 4, y - 4, x + 4, y + 4));
        if (k.punktname.empty())
            return;
        // The name goes above and to the left if there is room, otherwise below or to the right.
        // "M" at pixel (10, 100) has d = 14: 10 - 14 is not positive, 100 - 15 is, so its cell
        // starts at (24, 86).
        const int d = k.punktname.size() == 1 ? 14 : 17;
        const QString name = QString::fromStdString(k.punktname);
        if (x - d > 0 && y - d > 0)
            text(p, x - d, y - d, name, clBlack);
        else if (x - d > 0)
            text(p, x - d, y + d, name, clBlack);
        else if (y - 15 > 0)
            text(p, x + d, y - d, name, clBlack);
        else
            text(p, x + d, y + d, name, clBlack);
    }

    // Grid, axes, ticks and labels, the origin inside the picture.
    void koordinatenSystem(QPainter& p)
    {
        const int w = bild.width();
        const int h = bild.height();
        const int x0 = sicht.x0;
        const int y0 = sicht.y0;
        stift(p, clSilver, 1);
        p.setBrush(Qt::white);
        p.drawRect(0, 0, w - 1, h - 1);
        // Adding 40 before the second remainder brings a negative origin into 0 to 39: x0 = -30
        // gives 10.
        for (int spalte = ((x0 % 40) + 40) % 40; spalte <= w; spalte += 40)
            p.drawLine(spalte, 0, spalte, h);
        for (int zeile = ((y0 % 40) + 40) % 40; zeile <= h; zeile += 40)
            p.drawLine(0, zeile, w, zeile);
        stift(p, clBlue, 2);
        p.drawLine(0, y0, w, y0);
        p.drawLine(x0, 0, x0, h);
        const QFontMetrics& m = p.fontMetrics();
        // Shifts the label so that its cell stays inside the picture; if the text is larger than
        // the picture, the outer max wins and it starts at 0.
        auto beschriften = [&](int spalte, int zeile, long double wert) {
            const QString t = QString::fromStdString(allgemeinerZahlText(wert, 8));
            text(p, std::max(0, std::min(spalte, w - m.horizontalAdvance(t))),
                 std::max(0, std::min(zeile, h - m.height())), t, clMaroon);
        };
        // Ticks stand at every second grid line on both sides: i = 3 gives x0 + 240 and x0 - 240,
        // labelled with 6 and -6 times xLaenge. Ticks outside are simply clipped, but their labels
        // must be skipped, since beschriften would push them back to the border.
        for (int i = 1; i <= w / 80; ++i) {
            for (int a : {2 * i, -2 * i}) {
                const int s = x0 + 40 * a;
                stift(p, clMaroon, 3);
                p.drawLine(s, y0 + 5, s, y0 - 5);
                if (s >= 0 && s <= w)
                    beschriften(s, y0 + 5, a * sicht.xLaenge);
            }
        }
        for (int i = 1; i <= h / 80; ++i) {
            for (int a : {2 * i, -2 * i}) {
                // Subtracted, because positive values lie above the origin and pixel rows count
                // downwards.
                const int z = y0 - 40 * a;
                stift(p, clMaroon, 3);
                p.drawLine(x0 - 5, z, x0 + 5, z);
                if (z >= 0 && z <= h)
                    beschriften(x0 + 5, z, a * sicht.yLaenge);
            }
        }
    }

    QImage& bild;
    const TZeichenblatt& blatt;
    const TDrawTermtree& sicht;
    QFont schrift;
};

void BM_NEck12NeuZeichnen(benchmark::State& state)
{
    guiAnwendung();
    TNEckBlatt b(12, "3");
    for (auto _ : state) {
        b.blatt.neuZeichnen();
        benchmark::DoNotOptimize(b.blatt.bild().picture().constBits());
    }
}

void BM_NEck12BlossesQPainter(benchmark::State& state)
{
    guiAnwendung();
    TNEckBlatt b(12, "3");
    QImage bild(b.blatt.bild().width(), b.blatt.bild().height(), QImage::Format_RGB32);
    TBlossesNEck maler(bild, b.blatt);
    for (auto _ : state) {
        maler.zeichnen(b.blatt.r2Liste);
        benchmark::DoNotOptimize(bild.constBits());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must come first, since the sheets and fonts below need the application.
    guiAnwendung();
    {
        // Both pictures are drawn once from the same sheet before anything is timed; too large a
        // difference ends the program with a failure, without running a benchmark.
        TNEckBlatt b(12, "3");
        b.blatt.neuZeichnen();
        QImage bild(b.blatt.bild().width(), b.blatt.bild().height(), QImage::Format_RGB32);
        TBlossesNEck(bild, b.blatt).zeichnen(b.blatt.r2Liste);
        const QImage& unsere = b.blatt.bild().picture();
        // The limit below applies to this count, which tolerates shifts of up to two pixels; the
        // count without tolerance is only printed.
        const int verschieden = verschiedenePixel(unsere, bild, 2);
        std::printf("12-Eck: Qt %s, %d Objekte, Ursprung (%d, %d) in %d x %d; %d Pixel verschieden, "
                    "%d davon nicht nur um bis zu zwei Pixel verschoben; Pruefsumme des Bildes %016llx\n",
                    qVersion(), b.blatt.r2Liste.count(), b.blatt.ansicht().x0, b.blatt.ansicht().y0,
                    bild.width(), bild.height(), verschiedenePixel(unsere, bild), verschieden,
                    static_cast<unsigned long long>(pruefsumme(b.blatt.bild().picture())));
        // Where the incircle touches an edge, the circle drawn later covers
        // the edge's pixels at places that move with the edge's steps: a
        // few dozen pixels may differ there.
        if (verschieden > 50)
            return EXIT_FAILURE;
    }
    {
        // For the large polygon only a checksum is printed, to compare between runs; it has no
        // limit and cannot fail the program.
        TNEckBlatt b;
        b.blatt.neuZeichnen();
        std::printf("10000-Eck: Pruefsumme des Bildes %016llx\n",
                    static_cast<unsigned long long>(pruefsumme(b.blatt.bild().picture())));
    }
    // The two sides of each pair alternate, three runs each.
    for (int runde = 0; runde < 3; ++runde) {
        // Registering here instead of by macro keeps the benchmarks behind the comparison and
        // fixes their order, in which the two sides take turns.
        benchmark::RegisterBenchmark("NEck12/neuZeichnen", BM_NEck12NeuZeichnen)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("NEck12/blossesQPainter", BM_NEck12BlossesQPainter)
            ->Unit(benchmark::kMicrosecond);
    }
    for (int runde = 0; runde < 3; ++runde) {
        benchmark::RegisterBenchmark("NEck10000/neuZeichnen", BM_NEck10000NeuZeichnen)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("NEck10000/blossesQPainter", BM_NEck10000BlossesQPainter)
            ->Unit(benchmark::kMicrosecond);
    }
    return benchmarksLaufen(argc, argv);
}
