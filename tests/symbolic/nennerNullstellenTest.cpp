// Close zeros of a denominator of degree 2: the algebra menu's partial
// fractions and the integrator decide by one rule whether the zeros can be
// written apart, so a denominator the one decomposes the other integrates,
// and where the one refuses the other does too (with the same reason).

#include "symbolic/Inttermclss.h"
#include "symbolic/solvetermclss.h"

#include "solvetermclssTestHilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_nennerNullstellenTest {

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr TZahlDarstellung dezimal = TZahlDarstellung::alsDezimalZahl;

// The algebra menu's decomposition (as its button runs it).
std::unique_ptr<TSolveTermTree> zerlegt(const std::string& term, TZahlDarstellung darstellung)
{
    auto t = gebaut(term);
    t->zahlDarstellung = darstellung;
    t->option.binomAufloesen = true;
    t->partialBruchZerlegung();
    return t;
}

std::unique_ptr<TIntTermTree> integriert(const std::string& term, TZahlDarstellung darstellung)
{
    auto t = std::make_unique<TIntTermTree>(term, "x");
    t->build();
    std::string umgeformt;
    t->integrate(false, true, darstellung, umgeformt);
    return t;
}

struct Fall {
    const char* term;
    bool zerlegbar;
    // the close zeros as both write them: the linear factors x - z of the
    // decomposition and the logarithms ln(-z+x) of the antiderivative
    std::vector<std::string> nullstellen;
};

} // namespace

TEST(NennerNullstellen, DecompositionAndIntegratorAgree)
{
    const std::vector<Fall> faelle = {
        // zeros 1 -+ 10^(-10), rational
        {"1/(x^2-2*x+0,99999999999999999999)", true, {"1,0000000001", "0,9999999999"}},
        {"(x+3)/(x^2-2*x+0,99999999999999999999)", true, {"1,0000000001", "0,9999999999"}},
        // zeros 1 -+ sqrt(2)*10^(-10), irrational, at 1, 10^(-9) and 10^12
        {"1/(x^2-2*x+1-2*10^(-20))", true, {"1,00000000014142", "0,999999999858579"}},
        {"(x+3)/(x^2-2*x+1-2*10^(-20))", true, {"1,00000000014142", "0,999999999858579"}},
        {"1/(x^2-2*10^(-9)*x+10^(-18)-2*10^(-38))", true,
         {"1,00000000014142*10^(-9)", "9,99999999858579*10^(-10)"}},
        {"1/(x^2-2*10^12*x+10^24-20000)", true, {"1000000000141,42", "999999999858,579"}},
        // (x-sqrt(2))*(x-sqrt(2)-10^(-12)) multiplied out, typed with 40 digits
        {"1/(x^2-2,828427124747190097603377448419396157139*x+2,000000000001414213562373095048801688724)",
         true,
         {"1,4142135623741", "1,4142135623731"}},
        // zeros 1 -+ 10^(-20): a terminating decimal shows all its digits
        {"1/(x^2-2*x+1-10^(-40))", true, {"1,00000000000000000001", "0,99999999999999999999"}},
        // short coefficients: the solver's way in both
        {"1/(x^2-2,0000000001*x+1)", true, {}},
        {"1/(x^2-5*x+6)", true, {}},
        {"1/(x^2-2)", true, {}},
        {"1/(x^2+1)", true, {}},
        {"(x+1)/(x-1)^2", true, {}},
        // irrational zeros 1 -+ sqrt(2)*10^(-20), 10^12 -+ sqrt(2)*10^(-6),
        // 10^(-9) -+ sqrt(2)*10^(-29): distinct, but alike in every digit a
        // factor shows
        {"1/(x^2-2*x+1-2*10^(-40))", false, {}},
        {"(x+3)/(x^2-2*x+1-2*10^(-40))", false, {}},
        {"1/(x^2-2*10^12*x+10^24-2*10^(-12))", false, {}},
        {"1/(x^2-2*10^(-9)*x+10^(-18)-2*10^(-58))", false, {}},
        // rational zeros 1/3 and 1/3+10^(-18), whose decimals do not end
        {"1/((x-1/3)*(x-1/3-10^(-18)))", false, {}},
        {"(x^3+1)/((x-1/3)*(x-1/3-10^(-18)))", false, {}},
        // a numerator of degree 2 and 3: divided exactly, the remainder
        // over the zeros 1 -+ 10^(-20)
        {"(2*x^2+x)/(x^2-2*x+1-10^(-40))", true, {"1,00000000000000000001", "0,99999999999999999999"}},
        {"(x^3-4)/(x^2-2*x+1-10^(-40))", true, {"1,00000000000000000001", "0,99999999999999999999"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        // The fraction form writes 1,0000000001 with its digits, not as the
        // fraction 1, and 1/3+10^(-18) as 1/3: zeros the decimal form writes
        // apart it writes apart too, and no others.
        {
            auto menue = zerlegt(f.term, TZahlDarstellung::alsBruch);
            auto integral = integriert(f.term, TZahlDarstellung::alsBruch);
            EXPECT_EQ(menue->noError(), f.zerlegbar) << menue->getErrorText();
            EXPECT_EQ(integral->noError(), f.zerlegbar) << integral->getErrorText();
        }
        auto menue = zerlegt(f.term, dezimal);
        auto integral = integriert(f.term, dezimal);
        EXPECT_EQ(menue->noError(), f.zerlegbar) << menue->getErrorText();
        EXPECT_EQ(integral->noError(), f.zerlegbar) << integral->getErrorText();
        if (!f.zerlegbar) {
            EXPECT_EQ(menue->solveTermTreeError.number, TSolveTermTree::fehlerNullstellenZuDicht);
            EXPECT_EQ(integral->intTermTreeError.number, TIntTermTree::fehlerNennerNullstellenZuDicht);
            EXPECT_THAT(integral->getErrorText(), HasSubstr("zu dicht beieinander, um sie getrennt anzugeben"));
            continue;
        }
        const std::string stamm = integral->gettermstring(dezimal);
        const std::string zerlegung = menue->getterm(menue->gebrochenRationalerAnteil, dezimal);
        for (const std::string& z : f.nullstellen) {
            EXPECT_THAT(stamm, HasSubstr("ln(-" + z + "+x)"));
            EXPECT_THAT(zerlegung, HasSubstr("(x-" + z + ")"));
        }
    }
}

TEST(NennerNullstellen, PolynomialPartOfALongNumeratorIsTheDecompositions)
{
    // (2x^2+x)/(x^2-2x+1-10^(-40)) = 2 + (5x-2+2*10^(-40))/(x^2-2x+1-10^(-40)):
    // the 80-bit division leaves the remainder 5x-2 over (x-1)^2
    const char* term = "(2*x^2+x)/(x^2-2*x+1-10^(-40))";
    auto menue = zerlegt(term, dezimal);
    auto integral = integriert(term, dezimal);
    ASSERT_TRUE(menue->noError()) << menue->getErrorText();
    ASSERT_TRUE(integral->noError()) << integral->getErrorText();
    EXPECT_EQ(menue->getterm(menue->ganzRationalerAnteil, dezimal), "2");
    const std::string stamm = integral->gettermstring(dezimal);
    EXPECT_THAT(stamm, HasSubstr("2*x"));
    EXPECT_THAT(stamm, Not(HasSubstr("^(-1)")));
    bool division = false;
    bool zerlegung = false;
    for (int i = 0; i < integral->intRegelliste.count(); ++i) {
        const std::string z = static_cast<const TString*>(integral->intRegelliste.getElemN(i))->getValue();
        if (z.starts_with("Polynomdivision: ")) {
            division = true;
            EXPECT_THAT(z, HasSubstr("=2+((5*x-1,9999999999999999999999999999999999999998)/"));
        }
        if (z.starts_with("Partialbruchzerlegung: ")) {
            zerlegung = true;
            EXPECT_THAT(z, HasSubstr("x-1,00000000000000000001"));
            EXPECT_THAT(z, HasSubstr("x-0,99999999999999999999"));
        }
    }
    EXPECT_TRUE(division);
    EXPECT_TRUE(zerlegung);
}

// A denominator without real zeros whose discriminant is lost in the 80-bit
// coefficients (x^2+2x+1+2*10^(-20): -8*10^(-20), 0 in 80 bits), at 1,
// 10^(-9) and 10^12: the arctan form from the exact coefficients, while the
// decomposition finds no linear factors.
TEST(NennerNullstellen, NoRealZeroSeenOnlyExactlyGivesTheArctan)
{
    // (x+h)^2 + s^2: 1/s*arctan(h/s + x/s)
    const struct {
        const char* term;
        const char* stamm;
    } faelle[] = {
        // s = sqrt(2)*10^(-10), h = 1
        {"1/(x^2+2*x+1+2*10^(-20))", "7071067811,86548*arctan(7071067811,86548+7071067811,86548*x)"},
        // s = sqrt(2)*10^(-19), h = 10^(-9)
        {"1/(x^2+2*10^(-9)*x+10^(-18)+2*10^(-38))",
         "7,07106781186548*10^18*arctan(7071067811,86548+7,07106781186548*10^18*x)"},
        // s = sqrt(2)*100, h = 10^12
        {"1/(x^2+2*10^12*x+10^24+20000)",
         "0,00707106781186548*arctan(7071067811,86548+0,00707106781186548*x)"},
        // the rounded coefficients see the sign, not the size: 1+10^(-18)
        // is 1+1,08*10^(-18) in 80 bits; s = 10^(-9)
        {"1/(x^2+2*x+1+10^(-18))", "1000000000*arctan(1000000000+1000000000*x)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto menue = zerlegt(f.term, dezimal);
        EXPECT_TRUE(menue->noError()) << menue->getErrorText();
        auto integral = integriert(f.term, dezimal);
        ASSERT_TRUE(integral->noError()) << integral->getErrorText();
        const std::string stamm = integral->gettermstring(dezimal);
        EXPECT_EQ(stamm, f.stamm);
        std::vector<std::string> zeilen;
        for (int i = 0; i < integral->intRegelliste.count(); ++i)
            zeilen.push_back(static_cast<const TString*>(integral->intRegelliste.getElemN(i))->getValue());
        EXPECT_THAT(zeilen, Contains("Umformung, um die Ableitung von arctan anwenden zu können:"));
    }
}

} // namespace test_nennerNullstellenTest
