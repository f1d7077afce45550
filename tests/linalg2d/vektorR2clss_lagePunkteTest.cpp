/*
 * Checks how TEuklidGeoR2 classifies the position of points against lines, oriented segments,
 * ellipses and triangles, and whether a list of points lies on one line. Besides the returned
 * position, several calls fill reference parameters such as the nearest distance or the side that
 * was hit, and the tests check what is written there and what stays untouched. The solution text
 * in geoListe is part of the result: the number and order of its headings show which partial
 * calculations ran, and errorText holds the message for degenerate input. The list grows from call
 * to call, so the tables create a fresh object per row, and a test that reuses an object for a new
 * text check clears the list first.
 */
#include "linalg2d/vektorR2clss.h"

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geoTestHilfen.h"

namespace test_vektorR2clss_lagePunkteTest {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

TEST(EuklidGeoR2LagePunkte, pointAndLineInCoordinateForm)
{
    // The three numbers a, b, c stand for a*x + b*y = c. For 1, 1, 4 the point (1; 3) gives 4 and
    // lies on the line, while (1; 2) gives 3. The rows with a = 0 or b = 0 cover horizontal and
    // vertical lines, where solving for one of the coordinates would divide by zero.
    const struct {
        TGeradeInKoordinaten g;
        TVektorR2 p;
        TPunktLage lage;
    } faelle[] = {
        {{1, 1, 4}, {1, 3}, TPunktLage::liegtAuf},
        {{1, 1, 4}, {1, 2}, TPunktLage::liegtNichtAuf},
        {{0, 2, 4}, {-7, 2}, TPunktLage::liegtAuf},   // y = 2
        {{3, 0, 6}, {2, 5}, TPunktLage::liegtAuf},    // x = 2
        {{3, 0, 6}, {2.5L, 5}, TPunktLage::liegtNichtAuf},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << double(f.g.a) << " " << double(f.g.b) << " "
                                          << double(f.g.c));
        TEuklidGeoR2 geo(false);
        EXPECT_EQ(geo.lagePunktGerade(f.p, f.g), f.lage);
        EXPECT_EQ(geo.errorText, "");
        const auto k = ueberschriften(geo.geoListe);
        // The coordinate form is answered by converting the line and then testing against the
        // parametric form, hence three sections. The check is fatal because the headings are
        // indexed next.
        ASSERT_EQ(k.size(), 3u);
        EXPECT_EQ(k[0], "Lage eines Punktes bzgl. einer Geraden in Koordinatenform");
        EXPECT_EQ(k[2], "Lage eines Punktes bzgl. einer Geraden in Parameterform");
    }

    TEuklidGeoR2 geo(false);
    // For x + y = 4 the conversion takes the point (0; 4) and the direction (1; -1); the tested
    // point (1; 3) is reached with r = 1.
    geo.lagePunktGerade({1, 3}, TGeradeInKoordinaten{1, 1, 4});
    const auto z = zeilen(geo.geoListe);
    EXPECT_EQ(z[2], "Zunächst wird die Gerade in die Parameterform umgewandelt:");
    EXPECT_THAT(z, Contains("Ergebnis: (x;y)=(0; 4)+r*(1; -1)"));

    // without a line no point lies on it
    TEuklidGeoR2 ohne(false);
    // Putting (0; 0) into 0*x + 0*y = 0 would give a true equation, so the missing line must be
    // recognised from a and b and not by substitution.
    EXPECT_EQ(ohne.lagePunktGerade({0, 0}, TGeradeInKoordinaten{0, 0, 0}),
              TPunktLage::liegtNichtAuf);
    EXPECT_EQ(ohne.errorText, TEuklidGeoR2::fehlerText(2));
}

TEST(EuklidGeoR2LagePunkte, shortestConnectionToASegment)
{
    const long double wurzel2 = std::sqrt(2.0L);
    // The segment runs from P2 = (0; 0) to P3 = (2; 0). Its direction decides what counts as left,
    // right, before and behind.
    const TPunktePaarR2 strecke{{0, 0}, {2, 0}};
    // Closing line for a foot beyond P3. With P1 = (3; 1) the foot is (3; 0), which is 3 away from
    // P2 and 1 from P3, so P3 is the nearest point.
    const std::string zuP3 =
        "Da der Vektor vom Lotfußpunkt zum Streckenendpunkt P2 länger ist als der Vektor vom "
        "Lotfußpunkt zum Streckenendpunkt P3, ist der Abstand des Punktes P1 von der Strecke "
        "gleich dem Abstand des Punktes P1 vom Streckenendpunkt P3:";
    const std::string zuP2 =
        "Da der Vektor vom Lotfußpunkt zum Streckenendpunkt P2 kürzer ist als der Vektor vom "
        "Lotfußpunkt zum Streckenendpunkt P3, ist der Abstand des Punktes P1 von der Strecke "
        "gleich dem Abstand des Punktes P1 vom Streckenendpunkt P2:";
    // With d1 = P3 - P2 = (2; 0) and d2 = P1 - P2, the third component of d1xd2 is 2 for (1; 1),
    // which means left, and -4 for (1; -2), which means right. If it is zero, the factor t in d2 =
    // t*d1 decides: -2/2 = -1 is not among the rows, but (-1; 0) gives -0.5 (before), (5; 0) gives
    // 2.5 (behind) and (1.5; 0) gives 0.75 (on the segment). The side is still reported when the
    // foot lies outside the segment, as for (3; 1).
    const struct {
        TVektorR2 p;
        TVektorR2 naechster;
        long double abstand;
        TPunktLage lage;
        std::string schluss;
    } faelle[] = {
        {{1, 1}, {1, 0}, 1, TPunktLage::liegtLinks,
         "Da die 3. Komponente dieses Vektors positiv ist, ist d1xd2 linksdrehend, d.h. P1 liegt "
         "links von der Strecke P2P3."},
        {{1, -2}, {1, 0}, 2, TPunktLage::liegtRechts,
         "Da die 3. Komponente dieses Vektors negativ ist, ist d1xd2 rechtsdrehend, d.h. P1 "
         "liegt rechts von der Strecke P2P3."},
        {{3, 1}, {2, 0}, wurzel2, TPunktLage::liegtLinks, zuP3},
        {{-1, -1}, {0, 0}, wurzel2, TPunktLage::liegtRechts, zuP2},
        {{-1, 0}, {0, 0}, 1, TPunktLage::liegtVor,
         "Durchläuft man die durch die Strecke festgelegte Gerade von P2 nach P3, so liegt der "
         "Punkt P1 vor P2, da d2=t*d1 und der Faktor t (=-0,5) negativ ist."},
        {{5, 0}, {2, 0}, 3, TPunktLage::liegtHinter,
         "Durchläuft man die durch die Strecke festgelegte Gerade von P2 nach P3, so liegt der "
         "Punkt P1 nach P3, da d2=t*d1 und der Faktor t (=2,5) größer als 1 ist."},
        {{1.5L, 0}, {1.5L, 0}, 0, TPunktLage::liegtAuf,
         "Da d2=t*d1 und der Faktor t (=0,75) eine Zahl zwischen 0 und 1 (einschließlich) ist, "
         "liegt der Punkt auf der Strecke."},
        {{0, 0}, {0, 0}, 0, TPunktLage::liegtAuf,
         "Der Punkt P1 ist mit dem Streckenendpunkt P2 identisch. Also beträgt der Abstand 0."},
        {{2, 0}, {2, 0}, 0, TPunktLage::liegtAuf,
         "Der Punkt P1 ist mit dem Streckenendpunkt P3 identisch. Also beträgt der Abstand 0."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.schluss);
        TEuklidGeoR2 geo(false);
        // Start values that no row expects, so a parameter that the call fails to write is
        // noticed.
        TPunktLage lage = TPunktLage::liegtNichtAuf;
        long double abstand = -1;
        const TPunktePaarR2 s = geo.abstandStrecke(f.p, strecke, lage, abstand);
        // The returned connection starts in the tested point and ends in the nearest point of the
        // segment. If the point lies on the segment, both ends coincide and the distance is 0.
        EXPECT_EQ(s.punkt1, f.p);
        erwartePunkt(s.punkt2, f.naechster);
        EXPECT_NEAR(double(abstand), double(f.abstand), 1e-15);
        EXPECT_EQ(lage, f.lage);
        const auto z = zeilen(geo.geoListe);
        ASSERT_GE(z.size(), 3u);
        EXPECT_EQ(z[1], "&Lage eines Punktes bzgl. einer orientierten Strecke");
        EXPECT_THAT(z, Contains(f.schluss));
        EXPECT_EQ(geo.errorText, "");
    }

    // the order of the sections: perpendicular (with its intersection), the
    // side, the distance, the end line
    TEuklidGeoR2 geo(false);
    TPunktLage lage = TPunktLage::liegtAuf;
    long double abstand = 0;
    geo.abstandStrecke({3, 1}, strecke, lage, abstand);
    EXPECT_THAT(ueberschriften(geo.geoListe),
                ElementsAre("Lage eines Punktes bzgl. einer orientierten Strecke",
                            "Bestimmen des Lotes von einem Punkt auf eine Gerade in Parameterform",
                            "Schnitt zweier Geraden in Parameterform", "Abstand zweier Punkte"));
    EXPECT_EQ(zeilen(geo.geoListe).back(), zuP3);
    // the foot on the segment gives no end line
    geo.geoListe.clear();
    // The foot (1; 0) lies between the ends, so the perpendicular itself is the shortest
    // connection.
    geo.abstandStrecke({1, 1}, strecke, lage, abstand);
    EXPECT_THAT(zeilen(geo.geoListe), Not(Contains(zuP3)));
    EXPECT_EQ(ueberschriften(geo.geoListe).back(), "Abstand zweier Punkte");
}

// A segment with equal ends has no direction, so message 6 is set and no side can be named. The
// nearest point and the distance are still delivered: from (3; 4) to (0; 0) it is sqrt(9 + 16) =
// 5. The position starts as liegtAuf, so the expected liegtNichtAuf has to be written by the call.
TEST(EuklidGeoR2LagePunkte, shortestConnectionToAOnePointSegment)
{
    TEuklidGeoR2 geo(false);
    TPunktLage lage = TPunktLage::liegtAuf;
    long double abstand = 0;
    const TPunktePaarR2 s = geo.abstandStrecke({3, 4}, {{0, 0}, {0, 0}}, lage, abstand);
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(6));
    EXPECT_EQ(s.punkt2, (TVektorR2{0, 0}));
    EXPECT_EQ(abstand, 5);
    EXPECT_EQ(lage, TPunktLage::liegtNichtAuf);
}

TEST(EuklidGeoR2LagePunkte, pointAndEllipse)
{
    // The two numbers are the half-axes in x and y direction. The second ellipse is taller than
    // wide, so its foci lie above each other and the longer half-axis is the second number.
    const TEllipseR2 breit{{0, 0}, 2, 1};
    const TEllipseR2 hoch{{1, 1}, 1, 2};
    // The sum of the distances to the foci is compared with twice the longer half-axis, which is 4
    // for both ellipses. The centre of the wide one gives 2*sqrt(3), about 3.46, and is inside;
    // (0; 1) gives 2 + 2 = 4 and is on it.
    const struct {
        TEllipseR2 e;
        TVektorR2 p;
        TPunktLage lage;
        const char* schluss;
    } faelle[] = {
        {breit, {2, 0}, TPunktLage::liegtAuf, "Da diese Werte gleich sind, liegt (2; 0) auf der Ellipse."},
        {breit, {0, 1}, TPunktLage::liegtAuf, "Da diese Werte gleich sind, liegt (0; 1) auf der Ellipse."},
        {breit, {0, 0}, TPunktLage::liegtInnen, "Da a kleiner ist, liegt (0; 0) innerhalb der Ellipse."},
        {breit, {3, 0}, TPunktLage::liegtAussen, "Da a größer ist, liegt (3; 0) außerhalb der Ellipse."},
        {breit, {1.5L, 0.75L}, TPunktLage::liegtAussen,
         "Da a größer ist, liegt (1,50; 0,75) außerhalb der Ellipse."},
        {hoch, {1, 3}, TPunktLage::liegtAuf, "Da diese Werte gleich sind, liegt (1; 3) auf der Ellipse."},
        {hoch, {1.5L, 1}, TPunktLage::liegtInnen,
         "Da a kleiner ist, liegt (1,50; 1) innerhalb der Ellipse."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.schluss);
        TEuklidGeoR2 geo(false);
        EXPECT_EQ(geo.lagePunktEllipse(f.p, f.e, false), f.lage);
        const auto z = zeilen(geo.geoListe);
        // With false as the last argument the conversion to the focal form does not show in the
        // text, which leaves six lines under one heading.
        ASSERT_EQ(z.size(), 6u);
        EXPECT_EQ(z[1], "&Lage von Punkt und Ellipse");
        EXPECT_EQ(z.back(), f.schluss);

        // the same with the focal form, and with the conversion shown
        TEuklidGeoR2 brenn(false);
        TEllipseInBrennpunktForm eb;
        {
            // The conversion runs on an object of its own, so its solution text does not get into
            // the list of the object under test.
            TEuklidGeoR2 umwandler(false);
            eb = umwandler.ellipseR2ToEllipseInBrennpunktForm(f.e);
        }
        EXPECT_EQ(brenn.lagePunktEllipse(f.p, eb), f.lage);
        EXPECT_EQ(zeilen(brenn.geoListe).back(), f.schluss);
        TEuklidGeoR2 mit(false);
        mit.lagePunktEllipse(f.p, f.e, true);
        EXPECT_THAT(ueberschriften(mit.geoListe),
                    ElementsAre("Lage von Punkt und Ellipse",
                                "Umwandlung der Mittelpunktsform einer Ellipse in die "
                                "Brennpunktsform"));
    }

    TEuklidGeoR2 geo(false);
    geo.lagePunktEllipse({3, 0}, breit, false);
    const auto z = zeilen(geo.geoListe);
    // The foci are at -sqrt(3) and sqrt(3), so the distances of (3; 0) add up to (3 + sqrt(3)) +
    // (3 - sqrt(3)) = 6, which is more than 4.
    EXPECT_EQ(z[3], "Es sei a die Summe der Abstände des Punktes (3; 0) von den beiden "
                    "Brennpunkten: a=6");
    EXPECT_EQ(z[4], "Nach der sog. Gärtnerkonstruktion gilt für jeden Punkt der Ellipse, dass "
                    "diese Abstandsumme a das Doppelte der Hauptachsenlänge (=4) beträgt.");

    TEuklidGeoR2 falsch(false);
    // A half-axis of 0 gives no ellipse. In the second call the foci are 4 apart, too far for the
    // given 1. Both calls use the same object, so the later message has to replace the earlier
    // one.
    EXPECT_EQ(falsch.lagePunktEllipse({0, 0}, TEllipseR2{{0, 0}, 0, 1}, false),
              TPunktLage::liegtNichtAuf);
    EXPECT_EQ(falsch.errorText, TEuklidGeoR2::fehlerText(19));
    EXPECT_EQ(falsch.lagePunktEllipse({0, 0}, TEllipseInBrennpunktForm{{0, 0}, {4, 0}, 1}),
              TPunktLage::liegtNichtAuf);
    EXPECT_EQ(falsch.errorText, TEuklidGeoR2::fehlerText(24));
}

TEST(EuklidGeoR2LagePunkte, pointAndTriangle)
{
    const TDreieckR2 links{{0, 0}, {2, 0}, {0, 2}};   // counter-clockwise
    const TDreieckR2 rechts{{0, 0}, {0, 2}, {2, 0}};  // clockwise
    // A marker that is no vertex of the triangles. The side and the corner are written just when
    // the point lies on a side, and these values show that they stay untouched otherwise.
    const TPunktePaarR2 unveraendert{{9, 9}, {9, 9}};
    // For a point on a side, seite holds that side in its direction of travel and ecke the vertex
    // opposite to it: (1; 1) lies on the side from (2; 0) to (0; 2), opposite (0; 0). The point
    // (0.5; 0.5) is left of the three sides in one orientation and right of them in the other, and
    // both count as inside. (-1; 1) is left of one side and right of two, so it is outside.
    const struct {
        TDreieckR2 d;
        TVektorR2 p;
        TPunktLage lage;
        TPunktePaarR2 seite;
        TVektorR2 ecke;
    } faelle[] = {
        {links, {1, 0}, TPunktLage::liegtAuf, {{0, 0}, {2, 0}}, {0, 2}},
        {links, {1, 1}, TPunktLage::liegtAuf, {{2, 0}, {0, 2}}, {0, 0}},
        // a vertex lies on the first side, in the order tested, that ends in it
        {links, {0, 0}, TPunktLage::liegtAuf, {{0, 2}, {0, 0}}, {2, 0}},
        {links, {0.5L, 0.5L}, TPunktLage::liegtInnen, unveraendert, {9, 9}},
        {rechts, {0.5L, 0.5L}, TPunktLage::liegtInnen, unveraendert, {9, 9}},
        {links, {3, 3}, TPunktLage::liegtAussen, unveraendert, {9, 9}},
        // on the extension of a side
        {links, {3, 0}, TPunktLage::liegtAussen, unveraendert, {9, 9}},
        {rechts, {-1, 1}, TPunktLage::liegtAussen, unveraendert, {9, 9}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << double(f.p.x) << "; " << double(f.p.y));
        TEuklidGeoR2 geo(false);
        TPunktePaarR2 seite = unveraendert;
        TVektorR2 ecke{9, 9};
        EXPECT_EQ(geo.lagePunktDreieck(f.p, f.d, seite, ecke), f.lage);
        EXPECT_EQ(seite, f.seite);
        EXPECT_EQ(ecke, f.ecke);
        // three oriented tests, whatever the answer
        EXPECT_EQ(ueberschriften(geo.geoListe).size(), 3u);
    }
}

TEST(EuklidGeoR2LagePunkte, pointListOnOneLine)
{
    // The line starts in the first point, and its direction is the difference to the first point
    // that differs from it: (1; 0) and (3; 1) give (2; 1). Repeated points are accepted as long as
    // a second distinct one exists; otherwise message 12 results, or 11 for fewer than two
    // entries. A list that fails because of a stray point still delivers the line and sets no
    // message.
    const struct {
        std::vector<TVektorR2> punkte;
        bool ergebnis;
        int fehler;
        TGeradeR2 gerade;
    } faelle[] = {
        {{{0, 0}, {0, 0}, {1, 1}}, true, 0, {{0, 0}, {1, 1}}},
        {{{0, 0}, {1, 1}, {2, 2}, {-3, -3}}, true, 0, {{0, 0}, {1, 1}}},
        {{{1, 0}, {3, 1}}, true, 0, {{1, 0}, {2, 1}}},
        {{{0, 0}, {1, 1}, {2, 2}, {2, 3}}, false, 0, {{0, 0}, {1, 1}}},
        {{{0, 0}, {0, 0}, {0, 0}}, false, 12, {}},
        {{{2, 2}, {2, 2}}, false, 12, {}},
        {{{2, 2}}, false, 11, {}},
        {{}, false, 11, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.punkte.size() << " points, error " << f.fehler);
        TEuklidGeoR2 geo(false);
        const auto liste = punktListe(f.punkte);
        TGeradeR2 gerade;
        EXPECT_EQ(geo.liegenAufEinerGeraden(*liste, gerade), f.ergebnis);
        EXPECT_EQ(geo.errorText, f.fehler ? TEuklidGeoR2::fehlerText(f.fehler) : "");
        EXPECT_EQ(gerade, f.gerade);
        // The list is read but not used up; its length is the same after the call.
        EXPECT_EQ(liste->count(), f.punkte.size());
    }

    // the first point off the line ends the test: one position test per
    // point after the second up to it
    TEuklidGeoR2 geo(false);
    // The third point (5; 1) is off the line y = 0. Testing (2; 0) as well would produce a second
    // heading.
    const auto liste = punktListe({{0, 0}, {1, 0}, {5, 1}, {2, 0}});
    TGeradeR2 gerade;
    EXPECT_FALSE(geo.liegenAufEinerGeraden(*liste, gerade));
    EXPECT_EQ(ueberschriften(geo.geoListe).size(), 1u);
}

}  // namespace test_vektorR2clss_lagePunkteTest
