/*
 * Checks how TEuklidGeoR2 intersects lines, rays, ellipses and circles in the plane. A call
 * returns a pair of points, writes the relative position into a reference argument and appends its
 * German working to geoListe, so the tests compare these three results with tables of known
 * figures. The tables are walked with a new geometry object per row, because the text list grows
 * from call to call and some checks rely on fixed line indices. Where an object is reused, its
 * list is cleared before the text is read by index again. The larger calls are built from smaller
 * ones, such as two circles reduced to a line and a circle, and the order of the headings in the
 * text is used to prove that path.
 */
#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geoTestHilfen.h"

namespace test_vektorR2clss_schnittKreiseTest {

using ::testing::ElementsAre;

namespace {

// Shared by the line and ray tests. Centre and radius are exact in binary, so touching cases such
// as y = 1 give a discriminant of exactly 0.
const TKreisR2 einheitsKreis{{0, 0}, 1};

// The position of the heading line ("&" + ueberschrift), or -1.
long position(const std::vector<std::string>& z, const std::string& ueberschrift)
{
    // The whole line has to match, not just a part of it, and the first of several equal headings
    // is the one found.
    const auto it = std::find(z.begin(), z.end(), "&" + ueberschrift);
    // With -1 for a missing heading, a check such as "position greater than 4" fails as well when
    // the section was not written at all.
    return it == z.end() ? -1 : it - z.begin();
}

}  // namespace

// ---- lines and circles ------------------------------------------------------

TEST(EuklidGeoR2SchnittKreise, lineAndCircle)
{
    // Half the chord at y = 0.5: x^2 = 1 - 0.25 = 0.75, so w is about 0.866, which the text shows
    // as 0,87.
    const long double w = std::sqrt(0.75L);
    // The order of the two points belongs to the expectation: the point with the larger line
    // parameter comes first. The line (3; 0.5) + r*(-2; 0) runs to the left, so its larger r gives
    // (-w; 0.5) and that point leads. Likewise (1; 0) + r*(-1; 1) meets the circle at r = 1 and r
    // = 0, which puts (0; 1) before (1; 0).
    const struct {
        const char* name;
        TGeradeR2 gerade;
        TLageGeradeKreis lage;
        TPunktePaarR2 paar;
        const char* schluss;
    } faelle[] = {
        {"y = 0", {{0, 0}, {1, 0}}, TLageGeradeKreis::sekante, {{1, 0}, {-1, 0}},
         "Die Schnittpunkte sind (1; 0) und (-1; 0)"},
        {"y = 0.5 backwards", {{3, 0.5L}, {-2, 0}}, TLageGeradeKreis::sekante,
         {{-w, 0.5L}, {w, 0.5L}}, "Die Schnittpunkte sind (-0,87; 0,50) und (0,87; 0,50)"},
        {"y = 1", {{-4, 1}, {2, 0}}, TLageGeradeKreis::tangente, {{0, 1}, {0, 1}},
         "Der Berührpunkt ist (0; 1)"},
        {"y = 2", {{0, 2}, {1, 0}}, TLageGeradeKreis::passante, {},
         "Da die Diskriminante negativ ist, hat die quadratische Gleichung keine Lösung. Die "
         "Gerade schneidet den Kreis nicht. Sie ist eine Passante."},
        {"through a point of the circle", {{1, 0}, {-1, 1}}, TLageGeradeKreis::sekante,
         {{0, 1}, {1, 0}}, "Die Schnittpunkte sind (0; 1) und (1; 0)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        TLageGeradeKreis lage = TLageGeradeKreis::passante;
        const TPunktePaarR2 paar = geo.schnittGeradeKreis(f.gerade, einheitsKreis, lage);
        EXPECT_EQ(lage, f.lage);
        // A line that misses the circle has no points, so its table row holds an empty pair and
        // the returned pair is left unchecked.
        if (lage != TLageGeradeKreis::passante)
            erwartePaar(paar, f.paar);
        // The last line states the outcome, which makes it the one line that differs with the
        // position of the line.
        EXPECT_EQ(zeilen(geo.geoListe).back(), f.schluss);
    }

    TEuklidGeoR2 geo(false);
    TLageGeradeKreis lage = TLageGeradeKreis::passante;
    geo.schnittGeradeKreis(TGeradeR2{{0, 0}, {1, 0}}, einheitsKreis, lage);
    // One case is compared in full to fix the wording and order of the lines. A section opens with
    // an empty line and then its heading marked by "&", which is why other tests look for the
    // heading at index 1. Here r*(1; 0) put into the unit circle gives r^2 - 1 = 0.
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Schnitt einer Geraden in Parameterform und eines Kreises",
                            "Einsetzen von (x;y)=(0; 0)+r*(1; 0) in die Kreisgleichung "
                            "((x;y)-(0; 0))^2=1^2, Auflösen der Klammern und Umformung ergibt:",
                            "r^2 + (0)*r + (-1) = 0",
                            "Da die Diskriminante positiv ist, hat die quadratische Gleichung "
                            "zwei Lösungen. Die Gerade schneidet den Kreis in zwei Punkten. Sie "
                            "ist eine Sekante.",
                            "Die Schnittpunkte sind (1; 0) und (-1; 0)"));
}

// Fixes how narrow the band is in which a discriminant counts as 0. One step of long double away
// from h = 1 still touches: with 80-bit values the step up gives 1 - h^2 of about -2.2e-19. A
// discriminant of -5e-17, some 460 times the 80-bit epsilon, already has to be a miss. That row
// needs a long double wider than double, since 1 + 5e-17 rounds to 1 in double and h would then be
// the touching case.
TEST(EuklidGeoR2SchnittKreise, discriminantNearZero)
{
    // the line y = h meets the unit circle with the discriminant 1 - h^2;
    // untyped data touch within the rounding of 80-bit values only, not
    // within an absolute bound
    const struct {
        long double h;
        TLageGeradeKreis lage;
    } faelle[] = {
        {1, TLageGeradeKreis::tangente},
        {std::nextafter(1.0L, 2.0L), TLageGeradeKreis::tangente},
        {std::nextafter(1.0L, 0.0L), TLageGeradeKreis::tangente},
        {std::sqrt(1 - 5e-11L), TLageGeradeKreis::sekante},
        {std::sqrt(1 + 5e-17L), TLageGeradeKreis::passante},
        {std::sqrt(1 + 1e-12L), TLageGeradeKreis::passante},
        {std::sqrt(1 - 2e-10L), TLageGeradeKreis::sekante},
    };
    for (const auto& f : faelle) {
        // The distance from 1 is traced instead of h, because h cast to double would show as 1 for
        // several rows.
        SCOPED_TRACE(double(f.h - 1));
        TEuklidGeoR2 geo(false);
        TLageGeradeKreis lage = TLageGeradeKreis::passante;
        const long double h = f.h;
        const TPunktePaarR2 paar = geo.schnittGeradeKreis(TGeradeR2{{0, h}, {1, 0}},
                                                          einheitsKreis, lage);
        EXPECT_EQ(lage, f.lage);
        // Touching is reported as one point given twice, so both members have to agree even when
        // the discriminant was only nearly 0.
        if (lage == TLageGeradeKreis::tangente) {
            EXPECT_EQ(paar.punkt1, paar.punkt2);
        }
    }
}

// Follows two detours: a line in coordinate form is first turned into parameter form, and a circle
// in coordinate form is handled as an ellipse. The headings in the text show that the work really
// went through those routines.
TEST(EuklidGeoR2SchnittKreise, otherFormsOfLineAndCircle)
{
    const long double w = std::sqrt(0.75L);
    TEuklidGeoR2 geo(false);
    TLageGeradeKreis lage = TLageGeradeKreis::passante;
    // y = 0.5 as a coordinate form: converted, then intersected
    erwartePaar(geo.schnittGeradeKreis(TGeradeInKoordinaten{0, 2, 1}, einheitsKreis, lage),
                {{w, 0.5L}, {-w, 0.5L}});
    EXPECT_EQ(lage, TLageGeradeKreis::sekante);
    auto z = zeilen(geo.geoListe);
    // The outer heading stands at index 1, the announcement at 2 and the heading of the nested
    // conversion at 4. The intersection itself has to come after that, as its input is the
    // converted line.
    EXPECT_EQ(z[1], "&Schnitt einer Geraden in Koordinatenform und eines Kreises");
    EXPECT_EQ(z[2], "Zunächst wird die Gerade in die Parameterform umgewandelt.");
    EXPECT_EQ(z[4], "&Umwandlung der Koordinatenform einer Geraden in die Parameterform");
    EXPECT_GT(position(z, "Schnitt einer Geraden in Parameterform und eines Kreises"), 4);

    // the circle x^2 + y^2 - 2x = 3 (centre (1; 0), radius 2) as an ellipse
    geo.geoListe.clear();
    // Completing the square gives (x-1)^2 + y^2 = 4, so on y = 0 the points are x = 1 + 2 = 3 and
    // x = 1 - 2 = -1, the larger parameter first.
    erwartePaar(geo.schnittGeradeKreis(TGeradeR2{{0, 0}, {1, 0}}, TKreisInKoordinaten{1, -2, 0, 3},
                                       lage),
                {{3, 0}, {-1, 0}});
    EXPECT_EQ(lage, TLageGeradeKreis::sekante);
    z = zeilen(geo.geoListe);
    EXPECT_EQ(z[1], "&Schnitt einer Geraden in Parameterform und eines Kreises in Koordinatenform");
    EXPECT_EQ(z[2], "Der Kreis wird als Ellipse mit gleicher Haupt- und Nebenachse aufgefasst.");
    EXPECT_EQ(z[4], "&Schnitt einer Geraden in Parameterform und einer Ellipse in Koordinatenform");
    // The y term has the coefficient 0 and is left out of the printed equation, and a coefficient
    // of 1 is not written either.
    EXPECT_EQ(z[5], "Die Komponenten der Geradengleichung (x;y)=(0; 0)+r*(1; 0) werden in die "
                    "Koordinatenform x^2 +y^2 -2*x = 3 eingesetzt.");
}

// ---- lines and ellipses -----------------------------------------------------

TEST(EuklidGeoR2SchnittKreise, lineAndEllipseInCoordinates)
{
    // x^2 + 4y^2 = 4: the ellipse about (0; 0) with the semi-axes 2 and 1
    const TEllipseInKoordinaten ellipse{1, 4, 0, 0, 4};
    TEuklidGeoR2 geo(false);
    TLageGeradeKreis lage = TLageGeradeKreis::passante;
    // With y = 0 the equation shrinks to r^2 = 4, hence p = 0, q = -4 and the roots 2 and -2
    // quoted in the text below.
    erwartePaar(geo.schnittGeradeEllipse(TGeradeR2{{0, 0}, {1, 0}}, ellipse, lage),
                {{2, 0}, {-2, 0}});
    EXPECT_EQ(lage, TLageGeradeKreis::sekante);
    EXPECT_THAT(
        zeilen(geo.geoListe),
        ElementsAre("",
                    "&Schnitt einer Geraden in Parameterform und einer Ellipse in Koordinatenform",
                    "Die Komponenten der Geradengleichung (x;y)=(0; 0)+r*(1; 0) werden in die "
                    "Koordinatenform x^2 +4*y^2 = 4 eingesetzt.",
                    "Umformung führt auf eine quadratische Gleichung r^2 + p*r + q = 0 mit p=0 "
                    "und q=-4",
                    "Da die Diskriminante positiv, hat die quadratische Gleichung zwei Lösungen, "
                    "nämlich r1=2 und r2=-2. Die Gerade schneidet die Ellipse/den Kreis in zwei "
                    "Punkten.",
                    "Die Schnittpunkt (2; 0) und (-2; 0) erhält man durch Einsetzen von r1 und r2 "
                    "in die Geradengleichung."));

    // Without clearing, the earlier section would stay in front of the new one.
    geo.geoListe.clear();
    // Inserting gives (4-2r)^2 + 4 = 4, or r^2 - 4r + 4 = 0 after division by 4. Its only root is
    // r = 2, and 4 - 2*2 = 0 leads to the point (0; 1), reported twice.
    erwartePaar(geo.schnittGeradeEllipse(TGeradeR2{{4, 1}, {-2, 0}}, ellipse, lage),
                {{0, 1}, {0, 1}});
    EXPECT_EQ(lage, TLageGeradeKreis::tangente);
    auto z = zeilen(geo.geoListe);
    // The touching case ends with two lines, first the root and then the point, so the last but
    // one is checked as well.
    EXPECT_EQ(z[z.size() - 2], "Da die Diskriminante den Wert 0 hat, hat die quadratische "
                               "Gleichung eine Lösung (r=2). Die Gerade berührt die Ellipse/den "
                               "Kreis in einem Punkt.");
    EXPECT_EQ(z.back(), "Den Schnittpunkt (0; 1) erhält man durch Einsetzen von r in die "
                        "Geradengleichung.");

    geo.geoListe.clear();
    // Here r^2 + 16 = 4, that is r^2 = -12, which has no real root.
    geo.schnittGeradeEllipse(TGeradeR2{{0, 2}, {1, 0}}, ellipse, lage);
    EXPECT_EQ(lage, TLageGeradeKreis::passante);
    EXPECT_EQ(zeilen(geo.geoListe).back(),
              "Da die Diskriminante negativ ist, hat die quadratische Gleichung keine Lösung. Die "
              "Gerade schneidet die Ellipse/den Kreis nicht.");
}

// Covers the two ways a line in coordinate form is treated. A line that can be solved for y is
// inserted into the ellipse equation and leads to a quadratic in x. A vertical line cannot be
// solved for y, so its x value is compared with the outermost x values of the ellipse instead.
TEST(EuklidGeoR2SchnittKreise, coordinateLineAndEllipse)
{
    const TEllipseR2 ellipse{{0, 0}, 2, 1};
    const long double w = std::sqrt(0.75L);
    // On x + y = 0 the ellipse gives x^2/4 + x^2 = 1, so x^2 = 0.8 and v is about 0.894.
    const long double v = std::sqrt(0.8L);
    // The point with the larger x comes first, and on a vertical line the one with the larger y.
    // Coefficients need not be reduced: -2x = 4 has to be seen as x = -2 and 3y = 3 as y = 1. The
    // rows off centre would expose a lost centre: about (1; 2) with the semi-axes 2 and 1, y = 2
    // gives x = 1 + 2 and 1 - 2, while x = 1 gives y = 2 + 1 and 2 - 1.
    const struct {
        const char* name;
        TEllipseR2 ellipse;
        TGeradeInKoordinaten gerade;
        TLageGeradeKreis lage;
        TPunktePaarR2 paar;
        const char* schluss;
    } faelle[] = {
        {"x = 2", ellipse, {1, 0, 2}, TLageGeradeKreis::tangente, {{2, 0}, {2, 0}},
         "Da der x-Wert (=2) des Schnittpunktes der Gerade mit der x-Achse identisch ist mit dem "
         "x-Wert eines äußeren Ellipsenpunktes, berührt die Gerade die Ellipse in diesem Punkt."},
        {"x = -2", ellipse, {-2, 0, 4}, TLageGeradeKreis::tangente, {{-2, 0}, {-2, 0}},
         "Da der x-Wert (=-2) des Schnittpunktes der Gerade mit der x-Achse identisch ist mit dem "
         "x-Wert eines äußeren Ellipsenpunktes, berührt die Gerade die Ellipse in diesem Punkt."},
        {"x = 1", ellipse, {1, 0, 1}, TLageGeradeKreis::sekante, {{1, w}, {1, -w}},
         "Damit sind (1; 0,87) und (1; -0,87) die beiden Schnittpunkte der Geraden mit der "
         "Ellipse."},
        {"x = 3", ellipse, {1, 0, 3}, TLageGeradeKreis::passante, {},
         "Da der x-Wert (=3) des Schnittpunktes der Gerade mit der x-Achse außerhalb der Ellipse "
         "liegt, schneidet die Gerade die Ellipse nicht."},
        {"y = 0", ellipse, {0, 1, 0}, TLageGeradeKreis::sekante, {{2, 0}, {-2, 0}},
         "Die y-Koordinaten der Schnittpunkte erhält man durch Einsetzen in die Geradengleichung: "
         "y1=0 und y2=0"},
        {"y = 1", ellipse, {0, 3, 3}, TLageGeradeKreis::tangente, {{0, 1}, {0, 1}},
         "Den y-Wert erhält man durch Einsetzen in die Geradengleichung: y=1"},
        {"y = 2", ellipse, {0, 1, 2}, TLageGeradeKreis::passante, {},
         "Da die Diskriminante negativ ist, hat die quadratische Gleichung keine Lösung. Die "
         "Gerade schneidet die Ellipse nicht."},
        {"x + y = 0", ellipse, {1, 1, 0}, TLageGeradeKreis::sekante, {{v, -v}, {-v, v}}, nullptr},
        {"off centre, y = 2", {{1, 2}, 2, 1}, {0, 1, 2}, TLageGeradeKreis::sekante,
         {{3, 2}, {-1, 2}}, nullptr},
        {"off centre, x = 1", {{1, 2}, 2, 1}, {1, 0, 1}, TLageGeradeKreis::sekante,
         {{1, 3}, {1, 1}}, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        TLageGeradeKreis lage = TLageGeradeKreis::passante;
        const TPunktePaarR2 paar = geo.schnittGeradeEllipse(f.gerade, f.ellipse, lage);
        EXPECT_EQ(lage, f.lage);
        if (lage != TLageGeradeKreis::passante)
            erwartePaar(paar, f.paar);
        const auto z = zeilen(geo.geoListe);
        EXPECT_EQ(z[1], "&Schnitt einer Geraden in Koordinatenform und einer Ellipse");
        // A null text marks the rows where only the position, the points and the heading are
        // compared.
        if (f.schluss) {
            EXPECT_EQ(z.back(), f.schluss);
        }
    }

    TEuklidGeoR2 geo(false);
    TLageGeradeKreis lage = TLageGeradeKreis::passante;
    geo.schnittGeradeEllipse(TGeradeInKoordinaten{0, 1, 0}, ellipse, lage);
    // The full text of the way through the quadratic in x; the next block does the same for a
    // vertical line.
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Schnitt einer Geraden in Koordinatenform und einer Ellipse",
                            "Löst man die Geradengleichung nach y auf, so erhält man: y = 0*x + (0)",
                            "Dieser Term wird in die Ellipsengleichung (x-xm)^2/h^2 + "
                            "(y-ym)^2/n^2 = 1 eingesetzt - (xm;ym) der Mittelpunkt, h die Haupt- "
                            "und n die Nebenachse.",
                            "Da die Diskriminante positiv, hat die quadratische Gleichung zwei "
                            "Lösungen, nämlich x1=2 und x2=-2. Die Gerade schneidet die Ellipse "
                            "in zwei Punkten.",
                            "Die y-Koordinaten der Schnittpunkte erhält man durch Einsetzen in die "
                            "Geradengleichung: y1=0 und y2=0"));

    geo.geoListe.clear();
    geo.schnittGeradeEllipse(TGeradeInKoordinaten{1, 0, 1}, ellipse, lage);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Schnitt einer Geraden in Koordinatenform und einer Ellipse",
                            "Die Gerade verläuft senkrecht zur x-Achse.",
                            "Da der x-Wert (=1) des Schnittpunktes der Gerade mit der x-Achse "
                            "innerhalb der Ellipse liegt, schneidet die Gerade die Ellipse in "
                            "zwei Punkten.",
                            "Auflösung der Ellipsengleichung nach y: "
                            "y=sqrt(n^2-(n/h)^2*(x-xm)^2)+ym oder "
                            "y=-sqrt(n^2-(n/h)^2*(x-xm)^2)+ym, wobei (xm;ym) der Mittelpunkt, h "
                            "die Haupt- und n die Nebenachse ist.",
                            "Damit sind (1; 0,87) und (1; -0,87) die beiden Schnittpunkte der "
                            "Geraden mit der Ellipse."));
}

// ---- rays -------------------------------------------------------------------

TEST(EuklidGeoR2SchnittKreise, rayAndCircle)
{
    // A ray holds the points with a parameter of at least 0, its start included. From (-2; 0)
    // along (1; 0) the circle is met at 3 and 1, so both points count. From (2; 0) the parameters
    // are -1 and -3, so neither does. From (1; 0) outwards they are 0 and -2, and the start alone
    // remains. A single hit is returned twice, like a touching point.
    const struct {
        const char* name;
        TGeradeR2 strahl;
        TLageHalbGeradeKreis lage;
        TPunktePaarR2 paar;
        const char* schluss;
    } faelle[] = {
        {"from the centre", {{0, 0}, {1, 0}}, TLageHalbGeradeKreis::hgSchneidetEinmal,
         {{1, 0}, {1, 0}},
         "Da nur (1; 0) auf der Halbgeraden liegt, schneidet die Halbgerade den Kreis in diesem "
         "Punkt."},
        {"from the centre backwards", {{0, 0}, {-1, 0}}, TLageHalbGeradeKreis::hgSchneidetEinmal,
         {{-1, 0}, {-1, 0}},
         "Da nur (-1; 0) auf der Halbgeraden liegt, schneidet die Halbgerade den Kreis in diesem "
         "Punkt."},
        {"from a point of the circle outwards", {{1, 0}, {1, 0}},
         TLageHalbGeradeKreis::hgSchneidetEinmal, {{1, 0}, {1, 0}},
         "Da nur (1; 0) auf der Halbgeraden liegt, schneidet die Halbgerade den Kreis in diesem "
         "Punkt."},
        {"through the circle", {{-2, 0}, {1, 0}}, TLageHalbGeradeKreis::hgschneidetZweimal,
         {{1, 0}, {-1, 0}},
         "Da beide Schnittpunkte auf der Halbgeraden liegen, schneidet die Halbgerade den Kreis "
         "in diesen beiden Punkten."},
        {"away from the circle", {{2, 0}, {1, 0}}, TLageHalbGeradeKreis::hgSchneidetNicht, {},
         "Da keiner der beiden Punkte auf der Halbgeraden liegt, schneidet die Halbgerade den "
         "Kreis nicht."},
        {"touching at its start", {{1, 0}, {0, 1}}, TLageHalbGeradeKreis::hgberuehrtMitAnfang,
         {{1, 0}, {1, 0}}, "Die Halbgerade berührt den Kreis mit ihrem Anfangspunkt:"},
        {"touching", {{-1, 1}, {1, 0}}, TLageHalbGeradeKreis::hgberuehrt, {{0, 1}, {0, 1}},
         "Da dieser Berührpunkt auf der Halbgeraden liegt, berührt die Halbgerade den Kreis in "
         "diesem Punkt."},
        {"touching line behind the start", {{1, 1}, {1, 0}},
         TLageHalbGeradeKreis::hgSchneidetNicht, {},
         "Da dieser Berührpunkt nicht auf der Halbgeraden liegt, schneiden sich Halbgerade und "
         "Kreis nicht."},
        {"passing", {{0, 2}, {1, 0}}, TLageHalbGeradeKreis::hgSchneidetNicht, {},
         "Da die Gerade Passante ist, schneiden sich Halbgerade und Kreis nicht."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        TLageHalbGeradeKreis lage = TLageHalbGeradeKreis::hgberuehrt;
        const TPunktePaarR2 paar = geo.schnittHalbGeradeKreis(f.strahl, einheitsKreis, lage);
        EXPECT_EQ(lage, f.lage);
        // "Not met" unites three situations: the line misses the circle, it touches behind the
        // start, or both its points lie behind the start. None of them has points to compare; the
        // closing sentence tells them apart.
        if (lage != TLageHalbGeradeKreis::hgSchneidetNicht)
            erwartePaar(paar, f.paar);
        const auto z = zeilen(geo.geoListe);
        EXPECT_EQ(z[1], "&Schnitt einer Halbgeraden mit einem Kreis");
        EXPECT_EQ(z[2], "Die Halbgerade wird zu einer Geraden ergänzt und deren Schnitt mit dem "
                        "Kreis bestimmt.");
        // The nested section for the full line follows the announcement; its points are then
        // sorted by their place on the ray.
        EXPECT_EQ(z[4], "&Schnitt einer Geraden in Parameterform und eines Kreises");
        EXPECT_EQ(z.back(), f.schluss);
    }

    // a touching point away from the start is tested against the ray after
    // the line announcing it
    TEuklidGeoR2 geo(false);
    TLageHalbGeradeKreis lage = TLageHalbGeradeKreis::hgberuehrt;
    geo.schnittHalbGeradeKreis({{-1, 1}, {1, 0}}, einheitsKreis, lage);
    const auto z = zeilen(geo.geoListe);
    // If the announcement were missing, the search would give the size of the list, and the
    // comparison below would fail because no heading can stand beyond the end.
    const long ansage = std::find(z.begin(), z.end(),
                                  "Es muss nun noch die Lage des Berührpunktes (0; 1) bzgl. der "
                                  "Halbgeraden untersucht werden.") -
                        z.begin();
    // The distance of 2 leaves room for one line between the announcement and the heading of the
    // nested section.
    EXPECT_EQ(position(z, "Lage eines Punktes bzgl. einer orientierten Strecke"), ansage + 2);
}

// Repeats the ray cases on the ellipse with the semi-axes 2 and 1. The ray from (0; -3) upwards
// meets it at the parameters 4 and 2, so (0; 1) comes before (0; -1). The ray from (1; 1) to the
// right lies on the touching line y = 1, but the touching point (0; 1) has the parameter -1 and is
// dropped.
TEST(EuklidGeoR2SchnittKreise, rayAndEllipse)
{
    const TEllipseInKoordinaten ellipse{1, 4, 0, 0, 4};
    const struct {
        const char* name;
        TGeradeR2 strahl;
        TLageHalbGeradeKreis lage;
        TPunktePaarR2 paar;
        const char* schluss;
    } faelle[] = {
        {"from the centre", {{0, 0}, {1, 0}}, TLageHalbGeradeKreis::hgSchneidetEinmal,
         {{2, 0}, {2, 0}},
         "Da nur (2; 0) auf der Halbgeraden liegt, schneidet die Halbgerade die Ellipse in diesem "
         "Punkt."},
        {"through", {{0, -3}, {0, 1}}, TLageHalbGeradeKreis::hgschneidetZweimal,
         {{0, 1}, {0, -1}},
         "Da beide Schnittpunkte auf der Halbgeraden liegen, schneidet die Halbgerade die "
         "Ellipse in diesen beiden Punkten."},
        {"touching at its start", {{2, 0}, {0, -1}}, TLageHalbGeradeKreis::hgberuehrtMitAnfang,
         {{2, 0}, {2, 0}}, "Die Halbgerade berührt die Ellipse mit ihrem Anfangspunkt:"},
        {"touching behind", {{1, 1}, {1, 0}}, TLageHalbGeradeKreis::hgSchneidetNicht, {},
         "Da dieser Berührpunkt nicht auf der Halbgeraden liegt, schneiden sich Halbgerade und "
         "Ellipse nicht."},
        {"passing", {{0, 2}, {1, 0}}, TLageHalbGeradeKreis::hgSchneidetNicht, {},
         "Da die Gerade Passante ist, schneiden sich Halbgerade und Ellipse nicht."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        TLageHalbGeradeKreis lage = TLageHalbGeradeKreis::hgberuehrt;
        const TPunktePaarR2 paar = geo.schnittHalbGeradeEllipse(f.strahl, ellipse, lage);
        EXPECT_EQ(lage, f.lage);
        if (lage != TLageHalbGeradeKreis::hgSchneidetNicht)
            erwartePaar(paar, f.paar);
        const auto z = zeilen(geo.geoListe);
        EXPECT_EQ(z[1], "&Schnitt einer Halbgeraden und einer Ellipse in Koordinatenform");
        EXPECT_EQ(z[2], "Die Halbgerade wird zu einer Geraden ergänzt und deren Schnitt mit der "
                        "Ellipse bestimmt.");
        EXPECT_EQ(z.back(), f.schluss);
    }
}

// ---- two circles ------------------------------------------------------------

TEST(EuklidGeoR2SchnittKreise, radicalLine)
{
    TEuklidGeoR2 geo(false);
    // Subtracting the circle equations leaves 2*(x2-x1)*x + 2*(y2-y1)*y = |m2|^2 - |m1|^2 + r1^2 -
    // r2^2. For these circles that is 4x = 4 + 4 - 4, and the text prints it without dividing by
    // 4.
    EXPECT_EQ(geo.schnittGeradeVonKreisen({{0, 0}, 2}, {{2, 0}, 2}),
              (TGeradeInKoordinaten{4, 0, 4}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Berechnung der \"Schnittgerade\" zweier Kreise",
                            "1. Kreis: ((x;y)-(0; 0))^2=2^2; 2. Kreis: ((x;y)-(2; 0))^2=2^2",
                            "Die Gleichung eines Kreises mit dem Mittelpunkt (xm;ym) und dem "
                            "Radius r lautet: ((x;y) - (xm;ym))^2=r^2.",
                            "Löst man die Klammern auf, so erhält man: x^2 - 2*xm*x + xm^2 + y^2 "
                            "- 2*ym*y + ym^2 = r^2.",
                            "Für den ersten Kreis ergibt sich: x^2 - (0)*x + 0 + y^2 - (0)*y + 0 "
                            "= 4",
                            "Für den zweiten Kreis ergibt sich: x^2 - (4)*x + 4 + y^2 - (0)*y + 0 "
                            "= 4",
                            "Subtrahiert man die beiden Gleichungen, so fallen die Terme x^2 und "
                            "y^2 weg und man erhält folgende Gleichung:",
                            "4*x + (0)*y = 4", "Dies ist die Gleichung einer Geraden.",
                            "Auf dieser Geraden liegen die evtl. vorhandenen Schnittpunkte der "
                            "beiden Kreise bzw. der evtl. vorhandene Berührpunkt."));

    // the line through the meeting points of two circles of different size
    EXPECT_EQ(geo.schnittGeradeVonKreisen({{1, 2}, 3}, {{4, 6}, 2}),
              (TGeradeInKoordinaten{6, 8, 52 - 5 + 9 - 4}));
    EXPECT_EQ(geo.errorText, "");

    geo.geoListe.clear();
    // With a common centre both coefficients become 0 and no line remains. The call then reports
    // error 31 and writes nothing, not even its heading.
    geo.schnittGeradeVonKreisen({{1, 1}, 1}, {{1, 1}, 3});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(31));
    EXPECT_EQ(geo.geoListe.count(), 0);
}

// Runs the whole chain for two circles: their common line, its conversion to parameter form, then
// its intersection with the first circle. The position follows from the centre distance d and the
// radii: d = 2 = 1 + 1 touches outside, d = 1 = 2 - 1 touches inside, d = 3 > 2 lies apart, and
// 0.5 + 1 < 3 lies inside.
TEST(EuklidGeoR2SchnittKreise, twoCircles)
{
    // Two circles of radius 2 with centres 2 apart meet on the line halfway, 1 from either centre,
    // so half the chord is sqrt(4 - 1).
    const long double w3 = std::sqrt(3.0L);
    const struct {
        const char* name;
        TKreisR2 k1, k2;
        TLageZweiKreise lage;
        std::vector<TVektorR2> punkte;  // in any order
    } faelle[] = {
        {"crossing", {{0, 0}, 2}, {{2, 0}, 2}, TLageZweiKreise::kreiseSchneidenSich,
         {{1, w3}, {1, -w3}}},
        {"crossing, vertical", {{0, 0}, 2}, {{0, 2}, 2}, TLageZweiKreise::kreiseSchneidenSich,
         {{w3, 1}, {-w3, 1}}},
        {"touching outside", {{0, 0}, 1}, {{2, 0}, 1}, TLageZweiKreise::beruehrenSichAussen,
         {{1, 0}}},
        {"touching inside", {{0, 0}, 2}, {{1, 0}, 1}, TLageZweiKreise::beruehrenSichInnen,
         {{2, 0}}},
        {"apart", {{0, 0}, 1}, {{3, 0}, 1}, TLageZweiKreise::liegenAuseinander, {}},
        {"one inside the other", {{0, 0}, 3}, {{0.5L, 0}, 1}, TLageZweiKreise::liegenIneinander,
         {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        // No row expects this start value, so a match below proves that the call has set the
        // position.
        TLageZweiKreise lage = TLageZweiKreise::sindVerkettet;
        const TPunktePaarR2 paar = geo.schnittZweiKreise(f.k1, f.k2, lage);
        EXPECT_EQ(lage, f.lage);
        // The number of listed points selects the check: one means a touching point returned
        // twice, two a crossing, and none leaves the pair unchecked.
        if (f.punkte.size() == 1) {
            erwartePaar(paar, {f.punkte[0], f.punkte[0]});
        } else if (f.punkte.size() == 2) {
            // The comparison of pairs depends on the order, so the expected points are swapped
            // when the result begins with the lower one. Equal y values keep the listed order.
            const bool getauscht = paar.punkt1.y < paar.punkt2.y;
            erwartePaar(paar, getauscht ? TPunktePaarR2{f.punkte[1], f.punkte[0]}
                                        : TPunktePaarR2{f.punkte[0], f.punkte[1]});
        }
        // Circles that do not meet are an ordinary result and not an error. Their common line
        // exists whenever the centres differ, so the text checks below hold for these rows too.
        EXPECT_EQ(geo.errorText, "");

        // the sections follow each other; the position test leaves no text
        const auto z = zeilen(geo.geoListe);
        EXPECT_EQ(z[1], "&Berechnung des Schnitts zweier Kreise");
        EXPECT_EQ(z[3], "&Berechnung der \"Schnittgerade\" zweier Kreise");
        const long umwandlung = position(z, "Umwandlung in die Parameterform");
        EXPECT_EQ(z[umwandlung - 2], "Diese Gerade wird mit dem 1. Kreis zum Schnitt gebracht. Dazu "
                                     "wird die Gerade zunächst in die Parameterform umgewandelt.");
        EXPECT_GT(position(z, "Schnitt eines Kreises mit einer Geraden in Parameterform"),
                  umwandlung);
        // The search from the end finds the last heading. The list also contains empty lines;
        // index 0 of an empty std::string is the null character, so they do not match.
        const auto letzte = std::find_if(z.rbegin(), z.rend(),
                                         [](const std::string& zeile) { return zeile[0] == '&'; });
        EXPECT_EQ(*letzte, "&Schnitt einer Geraden in Parameterform und eines Kreises");
    }
}

// Data without exact values (as from roots) far from the origin: the
// points are computed relative to the centre, so that they lie on the
// curves within a few roundings of their coordinates (the expanded
// equations lose every digit below 10^-2 at 10^9).
TEST(EuklidGeoR2SchnittKreise, inexactDataFarOutKeepTheirDigits)
{
    // The values have no exact binary form, and they grow to 10^9 so that rounding of the
    // coordinates dominates the error.
    for (const long double p : {1.1L, 1000.1L, 1000000.1L, 100000000.1L, 1000000000.1L}) {
        SCOPED_TRACE(static_cast<double>(p));
        TEuklidGeoR2 geo(false);
        const long double r = std::sqrt(0.3L);
        // The centres differ by (0.7; -0.5), a distance of about 0.86. That lies between the
        // difference of the radii, about 0.08, and their sum, about 1.18, so the circles cross at
        // every p.
        const TKreisR2 k1{{p, p + 0.2L}, r}, k2{{p + 0.7L, p - 0.3L}, std::sqrt(0.4L)};
        // how far a point lies off the circle: |S - m| - r, with the
        // differences of the coordinates exact
        const auto abseits = [](const TVektorR2& s, const TKreisR2& k) {
            return std::hypot(s.x - k.mittelpunkt.x, s.y - k.mittelpunkt.y) - k.radius;
        };
        // The bound grows with the coordinates, as their spacing does. With 80-bit values it is
        // about 9.5e-19 at p = 1.1 and about 8.7e-10 at 10^9.
        const long double toleranz = 8 * p * std::numeric_limits<long double>::epsilon();
        TLageZweiKreise lage = TLageZweiKreise::identisch;
        const TPunktePaarR2 paar = geo.schnittZweiKreise(k1, k2, lage);
        EXPECT_EQ(lage, TLageZweiKreise::kreiseSchneidenSich);
        for (const TVektorR2& s : {paar.punkt1, paar.punkt2}) {
            EXPECT_NEAR(static_cast<double>(abseits(s, k1)), 0, static_cast<double>(toleranz));
            EXPECT_NEAR(static_cast<double>(abseits(s, k2)), 0, static_cast<double>(toleranz));
        }
        // Both points would also pass the checks above if they were the same one; the true points
        // are about 0.8 apart.
        EXPECT_GT(std::fabs(paar.punkt1.x - paar.punkt2.x) + std::fabs(paar.punkt1.y - paar.punkt2.y), 0.1L);

        // the line through two points near the circle, and the line
        // x + 2y = c against the ellipse about m1 with semi-axes r and 2r
        TLageGeradeKreis lageGerade = TLageGeradeKreis::passante;
        // At x = p the line has the height p + 0.3, only 0.1 above the centre of k1, while the
        // radius is about 0.55. It therefore cuts the circle.
        const TPunktePaarR2 g = geo.schnittGeradeKreis(TGeradeR2{{p - 3, p}, {1, 0.1L}}, k1, lageGerade);
        EXPECT_EQ(lageGerade, TLageGeradeKreis::sekante);
        for (const TVektorR2& s : {g.punkt1, g.punkt2}) {
            EXPECT_NEAR(static_cast<double>(abseits(s, k1)), 0, static_cast<double>(toleranz));
            // on the line: (s - o) x d = 0
            EXPECT_NEAR(static_cast<double>((s.x - (p - 3)) * 0.1L - (s.y - p)), 0, static_cast<double>(toleranz));
        }
        const TEllipseR2 e{k1.mittelpunkt, r, 2 * r};
        // The right side is the value of x + 2y at the centre plus 0.1, so the line passes close
        // to the centre and cuts the ellipse twice.
        const TGeradeInKoordinaten gk{1, 2, p + 2 * (p + 0.2L) + 0.1L};
        const TPunktePaarR2 ep = geo.schnittGeradeEllipse(gk, e, lageGerade);
        EXPECT_EQ(lageGerade, TLageGeradeKreis::sekante);
        for (const TVektorR2& s : {ep.punkt1, ep.punkt2}) {
            const long double u = (s.x - e.mittelpunkt.x) / e.a, v = (s.y - e.mittelpunkt.y) / e.b;
            // Dividing by the semi-axes maps the ellipse to the unit circle. An offset of the size
            // of the tolerance along the shorter axis changes the sum by up to 2/r, about 3.7
            // times as much, hence the wider factor of 10.
            EXPECT_NEAR(static_cast<double>(u * u + v * v), 1, static_cast<double>(10 * toleranz));
        }
        // The larger x has to come first here as well, which also rules out one point returned
        // twice.
        EXPECT_GT(ep.punkt1.x, ep.punkt2.x);
    }
}

// Covers circles that share a centre, where the chain stops at the common line. The radii alone
// then decide: 1 and 2 are concentric, 2 and 2 are identical.
TEST(EuklidGeoR2SchnittKreise, twoCirclesWithOneCentre)
{
    // error 31 from the radical line stays the reported error; no line is
    // intersected and only the position of the circles is given
    TEuklidGeoR2 geo(false);
    TLageZweiKreise lage = TLageZweiKreise::sindVerkettet;
    geo.schnittZweiKreise({{1, 1}, 1}, {{1, 1}, 2}, lage);
    EXPECT_EQ(lage, TLageZweiKreise::konzentrisch);
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(31));
    // Only the outer heading is left, since the routine for the common line adds no text when it
    // fails.
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Berechnung des Schnitts zweier Kreise"));

    // The list still holds the text of the first call, so only the position is checked here.
    geo.schnittZweiKreise({{1, 1}, 2}, {{1, 1}, 2}, lage);
    EXPECT_EQ(lage, TLageZweiKreise::identisch);
}

}  // namespace test_vektorR2clss_schnittKreiseTest
