// Spirals, Bezier curves, clothoids and the cloverleaf: their measures, and
// their drawings in the plotter's engine through the partner. Reference
// values of scipy (quad, fresnel) computed once.

#include "plotter/bestimmen/bestimmenKurven.h"
#include "plotter/bestimmen/bestimmenPlotterPartner.h"
#include "plotter/bestimmen/bestimmenRechnung.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "linalg2d/punktRecords.h"
#include "platform/services.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

namespace test_bestimmenKurvenTest {

namespace {

using namespace bestimmenKurven;
using ::testing::ElementsAre;

// The fixture gives a test a recording service object, a plotter and the partner that draws for
// it. The members are declared in the order they depend on: partner holds a reference to plotter,
// so plotter is built before it and destroyed after it.
class BestimmenKurven : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Static storage is needed here: QGuiApplication keeps a reference to argc and uses argv
        // for as long as it lives, which is longer than this function.
        static int argc = 1;
        static char name[] = "test_bestimmen_kurven";
        static char* argv[] = {name, nullptr};
        // Qt allows one application object per process, so an existing one is reused. The new one
        // is never deleted and stays available to later suites.
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
    }
    void SetUp() override
    {
        // The recorder takes the place of the installed services, so messages and pauses become
        // lists a test can compare. The former services are kept in vorher, and TearDown puts them
        // back before the recorder is destroyed.
        vorher = installiereDienste(&recorder);
        plotter.partnerSetzen(&partner);
    }
    void TearDown() override { installiereDienste(vorher); }

    // Counts by class name, so entries of another class in graphListe do not disturb the number.
    int termGraphen()
    {
        int n = 0;
        for (int i = 0; i < plotter.graphListe.count(); ++i)
            n += klassenName(*plotter.graphListe.getElemN(i)) == "TTERMTREEGRAPH" ? 1 : 0;
        return n;
    }
    // Some pixel within one of (x; y) has the colour.
    bool gezeichnetBei(const TVektorR2& v, TColor f)
    {
        const TDrawTermtree& a = plotter.ansicht();
        const int px = a.xKoordinateToXPixel(v.x), py = a.yKoordinateToYPixel(v.y);
        // The 3x3 block of pixels allows for the rounding from coordinates to whole pixels, where
        // a thin line may land one pixel beside the computed place.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (plotter.bild().canvas.pixel(px + dx, py + dy) == f)
                    return true;
        return false;
    }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TPlotterGraphen plotter;
    TBestimmenPlotterPartner partner{plotter, nullptr};
};

// Builds a spiral from its start point, factor v, number of turns d and sense of rotation. With
// links false the angle runs downwards, as the cases with w<=90 show. The colour keeps its
// default, which the drawing test reads back from the object.
TSpirale spirale(long double x, long double y, long double v, long double d, bool links = true)
{
    TSpirale s;
    s.start = {x, y};
    s.faktor = v;
    s.drehungen = d;
    s.links = links;
    return s;
}

TEST_F(BestimmenKurven, SpiralenMasseUndGleichungen)
{
    struct Fall {
        bool log;
        TSpirale sp;
        std::vector<std::string> ergebnis; // equation 1, 2, k, angle, arc, outer arc, area
    };
    // For the first case k = ln(2)/(2*pi) = 0,1103, the angle is atan(1/k) = 83,7047 degrees, the
    // arc sqrt(1+1/k^2)*(2-1) = 9,1197 and the area (2^2-1^2)/(4*k) = 6,7985. The start (0; 1)
    // only shifts the angle by 90 degrees, so the measures stay the same. In the circle case
    // overlapping area counts repeatedly: 2,5*pi = 7,8540.
    const Fall faelle[] = {
        {true, spirale(1, 0, 2, 1),
         {"r(w)=1*2^(w/360), w>=0", "r(w)=1*e^(0,1103*w), w>=0", "0,1103", "83,7047", "9,1197", "9,1197", "6,7985"}},
        {true, spirale(0, 1, 2, 1),
         {"r(w)=1*2^((w-90)/360), w>=90", "r(w)=1*e^(0,1103*(w-1,5708)), w>=1,5708", "0,1103", "83,7047", "9,1197",
          "9,1197", "6,7985"}},
        {true, spirale(0, 1, 2, 1, false),
         {"r(w)=1*2^((90-w)/360), w<=90", "r(w)=1*e^(0,1103*(1,5708-w)), w<=1,5708", "0,1103", "83,7047", "9,1197",
          "9,1197", "6,7985"}},
        // v = 1: circles; the arc is 5*pi*a.
        {true, spirale(1, 0, 1, 2.5L), {"r(w)=1", "r(w)=1", "0", "90", "15,7080", "6,2832", "7,8540"}},
        // r = w/(2*pi): arc B(2*pi), area pi/3.
        {false, spirale(0, 0, 1, 1), {"r(w)=1*(w/360)", "r(w)=0,1592*w", "0,1592", "", "3,3830", "3,3830", "1,0472"}},
        // r = 1 + w/(2*pi): arc (scipy quad) 9,4797, area 7*pi/3.
        {false, spirale(1, 0, 1, 1),
         {"r(w)=1*(w/360)+1", "r(w)=0,1592*w+1", "0,3183", "", "9,4797", "9,4797", "7,3304"}},
        // scipy quad over 0 .. 5*pi and over the last turn 3*pi .. 5*pi.
        {false, spirale(0, 0, 1, 2.5L),
         {"r(w)=1*(w/360)", "r(w)=0,1592*w", "0,1592", "", "19,9491", "12,6069", "Nur für ganze Drehungen"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ergebnis[0]);
        TSpiralErgebnis e;
        // Both functions return the error text, empty on success, and put the formatted results
        // into e.
        const std::string fehler = f.log ? logSpiraleBerechnen(f.sp, e) : archimedesSpiraleBerechnen(f.sp, e);
        EXPECT_EQ(fehler, "");
        EXPECT_EQ((std::vector<std::string>{e.gleichung1, e.gleichung2, e.k, e.winkel, e.bogen, e.aussen, e.inhalt}),
                  f.ergebnis);
    }
    // The recorder is not cleared between the cases, so this also checks that just one of them,
    // the factor 1 with 2,5 turns, gives a message.
    EXPECT_THAT(recorder.meldungen,
                ElementsAre("Die Spirale besteht aus sich überlappenden Kreisen und einem Kreissegment"));

    // Each call below has one value outside its range. The lower limit of the start differs: the
    // logarithmic spiral needs a distance of at least 0,1, while the Archimedean one accepts the
    // origin in the cases above.
    TSpiralErgebnis e;
    EXPECT_EQ(logSpiraleBerechnen(spirale(0.05L, 0, 2, 1), e),
              "Die Entfernung des Startpunktes vom Ursprung muss mindestens 0,1 und höchstens 50 sein");
    EXPECT_EQ(logSpiraleBerechnen(spirale(1, 0, 0, 1), e), "Der Faktor muss eine positive Zahl und nicht größer als 10 sein");
    EXPECT_EQ(archimedesSpiraleBerechnen(spirale(1, 0, 2, 51), e),
              "Die Drehungszahl muss positiv sein und darf höchstens 50 betragen");
    EXPECT_EQ(archimedesSpiraleBerechnen(spirale(-1, 0, 2, 1), e), "Der Startwert muss positiv und nicht größer als 50 sein");
}

// A factor of 1 and a whole number of turns are decided on the typed
// values: 1 + 10^(-20) is no circle, 2 + 10^(-20) turns are not whole,
// though their 80-bit values are 1 and 2.
TEST_F(BestimmenKurven, SpiraleEntscheidetKreisUndGanzeDrehungenAufDenGetipptenWerten)
{
    // Carries the typed factor and turns as exact fractions beside the rounded values in TSpirale.
    const auto exakt = [](const char* v, const char* d) { return TSpiralExakt{exakterBruch(v), exakterBruch(d)}; };
    struct Fall {
        const char* faktor;
        const char* drehungen;
        std::vector<std::string> meldungen;
        const char* bogen; // 2*pi*d for the radius 1
    };
    const std::string kreise = "Die Spirale besteht aus sich überlappenden Kreisen";
    const std::string mitSegment = "Die Spirale besteht aus sich überlappenden Kreisen und einem Kreissegment";
    // The message depends on whether the factor is exactly 1, and then on whether the turns are
    // below, equal to or above 1 and whether they are whole. The arc cannot show the difference: 3
    // and 3-10^(-20) turns both print 6*pi = 18,8496.
    const Fall faelle[] = {
        {"1", "3", {kreise}, "18,8496"},
        {"1", "3-10^(-20)", {mitSegment}, "18,8496"},
        {"1", "1", {"Die Spirale ist ein Kreis"}, "6,2832"},
        {"1", "1+10^(-20)", {"Die Spirale ist ein Kreis mit einem überlappenden Kreissegment"}, "6,2832"},
        {"1", "1-10^(-20)", {"Die Spirale ist ein Kreissegment"}, "6,2832"},
        {"1+10^(-20)", "3", {}, "18,8496"},
        {"1-10^(-20)", "3", {}, "18,8496"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.faktor) + "; " + f.drehungen);
        // Neighbouring long doubles near 1 lie about 10^(-19) apart, so a difference of 10^(-20)
        // is lost in v and d. Only the exact argument still carries it.
        long double v = 0, d = 0;
        ASSERT_TRUE(strToFloatOderTerm(f.faktor, v));
        ASSERT_TRUE(strToFloatOderTerm(f.drehungen, d));
        // Messages pile up in the recorder, so without this a case would also see those of the
        // cases before it.
        recorder.meldungen.clear();
        TSpiralErgebnis e;
        EXPECT_EQ(logSpiraleBerechnen(spirale(1, 0, v, d), e, exakt(f.faktor, f.drehungen)), "");
        EXPECT_EQ(recorder.meldungen, f.meldungen);
        // A factor a hair from 1 is a spiral whose arc is that of the
        // circle to many digits.
        EXPECT_EQ(e.bogen, f.bogen);
        // No message means the factor was not taken for 1, so the equation must still contain its
        // power instead of shrinking to r(w)=1.
        if (f.meldungen.empty()) {
            EXPECT_NE(e.gleichung1.find("^("), std::string::npos) << e.gleichung1;
        }
    }
    // A factor far below 1 keeps its logarithm (1E-4000 - 1 rounds to -1):
    // the arc is that of the first turn inwards, 1,0000 for the radius 1.
    {
        // Three turns with this factor would bring the radius to 10^(-12000), below the range of
        // an 80-bit number.
        long double v = 0;
        ASSERT_TRUE(strToFloatOderTerm("1E-4000", v));
        TSpiralErgebnis e;
        EXPECT_EQ(logSpiraleBerechnen(spirale(1, 0, v, 3), e, exakt("1E-4000", "3")), "");
        // A formatted decimal number has none of these letters, whereas nan and inf in either case
        // do.
        for (const std::string* feld : {&e.bogen, &e.inhalt, &e.aussen, &e.k})
            EXPECT_EQ(feld->find_first_of("nNiI"), std::string::npos) << *feld;
    }
    // The Archimedean spiral's area needs whole turns, at every scale of
    // the typed number.
    const std::pair<const char*, bool> drehungen[] = {
        {"2", true}, {"2+10^(-20)", false}, {"2-10^(-20)", false}, {"50", true}, {"10^(-9)", false}};
    for (const auto& [text, ganz] : drehungen) {
        SCOPED_TRACE(text);
        long double d = 0;
        ASSERT_TRUE(strToFloatOderTerm(text, d));
        TSpiralErgebnis e;
        EXPECT_EQ(archimedesSpiraleBerechnen(spirale(1, 0, 2, d), e, exakt("2", text)), "");
        // Compares in both directions: whole turns must give a number, and other turns must give
        // the notice.
        EXPECT_EQ(e.inhalt == "Nur für ganze Drehungen", !ganz) << e.inhalt;
    }
}

TEST_F(BestimmenKurven, SpiraleWaechstGradUmGradUndPausiertNurInDerDemonstration)
{
    const TSpirale sp = spirale(1, 0, 2, 1);
    plotter.zeichneNeueSpirale(sp, true);
    EXPECT_TRUE(recorder.pausen.empty());
    // After a half turn the radius is sqrt(2), after a whole turn 2.
    EXPECT_TRUE(gezeichnetBei({-std::sqrt(2.0L), 0}, sp.farbe));
    EXPECT_TRUE(gezeichnetBei({2, 0}, sp.farbe));

    // The same spiral is drawn again from the plotter's list, now with the demonstration switched
    // on. One turn gives 360 pauses, one per degree; the first drawing gave none.
    partner.spiraldemoSetzen(true);
    plotter.graphenListeZeichnen(false);
    EXPECT_EQ(recorder.pausen.size(), 360U);
}

TEST_F(BestimmenKurven, BezierPunkteWieDeCasteljau)
{
    // The fixed seed repeats the same points on each run, so a failure can be reproduced.
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> w(-10, 10);
    for (int n : {2, 3, 5, 20}) {
        std::vector<TVektorR2> punkte;
        for (int i = 0; i < n; ++i)
            punkte.push_back({w(zufall), w(zufall)});
        // The ends 0 and 1 are included because there the curve must meet the first and the last
        // point, and one of the weights p and 1-p vanishes.
        for (long double p : {0.0L, 0.1L, 0.5L, 0.93L, 1.0L}) {
            std::vector<TVektorR2> q = punkte;
            // Each round replaces neighbours by their weighted mean and leaves one point fewer,
            // until q[0] is the curve point. Working in place needs i to ascend: q[i+1] must still
            // hold the value of the previous round when q[i] is computed.
            for (int r = n - 1; r > 0; --r)
                for (int i = 0; i < r; ++i)
                    q[i] = {(1 - p) * q[i].x + p * q[i + 1].x, (1 - p) * q[i].y + p * q[i + 1].y};
            const TVektorR2 b = bezierPunkt(punkte, p);
            EXPECT_NEAR(static_cast<double>(b.x), static_cast<double>(q[0].x), 1e-12) << n << " " << static_cast<double>(p);
            EXPECT_NEAR(static_cast<double>(b.y), static_cast<double>(q[0].y), 1e-12) << n << " " << static_cast<double>(p);
        }
    }
}

TEST_F(BestimmenKurven, BezierKurveInDerEingegebenenReihenfolge)
{
    // Inserts the points in the order given, since that order is what the test is about.
    const auto liste = [](std::initializer_list<TVektorR2> punkte) {
        auto l = std::make_unique<TListe>();
        for (const TVektorR2& p : punkte)
            l->insertLast(new TTPunkt(p, TPunktArt::SonstigerPunkt, clBlack));
        return l;
    };
    // Not monotone in x: the curve at 1/2 is (2,5; 0,75); sorted by x it
    // would pass (1,25; 1,5) instead.
    auto l = liste({{0, 0}, {5, 0}, {0, 3}});
    plotter.zeichneNeuenGraph(*l, clRed, TAlgorithmenArt::bezier);
    ASSERT_EQ(plotter.graphListe.count(), 1);
    // With the weights 1/4, 1/2, 1/4 the typed order gives x = 5/2 and y = 3/4. Sorted by x, the
    // point (5; 0) would come last and get only 1/4.
    EXPECT_TRUE(gezeichnetBei({2.5L, 0.75L}, clRed));
    EXPECT_FALSE(gezeichnetBei({1.25L, 1.5L}, clRed));

    // Two points: the segment between them.
    auto zwei = liste({{-3, -1}, {3, 2}});
    // The segment rises by 1/2 per unit of x, so it passes (1; 1).
    plotter.zeichneNeuenGraph(*zwei, clGreen, TAlgorithmenArt::bezier);
    EXPECT_TRUE(gezeichnetBei({1, 1}, clGreen));

    // Points that share one x are refused with a message, and the list stays at the two curves
    // drawn before.
    auto gleich = liste({{1, 0}, {1, 5}, {1, -2}});
    plotter.zeichneNeuenGraph(*gleich, clNavy, TAlgorithmenArt::bezier);
    EXPECT_THAT(recorder.meldungen, ElementsAre("Es dürfen nicht alle x-Werte der Punkte identisch sein"));
    EXPECT_EQ(plotter.graphListe.count(), 2);
}

TEST_F(BestimmenKurven, KlothoideWieFresnelIntegrale)
{
    // a = 5, length 40: t runs to 4; x = 2a*C(4), y = 2a*S(4) (scipy fresnel).
    const long double c = 4.984260330381776L, s = 4.205157542469284L;
    const std::vector<long double> ts = klothoidenSchritte(plotter.ansicht(), 5, 40);
    ASSERT_FALSE(ts.empty());
    // The length is 2a*t, so 40/(2*5) = 4. The last step has to land on this end, or the branch
    // would be too short or too long.
    EXPECT_DOUBLE_EQ(static_cast<double>(ts.back()), 4.0);
    struct Fall {
        int quadrant;
        TKlothoidenDarstellung d;
        TVektorR2 ende;
    };
    using D = TKlothoidenDarstellung;
    // A quadrant only changes the signs of x and y, and the right-curved form exchanges the two
    // coordinates. One pair of reference values therefore covers the five cases.
    const Fall faelle[] = {
        {1, D::linksGekruemmt, {c, s}}, {1, D::rechtsgekruemmt, {s, c}}, {2, D::linksGekruemmt, {-c, s}},
        {3, D::linksGekruemmt, {-c, -s}}, {4, D::rechtsgekruemmt, {s, -c}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.quadrant);
        const TVektorR2 e = klothoidenZweig(5, f.quadrant, f.d, ts).back();
        EXPECT_NEAR(static_cast<double>(e.x), static_cast<double>(f.ende.x), 1e-6 * 5);
        EXPECT_NEAR(static_cast<double>(e.y), static_cast<double>(f.ende.y), 1e-6 * 5);
    }
    // Left-curved: starts along the x-axis; right-curved: along the y-axis.
    const TVektorR2 l = klothoidenZweig(5, 1, D::linksGekruemmt, {0.01L}).back();
    // For small t, C(t) is nearly t and S(t) nearly pi/6*t^3, so at t = 0,01 the leading
    // coordinate is 2*5*0,01 = 0,1 and the other one almost 0.
    const TVektorR2 r = klothoidenZweig(5, 1, D::rechtsgekruemmt, {0.01L}).back();
    EXPECT_NEAR(static_cast<double>(l.x), 0.1, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.y), 0.1, 1e-9);

    std::string x, y;
    // The terms are the integrands, not the coordinates: x and y are their integrals from 0 to t.
    // Quadrant 2 makes x negative, and the right-curved form puts the sine into x.
    klothoidenTerme(5, 2, D::rechtsgekruemmt, x, y);
    EXPECT_EQ(x, "-10*sin(pi/2*t^2)");
    EXPECT_EQ(y, "10*cos(pi/2*t^2)");
}

TEST_F(BestimmenKurven, TieferZoomBegrenztDieSchritte)
{
    TDrawTermtree& a = plotter.ansicht();
    const std::size_t normal = klothoidenSchritte(a, 140, 1400).size();
    // Keeps x0 and y0 and shows a thousandth of both lengths. A step size tied to the pixels alone
    // would need about a thousand times as many steps, hence the two bounds below.
    a.setKoordinatenWerte(a.x0, a.y0, a.xLaenge / 1000, a.yLaenge / 1000);
    const std::size_t tief = klothoidenSchritte(a, 140, 1400).size();
    EXPECT_LE(tief, static_cast<std::size_t>(maxSchritte));
    EXPECT_LE(tief, 2 * normal);
}

TEST_F(BestimmenKurven, UeberwurfPolynomUndKleeblattdaten)
{
    TVektorRN k;
    ASSERT_TRUE(ueberwurfPolynom(340, -700, k));
    ASSERT_EQ(k.size(), 6U);
    // Evaluates a derivative of the polynomial, whose coefficients run from x^5 down to the
    // constant. For the second derivative the first coefficient is multiplied by 5*4 and x^3
    // remains.
    const auto p = [&](int ableitung, long double x) {
        long double s = 0;
        for (int i = 0; i < 6; ++i) {
            const int e = 5 - i;
            // These terms vanish on differentiation. Keeping them would also ask for a negative
            // power of x, which is infinite at x = 0.
            if (e < ableitung)
                continue;
            long double f = k[static_cast<std::size_t>(i)];
            for (int j = 0; j < ableitung; ++j)
                f *= e - j;
            s += f * std::pow(x, e - ableitung);
        }
        return s;
    };
    // Six conditions fix the six coefficients. At 0 the height is sqrt(2)*340, the slope 1 and the
    // second derivative -sqrt(8)/340, which is that of a circle of radius 340 where its slope is
    // 1. At -700 value, slope and second derivative are 0, so the curve runs smoothly into the
    // x-axis.
    EXPECT_NEAR(static_cast<double>(p(0, 0)), std::sqrt(2.0) * 340, 1e-9);
    EXPECT_NEAR(static_cast<double>(p(1, 0)), 1, 1e-12);
    EXPECT_NEAR(static_cast<double>(p(2, 0)), -std::sqrt(8.0) / 340, 1e-12);
    for (int a = 0; a <= 2; ++a)
        EXPECT_NEAR(static_cast<double>(p(a, -700)), 0, 1e-9) << a;

    // The loop ends where the chord's slope first comes within 0,1 of -1:
    // the tangent at pi - atan(1,1), t = 1,21231..., length 2a*t.
    TVektorR2 v;
    long double laenge = 0, kruemmung = 0;
    ASSERT_TRUE(klothoidenDaten(140, v, laenge, kruemmung));
    // The length is found in steps of t, so it may miss the exact place a little; 0,5 corresponds
    // to about 0,0018 in t.
    EXPECT_NEAR(static_cast<double>(laenge), 339.448199584066, 0.5);
    // The curvature is checked against the returned length, not the reference value, so the step
    // error cancels and the tolerance can be tight.
    EXPECT_NEAR(static_cast<double>(kruemmung), std::numbers::pi * static_cast<double>(laenge) / (4 * 140 * 140), 1e-15);
    EXPECT_GT(v.x, v.y);
    EXPECT_GT(v.y, 0);
}

TEST_F(BestimmenKurven, KleeblattFuegtSeineSpurenNurEinmalHinzu)
{
    TKlothoide kl;
    kl.a = 140;
    kl.laenge = 1400;
    kl.radius = 340;
    kl.einfaedelung = -700;
    kl.farbe = clRed;
    kl.darstellung = TKlothoidenDarstellung::kleeblatt;
    plotter.zeichneNeueKlothoide(kl);
    // Three quarter circles, two half circle arcs, the overpass polynomial
    // and its mirror image.
    EXPECT_EQ(termGraphen(), 7);
    // Shifting and halving the view forces a real redraw. The cloverleaf must not append its seven
    // graphs a second time when the list is drawn again.
    TDrawTermtree& a = plotter.ansicht();
    a.setKoordinatenWerte(a.x0 + 40, a.y0, a.xLaenge / 2, a.yLaenge / 2);
    plotter.graphenListeZeichnen(true);
    EXPECT_EQ(termGraphen(), 7);
    EXPECT_TRUE(recorder.meldungen.empty());

    // A single clothoid is drawn along its branches.
    plotter.allesZuruecksetzen();
    // The object is used again with a new size and form. Its set menge was left untouched for the
    // cloverleaf and gets its entry here.
    kl.a = 5;
    kl.laenge = 40;
    kl.darstellung = TKlothoidenDarstellung::linksGekruemmt;
    kl.menge.include(1);
    plotter.zeichneNeueKlothoide(kl);
    EXPECT_EQ(plotter.graphListe.count(), 1);
}

} // namespace

}  // namespace test_bestimmenKurvenTest
