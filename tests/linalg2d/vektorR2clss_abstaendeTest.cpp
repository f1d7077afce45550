/*
 * Checks distance calculations between points, lines, segments, arcs, circles and rays in the
 * plane, both by their numeric results and by the German explanation that each calculation writes
 * into geoListe. Table-driven loops build a new TEuklidGeoR2 per row, so the list and errorText
 * hold traces of that row alone. Where one object serves several calls, the list keeps growing
 * until it is cleared, and indexes into it count from the oldest entry. Relative position and
 * distance come back through reference arguments, while the connecting segment is the return
 * value.
 */
#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geoTestHilfen.h"

namespace test_vektorR2clss_abstaendeTest {

using ::testing::ElementsAre;

namespace {

// Centre (0; 0) and radius 1 make expected values easy to derive: the distance of an outside point
// is its length minus 1, and its nearest circle point is its normalised vector.
const TKreisR2 einheitsKreis{{0, 0}, 1};

// Counts entries that equal the whole line, not ones that merely contain it. The tests use it with
// section headings to find out how many nested calculations left their explanation in the list.
int anzahl(const std::vector<std::string>& z, const std::string& zeile)
{
    // std::count returns a signed difference type; the cast lets callers compare it with plain int
    // literals.
    return int(std::count(z.begin(), z.end(), zeile));
}

// Measures a segment without going through TEuklidGeoR2, so the check is independent of the tested
// class and adds nothing to the explanation list under test.
long double laenge(const TPunktePaarR2& s)
{
    return std::hypot(s.punkt1.x - s.punkt2.x, s.punkt1.y - s.punkt2.y);
}

}  // namespace

// ---- points and lines -------------------------------------------------------

TEST(EuklidGeoR2Abstaende, twoPoints)
{
    TEuklidGeoR2 geo(false);
    // The differences are -3 and 4, so the result is sqrt(9+16)=5. That is exactly representable,
    // which permits EXPECT_EQ instead of a tolerance.
    EXPECT_EQ(geo.abstandZweiPunkte({1, 2}, {4, -2}), 5);
    // The complete list is fixed here, including the empty entry that precedes the heading.
    // Coordinates go into the formula without brackets, hence "2--2" for the second coordinate of
    // (4; -2).
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Abstand zweier Punkte",
                            "Der Abstand zweier Punkte berechnet sich mithilfe des Satzes von "
                            "Pythagoras: sqrt((x1-x2)^2+(y1-y2)^2)",
                            "= sqrt((1-4)^2+(2--2)^2)=5"));
}

// The distance from a line carries a sign: positive when the point and the origin are on different
// sides, negative when they share a side. For a line through the origin there is no such side, so
// both neighbours of that line expect a positive value.
TEST(EuklidGeoR2Abstaende, pointAndLine)
{
    // The first pair is the support point and the second the direction, so this is the horizontal
    // line y=1. The origin lies below it, at signed distance -1.
    const TGeradeR2 y1{{0, 1}, {1, 0}};
    const TGeradeR2 winkelHalbierende{{0, 0}, {1, 1}};
    // Both (0; 2) and (2; 0) are 2/sqrt(2)=sqrt(2) away from the line y=x. The long double literal
    // keeps the root in the precision of the calculation.
    const long double w2 = std::sqrt(2.0L);
    const struct {
        const char* name;
        TVektorR2 p;
        TGeradeR2 gerade;
        long double abstand;
        const char* schluss;
    } faelle[] = {
        {"other side than the origin", {0, 3}, y1, 2,
         "Da dieser Abstand positiv ist, liegen der gegebene Punkt und der Koordinatenursprung auf "
         "verschiedenen Seiten der Geraden."},
        {"the origin's side", {5, -2}, y1, -3,
         "Da dieser Abstand negativ ist, liegen der gegebene Punkt und der Koordinatenursprung "
         "auf derselben Seite der Geraden."},
        {"the origin itself", {0, 0}, y1, -1,
         "Da dieser Abstand negativ ist, liegen der gegebene Punkt und der Koordinatenursprung "
         "auf derselben Seite der Geraden."},
        {"line through the origin, left", {0, 2}, winkelHalbierende, w2,
         "Da der Koordinatenursprung auf der Geraden liegt, ist der Abstand positiv."},
        {"line through the origin, right", {2, 0}, winkelHalbierende, w2,
         "Da der Koordinatenursprung auf der Geraden liegt, ist der Abstand positiv."},
        {"on the line", {-7, 1}, y1, 0,
         "Da der Punkt auf der Geraden liegt (Punktprobe), beträgt der Abstand 0."},
        // A point 1e-11 beside the line is not on it.
        {"1e-11 beside the line", {3, 1 + 1e-11L}, y1, 1e-11L,
         "Da dieser Abstand positiv ist, liegen der gegebene Punkt und der Koordinatenursprung auf "
         "verschiedenen Seiten der Geraden."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        // EXPECT_NEAR works on double, hence the casts. The tolerance of 1e-15 is far below the
        // 1e-11 of the last row, so treating that point as lying on the line and returning 0 would
        // fail.
        EXPECT_NEAR(double(geo.abstandPunktGerade(f.p, f.gerade)), double(f.abstand), 1e-15);
        const auto z = zeilen(geo.geoListe);
        // Index 0 is the empty separator entry, so the heading is at 1. Only the heading and the
        // closing sentence are compared per row; the steps in between are checked once below.
        EXPECT_EQ(z[1], "&Abstand eines Punktes von einer Geraden in Parameterform");
        EXPECT_EQ(z.back(), f.schluss);
    }

    // Traces one case completely. The normal (0; -1) has scalar product -1 with the support vector
    // (0; 1), so it is turned to (0; 1). Its product with the difference vector (0; 2) then gives
    // +2. This orientation away from the origin is what gives the sign its meaning.
    TEuklidGeoR2 geo(false);
    geo.abstandPunktGerade({0, 3}, y1);
    // The two wildcards stand for the body of the nested position test. Its place and heading are
    // fixed here, but its wording may change without breaking this test.
    EXPECT_THAT(
        zeilen(geo.geoListe),
        ElementsAre("", "&Abstand eines Punktes von einer Geraden in Parameterform",
                    "Punkt(0; 3) und Gerade (x;y)=(0; 1)+r*(1; 0)",
                    "Zunächst wird überprüft, ob der Punkt auf der Geraden liegt.", "",
                    "&Lage eines Punktes bzgl. einer Geraden in Parameterform", ::testing::_,
                    ::testing::_,
                    "Da der Punkt nicht auf der Geraden liegt, wird das nachfolgende Verfahren "
                    "durchgeführt.",
                    "Ein Normalenvektor der Gerade ist (0; -1)",
                    "Die Länge des Vektors berechnet sich nach dem Satz des Pythagoras: "
                    "sqrt(0^2+-1^2)=1",
                    "Die Skalarmultiplikation des Normalenvektors mit seiner Länge, ergibt einen "
                    "Normalenvektor der Länge 1.",
                    "Dieser wird so orientiert, dass das Skalarprodukt mit dem Ortsvektor der "
                    "Geraden positiv ist. Ergebnis: (0; 1)",
                    "Das Skalarprodukt aus diesem Normalenvektor und dem Differenzvektor (0; "
                    "2)=(Differenz aus dem Vektor des gegebenen Punktes und dem Ortsvektor der "
                    "Geraden) ist der gesuchte Abstand (=2):",
                    "Da dieser Abstand positiv ist, liegen der gegebene Punkt und der "
                    "Koordinatenursprung auf verschiedenen Seiten der Geraden."));
}

TEST(EuklidGeoR2Abstaende, pointAndOtherLineForms)
{
    TEuklidGeoR2 geo(false);
    // y = 1 as 0*x + 2*y = 2
    EXPECT_EQ(geo.abstandPunktGerade({4, 3}, TGeradeInKoordinaten{0, 2, 2}), 2);
    // This copy is taken before the segment calls below append to the same list, so its indexes
    // refer to the coordinate form alone.
    const auto z = zeilen(geo.geoListe);
    EXPECT_EQ(z[1], "&Abstand von Punkt und Gerade in Koordinatenform");
    EXPECT_EQ(z[2], "Zunächst wird die Gerade in Koordinatenform umgewandelt.");
    EXPECT_EQ(z[4], "&Umwandlung der Koordinatenform einer Geraden in die Parameterform");
    // The converted line is searched for by its text, so the number of conversion steps before it
    // does not matter. Dividing 2*y=2 gives the support point (0; 1) and the direction (1; 0).
    const auto ergebnis = std::find(z.begin(), z.end(), "Ergebnis: (x;y)=(0; 1)+r*(1; 0)");
    // Has to stop the test when the entry is absent, because the next statement dereferences an
    // iterator behind it.
    ASSERT_NE(ergebnis, z.end());
    // The entry directly after the result is the empty separator of the next section, so its
    // heading is two places on.
    EXPECT_EQ(*(ergebnis + 2), "&Abstand eines Punktes von einer Geraden in Parameterform");

    // a segment counts as its carrier line: its ends do not limit the distance
    EXPECT_EQ(geo.abstandPunktStrecke({0, 3}, {{-5, 1}, {5, 1}}), 2);
    // The point (10; 3) is beyond the end (5; 1), which is sqrt(29) away, yet the expected value
    // is the 2 to the line y=1. The next call shows that the sign rule of lines applies as well:
    // (10; 0) is on the origin's side and gives -1.
    EXPECT_EQ(geo.abstandPunktStrecke({10, 3}, {{-5, 1}, {5, 1}}), 2);
    EXPECT_EQ(geo.abstandPunktStrecke({10, 0}, {{-5, 1}, {5, 1}}), -1);
}

// The distance between two lines is unsigned, unlike that of a point. With y=3 and y=-1, a point
// of either line is on the origin's side of the other, so the point rule would give -4; the
// expected value is 4. Directions of opposite sense and different length, such as (2; 0) and (-1;
// 0), still count as parallel.
TEST(EuklidGeoR2Abstaende, twoLines)
{
    const struct {
        const char* name;
        TGeradeR2 g1, g2;
        TLageZweiGeraden lage;
        long double abstand;
        const char* schluss;
    } faelle[] = {
        {"crossing", {{0, 0}, {1, 0}}, {{0, 5}, {1, 1}}, TLageZweiGeraden::geradenSchneidenSich, 0,
         "Die Richtungsvektoren sind linear unabhängig voneinander. Daher schneiden sich die "
         "Geraden."},
        {"parallel, origin between", {{0, 3}, {2, 0}}, {{0, -1}, {-1, 0}},
         TLageZweiGeraden::echtParalleleGeraden, 4,
         "Da der Abstand von 0 verschieden ist, sind die Geraden echt parallel."},
        {"parallel", {{0, 1}, {2, 0}}, {{0, 3}, {-1, 0}}, TLageZweiGeraden::echtParalleleGeraden,
         2, "Da der Abstand von 0 verschieden ist, sind die Geraden echt parallel."},
        {"identical", {{0, 1}, {2, 0}}, {{7, 1}, {-1, 0}}, TLageZweiGeraden::identischeGeraden, 0,
         "Da der Abstand 0 ist, sind die Geraden identisch"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        // No row expects windschiefeGeraden, so the comparison fails if the call leaves the
        // argument untouched.
        TLageZweiGeraden lage = TLageZweiGeraden::windschiefeGeraden;
        EXPECT_EQ(geo.abstandGeradeGerade(f.g1, f.g2, lage), f.abstand);
        EXPECT_EQ(lage, f.lage);
        const auto z = zeilen(geo.geoListe);
        EXPECT_EQ(z[1], "&Abstand zweier Geraden");
        EXPECT_EQ(z.back(), f.schluss);
    }
}

TEST(EuklidGeoR2Abstaende, perpendiculars)
{
    TEuklidGeoR2 geo(false);
    const TGeradeR2 winkelHalbierende{{0, 0}, {1, 1}};
    // The perpendicular runs from (3; 4) along (1; -1) and meets y=x where 3+t=4-t, so t=0.5 and
    // the foot is (3.5; 3.5). The given point comes first in the pair and the foot second. Halves
    // are exact in binary, so no tolerance is needed.
    EXPECT_EQ(geo.lotStrecke({3, 4}, winkelHalbierende), (TPunktePaarR2{{3, 4}, {3.5L, 3.5L}}));
    const auto z = zeilen(geo.geoListe);
    // Guards the iterator range below, which would run past the end of a list with fewer than nine
    // entries.
    ASSERT_EQ(z.size(), 15u);
    EXPECT_THAT(std::vector<std::string>(z.begin(), z.begin() + 9),
                ElementsAre("",
                            "&Bestimmen des Lotes von einem Punkt auf eine Gerade in Parameterform",
                            "Bestimmung des Lotes von P=(3; 4) auf die Gerade (x;y)=(0; 0)+r*(1; "
                            "1):",
                            "Es wird eine Gerade (Lotgerade) bestimmt, die senkrecht auf der "
                            "gegeben Gerade steht und durch den Punkt P verläuft.",
                            "Ortsvektor der Geraden ist der Vektor zum Punkt P=(3; 4).",
                            "Richtungsvektor der Lotgeraden ist ein Normalenvektor der gegebenen "
                            "Geraden: (1; -1)",
                            "Der Lotfußpunkt ergibt sich als Schnittpunkt der Lotgeraden mit der "
                            "gegebenen Geraden.",
                            "", "&Schnitt zweier Geraden in Parameterform"));
    // Whole numbers are printed without decimals, as in (3; 4), but fractions get two places and a
    // decimal comma, hence (3,50; 3,50).
    EXPECT_EQ(z.back(), "Setzt man den Wert für r in die Parameterform der 1. Geraden ein, so "
                        "erhält man den Schnittpunkt: (3,50; 3,50)");

    // Without clearing, the exact comparison below would also see the entries of the previous
    // call. A point on the line yields a pair with two equal ends, and the explanation stops
    // before any intersection is computed.
    geo.geoListe.clear();
    EXPECT_EQ(geo.lotStrecke({2, 2}, winkelHalbierende), (TPunktePaarR2{{2, 2}, {2, 2}}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("",
                            "&Bestimmen des Lotes von einem Punkt auf eine Gerade in Parameterform",
                            "Bestimmung des Lotes von P=(2; 2) auf die Gerade (x;y)=(0; 0)+r*(1; "
                            "1):",
                            "Da P auf der Geraden liegt, existiert keine Lotstrecke (bzw. die "
                            "Strecke ist zu einem Punkt entartet)."));

    geo.geoListe.clear();
    // Returns the whole perpendicular line instead of a segment: the given point as support and
    // the normal (1; -1) as direction. Unlike lotStrecke it writes no explanation, which the count
    // of 0 confirms.
    EXPECT_EQ(geo.lotGerade({3, 4}, winkelHalbierende), (TGeradeR2{{3, 4}, {1, -1}}));
    EXPECT_EQ(geo.geoListe.count(), 0);
}

// ---- arcs -------------------------------------------------------------------

TEST(EuklidGeoR2Abstaende, pointAndArc)
{
    // the quarter of the unit circle from (1; 0) to (0; 1)
    const TKreisBogenR2 bogen{einheitsKreis, {1, 0}, {0, 1}};
    // If the ray from the centre through the point hits the arc, the distance is the difference
    // between radius and centre distance: sqrt(8)-1 for (2; 2), and 1-0.5 for (0.3; 0.4).
    // Otherwise the nearer end counts: (2; -1) is sqrt(2) from (1; 0) but sqrt(8) from (0; 1).
    // These rows show two point distance sections, the others one.
    const struct {
        const char* name;
        TVektorR2 p;
        long double abstand;
        int abschnitte;  // "Abstand zweier Punkte" sections left in the list
    } faelle[] = {
        {"facing the arc", {2, 2}, std::sqrt(8.0L) - 1, 1},
        {"inside, facing the arc", {0.3L, 0.4L}, 0.5L, 1},
        {"beside the start", {2, -1}, std::sqrt(2.0L), 2},
        {"beside the end", {-3, 1}, 3, 2},
        {"opposite", {-1, -1}, std::sqrt(5.0L), 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        EXPECT_NEAR(double(geo.abstandPunktKreisBogen(f.p, bogen)), double(f.abstand), 1e-15);
        EXPECT_EQ(anzahl(zeilen(geo.geoListe), "&Abstand zweier Punkte"), f.abschnitte);
        EXPECT_EQ(geo.errorText, "");
    }

    // the centre: the angle of a null vector raises error 5
    TEuklidGeoR2 geo(false);
    // A result is still delivered despite the error: each point of the arc is one radius away from
    // the centre, so the value is 1. A separate object keeps this error text apart from the rows
    // above, which require an empty one.
    EXPECT_EQ(geo.abstandPunktKreisBogen({0, 0}, bogen), 1);
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(5));
}

// ---- circles ----------------------------------------------------------------

TEST(EuklidGeoR2Abstaende, twoCircles)
{
    // The first end of a segment lies on k1, the second on k2. In the slanted row d=5 and v=(0.6;
    // 0.8), so the ends are (1.6; 1.8) and (3.4; 4.2) with distance 5-1-1=3. For nested circles
    // the distance is the difference of the radii minus d, such as 3-1-0.5=1.5. Touching circles
    // give one point twice. Concentric circles have no unique shortest segment; the row fixes the
    // one in positive x direction.
    const struct {
        const char* name;
        TKreisR2 k1, k2;
        TLageZweiKreise lage;
        long double abstand;
        TPunktePaarR2 strecke;  // where one is set
        bool mitStrecke;
    } faelle[] = {
        {"apart", {{0, 0}, 1}, {{5, 0}, 2}, TLageZweiKreise::liegenAuseinander, 2,
         {{1, 0}, {3, 0}}, true},
        {"apart, slanted", {{1, 1}, 1}, {{4, 5}, 1}, TLageZweiKreise::liegenAuseinander, 3,
         {{1.6L, 1.8L}, {3.4L, 4.2L}}, true},
        {"touching outside", {{0, 0}, 1}, {{3, 0}, 2}, TLageZweiKreise::beruehrenSichAussen, 0,
         {{1, 0}, {1, 0}}, true},
        {"concentric", {{0, 0}, 2}, {{0, 0}, 5}, TLageZweiKreise::konzentrisch, 3,
         {{2, 0}, {5, 0}}, true},
        {"identical", {{1, 1}, 2}, {{1, 1}, 2}, TLageZweiKreise::identisch, 0, {}, false},
        {"first inside second", {{0, 0}, 1}, {{0.5L, 0}, 3}, TLageZweiKreise::liegenIneinander,
         1.5L, {{-1, 0}, {-2.5L, 0}}, true},
        {"second inside first", {{0, 0}, 3}, {{0.5L, 0}, 1}, TLageZweiKreise::liegenIneinander,
         1.5L, {{3, 0}, {1.5L, 0}}, true},
        {"touching inside", {{0, 0}, 2}, {{1, 0}, 1}, TLageZweiKreise::beruehrenSichInnen, 0,
         {{2, 0}, {2, 0}}, true},
        {"touching inside, smaller first", {{1, 0}, 1}, {{0, 0}, 2},
         TLageZweiKreise::beruehrenSichInnen, 0, {{2, 0}, {2, 0}}, true},
        {"crossing", {{0, 0}, 2}, {{2, 0}, 2}, TLageZweiKreise::kreiseSchneidenSich, 0, {},
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        // Neither sindVerkettet nor the -1 below is expected by a row, so outputs that were not
        // written show up as failures.
        TLageZweiKreise lage = TLageZweiKreise::sindVerkettet;
        long double abstand = -1;
        const TPunktePaarR2 strecke = geo.abstandStrecke(f.k1, f.k2, lage, abstand);
        EXPECT_EQ(lage, f.lage);
        EXPECT_NEAR(double(abstand), double(f.abstand), 1e-15);
        // Identical and crossing circles have no meaningful connecting segment, so for them the
        // returned pair is deliberately left unchecked. For the others its length must also agree
        // with the reported distance.
        if (f.mitStrecke) {
            erwartePaar(strecke, f.strecke);
            EXPECT_NEAR(double(laenge(strecke)), double(abstand), 1e-15);
        }
        const auto z = zeilen(geo.geoListe);
        EXPECT_EQ(z[1], "&Berechnung des Abstandes zwischen zwei Kreisen");
        // The centre distance d is reported within the circle explanation itself; no separate
        // section for two points may remain in the list.
        EXPECT_EQ(anzahl(z, "&Abstand zweier Punkte"), 0);
        // Crossing circles leave just the separator and the heading. The other positions continue
        // with an empty entry and the sentence about d.
        if (lage == TLageZweiKreise::kreiseSchneidenSich) {
            EXPECT_EQ(z.size(), 2u);
        } else {
            EXPECT_EQ(z[2], "");
            // substr counts bytes, not letters: the prefix has 39 characters, but the umlaut takes
            // two bytes in UTF-8, which makes 40.
            EXPECT_EQ(z[3].substr(0, 40), "Zunächst wird der Abstand d zwischen de");
        }
    }

    TEuklidGeoR2 geo(false);
    TLageZweiKreise lage = TLageZweiKreise::sindVerkettet;
    long double abstand = -1;
    geo.abstandStrecke({{0, 0}, 1}, {{5, 0}, 2}, lage, abstand);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Berechnung des Abstandes zwischen zwei Kreisen", "",
                            "Zunächst wird der Abstand d zwischen den beiden Mittelpunkten "
                            "bestimmt - d = 5",
                            "Da dieser Abstand d größer als die Summe der Kreisradien ist, liegen "
                            "die Kreise auseinander.",
                            "v ist der normierte Vektor vom 1. Mittelpunkt zum 2. Mittelpunkt: "
                            "v=(1; 0)",
                            "Der Punkt A1 der Abstandsstrecke ergibt sich als a1=m1+r1*v, wobei "
                            "m1 der Mittelpunkt und r1 der Radius des 1. Kreises ist.",
                            "Der Punkt A2 der Abstandsstrecke ergibt sich als a2=m2-r2*v, wobei "
                            "m2 der Mittelpunkt und r2 der Radius des 2. Kreises ist."));

    // lage and abstand are reused because the call overwrites them. Here the last sentence
    // explains which candidate pair is chosen: the one whose length is 3-1-0.5=1.5.
    geo.geoListe.clear();
    geo.abstandStrecke({{0, 0}, 1}, {{0.5L, 0}, 3}, lage, abstand);
    EXPECT_EQ(zeilen(geo.geoListe).back(),
              "Es muss dasjenige Punktepaar genommen werden, dessen Abstand voneinander gleich dem "
              "Unterschied der Radien vermindert um d ist.");
}

TEST(EuklidGeoR2Abstaende, pointAndCircle)
{
    // The segment begins on the circle and ends at the given point. For the centre no direction is
    // distinguished, and the row fixes the radius up to (0; 1). For (3; 4), d=5 and v=(0.6; 0.8),
    // so the circle point is (0.6; 0.8) and the distance 4. On the circle both ends coincide.
    const struct {
        const char* name;
        TVektorR2 p;
        TPunktLage lage;
        long double abstand;
        TPunktePaarR2 strecke;
        const char* schluss;
    } faelle[] = {
        {"centre", {0, 0}, TPunktLage::liegtInnen, 1, {{0, 1}, {0, 0}},
         "Die Abstandsstrecke ist gleich einer Radiusstrecke."},
        {"inside", {0.5L, 0}, TPunktLage::liegtInnen, 0.5L, {{1, 0}, {0.5L, 0}},
         "Der Abstand des Punktes vom Kreis ist die Differenz aus Kreisradius und d"},
        {"on", {0, -1}, TPunktLage::liegtAuf, 0, {{0, -1}, {0, -1}},
         "Da der Abstand d gleich dem Kreisradius ist, liegt der Punkt auf dem Kreis."},
        {"outside", {3, 4}, TPunktLage::liegtAussen, 4, {{0.6L, 0.8L}, {3, 4}},
         "Der Abstand des Punktes vom Kreis ist die Differenz aus d und dem Kreisradius"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        // liegtVor cannot result for a circle in this table, so it reveals a position that was not
        // assigned.
        TPunktLage lage = TPunktLage::liegtVor;
        long double abstand = -1;
        erwartePaar(geo.abstandStrecke(f.p, einheitsKreis, lage, abstand), f.strecke);
        EXPECT_EQ(lage, f.lage);
        EXPECT_NEAR(double(abstand), double(f.abstand), 1e-15);
        const auto z = zeilen(geo.geoListe);
        EXPECT_EQ(z[1], "&Abstand eines Punktes von einem Kreis");
        EXPECT_EQ(z.back(), f.schluss);
    }

    TEuklidGeoR2 geo(false);
    TPunktLage lage = TPunktLage::liegtVor;
    long double abstand = -1;
    geo.abstandStrecke({3, 4}, einheitsKreis, lage, abstand);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Abstand eines Punktes von einem Kreis",
                            "Zunächst wird der Abstand d zwischen dem Punkt P(3; 4) und dem "
                            "Mittelpunkt des Kreises bestimmt - d=5",
                            "Da der Abstand d größer als der Kreisradius ist, liegt der Punkt im "
                            "Äußeren des Kreises.",
                            "v ist der normierte Vektor vom Mittelpunkt zum Punkt P: v=(0,60; "
                            "0,80)",
                            "Der Punkt A der Abstandsstrecke berechnet sich wie folgt: a=m+r*v, "
                            "wobei m der Mittelpunkt und r der Radius des Kreises ist.",
                            "Der Abstand des Punktes vom Kreis ist die Differenz aus d und dem "
                            "Kreisradius"));
}

TEST(EuklidGeoR2Abstaende, lineAndCircle)
{
    // The lines y=2, y=1 and y=0.5 have their feet of the perpendicular from the centre at (0; 2),
    // (0; 1) and (0; 0.5). The foot's position relative to the circle decides between passing,
    // touching and cutting. A cutting line therefore still reports 0.5, the gap between foot and
    // circle, and not 0.
    const struct {
        const char* name;
        TGeradeR2 gerade;
        TLageGeradeKreis lage;
        long double abstand;
        TPunktePaarR2 strecke;
        const char* schluss;
    } faelle[] = {
        {"passing", {{-3, 2}, {1, 0}}, TLageGeradeKreis::passante, 1, {{0, 1}, {0, 2}},
         "Der Lotfußpunkt liegt außerhalb des Kreises. Die Gerade ist Passante."},
        {"touching", {{-3, 1}, {1, 0}}, TLageGeradeKreis::tangente, 0, {{0, 1}, {0, 1}},
         "Der Lotfußpunkt liegt auf dem Kreis. Die Gerade ist Tangente und der Lotfußpunkt ist "
         "der Berührpunkt."},
        {"cutting", {{-3, 0.5L}, {1, 0}}, TLageGeradeKreis::sekante, 0.5L, {{0, 1}, {0, 0.5L}},
         "Der Lotfußpunkt liegt im Kreisinneren. Die Gerade ist Sekante."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        TLageGeradeKreis lage = TLageGeradeKreis::sekante;
        long double abstand = -1;
        erwartePaar(geo.abstandStrecke(f.gerade, einheitsKreis, lage, abstand), f.strecke);
        EXPECT_EQ(lage, f.lage);
        EXPECT_NEAR(double(abstand), double(f.abstand), 1e-15);
        const auto z = zeilen(geo.geoListe);
        EXPECT_EQ(z[1], "&Abstand einer Geraden in Parameterform von einem Kreis");
        EXPECT_EQ(z[2], "Um den Abstand der Geraden vom Kreis zu bestimmen, wird das Lot vom "
                        "Kreismittelpunkt (0; 0) auf die Gerade bestimmt.");
        EXPECT_EQ(z[4], "&Bestimmen des Lotes von einem Punkt auf eine Gerade in Parameterform");
        // The foot is handed on to the point and circle calculation, whose section must remain in
        // the explanation exactly once.
        EXPECT_EQ(anzahl(z, "&Abstand eines Punktes von einem Kreis"), 1);
        EXPECT_EQ(z.back(), f.schluss);
    }
}

// ---- rays -------------------------------------------------------------------

TEST(EuklidGeoR2Abstaende, rayAndCircle)
{
    TEuklidGeoR2 geo(false);
    long double abstand = -1;
    // the foot (0; 2) lies behind the start: the distance is taken from the
    // start point along the radius
    const long double w = std::sqrt(0.5L);
    const TPunktePaarR2 s =
        geo.abstandStreckeKreisHalbGerade({{2, 2}, {1, 0}}, einheitsKreis, abstand);
    // The start (2; 2) is sqrt(8) from the centre, and its unit vector (w; w) is the point on the
    // circle. As with a single point, the circle end comes first.
    erwartePaar(s, {{w, w}, {2, 2}});
    EXPECT_NEAR(double(abstand), double(std::sqrt(8.0L) - 1), 1e-15);
    auto z = zeilen(geo.geoListe);
    EXPECT_EQ(z[1], "&Bestimmen des Abstandes einer Halbgeraden von einem Kreis (wobei die "
                    "Halbgerade den Kreis nicht schneidet)");
    // Only the last four entries are compared, because the sections on the perpendicular come
    // before them.
    EXPECT_THAT(std::vector<std::string>(z.end() - 4, z.end()),
                ElementsAre("Der Lotfußpunkt liegt nicht auf der Halbgeraden.",
                            "Daher wird die Verbindungsstrecke s zwischen Kreismittelpunkt und "
                            "Anfangspunkt der Halbgeraden betrachtet.",
                            "Der Schnittpunkt der Strecke mit dem Kreis ist S=(0,71; 0,71)",
                            "Die Abstandsstrecke ist die Verbindung zwischen S und dem "
                            "Anfangspunkt der Halbgeraden."));

    // the foot lies on the ray: as for the point (0; 2)
    geo.geoListe.clear();
    // Starting at (-2; 2), the ray reaches the foot (0; 2) after two direction vectors. The
    // distance is then 2-1=1, measured from (0; 1) on the circle.
    erwartePaar(geo.abstandStreckeKreisHalbGerade({{-2, 2}, {1, 0}}, einheitsKreis, abstand),
                {{0, 1}, {0, 2}});
    EXPECT_EQ(abstand, 1);
    z = zeilen(geo.geoListe);
    EXPECT_EQ(anzahl(z, "Da der Lotfußpunkt auf der Halbgeraden liegt, werden der Abstand des "
                        "Lotfußpunktes vom Kreis und die Abstandsstrecke bestimmt."),
              1);
    EXPECT_EQ(anzahl(z, "&Abstand eines Punktes von einem Kreis"), 1);
}

TEST(EuklidGeoR2Abstaende, pointAndRay)
{
    const TGeradeR2 strahl{{0, 0}, {2, 0}};
    // Here the given point is the first end and the ray's point the second, the reverse of the
    // circle calculations. liegtVor is reserved for points on the carrier line behind the start,
    // such as (-2; 0); a point off that line is liegtNichtAuf. For (-3; 4) the foot (-3; 0) is
    // behind the start, so the segment goes to (0; 0) with length 5. For (3; 4) the foot (3; 0) is
    // on the ray and the length is 4.
    const struct {
        const char* name;
        TVektorR2 p;
        TPunktLage lage;
        long double abstand;
        TPunktePaarR2 strecke;
        const char* schluss;
    } faelle[] = {
        {"the start", {0, 0}, TPunktLage::liegtAuf, 0, {{0, 0}, {0, 0}},
         "Da der Vektor zum gegebenen Punkt P und der Ortsvektor der Halbgeraden identisch sind, "
         "liegt P auf der Halbgeraden."},
        {"on the ray", {3, 0}, TPunktLage::liegtAuf, 0, {{3, 0}, {3, 0}},
         "Da der Vektor vom Anfangspunkt der Halbgeraden zum Lotfußpunkt und der Richtungsvektor "
         "der Halbgeraden gleichgerichtet sind und Lotanfangs- und -endpunkt identisch sind, "
         "liegt der Punkt P auf der Halbgeraden."},
        {"before the start", {-2, 0}, TPunktLage::liegtVor, 2, {{-2, 0}, {0, 0}},
         "Die Abstandsstrecke ist die Strecke vom Punkt P zum Anfangspunkt der Halbgeraden."},
        {"beside the ray", {3, 4}, TPunktLage::liegtNichtAuf, 4, {{3, 4}, {3, 0}},
         "Die Abstandsstrecke ist identisch mit dem Lot."},
        {"beside, before the start", {-3, 4}, TPunktLage::liegtNichtAuf, 5, {{-3, 4}, {0, 0}},
         "Die Abstandsstrecke ist die Strecke vom Punkt P zum Anfangspunkt der Halbgeraden."},
        {"above the start", {0, -4}, TPunktLage::liegtNichtAuf, 4, {{0, -4}, {0, 0}},
         "Der Lotendpunkt und der Anfangspunkt der Halbgeraden sind identisch. Daher ist die "
         "Abstandsstrecke identisch mit dem Lot."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        // No row expects liegtHinter, so a position that was never assigned is noticed.
        TPunktLage lage = TPunktLage::liegtHinter;
        long double abstand = -1;
        // Compared exactly, since the ends and lengths of all rows are whole numbers.
        EXPECT_EQ(geo.abstandStreckePunktHalbGerade(f.p, strahl, lage, abstand), f.strecke);
        EXPECT_EQ(lage, f.lage);
        EXPECT_EQ(abstand, f.abstand);
        const auto z = zeilen(geo.geoListe);
        EXPECT_EQ(z[1], "&Bestimmung der Abstandsstrecke zwischen einem Punkt und einer "
                        "Halbgeraden");
        EXPECT_EQ(z.back(), f.schluss);
    }
}

}  // namespace test_vektorR2clss_abstaendeTest
