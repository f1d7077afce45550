/*
 * Checks the line side of TEuklidGeoR2: building lines, half-lines and rectangles, shifting a line
 * by a distance, polars of circles and ellipses, and reading a line's kind and axis intercepts
 * from a*x + b*y = c. Besides its return value a call can leave a message in errorText and German
 * explanation lines in geoListe, which zeilen() turns into strings. Both live in the geo object,
 * so a test takes a fresh object or clears the field where older entries would disturb a check.
 */
#include "linalg2d/vektorR2clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geoTestHilfen.h"

namespace test_vektorR2clss_geradenTest {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Invalid input is reported but not refused: a record still comes back, and only errorText tells
// the difference. A caller that ignores errorText would go on with 0*x + 0*y = 5, which no point
// satisfies.
TEST(EuklidGeoR2Geraden, simpleConstructorsValidateAndReturnTheirRecord)
{
    TEuklidGeoR2 geo(false);

    EXPECT_EQ(geo.erzeugeGerade(2, -3, 5), (TGeradeInKoordinaten{2, -3, 5}));
    EXPECT_EQ(geo.errorText, "");
    EXPECT_EQ(geo.erzeugeGerade(0, 0, 5), (TGeradeInKoordinaten{0, 0, 5}));
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(2));

    geo.errorText.clear();
    // The second argument is a second point, not a direction: (3;0) - (1;1) = (2;-1) becomes the
    // richtungsVektor.
    EXPECT_EQ(geo.erzeugeHalbGerade({1, 1}, {3, 0}), (TGeradeR2{{1, 1}, {2, -1}}));
    EXPECT_EQ(geo.errorText, "");
    // a difference within 1e-16 counts as no direction at all
    EXPECT_EQ(geo.erzeugeHalbGerade({1, 1}, {1, 1 + 1e-17L}), (TGeradeR2{{1, 1}, {0, 0}}));
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(10));

    geo.errorText.clear();
    // the corners are kept as given, not sorted
    EXPECT_EQ(geo.erzeugeRechteck({4, 0}, {1, 3}), (TRechteckR2{{4, 0}, {1, 3}}));
    EXPECT_EQ(geo.errorText, "");
    // Equal x coordinates leave no width; the call with (0;3) and (1;3) further down leaves no
    // height. Both get message 17.
    EXPECT_EQ(geo.erzeugeRechteck({1, 0}, {1, 3}), (TRechteckR2{{1, 0}, {1, 3}}));
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(17));
    geo.errorText.clear();
    geo.erzeugeRechteck({0, 3}, {1, 3});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(17));

    EXPECT_EQ(geo.geoListe.count(), 0);
}

TEST(EuklidGeoR2Geraden, erzeugeParallele)
{
    // The shift is the unit normal of the direction times a; for (dx;dy) the right-hand normal is
    // (dy;-dx), the left-hand one (-dy;dx). Oblique case: (3;4) has length 5, so the left shift by
    // 5 is (-4;3)/5*5 = (-4;3). With direction (0;5) the right shift by 3 is (3;0), which takes
    // (1;1) to (4;1).
    const struct {
        const char* name;
        TGeradeR2 g;
        long double a;
        bool rechts;
        TVektorR2 ortsVektor;
    } faelle[] = {
        {"x-axis, right", {{0, 0}, {1, 0}}, 2, true, {0, -2}},
        {"x-axis, left", {{0, 0}, {1, 0}}, 2, false, {0, 2}},
        {"negative distance shifts to the other side", {{0, 0}, {1, 0}}, -2, true, {0, 2}},
        {"the direction's length does not matter", {{1, 1}, {0, 5}}, 3, true, {4, 1}},
        {"oblique", {{0, 0}, {3, 4}}, 5, false, {-4, 3}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        const TGeradeR2 parallele = geo.erzeugeParallele(f.g, f.a, f.rechts);
        // The parallel keeps the direction of g unscaled, length included; just the position
        // vector is computed anew.
        EXPECT_EQ(parallele.richtungsVektor, f.g.richtungsVektor);
        erwartePunkt(parallele.ortsVektor, f.ortsVektor);
        EXPECT_EQ(geo.errorText, "");
    }

    // A fresh object, so that the list holds the lines of this one call. The leading & marks a
    // heading.
    TEuklidGeoR2 geo(false);
    geo.erzeugeParallele({{0, 0}, {1, 0}}, 2, false);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Erzeugen einer zu g parallelen Geraden im Abstand a",
                            "Die Parallele hat denselben Richtungsvektor wie g",
                            "p ist Vektor, der auf dem Richtungsvektor von g senkrecht steht und "
                            "die Länge a hat",
                            "p liegt links vom Richtungsvektor von g",
                            "Der Ortsvektor der Parallelen ist die Vektorsumme aus dem Ortsvektor "
                            "von g und p"));
}

TEST(EuklidGeoR2Geraden, erzeugePolareAnKreis)
{
    TEuklidGeoR2 geo(false);
    // a = 5, b = 0 and c = 1^2 + 0 = 1, the line x = 1/5. P lies outside the circle, so this is
    // the line through the two points of tangency, not a tangent.
    EXPECT_EQ(geo.erzeugePolare({5, 0}, TKreisR2{{0, 0}, 1}), (TGeradeInKoordinaten{5, 0, 1}));
    EXPECT_THAT(
        zeilen(geo.geoListe),
        ElementsAre("", "&Erzeugen einer Polaren von einem Punkt an einen Kreis",
                    "Die Gleichung einer Tangente bzw. Polare lautet: "
                    "((x;y)-(mx;my))*((px;py)-(mx;my))=r^2.",
                    "Dabei ist M=(mx;my)=(0; 0) der Mittelpunkt des Kreises; P=(px;py)=(5; 0) ein "
                    "Punkt auf oder außerhalb des Kreises und r der Kreisradius.",
                    "Löst man die Klammer auf, so erhält man: (x;y)*(dx;dy)=r^2+(mx;my)*(dx;dy), "
                    "wobei (dx;dy)=(5; 0) der Vektor zwischen Kreismittelpunkt M und dem gegebenen "
                    "Punkt P ist.",
                    "Dies ist die Koordinatenform einer Geraden, bei der die Koeffizienten a,b "
                    "gleich den Komponenten des Differenzvektors sind.",
                    "Der Koeffizient c ist die Summe aus r^2 und dem Skalarprodukt aus dem "
                    "Mittelpunktsvektor und diesem Differenzvektor.",
                    "Also a = 5 - (0) = 5,", "b = 0 - (0) = 0 und",
                    "c = 1^2 + (0)*(5) + (0)*(0) = 1"));

    // away from the origin: c = r^2 + M*(P - M)
    geo.geoListe.clear();
    // P - M = (2;5.5), so c = 4 + 1*2 + (-1.5)*5.5 = -2.25. With M at the origin the M*(P - M)
    // part would vanish and go unchecked.
    EXPECT_EQ(geo.erzeugePolare({3, 4}, TKreisR2{{1, -1.5L}, 2}),
              (TGeradeInKoordinaten{2, 5.5L, 4 + 2 - 8.25L}));
    const auto texte = zeilen(geo.geoListe);
    // ASSERT ends the test on a wrong count, because the indices 7 to 9 below could otherwise
    // reach past the end of the vector.
    ASSERT_EQ(texte.size(), 10u);
    EXPECT_EQ(texte[7], "Also a = 3 - (1) = 2,");
    EXPECT_EQ(texte[8], "b = 4 - (-1,5) = 5,5 und");
    EXPECT_EQ(texte[9], "c = 2^2 + (1)*(2) + (-1,5)*(5,5) = -2,25");
}

TEST(EuklidGeoR2Geraden, erzeugePolareOfAPointOnTheCircleIsItsTangent)
{
    TEuklidGeoR2 geo(false);
    const TKreisR2 kreis{{1, 2}, 5};
    // Whole-number points at distance 5 from the centre, so the checks need no rounding. For
    // (4;6): a = 3, b = 4, c = 25 + 1*3 + 2*4 = 36, and 3*4 + 4*6 = 36.
    for (const TVektorR2& p : {TVektorR2{4, 6}, TVektorR2{1, -3}, TVektorR2{-4, 2}}) {
        const TGeradeInKoordinaten t = geo.erzeugePolare(p, kreis);
        // P lies on the line, and the line is perpendicular to MP
        EXPECT_EQ(t.a * p.x + t.b * p.y, t.c);
        EXPECT_EQ((TVektorR2{t.a, t.b}), geo.vektorDifferenz(p, kreis.mittelpunkt));
    }
    // the centre itself gives no line and, as documented, no error
    EXPECT_EQ(geo.erzeugePolare({1, 2}, kreis), (TGeradeInKoordinaten{0, 0, 25}));
    // erzeugeGerade sets message 2 for a = b = 0, but here 0*x + 0*y = 25 comes back silently, so
    // a caller has to test a and b itself.
    EXPECT_EQ(geo.errorText, "");
}

TEST(EuklidGeoR2Geraden, erzeugePolareAnEllipse)
{
    TEuklidGeoR2 geo(false);
    // a = n^2*dx = 1*4, b = h^2*dy = 4*2 and c = h^2*n^2 = 4, as the centre is the origin. The
    // coefficients are not reduced to (1;2;1).
    EXPECT_EQ(geo.erzeugePolare({4, 2}, TEllipseR2{{0, 0}, 2, 1}), (TGeradeInKoordinaten{4, 8, 4}));
    EXPECT_THAT(
        zeilen(geo.geoListe),
        ElementsAre("", "&Erzeugen einer Polaren von einem Punkt an eine Ellipse",
                    "Die Gleichung einer Tangente bzw. Polare lautet: "
                    "(x-mx)*(px-mx)/h^2+(y-my)*(py-my)/n^2=1.",
                    "Dabei ist M=(mx;my)=(0; 0) der Mittelpunkt der Ellipse; P=(px;py)=(4; 2) ein "
                    "Punkt auf oder außerhalb der Ellipse, h Hauptachse und n Nebenachse.",
                    "Löst man die Klammer auf, so erhält man: n^2*dx*x + h^2*dy*y = mx*dx*n^2 + "
                    "my*dy*h^2 + h^2*n2, wobei (dx;dy)=(4; 2) der Vektor zwischen "
                    "Ellipsenmittelpunkt M und dem gegebenen Punkt P ist.",
                    "Dies ist die Koordinatenform einer Geraden mit dem Koeffizienten a=n^2*dx und "
                    "dem Koeffizienten b=h^2*dy.",
                    "Für den Koeffizienten c gilt c = mx*dx*n^2 + my*dy*h^2 + h^2*n2",
                    "Also a = 4,", "b = 8 und", "c = 4"));

    // a shifted ellipse: the vertex (m1 + a; m2) has the tangent x = m1 + a
    geo.geoListe.clear();
    // dx = 3 and dy = 0, so a = 4*3 = 12, b = 0 and c = 1*3*4 + 9*4 = 48; dividing by 12 gives x =
    // 4 = 1 + 3.
    const TGeradeInKoordinaten t = geo.erzeugePolare({4, -1}, TEllipseR2{{1, -1}, 3, 2});
    EXPECT_EQ(t, (TGeradeInKoordinaten{12, 0, 48}));
    EXPECT_EQ(t.c / t.a, 4);
}

TEST(EuklidGeoR2Geraden, geradenArt)
{
    // paar holds the cut with the y-axis (0; c/b) first and the cut with the x-axis (c/a; 0)
    // second: 2x + 4y = 8 gives (0;2) and (4;0). A true parallel to an axis has a single cut,
    // which fills both places; a line through the origin, the axes included, gives (0;0) twice.
    const struct {
        TGeradeInKoordinaten g;
        const char* art;
        const char* grund;
        TPunktePaarR2 paar;
    } faelle[] = {
        {{0, 3, 0},
         "Die Gerade ist die x-Achse",
         ", weil die Koeffizienten a und c der Koordinatendarstellung 0 sind.",
         {{0, 0}, {0, 0}}},
        {{0, 3, 6},
         "Die Gerade ist echt parallel zur x-Achse",
         ", weil der Koeffizient a der Koordinatendarstellung 0 und der Koeffizient c von 0 "
         "verschieden ist.",
         {{0, 2}, {0, 2}}},
        {{4, 0, 0},
         "Die Gerade ist die y-Achse",
         ", weil die Koeffizienten b und c der Koordinatendarstellung 0 sind.",
         {{0, 0}, {0, 0}}},
        {{2, 0, 4},
         "Die Gerade ist echt parallel zur y-Achse",
         ", weil der Koeffizient b der Koordinatendarstellung 0 und der Koeffizient c von 0 "
         "verschieden ist.",
         {{2, 0}, {2, 0}}},
        // A coefficient far below the other one is a coefficient of its own
        // (sqrt(2)*10^(-17)*x + 3y = 6 is no parallel of the x-axis): only 0
        // is 0, whatever the scale of the equation.
        {{1e-60L, 3, 6},
         "Die Gerade verläuft nicht durch den Ursprung",
         " weil der Koeffizient c der Koordinatendarstellung von 0 verschieden ist.",
         {{0, 2}, {6e60L, 0}}},
        {{4, 0, 1e-60L},
         "Die Gerade ist echt parallel zur y-Achse",
         ", weil der Koeffizient b der Koordinatendarstellung 0 und der Koeffizient c von 0 "
         "verschieden ist.",
         {{1e-60L / 4, 0}, {1e-60L / 4, 0}}},
        {{2, 1e-60L, 4},
         "Die Gerade verläuft nicht durch den Ursprung",
         " weil der Koeffizient c der Koordinatendarstellung von 0 verschieden ist.",
         {{0, 4e60L}, {2, 0}}},
        {{1, -1, 0},
         "Die Gerade verläuft durch den Ursprung",
         ", weil der Koeffizient c der Koordinatendarstellung 0 ist.",
         {{0, 0}, {0, 0}}},
        {{2, 4, 8},
         "Die Gerade verläuft nicht durch den Ursprung",
         " weil der Koeffizient c der Koordinatendarstellung von 0 verschieden ist.",
         {{0, 2}, {4, 0}}},
        // the kind and the intercepts take b alike
        {{2, 1e-40L, 1e-40L},
         "Die Gerade verläuft nicht durch den Ursprung",
         " weil der Koeffizient c der Koordinatendarstellung von 0 verschieden ist.",
         {{0, 1}, {1e-40L / 2, 0}}},
        // A line's kind does not change with the scale of its equation.
        {{1e-20L, 0, 1},
         "Die Gerade ist echt parallel zur y-Achse",
         ", weil der Koeffizient b der Koordinatendarstellung 0 und der Koeffizient c von 0 "
         "verschieden ist.",
         {{1e20L, 0}, {1e20L, 0}}},
        {{1e-20L, 1e-20L, 1e-20L},
         "Die Gerade verläuft nicht durch den Ursprung",
         " weil der Koeffizient c der Koordinatendarstellung von 0 verschieden ist.",
         {{0, 1}, {1, 0}}},
        // the line through (1;1) and (1;1+1e-17): x = 1
        {{-1e-17L, 0, -1e-17L},
         "Die Gerade ist echt parallel zur y-Achse",
         ", weil der Koeffizient b der Koordinatendarstellung 0 und der Koeffizient c von 0 "
         "verschieden ist.",
         {{1, 0}, {1, 0}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        TEuklidGeoR2 geo(false);
        // (9;9) is none of the expected points, so a point that geradenArt left unset would show
        // up.
        TPunktePaarR2 paar{{9, 9}, {9, 9}};
        EXPECT_EQ(geo.geradenArt(f.g, paar), f.art);
        EXPECT_EQ(paar, f.paar);
        // The return value is the bare kind; the list carries the same text with the reason
        // appended.
        EXPECT_THAT(zeilen(geo.geoListe),
                    ElementsAre("", "&Bestimmen einer Geradenart", "", std::string(f.art) + f.grund));
    }
}

TEST(EuklidGeoR2Geraden, achsenSchnittpunkte)
{
    // The case -2x + y = 0 needs the extra signbit check after the loop: 0 / -2 is -0 in floating
    // point, and since -0 == 0 holds, comparing values cannot reveal the sign.
    const struct {
        TGeradeInKoordinaten g;
        TPunktePaarR2 paar;
    } faelle[] = {
        {{2, 4, 8}, {{0, 2}, {4, 0}}},
        {{0, 4, 8}, {{0, 2}, {0, 2}}},    // parallel to the x-axis
        {{2, 0, 8}, {{4, 0}, {4, 0}}},    // parallel to the y-axis
        {{-2, 1, 0}, {{0, 0}, {0, 0}}},   // through the origin, no negative zero
        {{1, -2, -3}, {{0, 1.5L}, {-3, 0}}},
        // the line through (1;2) in the direction (1e-20;0): y = 2, not cut
        // at c/0
        {{0, 1e-20L, 2e-20L}, {{0, 2}, {0, 2}}},
        // b = 10^(-20) beside a = 1: steep, but not parallel to the y-axis
        {{1, 1e-20L, 1}, {{0, 1e20L}, {1, 0}}},
    };
    // One object serves the whole table, so the final count of 0 covers the calls in the loop,
    // geradeToStr included.
    TEuklidGeoR2 geo(false);
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.geradeToStr(f.g));
        EXPECT_EQ(geo.achsenSchnittpunkte(f.g), f.paar);
    }
    // 0 / -2 is written "0", not "-0"
    EXPECT_FALSE(std::signbit(geo.achsenSchnittpunkte({-2, 1, 0}).punkt2.x));
    EXPECT_EQ(geo.geoListe.count(), 0);
}

}  // namespace test_vektorR2clss_geradenTest
