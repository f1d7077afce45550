// graphAusgeben of a transition graph with 50 nodes and 256 edges (250 arcs
// between neighbours of a grid and 6 loops), side by side with the bare
// QPainter drawing of the same picture: one painter on a QImage of the same
// size, the white background with its frame, every arc, arrowhead and edge
// value, every disc and name, from geometry computed beforehand. Ours
// computes the arcs and arrowheads at every redraw, as dragging needs. The
// reference is the Qt of this build (qVersion() is printed). Before timing,
// the centre of every node is checked to carry the node colour in both
// pictures.
//
// The second pair is the tree editor's redraw of a tree of four levels with
// two branches each (31 nodes, 30 edges labelled with their probability,
// the names in the editor's bold 12-point font): graphAusgeben against the
// bare drawing of the same lines, texts and discs, its texts set as the
// canvas sets them. Before timing both pictures are compared pixel by
// pixel.
//
// The runs alternate (ours, reference, ours, ...) so that both see the
// machine in the same state.

#include "graphs/stochastikGraphUnit.h"

#include "linalg2d/vektorR2clss.h"
#include "platform/canvas.h"
#include "platform/numbertext.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench/benchStart.h"
#include "bench/bildVergleich.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int W = 900;
constexpr int H = 722;

void guiAnwendung()
{
    static int argc = 1;
    static char name[] = "graphZeichnenBench";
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

TKnotenDaten ort(int i)
{
    return {60 + 80 * (i % 10), 80 + 130 * (i / 10), "A" + std::to_string(i % 9 + 1)};
}

// The 256 edges: from every node to the next five in list order (modulo
// 50), and loops at six nodes.
std::vector<std::pair<int, int>> kanten()
{
    std::vector<std::pair<int, int>> k;
    for (int i = 0; i < 50; ++i)
        for (int d = 1; d <= 5; ++d)
            k.emplace_back(i, (i + d) % 50);
    for (int i = 0; i < 6; ++i)
        k.emplace_back(i * 8, i * 8);
    return k;
}

struct Unsere {
    TImage bild{W, H};
    TEuklidGeoR2 geo{false};
    TStochastikGraph graph{bild, geo};
    Unsere()
    {
        graph.ungerichtet = false;
        for (int i = 0; i < 50; ++i)
            graph.insertSingleNode(new TEuklidGraphNode(ort(i)));
        for (const auto& [a, b] : kanten())
            graph.insertEdge(new TEuklidGraphNode(ort(a)), new TEuklidGraphNode(ort(b)), new TReal(0.2));
    }
    void zeichnen() { graph.graphAusgeben(); }
};

struct Referenz {
    QImage bild{W, H, QImage::Format_RGB32};
    struct Bogen {
        QRect kreis;
        int start16 = 0, laenge16 = 0;
        QPolygon spitze;
        QPoint text;
        bool schleife = false;
    };
    std::vector<Bogen> boegen;
    QFont font;

    // The same geometry as the drawn graph, computed once.
    Referenz()
    {
        TImage leer{W, H};
        TEuklidGeoR2 geo{false};
        Unsere u;
        font = QFont(QGuiApplication::font().family(), 8);
        for (const auto& [a, b] : kanten()) {
            const TKnotenDaten k1 = ort(a), k2 = ort(b);
            Bogen bg;
            TKreisBogenR2 bogen;
            if (a == b) {
                bg.schleife = true;
                bg.kreis = QRect(k1.x - 40, k1.y - 80, 80, 80);
                bogen.kr = {{static_cast<long double>(k1.x), static_cast<long double>(k1.y - 40)}, 40};
                bogen.anfang = {static_cast<long double>(k1.x), static_cast<long double>(k1.y)};
                bogen.ende = {static_cast<long double>(k1.x), static_cast<long double>(k1.y - 80)};
                bg.text = QPoint(k1.x, k1.y - 80);
            } else {
                bogen = geo.erzeugeKreisBogen(TEuklidGraph::knotenDatenToVektorR2(k2),
                                              TEuklidGraph::knotenDatenToVektorR2(k1), 12, true);
                const auto& m = bogen.kr.mittelpunkt;
                const long double r = bogen.kr.radius;
                bg.kreis = QRect(static_cast<int>(std::lround(m.x - r)), static_cast<int>(std::lround(m.y - r)),
                                 static_cast<int>(std::lround(2 * r)), static_cast<int>(std::lround(2 * r)));
                const double w1 = std::atan2(-static_cast<double>(bogen.anfang.y - m.y), static_cast<double>(bogen.anfang.x - m.x));
                const double w2 = std::atan2(-static_cast<double>(bogen.ende.y - m.y), static_cast<double>(bogen.ende.x - m.x));
                double spanne = w2 - w1;
                while (spanne < 0)
                    spanne += 2 * std::numbers::pi;
                bg.start16 = static_cast<int>(w1 * 180 / std::numbers::pi * 16);
                bg.laenge16 = static_cast<int>(spanne * 180 / std::numbers::pi * 16);
                const TVektorR2 t = geo.erzeugeTeilpunkt(bogen, 0.7L);
                bg.text = QPoint(static_cast<int>(std::lround(t.x)), static_cast<int>(std::lround(t.y)));
            }
            const TVektorR2 s = geo.erzeugeTeilpunkt(bogen, 0.3L);
            const TVektorR2 b2 =
                geo.erzeugeTeilpunkt(bogen, 0.3L - 10 / geo.abstandZweiPunkte(bogen.anfang, bogen.ende));
            const TVektorR2 n = geo.normiert(geo.orthogonalerVektor(geo.vektorDifferenz(s, b2), true));
            bg.spitze << QPoint(static_cast<int>(std::lround(b2.x)), static_cast<int>(std::lround(b2.y)))
                      << QPoint(static_cast<int>(std::lround(s.x + 5 * n.x)), static_cast<int>(std::lround(s.y + 5 * n.y)))
                      << QPoint(static_cast<int>(std::lround(s.x - 5 * n.x)), static_cast<int>(std::lround(s.y - 5 * n.y)));
            boegen.push_back(bg);
        }
    }
    void zeichnen()
    {
        QPainter p(&bild);
        p.setFont(font);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(0, 0, W - 1, H - 1);
        const QString wert = QString::fromStdString(allgemeinerZahlText(0.2L));
        for (const Bogen& b : boegen) {
            p.setPen(Qt::black);
            if (b.schleife) {
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(b.kreis);
            } else {
                p.drawArc(b.kreis, b.start16, b.laenge16);
            }
            p.setBrush(Qt::black);
            p.drawPolygon(b.spitze);
            p.setBackgroundMode(Qt::OpaqueMode);
            p.setBackground(Qt::white);
            p.drawText(QRect(b.text, QSize(200, 30)), Qt::AlignLeft | Qt::AlignTop, wert);
            p.setBackgroundMode(Qt::TransparentMode);
        }
        for (int i = 0; i < 50; ++i) {
            const TKnotenDaten k = ort(i);
            p.setPen(Qt::black);
            p.setBrush(q(clGreen));
            p.drawEllipse(k.x - 6, k.y - 6, 11, 11);
            const QString name = QString::fromStdString(k.name);
            p.setBackgroundMode(Qt::OpaqueMode);
            p.setBackground(q(clGreen));
            const QFontMetrics fm(font);
            p.drawText(QPoint(k.x - fm.horizontalAdvance(name) / 2, k.y - fm.height() / 2 + fm.ascent()), name);
            p.setBackgroundMode(Qt::TransparentMode);
        }
    }
};

// ---- the tree of 31 nodes ----

// Node i of the tree counted level by level (0 the root, 1 and 2 its
// children, ...), placed as the editor places a tree.
TKnotenDaten baumKnoten(int i)
{
    int stufe = 0;
    while ((2 << stufe) - 1 <= i)
        ++stufe;
    const int index = i - ((1 << stufe) - 1);
    const int y = 10 + (2 * index + 1) * (H - 20) / (2 << stufe);
    return {20 + 140 * stufe, y, i == 0 ? "Start" : (index % 2 == 0 ? "A" : "B")};
}

constexpr int baumKnotenAnzahl = 31;

struct UnsererBaum {
    TImage bild{W, H};
    TEuklidGeoR2 geo{false};
    TStochastikGraph graph{bild, geo};
    UnsererBaum()
    {
        bild.canvas.font = {"MS SANS SERIF", 12, clBlack, true};
        graph.ungerichtet = true;
        graph.radiusKnoten = 6;
        graph.farbeKnoten = clGreen;
        graph.ausgabeModusFeld[TAusgabeModus::knotenNamenAngeben] = true;
        graph.ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben] = true;
        for (int i = 0; i < baumKnotenAnzahl; ++i)
            graph.insertSingleNode(new TEuklidGraphNode(baumKnoten(i)));
        for (int i = 1; i < baumKnotenAnzahl; ++i)
            graph.insertEdge(new TEuklidGraphNode(baumKnoten((i - 1) / 2)),
                             new TEuklidGraphNode(baumKnoten(i)), new TReal(0.5));
    }
    void zeichnen() { graph.graphAusgeben(); }
};

struct BaumReferenz {
    QImage bild{W, H, QImage::Format_RGB32};
    QFont font;
    QString wert = QString::fromStdString(allgemeinerZahlText(0.5L));

    BaumReferenz()
    {
        font = QFont(QGuiApplication::font().family());
        font.setPixelSize(16);
        font.setBold(true);
    }

    // A text on a white cell, its top left corner at (x, y).
    void text(QPainter& p, const QFontMetrics& m, int x, int y, const QString& t)
    {
        p.fillRect(QRect(x, y, m.horizontalAdvance(t), m.height()), Qt::white);
        p.drawText(QPoint(x, y + m.ascent()), t);
    }

    void zeichnen()
    {
        QPainter p(&bild);
        p.setFont(font);
        const QFontMetrics& m = p.fontMetrics();
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(0, 0, W - 1, H - 1);
        // Every edge from both of its ends, as the undirected graph keeps
        // it: first the root's, then each child's to its parent and to its
        // own children.
        auto kante = [&](int a, int b) {
            const TKnotenDaten k1 = baumKnoten(a), k2 = baumKnoten(b);
            p.drawLine(k1.x, k1.y, k2.x, k2.y);
            text(p, m, (k1.x + k2.x) / 2, (k1.y + k2.y) / 2, wert);
        };
        for (int i = 0; i < baumKnotenAnzahl; ++i) {
            if (i > 0)
                kante(i, (i - 1) / 2);
            for (int kind : {2 * i + 1, 2 * i + 2})
                if (kind < baumKnotenAnzahl)
                    kante(i, kind);
        }
        for (int i = 0; i < baumKnotenAnzahl; ++i) {
            const TKnotenDaten k = baumKnoten(i);
            p.setBrush(q(clGreen));
            p.drawEllipse(k.x - 6, k.y - 6, 11, 11);
            const QString name = QString::fromStdString(k.name);
            int oben = k.y - 6 - m.height();
            if (oben < 1)
                oben = k.y + 6;
            int links = k.x - 6;
            if (links + m.horizontalAdvance(name) >= W)
                links = W - m.horizontalAdvance(name) - 2;
            text(p, m, links, oben, name);
        }
    }
};

void BM_UnsererBaum(benchmark::State& state)
{
    UnsererBaum a;
    for (auto _ : state) {
        a.zeichnen();
        benchmark::DoNotOptimize(a.bild.picture().constBits());
    }
}

void BM_BaumReferenz(benchmark::State& state)
{
    BaumReferenz r;
    for (auto _ : state) {
        r.zeichnen();
        benchmark::DoNotOptimize(r.bild.constBits());
    }
}

void BM_Unsere(benchmark::State& state)
{
    Unsere a;
    for (auto _ : state) {
        a.zeichnen();
        benchmark::DoNotOptimize(a.bild.picture().constBits());
    }
}

void BM_Referenz(benchmark::State& state)
{
    Referenz r;
    for (auto _ : state) {
        r.zeichnen();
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
        a.zeichnen();
        r.zeichnen();
        const TColor gruen = farbeAlsRgb(clGreen);
        for (int i = 0; i < 50; ++i) {
            const TKnotenDaten k = ort(i);
            const QRgb ihre = r.bild.pixel(k.x - 4, k.y);
            if (a.bild.canvas.pixel(k.x - 4, k.y) != gruen ||
                rgbFarbe(qRed(ihre), qGreen(ihre), qBlue(ihre)) != gruen) {
                std::fprintf(stderr, "Knoten %d: nicht gruen\n", i);
                return EXIT_FAILURE;
            }
        }
        std::printf("%d Knoten, %d Kanten verglichen; Pruefsumme des Bildes %016llx\n", a.graph.count(),
                    a.graph.edgeCount(), static_cast<unsigned long long>(pruefsumme(a.bild.picture())));
    }
    {
        UnsererBaum a;
        BaumReferenz r;
        a.zeichnen();
        r.zeichnen();
        const int verschieden = verschiedenePixel(a.bild.picture(), r.bild, 2);
        std::printf("Baum: %d Knoten, %d Kanten; %d Pixel verschieden, %d davon nicht nur um bis zu zwei "
                    "Pixel verschoben; Pruefsumme des Bildes %016llx\n",
                    a.graph.count(), a.graph.edgeCount(), verschiedenePixel(a.bild.picture(), r.bild),
                    verschieden,
                    static_cast<unsigned long long>(pruefsumme(a.bild.picture())));
        if (verschieden != 0)
            return EXIT_FAILURE;
    }
    for (int runde = 0; runde < 3; ++runde) {
        benchmark::RegisterBenchmark("Graph/graphAusgeben 50 Knoten 256 Kanten", BM_Unsere)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Referenz/QPainter 50 Scheiben 256 Boegen", BM_Referenz)
            ->Unit(benchmark::kMicrosecond);
    }
    for (int runde = 0; runde < 3; ++runde) {
        benchmark::RegisterBenchmark("Baum/graphAusgeben 31 Knoten", BM_UnsererBaum)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Referenz/QPainter Baum 31 Knoten", BM_BaumReferenz)
            ->Unit(benchmark::kMicrosecond);
    }
    return benchmarksLaufen(argc, argv);
}
