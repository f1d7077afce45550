/*
 * Checks where a point lies relative to a segment, ray or line, how two circles lie to each other,
 * whether segments share an end, and the angle between two vectors. Tables of inputs run through a
 * TEuklidGeoR2, and the returned values are compared with the expected ones. The same object keeps
 * two results of a call beside the return value: geoListe with the worked explanation in German,
 * and errorText. The tests read these after the call and empty geoListe before one object is used
 * for a further text.
 */
#include "linalg2d/vektorR2clss.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geoTestHilfen.h"

namespace test_vektorR2clss_lageStreckenTest {

using ::testing::ElementsAre;

namespace {

// Turns a position into its enumerator name, so that a failed EXPECT_STREQ prints readable words
// for both sides.
const char* lageName(TPunktLage lage)
{
    switch (lage) {
    case TPunktLage::liegtInnen: return "liegtInnen";
    case TPunktLage::liegtAussen: return "liegtAussen";
    case TPunktLage::liegtAuf: return "liegtAuf";
    case TPunktLage::liegtNichtAuf: return "liegtNichtAuf";
    case TPunktLage::liegtVor: return "liegtVor";
    case TPunktLage::liegtHinter: return "liegtHinter";
    case TPunktLage::liegtRechts: return "liegtRechts";
    case TPunktLage::liegtLinks: return "liegtLinks";
    }
    // Reached only for a value outside the listed enumerators; a new enumerator needs its own case
    // above, or two different positions could both compare as "?".
    return "?";
}

}  // namespace

// The three expected columns differ only for points on the carrying line. (-1; 0) lies before the
// segment and the ray but on the line, and (3; 0) lies behind the segment but on the ray, which
// has no far end.
TEST(EuklidGeoR2LageStrecken, orientedSegmentRayAndLine)
{
    const TPunktePaarR2 strecke{{0, 0}, {2, 0}};
    // The last row needs a long double with more digits than a 64-bit double: there 2 + 1e-17L
    // would be exactly 2, the same point as in the row for (2; 0), and liegtHinter could not
    // result.
    const struct {
        TVektorR2 p;
        TPunktLage strecke, halbgerade, gerade;
    } faelle[] = {
        {{1, -1}, TPunktLage::liegtRechts, TPunktLage::liegtRechts, TPunktLage::liegtRechts},
        {{1, 1}, TPunktLage::liegtLinks, TPunktLage::liegtLinks, TPunktLage::liegtLinks},
        {{-1, 0}, TPunktLage::liegtVor, TPunktLage::liegtVor, TPunktLage::liegtAuf},
        {{3, 0}, TPunktLage::liegtHinter, TPunktLage::liegtAuf, TPunktLage::liegtAuf},
        {{2, 0}, TPunktLage::liegtAuf, TPunktLage::liegtAuf, TPunktLage::liegtAuf},
        {{0, 0}, TPunktLage::liegtAuf, TPunktLage::liegtAuf, TPunktLage::liegtAuf},
        // a unit in the last place off the end: within the rounding of the
        // coordinates; 50 units off it lies beyond
        {{std::nextafter(2.0L, 3.0L), 0}, TPunktLage::liegtAuf, TPunktLage::liegtAuf, TPunktLage::liegtAuf},
        {{2 + 1e-17L, 0}, TPunktLage::liegtHinter, TPunktLage::liegtAuf, TPunktLage::liegtAuf},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "(" << double(f.p.x) << "; " << double(f.p.y) << ")");
        TEuklidGeoR2 geo(false);
        EXPECT_STREQ(lageName(geo.lagePunktOrientierteStrecke(f.p, strecke)),
                     lageName(f.strecke));
        // Both segment methods share the column f.strecke, so they must agree on every row,
        // including the two next to the end point.
        EXPECT_STREQ(lageName(geo.lagePunktOrientierteStreckeOhne(f.p, strecke)),
                     lageName(f.strecke));
        // the ray and the line from (0; 0) in the direction (2; 0)
        EXPECT_STREQ(lageName(geo.lagePunktHalbgerade(f.p, {{0, 0}, {2, 0}})),
                     lageName(f.halbgerade));
        EXPECT_STREQ(lageName(geo.lagePunktOrientierteGerade(f.p, {{0, 0}, {2, 0}})),
                     lageName(f.gerade));
        EXPECT_EQ(geo.errorText, "");
    }
}

// Pins the exact wording of the explanation, first for a point beside the segment, then for the
// three outcomes on its line.
TEST(EuklidGeoR2LageStrecken, orientedSegmentTexts)
{
    TEuklidGeoR2 geo(false);
    geo.lagePunktOrientierteStrecke({1, -1}, {{0, 0}, {2, 0}});
    // The side follows from the sign of the third component: d1 = (2; 0) and d2 = (1; -1) give
    // 2*(-1) - 0*1 = -2, and a negative value means right.
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Lage eines Punktes bzgl. einer orientierten Strecke",
                            "Punkt P1=(1; -1), Strecke von P2=(0; 0) nach P3=(2; 0)",
                            "d1 = (2; 0) ist der Vektor von P2 nach P3.",
                            "d2 = (1; -1) ist der Vektor von P2 nach P1",
                            "Denkt man sich die Vektoren d1 und d2 um eine z-Komponente mit dem "
                            "Wert 0 ergänzt, so liegen diese Vektoren in der x-y-Ebene.",
                            "Bildet man nun das Vektorprodukt d1xd2, so erhält man den Vektor "
                            "(0; 0; -2), der senkrecht auf d1 und d2 steht.",
                            "Da die 3. Komponente dieses Vektors negativ ist, ist d1xd2 "
                            "rechtsdrehend, d.h. P1 liegt rechts von der Strecke P2P3."));

    // The factor t solves d2 = t*d1 with d1 = (2; 0): P1 = (-1; 0) gives -0.5, (3; 0) gives 1.5
    // and (1; 0) gives 0.5. The text writes these with a decimal comma.
    const struct {
        TVektorR2 p;
        const char* schluss;
    } aufDerGeraden[] = {
        {{-1, 0},
         "Durchläuft man die durch die Strecke festgelegte Gerade von P2 nach P3, so liegt der "
         "Punkt P1 vor P2, da d2=t*d1 und der Faktor t (=-0,5) negativ ist."},
        {{3, 0},
         "Durchläuft man die durch die Strecke festgelegte Gerade von P2 nach P3, so liegt der "
         "Punkt P1 nach P3, da d2=t*d1 und der Faktor t (=1,5) größer als 1 ist."},
        {{1, 0},
         "Da d2=t*d1 und der Faktor t (=0,5) eine Zahl zwischen 0 und 1 (einschließlich) ist, "
         "liegt der Punkt auf der Strecke."},
    };
    for (const auto& f : aufDerGeraden) {
        SCOPED_TRACE(f.schluss);
        // The object is shared by the loop and still holds the text from above; without clearing,
        // the count of six lines would not describe this call alone.
        geo.geoListe.clear();
        geo.lagePunktOrientierteStrecke(f.p, {{0, 0}, {2, 0}});
        const auto z = zeilen(geo.geoListe);
        // Six lines are the empty one, the heading, the given points, d1, d2 and the verdict. The
        // assertion stops the test first, because back() on an empty vector is undefined.
        ASSERT_EQ(z.size(), 6u);
        EXPECT_EQ(z.back(), f.schluss);
    }
}

// Zero-length input is treated in two ways: a segment with equal ends still yields liegtAuf, while
// a ray with a null direction is rejected with an error.
TEST(EuklidGeoR2LageStrecken, degenerateSegmentAndInvalidRay)
{
    TEuklidGeoR2 geo(false);
    // a segment whose ends coincide: t = 0 for every point
    EXPECT_EQ(geo.lagePunktOrientierteStreckeOhne({5, 7}, {{1, 1}, {1, 1}}),
              TPunktLage::liegtAuf);
    // a ray without direction raises error 10 and writes nothing
    geo.geoListe.clear();
    // liegtNichtAuf is a value that the valid rays in the first test never return; the reason for
    // it is found in errorText.
    EXPECT_EQ(geo.lagePunktHalbgerade({1, 1}, {{0, 0}, {0, 0}}), TPunktLage::liegtNichtAuf);
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(10));
    EXPECT_EQ(geo.geoListe.count(), 0);
}

// Here the answer is only on or not on, without sides. With d1 = (4; 2), the point (6; 3) fails
// because t = 1.5, and (2; 2) fails because 4*2 - 2*2 = 4 is not 0; the value is the same, but the
// closing sentence differs.
TEST(EuklidGeoR2LageStrecken, pointOnSegmentWithNames)
{
    const TPunktePaarR2 strecke{{0, 0}, {4, 2}};
    const struct {
        TVektorR2 p;
        TPunktLage lage;
        const char* schluss;
    } faelle[] = {
        {{2, 1}, TPunktLage::liegtAuf,
         "Da d2=t*d1 und der Faktor t (=0,5) eine Zahl zwischen 0 und 1 (einschließlich) ist, "
         "liegt der Punkt S auf der Strecke."},
        {{4, 2}, TPunktLage::liegtAuf,
         "Da d2=t*d1 und der Faktor t (=1) eine Zahl zwischen 0 und 1 (einschließlich) ist, liegt "
         "der Punkt S auf der Strecke."},
        {{6, 3}, TPunktLage::liegtNichtAuf,
         "Zwar ist d2=t*d1, aber da der Faktor t (=1,5) keine Zahl zwischen 0 und 1 "
         "(einschließlich) ist, liegt der Punkt S nicht auf der Strecke."},
        {{2, 2}, TPunktLage::liegtNichtAuf,
         "Da d1 und d2 keine Vielfache voneinander sind, liegt der Punkt S nicht auf der Strecke."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.schluss);
        TEuklidGeoR2 geo(false);
        EXPECT_EQ(geo.lagePunktStrecke(f.p, "S", strecke, "P1", "P2"), f.lage);
        // The overload without names must return the same position and leave the text alone: the
        // list read below still has six lines and still speaks of S.
        EXPECT_EQ(geo.lagePunktStrecke(f.p, strecke), f.lage);
        const auto z = zeilen(geo.geoListe);
        ASSERT_EQ(z.size(), 6u);
        EXPECT_EQ(z[1], "&Lage eines Punktes bzgl. einer Strecke");
        EXPECT_EQ(z[3], "d1 = (4; 2) ist der Vektor von P1 nach P2.");
        EXPECT_EQ(z[5], f.schluss);
    }
    // Other names for the point and the ends show that the text takes them from the arguments. The
    // last line is left open with the wildcard because the table already covers the verdict.
    TEuklidGeoR2 geo(false);
    geo.lagePunktStrecke({2, 1}, "S1", strecke, "P3", "P4");
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Lage eines Punktes bzgl. einer Strecke",
                            "Punkt S1=(2; 1) Strecke mit den Endpunkten P3=(0; 0) und P4=(4; 2)",
                            "d1 = (4; 2) ist der Vektor von P3 nach P4.",
                            "d2 = (2; 1) ist der Vektor von P3 nach S1", ::testing::_));
}

// The verdict compares the distance d with the sum and the difference of the radii. For radii 2
// and 1, d = 0.5 is below the difference 1 and d = 1 equals it. Distance 0 needs its own cases:
// equal circles have d = 0 and difference 0, which would otherwise read as touching from inside,
// and concentric ones would read as merely nested.
TEST(EuklidGeoR2LageStrecken, lageKreisKreis)
{
    const struct {
        TKreisR2 k1, k2;
        TLageZweiKreise lage;
        const char* schluss;
    } faelle[] = {
        {{{0, 0}, 1}, {{2, 0}, 1}, TLageZweiKreise::beruehrenSichAussen,
         "Da dieser Abstand gleich der Summe der beiden Radien ist, berühren sich die Kreise von "
         "außen."},
        {{{0, 0}, 2}, {{0.5L, 0}, 1}, TLageZweiKreise::liegenIneinander,
         "Da dieser Abstand kleiner als der Unterschied der Radien ist, liegen die Kreise "
         "ineinander."},
        {{{0, 0}, 1}, {{0, 0}, 2}, TLageZweiKreise::konzentrisch,
         "Da dieser Abstand 0 ist und die Kreisradien verschieden sind, liegen die Kreise "
         "konzentrisch zueinander."},
        {{{1, 1}, 2}, {{1, 1}, 2}, TLageZweiKreise::identisch,
         "Da dieser Abstand 0 ist und die Kreisradien gleich sind, sind die Kreise identisch."},
        {{{0, 0}, 2}, {{1, 0}, 1}, TLageZweiKreise::beruehrenSichInnen,
         "Da dieser Abstand gleich dem Unterschied der Radien ist, berühren sich die Kreise von "
         "innen."},
        {{{0, 0}, 1}, {{3, 0}, 1}, TLageZweiKreise::liegenAuseinander,
         "Da dieser Abstand größer als die Summe der beiden Radien ist, liegen die Kreise "
         "auseinander."},
        {{{0, 0}, 2}, {{2, 0}, 2}, TLageZweiKreise::kreiseSchneidenSich,
         "Da dieser Abstand größer als der Unterschied der Radien, aber kleiner als die Summe der "
         "Radien ist, schneiden sich die Kreise."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.schluss);
        TEuklidGeoR2 geo(false);
        EXPECT_EQ(geo.lageKreisKreis(f.k1, f.k2), f.lage);
        const auto z = zeilen(geo.geoListe);
        // heading, the line, the distance section (4 lines), the verdict
        ASSERT_EQ(z.size(), 8u);
        EXPECT_EQ(z[1], "&Lage zweier Kreise zueinander");
        // The distance section is nested in the circle text and begins at z[3], so its heading
        // falls on z[4].
        EXPECT_EQ(z[4], "&Abstand zweier Punkte");
        EXPECT_EQ(z[7], f.schluss);
    }
}

TEST(EuklidGeoR2LageStrecken, sharedEndPoints)
{
    TEuklidGeoR2 geo(false);
    const TPunktePaarR2 s{{0, 0}, {1, 0}};
    EXPECT_TRUE(geo.istEckpunkt({1, 0}, s));
    // In an 80-bit long double the spacing above 1 is 2^(-63), about 1.08e-19, so this sum is the
    // direct neighbour of 1.
    EXPECT_TRUE(geo.istEckpunkt({1 + 1e-19L, 0}, s));  // within the rounding of 1
    EXPECT_FALSE(geo.istEckpunkt({1e-17L, 0}, s));      // a point of its own near 0
    EXPECT_FALSE(geo.istEckpunkt({0.5L, 0}, s));

    // (9; 9) is an end of none of the segments, so it shows whether the output point was written.
    TVektorR2 p{9, 9};
    // The shared point is punkt2 of s and punkt1 of the other segment, so the ends are also
    // compared crosswise.
    EXPECT_TRUE(geo.habenGemeinsamenEckpunkt(s, TPunktePaarR2{{1, 0}, {1, 1}}, p));
    EXPECT_EQ(p, (TVektorR2{1, 0}));
    // punkt1 of the first segment is preferred
    EXPECT_TRUE(geo.habenGemeinsamenEckpunkt(s, TPunktePaarR2{{1, 0}, {0, 0}}, p));
    EXPECT_EQ(p, (TVektorR2{0, 0}));
    // p still holds (0; 0) from the call before; it is reset to show that a failed search leaves
    // it untouched.
    p = {9, 9};
    EXPECT_FALSE(geo.habenGemeinsamenEckpunkt(s, TPunktePaarR2{{2, 0}, {3, 0}}, p));
    EXPECT_EQ(p, (TVektorR2{9, 9}));
}

// The angle between vectors runs from 0 to pi and does not depend on their lengths: (1; 0) and
// (-3; 0) give pi, where two lines with these directions would give 0.
TEST(EuklidGeoR2LageStrecken, winkelZwischenVektoren)
{
    const long double pi = std::numbers::pi_v<long double>;
    const struct {
        TVektorR2 p1, p2;
        long double winkel;
    } faelle[] = {
        {{1, 0}, {0, 2}, pi / 2},
        {{1, 0}, {-3, 0}, pi},
        {{2, 2}, {1, 1}, 0},
        {{1, 0}, {1, 1}, pi / 4},
    };
    for (const auto& f : faelle) {
        TEuklidGeoR2 geo(false);
        // EXPECT_NEAR works on double, so the long double results are narrowed first; 1e-15 is
        // about two spacings of double near pi.
        EXPECT_NEAR(double(geo.winkel(f.p1, f.p2)), double(f.winkel), 1e-15);
        EXPECT_EQ(geo.errorText, "");
        EXPECT_EQ(geo.geoListe.count(), 0);
    }
    TEuklidGeoR2 geo(false);
    // A null vector has no angle and yields 0, which parallel vectors yield as well; only
    // errorText tells the two apart.
    EXPECT_EQ(geo.winkel({0, 0}, {1, 1}), 0);
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(5));
}

}  // namespace test_vektorR2clss_lageStreckenTest
