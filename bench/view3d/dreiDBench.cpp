// One timer tick of the 3D window with a full scene (grid of 100 parallels
// and 202 meridians, a cube, a sphere, a surface at density 10, the axes):
// the viewer moves by 1 degree and the scene rebuilds, reprojects and
// draws every wireframe. Side by side with the bare QPainter drawing of
// the same projected polylines (computed once beforehand) on a picture of
// the same size: one painter, no wireframe objects, no canvas state.
//
// A step east leaves every wireframe's arguments unchanged, so the scene
// draws the wireframes of the tick before again. A step nearer changes the
// corner counts and the window: the second pair (...Naeher) alternates
// between the start distance and one step nearer, so that every tick
// builds every wireframe anew, against the bare drawing of the same two
// pictures in turn. Its scene holds besides a cone cut by a plane (the
// section asks the space engine once per sample on the base circle), a
// sphere zone, a sphere sector and the cutting plane, drawn as a hatched
// patch. Two more pairs rebuild the same way a scene of the cone cut by the
// plane alone and one of the sphere zone alone (with the axes), where the
// drawing is a few hundred primitives and the painter's set-up weighs most.

#include "view3d/dreiDGeometrie.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench/benchStart.h"
#include "bench/bildVergleich.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "core/simptermclss.h"
#include "space/vektorR3Element.h"
#include "view3d/DreiDclss.h"

namespace {

constexpr long double grad1 = 0.017453292519943295L;

class TBankUmgebung : public T3DUmgebung {
public:
    T3DAnsicht optionen;
    T3DProgrammZustand zustand;
    T3DAnsicht ansicht() const override { return optionen; }
    T3DProgrammZustand& programm() override { return zustand; }
    void meldungSchreiben(const std::string&) override {}
    void parallelErzwingen() override {}
    void eingabeGroessenWaehlen(bool) override {}
    void befehlsListenLeeren() override {}
};

struct TStrich {
    QColor farbe;
    QPolygon punkte;
    int breite = 1;
    bool schraffiert = false;  // a closed patch with a diagonal cross hatching
};

QColor qFarbe(TColor c)
{
    return QColor(farbeRot(c), farbeGruen(c), farbeBlau(c));
}

// The parts of the scene a picture holds.
enum TTeil : unsigned {
    grund = 1,         // trough, sphere, surface
    kegelschnitt = 2,  // cone, plane, section
    kugelZone = 4,
    kugelSektor = 8,
    alles = 15,
};

class TSzene {
public:
    TSzene()
    {
        umgebung.optionen.gitter = true;
        umgebung.optionen.breitenKreise = 100;
        umgebung.optionen.laengenLinien = 202;
        umgebung.optionen.flaechenFarbe = clRed;
        szene = std::make_unique<T3DGeometrie>(bild, umgebung);
        szene->rinneErzeugen({{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {0, 8, 0}},
                             {{0, 0, 8}, {8, 0, 8}, {8, 8, 8}, {0, 8, 8}});
        szene->kugelDatenFeld[0].ku = {{-6, -6, 3}, 5};
        szene->termTree = std::make_unique<TSimpTermTree>("0,05*(x^2-y^2)", TOption{});
        szene->termTree->build();
        szene->gitterdichte = 10;
        szene->kegel1 = {{{{12, -12, 0}, {1, 0, 0}, {0, 1, 0}}, {12, -12, 0}, 6}, {12, -12, 10}};
        szene->kegelSchnitt = true;
        szene->ebenenDatenR3Feld[0].e = {{12, -12, 5}, {1, 0, 0.1L}, {0, 1, 0}};
        szene->ebenenDatenR3Feld[0].farbe = clAqua;
        szene->kugelZone1 = {{{-12, 12, 0}, 5}, {-12, 12, 3}, 6};
        szene->kugelSektor1 = {{{12, 12, 0}, 5}, {12, 12, 3}};
        for (TListe* l : {&liste, &listeNaeher}) {
            l->insertLast(new TAuswahl(TZeichnenR3::zeichneR3Rinne, 1));
            l->insertLast(new TAuswahl(TZeichnenR3::zeichneR3Kugel, 1));
            l->insertLast(new TAuswahl(TZeichnenR3::zeichneR3Graph, 0));
        }
        for (TZeichnenR3 art : {TZeichnenR3::zeichneR3Kegel, TZeichnenR3::zeichneR3Ebene,
                                TZeichnenR3::zeichneR3Kegelschnitt, TZeichnenR3::zeichneR3KugelZone,
                                TZeichnenR3::zeichneR3KugelSektor})
            listeNaeher.insertLast(new TAuswahl(art, 1));
        for (TZeichnenR3 art : {TZeichnenR3::zeichneR3Kegel, TZeichnenR3::zeichneR3Ebene,
                                TZeichnenR3::zeichneR3Kegelschnitt})
            listeKegelschnitt.insertLast(new TAuswahl(art, 1));
        listeKugelZone.insertLast(new TAuswahl(TZeichnenR3::zeichneR3KugelZone, 1));
        szene->init(liste);
    }

    // One tick: a step east from the start position and the full redraw.
    void tick()
    {
        szene->auge = szene->startAuge;
        szene->auge = szene->koordinatenWandlerR3.neuePositionAufBreitenKreis(szene->auge, grad1);
        szene->zeichneAuswahlMenge(liste);
    }

    // One tick at the start position (naeher false) or one step nearer.
    void tickNaeher(bool naeher) { tickNaeher(naeher, listeNaeher); }

    void tickNaeher(bool naeher, TListe& l)
    {
        szene->auge = szene->startAuge;
        if (naeher)
            szene->auge.radius *= 0.95L;
        szene->zeichneAuswahlMenge(l);
    }

    // The polylines of the picture of the last tick in pixels, as the scene
    // draws them (the text of the axis labels left out): the axes and the
    // parts asked for.
    std::vector<TStrich> striche(unsigned teile = grund)
    {
        std::vector<TStrich> s;
        const TVektorR3 auge = szene->koordinatenWandlerR3.kugelToCart(szene->auge);
        const TR2Fenster fenster = szene->getR2Fenster();
        auto aufnehmen = [&](T3DObjekt& o, TColor farbe) {
            T3DProjektion p(o, auge, fenster, bild, TProjektionsArt::parallel);
            // A TBoolean in a polyline is a gap between two pieces.
            auto linie = [&](TListe& l, int breite = 1) {
                TStrich strich{qFarbe(farbe), {}, breite};
                for (l.reset(); TBase* e = l.getElem(); l.advance()) {
                    auto* punkt = dynamic_cast<TVektorR3Class*>(e);
                    if (punkt == nullptr) {
                        s.push_back(strich);
                        strich.punkte.clear();
                    } else if (auto q = p.projiziere(punkt->vektorR3)) {
                        strich.punkte << QPoint(q->x, q->y);
                    }
                }
                s.push_back(strich);
            };
            if (o.bezeichnung == TBezeichnung::kegelSchnitt) {
                linie(o.liste, 3);
                return;
            }
            if (o.bezeichnung == TBezeichnung::ebene) {
                linie(o.liste);
                s.back().schraffiert = true;
                return;
            }
            for (o.liste.reset(); TBase* e = o.liste.getElem(); o.liste.advance()) {
                auto* l = dynamic_cast<TListe*>(e);
                if (!l)
                    continue;
                if (dynamic_cast<TListe*>(l->getElemFirst())) {
                    for (l->reset(); TBase* f = l->getElem(); l->advance())
                        if (auto* m = dynamic_cast<TListe*>(f))
                            linie(*m);
                } else {
                    linie(*l);
                }
            }
        };
        const long double h = fenster.ro.y - fenster.lu.y;
        const long double w = fenster.ro.x - fenster.lu.x;
        T3DKoordinatenSystem achsen(h / 2.5L, w / 2.5L, szene->auge.radius);
        aufnehmen(achsen, clYellow);
        if (teile & grund) {
            T3DRinne rinne(szene->rinne1);
            aufnehmen(rinne, clLime);
            T3DKugel kugel(szene->kugelDatenFeld[0].ku, {0, 0, 1}, 202, 100,
                           std::min(szene->pixelLaenge(5), maxKreisEcken));
            aufnehmen(kugel, clLime);
            T3DGraphXY graph(*szene->termTree, fenster.lu, fenster.ro, 10);
            aufnehmen(graph, clRed);
        }
        auto ecken = [&](long double r) { return std::min(szene->pixelLaenge(r), maxKreisEcken); };
        TEuklidGeoR3 geo(false);
        if (teile & kegelschnitt) {
            const TKegel& k = szene->kegel1;
            T3DKegel kegel(k, 100, 202, ecken(k.grundkreis.radius));
            aufnehmen(kegel, clLime);
            TEbeneR3 e = geo.normiert(szene->ebenenDatenR3Feld[0].e);
            e.richtungsVektor1 = geo.skalarMultiplikation(h / 2.5L, e.richtungsVektor1);
            e.richtungsVektor2 = geo.skalarMultiplikation(h / 2.5L, e.richtungsVektor2);
            T3DEbene ebene(e);
            aufnehmen(ebene, clAqua);
            T3DKegelschnitt schnitt(k, szene->ebenenDatenR3Feld[0].e, ecken(k.grundkreis.radius));
            aufnehmen(schnitt, clRed);
        }
        if (teile & kugelZone) {
            const TKugelZone& z = szene->kugelZone1;
            T3DKugelZone zone(z, geo.vektorDifferenz(z.punkt, z.kugel.mittelpunkt), 100, 202,
                              ecken(z.kugel.radius));
            aufnehmen(zone, clLime);
        }
        if (!(teile & kugelSektor))
            return s;
        const TKugelSegment& sk = szene->kugelSektor1;
        T3DKugelSegment segment(sk, geo.vektorDifferenz(sk.Punkt, sk.kugel.mittelpunkt), 100, 202,
                                ecken(sk.kugel.radius));
        aufnehmen(segment, clLime);
        const TKegel sektorKegel{geo.kreisEinesKugelSegments(sk), sk.kugel.mittelpunkt};
        T3DKegel sektor(sektorKegel, 100, 202, ecken(sektorKegel.grundkreis.radius));
        aufnehmen(sektor, clAqua);
        return s;
    }

    TImage bild{817, 697};
    TBankUmgebung umgebung;
    std::unique_ptr<T3DGeometrie> szene;
    TListe liste;
    TListe listeNaeher;
    TListe listeKegelschnitt;
    TListe listeKugelZone;
};

void blossZeichnen(QImage& bild, const std::vector<TStrich>& striche)
{
    bild.fill(Qt::black);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const TStrich& s : striche) {
        p.setPen(QPen(s.farbe, s.breite));
        if (s.schraffiert) {
            p.setBrush(QBrush(s.farbe, Qt::DiagCrossPattern));
            p.drawPolygon(s.punkte);
            p.setBrush(Qt::NoBrush);
        } else {
            p.drawPolyline(s.punkte);
        }
    }
}

int leuchtend(const QImage& bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += (bild.pixel(x, y) & 0xFFFFFF) != 0;
    return n;
}

TSzene& szene()
{
    static TSzene s;
    return s;
}

void BM_Tick(benchmark::State& state)
{
    TSzene& s = szene();
    for (auto _ : state) {
        s.tick();
        benchmark::DoNotOptimize(s.bild.picture().constBits());
    }
    state.counters["AnteilTick150ms"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 0.150,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BlossQPainter(benchmark::State& state)
{
    static const std::vector<TStrich> striche = [] {
        szene().tick();
        return szene().striche();
    }();
    QImage bild(817, 697, QImage::Format_RGB32);
    for (auto _ : state) {
        blossZeichnen(bild, striche);
        benchmark::DoNotOptimize(bild.constBits());
    }
}

void BM_TickNaeher(benchmark::State& state)
{
    TSzene& s = szene();
    // Kept across runs, so that no tick repeats the one before.
    static bool naeher = false;
    for (auto _ : state) {
        naeher = !naeher;
        s.tickNaeher(naeher);
        benchmark::DoNotOptimize(s.bild.picture().constBits());
    }
    state.counters["AnteilTick150ms"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 0.150,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BlossQPainterNaeher(benchmark::State& state)
{
    static const std::vector<TStrich> striche[2] = {[] {
                                                        szene().tickNaeher(false);
                                                        return szene().striche(alles);
                                                    }(),
                                                    [] {
                                                        szene().tickNaeher(true);
                                                        return szene().striche(alles);
                                                    }()};
    QImage bild(817, 697, QImage::Format_RGB32);
    static bool naeher = false;
    for (auto _ : state) {
        naeher = !naeher;
        blossZeichnen(bild, striche[naeher ? 1 : 0]);
        benchmark::DoNotOptimize(bild.constBits());
    }
}

// A scene of one part alone, rebuilt at every tick as above, and its bare
// drawing.
struct TTeilSzene {
    TListe TSzene::*liste;
    unsigned teile;
};
constexpr TTeilSzene nurKegelschnitt{&TSzene::listeKegelschnitt, kegelschnitt};
constexpr TTeilSzene nurKugelZone{&TSzene::listeKugelZone, kugelZone};

void BM_TickTeil(benchmark::State& state, TTeilSzene teil)
{
    TSzene& s = szene();
    bool naeher = false;
    for (auto _ : state) {
        naeher = !naeher;
        s.tickNaeher(naeher, s.*teil.liste);
        benchmark::DoNotOptimize(s.bild.picture().constBits());
    }
}

void BM_BlossTeil(benchmark::State& state, TTeilSzene teil)
{
    std::vector<TStrich> striche[2];
    for (int i = 0; i < 2; ++i) {
        szene().tickNaeher(i == 1, szene().*teil.liste);
        striche[i] = szene().striche(teil.teile);
    }
    QImage bild(817, 697, QImage::Format_RGB32);
    bool naeher = false;
    for (auto _ : state) {
        naeher = !naeher;
        blossZeichnen(bild, striche[naeher ? 1 : 0]);
        benchmark::DoNotOptimize(bild.constBits());
    }
}

// Run with --benchmark_enable_random_interleaving=true, so that the
// repetitions of both sides alternate under the same conditions.
BENCHMARK(BM_Tick)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_BlossQPainter)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_TickNaeher)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_BlossQPainterNaeher)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK_CAPTURE(BM_TickTeil, Kegelschnitt, nurKegelschnitt)
    ->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK_CAPTURE(BM_BlossTeil, Kegelschnitt, nurKegelschnitt)
    ->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK_CAPTURE(BM_TickTeil, KugelZone, nurKugelZone)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK_CAPTURE(BM_BlossTeil, KugelZone, nurKugelZone)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Both draw the same picture: the lit pixels agree to within the
    // rasterisation of line ends.
    TSzene& s = szene();
    auto vergleichen = [&](const char* name, const std::function<void()>& tick, unsigned teile) {
        tick();
        const std::vector<TStrich> striche = s.striche(teile);
        QImage bloss(817, 697, QImage::Format_RGB32);
        blossZeichnen(bloss, striche);
        tick();
        const int unsere = leuchtend(s.bild.picture());
        const int referenz = leuchtend(bloss);
        std::size_t punkte = 0;
        for (const TStrich& st : striche)
            punkte += static_cast<std::size_t>(st.punkte.size());
        std::printf("%s: QPainter aus Qt %s; %zu Linienzuege, %zu Punkte; leuchtende Pixel "
                    "Szene %d, QPainter %d; Pruefsumme des Bildes %016llx\n",
                    name, qVersion(), striche.size(), punkte, unsere, referenz,
                    static_cast<unsigned long long>(pruefsumme(s.bild.picture())));
        return std::abs(unsere - referenz) <= referenz / 50;
    };
    if (!vergleichen("Schritt nach Osten", [&] { s.tick(); }, grund) ||
        !vergleichen("Start", [&] { s.tickNaeher(false); }, alles) ||
        !vergleichen("Schritt naeher", [&] { s.tickNaeher(true); }, alles) ||
        !vergleichen("Kegelschnitt", [&] { s.tickNaeher(true, s.listeKegelschnitt); }, kegelschnitt) ||
        !vergleichen("Kugelzone", [&] { s.tickNaeher(true, s.listeKugelZone); }, kugelZone)) {
        std::printf("Die Bilder weichen voneinander ab\n");
        return 1;
    }
    return benchmarksLaufen(argc, argv);
}
