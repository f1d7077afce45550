#include "linalg2d/vektorR2clss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geoTestHilfen.h"

namespace test_vektorR2clss_abbildungenTest {

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

}  // namespace

TEST(EuklidGeoR2Abbildungen, drehMatrixUmNullpunkt)
{
    TEuklidGeoR2 geo(false);
    const TMatrix2x2 m = geo.drehMatrixUmNullpunkt(pi / 6);
    // m11, m12, m21, m22 in storage order
    EXPECT_EQ(m[0][0], std::cos(pi / 6));
    EXPECT_EQ(m[0][1], std::sin(pi / 6));
    EXPECT_EQ(m[1][0], -std::sin(pi / 6));
    EXPECT_EQ(m[1][1], std::cos(pi / 6));
    EXPECT_NEAR(static_cast<double>(geo.determinante(m)), 1, 1e-18);
}

TEST(EuklidGeoR2Abbildungen, rotationsAndPointReflections)
{
    TEuklidGeoR2 geo(false);
    // a quarter turn counter-clockwise; the tiny cosine is stored as exactly 0
    EXPECT_EQ(geo.drehenUmNullpunkt({1, 0}, pi / 2), (TVektorR2{0, 1}));
    EXPECT_EQ(geo.drehenUmNullpunkt({0, 2}, pi / 2), (TVektorR2{-2, 0}));
    erwartePunkt(geo.drehenUmNullpunkt({1, 1}, pi / 4), {0, std::sqrt(2.0L)});
    EXPECT_EQ(geo.drehenUmPunkt({2, 1}, {1, 1}, pi / 2), (TVektorR2{1, 2}));
    erwartePunkt(geo.drehenUmPunkt({3, -1}, {1, 1}, -pi / 2), {-1, -1});
    erwartePunkt(geo.spiegelnAnPunkt({2, 3}, {1, 1}), {0, -1});
    erwartePunkt(geo.spiegelnAnPunkt({-4, 0.5L}, {0, 0}), {4, -0.5L});

    // a turn keeps the distance from the centre, and the opposite turn undoes it
    const TVektorR2 zentrum{-1.5L, 2};
    for (const long double w : {0.3L, 2.0L, -1.1L, 7.0L}) {
        const TVektorR2 p{4, -3};
        const TVektorR2 q = geo.drehenUmPunkt(p, zentrum, w);
        EXPECT_NEAR(static_cast<double>(geo.betrag(geo.vektorDifferenz(q, zentrum))),
                    static_cast<double>(geo.betrag(geo.vektorDifferenz(p, zentrum))), 1e-15);
        erwartePunkt(geo.drehenUmPunkt(q, zentrum, -w), p);
    }
    EXPECT_EQ(geo.geoListe.count(), 0);
    EXPECT_EQ(geo.errorText, "");
}

TEST(EuklidGeoR2Abbildungen, spiegelnAnAchse)
{
    const struct {
        TVektorR2 p;
        TGeradeR2 achse;
        TVektorR2 bild;
    } faelle[] = {
        {{2, 3}, {{0, 0}, {1, 0}}, {2, -3}},
        {{3, 1}, {{0, 0}, {1, 1}}, {1, 3}},
        {{0, 0}, {{0, 2}, {1, -1}}, {2, 2}},
        {{-1, 5}, {{4, 0}, {0, 3}}, {9, 5}},
    };
    for (const auto& f : faelle) {
        TEuklidGeoR2 geo(false);
        SCOPED_TRACE(geo.vektorToStr(f.p));
        erwartePunkt(geo.spiegelnAnAchse(f.p, f.achse), f.bild);
        // the position test and the perpendicular explain themselves
        const auto texte = zeilen(geo.geoListe);
        EXPECT_EQ(texte.at(1), "&Lage eines Punktes bzgl. einer Geraden in Parameterform");
        EXPECT_EQ(texte.at(5), "&Bestimmen des Lotes von einem Punkt auf eine Gerade in Parameterform");
    }

    // a point on the axis is its own image; only the position test is written
    TEuklidGeoR2 geo(false);
    EXPECT_EQ(geo.spiegelnAnAchse({3, 3}, {{0, 0}, {1, 1}}), (TVektorR2{3, 3}));
    EXPECT_EQ(geo.geoListe.count(), 4);
    EXPECT_EQ(geo.errorText, "");
}

}  // namespace test_vektorR2clss_abbildungenTest
