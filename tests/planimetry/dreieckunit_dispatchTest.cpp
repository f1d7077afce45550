// Every combination of heights, angles, area, inradius and perimeter that
// the dispatch routes gives back a random triangle from its own three
// quantities (the triangle or, where there are two, one of them).

#include "planimetry/dreieckunit.h"

#include <random>

#include <gtest/gtest.h>

#include "dreiecksReferenz.h"

namespace {

const char* const kombinationen[] = {
    // sides and heights
    "a b ha", "a b hb", "a c ha", "a c hc", "b c hb", "b c hc", "a b hc", "a c hb", "b c ha",
    "a ha hb", "a ha hc", "b ha hb", "b hb hc", "c ha hc", "c hb hc", "a hb hc", "b ha hc",
    "c ha hb", "ha hb hc",
    // angles and heights
    "a alpha ha", "b beta hb", "c gamma hc", "a alpha hb", "a alpha hc", "b beta ha",
    "b beta hc", "c gamma ha", "c gamma hb", "a beta ha", "a gamma ha", "b alpha hb",
    "b gamma hb", "c alpha hc", "c beta hc", "a beta hb", "a gamma hc", "b alpha ha",
    "b gamma hc", "c alpha ha", "c beta hb", "alpha beta ha", "alpha beta hb", "alpha beta hc",
    "alpha gamma ha", "alpha gamma hb", "alpha gamma hc", "beta gamma ha", "beta gamma hb",
    "beta gamma hc", "alpha ha hb", "alpha ha hc", "beta ha hb", "beta hb hc", "gamma ha hc",
    "gamma hb hc", "alpha hb hc", "beta ha hc", "gamma ha hb",
    // the inradius or the area
    "a beta i", "a gamma i", "b alpha i", "b gamma i", "c alpha i", "c beta i", "alpha beta i",
    "alpha gamma i", "beta gamma i", "a b A", "a c A", "b c A", "a alpha A", "a beta A",
    "a gamma A", "b alpha A", "b beta A", "b gamma A", "c alpha A", "c beta A", "c gamma A",
    "alpha beta A", "alpha gamma A", "beta gamma A", "a hb A", "a hc A", "b ha A", "b hc A",
    "c ha A", "c hb A", "alpha ha A", "alpha hb A", "alpha hc A", "beta ha A", "beta hb A",
    "beta hc A", "gamma ha A", "gamma hb A", "gamma hc A", "ha hb A", "ha hc A", "hb hc A",
    // an angle, a line from its vertex and the area
    "alpha wa A", "beta wb A", "gamma wc A", "alpha sa A", "beta sb A", "gamma sc A",
    // the perimeter
    "a b U", "a c U", "b c U", "alpha beta U", "alpha gamma U", "beta gamma U", "a beta U",
    "a gamma U", "b alpha U", "b gamma U", "c alpha U", "c beta U", "a alpha U", "b beta U",
    "c gamma U", "a hb U", "a hc U", "b ha U", "b hc U", "c ha U", "c hb U", "a ha U", "a A U",
    "b hb U", "b A U", "c hc U", "c A U", "alpha hb U", "alpha hc U", "beta ha U", "beta hc U",
    "gamma ha U", "gamma hb U", "a i U", "b i U", "c i U",
};

TEST(DreiecksBlattloeser, EveryRoutedCombinationGivesBackTheTriangle)
{
    EXPECT_EQ(std::size(kombinationen), 142u);
    std::mt19937 zufall(20240611);
    std::uniform_real_distribution<double> winkel(2, 165);
    std::uniform_real_distribution<double> radius(0.05, 100);
    int dreiecke = 0;
    while (dreiecke < 150) {
        const long double alpha = winkel(zufall);
        const long double beta = winkel(zufall);
        if (alpha + beta > 176)
            continue;
        ++dreiecke;
        const TDreiecksGroessenArray t = referenz::ausWinkeln(alpha, beta, radius(zufall));
        for (const char* kombination : kombinationen) {
            SCOPED_TRACE(std::string(kombination) + " aus a=" + floatToStrStellen(12, t[referenz::G::seiteA]) +
                         " b=" + floatToStrStellen(12, t[referenz::G::seiteB]) +
                         " c=" + floatToStrStellen(12, t[referenz::G::seiteC]));
            const referenz::Lauf l = referenz::loese(kombination, t);
            ASSERT_TRUE(l.geloest) << testing::PrintToString(l.zeilen);
            EXPECT_TRUE(l.meldungen.empty());
            const bool erstes = referenz::gleicheDreiecke(l.ziel, t, 1e-7L);
            const bool zweites = l.zweiteLoesung && referenz::gleicheDreiecke(l.ziel2, t, 1e-7L);
            EXPECT_TRUE(erstes || zweites) << referenz::gleicheDreiecke(l.ziel, t, 1e-7L).message();
        }
    }
}

}  // namespace
