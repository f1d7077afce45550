// Midpoints, bisectors and circumcentres, circles and regular polygons in
// space, and the circles of spherical segments and zones.

#include "space/vektorR3clss.h"

#include <array>
#include <cmath>
#include <random>

#include <gmpxx.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/exakteZahl.h"
#include "raumTestHilfen.h"

namespace test_vektorR3clss_kreiseTest {

using ::testing::ElementsAre;

namespace {

// Checks the circle, bisector, polygon and sphere constructions of TEuklidGeoR3 against values
// worked out by hand or in rational arithmetic. Results arrive on three paths: the returned record
// or output arguments, errorText for a refusal, and geoListe for the written solution steps.
// GoogleTest builds a new fixture for each test, so nothing carries over from one test to the
// next. Within a test both texts live on in geo, so the cases clear them before a check that
// depends on them.
class EuklidGeoR3Kreise : public ::testing::Test {
protected:
    TEuklidGeoR3 geo{false};
};

}  // namespace

// Three nearly collinear typed points in space (10^-9 off a line,
// relative) at 10^-9, 1, 10^12 and 10^30: centre and radius are the exact
// ones, rounded once (reference: the circumcentre
// p1 + ((|a|^2 b - |b|^2 a) x (a x b)) / (2 |a x b|^2) in rationals, its
// distance with 1000 bits).
TEST_F(EuklidGeoR3Kreise, circleThroughNearlyCollinearPointsIsRoundedOnce)
{
    // The fixed seed repeats the same cases on every run. The standard leaves the algorithm of
    // uniform_int_distribution open, so another standard library may draw other points.
    std::mt19937 zufall(11);
    // Draws a whole number and divides it by 10^stellen as a rational, so no binary rounding
    // enters the input: dezimal(-3000, 3000, 3) gives -3 to 3 in steps of 0.001.
    const auto dezimal = [&](long von, long bis, int stellen) {
        mpz_class zehn = 1;
        for (int i = 0; i < stellen; ++i)
            zehn *= 10;
        return mpq_class(mpz_class(std::uniform_int_distribution<long>(von, bis)(zufall)), zehn);
    };
    using V = std::array<mpq_class, 3>;
    const auto minus = [](const V& u, const V& v) { return V{u[0] - v[0], u[1] - v[1], u[2] - v[2]}; };
    const auto kreuz = [](const V& u, const V& v) {
        return V{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    };
    // The mpq_class around the sum makes the lambda return a value; without it the return type
    // would be a gmpxx expression that only refers to its operands.
    const auto skalar = [](const V& u, const V& v) { return mpq_class(u[0] * v[0] + u[1] * v[1] + u[2] * v[2]); };
    // With fall % 4 each size gets 15 of the 60 cases. 10^30 is built from a string because it
    // does not fit into an integer literal.
    const mpq_class skalen[] = {mpq_class(1, 1000000000), mpq_class(1), mpq_class(1000000000000),
                                mpq_class(mpz_class("1000000000000000000000000000000"))};
    for (int fall = 0; fall < 60; ++fall) {
        SCOPED_TRACE(fall);
        const mpq_class& skala = skalen[fall % 4];
        const mpq_class k = dezimal(-3000, 3000, 3), l = dezimal(-3000, 3000, 3);
        std::array<V, 3> p;
        // The x coordinate has to be drawn first, since y and z follow from it on the line with
        // direction (1; k; l). The offsets reach 1000/10^12 = 10^-9 against x values up to 100,
        // both times the size.
        for (V& q : p) {
            q[0] = dezimal(-100000, 100000, 3) * skala;
            q[1] = k * q[0] + dezimal(-1000, 1000, 12) * skala;
            q[2] = l * q[0] + dezimal(-1000, 1000, 12) * skala;
        }
        const V a = minus(p[1], p[0]), b = minus(p[2], p[0]), n = kreuz(a, b);
        const mpq_class nn = skalar(n, n);
        // Exactly collinear or coinciding points give a zero normal and have no circumcentre; the
        // reference below would divide by 2 * nn, so such a draw is skipped.
        if (sgn(nn) == 0)
            continue;
        const mpq_class aa = skalar(a, a), bb = skalar(b, b);
        // Numerator of the circumcentre formula, whose result c is the offset from p1 and not the
        // centre itself. For p1 = (0; 0; 0), a = (2; 0; 0), b = (0; 2; 0): n = (0; 0; 4), nn = 16,
        // w = (-8; 8; 0), u = (32; 32; 0) and c = (1; 1; 0).
        const V w{aa * b[0] - bb * a[0], aa * b[1] - bb * a[1], aa * b[2] - bb * a[2]};
        const V u = kreuz(w, n);
        const V c{u[0] / (2 * nn), u[1] / (2 * nn), u[2] / (2 * nn)};
        // Since c runs from p1 to the centre, its length is the radius. The root is irrational in
        // general, hence 1000 bits instead of a rational.
        mpf_class r(skalar(c, c), 1000);
        r = sqrt(r);

        geo.errorText.clear();
        const TKreisR3 kreis = geo.erzeugeKreis(TEuklidGeoR3::exakterVektor({p[0][0], p[0][1], p[0][2]}),
                                                TEuklidGeoR3::exakterVektor({p[1][0], p[1][1], p[1][2]}),
                                                TEuklidGeoR3::exakterVektor({p[2][0], p[2][1], p[2][2]}));
        EXPECT_EQ(geo.errorText, "");
        // The sum is formed in rationals and rounded afterwards; rounding p and c separately could
        // miss the last bit, and these comparisons allow no tolerance.
        EXPECT_EQ(kreis.mittelpunkt.x, gerundet(mpq_class(p[0][0] + c[0])));
        EXPECT_EQ(kreis.mittelpunkt.y, gerundet(mpq_class(p[0][1] + c[1])));
        EXPECT_EQ(kreis.mittelpunkt.z, gerundet(mpq_class(p[0][2] + c[2])));
        EXPECT_EQ(kreis.radius, gerundet(mpq_class(r)));
    }
}

TEST_F(EuklidGeoR3Kreise, midpointAndCircumcentre)
{
    erwartePunkt(geo.erzeugeMitte({0, 0, 0}, {2, 4, -6}), {1, 2, -3});

    const struct {
        TVektorR3Feld feld;
        TVektorR3 mitte;
    } faelle[] = {
        {{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}, {0, 0, 0}},
        {{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {7, 7, 7}}, {0, 0, 0}},  // a fourth point is ignored
        // A right triangle: the centre is the middle of the hypotenuse.
        {{{0, 0, 5}, {4, 0, 5}, {0, 6, 5}}, {2, 3, 5}},
        // A triangle in a slanted plane, centre (1; 1; 1) at distance sqrt(3).
        {{{2, 2, -1}, {2, -1, 2}, {-1, 2, 2}}, {1, 1, 1}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld.size());
        geo.errorText.clear();
        // The same method name serves two purposes: with two points it gives their midpoint, with
        // a field the circumcentre of its first three points.
        erwartePunkt(geo.erzeugeMitte(f.feld), f.mitte, 1e-15);
        EXPECT_EQ(geo.errorText, "");
    }
}

TEST_F(EuklidGeoR3Kreise, circumcentreRefusesTooFewOrCollinearPoints)
{
    const struct {
        TVektorR3Feld feld;
        int fehler;
    } faelle[] = {
        {{}, 201},
        {{{1, 2, 3}}, 201},
        {{{1, 2, 3}, {4, 5, 6}}, 201},
        {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld.size());
        geo.errorText.clear();
        geo.geoListe.clear();
        // Both kinds of refusal return the same default vector, so only errorText tells too few
        // points (201) from collinear ones (4).
        EXPECT_EQ(geo.erzeugeMitte(f.feld), TVektorR3{});
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(f.fehler));
    }
    // Too few points: refused before any text.
    geo.geoListe.clear();
    // Two points in a field are too few for a circumcentre, although the overload with two
    // separate arguments accepts them for a midpoint.
    geo.erzeugeMitte(TVektorR3Feld{{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(geo.geoListe.count(), 0);
}

TEST_F(EuklidGeoR3Kreise, bisectorSteps)
{
    const TGeradeR3 g = geo.erzeugeMittelSenkrechte({1, 0, 0}, {0, 1, 0}, {-1, 0, 0});
    erwartePunkt(g.ortsVektor, {0.5L, 0.5L, 0});
    // The direction is n x P1P2 in this order and is not normalised: (0; 0; 2) x (-1; 1; 0) = (-2;
    // -2; 0). Exchanging the factors would turn the sign and break the expected texts as well.
    erwartePunkt(g.richtungsVektor, {-2, -2, 0});
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("",
                            "&Bestimmung der Mittelsenkrechten der Strecke P1P2 in einem räumlichen "
                            "Dreieck P1P2P3",
                            "P1=(1; 0; 0),P2=(0; 1; 0) und P3=(-1; 0; 0)",
                            "Mithilfe des Vektorprodukts wird ein Normalenvektor n der Ebene "
                            "bestimmt, die durch Punkte P1P2P3 verläuft: n=(0; 0; 2)",
                            "Nun wird mithilfe des Vektorprodukts ein Vektor bestimmt, der auf "
                            "diesem Normalenvektor und dem Vektor P1P2 senkrecht steht.",
                            "Dies ist der Richtungsvektor der Mittelsenkrechten: (-2; -2; 0)",
                            "Ortsvektor der Mittelsenkrechten ist die Mitte von P1P2: (0,50; 0,50; 0)"));

    // Points on one line: no bisector, error 4.
    geo.geoListe.clear();
    EXPECT_EQ(geo.erzeugeMittelSenkrechte({0, 0, 0}, {1, 0, 0}, {3, 0, 0}), TGeradeR3{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(4));
    // Three entries are as many as the blank line, the heading and the points take above: the
    // collinear case stops after naming the points, and that text stays in the list.
    EXPECT_EQ(geo.geoListe.count(), 3);
}

TEST_F(EuklidGeoR3Kreise, circleThroughThreePoints)
{
    const TKreisR3 k = geo.erzeugeKreis(TDreieckR3{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}});
    erwartePunkt(k.mittelpunkt, {0, 0, 0});
    EXPECT_NEAR(double(k.radius), 1, 1e-15);
    // The plane starts at P1 and is spanned by P2-P1 and P3-P1, so the order of the corners shows
    // in the record.
    EXPECT_EQ(k.ebene, (TEbeneR3{{1, 0, 0}, {-1, 1, 0}, {-2, 0, 0}}));
    EXPECT_EQ(geo.errorText, "");

    // A slanted triangle: every corner lies at the radius from the centre,
    // and the centre in the plane of the triangle.
    const TVektorR3 p[3] = {{3, -1, 2}, {0, 4, 1}, {-2, 0, 5}};
    const TKreisR3 s = geo.erzeugeKreis(p[0], p[1], p[2]);
    const TVektorR3 n = geo.normalenVektor(s.ebene);
    for (const TVektorR3& q : p) {
        const TVektorR3 d{q.x - s.mittelpunkt.x, q.y - s.mittelpunkt.y, q.z - s.mittelpunkt.z};
        EXPECT_NEAR(double(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z)), double(s.radius), 1e-14);
        // Equal distances to the corners hold for every point on the axis through the circumcentre
        // perpendicular to the plane. This product rules out the other points of that axis.
        EXPECT_NEAR(double(d.x * n.x + d.y * n.y + d.z * n.z), 0, 1e-13);
    }

    // A stale or fresh error after the plane stops the circle.
    geo.errorText.clear();
    EXPECT_EQ(geo.erzeugeKreis({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), TKreisR3{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(4));
}

TEST_F(EuklidGeoR3Kreise, circleStepList)
{
    geo.erzeugeKreis({1, 0, 0}, {0, 1, 0}, {-1, 0, 0});
    const std::vector<std::string> z = zeilen(geo.geoListe);
    const std::vector<std::string> anfang(z.begin(), z.begin() + 7);
    EXPECT_THAT(anfang,
                ElementsAre("", "&Bestimmung eines Kreises durch drei Punkte",
                            "Dies bedeutet im Einzelnen: Bestimmung einer Ebene durch die drei "
                            "Punkte, Bestimmung des Kreismittelpunktes und des Kreisradius",
                            "", "&Bestimmung einer Ebene durch drei Punkte",
                            "P1=(1; 0; 0),P2=(0; 1; 0) und P3=(-1; 0; 0)",
                            "Ortsvektor ist der Vektor zum Punkt P1"));
    // The second bisector's own text is cut back: only its result line stays.
    const auto ergebnis2 = std::find(z.begin(), z.end(),
                                     "Nun wird in analoger Weise die Mittelsenkrechte der Strecke "
                                     "P1P3 bestimmt, welche in dieser Ebene liegt.");
    // Has to stop the test here, because the following lines dereference the neighbours of this
    // iterator.
    ASSERT_NE(ergebnis2, z.end());
    // The direction fits the bisector rule with P2 and P3 exchanged: the normal becomes (0; 0;
    // -2), and crossed with P1P3 = (-2; 0; 0) it gives (0; 4; 0). The parameter is t, as r already
    // belongs to the first bisector.
    EXPECT_EQ(*(ergebnis2 + 1), "Ergebnis: (x;y;z)=(0; 0; 0)+t*(0; 4; 0)");
    EXPECT_EQ(*(ergebnis2 + 2), "Der Schnittpunkt der beiden Mittelsenkrechten ist der "
                                "Mittelpunkt des gesuchten Kreises.");
    EXPECT_EQ(*(ergebnis2 - 1), "Ergebnis: (x;y;z)=(0,50; 0,50; 0)+r*(-2; -2; 0)");
    // The radius is written as the distance from the centre to P1.
    EXPECT_EQ(z.back(), "= sqrt((0-1)^2+(0-0)^2+(0-0)^2)=1");
}

TEST_F(EuklidGeoR3Kreise, circlesFromCentre)
{
    const TKreisR3 k = geo.erzeugeKreis({1, 2, 3}, {0, 0, 2}, 5);
    // Many pairs of vectors span the plane perpendicular to (0; 0; 2). The exact comparison fixes
    // the pair chosen, so another valid choice would fail here too.
    EXPECT_EQ(k, (TKreisR3{{{1, 2, 3}, {0, -2, 0}, {1, -2, 0}}, {1, 2, 3}, 5}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("Mittelpunkt und Radius des Kreises sind gegeben.",
                            "Ortsvektor der Kreisebene ist der Mittelpunktsvektor. "
                            "Richtungsvektoren der Kreisebene sind zwei linear unabhängige "
                            "Vektoren, die auf dem gegebenen Normalenvektor senkrecht stehen."));

    // Here the second argument is a point on the circle and the third a direction within its
    // plane, not a normal. The other direction is point minus centre, (0; 3; 4), whose length is
    // the radius 5.
    const TKreisR3 k1 = geo.erzeugeKreis1({1, 1, 1}, {1, 4, 5}, {1, 0, 0});
    EXPECT_EQ(k1.ebene, (TEbeneR3{{1, 1, 1}, {1, 0, 0}, {0, 3, 4}}));
    EXPECT_EQ(k1.mittelpunkt, (TVektorR3{1, 1, 1}));
    EXPECT_NEAR(double(k1.radius), 5, 1e-15);
}

TEST_F(EuklidGeoR3Kreise, regularPolygons)
{
    // The expected side is 2 * R * sin(pi / n), with R the distance of the corner p from the
    // centre: R = 2 and n = 6 give 2, R = 3 and n = 3 give 3 * sqrt(3).
    const struct {
        TVektorR3 p;
        int anz;
        long double seite;
    } faelle[] = {
        {{2, 0, 0}, 6, 2},
        {{1, 0, 0}, 4, std::sqrt(2.0L)},
        {{0, 3, 0}, 3, 3 * std::sqrt(3.0L)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anz);
        const TNeckR3 n = geo.erzeugeVieleck({0, 0, 0}, f.p, {0, 0, 1}, f.anz);
        EXPECT_EQ(n.n, f.anz);
        EXPECT_NEAR(double(n.seite), double(f.seite), 1e-15);
        // The second direction is the vector from the centre to the corner; it equals f.p only
        // because the centre is the origin.
        EXPECT_EQ(n.ebene, (TEbeneR3{{0, 0, 0}, {0, 0, 1}, f.p}));
    }
    // This overload takes a normal vector, then the side length and last the corner count; the
    // side goes into the record as given.
    const TNeckR3 m = geo.erzeugeVieleck({1, 1, 1}, {1, 0, 0}, 2.5L, 5);
    EXPECT_EQ(m, (TNeckR3{{{1, 1, 1}, {0, 1, 0}, {0, 0, 1}}, 5, {1, 1, 1}, 2.5L}));

    // A corner count of 0 or below is refused instead of dividing by it.
    for (int anz : {0, -3}) {
        geo.errorText.clear();
        geo.geoListe.clear();
        EXPECT_EQ(geo.erzeugeVieleck({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, anz), TNeckR3{}) << anz;
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(202));
        EXPECT_EQ(geo.geoListe.count(), 0);
    }
}

TEST_F(EuklidGeoR3Kreise, sphereSegmentAndZone)
{
    const TKugel einheit{{0, 0, 0}, 1};
    const TKreisR3 k = geo.kreisEinesKugelSegments({einheit, {0, 0, 0.6L}});
    erwartePunkt(k.mittelpunkt, {0, 0, 0.6L});
    // By Pythagoras in the unit sphere: sqrt(1 - 0.6^2) = 0.8.
    EXPECT_NEAR(double(k.radius), 0.8, 1e-15);
    EXPECT_EQ(k.ebene.ortsVektor, (TVektorR3{0, 0, 0.6L}));
    // The plane is perpendicular to the line from the point to the centre.
    EXPECT_EQ(k.ebene.richtungsVektor1.z, 0);
    EXPECT_EQ(k.ebene.richtungsVektor2.z, 0);
    EXPECT_EQ(geo.geoListe.count(), 0);

    // Three ways to have no circle: the centre itself gives no direction for the normal, a point
    // on the surface leaves radius 0, and one outside does not cut the sphere.
    for (const TVektorR3& q : {TVektorR3{0, 0, 0}, TVektorR3{0, 1, 0}, TVektorR3{0, 0, -3}}) {
        SCOPED_TRACE(geo.vektorToStr(q));
        geo.errorText.clear();
        EXPECT_EQ(geo.kreisEinesKugelSegments({einheit, q}), TKreisR3{});
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(220));
    }

    TKreisR3 oben, unten;
    geo.errorText.clear();
    geo.kreiseEinerKugelzone({einheit, {0, 0, 0.6L}, 0.6L}, oben, unten);
    EXPECT_EQ(oben, k);
    // The base point is the top point moved by the height towards the centre, here 0.6 - 0.6 = 0.
    // A segment at the centre is refused above, yet the zone accepts it, with the directions of
    // the top circle and the full radius 1.
    EXPECT_EQ(unten, (TKreisR3{{{0, 0, 0}, k.ebene.richtungsVektor1, k.ebene.richtungsVektor2},
                               {0, 0, 0}, 1}));

    geo.kreiseEinerKugelzone({einheit, {0, 0, 0.6L}, 0.2L}, oben, unten);
    erwartePunkt(unten.mittelpunkt, {0, 0, 0.4L});
    // The base lies at 0.6 - 0.2 = 0.4, so the radius is sqrt(1 - 0.16).
    EXPECT_NEAR(double(unten.radius), std::sqrt(0.84), 1e-15);
    EXPECT_EQ(geo.errorText, "");

    // The base point leaves the sphere: the top circle is written, the base
    // circle keeps what it held.
    const TKreisR3 vorher = unten;
    // The base point would lie at 0.6 - 1.8 = -1.2, beyond the far side of the unit sphere.
    geo.kreiseEinerKugelzone({einheit, {0, 0, 0.6L}, 1.8L}, oben, unten);
    EXPECT_EQ(oben, k);
    EXPECT_EQ(unten, vorher);
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(220));

    // The top point fails: kreis1 becomes the null record, kreis2 is left.
    geo.errorText.clear();
    geo.kreiseEinerKugelzone({einheit, {0, 0, 2}, 0.5L}, oben, unten);
    EXPECT_EQ(oben, TKreisR3{});
    // After a failure the second output may still hold a circle from an earlier call, so a caller
    // has to look at errorText before using it.
    EXPECT_EQ(unten, vorher);
}

}  // namespace test_vektorR3clss_kreiseTest
