// Shortest-distance segments from a point to a segment, a ray, a line, a
// circle and a sphere, and from a line or a plane to a sphere.

#include "space/vektorR3clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_abstandsStreckenTest {

namespace {

// The zero vector, used as origin, centre and position vector; it has nothing to do with a null
// pointer.
const TVektorR3 null{0, 0, 0};
const TVektorR3 ex{1, 0, 0};
const TVektorR3 ey{0, 1, 0};
const TVektorR3 ez{0, 0, 1};
// With radius 2, the circle point in the direction of u + v for unit vectors u and v has both
// coordinates 2 / sqrt(2) = sqrt(2).
const long double w2 = std::sqrt(2.0L);

// The expected result for one point: its position, the nearest point of the figure and the
// distance. punkt1 is left out because it must always be the given point.
struct Soll {
    TPunktLage lage;
    TVektorR3 punkt2;
    long double abstand;
};

// punkt1 is p; the position, punkt2 and abstand as expected.
void erwarte(const TPunktePaarR3& ist, TPunktLage lage, long double abstand, const TVektorR3& p,
             const Soll& soll)
{
    erwartePunkt(ist.punkt1, p);
    erwartePunkt(ist.punkt2, soll.punkt2);
    EXPECT_EQ(lage, soll.lage);
    EXPECT_NEAR(double(abstand), double(soll.abstand), 1e-15);
}

// Distance worked out without the engine, so that it can serve as a reference for the engine's
// results.
long double laenge(const TVektorR3& a, const TVektorR3& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

long double skalar(const TVektorR3& a, const TVektorR3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

TVektorR3 plus(const TVektorR3& a, long double t, const TVektorR3& u)
{
    return {a.x + t * u.x, a.y + t * u.y, a.z + t * u.z};
}

// The nearest point of o + t*u with t clamped to [tMin, tMax].
TVektorR3 naechster(const TVektorR3& p, const TVektorR3& o, const TVektorR3& u, long double tMin,
                    long double tMax)
{
    const TVektorR3 d{p.x - o.x, p.y - o.y, p.z - o.z};
    // The parameter of the foot on the whole line, moved to the nearer limit if it lies outside.
    // For p = (6;3;0), o = 0 and u = (4;0;0) it is 24 / 16 = 1.5, which becomes 1 on a segment and
    // leads to (4;0;0). u must not be zero, since that would divide 0 by 0. Limits 0 and 1 mean a
    // segment, 0 and INFINITY a ray, and both infinities a line.
    const long double t = std::clamp(skalar(d, u) / skalar(u, u), tMin, tMax);
    return plus(o, t, u);
}

}  // namespace

TEST(EuklidGeoR3AbstandsStrecken, pointAndSegment)
{
    TEuklidGeoR3 geo(false);
    using P = TPunktLage;
    const TPunktePaarR3 strecke{null, {4, 0, 0}};
    // Beyond an end, that end is the nearest point: (6;3;0) is sqrt(2^2 + 3^2) = sqrt(13) away
    // from (4;0;0). (7;0;0) and (-1;0;0) are in line with the segment but outside it, and both
    // count as liegtNichtAuf. The ends themselves belong to the segment.
    const struct {
        TVektorR3 p;
        Soll soll;
    } faelle[] = {
        {{2, 3, 0}, {P::liegtNichtAuf, {2, 0, 0}, 3}},
        {{6, 3, 0}, {P::liegtNichtAuf, {4, 0, 0}, std::sqrt(13.0L)}},
        {{-1, 3, 0}, {P::liegtNichtAuf, null, std::sqrt(10.0L)}},
        {{7, 0, 0}, {P::liegtNichtAuf, {4, 0, 0}, 3}},
        {{-1, 0, 0}, {P::liegtNichtAuf, null, 1}},
        {{1, 0, 0}, {P::liegtAuf, {1, 0, 0}, 0}},
        {null, {P::liegtAuf, null, 0}},
        {{4, 0, 0}, {P::liegtAuf, {4, 0, 0}, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.p));
        // lage starts with a value other than the expected one and abstand with 99, so a call that
        // fails to write either of them is noticed.
        TPunktLage lage = f.soll.lage == P::liegtAuf ? P::liegtVor : P::liegtAuf;
        long double abstand = 99;
        const TPunktePaarR3 s = geo.abstandStrecke(f.p, strecke, lage, abstand);
        erwarte(s, lage, abstand, f.p, f.soll);
    }
}

TEST(EuklidGeoR3AbstandsStrecken, aSegmentWhoseEndsCoincideIsThatPoint)
{
    TEuklidGeoR3 geo(false);
    const TVektorR3 q{1, 1, 1};
    TPunktLage lage = TPunktLage::liegtAuf;
    long double abstand = 99;
    // The type names are needed: two vectors in plain braces would fit a TGeradeR3 just as well as
    // a TPunktePaarR3, and abstandStrecke is overloaded for both.
    const TPunktePaarR3 s = geo.abstandStrecke(TVektorR3{1, 1, 4}, TPunktePaarR3{q, q}, lage, abstand);
    erwarte(s, lage, abstand, {1, 1, 4}, {TPunktLage::liegtNichtAuf, q, 3});
    const auto text = zeilen(geo.geoListe);
    // With equal ends the segment has no direction to project on. These two steps show that the
    // engine takes the distance from the single point P2 instead.
    EXPECT_THAT(text, ::testing::Contains("Da die Streckenendpunkte P2 und P3 identisch sind, besteht "
                                          "die Strecke nur aus dem Punkt P2."));
    EXPECT_THAT(text, ::testing::Contains("Berechnung des Abstandes des Punktes P1 vom "
                                          "Streckenendpunkt P2:"));

    // lage and abstand still hold the results of the first call. Setting lage to the opposite of
    // what is expected makes the next check meaningful, and abstand has to change from 3 to 0.
    lage = TPunktLage::liegtNichtAuf;
    const TPunktePaarR3 ergebnis = geo.abstandStrecke(q, TPunktePaarR3{q, q}, lage, abstand);
    erwarte(ergebnis, lage, abstand, q, {TPunktLage::liegtAuf, q, 0});
}

TEST(EuklidGeoR3AbstandsStrecken, pointAndRayAndLine)
{
    TEuklidGeoR3 geo(false);
    using P = TPunktLage;
    // The same object is read in two ways below: as a ray from the origin by
    // abstandStreckePunktHalbGerade, and as the whole x axis by abstandStrecke.
    const TGeradeR3 strahl{null, ex};
    // liegtVor is expected only for a point in line with the ray but behind its start, such as
    // (-2;0;0). (-2;5;0) also has the start as its nearest point, yet it is off the line:
    // liegtNichtAuf, at sqrt(2^2 + 5^2) = sqrt(29).
    const struct {
        TVektorR3 p;
        Soll soll;
    } halbgerade[] = {
        {{-2, 0, 0}, {P::liegtVor, null, 2}},
        {{-2, 5, 0}, {P::liegtNichtAuf, null, std::sqrt(29.0L)}},
        {{3, 5, 0}, {P::liegtNichtAuf, {3, 0, 0}, 5}},
        {{0, 5, 0}, {P::liegtNichtAuf, null, 5}},
        {{3, 0, 0}, {P::liegtAuf, {3, 0, 0}, 0}},
        {null, {P::liegtAuf, null, 0}},
    };
    for (const auto& f : halbgerade) {
        SCOPED_TRACE(geo.vektorToStr(f.p));
        TPunktLage lage = f.soll.lage == P::liegtAuf ? P::liegtInnen : P::liegtAuf;
        long double abstand = 99;
        const TPunktePaarR3 ergebnis = geo.abstandStreckePunktHalbGerade(f.p, strahl, lage, abstand);
        erwarte(ergebnis, lage, abstand, f.p, f.soll);
    }

    // A line has no start, so a point with negative x on the axis is liegtAuf here and is its own
    // nearest point.
    const struct {
        TVektorR3 p;
        Soll soll;
    } gerade[] = {
        {{3, 4, 0}, {P::liegtNichtAuf, {3, 0, 0}, 4}},
        {{-3, 0, 0}, {P::liegtAuf, {-3, 0, 0}, 0}},
    };
    for (const auto& f : gerade) {
        SCOPED_TRACE(geo.vektorToStr(f.p));
        TPunktLage lage = f.soll.lage == P::liegtAuf ? P::liegtInnen : P::liegtAuf;
        long double abstand = 99;
        const TPunktePaarR3 ergebnis = geo.abstandStrecke(f.p, strahl, lage, abstand);
        erwarte(ergebnis, lage, abstand, f.p, f.soll);
    }
}

TEST(EuklidGeoR3AbstandsStrecken, pointAndCircleAndSphere)
{
    TEuklidGeoR3 geo(false);
    using P = TPunktLage;
    const TKreisR3 kreis{{null, ex, ey}, null, 2};
    // liegtInnen and liegtAussen are expected only for points in the plane of the circle; off that
    // plane the answer is liegtNichtAuf. (1;0;4) is 1 away from the circle within the plane and 4
    // above it, which gives sqrt(17). (0;0;3) is above the centre, so all circle points are
    // equally near at sqrt(2^2 + 3^2) = sqrt(13), and the same point as for the centre is chosen.
    const struct {
        TVektorR3 p;
        Soll soll;
    } kreisFaelle[] = {
        // From the centre any circle point: M + r*unit(u + v).
        {null, {P::liegtInnen, {w2, w2, 0}, 2}},
        {{5, 0, 0}, {P::liegtAussen, {2, 0, 0}, 3}},
        {{1, 0, 0}, {P::liegtInnen, {2, 0, 0}, 1}},
        {{2, 0, 0}, {P::liegtAuf, {2, 0, 0}, 0}},
        {{1, 0, 4}, {P::liegtNichtAuf, {2, 0, 0}, std::sqrt(17.0L)}},
        {{0, 0, 3}, {P::liegtNichtAuf, {w2, w2, 0}, std::sqrt(13.0L)}},
        {{2, 0, -3}, {P::liegtNichtAuf, {2, 0, 0}, 3}},
    };
    for (const auto& f : kreisFaelle) {
        SCOPED_TRACE(geo.vektorToStr(f.p));
        TPunktLage lage = f.soll.lage == P::liegtAuf ? P::liegtInnen : P::liegtAuf;
        long double abstand = 99;
        const TPunktePaarR3 ergebnis = geo.abstandStrecke(f.p, kreis, lage, abstand);
        erwarte(ergebnis, lage, abstand, f.p, f.soll);
    }

    const TKugel kugel{{1, 1, 1}, 1};
    // From the centre every point of the sphere is equally near; the expected choice is the one in
    // the x direction, (2;1;1). Inside, the distance is counted outwards to the surface: 1 - 0.5 =
    // 0.5.
    const struct {
        TVektorR3 p;
        Soll soll;
    } kugelFaelle[] = {
        {{4, 1, 1}, {P::liegtAussen, {2, 1, 1}, 2}},
        {{1.5L, 1, 1}, {P::liegtInnen, {2, 1, 1}, 0.5L}},
        {{1, 1, 1}, {P::liegtInnen, {2, 1, 1}, 1}},
        {{1, 1, 0}, {P::liegtAuf, {1, 1, 0}, 0}},
    };
    for (const auto& f : kugelFaelle) {
        SCOPED_TRACE(geo.vektorToStr(f.p));
        TPunktLage lage = f.soll.lage == P::liegtAuf ? P::liegtInnen : P::liegtAuf;
        long double abstand = 99;
        const TPunktePaarR3 ergebnis = geo.abstandStrecke(f.p, kugel, lage, abstand);
        erwarte(ergebnis, lage, abstand, f.p, f.soll);
    }
}

TEST(EuklidGeoR3AbstandsStrecken, lineAndPlaneAgainstASphere)
{
    TEuklidGeoR3 geo(false);
    const TKugel kugel{null, 1};
    using G = TLageGeradeKreis;
    // punkt1 is the foot of the perpendicular from the centre to the line, and punkt2 the sphere
    // point nearest to it. For y = 2 these are (0;2;0) and (0;1;0), 2 - 1 = 1 apart; a tangent
    // makes the two coincide.
    const struct {
        TGeradeR3 g;
        G lage;
        TPunktePaarR3 strecke;
        long double abstand;
    } geraden[] = {
        {{{0, 2, 0}, ex}, G::passante, {{0, 2, 0}, ey}, 1},
        {{ey, ex}, G::tangente, {ey, ey}, 0},
        // Cutting lines: no stale values, the foot from the centre twice.
        {{{0, 0.5L, 0}, ex}, G::sekante, {{0, 0.5L, 0}, {0, 0.5L, 0}}, 0},
        {{null, ex}, G::sekante, {null, null}, 0},
    };
    for (const auto& f : geraden) {
        SCOPED_TRACE(geo.geradeToStr(f.g, 't'));
        G lage = f.lage == G::passante ? G::sekante : G::passante;
        long double abstand = 99;
        const TPunktePaarR3 s = geo.abstandStrecke(f.g, kugel, lage, abstand);
        EXPECT_EQ(lage, f.lage);
        erwartePunkt(s.punkt1, f.strecke.punkt1);
        erwartePunkt(s.punkt2, f.strecke.punkt2);
        EXPECT_NEAR(double(abstand), double(f.abstand), 1e-15);
    }

    using E = TLageEbeneKugel;
    // As with lines, a plane that cuts the sphere gives the foot twice and the distance 0. For z =
    // -3 the nearest sphere point is (0;0;-1), and the distance 3 - 1 = 2 has no sign.
    const struct {
        long double z;
        E lage;
        TPunktePaarR3 strecke;
        long double abstand;
    } ebenen[] = {
        {2, E::ebeneSchneidetKugelNicht, {{0, 0, 2}, ez}, 1},
        {-3, E::ebeneSchneidetKugelNicht, {{0, 0, -3}, {0, 0, -1}}, 2},
        {1, E::ebeneBeruehrtKugel, {ez, ez}, 0},
        {0.5L, E::ebeneSchneidetKugel, {{0, 0, 0.5L}, {0, 0, 0.5L}}, 0},
    };
    for (const auto& f : ebenen) {
        SCOPED_TRACE(double(f.z));
        E lage = f.lage == E::ebeneSchneidetKugel ? E::ebeneBeruehrtKugel : E::ebeneSchneidetKugel;
        long double abstand = 99;
        // The position vector (3;4;z) is deliberately not the foot (0;0;z), so returning it as
        // punkt1 would fail.
        const TPunktePaarR3 s = geo.abstandStrecke(TEbeneR3{{3, 4, f.z}, ex, ey}, kugel, lage, abstand);
        EXPECT_EQ(lage, f.lage);
        erwartePunkt(s.punkt1, f.strecke.punkt1);
        erwartePunkt(s.punkt2, f.strecke.punkt2);
        EXPECT_NEAR(double(abstand), double(f.abstand), 1e-15);
    }
    // Cutting and touching are ordinary results, so none of the calls above may leave an error
    // text.
    EXPECT_TRUE(geo.errorText.empty());
}

TEST(EuklidGeoR3AbstandsStrecken, wholeStepListOfAPointOutsideASphere)
{
    TEuklidGeoR3 geo(false);
    TPunktLage lage = TPunktLage::liegtAuf;
    long double abstand = 0;
    (void)geo.abstandStrecke({4, 1, 1}, TKugel{{1, 1, 1}, 1}, lage, abstand);
    // The vector from M to P is (3;0;0). Brought to length 1, multiplied by the radius 1 and added
    // to M it gives S = (2;1;1). The distance between two points is therefore calculated twice,
    // first from P to M (3) and then from P to S (2), and each time it adds its own empty entry
    // and heading.
    const std::vector<std::string> soll = {
        "",
        "&Bestimmung der Lage eines Punktes bzgl. einer Kugel und Berechnung seines Abstandes von "
        "der Kugel",
        "Berechnung des Abstandes des Punktes (4; 1; 1) zum Kugelmittelpunkt (1; 1; 1)",
        "",
        "&Berechnung des Abstands zweier Punkte",
        "Der Abstand zweier Punkte berechnet sich mithilfe des Satzes von Pythagoras: "
        "sqrt((x1-x2)^2+(y1-y2)^2+(z1-z2)^2)",
        "= sqrt((4-1)^2+(1-1)^2+(1-1)^2)=3",
        "Da der Abstand größer als der Kugelradius ist, liegt der Punkt im Kugeläußeren.",
        "Es wird der Schnittpunkt S der Strecke MP mit der Kugel bestimmt.",
        "Dazu wird der Vektor MP normiert und mit dem Kugelradius multipliziert.",
        "Der Abstand ist dann die Länge der Strecke SP",
        "",
        "&Berechnung des Abstands zweier Punkte",
        "Der Abstand zweier Punkte berechnet sich mithilfe des Satzes von Pythagoras: "
        "sqrt((x1-x2)^2+(y1-y2)^2+(z1-z2)^2)",
        "= sqrt((4-2)^2+(1-1)^2+(1-1)^2)=2",
    };
    EXPECT_EQ(zeilen(geo.geoListe), soll);
}

// Draws a point and figures at random and compares the engine with direct formulas. Only distances
// and end points are checked; the reported positions are covered by the tables above.
TEST(EuklidGeoR3AbstandsStrecken, segmentsAreAsLongAsTheDistanceComputedDirectly)
{
    TEuklidGeoR3 geo(false);
    std::mt19937 zufall(124);
    std::uniform_real_distribution<double> wert(-3, 3);
    const auto punkt = [&] { return TVektorR3{wert(zufall), wert(zufall), wert(zufall)}; };
    for (int i = 0; i < 200; ++i) {
        const TVektorR3 p = punkt();
        const TVektorR3 a = punkt();
        const TVektorR3 b = punkt();
        // With u = b - a, parameter 0 is a and 1 is b, so a, u and different limits describe the
        // segment, the ray and the line.
        const TVektorR3 u{b.x - a.x, b.y - a.y, b.z - a.z};
        TPunktLage lage = TPunktLage::liegtAuf;
        long double abstand = 0;
        // abstand is read after the call that wrote it.
        const auto pruefe = [&](const TPunktePaarR3& s, const TVektorR3& soll) {
            erwartePunkt(s.punkt1, p);
            erwartePunkt(s.punkt2, soll, 1e-12);
            EXPECT_NEAR(double(abstand), double(laenge(p, soll)), 1e-12);
        };
        SCOPED_TRACE(i);

        pruefe(geo.abstandStrecke(p, TPunktePaarR3{a, b}, lage, abstand),
               naechster(p, a, u, 0, 1));
        pruefe(geo.abstandStreckePunktHalbGerade(p, TGeradeR3{a, u}, lage, abstand),
               naechster(p, a, u, 0, INFINITY));
        pruefe(geo.abstandStrecke(p, TGeradeR3{a, u}, lage, abstand),
               naechster(p, a, u, -INFINITY, INFINITY));

        // Sphere: |d - r|. Circle: sqrt(h^2 + (rho - r)^2) with h the height
        // over its plane and rho the distance of the foot from the centre.
        const long double r = std::fabs(wert(zufall)) + 0.1L;
        const TKugel kugel{a, r};
        TPunktePaarR3 s = geo.abstandStrecke(p, kugel, lage, abstand);
        EXPECT_NEAR(double(abstand), double(std::fabs(laenge(p, a) - r)), 1e-12);
        // The distance alone would not show a wrong end point, so punkt2 is also required to be on
        // the sphere and the segment to be as long as abstand.
        EXPECT_NEAR(double(laenge(s.punkt2, a)), double(r), 1e-12);
        EXPECT_NEAR(double(laenge(s.punkt1, s.punkt2)), double(abstand), 1e-12);

        const TVektorR3 v = punkt();
        // The circle shares its centre and radius with the sphere. Its plane is spanned by u and
        // v, which are in general neither perpendicular nor of length 1.
        const TKreisR3 kreis{{a, u, v}, a, r};
        const TVektorR3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        const TVektorR3 d{p.x - a.x, p.y - a.y, p.z - a.z};
        const long double h = skalar(d, n) / std::sqrt(skalar(n, n));
        // For a point almost above the centre, rounding can make the difference slightly negative,
        // and its square root would be NaN; max keeps it at 0.
        const long double rho = std::sqrt(std::max(0.0L, skalar(d, d) - h * h));
        s = geo.abstandStrecke(p, kreis, lage, abstand);
        // For (1;0;4) and the radius 2 of the table above, h = 4 and rho = 1 give sqrt(16 + 1) =
        // sqrt(17).
        EXPECT_NEAR(double(abstand), double(std::sqrt(h * h + (rho - r) * (rho - r))), 1e-11);
        EXPECT_NEAR(double(laenge(s.punkt2, a)), double(r), 1e-11);
        // Together with the check before it, this places punkt2 on the circle: at distance r from
        // the centre and in the plane, where the scalar product with n is 0.
        EXPECT_NEAR(double(skalar({s.punkt2.x - a.x, s.punkt2.y - a.y, s.punkt2.z - a.z}, n)), 0,
                    1e-10);

        // Line and sphere: max(0, distance of the line from the centre - r).
        TLageGeradeKreis lageGerade = TLageGeradeKreis::sekante;
        // The roles are swapped here: the sphere's centre a is the point, and the line runs
        // through p in direction v. Its foot is expected as punkt1 even when the line cuts the
        // sphere.
        const TVektorR3 fuss = naechster(a, p, v, -INFINITY, INFINITY);
        s = geo.abstandStrecke(TGeradeR3{p, v}, kugel, lageGerade, abstand);
        EXPECT_NEAR(double(abstand), double(std::max(0.0L, laenge(fuss, a) - r)), 1e-11);
        erwartePunkt(s.punkt1, fuss, 1e-11);
        geo.geoListe.clear();
    }
}

}  // namespace test_vektorR3clss_abstandsStreckenTest
