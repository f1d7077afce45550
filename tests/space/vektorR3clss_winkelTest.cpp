// Angles between vectors, a line and a plane, two planes; bisecting lines
// and bisecting planes; errors 9, 70 and 80.

#include "space/vektorR3clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_winkelTest {

namespace {

constexpr long double pi = 3.1415926535897932385L;
const TVektorR3 null{0, 0, 0};
const TVektorR3 ex{1, 0, 0};
const TVektorR3 ey{0, 1, 0};
const TVektorR3 ez{0, 0, 1};

// Worked out here by hand and not through geo, so the bisector checks below don't lean on the
// class under test.
long double skalar(const TVektorR3& a, const TVektorR3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

long double betrag(const TVektorR3& a)
{
    return std::sqrt(skalar(a, a));
}

}  // namespace

TEST(EuklidGeoR3Winkel, angleBetweenVectors)
{
    TEuklidGeoR3 geo(false);
    const struct {
        TVektorR3 p1, p2;
        long double winkel;
    } faelle[] = {
        {ex, ey, pi / 2},
        {ex, {-2, 0, 0}, pi},
        {ex, {3, 0, 0}, 0},
        {ex, {1, 1, 0}, pi / 4},
        {{1, 2, 3}, {-3, 0, 1}, pi / 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.p1) + geo.vektorToStr(f.p2));
        // Both sides are rounded to double first. Near pi/4 neighbouring doubles lie about 1e-16
        // apart, so 1e-18 demands the same double there; it leaves a little room only where the
        // expected angle is 0.
        EXPECT_NEAR(double(geo.winkel(f.p1, f.p2)), double(f.winkel), 1e-18);
    }
    // Emptied so that the lines compared below come from the single call that follows. The
    // expected text starts with a blank line, which puts the heading at index 1; the later text
    // checks count on that too.
    geo.geoListe.clear();
    (void)geo.winkel(ex, ey);
    const std::vector<std::string> soll = {
        "",
        "&Berechnung des Winkels zwischen zwei Vektoren",
        "1. Vektor: (1; 0; 0); 2. Vektor: (0; 1; 0)",
        "Winkelberechnung:",
        "Das Skalarprodukt der beiden Vektoren (=0) wird durch das Produkt ihrer Beträge (=1) "
        "dividiert. Ergebnis: 0",
        "Der Winkel 90° ergibt sich als arccos dieses Wertes.",
    };
    EXPECT_EQ(zeilen(geo.geoListe), soll);
    // This has to stand before the call with the null vector, which fills errorText.
    EXPECT_TRUE(geo.errorText.empty());

    // A null vector: error 9 and 0.
    EXPECT_EQ(geo.winkel(null, ey), 0);
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(9));
}

TEST(EuklidGeoR3Winkel, parallelVectorsGiveExactlyZeroOrPi)
{
    // The quotient of parallel vectors lands on 1 or -1 only up to the last
    // bits (1 + 1e-16 and the like): never NaN, never a tiny arccos.
    TEuklidGeoR3 geo(false);
    // The fixed seed repeats the same vectors on each run with the same library, so a failing case
    // can be reproduced.
    std::mt19937 zufall(126);
    std::uniform_real_distribution<double> wert(-10, 10);
    for (int i = 0; i < 500; ++i) {
        const TVektorR3 v{wert(zufall), wert(zufall), wert(zufall)};
        const long double k = wert(zufall);
        // A factor near 0 would shrink w towards the null vector, which has no direction and
        // therefore no angle to compare.
        if (std::fabs(k) < 1e-3)
            continue;
        // The products are rounded, so w is parallel to v only up to the last bits, which is the
        // input this test is after.
        const TVektorR3 w{k * v.x, k * v.y, k * v.z};
        // Exact comparison on purpose: a positive k keeps the direction and must give 0, a
        // negative one reverses it and must give the same long double as pi. A tolerance would
        // hide a tiny arccos.
        EXPECT_EQ(geo.winkel(v, w), k > 0 ? 0 : pi);
        geo.geoListe.clear();
    }
}

TEST(EuklidGeoR3Winkel, lineAndPlane)
{
    TEuklidGeoR3 geo(false);
    using L = TLageGeradeEbene;
    // The plane is z = 0 in each case. The angle is the one between line and plane, not between
    // line and normal, and the sense of the direction doesn't count: (1, 0, 1) and (-1, 0, 1) both
    // give 45°. The last two rows share the angle 0 and differ only in lage, because the second
    // line runs at height 1.
    const struct {
        TGeradeR3 g;
        L lage;
        long double winkel;
    } faelle[] = {
        {{{1, 1, 1}, ez}, L::geradeSchneidetEbene, pi / 2},
        {{{1, 1, 1}, {0, 0, -2}}, L::geradeSchneidetEbene, pi / 2},
        {{null, {1, 0, 1}}, L::geradeSchneidetEbene, pi / 4},
        {{null, {-1, 0, 1}}, L::geradeSchneidetEbene, pi / 4},
        {{null, ex}, L::geradeLiegtInEbene, 0},
        {{ez, ex}, L::geradeEchtParallelZurEbene, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.geradeToStr(f.g, 't'));
        // lage starts with a value other than the expected one, so a call that forgets to set it
        // fails the check.
        L lage = f.lage == L::geradeLiegtInEbene ? L::geradeSchneidetEbene : L::geradeLiegtInEbene;
        EXPECT_NEAR(double(geo.winkel(f.g, TEbeneInKoordinaten{0, 0, 1, 0}, lage)),
                    double(f.winkel), 1e-18);
        EXPECT_EQ(lage, f.lage);
        // The first call has left the right value in lage, so it must be spoiled again before the
        // parameter form is tried. That form describes the same plane, since ex x ey = (0, 0, 1),
        // and must agree with the coordinate form.
        lage = f.lage == L::geradeLiegtInEbene ? L::geradeSchneidetEbene : L::geradeLiegtInEbene;
        EXPECT_NEAR(double(geo.winkel(f.g, TEbeneR3{null, ex, ey}, lage)), double(f.winkel), 1e-18);
        EXPECT_EQ(lage, f.lage);
    }
    geo.geoListe.clear();
    L lage = L::geradeLiegtInEbene;
    (void)geo.winkel(TGeradeR3{null, {1, 0, 1}}, TEbeneR3{null, ex, ey}, lage);
    const auto text = zeilen(geo.geoListe);
    EXPECT_EQ(text[1], "&Berechnung des Winkels zwischen einer Geraden und einer Ebene in "
                       "Parameterform");
    EXPECT_EQ(text[2], "Gerade: (x;y;z)=(0; 0; 0)+r*(1; 0; 1); Ebene: (x;y;z)=(0; 0; 0)+s*(1; 0; "
                       "0)+t*(0; 1; 0)");
    // The parameter form has no normal of its own, so the text must show the one derived from the
    // two directions.
    EXPECT_THAT(text, ::testing::Contains("Ergebnis: n=(0; 0; 1)"));
    EXPECT_EQ(text.back(), "Der Winkel zwischen der Geraden und der Ebene ist dann 45°.");
}

TEST(EuklidGeoR3Winkel, twoPlanesOnTheSmallerAngle)
{
    TEuklidGeoR3 geo(false);
    using L = TLageZweiEbenen;
    // The four numbers are a, b, c, d of a*x + b*y + c*z = d. In the second row the normals (1, 0,
    // 0) and (-1, 1, 0) enclose 135°, and the planes report 180° - 135° = 45°. The last two rows
    // have proportional normals, so d decides: 2 is twice 1 and the planes coincide, 5 is not and
    // they are parallel.
    const struct {
        TEbeneInKoordinaten e1, e2;
        L lage;
        long double winkel;
    } faelle[] = {
        {{1, 0, 0, 0}, {1, 1, 0, 0}, L::ebenenSchneidenSich, pi / 4},
        {{1, 0, 0, 0}, {-1, 1, 0, 3}, L::ebenenSchneidenSich, pi / 4},
        {{1, 0, 0, 0}, {0, 0, 5, 1}, L::ebenenSchneidenSich, pi / 2},
        {{1, 1, 1, 1}, {2, 2, 2, 2}, L::identischeEbenen, 0},
        {{1, 1, 1, 1}, {2, 2, 2, 5}, L::echtParalleleEbenen, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.ebeneToStr(f.e1) + " / " + geo.ebeneToStr(f.e2));
        L lage = f.lage == L::identischeEbenen ? L::ebenenSchneidenSich : L::identischeEbenen;
        EXPECT_NEAR(double(geo.winkel(f.e1, f.e2, lage)), double(f.winkel), 1e-18);
        EXPECT_EQ(lage, f.lage);
        // The overload without lage can't report the position, so it is tried only with planes
        // that intersect.
        if (f.lage == L::ebenenSchneidenSich) {
            EXPECT_NEAR(double(geo.winkel(f.e1, f.e2)), double(f.winkel), 1e-18);
        }
    }
    geo.geoListe.clear();
    (void)geo.winkel(TEbeneInKoordinaten{1, 0, 0, 0}, TEbeneInKoordinaten{-1, 1, 0, 0});
    const auto text = zeilen(geo.geoListe);
    EXPECT_EQ(text[1], "&Berechnung des Winkels zwischen zwei sich schneidenden Ebenen");
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text[text.size() - 2], "Der Schnittwinkel ist der kleinere der beiden Winkel, die die Ebenen "
                                     "miteinander bilden.");
    EXPECT_EQ(text.back(), "Er beträgt 180° - 135° = 45°.");
}

TEST(EuklidGeoR3Winkel, bisectingLines)
{
    TEuklidGeoR3 geo(false);
    TLageZweiGeraden lage = TLageZweiGeraden::identischeGeraden;
    const TGeradeR3 g1{null, ex};
    // The length 2 tells whether the directions are normalised first: the unit vectors add up to
    // (1, 1, 0), the raw ones would give (1, 2, 0).
    const TGeradeR3 g2{null, {0, 2, 0}};
    const TGeradeR3 h1 = geo.winkelHalbierende1(g1, g2, lage);
    EXPECT_EQ(lage, TLageZweiGeraden::geradenSchneidenSich);
    erwartePunkt(h1.ortsVektor, null);
    erwartePunkt(h1.richtungsVektor, {1, 1, 0});
    geo.geoListe.clear();
    const TGeradeR3 h2 = geo.winkelHalbierende2(g1, g2, lage);
    erwartePunkt(h2.ortsVektor, null);
    // The difference of the unit vectors, first minus second, so the order of the two lines fixes
    // its sign.
    erwartePunkt(h2.richtungsVektor, {1, -1, 0});
    EXPECT_THAT(zeilen(geo.geoListe),
                ::testing::ElementsAre(
                    "", "&Berechnung der 2. Winkelhalbierenden zwischen zwei Geraden",
                    "Da die Geraden sich schneiden, berechnet sich die 2. Winkelhalbierende wie "
                    "folgt:",
                    "Ortsvektor ist der Ortsvektor zum Schnittpunkt der beiden Geraden.",
                    "Richtungsvektor ist die Differenz aus den normierten Richtungsvektoren der "
                    "beiden Geraden."));
    EXPECT_TRUE(geo.errorText.empty());

    // Parallel and skew lines: error 70, no line.
    for (const TGeradeR3& g : {TGeradeR3{ey, {3, 0, 0}}, TGeradeR3{ez, ey}, g1}) {
        SCOPED_TRACE(geo.geradeToStr(g, 't'));
        // Without this a message left by the pair before would satisfy the check at the end of the
        // round.
        geo.errorText.clear();
        EXPECT_EQ(geo.winkelHalbierende1(g1, g, lage), TGeradeR3{});
        EXPECT_EQ(geo.winkelHalbierende2(g1, g, lage), TGeradeR3{});
        // The three lines are parallel to g1, skew to it and g1 itself, each with its own
        // position, so the test only rules out an intersection.
        EXPECT_NE(lage, TLageZweiGeraden::geradenSchneidenSich);
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(70));
    }

    // Random lines through one point: each bisector makes equal angles with
    // both lines.
    std::mt19937 zufall(1261);
    std::uniform_real_distribution<double> wert(-3, 3);
    for (int i = 0; i < 100; ++i) {
        // The point s is used as the position vector of both lines, which guarantees that they
        // meet and tells where the bisectors must start.
        const TVektorR3 s{wert(zufall), wert(zufall), wert(zufall)};
        const TVektorR3 u1{wert(zufall), wert(zufall), wert(zufall)};
        const TVektorR3 u2{wert(zufall), wert(zufall), wert(zufall)};
        for (int nummer = 1; nummer <= 2; ++nummer) {
            const TGeradeR3 h = nummer == 1 ? geo.winkelHalbierende1({s, u1}, {s, u2}, lage)
                                            : geo.winkelHalbierende2({s, u1}, {s, u2}, lage);
            ASSERT_EQ(lage, TLageZweiGeraden::geradenSchneidenSich);
            erwartePunkt(h.ortsVektor, s, 1e-12);
            const TVektorR3& b = h.richtungsVektor;
            // |b*u|/|u| is |b| times the cosine of the angle, and |b| cancels in the comparison.
            // fabs is needed because a line has no sense: for the difference of the unit vectors
            // the two products are 1 - cos and cos - 1.
            EXPECT_NEAR(double(std::fabs(skalar(b, u1)) / betrag(u1)),
                        double(std::fabs(skalar(b, u2)) / betrag(u2)), 1e-12);
        }
        geo.geoListe.clear();
    }
}

TEST(EuklidGeoR3Winkel, bisectingPlanes)
{
    TEuklidGeoR3 geo(false);
    TLageZweiEbenen lage = TLageZweiEbenen::identischeEbenen;
    // x = 0 and y = 0 through the z axis.
    const TEbeneR3 e1{null, ey, ez};
    // The order of the directions matters: ez x ex = (0, 1, 0), while ex x ez would turn the
    // normal round and swap the first bisecting plane with the second.
    const TEbeneR3 e2{null, ez, ex};
    TEbeneInKoordinaten h = geo.winkelhalbierendeEbene1(e1, e2, lage);
    EXPECT_EQ(lage, TLageZweiEbenen::ebenenSchneidenSich);
    // The normal unit(n1) + unit(n2), through the origin.
    EXPECT_EQ(h.a, 1);
    EXPECT_EQ(h.b, 1);
    EXPECT_EQ(h.c, 0);
    EXPECT_NEAR(double(h.d), 0, 1e-18);
    geo.geoListe.clear();
    h = geo.winkelhalbierendeEbene2(e1, e2, lage);
    EXPECT_EQ(h.a, 1);
    EXPECT_EQ(h.b, -1);
    const auto text = zeilen(geo.geoListe);
    EXPECT_EQ(text[1], "&Bestimmung der zweiten winkelhalbierenden Ebene zwischen zwei Ebenen");
    EXPECT_THAT(text, ::testing::Contains("Es wird ein Normalenvektor (1; 0; 0) der 1. Ebene mit der "
                                          "Länge 1 gebildet."));
    EXPECT_THAT(text, ::testing::Contains("Normalenvektor der winkelhalbierenden Ebene ist die "
                                          "Differenz (1; -1; 0) dieser beiden Vektoren."));
    EXPECT_THAT(text.back(), ::testing::StartsWith("Somit erhält man als Koordinatenform: "));
    EXPECT_TRUE(geo.errorText.empty());

    // Echt parallel and identical planes: error 80, no plane.
    for (const TEbeneR3& e : {TEbeneR3{ex, ey, ez}, TEbeneR3{null, ez, ey}}) {
        // The first of these planes is x = 1. The second is e1 with its directions exchanged, so
        // its normal points the other way and it must still be recognised as the same plane.
        geo.errorText.clear();
        EXPECT_EQ(geo.winkelhalbierendeEbene1(e1, e, lage), TEbeneInKoordinaten{});
        EXPECT_EQ(geo.winkelhalbierendeEbene2(e1, e, lage), TEbeneInKoordinaten{});
        EXPECT_NE(lage, TLageZweiEbenen::ebenenSchneidenSich);
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(80));
    }

    // Random planes: points of a bisecting plane are equally far from both.
    std::mt19937 zufall(1262);
    std::uniform_real_distribution<double> wert(-3, 3);
    // The braces evaluate the three draws from left to right, so x, y and z take their numbers in
    // a fixed order.
    const auto punkt = [&] { return TVektorR3{wert(zufall), wert(zufall), wert(zufall)}; };
    for (int i = 0; i < 100; ++i) {
        const TEbeneR3 a{punkt(), punkt(), punkt()};
        const TEbeneR3 b{punkt(), punkt(), punkt()};
        // Distance of p from a plane in parameter form: the cross product of the directions is a
        // normal n, and |n*(p - ortsVektor)| is divided by |n| because n isn't a unit vector.
        const auto abstand = [&](const TEbeneR3& e, const TVektorR3& p) {
            const TVektorR3& u = e.richtungsVektor1;
            const TVektorR3& v = e.richtungsVektor2;
            const TVektorR3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
            const TVektorR3 d{p.x - e.ortsVektor.x, p.y - e.ortsVektor.y, p.z - e.ortsVektor.z};
            return std::fabs(skalar(n, d)) / betrag(n);
        };
        for (bool erste : {true, false}) {
            const TEbeneInKoordinaten k = erste ? geo.winkelhalbierendeEbene1(a, b, lage)
                                                : geo.winkelhalbierendeEbene2(a, b, lage);
            ASSERT_EQ(lage, TLageZweiEbenen::ebenenSchneidenSich);
            // A point of the bisecting plane: the foot from a random point.
            const TVektorR3 q = punkt();
            const TVektorR3 n{k.a, k.b, k.c};
            // Chosen so that p = q + t*n fulfils n*p = d, whatever the length of n. With n = (1,
            // 1, 0), d = 0 and q = (2, 0, 5), t is -1 and p = (1, -1, 5), at distance 1 from both
            // x = 0 and y = 0.
            const long double t = (k.d - skalar(n, q)) / skalar(n, n);
            const TVektorR3 p{q.x + t * n.x, q.y + t * n.y, q.z + t * n.z};
            // The tolerance is wider here because the rounding of the bisecting plane, the foot
            // and both distances adds up.
            EXPECT_NEAR(double(abstand(a, p)), double(abstand(b, p)), 1e-10);
        }
        geo.geoListe.clear();
    }
}

}  // namespace test_vektorR3clss_winkelTest
