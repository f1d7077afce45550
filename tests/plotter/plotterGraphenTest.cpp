/*
 * Runs the plotter's engine without its window and checks what it keeps and draws. Terms are built
 * into trees and handed to zeichneNeuenGraph; the tests then read the graph list, the set of free
 * colours, the view and the pixels of the picture. Notices arrive by two ways: message boxes in
 * the recorded services, lines under the picture in the subclass below. Small partners stand in
 * for the pages that the engine asks to draw curves or to supply numbers. The services are
 * installed before each test and removed after it.
 */
#include "plotter/plotterGraphen.h"

#include "core/simptermclss.h"
#include "linalg2d/farbStreckeR2.h"
#include "linalg2d/punktRecords.h"
#include "platform/services.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_plotterGraphenTest {

namespace {

// The engine with its notices recorded.
class Plotter : public TPlotterGraphen {
public:
    // Texts in the order they came. Messages sent through the services do not land here but in
    // dienste.meldungen.
    std::vector<std::string> zeilen;
    int gezeigt = 0;

protected:
    void fensterZeigen() override { ++gezeigt; }
    void meldungAnzeigen(const std::string& text) override { zeilen.push_back(text); }
    // Counts the click instead of running the demonstration, so a test can tell whether the engine
    // triggered it.
    void BitBtnSpiraleDemoClick() override { ++demoKlicks; }

public:
    int demoKlicks = 0;
};

// A partner that draws Bezier curves (as nothing) and says so.
class BezierPartner : public TPlotterPartner {
public:
    // The answer true reports the curve as drawn; the removal test relies on the curve then being
    // listed and holding its colour.
    bool bezierKurveZeichnen(TDrawTermtree&, TListe&, TColor) override { return true; }
};

// The function determination's curves as a partner at the end of a chain:
// it records what it is asked to draw.
class KurvenPartner : public TPlotterPartner {
public:
    // Records the call in any case but reports success only for a positive a. A test gets a failed
    // drawing by passing a = 0.
    bool klothoideZeichnen(TDrawTermtree&, const TKlothoide& kl) override
    {
        gezeichnet.push_back("Klothoide " + std::to_string(static_cast<int>(kl.a)));
        return kl.a > 0;
    }
    // Puts the kind requested by the engine into the text, so that a redraw in the other kind
    // shows up as "arch 3" instead of "log 3".
    void spiraleZeichnen(TDrawTermtree&, const TSpirale& sp, bool log) override
    {
        gezeichnet.push_back((log ? "log " : "arch ") + std::to_string(static_cast<int>(sp.faktor)));
    }
    bool spiraleLogarithmisch() const override { return logarithmisch; }
    bool spiraldemo() const override { return demo; }

    std::vector<std::string> gezeichnet;
    // Both flags are public so that a test can change the page's choice between two drawings.
    bool logarithmisch = true;
    bool demo = false;
};

// The caller owns the tree. Parse errors are not checked here, so a mistyped term shows only in
// the assertions that follow.
std::unique_ptr<TDiffTermTree> term(const std::string& text)
{
    auto t = std::make_unique<TDiffTermTree>(text, "x", TOption{});
    t->build();
    return t;
}

// Sets only the left end. minusUnendlich has to be cleared with it, since the interval would
// otherwise still count as unbounded on the left.
TIntervall abLinks(long double links)
{
    TIntervall i;
    i.minusUnendlich = false;
    i.links = links;
    return i;
}

class PlotterGraphenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QGuiApplication keeps referring to argc and argv for as long as it lives, so they must
        // be static and not locals of this function. Qt allows one application object per process,
        // hence the look for an existing one.
        static int argc = 1;
        static char name[] = "test_plotter";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
    }
    void SetUp() override { installiereDienste(&dienste); }
    // Takes the recorder out before the fixture, which owns it, is destroyed; otherwise the global
    // pointer would outlive its object.
    void TearDown() override { installiereDienste(nullptr); }

    // The tree is gone when this helper returns, so the tests look at the trees in the list and
    // not at this one.
    void graph(const std::string& text, TColor farbe,
               TAlgorithmenArt art = TAlgorithmenArt::normal, const TIntervall& iv = {},
               TKurvenArt kurve = TKurvenArt::polynomKurve, TListe* punkte = nullptr)
    {
        const auto t = term(text);
        p.zeichneNeuenGraph(*t, false, nullptr, punkte, iv, farbe, art, kurve);
    }
    // The cast to a reference throws if the element is of another class, which fails the test
    // instead of reading a wrong type.
    const TTermTreeGraph& termGraph(int i)
    {
        return dynamic_cast<const TTermTreeGraph&>(*p.graphListe.getElemN(i));
    }
    // Gives graphs as their term and other elements as their class name, for example "x" and
    // "TLISTE". One comparison thus checks the number, order and kind of the elements.
    std::vector<std::string> termeDerListe()
    {
        std::vector<std::string> terme;
        for (int i = 0; i < p.graphListe.count(); ++i) {
            TBase* e = p.graphListe.getElemN(i);
            if (auto* g = dynamic_cast<TTermTreeGraph*>(e))
                terme.push_back(g->tree->gettermstring(TZahlDarstellung::alsDezimalZahl));
            else
                terme.push_back(klassenName(*e));
        }
        return terme;
    }

    // Declared before the plotter and therefore destroyed after it.
    TDiensteRecorder dienste;
    Plotter p;
};

TEST_F(PlotterGraphenTest, PaletteMapsNumbersAndColoursBothWays)
{
    // The position in this table plus 1 is the number of the colour, from 1 for black to 12 for
    // sky blue.
    const TColor farben[] = {clBlack, clRed,    clGreen, clNavy, clOlive,      clMaroon,
                             clPurple, clTeal, clFuchsia, clGray, clMoneyGreen, clSkyBlue};
    for (int b = 1; b <= 12; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(byteToColor(b), farben[b - 1]);
        EXPECT_EQ(colorToByte(farben[b - 1]), b);
    }
    // Numbers outside 1 to 12 fall back to black, and a colour outside the palette becomes 0. The
    // way back is therefore not exact there: 0 gives black, and black gives 1.
    EXPECT_EQ(byteToColor(0), clBlack);
    EXPECT_EQ(byteToColor(13), clBlack);
    EXPECT_EQ(colorToByte(clWhite), 0);
    EXPECT_EQ(rgbFarbe(166, 202, 240), clSkyBlue);
}

TEST_F(PlotterGraphenTest, ColoursAreTakenByGraphsAndGivenBackWhenNoneUsesThem)
{
    // Asking for a colour does not take it; adding a graph does. Otherwise the next two calls
    // would have used up black and red, and the answer after the first graph would be green.
    EXPECT_EQ(p.neueFarbe(), clBlack);
    graph("x", p.neueFarbe());
    EXPECT_EQ(p.neueFarbe(), clRed);
    for (int i = 2; i <= 12; ++i)
        graph("x+" + std::to_string(i), p.neueFarbe());
    // farbSet holds the free numbers. After "x" and the eleven graphs of the loop all 12 are
    // taken, and neueFarbe falls back to black.
    EXPECT_TRUE(p.farbSet.empty());
    EXPECT_EQ(p.neueFarbe(), clBlack);
    // a second black graph: deleting it leaves index 1 taken by the first
    graph("x+20", clBlack);
    ASSERT_TRUE(p.letztenGraphenLoeschen());
    EXPECT_FALSE(p.farbSet.contains(1));
    // the sky blue graph was the last one with its colour
    ASSERT_TRUE(p.letztenGraphenLoeschen());
    // No other graph is sky blue, so 12 is free again, and as the only free number it is the next
    // one offered.
    EXPECT_TRUE(p.farbSet.contains(12));
    EXPECT_EQ(p.neueFarbe(), clSkyBlue);
}

TEST_F(PlotterGraphenTest, AnEqualGraphIsReplacedAndItsColourFreed)
{
    // Term and left end both agree in these two calls, so the second graph takes the place of the
    // first although the colours differ.
    graph("x^2", clBlack, TAlgorithmenArt::normal, abLinks(-1));
    graph("x^2", clRed, TAlgorithmenArt::normal, abLinks(-1));
    ASSERT_EQ(p.graphListe.count(), 1);
    EXPECT_EQ(termGraph(0).farbe, clRed);
    // Number 1 belonged to the replaced black graph and is free; 2 is held by the red one.
    EXPECT_TRUE(p.farbSet.contains(1));
    EXPECT_FALSE(p.farbSet.contains(2));
    // another left end is another graph, so is another term
    graph("x^2", clGreen, TAlgorithmenArt::normal, abLinks(0));
    graph("x^3", clNavy, TAlgorithmenArt::normal, abLinks(-1));
    EXPECT_EQ(p.graphListe.count(), 3);
    // a mirrored polynomial is added even when an equal graph is listed
    graph("x^3", clOlive, TAlgorithmenArt::normal, abLinks(-1),
          TKurvenArt::gespiegeltePolynomKurve);
    EXPECT_EQ(p.graphListe.count(), 4);
}

TEST_F(PlotterGraphenTest, AnEqualFamilyMemberRemovesTheWholeFamilyFirst)
{
    // Adding "x^2+1" again starts the family anew: the listed "x^2+1" and "x^2+2" both go, "x" is
    // no member and stays, and the new member is appended behind it.
    graph("x^2+1", clBlack, TAlgorithmenArt::schar);
    graph("x", clRed);
    graph("x^2+2", clGreen, TAlgorithmenArt::schar);
    graph("x^2+1", clNavy, TAlgorithmenArt::schar);
    EXPECT_EQ(termeDerListe(), (std::vector<std::string>{"x", "x^2+1"}));
}

TEST_F(PlotterGraphenTest, FiftyGraphsAtMost)
{
    // The terms differ, so none replaces another. Sharing black is no obstacle: the number of
    // graphs is limited, not that of the colours.
    for (int i = 0; i < TPlotterGraphen::maxGraphen; ++i)
        graph("x+" + std::to_string(i), clBlack);
    ASSERT_EQ(p.graphListe.count(), 50);
    graph("x^2", clRed);
    EXPECT_EQ(p.graphListe.count(), 50);
    // The refused graph leaves the list as it was and causes one message. After one deletion the
    // same graph fits in, and the message count stays at 1.
    EXPECT_EQ(dienste.meldungen, (std::vector<std::string>{"Maximal 50 verschiedene Graphen"}));
    ASSERT_TRUE(p.letztenGraphenLoeschen());
    graph("x^2", clRed);
    EXPECT_EQ(p.graphListe.count(), 50);
    EXPECT_EQ(dienste.meldungen.size(), 1u);
}

TEST_F(PlotterGraphenTest, RemovingByKindTakesEveryGraphOfItAndAllBezierCurves)
{
    BezierPartner partner;
    p.partnerSetzen(&partner);
    graph("x+1", clBlack, TAlgorithmenArt::flaeche);
    graph("x+2", clRed);
    graph("x+3", clGreen, TAlgorithmenArt::flaeche);
    TListe kontrolle;
    kontrolle.insertLast(new TTPunkt(TVektorR2{1, 2}, TPunktArt::SonstigerPunkt, clBlack));
    p.zeichneNeuenGraph(kontrolle, clNavy, TAlgorithmenArt::bezier);
    graph("x+4", clOlive);
    // Line lists put in directly bypass the adding routine. The text at the end, "Newton" or
    // "Sekante", is what tells the demonstrations apart.
    p.graphListe.insertLast(neueGeradenListe({1, 2, 3, false, clMaroon, "Newton"}));
    p.graphListe.insertLast(neueGeradenListe({1, 2, 3, false, clPurple, "Sekante"}));
    ASSERT_EQ(p.graphListe.count(), 7);

    // Of the 7 elements "x+1" and "x+3" go because of their kind and the Bezier curve goes with
    // them, though it was not asked for. That leaves 4.
    EXPECT_TRUE(p.ausGraphListeEntfernt(TAlgorithmenArt::flaeche));
    EXPECT_EQ(termeDerListe(), (std::vector<std::string>{"x+2", "x+4", "TLISTE", "TLISTE"}));
    // the colours of the removed graphs and the Bezier curve are free again
    EXPECT_TRUE(p.farbSet.contains(1));
    EXPECT_TRUE(p.farbSet.contains(3));
    EXPECT_TRUE(p.farbSet.contains(4));
    EXPECT_FALSE(p.farbSet.contains(2));

    // False means that the list held nothing to remove. For the Newton demonstration the line list
    // marked "Newton" is taken and the one marked "Sekante" stays.
    EXPECT_FALSE(p.ausGraphListeEntfernt(TAlgorithmenArt::histogramm));
    EXPECT_TRUE(p.ausGraphListeEntfernt(TAlgorithmenArt::newtonDemo));
    EXPECT_EQ(termeDerListe(), (std::vector<std::string>{"x+2", "x+4", "TLISTE"}));
}

TEST_F(PlotterGraphenTest, APointListReplacesTheEarlierOneAndKeepsTheGraphs)
{
    graph("x", clBlack);
    TSortListe l1;
    l1.insert(new TTPunkt(TVektorR2{1, 1}, TPunktArt::SonstigerPunkt, clRed));
    p.zeichnePunktListe(l1);
    graph("x^2", clRed);
    TSortListe l2;
    l2.insert(new TTPunkt(TVektorR2{2, 3}, TPunktArt::SonstigerPunkt, clRed));
    l2.insert(new TTPunkt(TVektorR2{3, 4}, TPunktArt::SonstigerPunkt, clRed));
    // The earlier list is found although "x^2" was added after it. The new one goes to the end, so
    // the two graphs keep their order.
    p.zeichnePunktListe(l2);
    EXPECT_EQ(termeDerListe(), (std::vector<std::string>{"x", "x^2", "TSORTLISTE"}));
    EXPECT_EQ(p.graphListe.getElemLast()->compare(&l2), 0);
    // a point list takes no colour
    EXPECT_EQ(p.neueFarbe(), clGreen);
}

TEST_F(PlotterGraphenTest, TheFirstGraphFitsTheViewUnlessItHasOneVisiblePoint)
{
    // sampled near the middle of the standard view: values about 50
    graph("100*x^2+50", clBlack);
    // Near x = 0 the term is about 50, far outside a view with one unit per step, so the y step
    // must grow to at least 10. The x axis is left alone.
    EXPECT_GE(p.ansicht().yLaenge, 10);
    EXPECT_EQ(p.ansicht().xLaenge, 1);

    struct Fall {
        TPunktArt art;
        bool gezoomt;
    };
    for (const Fall f : {Fall{TPunktArt::SonstigerPunkt, false},
                         Fall{TPunktArt::UnsichtbarerPunkt, true}}) {
        // A new plotter for each case, because only the first graph fits the view.
        Plotter q;
        TListe punkte;
        // A visible point means that the view already shows something, and the scale stays at 1.
        // An invisible point does not count as such.
        punkte.insertLast(new TTPunkt(TVektorR2{1, 1}, f.art, clRed));
        const auto t = term("100*x^2+50");
        q.zeichneNeuenGraph(*t, false, nullptr, &punkte, {}, clBlack, TAlgorithmenArt::normal,
                            TKurvenArt::polynomKurve);
        EXPECT_EQ(q.ansicht().yLaenge != 1, f.gezoomt);
        // the caller's invisible points are gone
        EXPECT_EQ(punkte.count(), f.gezoomt ? 0 : 1);
    }
}

TEST_F(PlotterGraphenTest, ATermNowhereDefinedIsNotAdded)
{
    // ln(x) has real values only for x > 0, and this interval leaves none of those. The graph is
    // dropped with a message, yet the coordinate system is drawn.
    graph("ln(x)", clBlack, TAlgorithmenArt::normal, TIntervall{true, false, 0, -5});
    EXPECT_TRUE(p.graphListe.empty());
    EXPECT_TRUE(p.koordinatenSystemGezeichnet);
    ASSERT_EQ(dienste.meldungen.size(), 1u);
    EXPECT_NE(dienste.meldungen[0].find("wahrscheinlich nirgends definiert"), std::string::npos);
}

TEST_F(PlotterGraphenTest, DeletingAGraphRemovesAPointItSharesWithOneOtherGraph)
{
    // Makes a new object on each call, so the lists share points by their coordinates and not by
    // pointer.
    auto punkt = [](long double x, long double y) {
        return new TTPunkt(TVektorR2{x, y}, TPunktArt::Schnittpunkt, clRed);
    };
    TListe a;
    a.insertLast(punkt(0, 0));
    TListe b;
    b.insertLast(punkt(0, 0));
    b.insertLast(punkt(1, 1));
    TListe c;
    c.insertLast(punkt(1, 1));
    TListe d;
    d.insertLast(punkt(1, 1));
    d.insertLast(punkt(0, 0));
    graph("x^2", clBlack, TAlgorithmenArt::normal, {}, TKurvenArt::polynomKurve, &a);
    graph("x", clRed, TAlgorithmenArt::normal, {}, TKurvenArt::polynomKurve, &b);
    graph("x^3", clGreen, TAlgorithmenArt::normal, {}, TKurvenArt::polynomKurve, &c);
    graph("x^4", clNavy, TAlgorithmenArt::normal, {}, TKurvenArt::polynomKurve, &d);
    // An intersection needs two graphs. When a graph goes, each of its points is looked up in the
    // others: found in exactly one, it is removed there, as nothing crosses that graph any more;
    // found in two, it remains an intersection of those.
    ASSERT_TRUE(p.letztenGraphenLoeschen());
    // (0; 0) was shared with x^2 and x: both keep it; (1; 1) with x and
    // x^3: both keep it, too
    EXPECT_EQ(termGraph(0).punktListe->count(), 1);
    EXPECT_EQ(termGraph(1).punktListe->count(), 2);
    ASSERT_TRUE(p.letztenGraphenLoeschen());
    // (1; 1) of x^3 was shared with x alone: x loses it
    EXPECT_EQ(termGraph(1).punktListe->count(), 1);
    EXPECT_EQ(termGraph(0).punktListe->count(), 1);
}

TEST_F(PlotterGraphenTest, SegmentsAddTheirEndsAsRedPoints)
{
    // Both segments start at (1;1) and end at (2;4) and (3;9). Of these three different ends the
    // graph is expected to hold 2 points, as many as there are segments.
    TListe strecken;
    strecken.insertLast(new TTFarbStreckeR2(TPunktePaarR2{{1, 1}, {2, 4}}, clBlue,
                                            TPenStyle::psSolid));
    strecken.insertLast(new TTFarbStreckeR2(TPunktePaarR2{{1, 1}, {3, 9}}, clBlue,
                                            TPenStyle::psDash));
    const auto t = term("x^2");
    p.zeichneNeuenGraph(*t, true, &strecken, nullptr, {}, clBlack, TAlgorithmenArt::normal,
                        TKurvenArt::polynomKurve);
    const TTermTreeGraph& g = termGraph(0);
    EXPECT_EQ(g.punktListe->count(), 2);
    ASSERT_NE(g.deriveTree1, nullptr);
    ASSERT_NE(g.deriveTree2, nullptr);
    // The second derivative of x^2 is the constant 2.
    EXPECT_EQ(g.deriveTree2->gettermstring(TZahlDarstellung::alsDezimalZahl), "2");
}

TEST_F(PlotterGraphenTest, LineListsAreReadBackAndDrawnAcrossThePicture)
{
    // The fields are x, y, slope, vertical, colour and text. The slope of the vertical line is
    // meaningless and set to 0.
    const TGeradenWerte werte[] = {{1, 2, 0.5L, false, clRed, ""},
                                   {-3, 0, 0, true, clGreen, "Newton"}};
    for (const TGeradenWerte& w : werte) {
        std::unique_ptr<TListe> l(neueGeradenListe(w));
        TGeradenWerte gelesen;
        // The values written must come back equal, including colour and text. The check is fatal
        // because after a failed reading there would be nothing to compare.
        ASSERT_TRUE(geradenWerte(*l, gelesen));
        EXPECT_EQ(gelesen, w);
    }
    TListe kurz;
    // A list that is too short is rejected by the return value.
    kurz.insertLast(new TExtended(1));
    TGeradenWerte g;
    EXPECT_FALSE(geradenWerte(kurz, g));

    p.graphListe.insertLast(neueGeradenListe(werte[0]));
    p.graphListe.insertLast(neueGeradenListe(werte[1]));
    p.graphenListeZeichnen(false);
    const TDrawTermtree& v = p.ansicht();
    TCanvas& c = p.bild().canvas;
    // y = 0,5 (x - 1) + 2 at x = 9 and x = -7
    EXPECT_EQ(c.pixel(v.xKoordinateToXPixel(9), v.yKoordinateToYPixel(6)), clRed);
    EXPECT_EQ(c.pixel(v.xKoordinateToXPixel(-7), v.yKoordinateToYPixel(-2)), clRed);
    // The vertical line has to run from near the upper edge to near the lower one, so it is probed
    // 3 pixels inside each.
    EXPECT_EQ(c.pixel(v.xKoordinateToXPixel(-3), 3), clGreen);
    EXPECT_EQ(c.pixel(v.xKoordinateToXPixel(-3), p.bild().height() - 3), clGreen);
}

// Without a partner that computes the rules, a strip picture gives no value
// and says so in its own words.
TEST_F(PlotterGraphenTest, AStripPictureWithoutARuleSaysSo)
{
    // Supplies a number of strips but no rule for computing them.
    class VierStreifen : public TPlotterPartner {
    public:
        int anzNumerischeIntervalle() const override { return 4; }
    } partner;
    p.partnerSetzen(&partner);
    TSortListe punkte;
    punkte.insert(new TTPunkt(TVektorR2{0, 0}, TPunktArt::SonstigerPunkt, clRed));
    punkte.insert(new TTPunkt(TVektorR2{1, 1}, TPunktArt::SonstigerPunkt, clRed));
    graph("x", clRed, TAlgorithmenArt::integralTrapeze, {}, TKurvenArt::polynomKurve, &punkte);
    // The guard turns a missing line into a failed comparison; back() on an empty vector would be
    // undefined.
    EXPECT_EQ(p.zeilen.empty() ? std::string() : p.zeilen.back(), "Die numerische Integration ist hier nicht möglich");
    EXPECT_EQ(p.feld(TPlotterFeld::naeherung), "");
    // The partner is local to this test while the plotter belongs to the fixture and lives longer.
    // It must be detached before it goes out of scope.
    p.graphListe.clear();
    p.partnerSetzen(nullptr);
}

TEST_F(PlotterGraphenTest, SpiralsAndClothoidsAreKeptWithTheirColoursAndDrawnByThePartner)
{
    KurvenPartner kurven;
    // The plotter knows only the chain, which passes the drawing calls and questions on to the
    // partner at its end.
    TPlotterPartnerKette kette(&kurven);
    p.partnerSetzen(&kette);
    TSpirale sp;
    sp.start = {1, 0};
    sp.faktor = 2;
    sp.drehungen = 1;
    sp.farbe = clRed;
    p.zeichneNeueSpirale(sp, true);
    sp.faktor = 3;
    sp.farbe = clGreen;
    p.zeichneNeueSpirale(sp, false);
    // The second spiral replaced the first and gave its colour back; its
    // own colour is taken while it is shown.
    EXPECT_EQ(termeDerListe(), std::vector<std::string>{"TTSPIRALE"});
    EXPECT_TRUE(p.farbSet.contains(colorToByte(clRed)));
    EXPECT_FALSE(p.farbSet.contains(colorToByte(clGreen)));
    EXPECT_EQ(p.neueFarbe(), clBlack);
    EXPECT_EQ(p.demoKlicks, 0);

    TKlothoide kl;
    kl.a = 5;
    kl.laenge = 40;
    kl.farbe = clNavy;
    p.zeichneNeueKlothoide(kl);
    // Forgets the calls made when the curves were added, so that the comparison sees the redraw
    // alone.
    kurven.gezeichnet.clear();
    // The redraw draws the spiral in the kind the page has chosen.
    kurven.logarithmisch = false;
    p.graphenListeZeichnen(false);
    EXPECT_EQ(kurven.gezeichnet, (std::vector<std::string>{"arch 3", "Klothoide 5"}));

    // A clothoid whose drawing fails is not kept; the spiral goes with it
    // as every removal by kind takes clothoids and spirals.
    kl.a = 0;
    kl.farbe = clOlive;
    p.zeichneNeueKlothoide(kl);
    EXPECT_TRUE(p.graphListe.empty());
    // Green of the spiral, navy of the first clothoid and olive of the failed one are all free
    // again.
    EXPECT_EQ(p.farbSet, TFarbset::alle());

    // With the demonstration flag the demonstration button runs.
    kurven.demo = true;
    p.zeichneNeueSpirale(sp, true);
    EXPECT_EQ(p.demoKlicks, 1);

    // compare gives -1 for clothoids that differ only in length (40 and 41), 0 for a copy and 2
    // for an object of another class.
    TTKlothoide k1(kl);
    kl.laenge = 41;
    TTKlothoide k2(kl);
    EXPECT_EQ(k1.compare(&k2), -1);
    const std::unique_ptr<TTKlothoide> k3(k2.copy());
    EXPECT_EQ(k2.compare(k3.get()), 0);
    TTSpirale s1(sp);
    EXPECT_EQ(s1.compare(&k1), 2);
}

}  // namespace

}  // namespace test_plotterGraphenTest
