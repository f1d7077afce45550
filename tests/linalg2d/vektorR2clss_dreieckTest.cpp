/*
 * Checks the triangle and quadrilateral geometry of TEuklidGeoR2 in two ways: fixed figures
 * against values worked out by hand, and random triangles against the properties that define their
 * centres and circles. Calls return their result directly or through reference parameters, write
 * German explanation lines into geoListe and report failure in errorText. Both stay filled from
 * one call to the next, so a test clears them or builds a new engine before it judges the next
 * call alone. The helpers abstand and abstandVonGerade work on plain coordinates, which keeps the
 * reference distances independent of the engine.
 */
#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geoTestHilfen.h"
#include "platform/random.h"

namespace test_vektorR2clss_dreieckTest {

using ::testing::ElementsAre;

namespace {

// The right triangle A(0; 0), B(4; 0), C(0; 3) with the sides a = 5, b = 3,
// c = 4.
const TDreieckR2 rechtwinklig{{0, 0}, {4, 0}, {0, 3}};

long double abstand(const TVektorR2& p, const TVektorR2& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The distance of p from the line through a and b, computed plainly.
long double abstandVonGerade(const TVektorR2& p, const TVektorR2& a, const TVektorR2& b)
{
    // The cross product is twice the signed area of the triangle a, b, p. Divided by the base |ab|
    // it leaves the height over that base, which is the distance wanted; fabs drops the side on
    // which p lies. The points a and b must differ, or the division is by zero.
    const long double kreuz = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    return std::fabs(kreuz) / abstand(a, b);
}

// |d x (p - o)| / |d|: the distance of p from the line (o, d).
long double abstandVonGerade(const TVektorR2& p, const TGeradeR2& g)
{
    // A second point of the line is its origin plus its direction, so the length of the direction
    // becomes the divisor and the direction need not be normalised. It must not be the zero
    // vector.
    return abstandVonGerade(p, g.ortsVektor,
                            {g.ortsVektor.x + g.richtungsVektor.x,
                             g.ortsVektor.y + g.richtungsVektor.y});
}

}  // namespace

// ---- bisectors of two lines -------------------------------------------------

TEST(EuklidGeoR2Dreieck, bisectorsOfTwoLines)
{
    // The directions have the lengths 3 and 2 on purpose: without normalising, their sum would be
    // (3; 2) instead of (1; 1).
    const TGeradeR2 xAchse{{0, 0}, {3, 0}};
    // The origin (0; 5) is not the intersection, so the expected (0; 0) has to be computed and
    // cannot be copied from this line.
    const TGeradeR2 yAchse{{0, 5}, {0, 2}};
    TEuklidGeoR2 geo(false);
    // Starts with a value that none of the calls below should return, so the check of lage shows
    // that the call has set it.
    TLageZweiGeraden lage = TLageZweiGeraden::windschiefeGeraden;
    EXPECT_EQ(geo.winkelhalbierende1(xAchse, yAchse, lage), (TGeradeR2{{0, 0}, {1, 1}}));
    EXPECT_EQ(lage, TLageZweiGeraden::geradenSchneidenSich);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("",
                            "&Bestimmung der 1. Winkelhalbierenden zwischen zwei Geraden in "
                            "Parameterform",
                            "Als Ortsvektor wird der Vektor zum Schnittpunkt (0; 0) der beiden "
                            "Geraden gewählt.",
                            "Der Richtungsvektor (1; 1) ergibt sich als Summe der normierten "
                            "Richtungsvektoren der beiden Geraden."));

    // The next comparison covers the whole list, so the four lines of the first bisector have to
    // go first.
    geo.geoListe.clear();
    // The difference is first line minus second line: (1; 0) - (0; 1) = (1; -1). Swapping the
    // arguments would turn the direction round.
    EXPECT_EQ(geo.winkelhalbierende2(xAchse, yAchse, lage), (TGeradeR2{{0, 0}, {1, -1}}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("",
                            "&Bestimmung der 2. Winkelhalbierenden zwischen zwei Geraden in "
                            "Parameterform",
                            "Als Ortsvektor wird der Vektor zum Schnittpunkt (0; 0) der beiden "
                            "Geraden gewählt.",
                            "Der Richtungsvektor (1; -1) ergibt sich als Differenz der normierten "
                            "Richtungsvektoren der beiden Geraden."));
    EXPECT_EQ(geo.errorText, "");

    // parallel and identical lines have no bisector: error 25, no result
    const struct {
        TGeradeR2 g2;
        TLageZweiGeraden lage;
    } ohneSchnitt[] = {
        {{{0, 1}, {-1, 0}}, TLageZweiGeraden::echtParalleleGeraden},
        {{{5, 0}, {-1, 0}}, TLageZweiGeraden::identischeGeraden},
    };
    // Both second lines run along (-1; 0) against (3; 0), so the parallel case has to be
    // recognised whatever the sign and length of the directions. The rows expect different values
    // of lage, so one left over from the row before would fail.
    for (const auto& f : ohneSchnitt) {
        TEuklidGeoR2 g(false);
        EXPECT_EQ(g.winkelhalbierende1(xAchse, f.g2, lage), TGeradeR2{});
        EXPECT_EQ(lage, f.lage);
        EXPECT_EQ(g.errorText, TEuklidGeoR2::fehlerText(25));
        // Two entries are expected, against four for a bisector that exists: the explanation ends
        // before an origin and a direction are named.
        EXPECT_EQ(g.geoListe.count(), 2);
        // Without this the check below could pass on the message left by winkelhalbierende1.
        g.errorText.clear();
        EXPECT_EQ(g.winkelhalbierende2(xAchse, f.g2, lage), TGeradeR2{});
        EXPECT_EQ(g.errorText, TEuklidGeoR2::fehlerText(25));
    }
}

// ---- special lines of a triangle --------------------------------------------

TEST(EuklidGeoR2Dreieck, specialLines)
{
    TEuklidGeoR2 geo(false);
    // At A the unit vectors towards B and C are (1; 0) and (0; 1), and their sum gives (1; 1).
    EXPECT_EQ(geo.winkelHalbierendeInnen1(rechtwinklig), (TGeradeR2{{0, 0}, {1, 1}}));
    const TGeradeR2 innen2 = geo.winkelHalbierendeInnen2(rechtwinklig);
    erwartePunkt(innen2.ortsVektor, {4, 0});
    // From B the unit vectors are (-1; 0) towards A and (-0.8; 0.6) towards C; their sum is (-1.8;
    // 0.6).
    erwartePunkt(innen2.richtungsVektor, {-1.8L, 0.6L});
    const TGeradeR2 innen3 = geo.winkelHalbierendeInnen3(rechtwinklig);
    erwartePunkt(innen3.ortsVektor, {0, 3});
    // From C: (0; -1) towards A plus (0.8; -0.6) towards B.
    erwartePunkt(innen3.richtungsVektor, {0.8L, -1.6L});
    EXPECT_EQ(geo.winkelHalbierendeAussen1(rechtwinklig), (TGeradeR2{{0, 0}, {1, -1}}));
    // The outer bisectors take the difference of the same unit vectors. At B it is (-1; 0) -
    // (-0.8; 0.6) = (-0.2; -0.6), at C (0; -1) - (0.8; -0.6) = (-0.8; -0.4), so the vertex named
    // first in the alphabet comes first.
    erwartePunkt(geo.winkelHalbierendeAussen2(rechtwinklig).richtungsVektor, {-0.2L, -0.6L});
    erwartePunkt(geo.winkelHalbierendeAussen3(rechtwinklig).richtungsVektor, {-0.8L, -0.4L});
    // each bisector writes the section of winkelhalbierende1 or 2
    EXPECT_EQ(geo.geoListe.count(), 6 * 4);

    geo.geoListe.clear();
    // The median runs from the vertex to the midpoint (2; 1.5) of the side, and its direction is
    // the full difference of the two, not a unit vector.
    EXPECT_EQ(geo.seitenHalbierende({{4, 0}, {0, 3}}, {0, 0}), (TGeradeR2{{0, 0}, {2, 1.5L}}));
    // The side has the direction (-4; 3), and (-3; -4) is perpendicular to it: 12 - 12 = 0. Unlike
    // the bisectors, these two calls add no explanation, as the count of 0 below confirms.
    EXPECT_EQ(geo.hoehenLinie({{4, 0}, {0, 3}}, {0, 0}), (TGeradeR2{{0, 0}, {-3, -4}}));
    EXPECT_EQ(geo.geoListe.count(), 0);
    EXPECT_EQ(geo.errorText, "");

    // A side whose endpoints coincide is refused even for the median, although a midpoint could
    // still be formed.
    EXPECT_EQ(geo.seitenHalbierende({{1, 1}, {1, 1}}, {0, 0}), TGeradeR2{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(6));
    geo.errorText.clear();
    // The endpoints differ by no more than 1e-17, and that still has to count as coinciding.
    EXPECT_EQ(geo.hoehenLinie({{1, 1}, {1, 1 + 1e-17L}}, {0, 0}), TGeradeR2{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(6));
}

// ---- centres and circles ----------------------------------------------------

TEST(EuklidGeoR2Dreieck, centresOfTheRightTriangle)
{
    TEuklidGeoR2 geo(false);
    erwartePunkt(geo.schwerpunkt(rechtwinklig), {4.0L / 3, 1});
    // With the right angle at A the hypotenuse BC is a diameter: its midpoint is (2; 1.5) and the
    // radius is 5 / 2. Both methods for the circumcircle have to agree on this.
    erwarteKreis(geo.dreiecksUmkreis(rechtwinklig), {{2, 1.5L}, 2.5L});
    erwarteKreis(geo.dreiecksUmkreis1(rechtwinklig), {{2, 1.5L}, 2.5L});
    // The radius is area over half the perimeter, 6 / 6 = 1. In a right triangle the altitudes
    // meet in the vertex of the right angle, hence (0; 0) below.
    erwarteKreis(geo.dreiecksInkreis(rechtwinklig), {{1, 1}, 1});
    erwartePunkt(geo.hoehenSchnittPunkt(rechtwinklig), {0, 0});
    // The excircle radii are area / (s - side) with area 6 and s = 6: 6 / 1 = 6 for a, 6 / 3 = 2
    // for b and 6 / 2 = 3 for c. Each centre lies beyond its own side, so the signs of the
    // coordinates tell the three apart.
    erwarteKreis(geo.dreiecksAnkreis1(rechtwinklig), {{6, 6}, 6});
    erwarteKreis(geo.dreiecksAnkreis2(rechtwinklig), {{-2, 2}, 2});
    erwarteKreis(geo.dreiecksAnkreis3(rechtwinklig), {{3, -3}, 3});
    // The centre is halfway between the orthocentre (0; 0) and the circumcentre (2; 1.5), and the
    // radius is half of 2.5.
    erwarteKreis(geo.feuerbachKreis(rechtwinklig), {{1, 0.75L}, 1.25L});

    const TGeradeR2 euler = geo.eulerGerade(rechtwinklig);
    erwartePunkt(euler.ortsVektor, {4.0L / 3, 1});
    // The direction leads from the centroid to the circumcentre: (2 - 4/3; 1.5 - 1).
    erwartePunkt(euler.richtungsVektor, {2.0L / 3, 0.5L});
    EXPECT_EQ(geo.errorText, "");
}

TEST(EuklidGeoR2Dreieck, circumcircleByPerpendicularBisectors)
{
    TEuklidGeoR2 geo(false);
    geo.dreiecksUmkreis1(rechtwinklig);
    const auto z = zeilen(geo.geoListe);
    // An ASSERT, because the indices and z.end() - 4 below need this many entries.
    ASSERT_EQ(z.size(), 13u);
    EXPECT_EQ(z[0], "Der Mittelpunkt des Umkreises ist der Schnittpunkt zweier Mittelsenkrechten");
    EXPECT_EQ(z[1], "Mittelsenkrechte der Strecke mit den Endpunkten (0; 0) und (4; 0):");
    // the bisector of AB explains itself
    EXPECT_EQ(z[3], "&Erzeugen der Mittelsenkrechte einer Strecke");
    // Counted from the end, since the section of the first bisector stands in between. The side AC
    // = (0; 3) turned by 90 degrees gives the direction (-3; 0) through its midpoint (0; 1.5).
    EXPECT_THAT(std::vector<std::string>(z.end() - 4, z.end()),
                ElementsAre("Die Bestimmung der Mittelsenkrechten der Strecke mit den Endpunkten "
                            "(0; 0) und (0; 3) verläuft analog.",
                            "Ergebnis: (x;y)=(0; 1,5)+t*(-3; 0)",
                            "Schnittpunkt der beiden Mittelsenkrechten: (2; 1,50)",
                            "Der Radius des Umkreises ist der Abstand des Mittelpunktes von einem "
                            "Eckpunkt: 2,5"));
}

TEST(EuklidGeoR2Dreieck, incircleAndExcircleTexts)
{
    TEuklidGeoR2 geo(false);
    geo.dreiecksInkreis(rechtwinklig);
    // The two bisectors (t; t) and (0.8 r; 3 - 1.6 r) meet for t = 1 and r = 1.25, which gives the
    // centre (1; 1) in the text.
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("Der Mittelpunkt des Inkreises ist der Schnittpunkt zweier "
                            "Winkelhalbierenden",
                            "Winkelhalbierende des Winkels alpha:",
                            "Ortsvektor der Winkelhalbierenden ist der Vektor zum Punkt A=(0; 0)",
                            "Richtungsvektor der Winkelhalbierenden ist die Summe der normierten "
                            "Richtungsvektoren AB und AC:(1; 1)",
                            "Gleichung der Winkelhalbierenden des Winkels alpha: (x;y)=(0; "
                            "0)+t*(1; 1)",
                            "Die Winkelhalbierende des Winkels gamma wird in analoger Weise "
                            "bestimmt:",
                            "Gleichung der Winkelhalbierenden des Winkels gamma: (x;y)=(0; "
                            "3)+r*(0,8; -1,6)",
                            "Der Schnittpunkt der beiden Winkelhalbierenden (1; 1) ist der "
                            "Mittelpunkt des Inkreises.",
                            "Der Radius des Inkreises ist der Abstand seines Mittelpunktes von "
                            "einer Dreiecksseite:1"));

    const struct {
        // A pointer to member lets one loop run the three excircle methods, which share this
        // signature. The circles themselves are checked in centresOfTheRightTriangle, so the loop
        // drops the result.
        TKreisR2 (TEuklidGeoR2::*ankreis)(const TDreieckR2&);
        const char* zeile1;
        const char* zeile2;
    } ankreise[] = {
        {&TEuklidGeoR2::dreiecksAnkreis1,
         "Der Mittelpunkt des Ankreises an die Seite a ist der Schnittpunkt zwischen der "
         "Winkelhalbierenden des Winkels alpha und den Winkelhalbierenden der Außenwinkel von "
         "beta und gamma.",
         "Der Radius dieses Ankreises ist der Abstand seines Mittelpunktes von der Seite a."},
        {&TEuklidGeoR2::dreiecksAnkreis2,
         "Der Mittelpunkt des Ankreises an die Seite b ist der Schnittpunkt zwischen der "
         "Winkelhalbierenden des Winkels beta und den Winkelhalbierenden der Außenwinkel von "
         "alpha und gamma.",
         "Der Radius dieses Ankreises ist der Abstand seines Mittelpunktes von der Seite b."},
        {&TEuklidGeoR2::dreiecksAnkreis3,
         "Der Mittelpunkt des Ankreises an die Seite c ist der Schnittpunkt zwischen der "
         "Winkelhalbierenden des Winkels gamma und den Winkelhalbierenden der Außenwinkel von "
         "alpha und beta.",
         "Der Radius dieses Ankreises ist der Abstand seines Mittelpunktes von der Seite c."},
    };
    for (const auto& f : ankreise) {
        // A new engine per row, because the comparison expects the two lines of one call and
        // nothing before them.
        TEuklidGeoR2 g(false);
        (g.*f.ankreis)(rechtwinklig);
        EXPECT_THAT(zeilen(g.geoListe), ElementsAre(f.zeile1, f.zeile2));
    }

    // the nine-point circle names the three midpoints before the circle's
    // own section
    geo.geoListe.clear();
    geo.feuerbachKreis(rechtwinklig);
    const auto z = zeilen(geo.geoListe);
    // The midpoints appear in the order AB, BC, AC.
    EXPECT_EQ(z[0], "Die Mittelpunkte sind: (2; 0), (2; 1,50) und (0; 1,50)");
    EXPECT_EQ(z[2], "&Erzeugen eines Kreises durch drei Punkte");
}

TEST(EuklidGeoR2Dreieck, gergonnePoint)
{
    TEuklidGeoR2 geo(false);
    TVektorR2 l1, l2, l3;
    // The line from A, r * (1.6; 1.8), and the line from B, (4 - 4t; t), meet for r = 5/11 and t =
    // 9/11, which gives (8/11; 9/11).
    erwartePunkt(geo.gergonnePunkt(rechtwinklig, l1, l2, l3), {8.0L / 11, 9.0L / 11});
    // The point of contact on BC lies s - b = 3 away from B: (4; 0) + 3 * (-0.8; 0.6) = (1.6;
    // 1.8). Likewise the contacts on AC and AB lie s - a = 1 away from A. The outputs are thus
    // numbered by the opposite vertex.
    erwartePunkt(l1, {1.6L, 1.8L});
    erwartePunkt(l2, {0, 1});
    erwartePunkt(l3, {1, 0});
    EXPECT_THAT(
        zeilen(geo.geoListe),
        ElementsAre("Der Gergonne-Punkt ist der Schnittpunkt zweier Gergonne-Geraden",
                    "Eine Gergonne-Gerade läuft durch den Berührpunkt des Inkreises mit einer "
                    "Dreiecksseite und dem gegenüberliegenden Eckpunkt.",
                    "Es wird der Mittelpunkt des Inkreises bestimmt.",
                    "Von diesem Mittelpunkt wird das Lot auf eine Dreiecksseite gefällt und der "
                    "Lotfußpunkt bestimmt.",
                    "Der Lotfußpunkt ist (1,60; 1,80)",
                    "Eine Gergonne-Gerade ist die Gerade durch diesen Lotfußpunkt und den "
                    "gegenüberliegenden Eckpunkt.",
                    "Ergebnis: (x;y)=(0; 0)+r*(1,6; 1,8)",
                    "Analog wird eine zweite Gergonnegerade bestimmt: (x;y)=(4; 0)+t*(-4; 1)",
                    "Der Schnittpunkt dieser beiden Geraden ist der Gergonne-Punkt: (0,73; 0,82)",
                    "Alle drei Gergonne-Geraden schneiden sich in einem Punkt."));

    const struct {
        int nummer;
        TVektorR2 ecke, beruehrPunkt;
    } linien[] = {{1, {0, 0}, {1.6L, 1.8L}}, {2, {4, 0}, {0, 1}}, {3, {0, 3}, {1, 0}},
                  {7, {0, 3}, {1, 0}}};
    // The row with 7 expects the same line as 3: a number outside 1 to 3 gives the line through C
    // instead of an error.
    for (const auto& f : linien) {
        SCOPED_TRACE(f.nummer);
        TEuklidGeoR2 g(false);
        const TGeradeR2 linie = g.gergonneLinie(rechtwinklig, f.nummer);
        erwartePunkt(linie.ortsVektor, f.ecke);
        erwartePunkt(linie.richtungsVektor,
                     {f.beruehrPunkt.x - f.ecke.x, f.beruehrPunkt.y - f.ecke.y});
        // the Gergonne point's text stays
        EXPECT_EQ(g.geoListe.count(), 10);
    }
}

TEST(EuklidGeoR2Dreieck, fermatPoint)
{
    TEuklidGeoR2 geo(false);
    TVektorR2 a1, b1, c1;
    TGeradeR2 g1, g2, g3;
    // The apexes and the three lines come back through the reference parameters, so the call has
    // to stand before the table below, which copies them. The widest angle is 90 degrees; below
    // 120 degrees the Fermat point lies inside the triangle.
    const TVektorR2 f = geo.fermatPunkt(rechtwinklig, a1, b1, c1, g1, g2, g3);
    const TVektorR2& a = rechtwinklig.punkt1;
    const TVektorR2& b = rechtwinklig.punkt2;
    const TVektorR2& c = rechtwinklig.punkt3;

    // the apexes of the outer equilateral triangles
    const struct {
        TVektorR2 spitze, p, q, gegenueber;
    } spitzen[] = {{a1, b, c, a}, {b1, a, c, b}, {c1, a, b, c}};
    for (const auto& s : spitzen) {
        EXPECT_NEAR(double(abstand(s.spitze, s.p)), double(abstand(s.p, s.q)), 1e-15);
        EXPECT_NEAR(double(abstand(s.spitze, s.q)), double(abstand(s.p, s.q)), 1e-15);
        // Two equilateral triangles stand on a side, and the distances above fit both. The outer
        // apex is farther from the opposite vertex than the side is long: over AB the outer apex
        // (2; -3.46) is about 6.8 from C, the inner one (2; 3.46) about 2.1, against a side of 4.
        EXPECT_GT(abstand(s.spitze, s.gegenueber), abstand(s.p, s.q));
    }
    // The midpoint (2; 0) of AB, moved down, away from C, by the height 4 * sqrt(3) / 2.
    erwartePunkt(c1, {2, -2 * std::sqrt(3.0L)});

    // the three lines meet in F, and the sides are seen from F under 120 degrees
    EXPECT_EQ(g1, (TGeradeR2{a, {a1.x - a.x, a1.y - a.y}}));
    for (const TGeradeR2& g : {g1, g2, g3})
        EXPECT_LT(abstandVonGerade(f, g), 1e-15L);
    // The angle at F between the rays to p and q. F has to be subtracted because winkel takes
    // directions, not points.
    const auto winkel = [&](const TVektorR2& p, const TVektorR2& q) {
        return geo.winkel({p.x - f.x, p.y - f.y}, {q.x - f.x, q.y - f.y});
    };
    const long double drittel = 2 * std::numbers::pi_v<long double> / 3;
    EXPECT_NEAR(double(winkel(a, b)), double(drittel), 1e-14);
    EXPECT_NEAR(double(winkel(b, c)), double(drittel), 1e-14);

    const auto z = zeilen(geo.geoListe);
    // Taken after the calls of winkel, so the count also requires that those add no line.
    ASSERT_EQ(z.size(), 5u);
    EXPECT_EQ(z[0], "Der Fermat-Punkt wird wie folgt ermittelt:");
    EXPECT_EQ(z[1], "Über jeder Dreiecksseite wird ein nach außen weisendes gleichseitiges "
                    "Dreieck errichtet.");
    EXPECT_EQ(z[2], "A1 ist die Spitze des Dreiecks mit CB als Grundseite, B1 die Spitze des "
                    "Dreiecks mit AC als Grundseite und C1 die Spitze des Dreiecks mit BA als "
                    "Grundseite.");
    EXPECT_EQ(z[3].substr(0, 3), "A1=");
    EXPECT_NE(z[3].find("; B1=("), std::string::npos);
    EXPECT_NE(z[3].find(" und C1=(2; -3,46)"), std::string::npos);
    EXPECT_EQ(z[4], "Die Geraden AA1, BB1 und CC1 schneiden sich im Fermat-Punkt F.");
}

TEST(EuklidGeoR2Dreieck, equilateralTriangle)
{
    // With the side 2 and the height sqrt(3) the special centres coincide, so the centroid can
    // serve as the reference for the others.
    const TDreieckR2 gleichseitig{{0, 0}, {2, 0}, {1, std::sqrt(3.0L)}};
    TEuklidGeoR2 geo(false);
    TVektorR2 a1, b1, c1;
    TGeradeR2 g1, g2, g3;
    const TVektorR2 s = geo.schwerpunkt(gleichseitig);
    erwartePunkt(geo.fermatPunkt(gleichseitig, a1, b1, c1, g1, g2, g3), s);
    erwartePunkt(geo.dreiecksInkreis(gleichseitig).mittelpunkt, s);
    EXPECT_EQ(geo.errorText, "");
    // centroid and circumcentre coincide: the Euler line has no direction
    const TGeradeR2 euler = geo.eulerGerade(gleichseitig);
    // The empty errorText has to be checked before eulerGerade is called, since that call is the
    // one meant to fail. The zero direction is compared exactly.
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(3));
    EXPECT_EQ(euler.richtungsVektor, (TVektorR2{0, 0}));
}

TEST(EuklidGeoR2Dreieck, circlesOfQuadrilaterals)
{
    TEuklidGeoR2 geo(false);
    // The centre is the midpoint of a diagonal and the radius half its length: sqrt(16 + 4) / 2 =
    // sqrt(5).
    erwarteKreis(geo.rechtecksUmkreis({{0, 0}, {4, 0}, {4, 2}, {0, 2}}), {{2, 1}, std::sqrt(5.0L)});

    // a rhombus about the origin: the signed distance would be negative
    erwarteKreis(geo.rauteInkreis({{2, 0}, {0, 1}, {-2, 0}, {0, -1}}),
                 {{0, 0}, 2 / std::sqrt(5.0L)});

    // the kite (0; 4), (2; 0), (0; -1), (-2; 0) with the symmetry diagonal on
    // the y-axis: the centre (0; c) is as far from 2x + y = 4 as from
    // x - 2y = 2, so c = 2/3
    const TKreisR2 k = geo.drachenInkreis({{0, 4}, {2, 0}, {0, -1}, {-2, 0}});
    // The radius is the distance of (0; 2/3) from 2x + y = 4, that is |2/3 - 4| / sqrt(5).
    erwarteKreis(k, {{0, 2.0L / 3}, (10.0L / 3) / std::sqrt(5.0L)});
    EXPECT_EQ(geo.errorText, "");
}

// ---- random triangles -------------------------------------------------------

TEST(EuklidGeoR2Dreieck, randomTriangles)
{
    // A fixed seed repeats the same triangles in each run, so a number in the trace leads back to
    // the same case.
    RandomSeed(4121);
    const auto zufall = [] { return (Random() - 0.5L) * 20; };
    int geprueft = 0;
    // Counts accepted triangles and not attempts, so skipping does not reduce the 200 cases.
    while (geprueft < 200) {
        const TDreieckR2 d{{zufall(), zufall()}, {zufall(), zufall()}, {zufall(), zufall()}};
        const TVektorR2& a = d.punkt1;
        const TVektorR2& b = d.punkt2;
        const TVektorR2& c = d.punkt3;
        // skip thin triangles, whose centres lie far out
        const long double flaeche =
            std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        const long double laengste = std::max({abstand(a, b), abstand(b, c), abstand(a, c)});
        // The area is longest side times height / 2, so this drops triangles whose height over the
        // longest side is below a tenth of that side, with collinear points among them.
        if (flaeche < laengste * laengste / 20)
            continue;
        ++geprueft;
        SCOPED_TRACE(::testing::Message() << "triangle " << geprueft);
        TEuklidGeoR2 geo(false);
        // Grows with the triangle, because rounding errors scale with the coordinates and lengths.
        const double tol = 1e-12 * double(laengste);

        // The incircle touches the three sides, so its centre must be one radius away from each
        // side line.
        const TKreisR2 in = geo.dreiecksInkreis(d);
        for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{a, c}})
            EXPECT_NEAR(double(abstandVonGerade(in.mittelpunkt, p, q)), double(in.radius), tol);

        for (const TKreisR2& um : {geo.dreiecksUmkreis(d), geo.dreiecksUmkreis1(d)})
            for (const TVektorR2& ecke : {a, b, c})
                EXPECT_NEAR(double(abstand(um.mittelpunkt, ecke)), double(um.radius), tol);

        // The centroid is formed without the medians, and then has to lie on all three of them.
        const TVektorR2 s = geo.schwerpunkt(d);
        const TGeradeR2 seitenHalbierende[] = {geo.seitenHalbierende({b, c}, a),
                                               geo.seitenHalbierende({a, c}, b),
                                               geo.seitenHalbierende({a, b}, c)};
        for (const TGeradeR2& m : seitenHalbierende)
            EXPECT_NEAR(double(abstandVonGerade(s, m)), 0, tol);

        const TVektorR2 h = geo.hoehenSchnittPunkt(d);
        // The orthocentre of an obtuse triangle lies outside and can be far from the vertices, so
        // the tolerance is ten times wider.
        for (const TGeradeR2& hl :
             {geo.hoehenLinie({b, c}, a), geo.hoehenLinie({a, c}, b), geo.hoehenLinie({a, b}, c)})
            EXPECT_NEAR(double(abstandVonGerade(h, hl)), 0, tol * 10);

        // The excircles touch the same three side lines, extended beyond the vertices, so the
        // condition is that of the incircle. Their centres lie outside, hence again the wider
        // tolerance.
        for (const TKreisR2& an :
             {geo.dreiecksAnkreis1(d), geo.dreiecksAnkreis2(d), geo.dreiecksAnkreis3(d)})
            for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{a, c}})
                EXPECT_NEAR(double(abstandVonGerade(an.mittelpunkt, p, q)), double(an.radius),
                            tol * 10);
        // Nothing clears errorText within the loop body, so this one check stands for the calls
        // made on this triangle.
        EXPECT_EQ(geo.errorText, "");
    }
}

}  // namespace test_vektorR2clss_dreieckTest
