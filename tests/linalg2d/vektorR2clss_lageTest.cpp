/*
 * Checks how a line is built from two points, whether a point lies on a line, and whether three
 * points are collinear. The collinearity test combines the other two steps: it hands back the line
 * through the first two points and explains the position of the third. Invalid input is reported
 * through errorText and adds nothing to geoListe, while a successful position test writes four
 * lines there.
 */
#include "linalg2d/vektorR2clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geoTestHilfen.h"

namespace test_vektorR2clss_lageTest {

using ::testing::ElementsAre;

TEST(EuklidGeoR2Lage, erzeugeGeradeThroughTwoPoints)
{
    TEuklidGeoR2 geo(false);
    // The first point becomes the position vector and the difference of the points the direction:
    // (4 - 1; 0 - 2) = (3; -2).
    EXPECT_EQ(geo.erzeugeGerade({1, 2}, {4, 0}), (TGeradeR2{{1, 2}, {3, -2}}));
    EXPECT_EQ(geo.errorText, "");
    // equal points: the record comes back with a null direction and error 3
    EXPECT_EQ(geo.erzeugeGerade({1, 2}, {1, 2}), (TGeradeR2{{1, 2}, {0, 0}}));
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(3));
    EXPECT_EQ(geo.geoListe.count(), 0);
}

TEST(EuklidGeoR2Lage, lagePunktGeradeExplainsItself)
{
    TEuklidGeoR2 geo(false);
    EXPECT_EQ(geo.lagePunktGerade({2, 2}, {{0, 0}, {1, 1}}), TPunktLage::liegtAuf);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Lage eines Punktes bzgl. einer Geraden in Parameterform",
                            "Um zu überprüfen, ob P=(2; 2) auf der Geraden (x;y)=(0; 0)+s*(1; 1) "
                            "liegt, wird der Differenzvektor d zwischen (2; 2) und dem Ortsvektor "
                            "der Geraden gebildet. Ergebnis: (2; 2).",
                            "Da d = (2; 2) und der Richtungsvektor der Geraden = (1; 1) Vielfache "
                            "voneinander sind, liegt P auf der Geraden."));

    geo.geoListe.clear();
    // d = (0.5 - 1; 3 + 1) = (-0.5; 4) and the direction (0; 2.5) give -0.5*2.5 - 4*0 = -1.25, so
    // they are not multiples. The expected text uses two number formats, 2,5 inside the line
    // equation and 2,50 for single vectors.
    EXPECT_EQ(geo.lagePunktGerade({0.5L, 3}, {{1, -1}, {0, 2.5L}}), TPunktLage::liegtNichtAuf);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Lage eines Punktes bzgl. einer Geraden in Parameterform",
                            "Um zu überprüfen, ob P=(0,50; 3) auf der Geraden (x;y)=(1; -1)+s*(0; "
                            "2,5) liegt, wird der Differenzvektor d zwischen (0,50; 3) und dem "
                            "Ortsvektor der Geraden gebildet. Ergebnis: (-0,50; 4).",
                            "Da d = (-0,50; 4) und der Richtungsvektor der Geraden = (0; 2,50) "
                            "keine Vielfache voneinander sind, liegt P nicht auf der Geraden."));
    EXPECT_EQ(geo.errorText, "");
}

TEST(EuklidGeoR2Lage, lagePunktGeradeComparesExactly)
{
    TEuklidGeoR2 geo(false);
    const TGeradeR2 winkelHalbierende{{0, 0}, {1, 1}};
    // A deviation of 10^(-7) already counts as off the line; there is no generous tolerance for
    // points that look right when printed.
    EXPECT_EQ(geo.lagePunktGerade({2, 2.0000001L}, winkelHalbierende), TPunktLage::liegtNichtAuf);
    // the start point itself: d is the null vector and counts as a multiple
    EXPECT_EQ(geo.lagePunktGerade({0, 0}, winkelHalbierende), TPunktLage::liegtAuf);
}

// Two of the three points being equal is error 8, in whichever pair it occurs; the last row shows
// that equality allows for rounding. Otherwise (-2; -4) = -2*(1; 2) is collinear, and (2; 3) is
// not.
TEST(EuklidGeoR2Lage, liegenAufEinerGeraden)
{
    const struct {
        const char* name;
        TVektorR2 p1, p2, p3;
        bool ergebnis;
        int fehler;
        TGeradeR2 gerade;  // as left behind
    } faelle[] = {
        {"collinear", {0, 0}, {1, 2}, {-2, -4}, true, 0, {{0, 0}, {1, 2}}},
        {"not collinear", {0, 0}, {1, 2}, {2, 3}, false, 0, {{0, 0}, {1, 2}}},
        {"p1 = p2", {1, 1}, {1, 1}, {2, 3}, false, 8, {{9, 9}, {9, 9}}},
        {"p2 = p3", {0, 0}, {1, 1}, {1, 1}, false, 8, {{9, 9}, {9, 9}}},
        {"p1 = p3", {1, 1}, {2, 2}, {1, 1 + 1e-19L}, false, 8, {{9, 9}, {9, 9}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        // The start value (9; 9) must survive an error, but the line is filled in even when the
        // answer is false because the third point lies beside it.
        TGeradeR2 gerade{{9, 9}, {9, 9}};
        EXPECT_EQ(geo.liegenAufEinerGeraden(f.p1, f.p2, f.p3, gerade), f.ergebnis);
        // Rows without an error rely on fehlerText(0) being equal to the errorText of a successful
        // call.
        EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(f.fehler));
        EXPECT_EQ(gerade, f.gerade);
        // the test of the third point explains itself; an error writes nothing
        EXPECT_EQ(geo.geoListe.count(), f.fehler == 0 ? 4 : 0);
    }
}

}  // namespace test_vektorR2clss_lageTest
