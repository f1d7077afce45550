// The expansion that proves a term with functions 0 wherever it is
// defined: identities of double angles, sums of angles, logarithms,
// exponentials and roots are proved; terms that are 0 only on part of the
// axis, or nearly 0, are not.

#include "calculus/nullEntwicklung.h"

#include "symbolic/rationalePolynome.h"
#include "tests/calculus/termBaum.h"
#include "tests/rechenUhr.h"

#include <gtest/gtest.h>

#include <chrono>

namespace test_nullEntwicklungTest {

namespace {

bool null(const std::string& term)
{
    auto t = diffBaum(term, "x");
    return entwickeltNull(*t);
}

TEST(NullEntwicklungTest, ProvesIdentitiesTheSimplifierLeaves)
{
    for (const char* term : {
             "sin(2*x)-2*sin(x)*cos(x)",
             "cos(2*x)-cos(x)^2+sin(x)^2",
             "sin(x+1)-sin(x)*cos(1)-cos(x)*sin(1)",
             "ln(x^2)-2*ln(x)",
             "ln(2*x)-ln(2)-ln(x)",
             "e^(2*x)-(e^x)^2",
             "tan(2*x)-2*tan(x)/(1-tan(x)^2)",
             "sqrt(4*x)-2*sqrt(x)",
             // angles that are no whole multiple of the first one met
             "sin(x)-2*sin(x/2)*cos(x/2)",
             "cos(3*x)-4*cos(x)^3+3*cos(x)",
             "sin(x+pi/2)-cos(x)",
             "cos(x-pi)+cos(x)",
             "tan(x+pi/4)-(1+tan(x))/(1-tan(x))",
             "sin(x+pi/6)-sqrt(3)/2*sin(x)-cos(x)/2",
             "cos(pi/12)-(sqrt(6)+sqrt(2))/4",
             "sin(x)^2+cos(x)^2-1",
             "sinh(2*x)-2*sinh(x)*cosh(x)",
             "cosh(x)^2-sinh(x)^2-1",
             "tanh(x)-(e^(2*x)-1)/(e^(2*x)+1)",
             "e^(x+1)-e*e^x",
             "2^(x+1)-2*2^x",
             "4^x-2^(2*x)",
             "ln(e^(3*x))-3*x",
             "ln(6*x^3)-ln(2)-ln(3)-3*ln(x)",
             "ln(x/3)+ln(3)-ln(x)",
             "ln(sqrt(x))-ln(x)/2",
             "sqrt(x)*sqrt(x)-x",
             "sqrt(8)-2*sqrt(2)",
             "sqrt(e^(2*x))-e^x",
             "x^(1/2)-sqrt(x)",
             "1/tan(x)-cot(x)",
             "(sin(x)+cos(x))^2-1-sin(2*x)",
             "sin(x^2+1)-sin(x^2)*cos(1)-cos(x^2)*sin(1)",
             "arctan(2*x)-arctan(x+x)",
             "sign(sin(2*x)-2*sin(x)*cos(x))",
             // e^(ln(u)) = u and sqrt(u^k) = sqrt(u)^k for an odd k, where
             // the terms are defined (u > 0, u >= 0)
             "e^(ln(x))-x",
             "e^(ln(-x))+x",
             "e^(2*ln(x))-x^2",
             "e^(-ln(x))-1/x",
             "e^(ln(x)/2)-sqrt(x)",
             "e^(x+ln(x))-x*e^x",
             "e^(1-2*ln(x))-e/x^2",
             "e^(ln(sin(x)))-sin(x)",
             "sqrt(x^3)-x*sqrt(x)",
             "sqrt(x^5)-x^2*sqrt(x)",
             "sqrt(x^(-1))-1/sqrt(x)",
             "(x^3)^(1/2)-x*sqrt(x)",
             "sqrt((x+1)^3)-(x+1)*sqrt(x+1)",
             "sign(e^(ln(x))-x)",
             "abs(sqrt(x^3)-x*sqrt(x))",
         }) {
        EXPECT_TRUE(null(term)) << term;
    }
}

// Near identities, identities only where x > 0 written for all x, and
// terms that differ in a part no rule reaches are not proved.
TEST(NullEntwicklungTest, ProvesNothingElse)
{
    for (const char* term : {
             "sin(2*x)-2*sin(x)*cos(x)+10^(-20)*x",
             "sin(x)^2+cos(x)^2-1,00000000000000000001",
             "ln(2*x)-ln(2)-ln(x)+10^(-30)",
             "e^(2*x)-(e^x)^2+10^(-40)*e^(2*x)",
             "cos(2*x)-cos(x)^2-sin(x)^2",
             "sqrt(x^2)-x",
             "(x^2)^(1/2)-x",
             "arcsin(sin(x))-x",
             "e^(ln(x))-x+10^(-30)",
             "sqrt(x^3)-x*sqrt(x)+10^(-30)*x",
             // |x| - x: ln(x^2)/2 is ln|x|, and x^2 may be the square of an x < 0
             "e^(ln(x^2)/2)-x",
             "sqrt(x^6)-x^3",
             "e^(ln(x)*x)-x",
             "abs(x)-x",
             "sin(x/3)-sin(x)/3",
             "sin(x+pi/6)-sqrt(3)/2*sin(x)-cos(x)/3",
             "cos(pi/12)-(sqrt(6)-sqrt(2))/4",
             "sqrt(4*x)-sqrt(2)*sqrt(x)",
             "tan(2*x)-2*tan(x)/(1+tan(x)^2)",
             "ln(x^2)-ln(x)",
             "1/(sin(x)^2+cos(x)^2-1)-1/(sin(x)^2+cos(x)^2-1)",
             "ln(sin(x)^2+cos(x)^2-1)",
             // undefined at x = 1/2 and x = 1, where the evaluator has a
             // rounded pi/2
             "tan(pi*x)*cos(pi*x)-sin(pi*x)",
             "cos(arcsin(x))/cos(arcsin(x))-1",
         }) {
        EXPECT_FALSE(null(term)) << term;
    }
}

// A power under a logarithm multiplied out (ln((x-1)^2) as ln|x^2-2x+1|)
// is split into its square-free factors, at every shift: ln((x-s)^2) is
// 2*ln|x-s|. A factor with another exponent or shift, or a coefficient
// off in the 21st digit, proves nothing.
TEST(NullEntwicklungTest, SplitsARepeatedFactorUnderALogarithm)
{
    const struct {
        const char* term;
        bool null;
    } faelle[] = {
        {"ln((x-1)^2)-2*ln(x-1)", true},
        {"ln((x-10^(-9))^2)-2*ln(x-10^(-9))", true},
        {"ln((x-10^12)^2)-2*ln(x-10^12)", true},
        {"ln((x-1/3)^2)-2*ln(x-1/3)", true},
        {"ln((3*x-1)^2)-2*ln(x-1/3)-2*ln(3)", true},
        {"ln((x-1)^3*(x+2))-3*ln(x-1)-ln(x+2)", true},
        {"ln((x^2+1)^2*x^3)-2*ln(x^2+1)-3*ln(x)", true},
        {"ln((x-10^12)^32*(x+1/3)^31)-32*ln(x-10^12)-31*ln(x+1/3)", true},
        {"ln((x-10^12)^64)-64*ln(x-10^12)", true},
        {"ln((x-1/3)^40*(x+10^12)^24)-40*ln(x-1/3)-24*ln(x+10^12)", true},
        {"ln((x-1)^2)-2,00000000000000000001*ln(x-1)", false},
        {"ln((x-1)^2)-ln(x-1)", false},
        {"ln((x-1)^2)-2*ln(x-1,00000000000000000001)", false},
        {"ln((x-1)^2+10^(-30))-2*ln(x-1)", false},
        {"ln((x-1)^4)-2*ln((x-1)^2)", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const auto start = RechenUhr::now();
        EXPECT_EQ(null(f.term), f.null);
        EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), 0.2 * RechenUhr::langsamkeit);
    }
}

// The arc functions: arccos(u) = pi/2 - arcsin(u) and the odd arcsin and
// arctan hold everywhere; arctan(1/u) = sgn(u)*pi/2 - arctan(u) and
// arccot(u) = arctan(1/u) only where the sign of u is known: anywhere for
// numbers > 0 (e^x), on an interval without a zero of the polynomial u.
// Before, arcsin(x)+arccos(x)-pi/2 and arctan(x)+arctan(1/x)-pi/2 were
// proved nowhere.
TEST(NullEntwicklungTest, ProvesTheArcIdentitiesWhereTheyHold)
{
    const struct {
        const char* term;
        // the interval ("" for none) and whether the term is proved 0 there
        const char *von, *bis;
        bool null;
    } faelle[] = {
        {"arcsin(x)+arccos(x)-pi/2", "", "", true},
        {"arccos(-x)+arccos(x)-pi", "", "", true},
        {"arcsin(-x)+arcsin(x)", "", "", true},
        {"arctan(-2*x)+arctan(2*x)", "", "", true},
        {"arcsin(1/2)-pi/6", "", "", true},
        {"4*arctan(1)-pi", "", "", true},
        {"arctan(e^x)+arctan(e^(-x))-pi/2", "", "", true},
        {"arcsin(x/10^12)+arccos(x/10^12)-pi/2", "", "", true},
        {"arcsin(x)+arccos(x)-pi/2+10^(-30)", "", "", false},
        {"arcsin(x)+arccos(x)", "", "", false},
        {"arcsin(x)-arccos(x)", "", "", false},
        // only where x > 0
        {"arctan(x)+arctan(1/x)-pi/2", "", "", false},
        {"arctan(x)+arctan(1/x)-pi/2", "1", "10", true},
        {"arctan(x)+arctan(1/x)-pi/2", "10^(-9)", "2*10^(-9)", true},
        {"arctan(x)+arctan(1/x)-pi/2", "10^12", "2*10^12", true},
        {"arctan(x)+arctan(1/x)-pi/2", "-10", "-1", false},
        {"arctan(x)+arctan(1/x)+pi/2", "-10", "-1", true},
        {"arctan(x)+arctan(1/x)-pi/2", "-1", "1", false},
        {"arctan(x)+arctan(1/x)-pi/2+10^(-30)", "1", "10", false},
        {"arccot(x)+arctan(x)-pi/2", "1", "10", true},
        {"arccot(x)+arctan(x)-pi/2", "-10", "-1", false},
        {"arctan(x^2+1)+arctan(1/(x^2+1))-pi/2", "-10", "10", true},
        {"arctan(x-2)+arctan(1/(x-2))-pi/2", "1", "10", false},
        {"arctan(x-2)+arctan(1/(x-2))-pi/2", "3", "10", true},
        {"arcsin(sin(x))-x", "-1", "1", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " on [" + f.von + "; " + f.bis + "]");
        auto t = diffBaum(f.term, "x");
        if (std::string(f.von).empty()) {
            EXPECT_EQ(entwickeltNull(*t), f.null);
            continue;
        }
        auto grenze = [](const char* text) {
            auto g = diffBaum(text, "x");
            const mpq_class q = *rationalesPolynom::zahlWert(*g, g->root);
            return q;
        };
        EXPECT_EQ(entwickeltNull(*t, grenze(f.von), grenze(f.bis)), f.null);
    }
}

// The expansion as a polynomial, and the difference of a term's values at
// two numbers: the antiderivative of an integrand at its bounds.
TEST(NullEntwicklungTest, GivesThePolynomialAndTheDifferenceAtTwoNumbers)
{
    auto p = diffBaum("sin(2*x)-2*sin(x)*cos(x)+10^(-20)*x", "x");
    const auto k = entwickeltesPolynom(*p, 1, 10, 64);
    ASSERT_TRUE(k.has_value());
    ASSERT_EQ(k->size(), 2u);
    EXPECT_EQ((*k)[0], 0);
    EXPECT_EQ((*k)[1], mpq_class(1, 1) / mpq_class("100000000000000000000"));
    EXPECT_FALSE(entwickeltesPolynom(*diffBaum("sin(x)+x", "x"), 1, 10, 64).has_value());
    EXPECT_FALSE(entwickeltesPolynom(*diffBaum("x^3", "x"), 1, 10, 2).has_value());

    EXPECT_TRUE(differenzNull(*diffBaum("-cos(x)", "x"), -1, 1));
    EXPECT_TRUE(differenzNull(*diffBaum("sin(2*x)-2*sin(x)*cos(x)+x^2", "x"), -3, 3));
    EXPECT_FALSE(differenzNull(*diffBaum("-cos(x)+10^(-20)*x", "x"), -1, 1));
    EXPECT_FALSE(differenzNull(*diffBaum("sin(x)", "x"), -1, 1));
}

// The work is bounded: long expansions give up within a small part of a
// click instead of proving.
TEST(NullEntwicklungTest, GivesUpWithinItsWork)
{
    for (const char* term : {
             "sin(64*x)-sin(x)^64",
             "(sin(x)+cos(x)+sin(2*x)+cos(3*x)+sin(5*x))^64-1",
             "sin(x)-sin(1000*x)",
             "sin(x)*sin(x/7)*sin(x/11)*sin(x/13)*sin(17*x)*sin(x/19)-1",
         }) {
        SCOPED_TRACE(term);
        const auto start = RechenUhr::now();
        EXPECT_FALSE(null(term));
        EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), 0.2 * RechenUhr::langsamkeit);
    }
}

} // namespace

} // namespace test_nullEntwicklungTest
