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
        // units of 7/12 rounded to 0,5; the upper-left corner keeps its pixel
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
