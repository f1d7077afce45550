// The determined polynomial's text in the fraction form: ordinary
// coefficients become fractions, a coefficient far below 1 keeps its digits
// instead of being written as 0.

#include "plotter/bestimmen/bestimmenRechnung.h"

#include <gtest/gtest.h>

#include <string>

namespace test_bestimmenKoeffizientenTest {

namespace {

using R = TBestimmenRechnung;

// The polynomial of degree grad through the typed points, as the tab
// writes it.
std::string durchPunkte(int grad, const TMatrix& punkte, TZahlDarstellung d)
{
    TMatrix m;
    TVektorRN v;
    const TVektorRN ordnungen(punkte.size(), 0);
    R::bedingungsSystemErzeugen(grad, false, v, m, ordnungen, punkte);
    const R::TLgsLoesung l = R::loesen(m, v);
    EXPECT_FALSE(l.cramer);
    EXPECT_EQ(l.loesungsdim, 0);
    return R::koeffizientenVektorToStr(grad, l.x, d);
}

} // namespace

TEST(BestimmenKoeffizienten, PolynomialThroughTypedPoints)
{
    constexpr auto bruch = TZahlDarstellung::alsBruch;
    constexpr auto dezimal = TZahlDarstellung::alsDezimalZahl;
    const struct {
        int grad;
        TMatrix punkte;
        TZahlDarstellung d;
        const char* text;
    } faelle[] = {
        {2, {{0, 0}, {1, 1}, {2, 4}}, bruch, "x^2"},
        {2, {{-2, 3}, {0, 0}, {2, 3}}, bruch, "3/4*x^2"},
        {2, {{-2, 3}, {0, 0}, {2, 3}}, dezimal, "0,75*x^2"},
        {1, {{0, 0.5L}, {2, 2}}, bruch, "3/4*x+1/2"},
        // Gauss leaves 2*10^(-19) of the slope 0, within the rounding of
        // the equations
        {1, {{0.5L, 5.0L / 3}, {1.5L, 5.0L / 3}}, bruch, "5/3"},
        {1, {{0.5L, 5.0L / 3}, {1.5L, 5.0L / 3}}, dezimal, "1,66666666666667"},
        // 10^(-17)*x^2 through (-1; 10^(-17)), (0; 0), (1; 10^(-17))
        {2, {{-1, 1e-17L}, {0, 0}, {1, 1e-17L}}, bruch, "10^(-17)*x^2"},
        {2, {{-1, 1e-17L}, {0, 0}, {1, 1e-17L}}, dezimal, "10^(-17)*x^2"},
        // the constant 10^(-17) beside a whole coefficient
        {1, {{0, 1e-17L}, {1e-17L, 2e-17L}}, bruch, "x+10^(-17)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(durchPunkte(f.grad, f.punkte, f.d), f.text);
    }
}

TEST(BestimmenKoeffizienten, TextOfOneCoefficient)
{
    long double wert = 0;
    EXPECT_EQ(R::koeffizientText(TZahlDarstellung::alsBruch, 0.75L, &wert), "3/4");
    EXPECT_EQ(wert, 0.75L);
    EXPECT_EQ(R::koeffizientText(TZahlDarstellung::alsBruch, 0, &wert), "0");
    // the value the text stands for is the coefficient, not 0
    const std::string t = R::koeffizientText(TZahlDarstellung::alsBruch, 1e-17L, &wert);
    EXPECT_NE(t, "0");
    EXPECT_NE(wert, 0);
}

} // namespace test_bestimmenKoeffizientenTest
