#include "plane/zeichenblatt.h"

#include "plane/R2Unit.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace test_zeichenblattTest {

namespace {

// The sheet without grid and axes unless asked, so that a test sees only
// its own objects; input quantities switchable.
class TestBlatt : public TZeichenblatt {
public:
    bool gitter = false;
    bool achsen = false;
    bool eingabegroessen = true;

    TCanvas& c() { return bild().canvas; }
    int x(long double k) const { return ansicht().xKoordinateToXPixel(k); }
    int y(long double k) const { return ansicht().yKoordinateToYPixel(k); }
    // Whether any pixel of the rectangle (inclusive) is not white.
    bool bemalt(int x1, int y1, int x2, int y2)
    {
        for (int j = y1; j <= y2; ++j)
            for (int i = x1; i <= x2; ++i)
                if (c().pixel(i, j) != clWhite && c().pixel(i, j) != -1)
                    return true;
        return false;
    }
    int anzahl(TColor farbe)
    {
        int n = 0;
        for (int j = 0; j < bild().height(); ++j)
            for (int i = 0; i < bild().width(); ++i)
                if (c().pixel(i, j) == farbe)
                    ++n;
        return n;
    }

    // The polygon as the sheet paints it, and edge by edge with every
    // vertex dot, the plain way.
    void polygon(TListe& liste, TColor farbe) { polygonZeichnen(liste, farbe); }
    void polygonKanteFuerKante(TListe& liste, TColor farbe)
    {
        std::vector<const TPunkt*> ecken;
        for (liste.reset(); !liste.endpos(); liste.advance())
            ecken.push_back(&static_cast<const TTPunkt*>(liste.getElem())->punkt);
        for (std::size_t i = 1; i < ecken.size(); ++i) {
            linieZeichnen({ecken[i - 1]->v, ecken[i]->v}, farbe);
            punktZeichnen(*ecken[i]);
        }
        linieZeichnen({ecken.back()->v, ecken.front()->v}, farbe);
        punktZeichnen(*ecken.front());
    }

protected:
    bool mitGitterlinien() const override { return gitter; }
    bool mitAchsen() const override { return achsen; }
    bool mitEingabegroessen() const override { return eingabegroessen; }
};

class Zeichenblatt : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_plane";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
    }

    TestBlatt blatt;
};

TPunkt punkt(long double x, long double y, const std::string& name, TColor farbe)
{
    return TPunkt{{x, y}, TPunktArt::SonstigerPunkt, name, farbe};
}

TStreckenDatenR2 strecke(TVektorR2 a, TVektorR2 b, TColor farbe, const std::string& n1 = "",
                         const std::string& n2 = "")
{
    TStreckenDatenR2 s;
    s.strecke = {a, b};
    s.streckenFarbe = farbe;
    s.punktname1 = n1;
    s.punktname2 = n2;
    s.punktFarbe1 = clBlue;
    s.punktFarbe2 = clRed;
    return s;
}

TEST_F(Zeichenblatt, StartsWithSizedSlotsAndTheStandardView)
{
    EXPECT_EQ(blatt.punktFeldR2.size(), 7u);
    EXPECT_EQ(blatt.geradenFeldR2.size(), 28u);
    EXPECT_EQ(blatt.kreisFeldR2.size(), 6u);
    EXPECT_EQ(blatt.streckenFeldR2.size(), 8u);
    EXPECT_EQ(blatt.bild().width(), 960);
    EXPECT_EQ(blatt.bild().height(), 480);
    EXPECT_TRUE(blatt.istStandardAnsicht());
    EXPECT_EQ(blatt.x(0), 480);
    EXPECT_EQ(blatt.y(0), 240);
    EXPECT_TRUE(blatt.r2Liste.empty());
    EXPECT_EQ(blatt.mausAktion, TMausAktion::nichts);

    // Sides are rounded down to an even number of grid steps.
    TZeichenblatt krumm(1000, 530);
    EXPECT_EQ(krumm.bild().width(), 960);
    EXPECT_EQ(krumm.bild().height(), 480);
}

TEST_F(Zeichenblatt, CircleSegmentAndNamedPointsStandWhereTheMappingPutsThem)
{
    TKreisDaten k;
    k.kr = {{0, 0}, 2};
    k.farbe = clRed;
    k.art = TKreisEingabe::krMitteRadius;
    blatt.r2Liste.insertLast(new TKreisZeichnung(k));
    blatt.r2Liste.insertLast(new TStreckenZeichnung(strecke({-3, -4}, {3, -4}, clLime, "P", "Q")));
    blatt.neuZeichnen();

    auto& c = blatt.c();
    // the circle: radius 80 pixels around the centre pixel (480, 240)
    // (the outline's right and bottom edge lie one pixel inside the corner)
    EXPECT_EQ(c.pixel(blatt.x(2) - 1, 240), clRed);
    EXPECT_EQ(c.pixel(480, blatt.y(2)), clRed);
    EXPECT_EQ(c.pixel(blatt.x(-2), 240), clRed);
    EXPECT_EQ(c.pixel(480, blatt.y(-2) - 1), clRed);
    EXPECT_EQ(c.pixel(520, 200), clWhite);  // inside, outline only
    // the centre point: a red disc with a black rim
    EXPECT_EQ(c.pixel(480, 240), clRed);
    EXPECT_EQ(c.pixel(476, 240), clBlack);
    // the segment on row 400 from column 360 to 600
    EXPECT_EQ(blatt.y(-4), 400);
    EXPECT_EQ(c.pixel(420, 400), clLime);
    EXPECT_EQ(c.pixel(540, 400), clLime);
    EXPECT_EQ(c.pixel(300, 400), clWhite);
    // its end points in their colours, their names above left
    EXPECT_EQ(c.pixel(360, 400), clBlue);
    EXPECT_EQ(c.pixel(600, 400), clRed);
    EXPECT_TRUE(blatt.bemalt(346, 386, 353, 398));
    EXPECT_TRUE(blatt.bemalt(586, 386, 593, 398));
    EXPECT_FALSE(blatt.bemalt(350, 405, 358, 420));
}

TEST_F(Zeichenblatt, LabelsGoWhereThereIsRoom)
{
    // Each point alone on an empty sheet; the label is written in the
    // canvas font on a white box whose top-left corner is given.
    struct Fall {
        int px;
        int py;
        const char* name;
        int textX;
        int textY;
    };
    const Fall faelle[] = {
        {10, 10, "A", 24, 24},      // no room above or left: below right
        {100, 100, "S1", 83, 83},   // above left
        {100, 10, "B", 86, 24},     // no room above: below left
        {10, 100, "C", 24, 86},     // no room left: above right
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        blatt.r2Liste.clear();
        const long double kx = (f.px - 480) / 40.0L;
        const long double ky = (240 - f.py) / 40.0L;
        blatt.r2Liste.insertLast(new TTPunkt(punkt(kx, ky, f.name, clFuchsia)));
        blatt.neuZeichnen();

        TestBlatt leer;
        leer.neuZeichnen();
        TCanvas& e = leer.c();
        e.pen = TPen{};
        e.brush = TBrush{clFuchsia, TBrushStyle::bsSolid};
        e.font = TFont{};
        e.ellipse(f.px - 4, f.py - 4, f.px + 4, f.py + 4);
        e.brush.color = clWhite;
        e.textOut(f.textX, f.textY, f.name);
        EXPECT_TRUE(blatt.bild().picture() == leer.bild().picture());
    }
}

TEST_F(Zeichenblatt, FullLinesSpanThePicture)
{
    TGeradenDatenR2 senkrecht;
    senkrecht.gerade = {2, 0, 4};  // x = 2
    senkrecht.farbe = clRed;
    senkrecht.art = TEingabeArt::steigungAbschnitt;
    TGeradenDatenR2 schraeg;
    schraeg.gerade = {-1, 2, 2};  // y = x/2 + 1
    schraeg.farbe = clBlue;
    schraeg.art = TEingabeArt::steigungAbschnitt;
    TGeradenDatenR2 keine;  // a = b = 0: no line at all
    keine.art = TEingabeArt::steigungAbschnitt;
    blatt.r2Liste.insertLast(new TGeradenZeichnung(senkrecht));
    blatt.r2Liste.insertLast(new TGeradenZeichnung(schraeg));
    blatt.r2Liste.insertLast(new TGeradenZeichnung(keine));
    blatt.neuZeichnen();

    auto& c = blatt.c();
    const int spalte = blatt.x(2);
    for (int zeile : {0, 100, 300, 479})
        EXPECT_EQ(c.pixel(spalte, zeile), clRed) << zeile;
    EXPECT_EQ(c.pixel(0, blatt.y(-5)), clBlue);   // x = -12
    EXPECT_EQ(c.pixel(800, blatt.y(5)), clBlue);  // x = 8
    EXPECT_EQ(blatt.anzahl(clBlack), 0);
}

TEST_F(Zeichenblatt, RaysAreClippedAtTheBorder)
{
    struct Fall {
        const char* name;
        TVektorR2 start;
        TVektorR2 richtung;
        int ausX1, ausY1, ausX2, ausY2;  // a region that must be painted (or -1)
        bool sichtbar;
    };
    // The picture shows x from -12 to 12 and y from -6 to 6.
    const Fall faelle[] = {
        {"links draussen nach rechts", {-20, 1}, {1, 0}, 0, 200, 959, 200, true},
        {"links draussen nach links", {-20, 1}, {-1, 0}, 0, 0, 0, 0, false},
        {"rechts draussen nach links", {20, 1}, {-3, 0}, 0, 200, 959, 200, true},
        {"oben draussen nach oben", {1, 10}, {0, 2}, 0, 0, 0, 0, false},
        {"oben draussen nach unten", {1, 10}, {0, -2}, 520, 0, 520, 479, true},
        {"unten draussen nach oben", {1, -10}, {0, 1}, 520, 0, 520, 479, true},
        {"auf dem linken Rand nach rechts", {-12, 1}, {1, 0}, 0, 200, 959, 200, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        blatt.r2Liste.clear();
        TGeradenDatenR2 h;
        h.art = TEingabeArt::vektoren;
        h.p1.v = f.start;
        h.p2.v = f.richtung;
        h.farbe = clRed;
        blatt.eingabegroessen = false;
        blatt.r2Liste.insertLast(new THalbGeradenZeichnung(h));
        blatt.neuZeichnen();
        const int rot = blatt.anzahl(clRed);
        if (!f.sichtbar) {
            EXPECT_EQ(rot, 0);
            continue;
        }
        EXPECT_EQ(blatt.c().pixel(f.ausX1, f.ausY1), clRed);
        EXPECT_EQ(blatt.c().pixel(f.ausX2, f.ausY2), clRed);
        EXPECT_EQ(blatt.c().pixel((f.ausX1 + f.ausX2) / 2, (f.ausY1 + f.ausY2) / 2), clRed);
    }

    // A ray inside the picture runs only one way: from (0; 0) along (1; 1).
    blatt.r2Liste.clear();
    TGeradenDatenR2 h;
    h.art = TEingabeArt::punkte;
    h.p1.v = {0, 0};
    h.p2.v = {1, 1};
    h.farbe = clRed;
    blatt.r2Liste.insertLast(new THalbGeradenZeichnung(h));
    blatt.neuZeichnen();
    EXPECT_EQ(blatt.c().pixel(blatt.x(3), blatt.y(3)), clRed);
    EXPECT_EQ(blatt.c().pixel(blatt.x(-3), blatt.y(-3)), clWhite);
}

TEST_F(Zeichenblatt, InputQuantitiesOfALineFollowTheSwitch)
{
    TGeradenDatenR2 g;
    g.art = TEingabeArt::punkte;
    g.gerade = {0, 1, 1};  // y = 1
    g.farbe = clBlack;
    g.p1 = punkt(-2, 1, "", clRed);
    g.p2 = punkt(3, 1, "", clRed);
    blatt.r2Liste.insertLast(new TGeradenZeichnung(g));

    blatt.eingabegroessen = false;
    blatt.neuZeichnen();
    EXPECT_EQ(blatt.anzahl(clRed), 0);
    blatt.eingabegroessen = true;
    blatt.neuZeichnen();
    EXPECT_EQ(blatt.c().pixel(blatt.x(-2), blatt.y(1)), clRed);
    EXPECT_EQ(blatt.c().pixel(blatt.x(3), blatt.y(1)), clRed);

    // vektoren: red position arrow from the origin, lime direction arrow
    blatt.r2Liste.clear();
    g.art = TEingabeArt::vektoren;
    g.p1 = punkt(2, 2, "G", clBlue);
    g.p2 = punkt(4, 0, "", clBlack);
    blatt.r2Liste.insertLast(new THalbGeradenZeichnung(g));
    blatt.neuZeichnen();
    EXPECT_EQ(blatt.c().pixel(blatt.x(1), blatt.y(1)), clRed);
    EXPECT_EQ(blatt.c().pixel(blatt.x(4), blatt.y(2)), clLime);
    EXPECT_EQ(blatt.c().pixel(blatt.x(2), blatt.y(2)), clBlue);

    // koord: the normal vector, 5 units long, from the foot of the
    // perpendicular from the origin: the line y = 1 gets a red arrow up the
    // y axis from (0; 1) to (0; 6).
    blatt.r2Liste.clear();
    g.art = TEingabeArt::koord;
    blatt.r2Liste.insertLast(new TGeradenZeichnung(g));
    blatt.neuZeichnen();
    EXPECT_EQ(blatt.c().pixel(480, blatt.y(3)), clRed);
    EXPECT_EQ(blatt.c().pixel(480, blatt.y(5.5L)), clRed);
    EXPECT_EQ(blatt.c().pixel(480, blatt.y(0.5L)), clWhite);
}

TEST_F(Zeichenblatt, ArrowOfTheZeroVectorIsAHeadAtTheOrigin)
{
    blatt.r2Liste.insertLast(new TPFeilZeichnung(strecke({0, 0}, {0, 0}, clRed)));
    blatt.neuZeichnen();
    // the arms run from (480, 240) back towards (440, 240), 20 degrees apart
    EXPECT_EQ(blatt.c().pixel(461, 233), clRed);
    EXPECT_EQ(blatt.c().pixel(461, 247), clRed);
    EXPECT_EQ(blatt.c().pixel(461, 240), clWhite);
    EXPECT_FALSE(blatt.bemalt(482, 230, 520, 250));

    // an ordinary arrow: shaft and a head at its second point
    blatt.r2Liste.clear();
    blatt.r2Liste.insertLast(new TPFeilZeichnung(strecke({0, 0}, {5, 0}, clRed)));
    blatt.neuZeichnen();
    EXPECT_EQ(blatt.c().pixel(560, 240), clRed);
    // the arms from the tip (680, 240) towards (642, 226) and (642, 254)
    EXPECT_EQ(blatt.c().pixel(661, 233), clRed);
    EXPECT_EQ(blatt.c().pixel(661, 247), clRed);
    EXPECT_EQ(blatt.c().pixel(440, 240), clWhite);
}

TEST_F(Zeichenblatt, EllipseIsGreenWhateverItsColour)
{
    TEllipsenDaten e;
    e.ellips = {{0, 0}, 4, 2};
    e.farbe = clRed;
    e.f1 = punkt(-3, 0, "F1", clBlue);
    e.f2 = punkt(3, 0, "F2", clBlue);
    blatt.r2Liste.insertLast(new TEllipsenZeichnung(e));
    blatt.neuZeichnen();
    EXPECT_EQ(blatt.anzahl(clRed), 0);
    EXPECT_EQ(blatt.c().pixel(blatt.x(4) - 1, 240), clGreen);
    EXPECT_EQ(blatt.c().pixel(480, blatt.y(2)), clGreen);
    EXPECT_EQ(blatt.c().pixel(480, 240), clGreen);  // the centre "M"
    EXPECT_EQ(blatt.anzahl(clBlue), 0);             // foci only on request

    blatt.r2Liste.clear();
    e.brennPunkteZeichnen = true;
    blatt.r2Liste.insertLast(new TEllipsenZeichnung(e));
    blatt.neuZeichnen();
    EXPECT_EQ(blatt.c().pixel(blatt.x(-3), 240), clBlue);
    EXPECT_EQ(blatt.c().pixel(blatt.x(3), 240), clBlue);
}

TEST_F(Zeichenblatt, ArcsRunCounterClockwiseFromTheirStart)
{
    // The quarter from (4; 0) to (0; 4) of the circle of radius 4: only the
    // upper right part of the outline is painted.
    TKreisSegmentDaten ks;
    ks.kb = {{{0, 0}, 4}, {4, 0}, {0, 4}};
    ks.farbe = clRed;
    ks.anfName = "A";
    ks.endName = "B";
    ks.mitteName = "M";
    blatt.eingabegroessen = false;
    blatt.r2Liste.insertLast(new TKreissegmentZeichnung(ks));
    blatt.neuZeichnen();
    const int d = 113;  // 160 pixels times cos 45°
    EXPECT_TRUE(blatt.bemalt(480 + d - 2, 240 - d - 2, 480 + d + 2, 240 - d + 2));
    EXPECT_FALSE(blatt.bemalt(480 - d - 2, 240 - d - 2, 480 - d + 2, 240 - d + 2));
    EXPECT_FALSE(blatt.bemalt(480 - d - 2, 240 + d - 2, 480 - d + 2, 240 + d + 2));
    EXPECT_FALSE(blatt.bemalt(480 + d - 2, 240 + d - 2, 480 + d + 2, 240 + d + 2));
    // the chord's ends: blue at the start, black at the end
    EXPECT_EQ(blatt.c().pixel(blatt.x(4), 240), clBlue);
    EXPECT_EQ(blatt.c().pixel(480, blatt.y(4)), clBlack);

    // With the input quantities the whole circle lies under the arc in
    // fuchsia; the arc itself keeps its colour.
    blatt.eingabegroessen = true;
    blatt.neuZeichnen();
    EXPECT_TRUE(blatt.bemalt(480 - d - 2, 240 + d - 2, 480 - d + 2, 240 + d + 2));
    int rotAufDemBogen = 0;
    for (int j = 240 - d - 2; j <= 240 - d + 2; ++j)
        for (int i = 480 + d - 2; i <= 480 + d + 2; ++i)
            rotAufDemBogen += blatt.c().pixel(i, j) == clRed;
    EXPECT_GT(rotAufDemBogen, 0);
}

TEST_F(Zeichenblatt, SectorAndZoneJoinTheirArcs)
{
    TKreisSektorDaten sektor;
    sektor.kb = {{{0, 0}, 4}, {0, 4}, {-4, 0}};  // upper left quarter
    sektor.farbe = clRed;
    blatt.eingabegroessen = false;
    blatt.r2Liste.insertLast(new TKreisSektorZeichnung(sektor));
    blatt.neuZeichnen();
    EXPECT_EQ(blatt.c().pixel(480, blatt.y(2)), clRed);      // radius to the start
    EXPECT_EQ(blatt.c().pixel(blatt.x(-2), 240), clRed);     // radius to the end
    EXPECT_TRUE(blatt.bemalt(480 - 115, 240 - 115, 480 - 111, 240 - 111));
    EXPECT_FALSE(blatt.bemalt(480 + 111, 240 - 115, 480 + 115, 240 - 111));

    // The zone between the chords y = 3 and y = -3 of the circle of radius 5.
    blatt.r2Liste.clear();
    TKreisZonenDaten z;
    z.kz.bogen1 = {{{0, 0}, 5}, {-4, 3}, {-4, -3}};  // left arc
    z.kz.bogen2 = {{{0, 0}, 5}, {4, -3}, {4, 3}};    // right arc
    z.farbe = clRed;
    blatt.r2Liste.insertLast(new TKreisZonenZeichnung(z));
    blatt.neuZeichnen();
    EXPECT_EQ(blatt.c().pixel(480, blatt.y(3)), clRed);   // upper chord
    EXPECT_EQ(blatt.c().pixel(480, blatt.y(-3)), clRed);  // lower chord
    EXPECT_EQ(blatt.c().pixel(blatt.x(-5), 240), clRed);  // left arc
    EXPECT_EQ(blatt.c().pixel(blatt.x(5) - 1, 240), clRed);  // right arc
    EXPECT_EQ(blatt.c().pixel(480, blatt.y(5)), clWhite); // no arc at the top
}

TEST_F(Zeichenblatt, PolygonRedrawsTheSameClosedOutline)
{
    TListe dreieck;
    dreieck.insertLast(new TTPunkt(punkt(-4, -2, "A", clBlue)));
    dreieck.insertLast(new TTPunkt(punkt(4, -2, "B", clBlue)));
    dreieck.insertLast(new TTPunkt(punkt(0, 4, "C", clBlue)));
    blatt.r2Liste.insertLast(dreieck.copy());
    blatt.neuZeichnen();
    const QImage erstes = blatt.bild().picture().copy();
    EXPECT_EQ(blatt.c().pixel(480, blatt.y(-2)), clBlue);          // A-B
    EXPECT_EQ(blatt.c().pixel(blatt.x(-2), blatt.y(1)), clBlue);   // C-A, the closing line
    for (int i = 0; i < 5; ++i)
        blatt.neuZeichnen();
    EXPECT_TRUE(blatt.bild().picture() == erstes);
    auto* liste = dynamic_cast<TListe*>(blatt.r2Liste.getElemFirst());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->count(), 3);
}

// A polygon with thousands of vertices, several on one pixel, leaves out
// what would not change a pixel: the picture is the one painted edge by
// edge. (Among the vertices: a named one, one of another colour, and a
// jump across the picture.)
TEST_F(Zeichenblatt, DensePolygonPaintsTheSamePixelsAsEdgeByEdge)
{
    TListe ecken;
    const int n = 4000;
    for (int k = 0; k < n; ++k) {
        const long double w = 2 * 3.14159265358979323846L * k / n;
        const std::string name = k == 1000 ? "P" : "";
        const TColor farbe = k == 2000 ? clRed : clBlue;
        const long double r = k == 3000 ? 1 : 5;
        ecken.insertLast(new TTPunkt(punkt(r * std::cos(w), r * std::sin(w), name, farbe)));
    }
    TestBlatt kantenweise;
    blatt.polygon(ecken, clBlack);
    kantenweise.polygonKanteFuerKante(ecken, clBlack);
    EXPECT_TRUE(blatt.bild().picture() == kantenweise.bild().picture());
    EXPECT_TRUE(blatt.bemalt(blatt.x(5) - 4, blatt.y(0) - 4, blatt.x(5) + 4, blatt.y(0) + 4));
}

TEST_F(Zeichenblatt, ObjectsOfOneDrawingArePaintedInReverseOrder)
{
    // Two segments on the same pixels: inserted at the cursor, the second
    // goes in front of the first and is painted first.
    blatt.r2Liste.insert(new TStreckenZeichnung(strecke({-3, 0}, {3, 0}, clRed)));
    blatt.r2Liste.insert(new TStreckenZeichnung(strecke({-3, 0}, {3, 0}, clBlue)));
    blatt.r2Liste.insert(new TString("kein Zeichenobjekt"));  // skipped
    blatt.neuZeichnen();
    EXPECT_EQ(blatt.c().pixel(480, 240), clRed);
    EXPECT_TRUE(blatt.r2Liste.endpos());

    // A second drawing after a redraw is appended behind the first.
    blatt.r2Liste.insert(new TStreckenZeichnung(strecke({-3, 0}, {3, 0}, clLime)));
    blatt.neuZeichnen();
    EXPECT_EQ(blatt.c().pixel(480, 240), clLime);
}

TEST_F(Zeichenblatt, ObjektResetEmptiesNamesAndKindsOnly)
{
    blatt.streckenFeldR2[0] = strecke({1, 1}, {2, 2}, clRed, "P", "Q");
    blatt.geradenFeldR2[27].art = TEingabeArt::punkte;
    blatt.geradenFeldR2[27].p1.punktname = "G";
    blatt.geradenFeldR2[27].gerade = {1, 2, 3};
    blatt.kreisFeldR2[5].art = TKreisEingabe::krDreiPunkte;
    blatt.kreisFeldR2[5].kreisname = "K";
    blatt.kreisFeldR2[5].kr = {{1, 2}, 3};
    blatt.punktFeldR2[6] = punkt(5, 6, "S", clRed);
    blatt.zoomPunkt = {7, 8};

    blatt.objektReset();
    EXPECT_EQ(blatt.streckenFeldR2[0].punktname1, "");
    EXPECT_EQ(blatt.streckenFeldR2[0].punktname2, "");
    EXPECT_EQ(blatt.streckenFeldR2[0].strecke, (TPunktePaarR2{{1, 1}, {2, 2}}));
    EXPECT_EQ(blatt.geradenFeldR2[27].art, TEingabeArt::keineEingabe);
    EXPECT_EQ(blatt.geradenFeldR2[27].p1.punktname, "");
    EXPECT_EQ(blatt.geradenFeldR2[27].gerade, (TGeradeInKoordinaten{1, 2, 3}));
    EXPECT_EQ(blatt.kreisFeldR2[5].art, TKreisEingabe::krKeineEingabe);
    EXPECT_EQ(blatt.kreisFeldR2[5].kreisname, "");
    EXPECT_EQ(blatt.kreisFeldR2[5].kr, (TKreisR2{{1, 2}, 3}));
    EXPECT_EQ(blatt.punktFeldR2[6], punkt(5, 6, "", clRed));
    EXPECT_EQ(blatt.zoomPunkt, (TVektorR2{7, 8}));

    // A segment wrapped after the reset shows no end points.
    blatt.r2Liste.insertLast(new TStreckenZeichnung(blatt.streckenFeldR2[0]));
    blatt.neuZeichnen();
    EXPECT_EQ(blatt.anzahl(clBlue), 0);
    EXPECT_GT(blatt.anzahl(clRed), 0);
}

TEST_F(Zeichenblatt, DrawingObjectsKeepTheirCopyOfTheSlot)
{
    blatt.streckenFeldR2[1] = strecke({0, 0}, {2, 0}, clRed);
    auto* objekt = new TStreckenZeichnung(blatt.streckenFeldR2[1]);
    blatt.r2Liste.insert(objekt);
    blatt.streckenFeldR2[1] = strecke({0, 3}, {2, 3}, clBlue, "X", "Y");
    EXPECT_EQ(objekt->streckenDaten, strecke({0, 0}, {2, 0}, clRed));
}

TEST_F(Zeichenblatt, TriangleAndQuadrilateralFromThePointSlots)
{
    blatt.punktFeldR2[0] = punkt(0, 0, "", clRed);
    blatt.punktFeldR2[1] = punkt(4, 0, "", clRed);
    blatt.punktFeldR2[2] = punkt(0, 3, "", clRed);
    blatt.punktFeldR2[3] = punkt(-1, 2, "", clRed);
    blatt.punktFeldToDreieckUndPolygon();
    const TDreieckR2 d = blatt.punktFeldToDreieckUndPolygon();
    EXPECT_EQ(d, (TDreieckR2{{0, 0}, {4, 0}, {0, 3}}));
    ASSERT_EQ(blatt.polygon1R2.count(), 3);
    const char* namen[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 3; ++i) {
        auto* p = static_cast<TTPunkt*>(blatt.polygon1R2.getElemN(i));
        EXPECT_EQ(p->punkt, punkt(blatt.punktFeldR2[i].v.x, blatt.punktFeldR2[i].v.y, namen[i],
                                  clBlue));
    }
    const TViereckR2 v = blatt.punktFeldToViereckUndPolygon();
    EXPECT_EQ(v.punkt4, (TVektorR2{-1, 2}));
    EXPECT_EQ(blatt.polygon1R2.count(), 4);
    EXPECT_EQ(blatt.punktFeldR2[3].punktname, "D");
    EXPECT_EQ(blatt.punktFeldR2[3].farbe, clBlue);
}

TEST_F(Zeichenblatt, ZeichnenFitsTheZoomPointWithEqualUnits)
{
    blatt.zoomPunkt = {30, 5};
    blatt.zeichnen();
    EXPECT_EQ(blatt.ansicht().xLaenge, blatt.ansicht().yLaenge);
    EXPECT_GT(blatt.ansicht().xLaenge, 1);
    const int rechts = blatt.x(30);
    EXPECT_GE(rechts, 0);
    EXPECT_LT(rechts, 960);

    // a later small figure starts again from the standard system
    blatt.zoomPunkt = {3, 2};
    blatt.zeichnen();
    EXPECT_TRUE(blatt.istStandardAnsicht());
}

TEST_F(Zeichenblatt, FarAwayObjectsDoNotBreakTheRedraw)
{
    TKreisDaten riesig;
    riesig.kr = {{0, 0}, 1e12L};
    riesig.farbe = clRed;
    blatt.r2Liste.insertLast(new TKreisZeichnung(riesig));
    TGeradenDatenR2 steil;
    steil.gerade = {1, 1e-30L, 0};
    steil.farbe = clBlue;
    blatt.r2Liste.insertLast(new TGeradenZeichnung(steil));
    blatt.r2Liste.insertLast(new TTPunkt(punkt(1e300L, -1e300L, "F", clRed)));
    blatt.r2Liste.insertLast(new TPFeilZeichnung(strecke({0, 0}, {1e20L, 1e20L}, clLime)));
    TKreisSegmentDaten bogen;
    bogen.kb = {{{0, 0}, 1e9L}, {1e9L, 0}, {0, 1e9L}};
    blatt.r2Liste.insertLast(new TKreissegmentZeichnung(bogen));
    blatt.neuZeichnen();
    EXPECT_TRUE(blatt.r2Liste.endpos());
}

TEST(TR2Methoden, MaximumTakesTheLargestAbsoluteCoordinates)
{
    TR2Methoden r2;
    EXPECT_EQ(r2.maximum(TVektorR2{-3, 1}, TVektorR2{2, -5}), (TVektorR2{3, 5}));
    EXPECT_EQ(r2.maximum(TVektorR2{1, 1}, TVektorR2{2, 0}, TVektorR2{0, -7}), (TVektorR2{2, 7}));
    EXPECT_EQ(r2.maximum(TVektorR2{1, 1}, TVektorR2{2, 0}, TVektorR2{0, -7}, TVektorR2{-9, 0}),
              (TVektorR2{9, 7}));
    EXPECT_EQ(r2.maximum(TPunktePaarR2{{0, 0}, {1, -2}}, TPunktePaarR2{{-4, 1}, {0, 0}}),
              (TVektorR2{4, 2}));
    EXPECT_EQ(r2.maximum(TPunktePaarR2{{0, 0}, {1, -2}}, TPunktePaarR2{{-4, 1}, {0, 0}},
                         TPunktePaarR2{{0, 6}, {0, 0}}),
              (TVektorR2{4, 6}));
}

}  // namespace

}  // namespace test_zeichenblattTest
