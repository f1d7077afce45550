/*
 * Sends clicks, redraws and refreshes through the plotter's engine in a view of fixed scale, so
 * that every expected pixel can be computed from coordinates. A test fills the graph list, sets
 * the mouse mode and clicks; the outcome is read from the list, the recorded messages, the lines
 * under the picture or the picture itself. The coordinate system has to be drawn before the first
 * graph, or that graph would change the scale and with it all pixel positions. The last test reads
 * the state from which the page shows or hides its controls.
 */
#include "plotter/plotterGraphen.h"

#include "linalg2d/punktRecords.h"
#include "platform/numbertext.h"
#include "platform/services.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_plotterWerkzeugeTest {

// The mouse tools, the hatching and the histogram of the plotter's engine,
// in the standard view: origin at pixel (480; 240), 40 pixels per unit.

namespace {

using A = TAlgorithmenArt;

class Plotter : public TPlotterGraphen {
public:
    // Lines under the picture, kept apart from the message boxes, which the services record. Some
    // tests clear them to see only the latest.
    std::vector<std::string> zeilen;
    // Counts how often the engine stores its view: once for a click that changes the list, not at
    // all for one that misses.
    int gemerkt = 0;

protected:
    void meldungAnzeigen(const std::string& text) override { zeilen.push_back(text); }
    void ansichtMerken() override { ++gemerkt; }
};

// A partner that writes the equation of a line as the analysis page does.
class GeradenPartner : public TPlotterPartner {
public:
    // Both numbers keep their sign, so an intercept of -2 comes out as "+-2". The read-out test
    // expects exactly this text.
    std::string geradenGleichung(const std::string& v, long double m, long double b) override
    {
        return "y=" + allgemeinerZahlText(m) + "*" + v + "+" + allgemeinerZahlText(b);
    }
};

// Rounds to the nearest pixel, also for negative x: -1,5 gives 480 - 60 = 420.
int spalte(long double x)
{
    return 480 + static_cast<int>(std::lround(static_cast<double>(40 * x)));
}

// Rows count downwards, hence the minus: y = 4 lies at 240 - 160 = 80. In the tests "zeile(y) - 4"
// therefore means 4 pixels above the point.
int zeile(long double y)
{
    return 240 - static_cast<int>(std::lround(static_cast<double>(40 * y)));
}

class PlotterWerkzeugeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_plotter";
        static char* argv[] = {name, nullptr};
        // No second application is made when another suite has already created one.
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
    }
    void SetUp() override
    {
        installiereDienste(&dienste);
        // The partner is set before the first drawing, so the engine can ask it from the start.
        p.partnerSetzen(&partner);
        // the standard view stays: a coordinate system is drawn first
        p.graphenListeZeichnen(false);
    }
    void TearDown() override { installiereDienste(nullptr); }

    // The fatal check leaves only this helper, not the test that called it. An unparsable term is
    // then not added, and the test goes on without it.
    void graph(const std::string& text, TColor farbe, A art = A::normal, TListe* punkte = nullptr,
               TKurvenArt kurve = TKurvenArt::sonstigeKurve)
    {
        TDiffTermTree t(text, "x", TOption{});
        t.build();
        ASSERT_TRUE(t.noError()) << text;
        p.zeichneNeuenGraph(t, true, nullptr, punkte, TIntervall{}, farbe, art, kurve);
    }
    // Puts the line into the list without the adding routine and its checks, then redraws the
    // picture.
    void gerade(const TGeradenWerte& w)
    {
        p.graphListe.insertLast(neueGeradenListe(w));
        p.graphenListeZeichnen(true);
    }
    // The mode must be set first, since the same click means tangent, normal or deletion depending
    // on it.
    void klick(TMausModus modus, int x, int y)
    {
        p.mausmodus = modus;
        p.mausAktionAusfuehren(x, y);
    }
    // The null check comes before the values are read, so an empty list or a last element that is
    // no line fails the expectation and returns default values.
    TGeradenWerte letzteGerade()
    {
        TGeradenWerte w;
        auto* l = dynamic_cast<TListe*>(p.graphListe.getElemLast());
        EXPECT_TRUE(l != nullptr && geradenWerte(*l, w));
        return w;
    }

    TDiensteRecorder dienste;
    GeradenPartner partner;
    Plotter p;
};

TEST_F(PlotterWerkzeugeTest, ThePickTakesTheEarliestGraphWithinFourPixels)
{
    // The order matters: the constant gets position 0 and the parabola position 1, and the two
    // cross at (1;1).
    graph("1", clBlack);
    graph("x^2", clRed);
    TGraphUnterMaus g;
    // five pixels off picks nothing, four picks
    EXPECT_FALSE(p.graphUnterMaus(spalte(1), zeile(1) - 5, g));
    EXPECT_FALSE(p.graphUnterMaus(spalte(1), zeile(1) + 5, g));
    ASSERT_TRUE(p.graphUnterMaus(spalte(1), zeile(1) - 4, g));
    // both curves pass through (1; 1): the one added first
    EXPECT_EQ(g.position, 0);
    EXPECT_EQ(g.farbe, clBlack);
    // At x = 2 the constant is 3 units, or 120 pixels, away, so only the parabola is in reach. Its
    // slope there is 2 * 2 = 4.
    ASSERT_TRUE(p.graphUnterMaus(spalte(2), zeile(4) + 3, g));
    EXPECT_EQ(g.position, 1);
    EXPECT_TRUE(g.steigungBekannt);
    EXPECT_NEAR(static_cast<double>(g.m), 4, 1e-12);
}

TEST_F(PlotterWerkzeugeTest, TangentsAndNormalsBecomeLineLists)
{
    graph("x^2", clRed);
    // the tangent at (1; 1), then the same once more
    klick(TMausModus::tangenteZeichnen, spalte(1), zeile(1));
    TGeradenWerte t = letzteGerade();
    // Point (1;1), slope 2, not vertical, in the colour of the graph.
    EXPECT_EQ(t, (TGeradenWerte{1, 1, 2, false, clRed, {}}));
    EXPECT_EQ(p.gemerkt, 1);
    // This click lies on the parabola and on its tangent. The parabola is listed first and is
    // picked, so the same tangent results and is refused; the list keeps its 2 elements.
    klick(TMausModus::tangenteZeichnen, spalte(1), zeile(1));
    EXPECT_EQ(dienste.meldungen.back(), "Der Graph ist schon vorhanden");
    EXPECT_EQ(p.graphListe.count(), 2);

    // the normal where the slope is 0 is vertical
    klick(TMausModus::normaleZeichnen, spalte(0), zeile(0));
    // The slope of a normal is -1/m, which does not exist for m = 0. The vertical flag takes its
    // place.
    t = letzteGerade();
    EXPECT_TRUE(t.senkrecht);
    EXPECT_EQ(t.x, 0);

    // the normal of a horizontal line is vertical, that of a vertical line
    // horizontal at the height clicked
    gerade({-3, 2, 0, false, clGreen, {}});
    // The line was entered with the point (-3;2), but its normal goes through the x of the click,
    // -2, and takes over the green.
    klick(TMausModus::normaleZeichnen, spalte(-2), zeile(2));
    t = letzteGerade();
    EXPECT_TRUE(t.senkrecht);
    EXPECT_EQ(t.x, -2);
    EXPECT_EQ(t.farbe, clGreen);
    gerade({5, 0, 0, true, clNavy, {}});
    // The click is 2 pixels to the right of the line. The result has x = 5 exactly, from the line
    // and not from the mouse, while the height -3 comes from the click.
    klick(TMausModus::normaleZeichnen, spalte(5) + 2, zeile(-3));
    t = letzteGerade();
    EXPECT_EQ(t, (TGeradenWerte{5, -3, 0, false, clNavy, {}}));
    // a tangent to a line is the line
    klick(TMausModus::tangenteZeichnen, spalte(5), zeile(1));
    EXPECT_EQ(dienste.meldungen.back(), "Gerade und Tangente sind identisch");
}

TEST_F(PlotterWerkzeugeTest, TangentsAreRefusedWhereTheyMeanNothing)
{
    graph("2*x+1", clBlack);
    graph("abs(x-3)", clRed);
    // The tangent of a straight graph would lie on the graph itself, so it is refused with a
    // message.
    klick(TMausModus::tangenteZeichnen, spalte(1), zeile(3));
    EXPECT_EQ(dienste.meldungen, std::vector<std::string>{"Graph und Tangente sind identisch"});
    // the normal of a line graph is fine
    klick(TMausModus::normaleZeichnen, spalte(1), zeile(3));
    // The graph has slope 2, its normal -1/2.
    EXPECT_EQ(letzteGerade().m, -0.5L);
    // no derivative of the absolute value: a line under the picture
    p.zeilen.clear();
    // |5 - 3| = 2 puts the click on the second graph; the other graph and the normal drawn before
    // are too far away to be picked.
    klick(TMausModus::normaleZeichnen, spalte(5), zeile(2));
    EXPECT_EQ(p.zeilen, std::vector<std::string>{"Der Term enthält die Betragsfunktion - daher weder Tangente noch "
                                                 "Normale"});
    // Two graphs and the one normal that was accepted.
    EXPECT_EQ(p.graphListe.count(), 3);
}

TEST_F(PlotterWerkzeugeTest, NoTangentOnceFiftyOrMoreElementsAreListed)
{
    // Takes position 0, so the click below finds the parabola. The fifty lines lie at heights 10
    // to 59, above the visible part.
    graph("x^2", clRed);
    // lines appended directly pass the adding routines' limit
    for (int i = 0; i < 50; ++i)
        p.graphListe.insertLast(neueGeradenListe({0, static_cast<long double>(i + 10), 0, false, clBlack, {}}));
    ASSERT_EQ(p.graphListe.count(), 51);
    // The limit must hold for "50 or more" and not just for exactly 50, as the list already has 51
    // elements. The click is refused and nothing is removed.
    klick(TMausModus::tangenteZeichnen, spalte(1), zeile(1));
    EXPECT_EQ(dienste.meldungen, std::vector<std::string>{"Maximal 50 Graphen"});
    EXPECT_EQ(p.graphListe.count(), 51);
}

TEST_F(PlotterWerkzeugeTest, DeletingByClickGivesTheColourAndSharedPointsBack)
{
    // Both graphs are given the same list, so each has the intersection (1;1).
    TSortListe gemeinsam;
    gemeinsam.insert(new TTPunkt(TVektorR2{1, 1}, TPunktArt::Schnittpunkt, clRed));
    graph("x^2", clRed, A::normal, &gemeinsam);
    graph("x", clGreen, A::normal, &gemeinsam);
    ASSERT_FALSE(p.farbSet.contains(colorToByte(clGreen)));
    // At x = -2 the straight line is at -2 and the parabola at 4, so the click hits the line only.
    klick(TMausModus::loeschen, spalte(-2), zeile(-2));
    ASSERT_EQ(p.graphListe.count(), 1);
    EXPECT_TRUE(p.farbSet.contains(colorToByte(clGreen)));
    EXPECT_EQ(p.gemerkt, 1);
    // the intersection point goes with the second graph
    EXPECT_EQ(dynamic_cast<TTermTreeGraph&>(*p.graphListe.getElemFirst()).punktListe->count(), 0);
    // a click beside every graph deletes nothing and remembers nothing
    klick(TMausModus::loeschen, spalte(-2), zeile(-2));
    // The line that was here is gone, so the same click now finds nothing.
    EXPECT_EQ(p.graphListe.count(), 1);
    EXPECT_EQ(p.gemerkt, 1);
}

TEST_F(PlotterWerkzeugeTest, TheReadOutShowsPointSlopeAndCurvature)
{
    graph("x^2", clRed);
    graph("abs(x+3)", clGreen);
    gerade({0, -2, 0.5L, false, clNavy, {}});
    gerade({-6, 0, 0, true, clNavy, {}});
    struct Fall {
        int x, y;
        TMausAnzeige art;
        std::string text, gleichung;
    };
    // The curvature of x^2 at 1 is 2 / (1 + 2^2)^1,5 = 2 / 11,18 = 0,17888544. The absolute value
    // has no slope at its corner -3, hence "keine Angabe" twice. The last case is 40 pixels from
    // the nearest graph, so only the coordinates remain.
    const Fall faelle[] = {
        {spalte(1), zeile(1), TMausAnzeige::kruemmung, "(1;1) - m=2 - k=0,17888544", "x^2"},
        {spalte(1), zeile(1), TMausAnzeige::steigung, "(1;1) - m=2", "x^2"},
        {spalte(1), zeile(1), TMausAnzeige::nurPunkte, "(1;1)", "x^2"},
        {spalte(-3), zeile(0), TMausAnzeige::kruemmung, "(-3;0) - keine Angabe - keine Angabe", "abs(x+3)"},
        {spalte(4), zeile(0), TMausAnzeige::kruemmung, "(4;0) - m=0,5 - k=0", "y=0,5*x+-2"},
        {spalte(-6), zeile(-1), TMausAnzeige::kruemmung, "(-6;-1) - m=unendlich - k=0", "x = -6"},
        {spalte(-9), zeile(5), TMausAnzeige::kruemmung, "(-9;5)", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const TMausAnzeigeText a = p.mausAnzeige(f.x, f.y, f.art);
        EXPECT_EQ(a.text, f.text);
        // True also where no graph is hit: the empty equation then clears the one shown before.
        EXPECT_TRUE(a.gleichungSetzen);
        EXPECT_EQ(a.gleichung, f.gleichung);
    }
    // a family keeps its equation line
    p.istSchar = true;
    EXPECT_FALSE(p.mausAnzeige(spalte(-9), zeile(5), TMausAnzeige::nurPunkte).gleichungSetzen);
}

TEST_F(PlotterWerkzeugeTest, HatchingStrokesEveryOtherColumnBetweenTheBounds)
{
    // Both bounds lie on the curve -x, which runs below the axis between them.
    TSortListe grenzen;
    grenzen.insert(new TTPunkt(TVektorR2{0, 0}, TPunktArt::SonstigerPunkt, clRed));
    grenzen.insert(new TTPunkt(TVektorR2{2, -2}, TPunktArt::SonstigerPunkt, clRed));
    graph("-x", clBlack, A::bestimmtesInt, &grenzen);
    p.schraffurZeichnen(true);
    EXPECT_TRUE(p.schraffiert);
    EXPECT_EQ(p.schraffurKnopfText(), "Schraffur entfernen");
    EXPECT_EQ(p.zeilen.back(), "Bestimmtes Integral von f(x)=-x");
    const TCanvas& c = p.bild().canvas;
    // Converted so that it can be compared with the value a pixel returns.
    const TColor farbe = farbeAlsRgb(p.schraffurFarbe);
    // strokes at the even columns from 2 pixels right of 0 to 2 pixels left
    // of 2, from one pixel under the axis to one above the curve; below
    // the axis they are dotted, so look for the colour along each stroke
    const auto gestrichen = [&](int s) {
        for (int y = zeile(0) + 1; y < zeile(-2); ++y)
            if (c.pixel(s, y) == farbe)
                return true;
        return false;
    };
    // Column 520 is even and is stroked, as is 490; 521 is odd and is not. Column 562 lies beyond
    // the right bound, and 480 is the left bound itself, where no stroke starts yet.
    EXPECT_TRUE(gestrichen(spalte(1)));
    EXPECT_TRUE(gestrichen(spalte(0) + 10));
    EXPECT_FALSE(gestrichen(spalte(1) + 1));
    EXPECT_FALSE(gestrichen(spalte(2) + 2));
    EXPECT_FALSE(gestrichen(spalte(0)));
    EXPECT_NE(c.pixel(spalte(1), zeile(0) - 2), farbe) << "nothing above the axis";

    // removing it by the button draws the picture without strokes
    p.schraffurKnopfKlick();
    // The button switches: with hatching shown it removes it and redraws, otherwise it tries to
    // hatch, as the next test does.
    EXPECT_FALSE(p.schraffiert);
    EXPECT_FALSE(gestrichen(spalte(1)));
}

TEST_F(PlotterWerkzeugeTest, AnAreaWithoutBoundsCannotBeHatched)
{
    graph("x^2", clBlack, A::flaeche);
    // With false the missing bounds are passed over in silence. The button reports them, because
    // there the user asked for the hatching.
    p.schraffurZeichnen(false);
    EXPECT_TRUE(dienste.meldungen.empty());
    p.schraffurKnopfKlick();
    EXPECT_EQ(dienste.meldungen, std::vector<std::string>{"Es existieren keine färbbaren Flächen, weil die "
                                                          "entsprechenden Graphen sich nicht schneiden oder "
                                                          "Schnittpunkte nicht (neu) berechnet wurden"});
    EXPECT_FALSE(p.schraffiert);
    EXPECT_EQ(p.schraffurKnopfText(), "Fläche(n) schraffieren");
}

TEST_F(PlotterWerkzeugeTest, HatchGraphsNameTheirPartOfTheAxis)
{
    // The number of bounds depends on the kind: one for a single side, two for the middle or the
    // outside, none for the whole axis. The dynamic kind has three here, and the text names only
    // the outer two, -1 and 2.
    struct Fall {
        A art;
        std::vector<long double> grenzen;
        std::string text;
    };
    const Fall faelle[] = {
        {A::schraffiereRechts, {1}, "Schraffur: Integral von 1 bis plus unendlich von x^2"},
        {A::schraffiereLinks, {-1.5L}, "Schraffur: Integral von minus unendlich bis -1,50 von x^2"},
        {A::schraffiereMittig, {-1, 2}, "Schraffur: Integral von -1 bis 2 von x^2"},
        {A::schraffiereMittigDynamisch, {-1, 0, 2}, "Schraffur: Integral von -1 bis 2 von x^2"},
        {A::schraffiereAussen, {-1, 2},
         "Schraffur: Integral von minus unendlich bis -1 und Integral von 2 bis plus unendlich von x^2"},
        {A::schraffiereAlles, {}, "Schraffur: Integral von minus unendlich bis plus unendlich von x^2"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        // Each case starts from an empty list, so neither the graph nor the bounds of the case
        // before can take part.
        p.alleGraphenLoeschen();
        TSortListe punkte;
        // Puts each bound on the curve: -1,5 becomes (-1,5; 2,25).
        for (long double x : f.grenzen)
            punkte.insert(new TTPunkt(TVektorR2{x, x * x}, TPunktArt::SonstigerPunkt, clRed));
        graph("x^2", clBlack, f.art, &punkte);
        // Without clearing, a line written while the graph was added could pass for the one from
        // the hatching.
        p.zeilen.clear();
        p.schraffurZeichnen(true);
        ASSERT_FALSE(p.zeilen.empty());
        EXPECT_EQ(p.zeilen.back(), f.text);
    }
}

TEST_F(PlotterWerkzeugeTest, AHistogramOfNPointsHasNMinusOneBars)
{
    TSortListe punkte;
    // Bar i reaches from x = i to i + 1 with the height of its left point, so these four points
    // give bars of height 1, 2 and 0,5.
    const long double hoehen[] = {1, 2, 0.5L, 3};
    for (int i = 0; i < 4; ++i)
        punkte.insert(new TTPunkt(TVektorR2{static_cast<long double>(i), hoehen[i]}, TPunktArt::SonstigerPunkt,
                                  clBlue));
    graph("0", clBlack, A::histogramm, &punkte, TKurvenArt::polynomKurve);
    EXPECT_EQ(p.zeilen.back(), "Der Flächeninhalt eines Balkens entspricht der relativen Klassenhäufigkeit");
    const TCanvas& c = p.bild().canvas;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Middle of the bar, for i = 0 column 480 + 20 = 500, well away from the edges. Just under
        // the top it must be red and 3 pixels above it must not.
        const int mitte = spalte(i + 0.5L);
        EXPECT_EQ(c.pixel(mitte, zeile(hoehen[i]) + 2), clRed);
        EXPECT_NE(c.pixel(mitte, zeile(hoehen[i]) - 3), clRed);
    }
    // the last point only closes the third bar
    EXPECT_NE(c.pixel(spalte(3.5L), zeile(1)), clRed);
}

TEST_F(PlotterWerkzeugeTest, TheRefreshShowsOnlyWhatFitsTheList)
{
    // Builds a new list of the given kinds in the given order and returns the state for it. The
    // terms "x+1", "x+2" and so on differ, so that no graph replaces another of the same kind.
    const auto zustand = [this](std::initializer_list<A> arten) {
        p.alleGraphenLoeschen();
        int i = 0;
        for (A a : arten)
            graph("x+" + std::to_string(++i), clBlack, a);
        return p.kontextBestimmen();
    };
    TKontextZustand k = zustand({});
    EXPECT_TRUE(k.leer);
    // With an empty list none of these tools is offered.
    EXPECT_FALSE(k.loeschenKnoepfe || k.auswahl || k.tangenteNormale || k.schraffurGruppe || k.teilintervalle);

    // a family member may be deleted and read, but has no tangent tool
    k = zustand({A::schar});
    EXPECT_TRUE(k.auswahl && k.schar && k.loeschenKnoepfe);
    EXPECT_FALSE(k.tangenteNormale);

    k = zustand({A::sekanteZiehen});
    EXPECT_TRUE(k.sekante);
    EXPECT_FALSE(zustand({A::normal}).sekante);

    // Newton's step goes on only while its demonstration is the latest
    // drawing
    EXPECT_TRUE(zustand({A::normal, A::newtonDemo}).newton);
    // The same two graphs in the other order: the position in the list decides, not mere presence.
    EXPECT_FALSE(zustand({A::newtonDemo, A::normal}).newton);

    // strips between two curves need both
    EXPECT_FALSE(zustand({A::zwischenTrapeze}).teilintervalle);
    k = zustand({A::zwischenTrapeze, A::zwischenTrapeze});
    // The first of the two curves alone was not enough; with the second the number of strips can
    // be chosen.
    EXPECT_TRUE(k.teilintervalle);
    EXPECT_EQ(k.schraffurGruppeTitel, "Einfärben");
    EXPECT_EQ(k.schraffurKnopfTitel, "Fläche(n) einfärben");

    // Simpson strips are hatched, not filled
    k = zustand({A::integralSimpson});
    EXPECT_TRUE(k.teilintervalle && k.schraffurGruppe);
    EXPECT_EQ(k.schraffurGruppeTitel, "Schraffieren");

    // The choice of strips stays, but its title now speaks of a number per section.
    k = zustand({A::abschnittFlaechenTrapeze});
    EXPECT_EQ(k.teilintervalleTitel, "Anzahl Teilintervalle pro Abschnitt");
    k = zustand({A::rechteGrenzeTrapeze});
    // With a moving right bound the number of strips is not offered, while the colouring still is.
    EXPECT_FALSE(k.teilintervalle);
    EXPECT_EQ(k.schraffurGruppeTitel, "Einfärben");

    // hatching goes with the group
    p.schraffiert = true;
    EXPECT_FALSE(zustand({A::normal}).schraffurGruppe);
    // The flag was set by hand before. The refresh clears it because the list no longer holds
    // anything to hatch; left standing, it would claim strokes that are not there.
    EXPECT_FALSE(p.schraffiert);
    EXPECT_TRUE(zustand({A::schraffiereMittigDynamisch}).normalDynamisch);
}

} // namespace

}  // namespace test_plotterWerkzeugeTest
