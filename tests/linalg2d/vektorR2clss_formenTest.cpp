/*
 * Checks the conversions between the representations of lines, circles and ellipses in the plane
 * that TEuklidGeoR2 offers. A conversion returns its result, may append explanatory German text to
 * geoListe and reports a rejected input through errorText, so the tests look at these three
 * channels together. Table-driven cases mostly create a new TEuklidGeoR2, because the list is
 * compared as a whole; tests that keep one object clear geoListe or errorText before a check that
 * depends on a fresh state. A rejected input is expected to give a default-constructed result and
 * the text of a numbered error. Round-trip tests feed the output of one conversion into its
 * inverse and compare with the start value.
 */
#include "linalg2d/vektorR2clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geoTestHilfen.h"

namespace test_vektorR2clss_formenTest {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// A point of the line for the parameter r.
TVektorR2 punktAuf(const TGeradeR2& g, long double r)
{
    // Support vector plus r times the direction; r = 0 gives the support point itself, and
    // negative r lies on the other side of it.
    return {g.ortsVektor.x + r * g.richtungsVektor.x, g.ortsVektor.y + r * g.richtungsVektor.y};
}

}  // namespace

// ---- lines ------------------------------------------------------------------

TEST(EuklidGeoR2Formen, geradeInKoordinatenToGeradeR2)
{
    // One case for each branch of the conversion: a = 0, b = 0, and both non-zero. In the general
    // case 2x + 4y = 8, setting x = 0 gives the point (0; 8/4) = (0; 2), and the slope -a/b = -2/4
    // gives the direction (1; -0.5). The quotients in the table are exact in binary, so the
    // results can be compared without a tolerance. The expected text shows -0.5 as "-0,50", with a
    // decimal comma and two places.
    const struct {
        TGeradeInKoordinaten g;
        TGeradeR2 ergebnis;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {{0, 2, 4},
         {{0, 2}, {1, 0}},
         {"", "&Umwandlung der Koordinatenform einer Geraden in die Parameterform",
          "Gleichung der Geraden: 2*y = 4",
          "Da der Koeffizient a den Wert 0 hat, kann als Richtungsvektor (1; 0) gewählt werden",
          "Da der Koeffizient a den Wert 0 hat, muss der Koeffizient b von 0 verschieden sein.",
          "Als Ortsvektor wird daher (0; 2) gewählt.",
          "Die y-Komponente dieses Ortsvektors ist der Quotient aus den Koeffizienten c und b."}},
        {{3, 0, 6},
         {{2, 0}, {0, 1}},
         {"", "&Umwandlung der Koordinatenform einer Geraden in die Parameterform",
          "Gleichung der Geraden: 3*x = 6",
          "Da der Koeffizient b den Wert 0 hat, kann als Richtungsvektor (0; 1) gewählt werden",
          "Da der Koeffizient b den Wert 0 hat, muss der Koeffizient a von 0 verschieden sein.",
          "Als Ortsvektor wird daher (2; 0) gewählt.",
          "Die x-Komponente dieses Ortsvektors ist der Quotient aus den Koeffizienten c und a."}},
        {{2, 4, 8},
         {{0, 2}, {1, -0.5L}},
         {"", "&Umwandlung der Koordinatenform einer Geraden in die Parameterform",
          "Gleichung der Geraden: 2*x +4*y = 8", "Als Ortsvektor wird (0; 2) gewählt,",
          "wobei x=0 gesetzt werden kann und die y-Komponente sich als Quotient aus den "
          "Koeffizienten c und b ergibt.",
          "Als Richtungsvektor wird (1; -0,50) gewählt,",
          "wobei x=1 gesetzt werden kann und die y-Komponente sich als Quotient aus den "
          "Koeffizienten -a und b ergibt."}},
    };
    for (const auto& f : faelle) {
        // A new object per case keeps the lines of earlier cases out of geoListe; the comparison
        // below covers the complete list, so one extra line would fail it.
        TEuklidGeoR2 geo(false);
        SCOPED_TRACE(geo.geradeToStr(f.g));
        const TGeradeR2 g = geo.geradeInKoordinatenToGeradeR2(f.g);
        EXPECT_EQ(g, f.ergebnis);
        EXPECT_THAT(zeilen(geo.geoListe), ElementsAreArray(f.zeilen));
        EXPECT_EQ(geo.errorText, "");
    }

    // With a = b = 0 the equation 0 = 5 describes no line. The input has to be rejected before the
    // heading is written, since the list must stay empty.
    TEuklidGeoR2 geo(false);
    EXPECT_EQ(geo.geradeInKoordinatenToGeradeR2({0, 0, 5}), TGeradeR2{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(2));
    EXPECT_EQ(geo.geoListe.count(), 0);
}

TEST(EuklidGeoR2Formen, lineFormsRoundTrip)
{
    TEuklidGeoR2 geo(false);
    // A general line, one through the origin (c = 0), a horizontal one (a = 0) and a vertical one
    // (b = 0). Quotients such as 1/3 and 1/7 are not exact here, hence the tolerances below.
    const TGeradeInKoordinaten koordinaten[] = {{2, 4, 8}, {-1, 3, 0}, {0, -2, 5}, {7, 0, -1}};
    for (const auto& k : koordinaten) {
        SCOPED_TRACE(geo.geradeToStr(k));
        const TGeradeR2 g = geo.geradeInKoordinatenToGeradeR2(k);
        // every point of the parameter form fulfils the coordinate form
        for (const long double r : {-2.0L, 0.0L, 3.0L}) {
            const TVektorR2 x = punktAuf(g, r);
            // EXPECT_NEAR works on double, so the long double values are narrowed first; this also
            // rounds away errors far below double precision.
            EXPECT_NEAR(static_cast<double>(k.a * x.x + k.b * x.y), static_cast<double>(k.c), 1e-15);
        }
        // and back: the same line, up to a common factor
        const TGeradeInKoordinaten zurueck = geo.geradeR2ToGeradeInKoordinaten(g);
        // The way back may scale the equation, even by a negative factor, so the factor is taken
        // from a coefficient that is not zero: a if possible, otherwise b, which cannot be zero as
        // well in a valid line. For 2x + 4y = 8 a return of (0.5, 1, 2) gives f = 0.5/2 = 0.25,
        // and 0.25*4 = 1 and 0.25*8 = 2 match. The coefficient that supplied f agrees by
        // construction; the other two carry the check.
        const long double f = k.a != 0 ? zurueck.a / k.a : zurueck.b / k.b;
        EXPECT_NEAR(static_cast<double>(zurueck.a), static_cast<double>(f * k.a), 1e-15);
        EXPECT_NEAR(static_cast<double>(zurueck.b), static_cast<double>(f * k.b), 1e-15);
        EXPECT_NEAR(static_cast<double>(zurueck.c), static_cast<double>(f * k.c), 1e-15);
    }
    EXPECT_EQ(geo.errorText, "");
}

TEST(EuklidGeoR2Formen, geradeR2ToGeradeInKoordinaten)
{
    TEuklidGeoR2 geo(false);
    // The direction (3; 4) turned by 90 degrees gives the normal (-4; 3), whose components become
    // a and b. Inserting the point (1; 2) gives c = -4*1 + 3*2 = 2.
    EXPECT_EQ(geo.geradeR2ToGeradeInKoordinaten({{1, 2}, {3, 4}}), (TGeradeInKoordinaten{-4, 3, 2}));
    // Unlike the opposite conversion, this one writes no explanation.
    EXPECT_EQ(geo.geoListe.count(), 0);
    // A zero direction vector defines no line and leads to error 3.
    EXPECT_EQ(geo.geradeR2ToGeradeInKoordinaten({{1, 2}, {0, 0}}), TGeradeInKoordinaten{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(3));
}

TEST(EuklidGeoR2Formen, hesseNormalForm)
{
    TEuklidGeoR2 geo(false);
    // In this initializer the normal comes first and the point second, whereas a TGeradeR2 starts
    // with its point. The normal (0; -1) supplies a and b, and its scalar product with the point
    // (3; 2) gives c = 0*3 + (-1)*2 = -2.
    EXPECT_EQ(geo.geradeInHesseNormalenFormToGeradeInKoordinaten({{0, -1}, {3, 2}}),
              (TGeradeInKoordinaten{0, -1, -2}));
    EXPECT_EQ(geo.geoListe.count(), 0);
    EXPECT_EQ(geo.errorText, "");
    // The normal (1; 1) has length sqrt(2) instead of 1, so it is rejected with error 4 and is not
    // normalised on the caller's behalf.
    EXPECT_EQ(geo.geradeInHesseNormalenFormToGeradeInKoordinaten({{1, 1}, {3, 2}}),
              TGeradeInKoordinaten{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(4));

    // to the normal form: the point of the parameter-form conversion (whose
    // text stays) and the normalised, not re-oriented, normal
    geo.errorText.clear();
    // Setting x = 0 gives the point (0; 10/4) = (0; 2.5). The normal (-3; 4) has length 5 and
    // becomes (-0.6; 0.8), keeping its signs.
    const THesseNormalenFormR2 hesse = geo.geradeInKoordinatenToGeradeInHesseNormalenForm({-3, 4, 10});
    EXPECT_EQ(hesse.ortsVektor, (TVektorR2{0, 2.5L}));
    // Neighbouring doubles near 0.6 are about 1e-16 apart, so a tolerance of 1e-18 demands that
    // the long double result rounds to exactly the same double as the literal.
    EXPECT_NEAR(static_cast<double>(hesse.normalenVektor.x), -0.6, 1e-18);
    EXPECT_NEAR(static_cast<double>(hesse.normalenVektor.y), 0.8, 1e-18);
    EXPECT_EQ(zeilen(geo.geoListe).at(1),
              "&Umwandlung der Koordinatenform einer Geraden in die Parameterform");
    // Seven lines is the length of the general case in the parameter-form test, so the normal-form
    // step adds none of its own. The count relies on the list still being empty before this
    // conversion.
    EXPECT_EQ(geo.geoListe.count(), 7);
    // and back
    const TGeradeInKoordinaten zurueck = geo.geradeInHesseNormalenFormToGeradeInKoordinaten(hesse);
    // c is now 10/5 = 2, because the equation was divided by the length of the normal: -0.6*0 +
    // 0.8*2.5 = 2. The step also requires that the unit-length check accepts the normal computed
    // above.
    EXPECT_NEAR(static_cast<double>(zurueck.c), 2, 1e-18);
    EXPECT_EQ(geo.errorText, "");

    // The seven lines from above have to go first, otherwise the count below could not show that
    // the rejected input wrote nothing. The error number is the same one the parameter-form
    // conversion reports for a = b = 0.
    geo.geoListe.clear();
    EXPECT_EQ(geo.geradeInKoordinatenToGeradeInHesseNormalenForm({0, 0, 1}), THesseNormalenFormR2{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(2));
    EXPECT_EQ(geo.geoListe.count(), 0);
}

// ---- circles ----------------------------------------------------------------

TEST(EuklidGeoR2Formen, kreisR2ToKreisInKoordinaten)
{
    TEuklidGeoR2 geo(false);
    // Expanding (x-1)^2 + (y-2)^2 = 9 gives a = 1, b = -2*1 = -2, c = -2*2 = -4 and d = 9 - 1 - 4
    // = 4.
    EXPECT_EQ(geo.kreisR2ToKreisInKoordinaten({{1, 2}, 3}), (TKreisInKoordinaten{1, -2, -4, 4}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("",
                            "&Umwandlung der Mittelpunktsform eines Kreises in die Koordinatenform",
                            "Löst man in der Mittelpunktsform ((x;y)-(1; 2))^2=3^2 die Klammern auf "
                            "und formt um, so erhält man die Koordinatendarstellung a*x^2 + a*y^2 + "
                            "b*x + c*y = d:",
                            "x^2 +y^2 -2*x -4*y = 4",
                            "Der Koeffizient a der Koordinatendarstellung (Faktor vor x^2 und y^2) "
                            "ist 1, die Koeffizienten b = -2 und c = -4 sind die Vorfaktoren vor x "
                            "und y und der Koeffizient d = 4 ist der absolute Wert."));

    // Clearing the list lets the count below prove that radius 0 is rejected before any text is
    // written.
    geo.geoListe.clear();
    EXPECT_EQ(geo.kreisR2ToKreisInKoordinaten({{1, 2}, 0}), TKreisInKoordinaten{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(1));
    EXPECT_EQ(geo.geoListe.count(), 0);
}

// Squaring a rounded root (r = sqrt(8)) leaves a residue of about 4e-19 in the
// constant; it is zero relative to the terms it came from and shown as 0.
// A genuinely small constant stays.
TEST(EuklidGeoR2Formen, constantsWithoutRoundingResidue)
{
    const long double w2 = std::sqrt(2.0L);
    const long double w8 = std::sqrt(8.0L);
    // The first two constants are zero mathematically: 8 - 4 - 4 and 2 - 1 - 1. The third, 1e-20,
    // is smaller than the residue being suppressed, so a fixed absolute threshold would wipe it
    // out too; only a comparison with the size of the terms tells them apart. The last is an
    // ordinary value, 9 - 1 - 4 = 4.
    const struct {
        const char* name;
        TKreisR2 kreis;
        long double d;
    } kreise[] = {
        {"centre (2;2), radius sqrt(8): through the origin", {{2, 2}, w8}, 0},
        {"centre (1;-1), radius sqrt(2)", {{1, -1}, w2}, 0},
        {"radius 1e-10 about the origin", {{0, 0}, 1e-10L}, 1e-20L},
        {"centre (1;2), radius 3", {{1, 2}, 3}, 4},
    };
    for (const auto& k : kreise) {
        SCOPED_TRACE(k.name);
        TEuklidGeoR2 geo(false);
        // Compared exactly: a tolerance would let both the residue and a wrongly suppressed 1e-20
        // pass.
        EXPECT_EQ(geo.kreisR2ToKreisInKoordinaten(k.kreis).d, k.d);
    }
    TEuklidGeoR2 geo(false);
    // The ellipse has the same cancellation with three terms: h^2*n^2 = 4, and n^2*xm^2 and
    // h^2*ym^2 are 2 each, so e = 4 - 2 - 2 = 0.
    const TEllipseInKoordinaten e = geo.ellipseR2ToEllipseInKoordinaten({{1, 1}, w2, w2});
    EXPECT_EQ(e.e, 0);
    // The printed constant must be 0 as well, not just the returned one.
    EXPECT_THAT(zeilen(geo.geoListe).back(), HasSubstr("e = h^2*n^2 - n^2*xm^2 - h^2*ym^2 = 0 hat"));

    // The circle through (0;0), (4;0), (0;4), as the three-point form builds
    // it, has the coordinate form x^2 + y^2 - 4x - 4y = 0.
    geo.geoListe.clear();
    // The three points give the centre (2; 2) and the radius sqrt(8), this time computed by
    // erzeugeKreis. It runs first on the same object; the text check reads just the last line, so
    // anything written earlier does not matter.
    const TKreisInKoordinaten k = geo.kreisR2ToKreisInKoordinaten(geo.erzeugeKreis({0, 0}, {4, 0}, {0, 4}));
    EXPECT_EQ(k.d, 0);
    EXPECT_THAT(zeilen(geo.geoListe).back(), HasSubstr("der Koeffizient d = 0 ist"));
}

TEST(EuklidGeoR2Formen, kreisInKoordinatenToKreisR2)
{
    // Lines common to the cases that get past the check for a = 0. They hold the general
    // derivation; the numbers of a case appear only in its closing line.
    const std::vector<std::string> anfang = {
        "", "&Umwandlung der Koordinatenform eines Kreises in die Mittelpunktsform",
        "Die Koordinatenform eines Kreises ax^2 + ay^2 + bx +cy = d wird durch a geteilt und es "
        "werden 2 quadratische Ergänzungen vorgenommen (Addition von (b/(2*a))^2 und (c/(2*a))^2 auf "
        "beiden Seiten der Gleichung):",
        "(x + b/(2*a))^2 + (y + c/(2*a))^2 = d/a + (b/(2*a))^2 + (c/(2*a))^2",
        "Also hat der Mittelpunkt die Koordinaten (-b/(2*a);-c/(2*a)) und den Radius sqrt(d/a + "
        "(b/(2*a))^2 + (c/(2*a))^2)"};
    // Works on a copy of the common lines, so each case gets its own complete list and the
    // original stays unchanged for the next call.
    const auto mit = [&](const std::string& letzte) {
        auto z = anfang;
        z.push_back(letzte);
        return z;
    };
    // The sign of d/a + (b/(2a))^2 + (c/(2a))^2, the squared radius, decides the outcome. For (1,
    // -2, -4, 4) it is 4 + 1 + 4 = 9, so the radius is 3; multiplying the coefficients by -2
    // changes none of the quotients. The values -1 and 0 are both rejected with error 22, so a
    // single point is no circle, but the derivation is still written. With a = 0 the same error
    // comes before the heading. For a = b = c = d-style tiny input, a = 1e-17 with the others 1,
    // the squared radius is (4a + 2)/(4a^2).
    const struct {
        const char* name;
        TKreisInKoordinaten k;
        TKreisR2 ergebnis;
        int fehler;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"x^2 + y^2 - 2x - 4y = 4", {1, -2, -4, 4}, {{1, 2}, 3}, 0,
         mit("Die Daten ergeben somit den Kreismittelpunkt(1; 2) und den Radius 3.")},
        {"the same times -2", {-2, 4, 8, -8}, {{1, 2}, 3}, 0,
         mit("Die Daten ergeben somit den Kreismittelpunkt(1; 2) und den Radius 3.")},
        {"x^2 + y^2 = -1", {1, 0, 0, -1}, {}, 22,
         mit("Da die rechte Gleichungsseite den Wert -1 hat, ergeben die Daten keinen Kreis.")},
        {"a single point", {1, -2, 0, -1}, {}, 22,
         mit("Da die rechte Gleichungsseite den Wert 0 hat, ergeben die Daten keinen Kreis.")},
        {"a = 0: no heading", {0, 1, 1, 1}, {}, 22, {}},
        // A tiny a is no zero: the circle is huge, not invalid.
        {"a = 1e-17", {1e-17L, 1, 1, 1},
         {{-1 / (2 * 1e-17L), -1 / (2 * 1e-17L)}, std::sqrt((4 * 1e-17L + 2) / (4 * 1e-17L * 1e-17L))}, 0,
         mit("Die Daten ergeben somit den Kreismittelpunkt(-5*10^16; -5*10^16) und den Radius 7,07106781186548*10^16.")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        EXPECT_EQ(geo.kreisInKoordinatenToKreisR2(f.k), f.ergebnis);
        // Successful cases carry the number 0 and are compared with fehlerText(0), so a single
        // assertion serves both outcomes.
        EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(f.fehler));
        EXPECT_THAT(zeilen(geo.geoListe), ElementsAreArray(f.zeilen));
    }
}

TEST(EuklidGeoR2Formen, circleFormsRoundTrip)
{
    TEuklidGeoR2 geo(false);
    // The centres are multiples of 1/4, so doubling and halving them is exact and they must come
    // back unchanged. The radius returns through a square root and gets a tolerance.
    const TKreisR2 kreise[] = {{{0, 0}, 1}, {{-3, 5}, 0.5L}, {{2.5L, -1.25L}, 7}};
    for (const auto& k : kreise) {
        SCOPED_TRACE(geo.kreisToStr(k));
        const TKreisR2 zurueck = geo.kreisInKoordinatenToKreisR2(geo.kreisR2ToKreisInKoordinaten(k));
        EXPECT_EQ(zurueck.mittelpunkt, k.mittelpunkt);
        EXPECT_NEAR(static_cast<double>(zurueck.radius), static_cast<double>(k.radius), 1e-15);
    }
    EXPECT_EQ(geo.errorText, "");
}

// ---- ellipses ---------------------------------------------------------------

TEST(EuklidGeoR2Formen, ellipseR2ToEllipseInKoordinaten)
{
    TEuklidGeoR2 geo(false);
    // With h = 3 and n = 2 the coefficients are a = n^2 = 4, b = h^2 = 9, c = -2*4*1 = -8, d =
    // -2*9*(-1) = 18 and e = 36 - 4 - 9 = 23. Note the crossing: the x^2 term gets the square of
    // the axis in y direction.
    EXPECT_EQ(geo.ellipseR2ToEllipseInKoordinaten({{1, -1}, 3, 2}),
              (TEllipseInKoordinaten{4, 9, -8, 18, 23}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("",
                            "&Umwandlung der Mittelpunktsform einer Ellipse in die Koordinatenform",
                            "Ist (xm;ym) der Mittelpunkt der Ellipse, h die Hauptachse und n die "
                            "Nebenachse, so hat die Ellipse die Gleichung (x - xm)^2/h^2 + (y - "
                            "ym)^2/n^2 = 1.",
                            "Löst man die Klammern auf, multipliziert mit dem Hauptnenner h^2*n^2 "
                            "und formt um, so erhält man die Koordinatendarstellung:",
                            "n^2*x^2 + h^2*y^2 - 2*n^2*xm*x - 2*h^2*ym*y = h^2*n^2 - n^2*xm^2 - "
                            "h^2*ym^2",
                            "Mit a = n^2 = 4, b = h^2 = 9, c = -2*n^2*xm = -8, d = -2*h^2*ym = 18 "
                            "und e = h^2*n^2 - n^2*xm^2 - h^2*ym^2 = 23 hat man die Koeffizienten "
                            "der Koordinatendarstellung."));

    geo.geoListe.clear();
    // A semi-axis of 0 is rejected with error 19, and the cleared list shows that no heading was
    // written.
    EXPECT_EQ(geo.ellipseR2ToEllipseInKoordinaten({{1, -1}, 3, 0}), TEllipseInKoordinaten{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(19));
    EXPECT_EQ(geo.geoListe.count(), 0);
}

TEST(EuklidGeoR2Formen, ellipseInKoordinatenToEllipseR2)
{
    const std::vector<std::string> anfang = {
        "", "&Umwandlung der Koordinatenform einer Ellipse in die Mittelpunktsform",
        "Auf beiden Seiten der Koordinatenform a*x^2 + b*y^2 + c*x + d*y = e wird a*(c/(2*a))^2 + "
        "b*(d/(2*b))^2 addiert - quadratische Ergänzung.",
        "Man erhält: a*(x + c/(2*a))^2 + b*(y + d/(2*b))^2 = e + a*(c/(2*a))^2 + b*(d/(2*b))^2"};
    // Takes a list, not a single line as in the circle test, because the number of closing lines
    // differs between the outcomes.
    const auto mit = [&](std::vector<std::string> rest) {
        auto z = anfang;
        z.insert(z.end(), rest.begin(), rest.end());
        return z;
    };
    // After completing the squares the right side is e + a*(c/(2a))^2 + b*(d/(2b))^2, in the first
    // case 23 + 4 + 9 = 36; dividing gives 36/4 = 9 and 36/9 = 4, hence the semi-axes 3 and 2.
    // With all signs reversed the right side is -36 and the quotients are the same. A right side
    // of 0, or one whose sign differs from a and b, gives error 21 after the derivation, each with
    // its own closing text. Opposite signs of a and b, or a missing square, give error 26 before
    // the heading.
    const struct {
        const char* name;
        TEllipseInKoordinaten e;
        TEllipseR2 ergebnis;
        int fehler;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"4x^2 + 9y^2 - 8x + 18y = 23",
         {4, 9, -8, 18, 23},
         {{1, -1}, 3, 2},
         0,
         mit({"Also im vorliegenden Fall: 4*(x - (1))^2 + (9)*(y - (-1))^2 = 36",
              "Dividiert man die Gleichung durch 36, so erhält man: (x - (1))^2/9 + (y - "
              "(-1))^2/4 = 1",
              "Also hat der Mittelpunkt die Koordinaten (1; -1), Hauptachse a=3 und Nebenachse "
              "b=2"})},
        {"negative a, b and e",
         {-4, -9, 8, -18, -23},
         {{1, -1}, 3, 2},
         0,
         mit({"Also im vorliegenden Fall: -4*(x - (1))^2 + (-9)*(y - (-1))^2 = -36",
              "Dividiert man die Gleichung durch -36, so erhält man: (x - (1))^2/9 + (y - "
              "(-1))^2/4 = 1",
              "Also hat der Mittelpunkt die Koordinaten (1; -1), Hauptachse a=3 und Nebenachse "
              "b=2"})},
        {"4x^2 + 9y^2 = 0",
         {4, 9, 0, 0, 0},
         {},
         21,
         mit({"Also im vorliegenden Fall: 4*(x - (0))^2 + (9)*(y - (0))^2 = 0",
              "Vorstehende Gleichung wird nur vom Punkt (0; 0) erfüllt."})},
        {"4x^2 + 9y^2 = -36",
         {4, 9, 0, 0, -36},
         {},
         21,
         mit({"Also im vorliegenden Fall: 4*(x - (0))^2 + (9)*(y - (0))^2 = -36",
              "Damit auf der rechten Seite der Gleichung 1 steht, muss diese durch -36 dividiert "
              "werden. Dann sind die Ellipsenbedingungen aber nicht erfüllt, da vor den "
              "quadratischen Termen positive Zahlen stehen müssen - denn daraus ergeben sich "
              "Haupt- und Nebenachse."})},
        {"4x^2 - 9y^2 = 36: no heading", {4, -9, 0, 0, 36}, {}, 26, {}},
        {"no x^2 term", {0, 9, 0, 0, 36}, {}, 26, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        EXPECT_EQ(geo.ellipseInKoordinatenToEllipseR2(f.e), f.ergebnis);
        EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(f.fehler));
        EXPECT_THAT(zeilen(geo.geoListe), ElementsAreArray(f.zeilen));
    }
}

TEST(EuklidGeoR2Formen, brennpunktForm)
{
    // The longer semi-axis decides where the foci lie, and it is also the third value of the focal
    // form. For 5 and 3 the distance is e = sqrt(25 - 9) = 4, so the foci are at x = -4 and 4;
    // with the axes swapped they move to the y direction while the third value stays 5. Around the
    // centre (1; 2) they are at x = 1 - 4 = -3 and 1 + 4 = 5.
    const struct {
        TEllipseR2 e;
        TEllipseInBrennpunktForm eb;
        // Holds just the three lines after the common part; left empty, it skips the comparison of
        // these lines, not the check of their number.
        std::vector<std::string> zeilen;
    } faelle[] = {
        {{{0, 0}, 5, 3},
         {{-4, 0}, {4, 0}, 5},
         {"Also gilt im vorliegenden Fall e=sqrt((5)^2 - (3)^2) = 4",
          "Die y-Koordinaten der Brennpunkte sind identisch mit der y-Koordinate des "
          "Mittelpunktes.",
          "Die x-Koordinaten der Brennpunkte unterscheiden sich um den Abstand e von der "
          "x-Koordinate des Mittelpunktes."}},
        {{{0, 0}, 3, 5},
         {{0, -4}, {0, 4}, 5},
         {"Also gilt im vorliegenden Fall e=sqrt((5)^2 - (3)^2) = 4",
          "Die x-Koordinaten der Brennpunkte sind identisch mit der x-Koordinate des "
          "Mittelpunktes.",
          "Die y-Koordinaten der Brennpunkte unterscheiden sich um den Abstand e von der "
          "y-Koordinate des Mittelpunktes."}},
        {{{1, 2}, 5, 3}, {{-3, 2}, {5, 2}, 5}, {}},
        // a circle: both foci at the centre
        {{{1, 2}, 2, 2}, {{1, 2}, {1, 2}, 2}, {}},
    };
    for (const auto& f : faelle) {
        TEuklidGeoR2 geo(false);
        SCOPED_TRACE(geo.ellipseToStr(f.e));
        EXPECT_EQ(geo.ellipseR2ToEllipseInBrennpunktForm(f.e), f.eb);
        const auto texte = zeilen(geo.geoListe);
        // ASSERT rather than EXPECT: the fixed indices and begin() + 3 below need these lines to
        // exist. A failure leaves the whole test, including the remaining cases.
        ASSERT_EQ(texte.size(), 6u);
        EXPECT_EQ(texte[1], "&Umwandlung der Mittelpunktsform einer Ellipse in die Brennpunktsform");
        EXPECT_EQ(texte[2], "Ist h die Länge der Hauptachse, n die Länge der Nebenachse und e der "
                            "Abstand der Brennpunkte vom Mittelpunkt der Ellipse, dann gilt e^2 = "
                            "h^2 - n^2.");
        if (!f.zeilen.empty()) {
            EXPECT_THAT(std::vector<std::string>(texte.begin() + 3, texte.end()),
                        ElementsAreArray(f.zeilen));
        }
        EXPECT_EQ(geo.errorText, "");
    }

    TEuklidGeoR2 geo(false);
    // A negative semi-axis gets the same error 19 as a zero one in the coordinate-form conversion.
    EXPECT_EQ(geo.ellipseR2ToEllipseInBrennpunktForm({{0, 0}, -1, 3}), TEllipseInBrennpunktForm{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(19));
    EXPECT_EQ(geo.geoListe.count(), 0);
}

TEST(EuklidGeoR2Formen, brennpunktFormToEllipseR2)
{
    TEuklidGeoR2 geo(false);
    // The centre is the mean of the foci, (0; 0), and e = 4, so n = sqrt(25 - 16) = 3. As the foci
    // differ in y, the given 5 becomes the semi-axis b and the computed 3 becomes a.
    EXPECT_EQ(geo.ellipseInBrennpunktformToEllipseR2({{0, -4}, {0, 4}, 5}),
              (TEllipseR2{{0, 0}, 3, 5}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Umwandlung der Brennpunktsform einer Ellipse in die Mittelpunktsform",
                            "Da die Hauptachse parallel zur y-Achse verläuft, ist die x-Koordinate "
                            "des Mittelpunktes gleich der x-Koordinate der Brennpunkte.",
                            "Die y-Koordinate des Mittelpunktes ist gleich dem Mittelwert aus den "
                            "y-Koordinaten der Brennpunkte.",
                            "Sei e der Abstand der Brennpunkte vom Mittelpunkt. Dann gilt im "
                            "vorliegenden Fall e=4",
                            "Ist h die Länge der Hauptachse und n die Länge der Nebenachse, dann "
                            "gilt e^2 = h^2 - n^2 bzw. n=sqrt(h^2-e^2)",
                            "Als im vorliegenden Fall n=3"));

    geo.geoListe.clear();
    // The right focus is given first, so the result must not depend on the order of the foci: the
    // centre is x = (5 - 3)/2 = 1 and e is again 4.
    EXPECT_EQ(geo.ellipseInBrennpunktformToEllipseR2({{5, 2}, {-3, 2}, 5}),
              (TEllipseR2{{1, 2}, 5, 3}));
    // Index 2 is the first line after the heading, which holds only because the list was cleared
    // before this call.
    EXPECT_EQ(zeilen(geo.geoListe).at(2),
              "Da die Hauptachse parallel zur x-Achse verläuft, ist die y-Koordinate des "
              "Mittelpunktes gleich der y-Koordinate der Brennpunkte.");

    // the conversions undo each other
    for (const TEllipseR2& e : {TEllipseR2{{0, 0}, 5, 3}, TEllipseR2{{-1, 4}, 1.5L, 2.5L}}) {
        const TEllipseR2 zurueck =
            geo.ellipseInBrennpunktformToEllipseR2(geo.ellipseR2ToEllipseInBrennpunktForm(e));
        EXPECT_EQ(zurueck.mittelpunkt, e.mittelpunkt);
        EXPECT_NEAR(static_cast<double>(zurueck.a), static_cast<double>(e.a), 1e-15);
        EXPECT_NEAR(static_cast<double>(zurueck.b), static_cast<double>(e.b), 1e-15);
    }
    // Has to come before the invalid inputs below, which set errorText.
    EXPECT_EQ(geo.errorText, "");

    // invalid focal forms: no heading, no result
    geo.geoListe.clear();
    // Coinciding foci are rejected with error 23 although the given length 5 is positive; they fix
    // no direction for the longer axis.
    EXPECT_EQ(geo.ellipseInBrennpunktformToEllipseR2({{0, 0}, {0, 0}, 5}), TEllipseR2{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(23));
    // The foci are 4 apart, so e = 2 equals the given semi-axis 2 and the other one would be
    // sqrt(4 - 4) = 0. This is the limiting case: the length must be greater than e.
    EXPECT_EQ(geo.ellipseInBrennpunktformToEllipseR2({{0, 0}, {4, 0}, 2}), TEllipseR2{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(24));
    // Covers both rejected calls, as the list was cleared once before them.
    EXPECT_EQ(geo.geoListe.count(), 0);
}

}  // namespace test_vektorR2clss_formenTest
