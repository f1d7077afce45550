// Two and three planes: their position, their common line or point, the
// details of three planes, and the worked text.

#include "space/vektorR3clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_schnittEbenenTest {

using ::testing::Contains;
using ::testing::ElementsAre;
using namespace std::string_literals;

namespace {

// The point lies in the plane and the direction along it.
void erwarteInEbene(TEuklidGeoR3& geo, const TGeradeR3& g, const TEbeneInKoordinaten& e, double toleranz = 1e-12)
{
    const TVektorR3 n = geo.normalenVektor(e);
    EXPECT_NEAR(double(geo.skalarProdukt(n, g.ortsVektor) - e.d), 0, toleranz);
    EXPECT_NEAR(double(geo.skalarProdukt(n, g.richtungsVektor)), 0, toleranz);
}

TEbeneInKoordinaten koordinaten(TEuklidGeoR3& geo, const TEbeneR3& e)
{
    const TVektorR3 n = geo.normalenVektor(e);
    return {n.x, n.y, n.z, geo.skalarProdukt(n, e.ortsVektor)};
}

TIndexMenge menge(std::initializer_list<int> nummern)
{
    TIndexMenge m;
    for (int i : nummern)
        m.set(static_cast<std::size_t>(i));
    return m;
}

}  // namespace

TEST(EuklidGeoR3SchnittEbenen, twoPlanesInCoordinateForm)
{
    TEuklidGeoR3 geo(false);
    using L = TLageZweiEbenen;
    const struct {
        TEbeneInKoordinaten e1, e2;
        L lage;
    } faelle[] = {
        {{2, 2, 2, 2}, {1, 1, 1, 1}, L::identischeEbenen},
        {{2, 2, 2, 2}, {1, 1, 1, 1 + 1e-12L}, L::echtParalleleEbenen},
        // the same plane up to the rounding of 0.3 and 0.9
        {{0.3L, 0.3L, 0.3L, 0.9L}, {1, 1, 1, 3}, L::identischeEbenen},
        {{-3, 0, 0, 7000}, {6, 0, 0, -14000}, L::identischeEbenen},
        {{0, 0, 1, 1}, {0, 0, 1, 4}, L::echtParalleleEbenen},
        {{1, 0, 0, 0}, {0, 1, 0, 0}, L::ebenenSchneidenSich},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.ebeneToStr(f.e1) + " / " + geo.ebeneToStr(f.e2));
        L lage = L::ebenenSchneidenSich;
        const TGeradeR3 g = geo.schnittZweiEbenen(f.e1, f.e2, 1, 2, lage);
        EXPECT_EQ(lage, f.lage);
        if (lage != L::ebenenSchneidenSich) {
            EXPECT_EQ(g, TGeradeR3{});
        }
    }

    // x + y = 1 and y + z = 1: the direction n1 x n2, the point from the
    // fourth case of the elimination (z = 0 chosen).
    geo.geoListe.clear();
    L lage = L::identischeEbenen;
    const TGeradeR3 g = geo.schnittZweiEbenen(TEbeneInKoordinaten{1, 1, 0, 1}, TEbeneInKoordinaten{0, 1, 1, 1}, 1, 2, lage);
    EXPECT_EQ(lage, L::ebenenSchneidenSich);
    EXPECT_EQ(g, (TGeradeR3{{0, 1, 0}, {1, -1, 1}}));
    EXPECT_THAT(ueberschriften(geo.geoListe),
                ElementsAre("Bestimmung des Schnitts zwischen zwei Ebenen in Koordinatenform",
                            "Bestimmung eines gemeinsamen Punktes zweier Ebenen in Koordinatenform"));
    const auto text = zeilen(geo.geoListe);
    EXPECT_THAT(text, Contains("1. Normalenvektor n1=(1; 1; 0)"));
    EXPECT_THAT(text, Contains("Koordinatenform der 2. Ebene : y +z = 1"));
    EXPECT_THAT(text, Contains("(a2, b2, c2, d2)=(0;  1;  1;  1)"));
    EXPECT_THAT(text, Contains("(d1-b1*y)/a1=((1)-(1)*(1))/(1)=0"));
    EXPECT_EQ(text.back(), "Ortsvektor: (0; 1; 0)");
}

TEST(EuklidGeoR3SchnittEbenen, zFromTheFirstPlaneShowsItsQuotient)
{
    // 2z = 4 and y = 1: after the elimination a1 = 0 and c2 = 0, so y
    // comes from the second plane and z from the first.
    using L = TLageZweiEbenen;
    TEuklidGeoR3 geo(false);
    L lage = L::identischeEbenen;
    const TGeradeR3 g = geo.schnittZweiEbenen(TEbeneInKoordinaten{0, 0, 2, 4}, TEbeneInKoordinaten{0, 1, 0, 1}, 1, 2, lage);
    ASSERT_EQ(lage, L::ebenenSchneidenSich);
    EXPECT_EQ(g.ortsVektor, (TVektorR3{0, 1, 2}));
    const auto text = zeilen(geo.geoListe);
    EXPECT_THAT(text, Contains("(d1-b1*y)/c1=((4)-(0)*(1))/(2)=2"));
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i].rfind("Man erhält ", 0) == 0) {
            EXPECT_NE(text[i + 1], "x ist beliebig und wird auf 0 gesetzt.") << "no value after " << text[i];
        }
    }
}

TEST(EuklidGeoR3SchnittEbenen, commonPointCoversEveryCaseOfTheElimination)
{
    TEuklidGeoR3 geo(false);
    // Small integer coefficients with many zeros reach every case of the
    // back substitution (a1, b2 or c2 zero).
    std::mt19937 zufall(110);
    std::uniform_int_distribution<int> wert(-2, 2);
    const auto ebene = [&] {
        return TEbeneInKoordinaten{static_cast<long double>(wert(zufall)), static_cast<long double>(wert(zufall)), static_cast<long double>(wert(zufall)),
                                   static_cast<long double>(wert(zufall))};
    };
    int geschnitten = 0;
    for (int i = 0; i < 2000; ++i) {
        const TEbeneInKoordinaten e1 = ebene();
        const TEbeneInKoordinaten e2 = ebene();
        if (!geo.istEbene(e1) || !geo.istEbene(e2))
            continue;
        TLageZweiEbenen lage = TLageZweiEbenen::identischeEbenen;
        const TGeradeR3 g = geo.schnittZweiEbenen(e1, e2, 1, 2, lage);
        if (lage == TLageZweiEbenen::ebenenSchneidenSich) {
            SCOPED_TRACE(geo.ebeneToStr(e1) + " / " + geo.ebeneToStr(e2));
            ++geschnitten;
            erwarteInEbene(geo, g, e1);
            erwarteInEbene(geo, g, e2);
            // The line of the overload without a position lies in both too.
            const TGeradeR3 h = geo.schnittZweiEbenen(e1, e2, 1, 2);
            erwarteInEbene(geo, h, e1);
            erwarteInEbene(geo, h, e2);
        }
        geo.geoListe.clear();
    }
    EXPECT_GT(geschnitten, 500);
}

// Planes whose coefficients are whole numbers times sqrt(2)*S (inexact
// data) at the sizes S = 1e-9, 1 and 1e12, through points up to
// sqrt(2)*1e9*S away from the origin. Many zeros and multiples make the
// eliminated coefficients vanish in exact arithmetic while their 80-bit
// values are rounding noise; each coefficient carries its rounding, so the
// back substitution never divides by such noise: the verdict is the exact
// one and the common point lies in both planes to the rounding of the data.
TEST(EuklidGeoR3SchnittEbenen, inexactPlanesAtEverySizeAndFarOut)
{
    TEuklidGeoR3 geo(false);
    using L = TLageZweiEbenen;
    std::mt19937 zufall(1185);
    std::uniform_int_distribution<int> wert(-2, 2);
    std::uniform_int_distribution<int> weit(-1000, 1000);
    const long double wurzel2 = std::sqrt(2.0L);
    int geschnitten = 0, parallel = 0, identisch = 0;
    for (const long double groesse : {1e-9L, 1.0L, 1e12L}) {
        for (const long double abstand : {0.0L, 1e9L}) {
            for (int i = 0; i < 300; ++i) {
                const long double f = wurzel2 * groesse;
                const std::array<int, 3> n1{wert(zufall), wert(zufall), wert(zufall)};
                std::array<int, 3> n2{wert(zufall), wert(zufall), wert(zufall)};
                const int art = i % 3;  // 0: random, 1: a multiple of n1, 2: parallel and off
                const int k = wert(zufall);
                if (art != 0) {
                    for (std::size_t j = 0; j < 3; ++j)
                        n2[j] = k * n1[j];
                }
                if ((n1[0] == 0 && n1[1] == 0 && n1[2] == 0) || (n2[0] == 0 && n2[1] == 0 && n2[2] == 0))
                    continue;
                // A point of both planes, far out by abstand.
                const std::array<long double, 3> p{(abstand + weit(zufall)) * f, (abstand + weit(zufall)) * f,
                                                   (abstand + weit(zufall)) * f};
                const auto ebene = [&](const std::array<int, 3>& n, long double verschoben) {
                    const long double d = n[0] * p[0] + n[1] * p[1] + n[2] * p[2];
                    return TEbeneInKoordinaten{n[0] * f, n[1] * f, n[2] * f, d * f + verschoben};
                };
                const TEbeneInKoordinaten e1 = ebene(n1, 0);
                // Off by 1e-9 of the size of the data.
                const long double daneben =
                    art == 2 ? 1e-9L * f * (std::fabs(p[0]) + std::fabs(p[1]) + std::fabs(p[2]) + f) : 0;
                const TEbeneInKoordinaten e2 = ebene(n2, daneben);
                const std::array<long long, 3> kreuz{
                    1LL * n1[1] * n2[2] - 1LL * n1[2] * n2[1], 1LL * n1[2] * n2[0] - 1LL * n1[0] * n2[2],
                    1LL * n1[0] * n2[1] - 1LL * n1[1] * n2[0]};
                const bool schneiden = kreuz[0] != 0 || kreuz[1] != 0 || kreuz[2] != 0;
                const L erwartet = schneiden ? L::ebenenSchneidenSich
                                   : art == 2 ? L::echtParalleleEbenen
                                              : L::identischeEbenen;
                L lage = L::identischeEbenen;
                const TGeradeR3 g = geo.schnittZweiEbenen(e1, e2, 1, 2, lage);
                SCOPED_TRACE(geo.ebeneToStr(e1) + " / " + geo.ebeneToStr(e2));
                EXPECT_EQ(lage, erwartet);
                if (lage == L::ebenenSchneidenSich && erwartet == lage) {
                    ++geschnitten;
                    for (const TEbeneInKoordinaten& e : {e1, e2}) {
                        const TVektorR3& o = g.ortsVektor;
                        const long double rest = e.a * o.x + e.b * o.y + e.c * o.z - e.d;
                        // against the size of the system: the point is fixed by
                        // both planes, so a coordinate that cancels in one
                        // carries the rounding of the others
                        const long double umfang =
                            (std::fabs(e.a) + std::fabs(e.b) + std::fabs(e.c)) *
                                std::max({std::fabs(o.x), std::fabs(o.y), std::fabs(o.z)}) +
                            std::fabs(e.d);
                        EXPECT_LE(std::fabs(rest), 1e-15L * umfang)
                            << double(o.x) << ";" << double(o.y) << ";" << double(o.z);
                    }
                }
                parallel += erwartet == L::echtParalleleEbenen;
                identisch += erwartet == L::identischeEbenen;
                geo.geoListe.clear();
            }
        }
    }
    EXPECT_GT(geschnitten, 500);
    EXPECT_GT(parallel, 200);
    EXPECT_GT(identisch, 200);
}

TEST(EuklidGeoR3SchnittEbenen, coordinateFormWithParameterForm)
{
    TEuklidGeoR3 geo(false);
    using L = TLageZweiEbenen;
    const TEbeneInKoordinaten z0{0, 0, 1, 0};
    const struct {
        TEbeneR3 e2;
        L lage;
    } faelle[] = {
        {{{5, 5, 0}, {1, 0, 0}, {0, 1, 0}}, L::identischeEbenen},
        {{{5, 5, 2}, {1, 0, 0}, {0, 1, 0}}, L::echtParalleleEbenen},
        {{{0, 0, 3}, {1, 0, 1}, {0, 1, 0}}, L::ebenenSchneidenSich},  // the factor of r is not 0
        {{{0, 0, 3}, {1, 0, 0}, {0, 1, 1}}, L::ebenenSchneidenSich},  // solved for s
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.ebeneToStr(f.e2, 'r', 's'));
        L lage = L::ebenenSchneidenSich;
        const TGeradeR3 g = geo.schnittZweiEbenen(z0, f.e2, 1, 2, lage);
        EXPECT_EQ(lage, f.lage);
        if (lage == L::ebenenSchneidenSich) {
            erwarteInEbene(geo, g, z0);
            erwarteInEbene(geo, g, koordinaten(geo, f.e2));
            EXPECT_FALSE(geo.istNullVektor(g.richtungsVektor));
        }
    }
    geo.geoListe.clear();
    L lage = L::ebenenSchneidenSich;
    geo.schnittZweiEbenen(z0, TEbeneR3{{5, 5, 0}, {1, 0, 0}, {0, 1, 0}}, 1, 2, lage);
    EXPECT_EQ(zeilen(geo.geoListe).back(),
              "Da der Koeffizient d (=0) der Koordinatenform der 1. Ebene gleich dem Skalarprodukt aus dem "
              "Normalenvektor der 1. Ebene und dem Ortsvektor der 2. Ebene  (=0) ist, sind die Ebenen identisch.");

    // A plane against its own parameter form, whose point d/a is rounded.
    for (const TEbeneInKoordinaten& e : {TEbeneInKoordinaten{11, 1, 1, 1422}, TEbeneInKoordinaten{7, -3, 11, 1000},
                                         TEbeneInKoordinaten{0.3L, 0.7L, 0.1L, 0.9L}}) {
        SCOPED_TRACE(geo.ebeneToStr(e));
        const TEbeneR3 p = geo.ebeneInKoordinatenToEbeneR3(e);
        EXPECT_EQ(geo.schnittZweiEbenen(e, p, 1, 2, lage), TGeradeR3{});
        EXPECT_EQ(lage, L::identischeEbenen);
    }

    // Random planes through three points against random coordinate forms.
    std::mt19937 zufall(1103);
    std::uniform_int_distribution<int> wert(-3, 3);
    const auto punkt = [&] {
        return TVektorR3{static_cast<long double>(wert(zufall)), static_cast<long double>(wert(zufall)), static_cast<long double>(wert(zufall))};
    };
    for (int i = 0; i < 500; ++i) {
        const TEbeneInKoordinaten e1{static_cast<long double>(wert(zufall)), static_cast<long double>(wert(zufall)), static_cast<long double>(wert(zufall)),
                                     static_cast<long double>(wert(zufall))};
        const TEbeneR3 e2 = geo.erzeugeEbene(punkt(), punkt(), punkt());
        if (!geo.istEbene(e1) || !geo.istEbene(e2))
            continue;
        const TGeradeR3 g = geo.schnittZweiEbenen(e1, e2, 1, 2, lage);
        if (lage == L::ebenenSchneidenSich) {
            SCOPED_TRACE(geo.ebeneToStr(e1) + " / " + geo.ebeneToStr(e2, 'r', 's'));
            erwarteInEbene(geo, g, e1);
            erwarteInEbene(geo, g, koordinaten(geo, e2));
        }
        geo.geoListe.clear();
    }
}

TEST(EuklidGeoR3SchnittEbenen, everyOutcomeOfThreePlanes)
{
    using L = TLageDreiEbenen;
    const TEbeneInKoordinaten x0{1, 0, 0, 0}, x1{1, 0, 0, 1}, zweiX2{2, 0, 0, 2}, y0{0, 1, 0, 0};
    // Parameter forms: x = c, y = c, the plane through the z axis along
    // (1; 1; 0), x + y = 1, and z = 0.
    const auto xGleich = [](long double c) { return TEbeneR3{{c, 0, 0}, {0, 1, 0}, {0, 0, 1}}; };
    const auto yGleich = [](long double c) { return TEbeneR3{{0, c, 0}, {1, 0, 0}, {0, 0, 1}}; };
    const TEbeneR3 diagonal{{0, 0, 0}, {1, 1, 0}, {0, 0, 1}};
    const TEbeneR3 xPlusY1{{1, 0, 0}, {-1, 1, 0}, {0, 0, 1}};
    const TEbeneR3 z0{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const struct {
        const char* name;
        TEbeneInKoordinaten e1, e2;
        TEbeneR3 e3;
        L lage;
        TIndexMenge identisch;
        bool gerade;  // the result is a common line
        long double abstand12, abstand13, abstand23;
    } faelle[] = {
        {"alle identisch", x1, zweiX2, xGleich(1), L::alleIdentisch, menge({1, 2, 3}), false, 0, 0, 0},
        {"1=2, 3 parallel", x1, zweiX2, xGleich(3), L::einsDreiEchtParallel, menge({1, 2}), false, 0, 2, 2},
        {"1=2, 3 schneidet", x1, zweiX2, yGleich(0), L::schneidenSichInEinerGeraden, menge({1, 2}), true, 0, 0, 0},
        {"1||2, 1=3", x0, x1, xGleich(0), L::einsZweiEchtParallel, menge({1, 3}), false, 1, 0, 1},
        {"alle parallel", x0, x1, xGleich(3), L::alleEchtParallel, {}, false, 1, 3, 2},
        {"1||2, 2=3", x0, x1, xGleich(1), L::einsZweiEchtParallel, menge({2, 3}), false, 1, 1, 0},
        {"1||2, 3 schneidet", x0, x1, yGleich(0), L::einsZweiEchtParallel, {}, false, 1, 0, 0},
        {"1=3, 2 schneidet", x0, y0, xGleich(0), L::schneidenSichInEinerGeraden, menge({1, 3}), true, 0, 0, 0},
        {"1||3, 2 schneidet", x0, y0, xGleich(2), L::einsDreiEchtParallel, {}, false, 0, 2, 0},
        {"2=3, 1 schneidet", x0, y0, yGleich(0), L::schneidenSichInEinerGeraden, menge({2, 3}), true, 0, 0, 0},
        {"2||3, 1 schneidet", x0, y0, yGleich(1), L::zweiDreiEchtparallel, {}, false, 0, 0, 1},
        {"eine Gerade", x0, y0, diagonal, L::schneidenSichInEinerGeraden, {}, true, 0, 0, 0},
        {"drei parallele Geraden", x0, y0, xPlusY1, L::keinGemeinsamerSchnitt, {}, false, 0, 0, 0},
        {"ein Punkt", x0, y0, z0, L::schneidenSichInEinemPunkt, {}, false, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR3 geo(false);
        TLageDreiEbenen lage = L::keinGemeinsamerSchnitt;
        TDreiEbenenInfo info;
        const TGeradeR3 g = geo.schnittDreiEbenen(f.e1, f.e2, f.e3, lage, info);
        EXPECT_EQ(lage, f.lage);
        EXPECT_EQ(info.identischMenge, f.identisch);
        EXPECT_NEAR(double(info.abstand12), double(f.abstand12), 1e-15);
        EXPECT_NEAR(double(info.abstand13), double(f.abstand13), 1e-15);
        EXPECT_NEAR(double(info.abstand23), double(f.abstand23), 1e-15);
        EXPECT_EQ(info.gemeinsamerPunkt, lage == L::schneidenSichInEinemPunkt);
        if (f.gerade) {
            erwarteInEbene(geo, g, f.e1);
            erwarteInEbene(geo, g, f.e2);
            erwarteInEbene(geo, g, koordinaten(geo, f.e3));
            EXPECT_FALSE(geo.istNullVektor(g.richtungsVektor));
        } else {
            EXPECT_EQ(g, TGeradeR3{});
        }
        // The line of each pair that meets lies in both of its planes.
        const auto paar = [&](const TGeradeR3& gij, const TEbeneInKoordinaten& a, const TEbeneInKoordinaten& b) {
            if (gij == TGeradeR3{})
                return;
            erwarteInEbene(geo, gij, a);
            erwarteInEbene(geo, gij, b);
        };
        const TEbeneInKoordinaten e3 = koordinaten(geo, f.e3);
        paar(info.g12, f.e1, f.e2);
        paar(info.g13, f.e1, e3);
        paar(info.g23, f.e2, e3);
    }
}

TEST(EuklidGeoR3SchnittEbenen, threePlanesDetailsAndText)
{
    TEuklidGeoR3 geo(false);
    TLageDreiEbenen lage = TLageDreiEbenen::alleIdentisch;
    TDreiEbenenInfo info;
    info.p = {9, 9, 9};
    info.abstand12 = 5;
    // x + y + z = 6, x - y = 0 and z = 3 meet in (1,5; 1,5; 3).
    const TGeradeR3 g = geo.schnittDreiEbenen(TEbeneInKoordinaten{1, 1, 1, 6}, TEbeneInKoordinaten{1, -1, 0, 0},
                                              TEbeneR3{{0, 0, 3}, {1, 0, 0}, {0, 1, 0}}, lage, info);
    EXPECT_EQ(lage, TLageDreiEbenen::schneidenSichInEinemPunkt);
    EXPECT_EQ(g, TGeradeR3{});
    EXPECT_TRUE(info.gemeinsamerPunkt);
    erwartePunkt(info.p, {1.5L, 1.5L, 3});
    EXPECT_EQ(info.abstand12, 5);  // not set by this outcome
    EXPECT_FALSE(geo.istNullVektor(info.g23.richtungsVektor));
    const auto text = zeilen(geo.geoListe);
    EXPECT_EQ(text[1], "&Bestimmung des Schnitts dreier Ebenen");
    EXPECT_EQ(text[2], "Es wird der Schnitt der ersten beiden Ebenen bestimmt. 1. Ebene: x +y +z = 6; 2. Ebene: x -y = 0");
    EXPECT_THAT(text, Contains("Da 1. und 2. Ebene sich schneiden, wird der Schnitt zwischen 1. Ebene x +y +z = 6 und "
                               "3. Ebene: (x;y;z)=(0; 0; 3)+r*(1; 0; 0)+s*(0; 1; 0) untersucht."));
    // The one point is decided by the determinant of the normals.
    EXPECT_THAT(text, Contains("Da sich die drei Ebenen paarweise schneiden, wird die Determinante der drei "
                               "Normalenvektoren bestimmt."));
    EXPECT_THAT(text, Contains("det(n1, n2, n3) = -2"));
    EXPECT_EQ(text.back(), "Mit d3=n3*Ortsvektor der 3. Ebene=3 ergibt sich der Schnittpunkt als "
                           "(d1*(n2xn3)+d2*(n3xn1)+d3*(n1xn2))/det(n1, n2, n3) = (1,50; 1,50; 3)");

    // The distances are worked out without text.
    geo.geoListe.clear();
    geo.schnittDreiEbenen(TEbeneInKoordinaten{1, 0, 0, 0}, TEbeneInKoordinaten{1, 0, 0, 1},
                          TEbeneR3{{3, 0, 0}, {0, 1, 0}, {0, 0, 1}}, lage, info);
    EXPECT_EQ(lage, TLageDreiEbenen::alleEchtParallel);
    for (const std::string& u : ueberschriften(geo.geoListe))
        EXPECT_EQ(u.find("Abstand"), std::string::npos) << u;
}

// The rows of the elimination keep the digits of tiny coefficients, and a
// coefficient reads 0 where it is 0: exactly for typed planes, within its
// rounding for others (a2 = a1 - (a1/a2)*a2 of the third pair of each size
// is a rounding residue, not 0 in 80 bits at 10^12).
TEST(EuklidGeoR3SchnittEbenen, eliminatedRowsAtEverySize)
{
    TEuklidGeoR3 geo(false);
    const long double w = std::sqrt(2.0L);
    const struct {
        long double s;
        mpq_class q;
        int a, b;  // the third pair: a1 = 0,1*a*sqrt(2)*s, a2 = 0,1*b*sqrt(2)*s
        std::array<const char*, 6> zeilen;
    } faelle[] = {
        {1e-9L, mpq_class(1, 1000000000), 1, 15,
         {"(10^(-9);  10^(-9);  0;  10^(-9))", "(0;  10^(-9);  10^(-9);  10^(-9))",
          "(2*10^(-9);  10^(-9);  0;  3*10^(-9))", "(0;  10^(-9);  2*10^(-9);  10^(-9))",
          "(1,414*10^(-10);  1,414*10^(-9);  0;  1,414*10^(-9))",
          "(0;  1,414*10^(-9);  -9,428*10^(-11);  1,226*10^(-9))"}},
        {1, mpq_class(1), 7, 1,
         {"(1;  1;  0;  1)", "(0;  1;  1;  1)", "(2;  1;  0;  3)", "(0;  1;  2;  1)",
          "(0,990;  1,414;  0;  1,414)", "(0;  1,414;  -9,899;  -18,385)"}},
        {1e12L, mpq_class(1000000000000), 7, 3,
         {"(1000000000000;  1000000000000;  0;  1000000000000)",
          "(0;  1000000000000;  1000000000000;  1000000000000)",
          "(2000000000000;  1000000000000;  0;  3000000000000)",
          "(0;  1000000000000;  2000000000000;  1000000000000)",
          "(989949493661,167;  1414213562373,095;  0;  1414213562373,095)",
          "(0;  1414213562373,095;  -3299831645537,222;  -5185449728701,349)"}},
    };
    for (const auto& f : faelle) {
        const long double s = f.s;
        const mpq_class& q = f.q;
        const long double a1 = 0.1L * f.a * w * s, a2 = 0.1L * f.b * w * s;
        const std::pair<TEbeneInKoordinaten, TEbeneInKoordinaten> paare[] = {
            {{s, s, 0, s}, {0, s, s, s}},
            {geo.exakteEbene({2 * q, q, 0}, 3 * q), geo.exakteEbene({q, 0, -q}, q)},
            {{a1, w * s, 0, w * s}, {a2, 0, w * s, 2 * w * s}},
        };
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(geo.ebeneToStr(paare[i].first) + " / " + geo.ebeneToStr(paare[i].second));
            geo.geoListe.clear();
            TLageZweiEbenen lage = TLageZweiEbenen::identischeEbenen;
            geo.schnittZweiEbenen(paare[i].first, paare[i].second, 1, 2, lage);
            EXPECT_EQ(lage, TLageZweiEbenen::ebenenSchneidenSich);
            const auto text = zeilen(geo.geoListe);
            EXPECT_THAT(text, Contains("(a1, b1, c1, d1)="s + f.zeilen[2 * i]));
            EXPECT_THAT(text, Contains("(a2, b2, c2, d2)="s + f.zeilen[2 * i + 1]));
        }
    }
}

}  // namespace test_vektorR3clss_schnittEbenenTest
