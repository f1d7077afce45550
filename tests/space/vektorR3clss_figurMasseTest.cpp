// Measures of plane figures in space (regular n-gon, circle, triangle,
// quadrilateral, trapezium, kite) and the special lines, points and circles
// of triangles and quadrilaterals.

#include "space/vektorR3clss.h"

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Utils.h"
#include "raumTestHilfen.h"

namespace test_vektorR3clss_figurMasseTest {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

class EuklidGeoR3FigurMasse : public ::testing::Test {
protected:
    TEuklidGeoR3 geo{false};

    // The point lies in the circle's plane and at its radius from the centre.
    void erwarteAufKreis(const TKreisR3& k, const TVektorR3& p)
    {
        const TVektorR3 n = geo.normalenVektor(k.ebene);
        const TVektorR3 d = geo.vektorDifferenz(p, k.ebene.ortsVektor);
        EXPECT_NEAR(double(geo.skalarProdukt(n, d) / geo.betrag(n)), 0, 1e-15);
        EXPECT_NEAR(double(geo.betrag(geo.vektorDifferenz(p, k.mittelpunkt))), double(k.radius),
                    1e-15);
    }
};

}  // namespace

TEST_F(EuklidGeoR3FigurMasse, regularHexagonOfSideOne)
{
    const TNeckR3 sechseck{{}, 6, {}, 1};
    const struct {
        const char* name;
        std::function<long double()> mass;
        long double wert;
    } faelle[] = {
        {"umfang", [&] { return geo.umfang(sechseck); }, 6},
        {"winkel", [&] { return geo.winkel(sechseck); }, 2 * pi / 3},
        {"mittelPunktsWinkel", [&] { return geo.mittelPunktsWinkel(sechseck); }, pi / 3},
        {"radiusUmkreis", [&] { return geo.radiusUmkreis(sechseck); }, 1},
        {"radiusInkreis", [&] { return geo.radiusInkreis(sechseck); }, std::sqrt(3.0L) / 2},
        {"flaechenInhalt", [&] { return geo.flaechenInhalt(sechseck); }, 3 * std::sqrt(3.0L) / 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(double(f.mass()), double(f.wert), 1e-15);
    }
    // The area keeps the texts of the inradius and of its central angle.
    geo.geoListe.clear();
    geo.flaechenInhalt(sechseck);
    EXPECT_THAT(ueberschriften(geo.geoListe),
                ElementsAre("Flächeninhalt A eines regelmäßigen n-Ecks",
                            "Inkreisradius i eines regelmäßigen n-Ecks",
                            "Mittelpunktswinkel alpha eines regelmäßigen n-Ecks"));
}

TEST_F(EuklidGeoR3FigurMasse, perimetersAndCircle)
{
    // A 3-4-5 triangle and a 2 x 1 rectangle in a slanted plane.
    EXPECT_NEAR(double(geo.umfang(TDreieckR3{{1, 1, 1}, {1, 5, 1}, {1, 1, 4}})), 12, 1e-15);
    EXPECT_NEAR(double(geo.umfang(TViereckR3{{0, 0, 0}, {2, 0, 0}, {2, 1, 1}, {0, 1, 1}})),
                4 + 2 * std::sqrt(2.0), 1e-15);
    const TKreisR3 kreis{{}, {}, 1.5L};
    EXPECT_NEAR(double(geo.umfang(kreis)), double(3 * pi), 1e-15);
    EXPECT_NEAR(double(geo.flaecheninhalt(kreis)), double(2.25L * pi), 1e-15);
    // Only the headings and rule lines: the distance texts are cut back.
    geo.geoListe.clear();
    geo.umfang(TDreieckR3{{0, 0, 0}, {3, 0, 0}, {0, 4, 0}});
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Umfang eines Dreiecks", "Der Umfang ist die Summe der 3 Seitenlängen"));
}

TEST_F(EuklidGeoR3FigurMasse, areaOfPointLists)
{
    const struct {
        const char* name;
        TVektorR3Feld flaeche;
        long double inhalt;
    } faelle[] = {
        {"triangle", {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}, 6},
        {"trapezium", {{0, 0, 0}, {4, 0, 0}, {3, 2, 0}, {1, 2, 0}}, 6},
        // A triangle in a slanted plane: half the cross product |(0,-2,2) x (2,0,2)|.
        {"slanted", {{1, 2, 0}, {1, 0, 2}, {3, 2, 2}}, std::sqrt(12.0L)},
        {"five points", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 6, 0}, {0, 4, 0}}, 0},
        {"two points", {{0, 0, 0}, {4, 0, 0}}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        geo.geoListe.clear();
        EXPECT_NEAR(double(geo.flaechenInhalt(f.flaeche)), double(f.inhalt), 1e-15);
        EXPECT_EQ(zeilen(geo.geoListe).back(),
                  "Ergebnis: " + floatToDezimalStr(geo.flaechenInhalt(f.flaeche)));
    }

    geo.geoListe.clear();
    geo.flaechenInhalt(TDreieckR3{{0, 0, 0}, {4, 0, 0}, {0, 3, 0}});
    const auto z = zeilen(geo.geoListe);
    EXPECT_EQ(z[1], "&Flächeninhalt eines Dreiecks");
    EXPECT_THAT(z, Contains("Ergebnis h=3"));
    // The distance text of the base side is cut back: the sentence follows
    // straight on and the result closes the list.
    ASSERT_GE(z.size(), 2u);
    EXPECT_EQ(z[z.size() - 2], "Der Flächeninhalt ist das Produkt aus Länge von P1P2 (=4) und h/2.");
    EXPECT_EQ(z.back(), "Ergebnis: 6");

    geo.geoListe.clear();
    geo.flaechenInhalt(TViereckR3{{0, 0, 0}, {4, 0, 0}, {3, 2, 0}, {1, 2, 0}});
    EXPECT_EQ(zeilen(geo.geoListe)[zeilen(geo.geoListe).size() - 2],
              "Der Flächeninhalt ist das Produkt aus der Länge der Mittellinie(P1P2+P3P4)/2=(4+2)/2 "
              "und der Höhe h.");

    // The kite area uses only the diagonals.
    EXPECT_NEAR(double(geo.flaechenInhaltDrachen({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}})), 4,
                1e-15);
    EXPECT_NEAR(double(geo.flaechenInhaltDrachen({{0, 0, 0}, {1, 1, 0}, {0, 3, 0}, {-1, 1, 0}})), 3,
                1e-15);
}

TEST_F(EuklidGeoR3FigurMasse, triangleCentresAndAngles)
{
    const TDreieckR3 d{{0, 0, 0}, {4, 0, 0}, {0, 3, 0}};
    erwartePunkt(geo.schwerpunkt(d), {4.0L / 3, 1, 0});
    // The orthocentre of a right triangle is the vertex of the right angle.
    erwartePunkt(geo.hoehenSchnittPunkt(d), {0, 0, 0}, 1e-15);
    // An acute triangle: A(0;0), B(4;0), C(1;3) has its orthocentre at (1;1).
    erwartePunkt(geo.hoehenSchnittPunkt(TDreieckR3{{0, 0, 2}, {4, 0, 2}, {1, 3, 2}}), {1, 1, 2},
                 1e-15);

    const TDreiecksWinkel w = geo.dreiecksWinkel(d);
    EXPECT_NEAR(double(w.alpha), double(pi / 2), 1e-15);
    EXPECT_NEAR(double(w.beta), double(std::atan2(3.0L, 4.0L)), 1e-15);
    // The three angles add up to pi within the rounding of their sum.
    EXPECT_LE(std::fabs(w.alpha + w.beta + w.gamma - pi), 4 * std::numeric_limits<long double>::epsilon() * pi);

    const TGeradeR3 sh = geo.seitenHalbierende({{4, 0, 0}, {0, 3, 0}}, {0, 0, 0});
    erwartePunkt(sh.ortsVektor, {0, 0, 0});
    erwartePunkt(sh.richtungsVektor, {2, 1.5L, 0});
    // The altitude from C onto AB runs along the y axis.
    const TGeradeR3 hl = geo.hoehenLinie({{0, 0, 0}, {4, 0, 0}}, {1, 3, 0});
    erwartePunkt(hl.ortsVektor, {1, 3, 0});
    EXPECT_NEAR(double(hl.richtungsVektor.x), 0, 1e-15);
    EXPECT_NEAR(double(hl.richtungsVektor.z), 0, 1e-15);
}

TEST_F(EuklidGeoR3FigurMasse, degenerateTrianglesAndSegmentsAreRefused)
{
    const TDreieckR3 kollinear{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    const struct {
        const char* name;
        std::function<bool()> nullErgebnis;
        int fehler;
    } faelle[] = {
        {"schwerpunkt", [&] { return geo.schwerpunkt(kollinear) == TVektorR3{}; }, 23},
        {"dreiecksWinkel", [&] { return geo.dreiecksWinkel(kollinear) == TDreiecksWinkel{}; }, 23},
        {"dreieckInkreis", [&] { return geo.dreieckInkreis(kollinear) == TKreisR3{}; }, 23},
        {"seitenHalbierende",
         [&] { return geo.seitenHalbierende({{1, 1, 1}, {1, 1, 1}}, {0, 0, 0}) == TGeradeR3{}; }, 8},
        {"hoehenLinie",
         [&] { return geo.hoehenLinie({{1, 1, 1}, {1, 1, 1}}, {0, 0, 0}) == TGeradeR3{}; }, 8},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        geo.errorText.clear();
        geo.geoListe.clear();
        EXPECT_TRUE(f.nullErgebnis());
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(f.fehler));
        EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());
    }
}

TEST_F(EuklidGeoR3FigurMasse, incircleLiesInTheTrianglesPlane)
{
    // The 3-4-5 triangle lifted into the plane z = y.
    const TDreieckR3 d{{0, 0, 0}, {4, 0, 0}, {0, 3, 3}};
    const TKreisR3 k = geo.dreieckInkreis(d);
    EXPECT_EQ(geo.errorText, "");
    // Sides 4, 3*sqrt(2), sqrt(34), area 6*sqrt(2): r = 2*area/perimeter.
    const long double umfang = 4 + 3 * std::sqrt(2.0L) + std::sqrt(34.0L);
    EXPECT_NEAR(double(k.radius), double(2 * 6 * std::sqrt(2.0L) / umfang), 1e-15);
    erwartePunkt(k.ebene.ortsVektor, d.punkt1);
    // The centre lies in the plane and at distance r from all three sides.
    erwarteAufKreis({k.ebene, k.mittelpunkt, 0}, k.mittelpunkt);
    for (const TPunktePaarR3& seite : {TPunktePaarR3{d.punkt1, d.punkt2}, {d.punkt2, d.punkt3},
                                       {d.punkt3, d.punkt1}})
        EXPECT_NEAR(double(geo.abstandPunktStrecke(k.mittelpunkt, seite)), double(k.radius), 1e-15);

    geo.geoListe.clear();
    geo.dreieckInkreis(TDreieckR3{{0, 0, 0}, {4, 0, 0}, {0, 3, 0}});
    const auto z = zeilen(geo.geoListe);
    EXPECT_EQ(z.front(), "Der Mittelpunkt des Inkreises ist der Schnittpunkt zweier Winkelhalbierenden");
    EXPECT_EQ(z.back(), "Der Radius des Inkreises ist der Abstand seines Mittelpunktes von einer "
                        "Dreiecksseite:1");
    EXPECT_THAT(z, Contains("Der Schnittpunkt der beiden Winkelhalbierenden (1; 1; 0) ist der "
                            "Mittelpunkt des Inkreises."));
}

TEST_F(EuklidGeoR3FigurMasse, circlesOfQuadrilaterals)
{
    // Rectangle 4 x 2 in the plane z = 1.
    const TViereckR3 rechteck{{0, 0, 1}, {4, 0, 1}, {4, 2, 1}, {0, 2, 1}};
    const TKreisR3 u = geo.rechtEckUmkreis(rechteck);
    erwartePunkt(u.mittelpunkt, {2, 1, 1});
    for (const TVektorR3& p : {rechteck.punkt1, rechteck.punkt2, rechteck.punkt3, rechteck.punkt4})
        erwarteAufKreis(u, p);

    // Rhombus with the diagonals 4 and 2: inradius 2/sqrt(5).
    const TKreisR3 i = geo.rauteInkreis({{-2, 0, 0}, {0, -1, 0}, {2, 0, 0}, {0, 1, 0}});
    erwartePunkt(i.mittelpunkt, {0, 0, 0});
    EXPECT_NEAR(double(i.radius), double(2 / std::sqrt(5.0L)), 1e-15);

    // Kite (0;0), (1;1), (0;3), (-1;1): the centre on the axis x = 0 at
    // equal distance from the lines y = x and 2x + y = 3.
    const TKreisR3 dk = geo.drachenInKreis({{0, 0, 0}, {1, 1, 0}, {0, 3, 0}, {-1, 1, 0}});
    const long double c = 3 * std::sqrt(2.0L) / (std::sqrt(5.0L) + std::sqrt(2.0L));
    erwartePunkt(dk.mittelpunkt, {0, c, 0}, 1e-15);
    EXPECT_NEAR(double(dk.radius), double(c / std::sqrt(2.0L)), 1e-15);
}

TEST_F(EuklidGeoR3FigurMasse, kiteCircumcircleOnlyWithRightAngles)
{
    // Right angles at punkt2 and punkt4: the circle passes through all four.
    const TViereckR3 recht{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {1, -1, 0}};
    const TKreisR3 k = geo.drachenUmkreis(recht);
    EXPECT_EQ(geo.errorText, "");
    for (const TVektorR3& p : {recht.punkt1, recht.punkt2, recht.punkt3, recht.punkt4})
        erwarteAufKreis(k, p);
    // A square is such a kite as well.
    const TViereckR3 quadrat{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    geo.drachenUmkreis(quadrat);
    EXPECT_EQ(geo.errorText, "");

    // Without right angles at punkt2 and punkt4 there is no circumcircle.
    geo.geoListe.clear();
    EXPECT_EQ(geo.drachenUmkreis({{0, 0, 0}, {1, 1, 0}, {0, 3, 0}, {-1, 1, 0}}), TKreisR3{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(30));
    EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());
}

}  // namespace test_vektorR3clss_figurMasseTest
