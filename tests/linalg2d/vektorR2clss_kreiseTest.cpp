/*
 * Checks how TEuklidGeoR2 builds circles and arcs: through three points or a triangle, from a
 * chord with a central angle or a radius, over a diameter, and as an arc on a given circle. A call
 * returns its result and also leaves a message in errorText and the written-out German solution in
 * geoListe, and the tests compare these as well. In that text a section starts with an empty line
 * and a heading marked with &; zeilen keeps the mark, ueberschriften gives the heading without it.
 * Constructions that use other constructions append further sections to the same list, so the
 * table tests create a fresh object per row and can count lines from the start.
 */
#include "linalg2d/vektorR2clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "core/exakteZahl.h"

#include "geoTestHilfen.h"

namespace test_vektorR2clss_kreiseTest {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// The nine lines that come before the numbers of a particular case. Adjacent literals without a
// comma between them form one line, so a missing or extra comma changes the count, and the tests
// below rely on the first equation being at index 9.
const std::vector<std::string> dreiPunkteAnfang = {
    "",
    "&Erzeugen eines Kreises durch drei Punkte",
    "Bestimmung der Kreisgleichung in Mittelpunktsform aus den gegebenen 3 Punkten:",
    "Sei (xm;ym) der Mittelpunkt und r der Radius. Dann gilt für einen Punkt (x;y) des Kreises:",
    "((x,y) - (xm;ym))^2 = r^2.",
    "Löst man die Klammern auf, so erhält man die Koordinatendarstellung:",
    "x^2 - 2*xm*x + xm^2 + y^2 - 2*ym*y + ym^2 = r^2 bzw. xm^2 + ym^2 - r^2 - 2*xm*x - 2*ym*y = "
    "-(x^2 + y^2).",
    "Mit a = xm^2 + ym^2 - r^2, b = - 2*xm, c = - 2*ym folgt: a +b*x + c*y = -(x^2 + y^2) (*).",
    "Setzt man nun die Koordinaten x und y der 3 gegebenen Punkte jeweils in vorstehende Gleichung "
    "ein, so erhält man ein lineares Gleichungssystem mit den 3 Variablen a,b und c:",
};

// Takes the first list by value, so the shared opening lines stay unchanged when a test appends
// its own.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// The equations follow from a + b*x + c*y = -(x^2 + y^2): the point (2; 0) gives a + 2b = -4 and
// (0; 2) gives a + 2c = -4, while the origin gives a = 0. Hence b = c = -2, the centre is (1; 1)
// and r^2 = 1 + 1 - 0 = 2. The text shows the radius with a decimal comma and 13 decimals.
TEST(EuklidGeoR2Kreise, erzeugeKreisDurchDreiPunkte)
{
    TEuklidGeoR2 geo(false);
    const TKreisR2 k = geo.erzeugeKreis(TVektorR2{0, 0}, TVektorR2{2, 0}, TVektorR2{0, 2});
    EXPECT_EQ(k.mittelpunkt, (TVektorR2{1, 1}));
    EXPECT_NEAR(static_cast<double>(k.radius), std::sqrt(2.0), 1e-15);
    EXPECT_EQ(geo.errorText, "");
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAreArray(plus(
                    dreiPunkteAnfang,
                    {"a + (0)*b + (0)*c = 0", "a + (2)*b + (0)*c = -4", "a + (0)*b + (2)*c = -4",
                     "Die Lösung des Systems ist a = 0, b = -2, c = -2.",
                     "Für die Koordinaten des Kreismittelpunktes gilt nun xm = -b/2 und ym = -c/2 "
                     "- siehe (*).",
                     "Für den Radius r gilt: r^2 = xm^2 + ym^2 - a = (-b/2)^2 + (-c/2)^2 - a - "
                     "siehe (*).",
                     "Also: Mittelpunkt des Kreises = (1; 1) und Radius r = 1,4142135623731."})));
}

// Three nearly collinear typed points (10^-9 off a line, relative) at
// 10^-9, 1, 10^12 and 10^30: centre and radius are the exact ones, rounded
// once (reference: the circumcentre in rationals, its distance with 1000
// bits).
TEST(EuklidGeoR2Kreise, erzeugeKreisThroughNearlyCollinearPointsIsRoundedOnce)
{
    // The fixed seed repeats the same sequence from run to run, so the number in the trace
    // identifies a failing case.
    std::mt19937 zufall(7);
    // Draws a whole number between von and bis and divides it by 10^stellen, so 12345 with 3
    // places stands for 12.345. Working in rationals keeps the decimal value exact, which a
    // floating-point draw would not.
    const auto dezimal = [&](long von, long bis, int stellen) {
        mpz_class zehn = 1;
        for (int i = 0; i < stellen; ++i)
            zehn *= 10;
        return mpq_class(mpz_class(std::uniform_int_distribution<long>(von, bis)(zufall)), zehn);
    };
    // The scales are used in turn, 15 cases for each of the four. 10^30 is built from a string
    // because it does not fit a 64-bit integer.
    const mpq_class skalen[] = {mpq_class(1, 1000000000), mpq_class(1), mpq_class(1000000000000),
                                mpq_class(mpz_class("1000000000000000000000000000000"))};
    for (int fall = 0; fall < 60; ++fall) {
        SCOPED_TRACE(fall);
        const mpq_class& skala = skalen[fall % 4];
        const mpq_class k = dezimal(-3000, 3000, 3);
        std::array<mpq_class, 3> x, y;
        for (std::size_t i = 0; i < 3; ++i) {
            x[i] = dezimal(-100000, 100000, 3) * skala;
            // The point sits on the line y = k*x apart from an offset of at most 1000/10^12 =
            // 10^-9, scaled like x. The offset is what makes a circle exist, and a calculation
            // that loses it to rounding gets a badly wrong centre.
            y[i] = k * x[i] + dezimal(-1000, 1000, 12) * skala;
        }
        // The first point becomes the origin, so the formulas below need just the two edge vectors
        // b and c.
        const mpq_class bx = x[1] - x[0], by = y[1] - y[0], cx = x[2] - x[0], cy = y[2] - y[0];
        // Twice the cross product of the edges. It is zero exactly when the points are collinear
        // or two of them coincide; no unique circle exists then, and the divisions below would be
        // by zero, so such a draw is skipped.
        const mpq_class d = 2 * (bx * cy - by * cx);
        if (sgn(d) == 0)
            continue;
        const mpq_class bb = bx * bx + by * by, cc = cx * cx + cy * cy;
        // The centre u, seen from the first point, is as far from the origin as from b and c,
        // which gives 2*u*b = bb and 2*u*c = cc. This is the solution by Cramer's rule, and the
        // length of u is the radius.
        const mpq_class ux = (cy * bb - by * cc) / d, uy = (bx * cc - cx * bb) / d;
        // The square root is in general irrational, so the reference leaves the rationals here.
        // 1000 bits are far more than the result type holds, which keeps this error out of the
        // final rounding.
        mpf_class r(mpq_class(ux * ux + uy * uy), 1000);
        r = sqrt(r);

        TEuklidGeoR2 geo(false);
        const TKreisR2 kreis = geo.erzeugeKreis(TEuklidGeoR2::punktGerundet(x[0], y[0]),
                                                TEuklidGeoR2::punktGerundet(x[1], y[1]),
                                                TEuklidGeoR2::punktGerundet(x[2], y[2]));
        // The offset is added to the first point while both are still rational, and the sum is
        // rounded afterwards. Rounding the parts first could change the last bit, and these
        // comparisons allow no tolerance.
        EXPECT_EQ(kreis.mittelpunkt.x, gerundet(mpq_class(x[0] + ux)));
        EXPECT_EQ(kreis.mittelpunkt.y, gerundet(mpq_class(y[0] + uy)));
        EXPECT_EQ(kreis.radius, gerundet(mpq_class(r)));
    }
}

TEST(EuklidGeoR2Kreise, erzeugeKreisWithoutAUniqueCircle)
{
    // An empty gleichungen means that the equations of that row are not compared. In the decimal
    // row x equals y in each point, so the points stay on y = x although 0.1 has no exact binary
    // form. In the first row the right-hand sides are -(1 + 1) = -2 and -(4 + 4) = -8.
    const struct {
        const char* name;
        TVektorR2 p1, p2, p3;
        std::vector<std::string> gleichungen;
    } faelle[] = {
        {"on one line", {0, 0}, {1, 1}, {2, 2},
         {"a + (0)*b + (0)*c = 0", "a + (1)*b + (1)*c = -2", "a + (2)*b + (2)*c = -8"}},
        {"on one line, decimals", {0.1L, 0.1L}, {0.2L, 0.2L}, {0.3L, 0.3L}, {}},
        {"two equal points", {1, 1}, {1, 1}, {2, 3}, {}},
        {"all equal", {1, 1}, {1, 1}, {1, 1}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        // Failure shows in two places: a default circle as the result and message 7. Coinciding
        // points get the same message as collinear ones, since both leave the system without a
        // unique solution.
        EXPECT_EQ(geo.erzeugeKreis(f.p1, f.p2, f.p3), TKreisR2{});
        EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(7));
        const auto texte = zeilen(geo.geoListe);
        // Three equations and the closing sentence follow the nine opening lines. The check is
        // fatal because the range from 9 to 12 taken below must exist.
        ASSERT_EQ(texte.size(), dreiPunkteAnfang.size() + 4);
        EXPECT_EQ(texte.back(), "Das System ist nicht eindeutig lösbar. Also gibt es keinen Kreis, "
                                "auf dem die 3 gegebenen Punkte liegen.");
        if (!f.gleichungen.empty()) {
            EXPECT_THAT(std::vector<std::string>(texte.begin() + 9, texte.begin() + 12),
                        ElementsAreArray(f.gleichungen));
        }
    }
}

// Checks the triangle overload by the defining property instead of by known centres: the distance
// from the centre to a vertex must equal the radius. The second triangle lies far from the origin
// compared with its size, with centre (1000.5; 1000.5) and a radius of about 0.707, so
// cancellation would show.
TEST(EuklidGeoR2Kreise, circumcircleGoesThroughTheVertices)
{
    const TDreieckR2 dreiecke[] = {
        {{-3, 1.5L}, {4, 2}, {0.5L, -6}},
        {{1000, 1000}, {1001, 1000}, {1000, 1001}},
        {{0.001L, 0}, {0, 0.002L}, {-0.003L, 0.0005L}},
        {{-7.25L, 3}, {12, -4.5L}, {2, 9.75L}},
    };
    for (const auto& d : dreiecke) {
        TEuklidGeoR2 geo(false);
        SCOPED_TRACE(geo.vektorToStr(d.punkt1) + geo.vektorToStr(d.punkt2) +
                     geo.vektorToStr(d.punkt3));
        const TKreisR2 k = geo.erzeugeKreis(d);
        EXPECT_EQ(geo.errorText, "");
        for (const TVektorR2& p : {d.punkt1, d.punkt2, d.punkt3}) {
            const long double abstand = geo.betrag(geo.vektorDifferenz(p, k.mittelpunkt));
            // The tolerance scales with the radius, so the triangle with sides of a few
            // thousandths is tested as strictly as the large ones.
            EXPECT_NEAR(static_cast<double>(abstand), static_cast<double>(k.radius),
                        1e-12 * static_cast<double>(k.radius));
        }
    }
}

TEST(EuklidGeoR2Kreise, erzeugeKreisBogenFromAChord)
{
    TEuklidGeoR2 geo(false);
    // The second end used below, (5; 5), is about 7.07 away from the centre of this unit circle.
    // Getting it back unchanged shows that the ends are not moved onto the circle.
    const TKreisR2 k{{0, 0}, 1};
    // the ends are taken as they are
    EXPECT_EQ(geo.erzeugeKreisBogen(k, TVektorR2{1, 0}, TVektorR2{5, 5}),
              (TKreisBogenR2{k, {1, 0}, {5, 5}}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("",
                            "&Erzeugen eines Kreisbogens aus gegebenem Kreis mit Mittelpunkt M und "
                            "einer gegebenen Sehne P1P2",
                            "Anfangs- und Endpunkt des Bogens sind Anfangs- und Endpunkt der Sehne"));
}

namespace {

const char* const zweiSchnittpunkte =
    "Da sich 2 Schnittpunkte ergeben, wird ein Schnittpunkt als Mittelpunkt des gesuchten Kreises "
    "gewählt";
const char* const punkteVertauschen =
    "Vertauscht man die Punkte, so ergibt sich als Mittelpunkt des gesuchten Kreises der andere "
    "Punkt";

// The centre taken from the intersection of the perpendicular bisector of the
// chord with a circle about one of its ends: the sections of both steps follow
// the heading, and the choice of the intersection closes the text.
void erwarteSchnittMitMittelsenkrechte(TListe& liste, const std::string& ueberschrift)
{
    // The three headings also fix the order of work: the bisector has to exist before it can be
    // cut with the circle.
    EXPECT_THAT(ueberschriften(liste),
                ElementsAre(ueberschrift, "Erzeugen der Mittelsenkrechte einer Strecke",
                            "Schnitt einer Geraden in Parameterform und eines Kreises"));
    const auto texte = zeilen(liste);
    EXPECT_THAT(std::vector<std::string>(texte.end() - 2, texte.end()),
                ElementsAre(zweiSchnittpunkte, punkteVertauschen));
}

}  // namespace

TEST(EuklidGeoR2Kreise, erzeugeKreisFromAChordAndItsCentralAngle)
{
    const std::string ueberschrift =
        "Erzeugen eines Kreises durch die Sehne P1P2 und dem zugehörigen Mittelpunktswinkel w";
    // With half the chord a, the radius is a/sin(w/2) and the centre is a/tan(w/2) away from the
    // chord. For 120 degrees and the chord of length 4 that is 2/sin(60°) = 4/sqrt(3) and
    // 2/tan(60°) = 2/sqrt(3). The centre is expected on the left going from p1 to p2, so swapping
    // the points mirrors it. 270 degrees gives the same circle as 90 because sin(135°) = sin(45°).
    const struct {
        const char* name;
        TVektorR2 p1, p2;
        long double winkel;
        TKreisR2 kreis;
    } faelle[] = {
        {"90 degrees", {0, 0}, {2, 0}, 90, {{1, 1}, std::sqrt(2.0L)}},
        {"60 degrees", {0, 0}, {2, 0}, 60, {{1, std::sqrt(3.0L)}, 2}},
        {"swapped points: the other centre", {2, 0}, {0, 0}, 90, {{1, -1}, std::sqrt(2.0L)}},
        {"270 degrees: the same circle as 90", {0, 0}, {2, 0}, 270, {{1, 1}, std::sqrt(2.0L)}},
        {"vertical chord", {1, 1}, {1, 5}, 120, {{1 - 2 / std::sqrt(3.0L), 3}, 4 / std::sqrt(3.0L)}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        const TKreisR2 k = geo.erzeugeKreis(f.p1, f.p2, f.winkel);
        erwarteKreis(k, f.kreis);
        EXPECT_EQ(geo.errorText, "");

        const auto texte = zeilen(geo.geoListe);
        // Just the first four lines are compared here; the helper checks the headings and the end,
        // and the numbers in between are left open.
        EXPECT_THAT(std::vector<std::string>(texte.begin(), texte.begin() + 4),
                    ElementsAre("", "&" + ueberschrift,
                                "Für den Radius r des Kreises gilt: r=a/sin(w/2), wobei a der halbe "
                                "Abstand zwischen den gegebenen Punkten ist",
                                "Es werden die Schnittpunkte zwischen der Mittelsenkrechten der "
                                "Strecke P1P2 und einem Kreis um P1 mit dem Radius r berechnet"));
        erwarteSchnittMitMittelsenkrechte(geo.geoListe, ueberschrift);
    }
}

TEST(EuklidGeoR2Kreise, erzeugeKreisOnADiameterAndWithoutACircle)
{
    const std::string ueberschrift =
        "Erzeugen eines Kreises durch die Sehne P1P2 und dem zugehörigen Mittelpunktswinkel w";
    TEuklidGeoR2 geo(false);
    // At 180 degrees the chord is a diameter, so the midpoint is the centre and no bisector is
    // cut. The full comparison of the text proves that no further section was added.
    EXPECT_EQ(geo.erzeugeKreis(TVektorR2{0, 0}, TVektorR2{2, 0}, 180.0L), (TKreisR2{{1, 0}, 1}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&" + ueberschrift, "Da der Winkel 180° beträgt, ist P1P2 Durchmesser",
                            "Der Kreismittelpunkt ist der Mittelpunkt der Strecke P1P2. der Radius "
                            "ist die halbe Länge von P1P2"));

    // The angle must lie strictly between 0 and 360 degrees, otherwise message 7 results; equal
    // points give message 8. The text then ends after the heading, so no half-finished solution is
    // shown.
    const struct {
        const char* name;
        TVektorR2 p2;
        long double winkel;
        int fehler;
    } fehlerFaelle[] = {
        {"equal points", {0, 0}, 90, 8},
        {"0 degrees", {2, 0}, 0, 7},
        {"360 degrees", {2, 0}, 360, 7},
        {"negative angle", {2, 0}, -30, 7},
    };
    for (const auto& f : fehlerFaelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 g(false);
        EXPECT_EQ(g.erzeugeKreis(TVektorR2{0, 0}, f.p2, f.winkel), TKreisR2{});
        EXPECT_EQ(g.errorText, TEuklidGeoR2::fehlerText(f.fehler));
        EXPECT_THAT(zeilen(g.geoListe), ElementsAre("", "&" + ueberschrift));
    }
}

TEST(EuklidGeoR2Kreise, erzeugeKreisFromAChordAndARadius)
{
    const std::string ueberschrift =
        "Erzeugen eines Kreises mit dem gegebenen Radius r und der gegebenen Sehne";
    const TPunktePaarR2 sehne{{0, 0}, {2, 0}};

    TEuklidGeoR2 geo(false);
    const TKreisR2 k = geo.erzeugeKreis(sehne, 5.0L);
    // Half the chord is 1, so the centre lies sqrt(5^2 - 1^2) = sqrt(24) above the midpoint, on
    // the left of the direction from the first end to the second.
    erwartePunkt(k.mittelpunkt, {1, std::sqrt(24.0)});
    EXPECT_EQ(k.radius, 5);
    const auto texte = zeilen(geo.geoListe);
    EXPECT_THAT(std::vector<std::string>(texte.begin(), texte.begin() + 3),
                ElementsAre("", "&" + ueberschrift,
                            "Es werden die Schnittpunkte zwischen der Mittelsenkrechten der Sehne "
                            "und einem Kreis um einen Sehnenendpunkt mit dem Radius r berechnet"));
    erwarteSchnittMitMittelsenkrechte(geo.geoListe, ueberschrift);

    // the chord is a diameter, also with a radius one rounding off
    for (const long double r : {1.0L, std::nextafter(1.0L, 2.0L)}) {
        TEuklidGeoR2 g(false);
        EXPECT_EQ(g.erzeugeKreis(sehne, r), (TKreisR2{{1, 0}, r}));
        EXPECT_THAT(zeilen(g.geoListe),
                    ElementsAre("", "&" + ueberschrift,
                                "Die Sehne ist Durchmesser, da sie doppelt solang wie der Radius "
                                "ist"));
    }

    // A radius of 0.9 cannot span a chord whose half is 1. The value -5 needs its sign tested,
    // because its square would suit the chord.
    const struct {
        const char* name;
        TPunktePaarR2 st;
        long double radius;
        int fehler;
    } fehlerFaelle[] = {
        {"radius below half the chord", sehne, 0.9L, 32},
        {"negative radius", sehne, -5, 32},
        {"equal ends", {{3, 3}, {3, 3}}, 5, 8},
    };
    for (const auto& f : fehlerFaelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 g(false);
        EXPECT_EQ(g.erzeugeKreis(f.st, f.radius), TKreisR2{});
        EXPECT_EQ(g.errorText, TEuklidGeoR2::fehlerText(f.fehler));
        EXPECT_THAT(zeilen(g.geoListe), ElementsAre("", "&" + ueberschrift));
    }
}

TEST(EuklidGeoR2Kreise, erzeugeThalesKreis)
{
    TEuklidGeoR2 geo(false);
    // The centre is the midpoint (1; 0). The radius comes from the distance calculation, which
    // adds its own section after the text of the construction.
    EXPECT_EQ(geo.erzeugeThalesKreis({2, 0}, {0, 0}), (TKreisR2{{1, 0}, 1}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("",
                            "&Erzeugen des Thaleskreises über der Verbindungsstrecke zweier "
                            "gegebener Punkte",
                            "Der Mittelpunkt des Thaleskreise ist der Mittelpunkt der Strecke von "
                            "(2; 0) nach (0; 0): (1; 0)",
                            "Der Radius ist der Abstand des Mittelpunktes vom Endpunkt der Strecke.",
                            "", "&Abstand zweier Punkte",
                            "Der Abstand zweier Punkte berechnet sich mithilfe des Satzes von "
                            "Pythagoras: sqrt((x1-x2)^2+(y1-y2)^2)",
                            "= sqrt((2-1)^2+(0-0)^2)=1"));
    // The midpoint is (2; -1), and the distance to (-1; 3) is sqrt(3^2 + 4^2) = 5. This call
    // appends to the list already compared above, so just the result is checked.
    const TKreisR2 k = geo.erzeugeThalesKreis({-1, 3}, {5, -5});
    EXPECT_EQ(k, (TKreisR2{{2, -1}, 5}));
}

}  // namespace test_vektorR2clss_kreiseTest
