// Where a point lies against a plane in Hesse form, a ray, a segment and a
// sphere; two spheres; three points on a line and four in a plane.

#include "space/vektorR3clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_punktLagenTest {

using ::testing::ElementsAre;

namespace {

// GoogleTest builds a new fixture for each test, so geoListe and errorText carry nothing over from
// another test. Within one test they do carry over between calls, which is why the tests clear
// them.
class EuklidGeoR3PunktLagen : public ::testing::Test {
protected:
    TEuklidGeoR3 geo{false};
};

}  // namespace

TEST_F(EuklidGeoR3PunktLagen, pointAgainstSegmentRayAndHessePlane)
{
    // Start and end of the segment; the ray below has the same start, but its second vector is a
    // direction. Both lie on the x axis, so the rows differ only where the end at x = 2 or the
    // start matters.
    const TPunktePaarR3 strecke{{0, 0, 0}, {2, 0, 0}};
    const TGeradeR3 strahl{{0, 0, 0}, {1, 0, 0}};
    // x + y + z = 3 in Hesse form.
    const TEbeneInHesseForm hesse{{1, 1, 1}, {3, 0, 0}};
    // One point with its three verdicts. (3, 0, 0) is 1.5 times the segment, hence off it, but on
    // the ray and, with 3 + 0 + 0 = 3, in the plane. liegtVor is kept for points on the ray's line
    // behind its start; beside the line, as for (1, 1, 0), it is liegtNichtAuf. The row 2 + 2e-19L
    // needs an 80-bit long double, whose spacing at 2 is about 2.2e-19.
    const struct {
        TVektorR3 p;
        TPunktLage strecke, strahl, hesse;
    } faelle[] = {
        {{1, 0, 0}, TPunktLage::liegtAuf, TPunktLage::liegtAuf, TPunktLage::liegtNichtAuf},
        {{3, 0, 0}, TPunktLage::liegtNichtAuf, TPunktLage::liegtAuf, TPunktLage::liegtAuf},
        {{-1, 0, 0}, TPunktLage::liegtNichtAuf, TPunktLage::liegtVor, TPunktLage::liegtNichtAuf},
        {{2, 0, 0}, TPunktLage::liegtAuf, TPunktLage::liegtAuf, TPunktLage::liegtNichtAuf},
        {{0, 0, 0}, TPunktLage::liegtAuf, TPunktLage::liegtAuf, TPunktLage::liegtNichtAuf},
        {{1, 1, 0}, TPunktLage::liegtNichtAuf, TPunktLage::liegtNichtAuf, TPunktLage::liegtNichtAuf},
        {{1, 1, 1}, TPunktLage::liegtNichtAuf, TPunktLage::liegtNichtAuf, TPunktLage::liegtAuf},
        // One unit in the last place beyond the end is on the segment; a
        // point 2*10^(-20) before its start at the origin is a point of its
        // own.
        {{2 + 2e-19L, 0, 0}, TPunktLage::liegtAuf, TPunktLage::liegtAuf, TPunktLage::liegtNichtAuf},
        {{-2e-20L, 0, 0}, TPunktLage::liegtNichtAuf, TPunktLage::liegtVor, TPunktLage::liegtNichtAuf},
        {{5, 0, 0}, TPunktLage::liegtNichtAuf, TPunktLage::liegtAuf, TPunktLage::liegtNichtAuf},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.p));
        EXPECT_EQ(geo.lagePunktStrecke(f.p, strecke), f.strecke);
        EXPECT_EQ(geo.lagePunktHalbgerade(f.p, strahl), f.strahl);
        EXPECT_EQ(geo.lagePunktEbene(f.p, hesse), f.hesse);
    }
}

TEST_F(EuklidGeoR3PunktLagen, segmentStepLists)
{
    const TPunktePaarR3 strecke{{0, 0, 0}, {2, 0, 0}};
    // P = 1.5 * d1, so the collinear branch is taken and the factor decides. The numbers in the
    // text use a decimal comma.
    EXPECT_EQ(geo.lagePunktStrecke({3, 0, 0}, strecke), TPunktLage::liegtNichtAuf);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Bestimmung der Lage eines Punktes bzgl. einer Strecke",
                            "d1 = (2; 0; 0) ist der Streckenvektor",
                            "d2 = (3; 0; 0) ist der Vektor vom Endpunkt P1 nach P",
                            "Zwar ist d2=t*d1, aber da der Faktor t (=1,5) keine Zahl zwischen 0 "
                            "und 1 (einschließlich) ist, liegt der Punkt P nicht auf der Strecke."));
    // ElementsAre compares the whole list, so the lines of the previous call have to go first.
    geo.geoListe.clear();
    geo.lagePunktStrecke({2, 0, 0}, strecke);
    // A point equal to an endpoint is settled before d1 and d2 are formed, so the list ends after
    // one sentence.
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Bestimmung der Lage eines Punktes bzgl. einer Strecke",
                            "Der Punkt P ist mit dem Endpunkt P2 identisch."));
    geo.geoListe.clear();
    // The difference vector is -5 times the direction; the negative factor gives liegtVor instead
    // of liegtNichtAuf.
    geo.lagePunktHalbgerade({-5, 0, 0}, {{0, 0, 0}, {1, 0, 0}});
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Bestimmung der Lage eines Punktes bzgl. einer Halbgeraden",
                            "Um zu überprüfen, ob P=(-5; 0; 0) auf der Halbgeraden "
                            "(x;y;z)=(0; 0; 0)+s*(1; 0; 0) liegt, wird der Differenzvektor d "
                            "zwischen (-5; 0; 0) und dem Ortsvektor der Halbgeraden gebildet. "
                            "Ergebnis: (-5; 0; 0).",
                            "Da d = (-5; 0; 0) und der Richtungsvektor der Halbgeraden = (1; 0; 0) "
                            "entgegengesetzt gerichtet sind, liegt P vor der Halbgeraden."));
}

TEST_F(EuklidGeoR3PunktLagen, pointAgainstSphere)
{
    const TKugel kugel{{1, 1, 1}, 3};
    // Distances from the centre to compare with 3: (2, 3, 2) gives sqrt(1 + 4 + 1) = 2.449,
    // inside; (-3, 1, 1) gives 4, outside; (1, 1, 4) gives exactly 3.
    const struct {
        TVektorR3 p;
        TPunktLage lage;
    } faelle[] = {
        {{1, 1, 4}, TPunktLage::liegtAuf},
        // 1e-11 beyond the radius 3 is outside: far beyond the rounding.
        {{1, 1, 4.00000000001L}, TPunktLage::liegtAussen},
        {{1, 1, 1}, TPunktLage::liegtInnen},
        {{2, 3, 2}, TPunktLage::liegtInnen},
        {{1, 1, 4.001L}, TPunktLage::liegtAussen},
        {{-3, 1, 1}, TPunktLage::liegtAussen},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.p));
        EXPECT_EQ(geo.lagePunktKugel(f.p, kugel), f.lage);
    }
    geo.geoListe.clear();
    geo.lagePunktKugel({1, 1, 4}, kugel);
    // The steps of the distance calculation, with their own heading, stand between the
    // introduction and the verdict. A change to the wording of the distance therefore breaks this
    // test too.
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Bestimmung der Lage eines Punktes bzgl. einer Kugel",
                            "Dazu wird der Abstand des Punktes vom Kugelmittelpunkt bestimmt.", "",
                            "&Berechnung des Abstands zweier Punkte",
                            "Der Abstand zweier Punkte berechnet sich mithilfe des Satzes von "
                            "Pythagoras: sqrt((x1-x2)^2+(y1-y2)^2+(z1-z2)^2)",
                            "= sqrt((1-1)^2+(1-1)^2+(4-1)^2)=3",
                            "Da dieser Abstand gleich dem Kugelradius ist, liegt der Punkt auf der "
                            "Kugel."));
}

TEST_F(EuklidGeoR3PunktLagen, twoSpheres)
{
    const TVektorR3 m{0, 0, 0};
    const TVektorR3 m5{0, 5, 0};
    // The centres are 5 apart in the first seven rows. Radii 2 and 3 add up to 5: touching
    // outside. 7 - 2 = 5: touching inside. 2 + 4 = 6 with a difference of 2: cutting. 2 + 1 = 3:
    // apart. 9 - 1 = 8: one within the other. In the last two rows the distance is 0 and only the
    // radii decide.
    const struct {
        TKugel k1, k2;
        TLageZweiKreise lage;
        // liegenIneinander and beruehrenSichInnen do not say which sphere is the inner one; the
        // start of the sentence does, and so tells the swapped rows apart.
        const char* satzAnfang;
    } faelle[] = {
        {{m, 2}, {m5, 3}, TLageZweiKreise::beruehrenSichAussen, "Die Kugeln berühren sich von außen"},
        {{m, 2}, {m5, 7}, TLageZweiKreise::beruehrenSichInnen, "Die 1. Kugel berührt die 2. Kugel"},
        {{m, 7}, {m5, 2}, TLageZweiKreise::beruehrenSichInnen, "Die 2. Kugel berührt die 1. Kugel"},
        {{m, 2}, {m5, 4}, TLageZweiKreise::kreiseSchneidenSich, "Die Kugeln schneiden sich"},
        {{m, 2}, {m5, 1}, TLageZweiKreise::liegenAuseinander, "Die Kugeln liegen auseinander"},
        {{m, 1}, {m5, 9}, TLageZweiKreise::liegenIneinander, "Die 1. Kugel liegt innerhalb"},
        {{m, 9}, {m5, 1}, TLageZweiKreise::liegenIneinander, "Die 2. Kugel liegt innerhalb"},
        {{m, 2}, {m, 2}, TLageZweiKreise::identisch, "Die Kugeln sind identisch"},
        {{m, 2}, {m, 3}, TLageZweiKreise::konzentrisch, "Die Kugeln liegen konzentrisch"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.satzAnfang);
        geo.geoListe.clear();
        EXPECT_EQ(geo.lageKugeln(f.k1, f.k2), f.lage);
        EXPECT_THAT(zeilen(geo.geoListe).back(), ::testing::StartsWith(f.satzAnfang));
    }
    // The stored sentence without a blank before "ist".
    geo.lageKugeln({m, 9}, {m5, 1});
    EXPECT_THAT(zeilen(geo.geoListe).back(), ::testing::EndsWith("der Mittelpunkte ist."));
}

TEST_F(EuklidGeoR3PunktLagen, collinearAndCoplanar)
{
    // Two equal points lie on a line with any third, so a repeated point is a plain yes here,
    // unlike in liegenInEinerEbene below.
    EXPECT_TRUE(geo.liegenAufEinerGeraden({1, 2, 3}, {1, 2, 3}, {9, 9, 9}));
    // The third point is -2 times the second; in the next call z = 4 instead of 3 breaks the
    // proportion.
    EXPECT_TRUE(geo.liegenAufEinerGeraden({0, 0, 0}, {1, 2, 3}, {-2, -4, -6}));
    EXPECT_FALSE(geo.liegenAufEinerGeraden({0, 0, 0}, {1, 2, 3}, {1, 2, 4}));
    // A plain no is a valid answer and leaves errorText empty; callers can tell it from a failure
    // only by that text.
    EXPECT_EQ(geo.errorText, "");

    // (5, 7, 0) is 5 times the second point plus 7 times the third; z = 1 in the next call lifts
    // it out of the plane.
    EXPECT_TRUE(geo.liegenInEinerEbene({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 7, 0}));
    EXPECT_FALSE(geo.liegenInEinerEbene({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 7, 1}));
    EXPECT_EQ(geo.errorText, "");
    // A repeated point and three collinear points end in error 14.
    EXPECT_FALSE(geo.liegenInEinerEbene({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}));
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(14));
    // Without this the text of the previous call would satisfy the last check, even if the second
    // case set no error.
    geo.errorText.clear();
    // The first three points lie on the x axis and span no plane, so the fourth cannot be tested
    // against one.
    EXPECT_FALSE(geo.liegenInEinerEbene({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(14));
}

}  // namespace test_vektorR3clss_punktLagenTest
