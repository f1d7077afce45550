// Where a point lies with respect to a plane and a line, and its signed
// distance from a plane, in the coordinate and the parameter form.

#include "space/vektorR3clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_lageAbstaendeTest {

using ::testing::ElementsAre;

TEST(EuklidGeoR3Lage, pointAndPlaneInBothForms)
{
    TEuklidGeoR3 geo(false);
    const TEbeneInKoordinaten k{1, 1, 1, 3};
    // The same plane x + y + z = 3 through (3; 0; 0).
    const TEbeneR3 p{{3, 0, 0}, {-1, 1, 0}, {-1, 0, 1}};
    // Directions (1; 0; 0) and (0; 0; 1): the y equation reads 0 = 0.
    const TEbeneR3 xz{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Directions (0; 1; 0) and (0; 0; 1): the x equation reads 0 = 0.
    const TEbeneR3 yz{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const struct {
        TVektorR3 punkt;
        TPunktLage koordinaten;
        TPunktLage parameter;
    } faelle[] = {
        {{1, 1, 1}, TPunktLage::liegtAuf, TPunktLage::liegtAuf},
        // 1e-11 off the plane is off it: far beyond the rounding.
        {{1, 1, 1.00000000001L}, TPunktLage::liegtNichtAuf, TPunktLage::liegtNichtAuf},
        {{1, 1, 2}, TPunktLage::liegtNichtAuf, TPunktLage::liegtNichtAuf},
        {{0, 0, 3}, TPunktLage::liegtAuf, TPunktLage::liegtAuf},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.punkt));
        EXPECT_EQ(geo.lagePunktEbene(f.punkt, k), f.koordinaten);
        EXPECT_EQ(geo.lagePunktEbene(f.punkt, p), f.parameter);
    }
    EXPECT_EQ(geo.lagePunktEbene({4, 0, 7}, xz), TPunktLage::liegtAuf);
    EXPECT_EQ(geo.lagePunktEbene({4, 1, 7}, xz), TPunktLage::liegtNichtAuf);
    EXPECT_EQ(geo.lagePunktEbene({0, 5, -2}, yz), TPunktLage::liegtAuf);
    EXPECT_EQ(geo.lagePunktEbene({1, 5, -2}, yz), TPunktLage::liegtNichtAuf);

    geo.geoListe.clear();
    EXPECT_EQ(geo.lagePunktEbene({4, 0, 7}, xz), TPunktLage::liegtAuf);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Bestimmung der Lage eines Punktes bzgl. einer Ebene in Parameterform",
                            "Punkt: (4; 0; 7); Ebene: (x;y;z)=(0; 0; 0)+r*(1; 0; 0)+s*(0; 0; 1)",
                            "Die Koordinaten des Punktes werden in die Ebenengleichung eingesetzt. Es "
                            "ergeben sich drei Gleichungen mit 2 Variablen.",
                            "Aus den y-Koordinaten ergibt sich die Gleichung 0*r+0*s=0",
                            "Daher wird das Gleichungssystem, welches sich aus den x- und z-Koordinaten "
                            "ergibt, gelöst.",
                            "Es existiert eine eindeutige Lösung mit r=4 und s=7.",
                            "Der Punkt liegt somit in der Ebene."));
}

// The comparisons of lengths, distances, right angles and a point in a
// plane on inexact data (whole numbers times sqrt(2)*S) at the sizes
// S = 1e-9, 1 and 1e12, around points up to sqrt(2)*1e9*S from the origin:
// what is equal in exact arithmetic is equal whatever the positions'
// rounding, and a miss of 1e-9 of the figure and its place is a miss at
// every offset.
TEST(EuklidGeoR3Lage, comparisonsRelativeAtEverySizeAndOffset)
{
    TEuklidGeoR3 geo(false);
    std::mt19937 zufall(1184);
    std::uniform_int_distribution<int> wert(-9, 9);
    const long double wurzel2 = std::sqrt(2.0L);
    int faelle = 0;
    for (const long double groesse : {1e-9L, 1.0L, 1e12L}) {
        for (const long double abstand : {0.0L, 1e9L}) {
            const long double f = wurzel2 * groesse;
            for (int i = 0; i < 100; ++i) {
                const auto punkt = [&](long double x, long double y, long double z) {
                    return TVektorR3{x * f, y * f, z * f};
                };
                const long double ox = abstand + wert(zufall), oy = abstand + wert(zufall), oz = wert(zufall);
                const TVektorR3 o = punkt(ox, oy, oz);
                // u = (3; 4; 12) in some order and sign, |u| = 13; v is
                // perpendicular to u.
                const int s = wert(zufall) < 0 ? -1 : 1;
                const long double ux = 3 * s, uy = 4, uz = 12;
                const TVektorR3 a = punkt(ox + ux, oy + uy, oz + uz);
                const TVektorR3 c = punkt(ox + 4, oy - 3 * s, oz);
                // The same length from another corner: (12; 3; 4).
                const TVektorR3 a2 = punkt(ox - 5, oy + 7, oz - 1);
                const TVektorR3 b2 = punkt(ox - 5 + 12, oy + 7 + 3 * s, oz - 1 + 4);
                SCOPED_TRACE(testing::Message() << double(groesse) << " " << double(abstand) << " " << i);
                EXPECT_EQ(geo.vergleicheStrecken(o, a, a2, b2), 0);
                EXPECT_EQ(geo.vergleicheAbstand(o, a, 13 * f), 0);
                EXPECT_TRUE(geo.rechterWinkel(a, o, c));
                // the plane through o with the normal u holds c
                const long double d = ux * f * o.x + uy * f * o.y + uz * f * o.z;
                EXPECT_TRUE(geo.erfuelltGleichung(TEbeneInKoordinaten{ux * f, uy * f, uz * f, d}, c));
                // 1e-9 off, of the figure and of its place
                const long double daneben = 1e-9L * (13 + abstand) * f;
                const TVektorR3 weiter{a.x + daneben, a.y, a.z};
                EXPECT_EQ(geo.vergleicheStrecken(o, weiter, a2, b2), ux > 0 ? 1 : -1);
                EXPECT_EQ(geo.vergleicheAbstand(o, a, 13 * f + daneben), -1);
                EXPECT_FALSE(geo.rechterWinkel(weiter, o, c));
                EXPECT_FALSE(geo.erfuelltGleichung(TEbeneInKoordinaten{ux * f, uy * f, uz * f, d},
                                                   TVektorR3{c.x, c.y, c.z + daneben}));
                ++faelle;
            }
        }
    }
    EXPECT_EQ(faelle, 600);
}

TEST(EuklidGeoR3Lage, pointAndLine)
{
    TEuklidGeoR3 geo(false);
    const TGeradeR3 g{{1, 0, 0}, {1, 2, 3}};
    EXPECT_EQ(geo.lagePunktGerade({3, 4, 6}, g), TPunktLage::liegtAuf);
    EXPECT_EQ(geo.lagePunktGerade({1, 0, 0}, g), TPunktLage::liegtAuf);  // the ortsVektor itself
    EXPECT_EQ(geo.lagePunktGerade({3, 4, 7}, g), TPunktLage::liegtNichtAuf);
    EXPECT_EQ(zeilen(geo.geoListe).back(),
              "Da d = (2; 4; 7) und der Richtungsvektor der Geraden g = (1; 2; 3) keine Vielfache "
              "voneinander sind, liegt P nicht auf der Geraden.");
}

TEST(EuklidGeoR3Abstaende, signedDistanceOfPointAndPlane)
{
    TEuklidGeoR3 geo(false);
    const struct {
        TVektorR3 punkt;
        TEbeneInKoordinaten ebene;
        TEbeneR3 parameterForm;
        long double abstand;
    } faelle[] = {
        // z = 2: beyond the plane positive, on the origin's side negative
        {{0, 0, 5}, {0, 0, 1, 2}, {{0, 0, 2}, {1, 0, 0}, {0, 1, 0}}, 3},
        {{0, 0, 1}, {0, 0, 1, 2}, {{0, 0, 2}, {1, 0, 0}, {0, 1, 0}}, -1},
        // the normal -z is turned towards the plane z = 2 as well
        {{0, 0, 5}, {0, 0, -1, -2}, {{0, 0, 2}, {0, 1, 0}, {1, 0, 0}}, 3},
        // a plane through the origin has no side of the origin
        {{0, 0, -1}, {0, 0, 1, 0}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 1},
        {{7, 7, 0}, {0, 0, 1, 0}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 0},
        {{1, 1, 1}, {1, 1, 1, 6}, {{6, 0, 0}, {-1, 1, 0}, {-1, 0, 1}}, -std::sqrt(3.0L)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.punkt) + " / " + geo.ebeneToStr(f.ebene));
        EXPECT_NEAR(double(geo.abstandPunktEbene(f.punkt, f.ebene)), double(f.abstand), 1e-15);
        EXPECT_NEAR(double(geo.abstandPunktEbene(f.punkt, f.parameterForm)), double(f.abstand), 1e-15);
    }

    geo.geoListe.clear();
    geo.abstandPunktEbene({0, 0, 5}, TEbeneInKoordinaten{0, 0, 1, 2});
    EXPECT_THAT(ueberschriften(geo.geoListe),
                ElementsAre("Berechnung des Abstands eines Punktes von einer Ebene in Koordinatenform",
                            "Bestimmung eines Ortsvektors einer Ebene in Koordinatenform"));
    EXPECT_EQ(zeilen(geo.geoListe).back(),
              "Der Abstand 3 ergibt sich als Skalarprodukt zwischen dem Normalenvektor und diesem "
              "Differenzvektor.");
    // The test whether the origin lies in the plane leaves no text.
    geo.geoListe.clear();
    geo.abstandPunktEbene({0, 0, -1}, TEbeneInKoordinaten{0, 0, 1, 0});
    EXPECT_EQ(ueberschriften(geo.geoListe).size(), 2U);
}

}  // namespace test_vektorR3clss_lageAbstaendeTest
