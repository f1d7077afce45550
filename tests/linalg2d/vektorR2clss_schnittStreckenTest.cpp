/*
 * Runs the segment-circle and segment-ellipse intersections on hand-picked segments and compares
 * the position handed back through the reference argument, the returned pair of points and the
 * German worked lines gathered in geoListe. The table tests fix positions and points, and a
 * separate test fixes the wording of the circle cases. A seeded random test has no fixed answers
 * and instead measures each returned point against the circle and the segment. Worked lines pile
 * up in an object over its calls, so a test takes a fresh object or clears geoListe before it
 * counts or indexes lines.
 */
#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geoTestHilfen.h"
#include "platform/random.h"

namespace test_vektorR2clss_schnittStreckenTest {

using ::testing::ElementsAre;

// In these cases the point farther along from P1 to P2 comes first when there are two crossings:
// (-3; 0) to (3; 0) gives (1; 0) before (-1; 0), while (1; 0) to (-3; 0) gives (-1; 0) before (1;
// 0). The chord is different: its points are the end points in the order given.
TEST(EuklidGeoR2SchnittStrecken, segmentAndUnitCircle)
{
    const TKreisR2 kreis{{0, 0}, 1};
    // The square of w is 0.5 up to rounding, so (w; w) has to count as a point on the circle
    // although its coordinates are rounded roots.
    const long double w = std::sqrt(0.5L);
    const struct {
        TPunktePaarR2 s;
        TLageStreckeKreis lage;
        // A single common point is stored in both places of the pair; with no common point the
        // pair is empty-initialised.
        TPunktePaarR2 punkte;
    } faelle[] = {
        {{{0, 0}, {3, 0}}, TLageStreckeKreis::schneidetEinmal, {{1, 0}, {1, 0}}},
        {{{3, 0}, {0, 0}}, TLageStreckeKreis::schneidetEinmal, {{1, 0}, {1, 0}}},
        {{{-3, 0}, {3, 0}}, TLageStreckeKreis::schneidetZweimal, {{1, 0}, {-1, 0}}},
        {{{1, 0}, {3, 0}}, TLageStreckeKreis::schneidetEinmalAussen, {{1, 0}, {1, 0}}},
        {{{3, 0}, {1, 0}}, TLageStreckeKreis::schneidetEinmalAussen, {{1, 0}, {1, 0}}},
        {{{1, 0}, {-3, 0}}, TLageStreckeKreis::schneidetZweimal, {{-1, 0}, {1, 0}}},
        {{{-3, 1}, {3, 1}}, TLageStreckeKreis::beruehrt, {{0, 1}, {0, 1}}},
        {{{1, 1}, {3, 1}}, TLageStreckeKreis::ausserhalb, {}},
        {{{2, 1}, {3, 1}}, TLageStreckeKreis::ausserhalb, {}},       // only the line meets it
        {{{2, 0}, {3, 0}}, TLageStreckeKreis::ausserhalb, {}},
        {{{-3, 5}, {3, 5}}, TLageStreckeKreis::ausserhalb, {}},      // a passant
        {{{0, 0}, {0.5L, 0}}, TLageStreckeKreis::innerhalb, {}},
        {{{0, 0}, {0, 1}}, TLageStreckeKreis::schneidetEinmalInnen, {{0, 1}, {0, 1}}},
        {{{0, -1}, {0, 0.5L}}, TLageStreckeKreis::schneidetEinmalInnen, {{0, -1}, {0, -1}}},
        {{{0, 1}, {1, 0}}, TLageStreckeKreis::istSehne, {{0, 1}, {1, 0}}},
        // the tangent at the end point (1; 0)
        {{{1, 0}, {1, 3}}, TLageStreckeKreis::beruehrtMitEckpunkt, {{1, 0}, {1, 0}}},
        {{{w, w}, {3, 3}}, TLageStreckeKreis::schneidetEinmalAussen, {{w, w}, {w, w}}},
    };
    for (const auto& f : faelle) {
        TEuklidGeoR2 geo(false);
        SCOPED_TRACE(geo.streckeToStr(f.s, 2));
        // The call has to overwrite this start value in every case but the one that expects
        // innerhalb.
        TLageStreckeKreis lage = TLageStreckeKreis::innerhalb;
        const TPunktePaarR2 p = geo.schnittStreckeKreis(f.s, kreis, lage);
        // The casts make a mismatch print as two plain numbers.
        EXPECT_EQ(static_cast<int>(lage), static_cast<int>(f.lage));
        erwartePaar(p, f.punkte);
        // Having no common point is a normal answer, so errorText stays empty for ausserhalb and
        // innerhalb too.
        EXPECT_EQ(geo.errorText, "");
        EXPECT_EQ(ueberschriften(geo.geoListe)[0], "Schnitt von Strecke und Kreis");
    }
}

// One object serves the whole test, and the wording is the subject here: each way of deciding the
// position ends with its own closing sentence.
TEST(EuklidGeoR2SchnittStrecken, workedLinesOfTheCircleCases)
{
    TEuklidGeoR2 geo(false);
    TLageStreckeKreis lage = TLageStreckeKreis::innerhalb;
    geo.schnittStreckeKreis({{0, 0}, {0.5L, 0}}, {{0, 0}, 1}, lage);
    auto z = zeilen(geo.geoListe);
    EXPECT_EQ(z[2], "Zunächst wir die Lage der Streckenendpunkte bzgl. des Kreises bestimmt.");
    EXPECT_EQ(z.back(), "Da beide Punkte im Kreisinneren liegen, gibt es keine Schnittpunkte der "
                        "Strecke mit dem Kreis.");
    // Each end point gets its own position test, which in turn contains a distance calculation, so
    // that pair of headings appears twice. With both distances, 0 and 0.5, below the radius 1 the
    // answer is settled, and no section about the line follows.
    EXPECT_THAT(ueberschriften(geo.geoListe),
                ElementsAre("Schnitt von Strecke und Kreis", "Lage von Punkt und Kreis",
                            "Abstand zweier Punkte", "Lage von Punkt und Kreis",
                            "Abstand zweier Punkte"));

    // The sentences depend on the direction of the segment. From (1; 0) to (3; 0) the line's first
    // point is (1; 0), which is on the segment; from (3; 0) to (1; 0) it is (-1; 0), which is not,
    // so the end point on the circle is taken instead.
    const struct {
        TPunktePaarR2 s;
        std::string schluss;
    } faelle[] = {
        {{{0, 0}, {3, 0}},
         "Da der Schnittpunkt (1; 0) der Geraden mit dem Kreis auf der Strecke liegt, ist dies "
         "der Schnittpunkt der Strecke mit dem Kreis."},
        {{{-3, 0}, {3, 0}},
         "Da beide Streckenendpunkte im Kreisäußeren liegen, die Gerade den Kreis zweimal "
         "schneidet und ein Schnittpunkt (z.B. (1; 0)) auf der Strecke liegt, gibt es zwei "
         "Schnittpunkte der Strecke mit dem Kreis."},
        {{{2, 0}, {3, 0}},
         "Da beide Streckenendpunkte im Kreisäußeren liegen, die Gerade den Kreis zweimal "
         "schneidet und ein Schnittpunkt (z.B. (1; 0)) nicht auf der Strecke liegt, gibt es "
         "auch keinen Schnittpunkt der Strecke mit dem Kreis."},
        {{{-3, 5}, {3, 5}},
         "Da beide Streckenendpunkte im Kreisäußeren liegen und die Gerade den Kreis nicht "
         "schneidet, gibt es auch keinen Schnittpunkt der Strecke mit dem Kreis."},
        {{{-3, 1}, {3, 1}},
         "Da beide Streckenendpunkte im Kreisäußeren liegen, die Gerade den Kreis berührt und "
         "der Berührpunkt auf der Strecke liegt, berührt die Strecke den Kreis in diesem Punkt."},
        {{{1, 1}, {3, 1}},
         "Da beide Streckenendpunkte im Kreisäußeren liegen, die Gerade den Kreis berührt und "
         "der Berührpunkt nicht auf der Strecke liegt, gibt es auch keinen Schnittpunkt der "
         "Strecke mit dem Kreis."},
        {{{1, 0}, {3, 0}},
         "Da der Schnittpunkt der Geraden (1; 0) auf der Strecke liegt, der andere Schnittpunkt "
         "(-1; 0) jedoch nicht, schneidet die Strecke den Kreis nur in (1; 0)"},
        {{{3, 0}, {1, 0}},
         "Da der Schnittpunkt der Geraden (-1; 0) nicht auf der Strecke liegt und ein "
         "Streckenendpunkt auf dem Kreis liegt, schneidet die Strecke den Kreis in diesem "
         "Streckenendpunkt."},
        {{{1, 0}, {-3, 0}},
         "Da die Schnittpunkte der Geraden mit dem Kreis beide auf der Strecke liegen, schneidet "
         "die Strecke den Kreis zweimal."},
        {{{1, 0}, {1, 3}},
         "Da die Gerade Tangente ist, berührt die Strecke den Kreis in dem Streckenendpunkt, der "
         "auf dem Kreis liegt."},
        {{{0, 0}, {0, 1}},
         "Da (0; 0) im Kreisinneren liegt und (0; 1) auf dem Kreis liegt, schneidet die Strecke "
         "den Kreis einmal von innen im Punkte (0; 1)"},
        {{{0, 1}, {1, 0}},
         "Da beide Punkte auf dem Kreis liegen, ist die Strecke Sehne des Kreises. Die "
         "Schnittpunkte sind also die Streckenendpunkte."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.schluss);
        geo.geoListe.clear();
        // Only the wording is compared here; the values of lage for these segments are checked in
        // the table of the first test.
        geo.schnittStreckeKreis(f.s, {{0, 0}, 1}, lage);
        EXPECT_EQ(zeilen(geo.geoListe).back(), f.schluss);
    }

    // the one-crossing case: its opening line, the test of S1, its end line
    geo.geoListe.clear();
    geo.schnittStreckeKreis({{0, 0}, {3, 0}}, {{0, 0}, 1}, lage);
    z = zeilen(geo.geoListe);
    // The sentence is searched by its text because the sections for the two end points stand
    // before it.
    const auto oeffnung = std::find(z.begin(), z.end(),
                                    "Da ein Streckenendpunkt im Kreisinneren und ein "
                                    "Streckenendpunkt im Kreisäußeren liegt, schneidet die "
                                    "Strecke den Kreis einmal.");
    // This must stop the test on failure, since the next checks read two and three places behind
    // the iterator.
    ASSERT_NE(oeffnung, z.end());
    // Headings carry a leading & in the result of zeilen, whereas ueberschriften returns them
    // without it.
    EXPECT_EQ(*(oeffnung + 2), "&Lage eines Punktes bzgl. einer Strecke");
    EXPECT_EQ(*(oeffnung + 3), "Punkt S1=(1; 0) Strecke mit den Endpunkten P1=(0; 0) und P2=(3; 0)");
}

// Positions on an ellipse use the same enum as those on a circle, and the pair follows the same
// conventions: a single point is doubled and the point farther along comes first.
TEST(EuklidGeoR2SchnittStrecken, segmentAndEllipse)
{
    // The semi-axes 2 and 1 put the vertices at (2; 0), (-2; 0), (0; 1) and (0; -1), where most of
    // the expected points lie. The segment from (3; 3) to (4; 4) is outside although its line y =
    // x cuts the ellipse, at x = sqrt(0.8), about 0.89.
    const TEllipseR2 e{{0, 0}, 2, 1};
    const struct {
        TPunktePaarR2 s;
        TLageStreckeKreis lage;
        TPunktePaarR2 punkte;
    } faelle[] = {
        {{{0, 0}, {1, 0}}, TLageStreckeKreis::innerhalb, {}},
        {{{-3, 0}, {3, 0}}, TLageStreckeKreis::schneidetZweimal, {{2, 0}, {-2, 0}}},
        {{{0, 0}, {0, 3}}, TLageStreckeKreis::schneidetEinmal, {{0, 1}, {0, 1}}},
        {{{2, 0}, {2, 3}}, TLageStreckeKreis::beruehrtMitEckpunkt, {{2, 0}, {2, 0}}},
        {{{-3, 1}, {3, 1}}, TLageStreckeKreis::beruehrt, {{0, 1}, {0, 1}}},
        {{{3, 3}, {4, 4}}, TLageStreckeKreis::ausserhalb, {}},
        {{{2, 0}, {0, 1}}, TLageStreckeKreis::istSehne, {{2, 0}, {0, 1}}},
    };
    for (const auto& f : faelle) {
        TEuklidGeoR2 geo(false);
        SCOPED_TRACE(geo.streckeToStr(f.s, 2));
        TLageStreckeKreis lage = TLageStreckeKreis::innerhalb;
        // The last argument decides whether the conversion to coordinate form is written out as a
        // section of its own; the heading counts further down check both settings.
        const TPunktePaarR2 p = geo.schnittStreckeEllipse(f.s, e, lage, false);
        EXPECT_EQ(static_cast<int>(lage), static_cast<int>(f.lage));
        erwartePaar(p, f.punkte);
    }

    // P1's position sentence before P2's; P2's test leaves no lines
    TEuklidGeoR2 geo(false);
    TLageStreckeKreis lage = TLageStreckeKreis::innerhalb;
    geo.schnittStreckeEllipse({{0, 0}, {3, 0}}, e, lage, false);
    const auto z = zeilen(geo.geoListe);
    const auto p1 = std::find(z.begin(), z.end(), "(0; 0) liegt im Ellipseninneren.");
    const auto p2 = std::find(z.begin(), z.end(), "(3; 0) liegt im Ellipsenäußeren.");
    ASSERT_NE(p1, z.end());
    ASSERT_NE(p2, z.end());
    // A difference of 1 means that the two sentences are neighbours, with nothing from P2's
    // calculation between them.
    EXPECT_EQ(p2 - p1, 1);
    EXPECT_EQ(z.back(), "Da der Schnittpunkt (2; 0) der Geraden mit der Ellipse auf der Strecke "
                        "liegt, ist dies der Schnittpunkt der Strecke mit der Ellipse.");
    const auto k = ueberschriften(geo.geoListe);
    EXPECT_EQ(std::count(k.begin(), k.end(), "Lage von Punkt und Ellipse"), 1);
    EXPECT_EQ(std::count(k.begin(), k.end(),
                         "Umwandlung der Mittelpunktsform einer Ellipse in die Koordinatenform"),
              0);
    geo.geoListe.clear();
    geo.schnittStreckeEllipse({{0, 0}, {3, 0}}, e, lage, true);
    const auto mit = ueberschriften(geo.geoListe);
    // With true the conversion is shown once, not once for each end point.
    EXPECT_EQ(std::count(mit.begin(), mit.end(),
                         "Umwandlung der Mittelpunktsform einer Ellipse in die Koordinatenform"),
              1);

    TEuklidGeoR2 falsch(false);
    // A semi-axis of 0 is refused with error 19 and an empty pair. Setting lage to beruehrt
    // beforehand shows that the refused call leaves it alone, so a caller has to look at errorText
    // before using lage.
    lage = TLageStreckeKreis::beruehrt;
    EXPECT_EQ(falsch.schnittStreckeEllipse({{0, 0}, {3, 0}}, {{0, 0}, 0, 1}, lage, false),
              TPunktePaarR2{});
    EXPECT_EQ(falsch.errorText, TEuklidGeoR2::fehlerText(19));
    EXPECT_EQ(lage, TLageStreckeKreis::beruehrt);
}

// Two equal end points give no direction for a line, hence error 3. The position is still
// reported: (3; 3) is sqrt(18), about 4.24, from the centre, so lage becomes ausserhalb even
// though errorText is set.
TEST(EuklidGeoR2SchnittStrecken, onePointSegmentOutsideTheCircle)
{
    TEuklidGeoR2 geo(false);
    TLageStreckeKreis lage = TLageStreckeKreis::innerhalb;
    EXPECT_EQ(geo.schnittStreckeKreis({{3, 3}, {3, 3}}, {{0, 0}, 1}, lage), TPunktePaarR2{});
    EXPECT_EQ(lage, TLageStreckeKreis::ausserhalb);
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(3));
}

TEST(EuklidGeoR2SchnittStrecken, randomSegmentIntersectionsLieOnBoth)
{
    // The fixed seed repeats the same segments in each run, so the index i printed on a failure
    // identifies a case that can be reproduced.
    RandomSeed(20240928);
    // For Random() between 0 and 1 this spreads the coordinates over -4 to 4; the radius below
    // then runs from 0.5 to 2.5.
    const auto zufall = [] { return (Random() - 0.5L) * 8; };
    int punkte = 0;
    for (int i = 0; i < 400; ++i) {
        const TKreisR2 kreis{{zufall(), zufall()}, 0.5L + Random() * 2};
        const TPunktePaarR2 s{{zufall(), zufall()}, {zufall(), zufall()}};
        TEuklidGeoR2 geo(false);
        TLageStreckeKreis lage = TLageStreckeKreis::innerhalb;
        const TPunktePaarR2 p = geo.schnittStreckeKreis(s, kreis, lage);
        // These two positions have no common point, so their pair holds nothing to measure.
        if (lage == TLageStreckeKreis::innerhalb || lage == TLageStreckeKreis::ausserhalb)
            continue;
        // A single common point stands in both places, so it is checked twice and also counted
        // twice.
        for (const TVektorR2& q : {p.punkt1, p.punkt2}) {
            ++punkte;
            const long double r = std::hypot(q.x - kreis.mittelpunkt.x, q.y - kreis.mittelpunkt.y);
            EXPECT_NEAR(double(r), double(kreis.radius), 1e-12) << i;
            // Being on the circle is not enough, because the line through the segment may meet it
            // beyond an end point.
            EXPECT_EQ(geo.lagePunktStrecke(q, s), TPunktLage::liegtAuf) << i;
        }
    }
    // Guards against an empty success: if nearly all segments missed their circles, the checks in
    // the loop would hardly run and the test would still pass.
    EXPECT_GT(punkte, 100);
}

}  // namespace test_vektorR2clss_schnittStreckenTest
