// A full redraw of the drawing sheet holding every slot filled (7 points,
// 28 lines and rays, 6 circles, 8 segments and arrows, the ellipse, a
// circular segment, sector and zone, two polygons; grid, axes and input
// quantities on), side by side with the bare QPainter drawing of the same
// primitives on a picture of the same size: one painter, coordinates
// mapped the same way, no canvas state, no draw list.

#include "plane/zeichenblatt.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

// The name is taken by value and moved into the point, so a temporary string is not copied again.
TPunkt punkt(long double x, long double y, std::string name, TColor farbe)
{
    return TPunkt{{x, y}, TPunktArt::SonstigerPunkt, std::move(name), farbe};
}

// Fills every slot and wraps each into the draw list.
void fuellen(TZeichenblatt& b)
{
    // One name per slot: the loop indexes this array up to punktSlots, so a larger slot count
    // needs more names here.
    const char* namen[] = {"A", "B", "C", "D", "S1", "S2", "F"};
    for (int i = 0; i < TZeichenblatt::punktSlots; ++i) {
        b.punktFeldR2[i] = punkt(-10 + 3 * i, 4 - (i % 3), namen[i], clRed);
        b.r2Liste.insertLast(new TTPunkt(b.punktFeldR2[i]));
    }
    for (int i = 0; i < TZeichenblatt::geradenSlots; ++i) {
        TGeradenDatenR2& g = b.geradenFeldR2[i];
        const long double w = 0.2L * i;
        // Coefficients of a*x + b*y = c, with the normal turning by 0.2 radians per slot. The 0.1
        // keeps b away from zero, by which gerade divides: the closest case is i = 8 with b =
        // cos(1.6) + 0.1, about 0.07, a very steep line.
        g.gerade = {std::sin(w), std::cos(w) + 0.1L, 0.3L * i - 4};
        g.farbe = i % 2 ? clBlue : clMaroon;
        g.p1 = punkt(-5 + 0.3L * i, -2 + 0.1L * i, i % 2 ? "P" : "G", clRed);
        g.p2 = punkt(1 + 0.1L * i, 0.5L, "Q", clRed);
        const TEingabeArt arten[] = {TEingabeArt::koord, TEingabeArt::punkte, TEingabeArt::vektoren,
                                     TEingabeArt::steigungAbschnitt};
        // The kinds of input take turns, so each kind occurs among the lines as well as among the
        // rays, and with it the extra arrows and points it brings.
        g.art = arten[i % 4];
        // The first 14 slots become full lines, the rest rays.
        if (i < 14)
            b.r2Liste.insertLast(new TGeradenZeichnung(g));
        else
            b.r2Liste.insertLast(new THalbGeradenZeichnung(g));
    }
    const TKreisEingabe kreisArten[] = {TKreisEingabe::krDreiPunkte, TKreisEingabe::krMittePunkt,
                                        TKreisEingabe::krSehneRadius, TKreisEingabe::krMitteRadius};
    for (int i = 0; i < TZeichenblatt::kreisSlots; ++i) {
        TKreisDaten& k = b.kreisFeldR2[i];
        // The circles move right and grow: i = 0 has centre (-8, -2) and radius 1, i = 5 has
        // centre (7, -2) and radius 3.5.
        k.kr = {{-8 + 3.0L * i, -2}, 1 + 0.5L * i};
        k.kreisname = "M";
        k.farbe = clGreen;
        // The three points lie on the circle at its right, top and left, so they agree with the
        // centre and radius whichever kind of input is chosen below.
        k.k1 = punkt(k.kr.mittelpunkt.x + k.kr.radius, -2, "K1", clRed);
        k.k2 = punkt(k.kr.mittelpunkt.x, -2 + k.kr.radius, "K2", clRed);
        k.k3 = punkt(k.kr.mittelpunkt.x - k.kr.radius, -2, "K3", clRed);
        k.k = k.k1;
        k.art = kreisArten[i % 4];
        b.r2Liste.insertLast(new TKreisZeichnung(k));
    }
    for (int i = 0; i < TZeichenblatt::streckenSlots; ++i) {
        TStreckenDatenR2& s = b.streckenFeldR2[i];
        // Each segment climbs 1.5 over a width of 2, and the next starts 2.5 further right. The
        // first four are wrapped as segments, the others as arrows.
        s.strecke = {{-11 + 2.5L * i, -5}, {-9 + 2.5L * i, -3.5L}};
        s.punktname1 = "U";
        s.punktname2 = "V";
        s.streckenFarbe = clBlack;
        s.punktFarbe1 = clBlue;
        s.punktFarbe2 = clBlack;
        if (i < 4)
            b.r2Liste.insertLast(new TStreckenZeichnung(s));
        else
            b.r2Liste.insertLast(new TPFeilZeichnung(s));
    }
    // The foci fit the half axes 3 and 1.5: their distance from the centre is the root of 9 -
    // 2.25, about 2.6, which gives 8 - 2.6 = 5.4 and 8 + 2.6 = 10.6.
    b.ellipseR2 = {{{8, 3.5L}, 3, 1.5L}, clGreen, punkt(5.4L, 3.5L, "F1", clBlue),
                   punkt(10.6L, 3.5L, "F2", clBlue), TEllipsenEingabe::elMitteAchsen, true};
    b.r2Liste.insertLast(new TEllipsenZeichnung(b.ellipseR2));
    // The arc's ends must lie on its circle: (1, 3) is at 0 degrees and (-2, 4.73) at 120 degrees
    // around (-1, 3) with radius 2.
    b.kreisSegmentR2 = {{{{-1, 3}, 2}, {1, 3}, {-2, 4.73L}}, "A", "B", "M", clBlue};
    b.r2Liste.insertLast(new TKreissegmentZeichnung(b.kreisSegmentR2));
    // Around (4, -3.5) the arc runs from 30 to 150 degrees.
    b.kreisSektorR2 = {{{{4, -3.5L}, 2}, {5.73L, -2.5L}, {2.27L, -2.5L}}, "S", "T", "M", clBlue};
    b.r2Liste.insertLast(new TKreisSektorZeichnung(b.kreisSektorR2));
    // Two arcs of the same circle, both counterclockwise: the left one from 150 to 210 degrees,
    // the right one from -30 to 30. Keeping this sense matters, because the chords join the end of
    // the first to the start of the second and the start of the first to the end of the second.
    b.kreisZoneR2.kz = {{{{-1, -3.5L}, 2}, {-2.73L, -2.5L}, {-2.73L, -4.5L}},
                        {{{-1, -3.5L}, 2}, {0.73L, -4.5L}, {0.73L, -2.5L}}};
    b.kreisZoneR2.anf1Name = "P1";
    b.kreisZoneR2.end1Name = "P2";
    b.kreisZoneR2.anf2Name = "P3";
    b.kreisZoneR2.end2Name = "P4";
    b.kreisZoneR2.mitteName = "M";
    b.kreisZoneR2.farbe = clGreen;
    b.r2Liste.insertLast(new TKreisZonenZeichnung(b.kreisZoneR2));
    b.nEck1R2 = {6, 2};
    b.punktFeldToViereckUndPolygon();
    // The draw list gets copies, so polygon1R2 and polygon2R2 remain the sheet's own lists. Each
    // must be filled before it is copied; later changes would not reach the copy.
    b.r2Liste.insertLast(b.polygon1R2.copy());
    for (int i = 0; i < 3; ++i)
        b.polygon2R2.insertLast(new TTPunkt(punkt(6 + i, -5 + (i % 2) * 2, "", clBlue)));
    b.r2Liste.insertLast(b.polygon2R2.copy());
}

QColor farbe(TColor c)
{
    return QColor(farbeRot(c), farbeGruen(c), farbeBlau(c));
}

// The bare drawing: the same primitives with one painter.
class BlosserMaler {
public:
    // The painter is opened on the image here and closed when this object is destroyed. Until then
    // no second painter may be active on the same image, and the image and the view must stay
    // alive.
    BlosserMaler(QImage& bild, const TDrawTermtree& sicht) : p(&bild), sicht(sicht)
    {
        breite = bild.width();
        hoehe = bild.height();
        p.setRenderHint(QPainter::Antialiasing, false);
        schrift.setPixelSize(11);
        p.setFont(schrift);
    }

    int px(long double x) const { return sicht.xKoordinateToXPixel(x); }
    int py(long double y) const { return sicht.yKoordinateToYPixel(y); }

    // Changes the pen only. The brush stays as the last call left it, which is why the outline
    // shapes below set NoBrush themselves.
    void stift(TColor c, int w = 1) { p.setPen(QPen(farbe(c), w)); }

    void koordinatenSystem()
    {
        stift(clSilver);
        p.setBrush(Qt::white);
        // Fills and frames the whole picture, so nothing of the previous round shows through. With
        // the one-pixel pen, a rectangle of breite - 1 covers breite columns.
        p.drawRect(0, 0, breite - 1, hoehe - 1);
        for (int x = (sicht.x0 % 40); x <= breite; x += 40)
            p.drawLine(x, 0, x, hoehe);
        for (int y = (sicht.y0 % 40); y <= hoehe; y += 40)
            p.drawLine(0, y, breite, y);
        stift(clBlue, 2);
        p.drawLine(0, sicht.y0, breite, sicht.y0);
        p.drawLine(sicht.x0, 0, sicht.x0, hoehe);
        stift(clMaroon, 3);
        // Ticks stand 80 pixels apart with labels in steps of 2, so the numbers presume 40 pixels
        // per unit: i = 3 lies 240 pixels right of the origin and reads 6. The range is fixed and
        // does not follow the picture's size; the origin gets no label.
        for (int i = -6; i <= 6; ++i) {
            if (i == 0)
                continue;
            const int x = sicht.x0 + 80 * i;
            p.drawLine(x, sicht.y0 + 5, x, sicht.y0 - 5);
            p.drawText(x, sicht.y0 + 16, QString::number(2 * i));
        }
        for (int i = -3; i <= 3; ++i) {
            if (i == 0)
                continue;
            const int y = sicht.y0 - 80 * i;
            p.drawLine(sicht.x0 - 5, y, sicht.x0 + 5, y);
            p.drawText(sicht.x0 + 5, y + 11, QString::number(2 * i));
        }
    }

    // Draws a filled disc with a black rim and, unless the name is empty, the name on a white cell
    // starting 14 pixels up and left. The text takes the rim's black pen, and drawText wants the
    // baseline, hence the ascent. The brush stays set to the point's colour.
    void punktZeichnen(const TPunkt& k)
    {
        const int x = px(k.v.x);
        const int y = py(k.v.y);
        stift(clBlack);
        p.setBrush(farbe(k.farbe));
        p.drawEllipse(x - 4, y - 4, 8, 8);
        if (k.punktname.empty())
            return;
        const QString text = QString::fromStdString(k.punktname);
        const QFontMetrics m(schrift);
        const QRect zelle(x - 14, y - 14, m.horizontalAdvance(text), m.height());
        p.fillRect(zelle, Qt::white);
        p.drawText(zelle.left(), zelle.top() + m.ascent(), text);
    }

    void linie(TVektorR2 a, TVektorR2 b, TColor c)
    {
        stift(c);
        p.drawLine(px(a.x), py(a.y), px(b.x), py(b.y));
    }

    void pfeil(TVektorR2 a, TVektorR2 b, TColor c)
    {
        const QPointF s(px(a.x), py(a.y));
        const QPointF t(px(b.x), py(b.y));
        // The foot of the arrowhead lies a fifth of the shaft behind the tip, so the head grows
        // with the arrow; with equal ends it shrinks to a point.
        const QPointF basis = t - (t - s) / 5;
        const double w = 0.3490658503988659;
        // Turns the vector from the tip to the foot about the tip. With the tip at (100, 0) and
        // the start at (0, 0), the foot is (80, 0); the angle w, 20 degrees in radians, gives (81,
        // -7) and -w gives (81, 7).
        auto drehen = [&](double winkel) {
            const QPointF d = basis - t;
            return QPoint(int(std::lround(t.x() + d.x() * std::cos(winkel) - d.y() * std::sin(winkel))),
                          int(std::lround(t.y() + d.x() * std::sin(winkel) + d.y() * std::cos(winkel))));
        };
        stift(c);
        p.drawLine(s, t);
        p.drawLine(t.toPoint(), drehen(w));
        p.drawLine(t.toPoint(), drehen(-w));
    }

    void kreis(const TKreisR2& k, TColor c)
    {
        stift(c);
        p.setBrush(Qt::NoBrush);
        // The box starts at the upper edge, which is centre plus radius since y points up in the
        // sheet's coordinates. Columns 100 and 180 give a width of 79, whose outline covers 100 to
        // 179.
        const int l = px(k.mittelpunkt.x - k.radius);
        const int o = py(k.mittelpunkt.y + k.radius);
        p.drawEllipse(l, o, px(k.mittelpunkt.x + k.radius) - l - 1,
                      py(k.mittelpunkt.y - k.radius) - o - 1);
    }

    void bogen(const TKreisBogenR2& kb, TColor c)
    {
        stift(c);
        p.setBrush(Qt::NoBrush);
        const int l = px(kb.kr.mittelpunkt.x - kb.kr.radius);
        const int o = py(kb.kr.mittelpunkt.y + kb.kr.radius);
        const QRectF r(l, o, px(kb.kr.mittelpunkt.x + kb.kr.radius) - l - 1,
                       py(kb.kr.mittelpunkt.y - kb.kr.radius) - o - 1);
        // Angles are measured in sheet coordinates with y up, in degrees counterclockwise from the
        // right. Qt's arcs count the same way, so no sign has to change.
        const auto winkel = [&](TVektorR2 v) {
            return std::atan2(double(v.y - kb.kr.mittelpunkt.y), double(v.x - kb.kr.mittelpunkt.x)) *
                   180 / 3.141592653589793;
        };
        double a = winkel(kb.anfang);
        double spanne = winkel(kb.ende) - a;
        // The arc always runs counterclockwise from anfang to ende. The zone's left arc has angles
        // 150 and -150, so the difference -300 becomes 60. Equal ends give the full circle.
        if (spanne <= 0)
            spanne += 360;
        QPainterPath pfad;
        // Without this move, arcTo would first draw a line from the path's starting position at
        // (0, 0) to the arc.
        pfad.arcMoveTo(r, a);
        pfad.arcTo(r, a, spanne);
        p.drawPath(pfad);
    }

    void strecke(const TStreckenDatenR2& s)
    {
        // The line comes first, so that the end points and their names lie on top of it.
        linie(s.strecke.punkt1, s.strecke.punkt2, s.streckenFarbe);
        punktZeichnen(punkt(s.strecke.punkt1.x, s.strecke.punkt1.y, s.punktname1, s.punktFarbe1));
        punktZeichnen(punkt(s.strecke.punkt2.x, s.strecke.punkt2.y, s.punktname2, s.punktFarbe2));
    }

    void gerade(const TGeradenDatenR2& g, bool ganz)
    {
        const TGeradeInKoordinaten& k = g.gerade;
        // A full line is solved for y at the left and right borders, which requires k.b to be
        // non-zero. A ray is drawn as one line from p1 to the right border, ending 100 pixels
        // above p1's row, without reading its direction.
        if (ganz) {
            const long double xl = sicht.xPixelToXKoordinate(0);
            const long double xr = sicht.xPixelToXKoordinate(breite);
            linie({xl, (k.c - k.a * xl) / k.b}, {xr, (k.c - k.a * xr) / k.b}, g.farbe);
        } else {
            stift(g.farbe);
            p.drawLine(px(g.p1.v.x), py(g.p1.v.y), breite, py(g.p1.v.y) - 100);
        }
        switch (g.art) {
        case TEingabeArt::koord:
            // (k.a, k.b) is the normal of the line, drawn from the origin at five times its
            // length.
            pfeil({0, 0}, {k.a * 5, k.b * 5}, clRed);
            break;
        case TEingabeArt::vektoren:
            // p1 serves as position vector and p2 as direction, attached at p1's tip: for i = 2,
            // (-4.4, -1.8) plus (1.2, 0.5) ends at (-3.2, -1.3).
            pfeil({0, 0}, g.p1.v, clRed);
            pfeil(g.p1.v, {g.p1.v.x + g.p2.v.x, g.p1.v.y + g.p2.v.y}, clLime);
            punktZeichnen(g.p1);
            break;
        case TEingabeArt::punkte:
            punktZeichnen(g.p1);
            punktZeichnen(g.p2);
            break;
        default:
            break;
        }
    }

    // Draws the background first and then the elements in list order, so later ones cover earlier
    // ones. The first matching cast decides; a type derived from another in this chain has to be
    // tested before its base. The walk moves the list's own cursor, so the list cannot be const.
    void alles(TListe& liste)
    {
        koordinatenSystem();
        for (liste.reset(); !liste.endpos(); liste.advance()) {
            TBase* e = liste.getElem();
            if (auto* pt = dynamic_cast<TTPunkt*>(e)) {
                punktZeichnen(pt->punkt);
            } else if (auto* g = dynamic_cast<TGeradenZeichnung*>(e)) {
                gerade(g->geradendaten, true);
            } else if (auto* k = dynamic_cast<TKreisZeichnung*>(e)) {
                const TKreisDaten& d = k->kreisdaten;
                kreis(d.kr, d.farbe);
                punktZeichnen(punkt(d.kr.mittelpunkt.x, d.kr.mittelpunkt.y, d.kreisname, d.farbe));
                // The extra points depend on how the circle was entered: three points, one point,
                // or two points with their radii. krMitteRadius adds nothing to the centre.
                if (d.art == TKreisEingabe::krDreiPunkte) {
                    punktZeichnen(d.k1);
                    punktZeichnen(d.k2);
                    punktZeichnen(d.k3);
                } else if (d.art == TKreisEingabe::krMittePunkt) {
                    punktZeichnen(d.k);
                } else if (d.art == TKreisEingabe::krSehneRadius) {
                    punktZeichnen(d.k1);
                    punktZeichnen(d.k2);
                    linie(d.k1.v, d.kr.mittelpunkt, d.farbe);
                    linie(d.k2.v, d.kr.mittelpunkt, d.farbe);
                }
            } else if (auto* el = dynamic_cast<TEllipsenZeichnung*>(e)) {
                const TEllipsenDaten& d = el->ellipseR2;
                stift(clGreen);
                p.setBrush(Qt::NoBrush);
                const int l = px(d.ellips.mittelpunkt.x - d.ellips.a);
                const int o = py(d.ellips.mittelpunkt.y + d.ellips.b);
                p.drawEllipse(l, o, px(d.ellips.mittelpunkt.x + d.ellips.a) - l - 1,
                              py(d.ellips.mittelpunkt.y - d.ellips.b) - o - 1);
                punktZeichnen(punkt(d.ellips.mittelpunkt.x, d.ellips.mittelpunkt.y, "M", clGreen));
                punktZeichnen(d.f1);
                punktZeichnen(d.f2);
            } else if (auto* seg = dynamic_cast<TKreissegmentZeichnung*>(e)) {
                const TKreisSegmentDaten& d = seg->kreisSegmentDaten;
                // The whole circle goes down first in fuchsia, then the arc and the chord are
                // drawn over it in the figure's own colour.
                kreis(d.kb.kr, clFuchsia);
                punktZeichnen(punkt(d.kb.kr.mittelpunkt.x, d.kb.kr.mittelpunkt.y, d.mitteName,
                                    clFuchsia));
                bogen(d.kb, d.farbe);
                strecke({{d.kb.anfang, d.kb.ende}, d.anfName, d.endName, d.farbe, clBlue, clBlack});
            } else if (auto* sek = dynamic_cast<TKreisSektorZeichnung*>(e)) {
                const TKreisSektorDaten& d = sek->kreisSektorDaten;
                kreis(d.kb.kr, clFuchsia);
                punktZeichnen(punkt(d.kb.kr.mittelpunkt.x, d.kb.kr.mittelpunkt.y, d.mitteName,
                                    clFuchsia));
                bogen(d.kb, d.farbe);
                // The two radii both start at the centre, so strecke marks and names that point
                // again each time.
                strecke({{d.kb.kr.mittelpunkt, d.kb.anfang}, d.mitteName, d.anfName, d.farbe,
                         clBlue, clBlack});
                strecke({{d.kb.kr.mittelpunkt, d.kb.ende}, d.mitteName, d.endName, d.farbe, clBlue,
                         clBlack});
            } else if (auto* z = dynamic_cast<TKreisZonenZeichnung*>(e)) {
                const TKreisZonenDaten& d = z->kreisZonenDaten;
                kreis(d.kz.bogen1.kr, clFuchsia);
                punktZeichnen(punkt(d.kz.bogen1.kr.mittelpunkt.x, d.kz.bogen1.kr.mittelpunkt.y,
                                    d.mitteName, clFuchsia));
                bogen(d.kz.bogen1, d.farbe);
                bogen(d.kz.bogen2, d.farbe);
                // These chords close the zone: one from the end of the first arc to the start of
                // the second, the other between the two remaining ends.
                strecke({{d.kz.bogen1.ende, d.kz.bogen2.anfang}, d.end1Name, d.anf2Name, d.farbe,
                         clBlue, clBlack});
                strecke({{d.kz.bogen1.anfang, d.kz.bogen2.ende}, d.anf1Name, d.end2Name, d.farbe,
                         clBlue, clBlack});
            } else if (auto* h = dynamic_cast<THalbGeradenZeichnung*>(e)) {
                gerade(h->halbgeradendaten, false);
            } else if (auto* s = dynamic_cast<TStreckenZeichnung*>(e)) {
                strecke(s->streckenDaten);
            } else if (auto* pf = dynamic_cast<TPFeilZeichnung*>(e)) {
                pfeil(pf->pfeilDaten.strecke.punkt1, pf->pfeilDaten.strecke.punkt2,
                      pf->pfeilDaten.streckenFarbe);
            } else if (auto* l = dynamic_cast<TListe*>(e)) {
                std::vector<const TPunkt*> ecken;
                for (l->reset(); !l->endpos(); l->advance())
                    ecken.push_back(&static_cast<TTPunkt*>(l->getElem())->punkt);
                // Each round draws one edge and then marks its far corner; the modulo leads the
                // last edge back to corner 0. An empty list draws nothing.
                for (std::size_t i = 0; i < ecken.size(); ++i) {
                    const TPunkt& a = *ecken[i];
                    const TPunkt& b = *ecken[(i + 1) % ecken.size()];
                    linie(a.v, b.v, clBlue);
                    punktZeichnen(b);
                }
            }
        }
    }

private:
    // Declared first and therefore destroyed last; its destructor ends the painting on the image.
    QPainter p;
    const TDrawTermtree& sicht;
    QFont schrift;
    int breite = 0;
    int hoehe = 0;
};

void guiAnwendung()
{
    // Static because Qt refers to these for as long as the application exists.
    static int argc = 1;
    static char name[] = "zeichenblattBench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

void BM_ZeichenblattNeuZeichnen(benchmark::State& state)
{
    // Called in each benchmark, as the main function comes from a macro and has no place for
    // set-up of its own.
    guiAnwendung();
    TZeichenblatt blatt;
    fuellen(blatt);
    for (auto _ : state) {
        blatt.neuZeichnen();
        benchmark::DoNotOptimize(blatt.bild().picture().constBits());
    }
    // Reports the number of list elements beside the time, so results for different fillings are
    // not confused.
    state.counters["Objekte"] = blatt.r2Liste.count();
}
BENCHMARK(BM_ZeichenblattNeuZeichnen)->Unit(benchmark::kMicrosecond);

void BM_BlossesQPainterZeichnen(benchmark::State& state)
{
    guiAnwendung();
    TZeichenblatt blatt;
    fuellen(blatt);
    QImage bild(blatt.bild().width(), blatt.bild().height(), QImage::Format_RGB32);
    for (auto _ : state) {
        // Made anew in each round, so the painter's set-up is timed too. Its destruction at the
        // end of the round releases the image before the next painter opens on it.
        BlosserMaler maler(bild, blatt.ansicht());
        maler.alles(blatt.r2Liste);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_BlossesQPainterZeichnen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
