/*
 * Checks the ellipses, tangents and point positions that the geometry class computes, together
 * with the worked lines it writes along the way. Results are compared exactly where the inputs
 * lead to whole numbers, and mostly within a small tolerance where roots enter. The last test is
 * stricter: it builds the roots at high precision and expects results that have been rounded just
 * once. The tangents from a point rest on the position test, which decides between two tangents,
 * one and none. Several tests reuse one object and clear geoListe before counting lines anew.
 */
#include "linalg2d/vektorR2clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "core/exakteZahl.h"
#include "geoTestHilfen.h"

namespace test_vektorR2clss_tangentenTest {

using ::testing::ElementsAre;

TEST(EuklidGeoR2Tangenten, erzeugeEllipse)
{
    // The foci (1; -2) and (1; 6) are 8 apart, so a = 4.5 exceeds the half distance 4 and is
    // accepted. With (0; 0) and (4; 0) the half distance is 2, and a = 2 is refused because
    // equality is not enough. A fehler of 0 marks a valid ellipse.
    const struct {
        TVektorR2 f1, f2;
        long double a;
        int fehler;
    } faelle[] = {
        {{-4, 0}, {4, 0}, 5, 0},
        {{1, -2}, {1, 6}, 4.5L, 0},
        {{0, 0}, {0, 0}, 5, 23},    // equal foci
        {{0, 0}, {3, 1}, 5, 23},    // not axis-parallel
        {{0, 0}, {4, 0}, 2, 24},    // a must exceed half the focal distance
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fehler);
        TEuklidGeoR2 geo(false);
        // the record comes back in any case
        EXPECT_EQ(geo.erzeugeEllipse(f.f1, f.f2, f.a), (TEllipseInBrennpunktForm{f.f1, f.f2, f.a}));
        EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(f.fehler));
        // Building the record writes no worked lines, whether it succeeds or fails.
        EXPECT_EQ(geo.geoListe.count(), 0);
    }
}

// The direction is the radius vector turned clockwise by a quarter: (1; 0) becomes (0; -1).
// Turning keeps the length, so the direction is as long as the radius and is not normalised.
TEST(EuklidGeoR2Tangenten, erzeugeTangenteAnKreis)
{
    TEuklidGeoR2 geo(false);
    EXPECT_EQ(geo.erzeugeTangente({1, 0}, TKreisR2{{0, 0}, 1}), (TGeradeR2{{1, 0}, {0, -1}}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Erzeugen einer Tangente in einem Kreispunkt",
                            "Bestimmung der Tangente im Berührpunkt (1; 0) an den Kreis "
                            "((x;y)-(0; 0))^2=1^2:",
                            "Ortsvektor der Tangente ist der Vektor zum Berührpunkt.",
                            "Richtungsvektor der Tangente ist ein Vektor, der auf dem "
                            "Verbindungsvektor von Berührpunkt und Kreismittelpunkt senkrecht "
                            "steht: (0; -1)."));

    // the direction is perpendicular to the radius at the touching point
    const TKreisR2 k{{1, 2}, 5};
    // The radius vectors are (3; 4), (-5; 0) and (0; -5), all of length 5. Whole numbers keep the
    // scalar product and the root of 25 exact, which is why no tolerance is needed below.
    for (const TVektorR2& p : {TVektorR2{4, 6}, TVektorR2{-4, 2}, TVektorR2{1, -3}}) {
        const TGeradeR2 t = geo.erzeugeTangente(p, k);
        EXPECT_EQ(t.ortsVektor, p);
        EXPECT_EQ(geo.skalarProdukt(t.richtungsVektor, geo.vektorDifferenz(p, k.mittelpunkt)), 0);
        EXPECT_EQ(geo.betrag(t.richtungsVektor), 5);
    }
    EXPECT_EQ(geo.errorText, "");
}

// The tangent is first found in coordinate form and then converted, so its position vector need
// not be the touching point. At (2; 0) the formula gives 2x/4 = 1, the line x = 2. At (1; 1) on
// the ellipse around (1; -1) it gives 2(y+1)/4 = 1, so y = 1, and the line starts at (0; 1).
TEST(EuklidGeoR2Tangenten, erzeugeTangenteAnEllipse)
{
    TEuklidGeoR2 geo(false);
    // x = 2 at the vertex (2; 0)
    EXPECT_EQ(geo.erzeugeTangente({2, 0}, TEllipseR2{{0, 0}, 2, 1}), (TGeradeR2{{2, 0}, {0, 1}}));
    // the conversion's own section is removed
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Erzeugen der Tangente in einem Ellipsenpunkt",
                            "Bestimmung der Tangente (Koordinatenform) im Berührpunkt (2; 0) an die "
                            "Ellipse mit dem Mittelpunkt (0; 0), der Hauptachse 2 und der "
                            "Nebenachse 1:",
                            "Ist P(p1;p2) der Berührpunkt, M(m1;m2) der Mittelpunkt der Ellipse und "
                            "a bzw. b die Ellipsenachsen, so gilt für die Tangentengleichung:",
                            "(x-m1)(p1-m1)/a^2 + (y-m2)(p2-m2)/b^2 = 1",
                            "Nach Einsetzen und Umformen ergibt sich:0,5*x = 1",
                            "Die Gerade wird noch in die Parameterform (Punkt-, Richtungsform) "
                            "umgewandelt."));
    EXPECT_EQ(geo.errorText, "");

    // the upper vertex of a shifted ellipse: y = 1
    EXPECT_EQ(geo.erzeugeTangente({1, 1}, TEllipseR2{{1, -1}, 3, 2}), (TGeradeR2{{0, 1}, {1, 0}}));

    // a point in general position: the tangent touches, its direction is
    // that of the curve (-a*sin t; b*cos t)
    const TEllipseR2 e{{1, -1}, 3, 2};
    const long double t = 1.0L;
    // The point comes from the parameter form of the ellipse, so it lies on the curve up to
    // rounding for any t.
    const TVektorR2 p{1 + 3 * std::cos(t), -1 + 2 * std::sin(t)};
    const TGeradeR2 g = geo.erzeugeTangente(p, e);
    const TVektorR2 d{-3 * std::sin(t), 2 * std::cos(t)};
    // The cross product is zero for parallel vectors whatever their length or sign, so the test
    // does not depend on how the direction is scaled.
    EXPECT_NEAR(static_cast<double>(g.richtungsVektor.x * d.y - g.richtungsVektor.y * d.x), 0, 1e-15);
    // As the line may start anywhere on the tangent, the vector from its start to p has to be
    // parallel to the curve's direction as well.
    const TVektorR2 w = geo.vektorDifferenz(p, g.ortsVektor);
    EXPECT_NEAR(static_cast<double>(w.x * d.y - w.y * d.x), 0, 1e-15);

    // the centre gives no line
    geo.geoListe.clear();
    // At the centre both p1-m1 and p2-m2 are 0, which leaves 0 = 1 in place of a line equation.
    // The result is the null record with error 2.
    EXPECT_EQ(geo.erzeugeTangente({1, -1}, e), TGeradeR2{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(2));
    // The successful call at (2; 0) also writes seven lines, so this failure does not shorten the
    // list.
    EXPECT_EQ(geo.geoListe.count(), 7);
}

TEST(EuklidGeoR2Tangenten, lagePunktKreis)
{
    const struct {
        TVektorR2 p;
        TPunktLage lage;
        const char* schluss;
    } faelle[] = {
        {{1, 0}, TPunktLage::liegtAuf,
         "Da der Abstand gleich dem Kreisradius ist, liegt der Punkt auf dem Kreis."},
        {{0.5L, std::sqrt(0.75L)}, TPunktLage::liegtAuf,
         "Da der Abstand gleich dem Kreisradius ist, liegt der Punkt auf dem Kreis."},
        {{0.5L, 0}, TPunktLage::liegtInnen,
         "Da der Abstand kleiner als Kreisradius ist, liegt der Punkt im Kreisinneren."},
        {{0, 0}, TPunktLage::liegtInnen,
         "Da der Abstand kleiner als Kreisradius ist, liegt der Punkt im Kreisinneren."},
        {{2, 0}, TPunktLage::liegtAussen,
         "Da der Abstand größer als Kreisradius ist, liegt der Punkt im Kreisäußeren."},
    };
    for (const auto& f : faelle) {
        TEuklidGeoR2 geo(false);
        SCOPED_TRACE(geo.vektorToStr(f.p));
        EXPECT_EQ(geo.lagePunktKreis(f.p, TKreisR2{{0, 0}, 1}), f.lage);
        const auto texte = zeilen(geo.geoListe);
        // The count is asserted before the indexes up to 7 are used. The distance calculation is a
        // section nested inside this one, with its heading at index 4, and the conclusion follows
        // it as the last line.
        ASSERT_EQ(texte.size(), 8u);
        EXPECT_EQ(texte[1], "&Lage von Punkt und Kreis");
        EXPECT_EQ(texte[2], "Berechnung des Abstandes des Punktes " + geo.vektorToStr(f.p, 2) +
                                " vom Kreismittelpunkt.");
        EXPECT_EQ(texte[4], "&Abstand zweier Punkte");
        EXPECT_EQ(texte[7], f.schluss);
    }
}

// The touching points are where the given circle meets the Thales circle over the segment from P
// to the centre. Here that circle has centre (1; 0) and radius 1; subtracting the two circle
// equations leaves 2x = 1, so x = 0.5 and y = +-sqrt(0.75). The point with positive y belongs to
// gerade1.
TEST(EuklidGeoR2Tangenten, erzeugeTangentenFromAnOutsidePoint)
{
    TEuklidGeoR2 geo(false);
    const TGeradenPaarR2 t = geo.erzeugeTangenten({2, 0}, TKreisR2{{0, 0}, 1});
    const long double w = std::sqrt(0.75L);
    // each tangent starts at its touching point and points towards P
    EXPECT_NEAR(static_cast<double>(t.gerade1.ortsVektor.x), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(t.gerade1.ortsVektor.y), static_cast<double>(w), 1e-15);
    EXPECT_NEAR(static_cast<double>(t.gerade2.ortsVektor.x), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(t.gerade2.ortsVektor.y), static_cast<double>(-w), 1e-15);
    for (const TGeradeR2& g : {t.gerade1, t.gerade2}) {
        // The direction is the full vector from the touching point to P, not a unit vector, so
        // adding it once must land on P.
        const TVektorR2 ziel = geo.vektorSumme(g.ortsVektor, g.richtungsVektor);
        EXPECT_NEAR(static_cast<double>(ziel.x), 2, 1e-15);
        EXPECT_NEAR(static_cast<double>(ziel.y), 0, 1e-15);
    }
    EXPECT_EQ(geo.errorText, "");

    const auto texte = zeilen(geo.geoListe);
    // Only the opening lines are compared as a block. The nested sections follow, so later lines
    // are looked up by index or by their text.
    EXPECT_THAT(std::vector<std::string>(texte.begin(), texte.begin() + 4),
                ElementsAre("", "&Erzeugen der Tangente/n von einem Punkt an einen Kreis",
                            "Da (2; 0) im Kreisäußeren liegt, existieren zwei Tangenten, die sich "
                            "wie folgt berechnen lassen:",
                            "Es wird der Thaleskreises über der Verbindungsstrecke des gegebenen "
                            "Punktes mit dem Kreismittelpunkt bestimmt."));
    EXPECT_EQ(texte[5], "&Erzeugen des Thaleskreises über der Verbindungsstrecke zweier gegebener "
                        "Punkte");
    // The worked line shows two decimals with a comma, so sqrt(0.75) = 0.866... appears as 0,87,
    // while the returned points keep their full precision.
    EXPECT_EQ(texte.back(), "Die Schnittpunkte sind (0,50; 0,87) und (0,50; -0,87)");
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Ergebnis: ((x;y)-(1; 0))^2=1^2"), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(),
                        "Die Schnittpunkte des Thaleskreises mit dem gegebene Kreis, sind die "
                        "Berührpunkte der Tangenten."),
              texte.end());
    // the position test's lines are removed
    EXPECT_EQ(std::find(texte.begin(), texte.end(), "&Lage von Punkt und Kreis"), texte.end());
}

// Points on several sides of a circle that is not centred at the origin. For (-2; -6) the distance
// to the centre is 5, so with radius 3 the tangent section has length 4.
TEST(EuklidGeoR2Tangenten, erzeugeTangentenTouchTheCircle)
{
    const TKreisR2 k{{1, -2}, 3};
    for (const TVektorR2& p : {TVektorR2{7, -2}, TVektorR2{-4, 3}, TVektorR2{1.5L, 6}, TVektorR2{-2, -6}}) {
        TEuklidGeoR2 geo(false);
        SCOPED_TRACE(geo.vektorToStr(p));
        const TGeradenPaarR2 t = geo.erzeugeTangenten(p, k);
        for (const TGeradeR2& g : {t.gerade1, t.gerade2}) {
            // the touching point is on the circle and the radius to it is
            // perpendicular to the tangent, which passes through p
            const TVektorR2 radius = geo.vektorDifferenz(g.ortsVektor, k.mittelpunkt);
            EXPECT_NEAR(static_cast<double>(geo.betrag(radius)), 3, 1e-14);
            // The scalar product multiplies rounding errors by the lengths of both vectors, hence
            // a wider tolerance than for the lengths and coordinates.
            EXPECT_NEAR(static_cast<double>(geo.skalarProdukt(radius, g.richtungsVektor)), 0, 1e-13);
            const TVektorR2 ziel = geo.vektorSumme(g.ortsVektor, g.richtungsVektor);
            EXPECT_NEAR(static_cast<double>(ziel.x), static_cast<double>(p.x), 1e-14);
            EXPECT_NEAR(static_cast<double>(ziel.y), static_cast<double>(p.y), 1e-14);
        }
        // Without this check the same tangent returned twice would pass everything in the loop.
        EXPECT_FALSE(geo.sindIdentisch(t.gerade1.ortsVektor, t.gerade2.ortsVektor));
        EXPECT_EQ(geo.errorText, "");
    }
}

// For P on the circle the touching point is P itself, and a vector from it to P would be zero. The
// direction therefore comes from the tangent in a circle point, turned from the radius, and both
// places of the pair hold the same line.
TEST(EuklidGeoR2Tangenten, erzeugeTangentenOnAndInsideTheCircle)
{
    TEuklidGeoR2 geo(false);
    const TGeradenPaarR2 t = geo.erzeugeTangenten({1, 0}, TKreisR2{{0, 0}, 1});
    EXPECT_EQ(t.gerade1, (TGeradeR2{{1, 0}, {0, -1}}));
    EXPECT_EQ(t.gerade2, t.gerade1);
    const auto texte = zeilen(geo.geoListe);
    EXPECT_THAT(std::vector<std::string>(texte.begin(), texte.begin() + 5),
                ElementsAre("", "&Erzeugen der Tangente/n von einem Punkt an einen Kreis",
                            "Da (1; 0) auf dem Kreis liegt, existiert nur eine Tangente.", "",
                            "&Erzeugen einer Tangente in einem Kreispunkt"));
    // Three lines of the outer section plus the five that erzeugeTangente writes for a circle
    // point; the position test has left none.
    EXPECT_EQ(texte.size(), 8u);

    // inside there is no tangent: the position test says why, and both
    // lines are the null record (no direction)
    geo.geoListe.clear();
    EXPECT_EQ(geo.erzeugeTangenten({0.5L, 0}, TKreisR2{{0, 0}, 1}), TGeradenPaarR2{});
    // Unlike the outside case, the position test's section stays in the list here, because it is
    // the explanation for the missing tangents.
    const auto innen = zeilen(geo.geoListe);
    EXPECT_EQ(innen[3], "&Lage von Punkt und Kreis");
    EXPECT_EQ(innen.back(), "Da der Abstand kleiner als Kreisradius ist, liegt der Punkt im "
                            "Kreisinneren.");
    // A point inside is not treated as an error, so a caller recognises it by the null lines and
    // not by errorText.
    EXPECT_EQ(geo.errorText, "");
}

// 2x^2 + 3y^2 = 6 typed in coordinate form has the semi-axes sqrt(3) and
// sqrt(2). The tangents from P(2; 1) touch it where its polar 4x + 3y = 6
// meets it, at ((12 +- 3 sqrt(5))/11; (6 -+ 4 sqrt(5))/11): the polar's
// common points and the vectors from them to P are those numbers rounded
// once, although the semi-axes are roots.
TEST(EuklidGeoR2Tangenten, tangentsFromAPointToAnEllipseWithRootSemiAxes)
{
    TEuklidGeoR2 geo(false);
    const TEllipseInKoordinaten k{2, 3, 0, 0, 6, exaktAnteil({2, 3, 0, 0, 6}, {2, 3, 0, 0, 6})};
    const TEllipseR2 e = geo.ellipseInKoordinatenToEllipseR2(k);
    ASSERT_EQ(geo.errorText, "");
    const TVektorR2 p = TEuklidGeoR2::punktGerundet(2, 1);
    // 300 bits are far more than a long double holds, so the roots carry no error that matters
    // before gerundet makes the one rounding.
    mpf_class w5(5, 300);
    w5 = sqrt(w5);
    // The factor b may be negative, which turns the sign once more: wert(10, -3, 1) is (10 - 3
    // sqrt(5))/11.
    const auto wert = [&](int a, int b, int vorzeichen) {
        // (a + vorzeichen * b sqrt(5)) / 11
        mpf_class x(b, 300);
        x *= w5;
        // GMP's operators yield expression objects of different types for sum and difference, so
        // both branches are turned into mpf_class to give the conditional one type.
        x = vorzeichen > 0 ? mpf_class(a + x) : mpf_class(a - x);
        x /= 11;
        return gerundet(mpq_class(x));
    };
    // punkt1 with the larger x
    const TPunktePaarR2 soll{{wert(12, 3, 1), wert(6, 4, -1)}, {wert(12, 3, -1), wert(6, 4, 1)}};
    // The vectors to P are worked out from the roots and not from the rounded points, which would
    // round twice. For the first one, 2 - (12 + 3 sqrt(5))/11 = (10 - 3 sqrt(5))/11 and 1 - (6 - 4
    // sqrt(5))/11 = (5 + 4 sqrt(5))/11.
    const TPunktePaarR2 zuP{{wert(10, -3, 1), wert(5, 4, 1)}, {wert(10, 3, 1), wert(5, -4, 1)}};

    TLageGeradeKreis lage = TLageGeradeKreis::passante;
    const TPunktePaarR2 s = geo.schnittGeradeEllipse(geo.erzeugePolare(p, e), e, lage);
    EXPECT_EQ(lage, TLageGeradeKreis::sekante);
    // Plain equality is intended in these comparisons: a result that differs in the last place has
    // been rounded more than once.
    EXPECT_EQ(s.punkt1.x, soll.punkt1.x);
    EXPECT_EQ(s.punkt1.y, soll.punkt1.y);
    EXPECT_EQ(s.punkt2.x, soll.punkt2.x);
    EXPECT_EQ(s.punkt2.y, soll.punkt2.y);

    // in the order nearest the given pair
    for (const bool vertauscht : {false, true}) {
        SCOPED_TRACE(vertauscht);
        // The pair passed in settles which point is returned first. In the second round it is
        // given reversed, and the answer is swapped back below so that the same expected values
        // serve both rounds.
        const auto b = geo.polarenPunkteEllipse(
            p, e, vertauscht ? TPunktePaarR2{soll.punkt2, soll.punkt1} : soll);
        // Reading through an empty optional would be undefined, so the test has to end here if
        // there is no result.
        ASSERT_TRUE(b.has_value());
        const TPunktePaarR2 punkte = vertauscht ? TPunktePaarR2{b->punkte.punkt2, b->punkte.punkt1} : b->punkte;
        const TPunktePaarR2 richtungen = vertauscht ? TPunktePaarR2{b->zuP.punkt2, b->zuP.punkt1} : b->zuP;
        EXPECT_EQ(punkte.punkt1.x, soll.punkt1.x);
        EXPECT_EQ(punkte.punkt1.y, soll.punkt1.y);
        EXPECT_EQ(punkte.punkt2.x, soll.punkt2.x);
        EXPECT_EQ(punkte.punkt2.y, soll.punkt2.y);
        EXPECT_EQ(richtungen.punkt1.x, zuP.punkt1.x);
        EXPECT_EQ(richtungen.punkt1.y, zuP.punkt1.y);
        EXPECT_EQ(richtungen.punkt2.x, zuP.punkt2.x);
        EXPECT_EQ(richtungen.punkt2.y, zuP.punkt2.y);
    }
    // P inside: no tangent
    EXPECT_FALSE(geo.polarenPunkteEllipse(TEuklidGeoR2::punktGerundet(1, 0), e, soll).has_value());
}

}  // namespace test_vektorR2clss_tangentenTest
