// Lines and planes of the space engine: construction from points,
// coefficients and a normal, tangent and polar planes, and the
// classification against the coordinate system.

#include "space/vektorR3clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_geradenEbenenTest {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(EuklidGeoR3GeradenEbenen, lineThroughTwoPoints)
{
    TEuklidGeoR3 geo(false);
    // The first point becomes the position vector and the direction is second minus first: (4-1;
    // 4-2; 4-3) = (3; 2; 1). The order of the arguments thus decides where the parameter is 0 and
    // which way the line runs.
    EXPECT_EQ(geo.erzeugeGerade({1, 2, 3}, {4, 4, 4}), (TGeradeR3{{1, 2, 3}, {3, 2, 1}}));
    EXPECT_EQ(geo.errorText, "");
    // equal points: error 3, the record all the same
    EXPECT_EQ(geo.erzeugeGerade({1, 2, 3}, {1, 2, 3}), (TGeradeR3{{1, 2, 3}, {0, 0, 0}}));
    // The record with the null direction comes back as computed, so a caller has to look at
    // errorText before using the line.
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(3));
    EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());
}

TEST(EuklidGeoR3GeradenEbenen, planesFromCoefficientsAndNormal)
{
    TEuklidGeoR3 geo(false);
    // Four numbers give a coordinate form, two vectors a Hesse form with the normal first. The
    // numbers pass unchecked, so the equation 0 = 5 arises without an error; coefficients without
    // a normal are refused with error 2 only later, by the conversions and by ebenenArt.
    EXPECT_EQ(geo.erzeugeEbene(0, 0, 0, 5), (TEbeneInKoordinaten{0, 0, 0, 5}));  // not validated
    EXPECT_EQ(geo.errorText, "");
    EXPECT_EQ(geo.erzeugeEbene(TVektorR3{1, 0, 0}, TVektorR3{2, 2, 2}),
              (TEbeneInHesseForm{{1, 0, 0}, {2, 2, 2}}));
    EXPECT_EQ(geo.errorText, "");
    // A null normal is reported at once, yet the record keeps the given values. The conversions
    // between the forms differ here: they answer invalid input with the null record.
    EXPECT_EQ(geo.erzeugeEbene(TVektorR3{0, 0, 0}, TVektorR3{2, 2, 2}),
              (TEbeneInHesseForm{{0, 0, 0}, {2, 2, 2}}));
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(6));
    EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());
}

TEST(EuklidGeoR3GeradenEbenen, planeThroughThreePoints)
{
    TEuklidGeoR3 geo(false);
    // P1 is the position vector, and the directions are P2-P1 = (-1; 1; 0) and P3-P1 = (-1; 0;
    // 1,5). Swapping the points would give another record of the same plane, which the comparison
    // here would report as different.
    EXPECT_EQ(geo.erzeugeEbene(TVektorR3{1, 0, 0}, TVektorR3{0, 1, 0}, TVektorR3{0, 0, 1.5L}),
              (TEbeneR3{{1, 0, 0}, {-1, 1, 0}, {-1, 0, 1.5L}}));
    EXPECT_EQ(geo.errorText, "");
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Bestimmung einer Ebene durch drei Punkte",
                            "P1=(1; 0; 0),P2=(0; 1; 0) und P3=(0; 0; 1,5)",
                            "Ortsvektor ist der Vektor zum Punkt P1",
                            "1. Richtungsvektor ist der Vektor von P1 nach P2, also (-1; 1; 0)",
                            "2. Richtungsvektor ist der Vektor von P1 nach P3, also (-1; 0; 1,50)"));

    // points on one line: the degenerate plane and error 4
    EXPECT_EQ(geo.erzeugeEbene(TVektorR3{0, 0, 0}, TVektorR3{1, 1, 1}, TVektorR3{3, 3, 3}),
              (TEbeneR3{{0, 0, 0}, {1, 1, 1}, {3, 3, 3}}));
    // (3; 3; 3) is three times (1; 1; 1), so the directions are dependent and their cross product
    // is null. As with the line, the computed record comes back along with the error.
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(4));

    // a plane through three random points contains all three
    std::mt19937 zufall(104);
    std::uniform_real_distribution<double> wert(-50, 50);
    for (int i = 0; i < 200; ++i) {
        const TVektorR3 p[3] = {{wert(zufall), wert(zufall), wert(zufall)},
                                {wert(zufall), wert(zufall), wert(zufall)},
                                {wert(zufall), wert(zufall), wert(zufall)}};
        // Clears error 4 left by the points on one line above; otherwise the assertion could fail
        // in the first pass.
        geo.errorText.clear();
        const TEbeneR3 e = geo.erzeugeEbene(p[0], p[1], p[2]);
        // ASSERT ends the test here, because a refused plane would turn into a null coordinate
        // record, and the distance below divides by the length of its normal.
        ASSERT_EQ(geo.errorText, "");
        const TEbeneInKoordinaten k = geo.ebeneR3ToEbeneInKoordinaten(e);
        const long double n = geo.betrag(geo.normalenVektor(k));
        // P1 fits almost by construction, as d is its scalar product with the normal; P2 and P3
        // show that the directions are right. For the first plane of this test the normal is (1,5;
        // 1,5; 1) with d = 1,5, and P3 gives 1*1,5 - 1,5 = 0.
        for (const TVektorR3& punkt : p) {
            SCOPED_TRACE(geo.vektorToStr(punkt));
            // the distance of the point from the plane
            EXPECT_NEAR(double((geo.skalarProdukt(geo.normalenVektor(k), punkt) - k.d) / n), 0,
                        1e-13);
        }
        geo.geoListe.clear();
    }
}

TEST(EuklidGeoR3GeradenEbenen, tangentAndPolarPlanes)
{
    TEuklidGeoR3 geo(false);
    const TKugel einheit{{0, 0, 0}, 1};
    // With the centre at the origin the coefficients are the point itself and d = r^2 = 1. (1; 0;
    // 0) lies on the sphere and gives the tangent plane x = 1. (2; 0; 0) lies outside and gives
    // the polar plane 2*x = 1, that is x = 1/2, which cuts the sphere in the circle where the
    // tangents from the point touch it.
    EXPECT_EQ(geo.erzeugeTangentialPolarEbene({1, 0, 0}, einheit),
              (TEbeneInKoordinaten{1, 0, 0, 1}));
    EXPECT_EQ(geo.erzeugeTangentialPolarEbene({2, 0, 0}, einheit),
              (TEbeneInKoordinaten{2, 0, 0, 1}));
    EXPECT_EQ(geo.errorText, "");

    geo.geoListe.clear();
    const TKugel kugel{{1, -2, 0}, 3};
    // The vector from the centre to the point is (2; 2; 1) with length 3, equal to the radius, so
    // this is a tangent plane. The centre's negative coordinate shows that the text puts the
    // subtracted numbers in brackets, as in 0 - (-2).
    const TEbeneInKoordinaten e = geo.erzeugeTangentialPolarEbene({3, 0, 1}, kugel);
    EXPECT_EQ(e, (TEbeneInKoordinaten{2, 2, 1, 7}));  // 9 + (1; -2; 0)*(2; 2; 1)
    EXPECT_THAT(
        zeilen(geo.geoListe),
        ElementsAre("", "&Bestimmung einer Tangentialebene/Polarebene einer Kugel",
                    "Die Gleichung einer Tangential- bzw. Polarebene lautet: "
                    "((x;y;z)-(mx;my;mz))*((px;py;pz)-(mx;my;mz))=r^2.",
                    "Dabei ist M=(mx;my;mz)=(1; -2; 0) der Mittelpunkt der Kugel; "
                    "P=(px;py;pz)=(3; 0; 1) ein Punkt auf oder außerhalb der Kugel und r=3 der "
                    "Kugelradius.",
                    "Löst man die Klammer auf, so erhält man: "
                    "(x;y;z)*(dx;dy;dz)=r^2+(mx;my;mz)*(dx;dy;dz), wobei (dx;dy;dz)=(2; 2; 1) "
                    "der Vektor zwischen Kugelmittelpunkt M und dem gegebenen Punkt P ist.",
                    "Dies ist die Koordinatenform einer Ebene, bei der die Koeffizienten a,b,c "
                    "gleich den Komponenten des Differenzvektors sind.",
                    "Der Koeffizient d ist die Summe aus r^2 und dem Skalarprodukt aus dem "
                    "Mittelpunktsvektor und diesem Differenzvektor.",
                    "Also a = 3 - (1) = 2,", "b = 0 - (-2) = 2 und", "c = 1 - (0) = 1",
                    "d = 3^2 + (1)*(2) + (-2)*(2) + (0)*(1) = 7"));
    // the point (3; 0; 1) lies on the sphere: the plane touches it there
    EXPECT_EQ(geo.skalarProdukt({2, 2, 1}, {3, 0, 1}), e.d);

    // the centre has no polar plane: error 2 with the degenerate coefficients
    EXPECT_EQ(geo.erzeugeTangentialPolarEbene({1, -2, 0}, kugel), (TEbeneInKoordinaten{0, 0, 0, 9}));
    // For the centre the difference vector is null, which leaves d = 9 + 0 and the equation 0 = 9.
    // The error is the one for a coordinate form without a normal.
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(2));
}

TEST(EuklidGeoR3GeradenEbenen, geradenArt)
{
    // The zeros of the direction decide the group. Two zeros mean parallel to an axis, and the
    // position in those two coordinates tells whether the line is the axis, lies in a coordinate
    // plane or neither. One zero means parallel to a coordinate plane, and the position in that
    // coordinate tells whether the line lies in it. Without zeros, the line meets the origin if
    // the position is a multiple of the direction: (2; 4; 6) = 2*(1; 2; 3). A shift along the line
    // changes nothing: (0; 3; 0) with direction (0; 2; 0) is still the y-axis.
    const struct {
        TGeradeR3 g;
        const char* zeile;  // the sentence up to the first comma or " weil"
        // True only where the line coincides with an axis; being parallel to one or lying in a
        // coordinate plane is not enough.
        bool istAchse;
    } faelle[] = {
        {{{0, 0, 0}, {0, 0, 5}},
         "Die Gerade ist die z-Achse, weil die x- und y-Komponenten des Richtungsvektors 0 sind "
         "und die x- und y-Komponenten des Ortsvektors 0 sind.",
         true},
        {{{0, 1, 0}, {0, 0, 5}},
         "Die Gerade ist echt parallel zur z-Achse und liegt in der y-z-Ebene, weil die x- und "
         "y-Komponenten des Richtungsvektors 0 sind und die x-Komponente des Ortsvektors 0 und "
         "die y-Komponente des Ortsvektors von 0 verschieden ist.",
         false},
        {{{1, 0, 0}, {0, 0, 5}},
         "Die Gerade ist echt parallel zur z-Achse und liegt in der x-z-Ebene, weil die x- und "
         "y-Komponenten des Richtungsvektors 0 sind und die x-Komponente des Ortsvektors von 0 "
         "verschieden und die y-Komponente des Ortsvektors 0 ist.",
         false},
        {{{1, 1, 7}, {0, 0, -1}},
         "Die Gerade ist echt parallel zur z-Achse, weil die x- und y-Komponenten des "
         "Richtungsvektors 0 sind und die x- und y-Komponenten des Ortsvektors von 0 verschieden "
         "sind.",
         false},
        {{{0, 3, 0}, {0, 2, 0}},
         "Die Gerade ist die y-Achse, weil die x- und z-Komponenten des Richtungsvektors 0 sind "
         "und die x- und z-Komponenten des Ortsvektors 0 sind.",
         true},
        {{{0, 0, 1}, {0, 2, 0}},
         "Die Gerade ist echt parallel zur y-Achse und liegt in der y-z-Ebene, weil die x- und "
         "z-Komponenten des Richtungsvektors 0 sind und die x-Komponente des Ortsvektors 0 und "
         "die z-Komponente des Ortsvektors von 0 verschieden ist.",
         false},
        {{{1, 0, 0}, {0, 2, 0}},
         "Die Gerade ist echt parallel zur y-Achse und liegt in der x-y-Ebene, weil die x- und "
         "z-Komponenten des Richtungsvektors 0 sind und die x-Komponente des Ortsvektors von 0 "
         "verschieden und die z-Komponente des Ortsvektors 0 ist.",
         false},
        {{{1, 0, 1}, {0, 2, 0}},
         "Die Gerade ist echt parallel zur y-Achse, weil die x- und z-Komponenten des "
         "Richtungsvektors 0 sind und die x- und z-Komponenten des Ortsvektors von 0 verschieden "
         "sind.",
         false},
        {{{0, 5, 5}, {0, 1, 2}},
         "Die Gerade liegt in der y-z-Ebene weil die y- und z-Komponenten des Richtungsvektors "
         "von 0 verschieden sind und die x-Komponente des Ortsvektors 0 ist.",
         false},
        {{{2, 5, 5}, {0, 1, 2}},
         "Die Gerade ist echt parallel zur y-z-Ebene weil die y- und z-Komponenten des "
         "Richtungsvektors von 0 verschieden sind und die x-Komponente des Ortsvektors von 0 "
         "verschieden ist.",
         false},
        {{{4, 0, 0}, {1, 0, 0}},
         "Die Gerade ist die x-Achse, weil die y- und z-Komponenten des Richtungsvektors 0 sind "
         "und die y- und z-Komponenten des Ortsvektors 0 sind.",
         true},
        {{{4, 0, 3}, {1, 0, 0}},
         "Die Gerade ist echt parallel zur x-Achse und liegt in der x-z-Ebene, weil die y- und "
         "z-Komponenten des Richtungsvektors 0 sind und die y-Komponente des Ortsvektors 0 und "
         "die z-Komponente des Ortsvektors von 0 verschieden ist.",
         false},
        {{{4, 3, 0}, {1, 0, 0}},
         "Die Gerade ist echt parallel zur x-Achse und liegt in der x-y-Ebene, weil die y- und "
         "z-Komponenten des Richtungsvektors 0 sind und die y-Komponente des Ortsvektors von 0 "
         "verschieden und die z-Komponente des Ortsvektors 0 ist.",
         false},
        {{{4, 3, 3}, {1, 0, 0}},
         "Die Gerade ist echt parallel zur x-Achse, weil die y- und z-Komponenten des "
         "Richtungsvektors 0 sind und die y- und z-Komponenten des Ortsvektors von 0 verschieden "
         "sind.",
         false},
        {{{1, 0, 1}, {1, 0, 2}},
         "Die Gerade liegt in der x-z-Ebene weil die x- und z-Komponenten des Richtungsvektors "
         "von 0 verschieden sind und die y-Komponente des Ortsvektors 0 ist.",
         false},
        {{{1, 1, 1}, {1, 0, 2}},
         "Die Gerade verläuft parallel zur x-z-Ebene weil die x- und z-Komponenten des "
         "Richtungsvektors von 0 verschieden sind und die y-Komponente des Ortsvektors von 0 "
         "verschieden ist.",
         false},
        {{{1, 1, 0}, {1, 2, 0}},
         "Die Gerade liegt in der x-y-Ebene weil die x- und y-Komponenten des Richtungsvektors "
         "von 0 verschieden sind und die z-Komponente des Ortsvektors 0 ist.",
         false},
        {{{1, 1, 1}, {1, 2, 0}},
         "Die Gerade verläuft parallel zur x-y-Ebene weil die x- und y-Komponenten des "
         "Richtungsvektors von 0 verschieden sind und die z-Komponente des Ortsvektors von 0 "
         "verschieden ist.",
         false},
        {{{1, 0, 0}, {1, 2, 3}},
         "Die Gerade verläuft nicht durch den Ursprung, weil Ortsvektor und Richtungsvektor "
         "keine Vielfache voneinander sind.",
         false},
        {{{0, 0, 0}, {1, 2, 3}},
         "Die Gerade verläuft durch den Ursprung, weil der Ortsvektor der Nullvektor ist.", false},
        {{{2, 4, 6}, {1, 2, 3}},
         "Die Gerade verläuft durch den Ursprung, weil Ortsvektor und Richtungsvektor Vielfache "
         "voneinander sind.",
         false},
        // components as small as 1e-90 count as given
        {{{0, 0, 0}, {1e-90L, 0, 5}},
         "Die Gerade liegt in der x-z-Ebene weil die x- und z-Komponenten des Richtungsvektors "
         "von 0 verschieden sind und die y-Komponente des Ortsvektors 0 ist.",
         false},
        {{{1e-90L, 0, 0}, {0, 0, 5}},
         "Die Gerade ist echt parallel zur z-Achse und liegt in der x-z-Ebene, weil die x- und "
         "y-Komponenten des Richtungsvektors 0 sind und die x-Komponente des Ortsvektors von 0 "
         "verschieden und die y-Komponente des Ortsvektors 0 ist.",
         false},
    };
    TEuklidGeoR3 geo(false);
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.geradeToStr(f.g, 'r'));
        geo.geoListe.clear();
        // Starts as the opposite of the expected value, so a call that leaves the reference
        // untouched fails the check below.
        bool istAchse = !f.istAchse;
        const std::string satz = geo.geradenArt(f.g, istAchse);
        EXPECT_EQ(istAchse, f.istAchse);
        EXPECT_THAT(zeilen(geo.geoListe), ElementsAre("", f.zeile));
        // the result is the sentence without its reasons
        const std::string zeile = f.zeile;
        EXPECT_EQ(zeile.substr(0, satz.size()), satz);
        // The prefix check alone would accept an empty or half sentence, so the next character has
        // to be a comma or the start of the reasons. Both are allowed because some rows, such as
        // the line in the x-z-plane with direction (1; 0; 2), have no comma before weil.
        EXPECT_TRUE(zeile[satz.size()] == ',' || zeile.compare(satz.size(), 5, " weil") == 0);
    }
    EXPECT_EQ(geo.errorText, "");
}

// A null direction is no line: refused with error 3, never called an axis.
TEST(EuklidGeoR3GeradenEbenen, geradenArtRefusesANullDirection)
{
    TEuklidGeoR3 geo(false);
    // One null direction sits at the origin and one at (1; 0; 0). Judged by zeros alone, the first
    // would meet the conditions for each of the three axes, so the direction has to be tested
    // before the cases.
    for (const TGeradeR3& g : {TGeradeR3{{0, 0, 0}, {0, 0, 0}}, TGeradeR3{{1, 0, 0}, {0, 0, 0}}}) {
        SCOPED_TRACE(geo.geradeToStr(g, 'r'));
        geo.errorText.clear();
        // Set to true so that the refusal has to write false and not just leave the flag alone.
        bool istAchse = true;
        EXPECT_EQ(geo.geradenArt(g, istAchse), "");
        EXPECT_FALSE(istAchse);
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(3));
    }
    // Nothing clears the list inside the loop, so this one check covers both refusals.
    EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());
}

TEST(EuklidGeoR3GeradenEbenen, ebenenArt)
{
    // The coefficients are the normal, so a 0 among them means that the plane runs parallel to
    // that axis. Two zeros make it parallel to the coordinate plane of these axes: {0, 0, 3, 1} is
    // z = 1/3. One zero leaves a single axis: {0, 1, 1, 1} is y + z = 1. After that d tells
    // whether the plane contains the origin, and with it the axis or coordinate plane in question
    // (d = 0), or misses it.
    const struct {
        TEbeneInKoordinaten e;
        TEbenenArt art;
        const char* zeile;
    } faelle[] = {
        {{0, 0, 3, 0}, TEbenenArt::x_y,
         "Die Ebene ist die x-y-Ebene, da in der Koordinatendarstellung die Koeffizienten a,b und "
         "d den Wert 0 haben."},
        {{0, 0, 3, 1}, TEbenenArt::echtParallel_x_y,
         "Die Ebene ist echt parallel zur x-y-Ebene, da in der Koordinatendarstellung die "
         "Koeffizienten a,b den Wert 0 haben und d von 0 verschieden ist."},
        {{0, -2, 0, 0}, TEbenenArt::x_z,
         "Die Ebene ist die x-z-Ebene, da in der Koordinatendarstellung die Koeffizienten a,c und "
         "d den Wert 0 haben."},
        {{0, -2, 0, 4}, TEbenenArt::echtParallel_x_z,
         "Die Ebene ist echt parallel zur x-z-Ebene, da in der Koordinatendarstellung die "
         "Koeffizienten a,c den Wert 0 haben und d von 0 verschieden ist."},
        {{0, 1, 1, 0}, TEbenenArt::enthaelt_x,
         "Die Ebene enthält die x-Achse, da in der Koordinatendarstellung die Koeffizienten a,d "
         "den Wert 0 haben und b,c von 0 verschieden sind."},
        {{0, 1, 1, 1}, TEbenenArt::echtParallel_x,
         "Die Ebene verläuft echt parallel zur x-Achse, da in der Koordinatendarstellung der "
         "Koeffizient a den Wert 0 hat und die anderen Koeffizienten von 0 verschieden sind."},
        {{2, 0, 0, 0}, TEbenenArt::y_z,
         "Die Ebene ist die y-z-Ebene, da in der Koordinatendarstellung die Koeffizienten b,c und "
         "d den Wert 0 haben."},
        {{2, 0, 0, 5}, TEbenenArt::echtparallel_y_z,
         "Die Ebene ist echt parallel zur y-z-Ebene, da in der Koordinatendarstellung die "
         "Koeffizienten b,c den Wert 0 haben und d von 0 verschieden ist."},
        {{1, 0, 1, 0}, TEbenenArt::enthaelt_y,
         "Die Ebene enthält die y-Achse, da in der Koordinatendarstellung die Koeffizienten b,d "
         "den Wert 0 haben und a,c von 0 verschieden sind."},
        {{1, 0, 1, -1}, TEbenenArt::echtParallel_y,
         "Die Ebene verläuft echt parallel zur y-Achse, da in der Koordinatendarstellung der "
         "Koeffizient b den Wert 0 hat und die anderen Koeffizienten von 0 verschieden sind."},
        {{1, 1, 0, 0}, TEbenenArt::enthaelt_z,
         "Die Ebene enthält die z-Achse, da in der Koordinatendarstellung die Koeffizienten c,d "
         "den Wert 0 haben und a,b von 0 verschieden sind."},
        {{1, 1, 0, 2}, TEbenenArt::echtParallel_z,
         "Die Ebene verläuft echt parallel zur z-Achse, da in der Koordinatendarstellung der "
         "Koeffizient c den Wert 0 hat und die anderen Koeffizienten von 0 verschieden sind."},
        {{1, 1, 1, 0}, TEbenenArt::enthaelt_0,
         "Die Ebene enthält den Ursprung, da in der Koordinatendarstellung der Koeffizient d den "
         "Wert 0 hat."},
        {{1, 1, 1, 1}, TEbenenArt::enthaelt_nicht_0,
         "Die Ebene enthält nicht den Ursprung, da in der Koordinatendarstellung der Koeffizient "
         "d nicht den Wert 0 hat."},
        // components as small as 1e-90 count as given
        {{1e-90L, 1, 1, 0}, TEbenenArt::enthaelt_0,
         "Die Ebene enthält den Ursprung, da in der Koordinatendarstellung der Koeffizient d den "
         "Wert 0 hat."},
        {{1, 1, 1, 1e-90L}, TEbenenArt::enthaelt_nicht_0,
         "Die Ebene enthält nicht den Ursprung, da in der Koordinatendarstellung der Koeffizient "
         "d nicht den Wert 0 hat."},
    };
    TEuklidGeoR3 geo(false);
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.ebeneToStr(f.e));
        geo.geoListe.clear();
        // The old text has to be replaced, neither kept nor extended.
        std::string info = "alt";
        EXPECT_EQ(geo.ebenenArt(f.e, info), f.art);
        EXPECT_THAT(zeilen(geo.geoListe), ElementsAre("", f.zeile));
        // Taking two characters more than info forces the statement to end right before the comma,
        // which each sentence of this table has there. An empty info would compare the first two
        // letters of the line with a comma and a blank and fail.
        EXPECT_EQ(std::string(f.zeile).substr(0, info.size() + 2), info + ", ");
    }
    EXPECT_EQ(geo.errorText, "");

    // the parameter form is classified through its coordinate form, whose
    // text is cut back
    geo.geoListe.clear();
    std::string info;
    // (0; 1; 0) x (0; 0; 1) = (1; 0; 0) and d = 1*5 = 5, so the plane is x = 5, with b = c = 0 and
    // d != 0.
    EXPECT_EQ(geo.ebenenArt(TEbeneR3{{5, 1, 1}, {0, 1, 0}, {0, 0, 1}}, info),
              TEbenenArt::echtparallel_y_z);
    EXPECT_EQ(info, "Die Ebene ist echt parallel zur y-z-Ebene");
    EXPECT_THAT(zeilen(geo.geoListe), ElementsAre("", testing::StartsWith(info)));
}

// a = b = c = 0 is no plane and directions that are dependent span none:
// refused with the plane's error, never called a coordinate plane.
TEST(EuklidGeoR3GeradenEbenen, ebenenArtRefusesInvalidPlanes)
{
    TEuklidGeoR3 geo(false);
    std::string info = "alt";
    // With a, b and d all 0 these coefficients would also fit the sentence for the x-y-plane, so
    // the normal must be tested before the cases. The empty optional marks the refusal, and info
    // is emptied so that no old sentence survives.
    EXPECT_EQ(geo.ebenenArt(TEbeneInKoordinaten{0, 0, 0, 0}, info), std::nullopt);
    EXPECT_EQ(info, "");
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(2));

    geo.errorText.clear();
    info = "alt";
    // (2; 2; 0) is twice (1; 1; 0). The error must be 4, that of the parameter form, and not the 2
    // that classifying the null coefficients of a refused conversion would bring.
    EXPECT_EQ(geo.ebenenArt(TEbeneR3{{0, 0, 1}, {1, 1, 0}, {2, 2, 0}}, info), std::nullopt);
    EXPECT_EQ(info, "");
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(4));
    // Covers both calls, so the detour through the coordinate form leaves no text behind either
    // when it is refused.
    EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());
}

}  // namespace test_vektorR3clss_geradenEbenenTest
