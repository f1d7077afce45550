#include "core/ansichtsModell.h"

#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace test_ansichtsModellTest {

namespace {

// The view of a 960 x 480 picture (24 x 12 grid steps), standard at start:
// origin (480, 240), units 1 and 1.
class AnsichtsModellTest : public ::testing::Test {
protected:
    TImage bild{960, 480};
    TDrawTermtree baum{"", nullptr, &bild};
    TAnsichtsModell modell{baum};

    TAnsicht ansicht() const { return modell.aktuelleAnsicht(); }
};

// Equal to within the rounding of repeated division.
::testing::AssertionResult etwaGleich(long double ist, long double soll)
{
    if (std::fabs(ist - soll) <= std::fabs(soll) * 1e-12L)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << double(ist) << " statt " << double(soll);
}

TEST_F(AnsichtsModellTest, ZoomStepsRunToTheLimitsAndStopThere)
{
    // Centric zoom about the origin: both units along the tidy sequence,
    // one back step each, until a unit reaches its limit; there the zoom is
    // refused without a step.
    struct Reihe {
        TZoomRichtung richtung;
        std::vector<long double> laengen;
    };
    const Reihe reihen[] = {
        {TZoomRichtung::hinaus,
         {2, 5, 10, 20, 50, 100, 200, 500, 1e3L, 2e3L, 5e3L, 1e4L, 2e4L, 5e4L, 1e5L, 2e5L, 5e5L,
          1e6L, 2e6L, 5e6L, 1e7L, 2e7L, 5e7L, 1e8L, 2e8L, 5e8L, 1e9L, 2e9L, 5e9L}},
        {TZoomRichtung::hinein,
         {0.5L, 0.1L, 1e-2L, 1e-3L, 1e-4L, 1e-5L, 1e-6L, 1e-7L, 1e-8L, 1e-9L, 1e-10L}},
    };
    for (const Reihe& r : reihen) {
        SCOPED_TRACE(r.richtung == TZoomRichtung::hinein ? "hinein" : "hinaus");
        baum.zurueckSetzen();
        for (long double soll : r.laengen) {
            SCOPED_TRACE(double(soll));
            EXPECT_EQ(modell.zentrischZoomen(r.richtung, TZoomZentrum::ursprung),
                      (TAnsichtsErgebnis{true, {}}));
            EXPECT_TRUE(etwaGleich(ansicht().xLaenge, soll));
            EXPECT_TRUE(etwaGleich(ansicht().yLaenge, soll));
            EXPECT_EQ(ansicht().x0, 480);
            EXPECT_EQ(ansicht().y0, 240);
        }
        modell.rueckSchritteVergessen();
        const TAnsicht amRand = ansicht();
        EXPECT_EQ(modell.zentrischZoomen(r.richtung, TZoomZentrum::ursprung), TAnsichtsErgebnis{});
        EXPECT_EQ(modell.zentrischZoomen(r.richtung, TZoomZentrum::bildMittelpunkt),
                  TAnsichtsErgebnis{});
        EXPECT_EQ(ansicht(), amRand);
        EXPECT_EQ(modell.rueckSchritte(), 0);
    }

    // Along one axis the unit halves or doubles; at the limit the button
    // changes nothing but still records a step. 2^-33 is the first power
    // at or below 2e-10, 2^33 the first at or above 5e9.
    struct Achse {
        TAchse achse;
        TZoomRichtung richtung;
        long double grenze;
    };
    const Achse achsen[] = {
        {TAchse::x, TZoomRichtung::hinein, std::ldexp(1.0L, -33)},
        {TAchse::y, TZoomRichtung::hinaus, std::ldexp(1.0L, 33)},
    };
    for (const Achse& a : achsen) {
        SCOPED_TRACE(a.achse == TAchse::x ? "x hinein" : "y hinaus");
        baum.zurueckSetzen();
        modell.rueckSchritteVergessen();
        for (int i = 0; i < 33; ++i)
            EXPECT_TRUE(modell.achseZoomen(a.achse, a.richtung));
        const TAnsicht amRand = ansicht();
        EXPECT_EQ(a.achse == TAchse::x ? amRand.xLaenge : amRand.yLaenge, a.grenze);
        EXPECT_EQ(a.achse == TAchse::x ? amRand.yLaenge : amRand.xLaenge, 1);
        EXPECT_FALSE(modell.achseZoomen(a.achse, a.richtung));
        EXPECT_EQ(ansicht(), amRand);
        EXPECT_EQ(modell.rueckSchritte(), TAnsichtsModell::maxSchritte);
        EXPECT_TRUE(modell.zurueck());
        EXPECT_EQ(ansicht(), amRand);  // the step recorded at the limit
    }
}

TEST_F(AnsichtsModellTest, CentricZoomAboutThePictureCentreKeepsTheCentre)
{
    modell.verschiebeNachRechts();
    modell.verschiebeNachUnten();
    modell.verschiebeNachUnten();  // origin (520, 320): the centre is (-1; 2)
    const TAnsicht vorher = ansicht();

    EXPECT_EQ(modell.zentrischZoomen(TZoomRichtung::hinein, TZoomZentrum::bildMittelpunkt),
              (TAnsichtsErgebnis{true, {}}));
    EXPECT_EQ(ansicht().xLaenge, 0.5L);
    EXPECT_EQ(ansicht().yLaenge, 0.5L);
    EXPECT_EQ(baum.xPixelToXKoordinate(480), -1);
    EXPECT_EQ(baum.yPixelToYKoordinate(240), 2);
    EXPECT_EQ(modell.rueckSchritte(), 1);

    EXPECT_EQ(modell.zentrischZoomen(TZoomRichtung::hinaus, TZoomZentrum::bildMittelpunkt),
              (TAnsichtsErgebnis{true, {}}));
    EXPECT_EQ(ansicht(), vorher);
    EXPECT_EQ(modell.rueckSchritte(), 2);

    // the x unit at 2, the y unit at 0,5: each takes its own factor
    baum.setKoordinatenWerte(520, 320, 2, 0.5L);
    EXPECT_TRUE(modell.zentrischZoomen(TZoomRichtung::hinaus, TZoomZentrum::bildMittelpunkt)
                    .geaendert);
    EXPECT_EQ(ansicht().xLaenge, 5);
    EXPECT_EQ(ansicht().yLaenge, 1);
    EXPECT_EQ(baum.xPixelToXKoordinate(480), -2);
    EXPECT_EQ(baum.yPixelToYKoordinate(240), 1);
}

TEST_F(AnsichtsModellTest, PanStepsAndDragDirections)
{
    modell.verschieben(TVerschiebeRichtung::oben);
    EXPECT_EQ(ansicht(), (TAnsicht{480, 200, 1, 1}));
    modell.verschieben(TVerschiebeRichtung::links);
    modell.verschieben(TVerschiebeRichtung::links);
    EXPECT_EQ(ansicht(), (TAnsicht{400, 200, 1, 1}));
    modell.verschieben(TVerschiebeRichtung::unten);
    modell.verschieben(TVerschiebeRichtung::rechts);
    EXPECT_EQ(ansicht(), (TAnsicht{440, 240, 1, 1}));
    EXPECT_EQ(modell.rueckSchritte(), 0);  // the caller records the step

    struct Zug {
        int dx;
        int dy;
        bool weitGenug;
        TVerschiebeRichtung richtung;
    };
    const Zug zuege[] = {
        {20, 0, false, TVerschiebeRichtung::rechts},
        {15, 0, false, TVerschiebeRichtung::rechts},
        {21, 0, true, TVerschiebeRichtung::rechts},
        {-30, 10, true, TVerschiebeRichtung::links},
        {10, 30, true, TVerschiebeRichtung::unten},
        {25, -25, true, TVerschiebeRichtung::oben},  // a tie goes to the vertical
        {-25, 25, true, TVerschiebeRichtung::unten},
        {0, 0, false, TVerschiebeRichtung::oben},
    };
    for (const Zug& z : zuege) {
        SCOPED_TRACE(testing::Message() << z.dx << "," << z.dy);
        EXPECT_EQ(TAnsichtsModell::zugWeitGenug(z.dx, z.dy), z.weitGenug);
        EXPECT_EQ(TAnsichtsModell::verschiebeRichtung(z.dx, z.dy), z.richtung);
    }
}

TEST_F(AnsichtsModellTest, WindowFromCornersIsRefusedOrSetWithTidyUnits)
{
    struct Abgelehnt {
        TAusschnittsEcken ecken;
        const char* meldung;
    };
    const Abgelehnt abgelehnt[] = {
        {{5, 3, -5, -3}, "Die Eingaben definieren keinen Ausschnitt"},
        {{-5, -3, 5, 3}, "Die Eingaben definieren keinen Ausschnitt"},
        {{0, 0, 0, 0}, "Die Eingaben definieren keinen Ausschnitt"},
        {{0, 1e-9L, 1e-9L, 0}, "Die Ausschnittsbreite bzw. -höhe ist zu klein"},
        {{-1e12L, 1e12L, 1e12L, -1e12L}, "Die Ausschnittsbreite bzw. -höhe ist zu groß"},
        // units of 4167 and 1/12, but the origin 9,6*10^9 pixels to the
        // left: the saturated 32-bit pixel would show another window
        {{1e12L, 1, 1e12L + 1e5L, -1}, "Die Ausschnittsbreite bzw. -höhe ist zu klein"},
        {{-1, -1e12L, 1, -1e12L - 1e5L}, "Die Ausschnittsbreite bzw. -höhe ist zu klein"},
        {{-12, 6, 12, -6}, "Es ergibt sich kein neuer Ausschnitt"},
    };
    for (const Abgelehnt& a : abgelehnt) {
        SCOPED_TRACE(a.meldung);
        EXPECT_EQ(modell.ausschnittSetzen(a.ecken), (TAnsichtsErgebnis{false, a.meldung}));
        EXPECT_TRUE(modell.istStandardAnsicht());
        EXPECT_EQ(modell.rueckSchritte(), 0);
        EXPECT_EQ(baum.drawTermTreeError.number, 0);
    }
    EXPECT_EQ(modell.ausschnittAusTexten("-24", "abc", "24", "-12"),
              (TAnsichtsErgebnis{false, "Keine gültigen Eingaben"}));
    EXPECT_EQ(modell.ausschnittAusPixeln(100, 100, 100, 100),
              (TAnsichtsErgebnis{false, "Die Eingaben definieren keinen Ausschnitt"}));
    EXPECT_TRUE(modell.istStandardAnsicht());
    EXPECT_EQ(modell.sichtbareEcken(), (TAusschnittsEcken{-12, 6, 12, -6}));

    struct Gesetzt {
        TAusschnittsEcken ecken;
        TAnsicht ansicht;
    };
    const Gesetzt gesetzt[] = {
        {{-24, 12, 24, -12}, {480, 240, 2, 2}},
        // units of 7/12 rounded to 0,5; the origin keeps its pixel
        {{-7, 3.5L, 7, -3.5L}, {480, 240, 0.5L, 0.5L}},
        {{0, 6, 24, -6}, {0, 240, 1, 1}},
    };
    int schritte = 0;
    for (const Gesetzt& g : gesetzt) {
        SCOPED_TRACE(double(g.ecken.urx));
        EXPECT_EQ(modell.ausschnittSetzen(g.ecken), (TAnsichtsErgebnis{true, {}}));
        EXPECT_EQ(ansicht(), g.ansicht);
        EXPECT_EQ(modell.rueckSchritte(), ++schritte);
    }
    EXPECT_EQ(modell.ausschnittAusTexten("-24", "2*6", "24", "-12"), (TAnsichtsErgebnis{true, {}}));
    EXPECT_EQ(ansicht(), (TAnsicht{480, 240, 2, 2}));
    // the pixels (240, 120) and (720, 360) are the corners (-12; 6) and (12; -6)
    EXPECT_TRUE(modell.ausschnittAusPixeln(240, 120, 720, 360).geaendert);
    EXPECT_EQ(ansicht(), (TAnsicht{480, 240, 1, 1}));

    // a window without a back step, as the centric zoom sets it
    EXPECT_TRUE(modell.ausschnittSetzen({-24, 12, 24, -12}, false).geaendert);
    EXPECT_EQ(modell.rueckSchritte(), schritte + 2);
}

// Windows that hold the origin are rounded about it: the views recorded
// here (typed, dragged and zoomed about the centre) are those the model has
// always set, so that the grid and the axes stand on the same pixels.
TEST_F(AnsichtsModellTest, WindowsAboutTheOriginKeepTheirPixels)
{
    struct Getippt {
        const char* ecken[4];
        TAnsicht ansicht;
    };
    const Getippt getippt[] = {
        {{"-5", "5", "5", "-5"}, {480, 240, 0.5L, 1}},
        {{"-100", "40", "300", "-7"}, {240, 409, 20, 5}},
        {{"-0,01", "0,02", "0,03", "-0,004"}, {240, 400, 0.001L, 0.001L}},
        {{"-3", "2", "1", "-1"}, {720, 320, 0.2L, 0.2L}},
        {{"-2", "1", "1", "0"}, {640, 480, 0.1L, 0.1L}},
        {{"-0,3", "0,7", "1,2", "-0,1"}, {192, 420, 0.05L, 0.05L}},
        {{"-1E-9", "1E-9", "4E-9", "-2E-9"}, {192, 160, 1e-6L, 1e-6L}},
        {{"-1E6", "1E6", "1E6", "-1E6"}, {480, 240, 1e4L, 1e5L}},
        {{"-3E9", "1E9", "1E10", "-1E9"}, {222, 240, 1e8L, 1e8L}},
    };
    for (const Getippt& g : getippt) {
        SCOPED_TRACE(std::string(g.ecken[0]) + " " + g.ecken[1] + " " + g.ecken[2] + " " + g.ecken[3]);
        baum.zurueckSetzen();
        EXPECT_EQ(modell.ausschnittAusTexten(g.ecken[0], g.ecken[1], g.ecken[2], g.ecken[3]),
                  (TAnsichtsErgebnis{true, {}}));
        EXPECT_EQ(ansicht(), g.ansicht);
    }
    struct Band {
        int x1, y1, x2, y2;
        TAnsicht ansicht;
    };
    const Band baender[] = {
        {234, -41, 480, 256, {960, 454, 0.2L, 0.5L}},
        {91, 210, 914, 494, {454, 51, 1, 0.5L}},
        {283, 54, 765, 506, {392, 198, 0.5L, 1}},
        {187, 193, 559, 266, {756, 309, 0.5L, 0.2L}},
    };
    for (const Band& b : baender) {
        SCOPED_TRACE(b.x1);
        baum.zurueckSetzen();
        EXPECT_TRUE(modell.ausschnittAusPixeln(b.x1, b.y1, b.x2, b.y2).geaendert);
        EXPECT_EQ(ansicht(), b.ansicht);
    }
    // about the picture's centre, which is the origin
    baum.zurueckSetzen();
    for (long double soll : {0.5L, 0.1L, 0.01L, 0.001L, 1e-4L}) {
        EXPECT_TRUE(modell.zentrischZoomen(TZoomRichtung::hinein, TZoomZentrum::bildMittelpunkt).geaendert);
        EXPECT_EQ(ansicht(), (TAnsicht{480, 240, soll, soll}));
    }
}

// A window beside the origin keeps its upper-left corner: the corner's
// pixel is its exact offset from the origin in the tidy unit, rounded once,
// so that the picture's upper-left pixel shows the typed corner to within
// half a pixel, at every scale. Units and edges are judged on the typed
// values alone: a unit of exactly 2e-10, whose 80-bit value may fall below
// the limit, is taken, and a unit on a step's threshold falls to the lower
// step. A corner whose pixel would leave 32 bits is refused.
TEST_F(AnsichtsModellTest, TypedWindowsAreSetFromTheirExactValues)
{
    const std::string klein = "Die Ausschnittsbreite bzw. -höhe ist zu klein";
    struct Fall {
        const char* ecken[4];
        TAnsicht ansicht;
        std::string meldung;  // empty: the window is taken
    };
    const Fall faelle[] = {
        // the unit exactly 2e-10 across and up (10^-6 once rounded)
        {{"3E-9", "1", "7,8E-9", "-1"}, {0, 240, 1e-6L, 0.2L}, {}},
        {{"1", "1,0000000024", "2", "1"}, {-800, 40000000, 0.05L, 1e-6L}, {}},
        {{"3", "1", "3,0000000048", "-1"}, {-120000000, 240, 1e-6L, 0.2L}, {}},
        {{"3E-9", "1", "7,7999999999E-9", "-1"}, {}, klein},
        {{"1E12", "1", "1E12+4,8E-9", "-1"}, {}, klein},
        // 1,8 wide: units of exactly 0,075 and 0,15 fall to 0,05 and 0,1
        {{"-1,8", "0,9", "0", "-0,9"}, {960, 240, 0.05L, 0.1L}, {}},
        {{"1", "1", "2", "-1"}, {-800, 240, 0.05L, 0.2L}, {}},
        {{"2", "8", "9", "3"}, {-400, 640, 0.2L, 0.5L}, {}},
        {{"-5", "-1", "5", "-3"}, {480, -200, 0.5L, 0.2L}, {}},
        {{"1E-9", "1E-8", "5E-8", "1E-9"}, {0, 0, 1e-6L, 1e-6L}, {}},
        {{"1E12", "1E12+1E8", "1E12+1E8", "1E12"}, {-40000000, 40004000, 1e6L, 1e6L}, {}},
        {{"-1E12-1E8", "-1E12", "-1E12", "-1E12-1E8"}, {40004000, -40000000, 1e6L, 1e6L}, {}},
        // the tidy unit 10^4 puts the corner 4*10^9 pixels from the origin
        {{"1E12", "1", "1E12+1E6", "-1"}, {}, klein},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.ecken[0]) + " " + f.ecken[1] + " " + f.ecken[2] + " " + f.ecken[3]);
        baum.zurueckSetzen();
        const TAnsichtsErgebnis e = modell.ausschnittAusTexten(f.ecken[0], f.ecken[1], f.ecken[2], f.ecken[3]);
        if (!f.meldung.empty()) {
            EXPECT_EQ(e, (TAnsichtsErgebnis{false, f.meldung}));
            EXPECT_TRUE(modell.istStandardAnsicht());
            continue;
        }
        EXPECT_EQ(e, (TAnsichtsErgebnis{true, {}}));
        EXPECT_EQ(ansicht(), f.ansicht);
    }
    // the corner shown is the typed one
    struct Ecke {
        const char* ecken[4];
        long double olx, oly;
    };
    const Ecke ecken[] = {
        {{"1E-9", "1E-8", "5E-8", "1E-9"}, 1e-9L, 1e-8L},
        {{"1", "3", "2", "1"}, 1, 3},
        {{"0,7", "3,3", "5,1", "0,2"}, 0.7L, 3.3L},
        {{"1E12", "1E12+1E8", "1E12+1E8", "1E12"}, 1e12L, 1e12L + 1e8L},
        {{"1E12+0,3", "2E12", "1E12+1E9", "2E12-1E9"}, 1e12L, 2e12L},
    };
    for (const Ecke& k : ecken) {
        SCOPED_TRACE(k.ecken[0]);
        baum.zurueckSetzen();
        ASSERT_TRUE(modell.ausschnittAusTexten(k.ecken[0], k.ecken[1], k.ecken[2], k.ecken[3]).geaendert);
        const TAusschnittsEcken e = modell.sichtbareEcken();
        EXPECT_LE(std::fabs(e.olx - k.olx), ansicht().xLaenge / 80);
        EXPECT_LE(std::fabs(e.oly - k.oly), ansicht().yLaenge / 80);
    }
}

TEST_F(AnsichtsModellTest, HistoryKeepsTenStepsEachWayAndForgetsForwardOnANewStep)
{
    const TAnsicht standard = ansicht();
    // Reset on the standard view records nothing.
    EXPECT_FALSE(modell.ruecksetzen());
    EXPECT_EQ(modell.rueckSchritte(), 0);
    EXPECT_FALSE(modell.zurueck());
    EXPECT_FALSE(modell.vor());
    EXPECT_EQ(modell.vorSchritte(), 0);

    // Eleven steps: x unit 2^-1 .. 2^-11; the first view (1) is dropped.
    for (int i = 0; i < 11; ++i)
        modell.achseZoomen(TAchse::x, TZoomRichtung::hinein);
    EXPECT_EQ(modell.rueckSchritte(), 10);
    for (int i = 10; i >= 1; --i) {
        EXPECT_TRUE(modell.zurueck());
        EXPECT_EQ(ansicht().xLaenge, std::ldexp(1.0L, -i));
    }
    EXPECT_FALSE(modell.zurueck());
    EXPECT_EQ(ansicht().xLaenge, 0.5L);
    EXPECT_EQ(modell.rueckSchritte(), 0);
    EXPECT_EQ(modell.vorSchritte(), 10);

    // "Vor" keeps the other forward steps.
    EXPECT_TRUE(modell.vor());
    EXPECT_TRUE(modell.vor());
    EXPECT_EQ(ansicht().xLaenge, 0.125L);
    EXPECT_EQ(modell.rueckSchritte(), 2);
    EXPECT_EQ(modell.vorSchritte(), 8);
    EXPECT_TRUE(modell.zurueck());
    EXPECT_EQ(ansicht().xLaenge, 0.25L);
    EXPECT_EQ(modell.vorSchritte(), 9);

    // Forgetting the back steps keeps the forward ones.
    modell.rueckSchritteVergessen();
    EXPECT_EQ(modell.rueckSchritte(), 0);
    EXPECT_EQ(modell.vorSchritte(), 9);

    // A new step forgets the forward steps: here the reset.
    EXPECT_TRUE(modell.ruecksetzen());
    EXPECT_EQ(ansicht(), standard);
    EXPECT_EQ(modell.vorSchritte(), 0);
    EXPECT_TRUE(modell.zurueck());
    EXPECT_EQ(ansicht().xLaenge, 0.25L);
}

// A window with the plotter's rules and an extra kept with every step: a
// number standing for the window's own state.
class ZusatzModellTest : public ::testing::Test, public TAnsichtsZusatzQuelle {
protected:
    struct Zahl : TAnsichtsZusatz {
        explicit Zahl(int w) : wert(w) {}
        int wert;
    };
    std::unique_ptr<TAnsichtsZusatz> zusatzMerken() override
    {
        return std::make_unique<Zahl>(zustand);
    }
    void zusatzWiederherstellen(const TAnsichtsZusatz& z) override
    {
        zustand = dynamic_cast<const Zahl&>(z).wert;
    }

    void SetUp() override { modell.zusatzQuelleSetzen(this); }

    TImage bild{960, 480};
    TDrawTermtree baum{"", nullptr, &bild};
    TAnsichtsModell modell{baum, TAnsichtsRegeln{true, true}};
    int zustand = 0;
};

TEST_F(ZusatzModellTest, AxisZoomTakesTidyStepsAndStopsWithoutAStep)
{
    const std::vector<long double> hinein = {0.5L, 0.1L, 0.01L, 0.001L};
    for (long double soll : hinein) {
        EXPECT_TRUE(modell.achseZoomen(TAchse::x, TZoomRichtung::hinein));
        EXPECT_TRUE(etwaGleich(baum.xLaenge, soll));
    }
    EXPECT_EQ(baum.yLaenge, 1);
    const std::vector<long double> hinaus = {2, 5, 10, 20};
    for (long double soll : hinaus) {
        EXPECT_TRUE(modell.achseZoomen(TAchse::y, TZoomRichtung::hinaus));
        EXPECT_EQ(baum.yLaenge, soll);
    }
    EXPECT_EQ(modell.rueckSchritte(), 8);
    baum.yLaenge = TAnsichtsModell::groessteLaenge;
    EXPECT_FALSE(modell.achseZoomen(TAchse::y, TZoomRichtung::hinaus));
    baum.xLaenge = TAnsichtsModell::kleinsteLaenge;
    EXPECT_FALSE(modell.achseZoomen(TAchse::x, TZoomRichtung::hinein));
    EXPECT_EQ(modell.rueckSchritte(), 8);
}

TEST_F(ZusatzModellTest, EveryStepKeepsAndRestoresTheWindowsExtra)
{
    const TAnsicht standard = modell.aktuelleAnsicht();
    zustand = 1;
    // about the centre: two equal steps, both with the state before
    EXPECT_TRUE(modell.zentrischZoomen(TZoomRichtung::hinein, TZoomZentrum::bildMittelpunkt)
                    .geaendert);
    EXPECT_EQ(modell.rueckSchritte(), 2);
    zustand = 2;
    EXPECT_TRUE(modell.zurueck());
    EXPECT_EQ(modell.aktuelleAnsicht(), standard);
    EXPECT_EQ(zustand, 1);
    zustand = 3;
    EXPECT_TRUE(modell.zurueck());
    EXPECT_EQ(zustand, 1);
    // forward: the states as they were when the back steps were taken
    EXPECT_TRUE(modell.vor());
    EXPECT_EQ(zustand, 3);
    EXPECT_TRUE(modell.vor());
    EXPECT_EQ(zustand, 2);
    EXPECT_EQ(modell.aktuelleAnsicht().xLaenge, 0.5L);

    modell.alleSchritteVergessen();
    EXPECT_EQ(modell.rueckSchritte(), 0);
    EXPECT_EQ(modell.vorSchritte(), 0);
}

}  // namespace

}  // namespace test_ansichtsModellTest
