// The rules of the simplifier for the operators and function calls, one
// family per block: a table of term -> text after one walk of the rules
// (vereinfachen), and the errors the rules raise.

#include "core/simptermclss.h"

#include "simptermclssTestHilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace test_simptermclss_regelnTest {

namespace {

using P = TSimpTermTreePruefer;

// Reaches the function rule as the simplify driver calls it: on a term whose
// arithmetic the walk has not folded yet.
class TRegelBaum : public TSimpTermTree {
public:
    using TSimpTermTree::TSimpTermTree;
    using TSimpTermTree::funktionVereinfachen;
};

struct TFall {
    std::string term;
    std::string text; // after one walk, written without display reordering
};

struct TFehlerFall {
    std::string term;
    int fehler;
};

std::unique_ptr<TRegelBaum> regelBaum(const std::string& text, const TOption& option = {})
{
    auto baum = std::make_unique<TRegelBaum>(text, option);
    baum->build();
    EXPECT_TRUE(baum->noError()) << text;
    return baum;
}

std::string text(TSimpTermTree& t)
{
    return t.gettermstring(TZahlDarstellung::alsDezimalZahl);
}

// One walk of the rules over the whole term.
void einWalk(TSimpTermTree& t)
{
    t.vereinfachen(t.root);
}

// Every row: one walk gives the text, without an error.
void walkTabelle(const std::vector<TFall>& faelle, const TOption& option = {})
{
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = regelBaum(f.term, option);
        einWalk(*t);
        EXPECT_EQ(text(*t), f.text);
        EXPECT_TRUE(t->noError()) << t->getErrorText();
    }
}

// Every row: one walk sets the error and leaves the term as it was.
void fehlerTabelle(const std::vector<TFehlerFall>& faelle)
{
    for (const TFehlerFall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = regelBaum(f.term);
        const std::string vorher = form(t->root);
        einWalk(*t);
        EXPECT_EQ(t->simpTermTreeError.number, f.fehler);
        EXPECT_EQ(form(t->root), vorher);
    }
}

// --- sums and differences ---------------------------------------------------------

TEST(SimpRegelnSummen, OneWalk)
{
    walkTabelle({
        {"x+(-3)", "x-3"},
        {"x-(-3)", "x+3"},
        {"0+x", "x"},
        {"x+0", "x"},
        {"x-0", "x"},
        {"x+x", "2*x"},
        {"x-x", "0"},
        {"(x+1)-(1+x)", "0"},
        {"3+4", "7"},
        {"2+pi", "5,14159265358979"},
        {"5+(-3*x)", "5-3*x"},
        {"5-(-3*x)", "5+3*x"},
        {"5+(-3*x)*y", "5-3*x*y"},
        {"5+(-1*x)", "5-x"},
        // no rule for two powers in a difference
        {"2^x-2^(x+1)", "2^x-2^(x+1)"},
        // the numerator x*x-(1-x) is not a number
        {"x-(1-x)*x^(-1)", "x-(1-x)*x^(-1)"},
    });
}

TEST(SimpRegelnSummen, CombiningAFractionInsideARunKeepsTheLoopState)
{
    auto t = regelBaum("x-(1-x)*x^(-1)");
    P::imLauf(*t, [&] {
        P::setzeSchleife(*t, true, 3);
        einWalk(*t);
    });
    EXPECT_EQ(text(*t), "x-(1-x)*x^(-1)");
    EXPECT_TRUE(P::rueckwaerts(*t));
    EXPECT_EQ(P::schleifenDurchlauf(*t), 3);
    EXPECT_TRUE(t->noError());
}

TEST(SimpRegelnSummen, ZeroMinusATermIsMinusOneTimesIt)
{
    auto t = regelBaum("0-x");
    einWalk(*t);
    EXPECT_EQ(form(t->root), "*(-1,x)");
}

TEST(SimpRegelnSummen, EachNodeGetsOneRulePerWalk)
{
    // x+(-3) becomes x-3, and the difference is left for the next walk.
    auto t = regelBaum("(x+(-3))+(-2)");
    einWalk(*t);
    EXPECT_EQ(text(*t), "x-3-2");
}

// The association and ordering loop (assOrdVer) reduces the difference of
// the exponents and the numerator to numbers.
TEST(SimpRegelnSummen, PowersOfOneBaseAndFractions)
{
    walkTabelle({
        {"2^x+2^(x+1)", "3*2^x"},
        {"(-2)^x+(-2)^(x+2)", "5*(-2)^x"},
        {"2^x-2^(x+1)", "2^x-2^(x+1)"},
        // the tree -1/x; a negative number before "/" is written in
        // parentheses
        {"1-(x+1)*x^(-1)", "(-1)/x"},
        {"x-(1-x)*x^(-1)", "x-(1-x)*x^(-1)"},
    });
}

TEST(SimpRegelnSummen, ErrorsOfFolding)
{
    fehlerTabelle({{"(1/0)+2", 1}, {"10^5000-1", 9}});
}

// --- products and quotients ------------------------------------------------------

TEST(SimpRegelnProdukte, OneWalk)
{
    walkTabelle({
        {"0*x", "0"},
        {"x*0", "0"},
        {"1*x", "x"},
        {"x*1", "x"},
        {"2*pi", "6,28318530717959"},
        {"2*(3*x)", "6*x"},
        {"2*(3/x)", "6/x"},
        {"0,1*(30*x)", "3*x"},
        {"x*x", "x^2"},
        {"x*x^2", "x^3"},
        {"x^2*x", "x^3"},
        {"x^2*x^3", "x^5"},
        {"x^(-1)*x^3", "x^2"},
        {"(2*x)*x^2", "2*x^3"},
        {"(x*2)*x^2", "2*x^3"},
        {"x^2*y^3", "x^2*y^3"},
        {"abs(x)*abs(y)", "abs(x*y)"},
        {"abs(x)*abs(y)^(-1)", "abs(x*y^(-1))"},
        {"0/x", "0"},
        {"x/1", "x"},
        {"x/x", "1"},
        {"(x+1)/(1+x)", "1"},
        {"6/3", "2"},
        {"6/4", "1,5"},
    });
}

TEST(SimpRegelnProdukte, NumberFactorsMergeOneStepPerWalk)
{
    auto t = regelBaum("(-1)*(-1*x)");
    einWalk(*t);
    EXPECT_EQ(form(t->root), "*(1,x)");
    einWalk(*t);
    EXPECT_EQ(form(t->root), "x");
}

TEST(SimpRegelnProdukte, MinusOneTimesAPowerOfMinusOneStays)
{
    auto t = regelBaum("(-1)*(-1)^n");
    einWalk(*t);
    EXPECT_EQ(form(t->root), "*(-1,^(-1,n))");
}

TEST(SimpRegelnProdukte, PowersOfEqualExponentMergeOnlyInBackwardPasses)
{
    struct {
        std::string term;
        bool rueckwaerts;
        std::string text;
    } const faelle[] = {
        {"x^2*y^2", false, "x^2*y^2"},
        {"x^2*y^2", true, "(x*y)^2"},
        // forwards the power of the product is distributed first
        {"6*(3*x)^(-1)", false, "6*(3^(-1)*x^(-1))"},
        {"6*(3*x)^(-1)", true, "2*x^(-1)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term + (f.rueckwaerts ? " backwards" : " forwards"));
        auto t = regelBaum(f.term);
        P::setzeSchleife(*t, f.rueckwaerts, 2);
        einWalk(*t);
        EXPECT_EQ(text(*t), f.text);
    }
}

TEST(SimpRegelnProdukte, ErrorsOfFolding)
{
    fehlerTabelle({{"1/0", 1}, {"x*(1/0)", 1}, {"(1/0)^2", 1}});
}

// --- powers -------------------------------------------------------------------------

TEST(SimpRegelnPotenzen, OneWalk)
{
    walkTabelle({
        {"x^0", "1"},
        {"1^x", "1"},
        {"x^1", "x"},
        {"2^3", "8"},
        {"(-2)^3", "-8"},
        {"e^2", "7,38905609893065"},
        {"e^(ln(x))", "x"},
        {"e^(x+ln(y))", "e^x*y"},
        {"e^(x-ln(y))", "e^x/y"},
        {"e^(2*ln(x))", "x^2"},
        {"e^(x*y)", "e^(x*y)"},
        {"pi^2", "9,86960440108936"},
        {"2^pi", "2^pi"},
        // ln(pi) is not evaluated, so the rule sees the quotient
        {"pi^(ln(x)/ln(pi))", "x"},
        // 1/ln(2) computed is 1/ln(2) within its rounding; the typed
        // 1,44269504088896 is not it
        {"2^(1/ln(2)*ln(y))", "y"},
        {"2^(1,44269504088896*ln(y))", "2^(1,44269504088896*ln(y))"},
        {"2^(1,5*ln(y))", "2^(1,5*ln(y))"},
        {"(-2)^(0,5*ln(y))", "(-2)^(0,5*ln(y))"},
        {"abs(x)^2", "x^2"},
        {"abs(x)^(-2)", "x^(-2)"},
        {"abs(x)^3", "abs(x)^3"},
        {"(x^2)^3", "x^6"},
        {"(x^y)^2", "x^(y*2)"},
        {"(x^0,5)^2", "x"},
        {"(x^3)^0,5", "x^1,5"},
        {"(2^y)^0,5", "2^(y*0,5)"},
        // binomial expansion is off
        {"(x+1)^2", "(x+1)^2"},
    });
}

// (a^m)^n = a^(m*n) drops the sign of a negative a when m is even and n is
// not an integer: (x^2)^0,5 is abs(x). With an exponent m that is no
// number the power stays unless the base is positive.
TEST(SimpRegelnPotenzen, APowerOfAPowerKeepsTheValueForNegativeBases)
{
    walkTabelle({
        {"(x^2)^0,5", "abs(x)"},
        {"(x^(-2))^0,5", "abs(x)^(-1)"},
        {"(x^2)^y", "abs(x)^(2*y)"},
        {"(x^y)^0,5", "x^y^0,5"},
    });
    for (const char* term : {"(x^2)^0,5", "(x^2)^y"}) {
        SCOPED_TRACE(term);
        auto original = regelBaum(term);
        auto t = regelBaum(term);
        einWalk(*t);
        for (const long double x : {-3.0L, -0.5L, 2.0L}) {
            t->varSetRecord['x'] = {true, x};
            t->varSetRecord['y'] = {true, 1.5L};
            original->varSetRecord['x'] = {true, x};
            original->varSetRecord['y'] = {true, 1.5L};
            EXPECT_NEAR(static_cast<double>(t->compute(t->root, TKindOfCompute::other, 0, 0)),
                        static_cast<double>(
                            original->compute(original->root, TKindOfCompute::other, 0, 0)),
                        1e-12);
        }
    }
}

TEST(SimpRegelnPotenzen, TheThirdPowerLawDistributesInForwardPassesOnly)
{
    auto vorwaerts = regelBaum("(x*y)^2");
    einWalk(*vorwaerts);
    EXPECT_EQ(text(*vorwaerts), "x^2*y^2");

    auto rueckwaerts = regelBaum("(x*y)^2");
    P::setzeSchleife(*rueckwaerts, true, 2);
    einWalk(*rueckwaerts);
    EXPECT_EQ(text(*rueckwaerts), "(x*y)^2");

    auto abgeschaltet = regelBaum("(x*y)^2");
    abgeschaltet->drittesPotenzGesetzAnwenden = false;
    einWalk(*abgeschaltet);
    EXPECT_EQ(text(*abgeschaltet), "(x*y)^2");

    // a negative number times a letter to a power that is no integer
    auto nichtVerteilbar = regelBaum("(-2*x)^0,5");
    einWalk(*nichtVerteilbar);
    EXPECT_EQ(text(*nichtVerteilbar), "(-2*x)^0,5");
}

TEST(SimpRegelnPotenzen, BinomialExpansion)
{
    TOption binom;
    binom.binomAufloesen = true;
    walkTabelle(
        {
            {"(x+1)^2", "x^2+2*x+1"},
            {"(x-1)^3", "x^3-3*x^2+3*x-1"},
            {"(x-y)^2", "x^2-2*x*y+y^2"},
            {"(x+1)^9", "x^9+9*x^8+36*x^7+84*x^6+126*x^5+126*x^4+84*x^3+36*x^2+9*x+1"},
            {"(x+1)^10", "(x+1)^10"},
            {"(x+1)^(-2)", "(x+1)^(-2)"},
        },
        binom);

    // The terms are simplified one by one and joined from the left.
    auto t = regelBaum("(x+1)^2", binom);
    einWalk(*t);
    EXPECT_EQ(form(t->root), "+(+(^(x,2),*(2,x)),1)");
}

TEST(SimpRegelnPotenzen, BinomialExpansionInsideARunKeepsTheLoopState)
{
    TOption binom;
    binom.binomAufloesen = true;
    auto t = regelBaum("(x-1)^3", binom);
    P::imLauf(*t, [&] {
        P::setzeSchleife(*t, true, 3);
        einWalk(*t);
    });
    EXPECT_EQ(text(*t), "x^3-3*x^2+3*x-1");
    EXPECT_TRUE(P::rueckwaerts(*t));
    EXPECT_EQ(P::schleifenDurchlauf(*t), 3);
}

TEST(SimpRegelnPotenzen, Errors)
{
    fehlerTabelle({
        {"0^0", 4},
        {"0^(-2)", 1},
        {"(-8)^0,5", 12},
        {"10^5000", 9},
        {"e^(ln(-2))", 6},
        {"e^(ln(0))", 6},
        // values that overflow are reported, not written
        {"e^100000", 9},
        {"pi^100000", 9},
    });
}

// --- function calls -----------------------------------------------------------------

TEST(SimpRegelnFunktionen, OneWalk)
{
    walkTabelle({
        {"sin(0)", "0"},
        {"sqrt(4)", "2"},
        {"sqrt(x)", "sqrt(x)"},
        {"abs(-3)", "3"},
        {"sign(-3)", "-1"},
        {"sign(x)", "sign(x)"},
        // a domain error of the evaluation is not reported
        {"ln(-1)", "ln(-1)"},
        {"ln(0)", "ln(0)"},
        {"coth(0)", "coth(0)"},
        {"sin(pi)", "0"},
        {"cos(pi)", "-1"},
        {"cos(e)", "-0,911733914786965"},
        {"arccos(sin(x))", "arccos(sin(x))"},
        {"sinh(2*x)", "2*(sinh(x)*cosh(x))"},
        {"cosh(2*x)", "cosh(2*x)"},
        {"ln(e)", "1"},
        {"ln(e^x)", "x"},
        // a logarithm is split only where the parts keep its domain
        {"ln(x^2)", "2*ln(abs(x))"},
        {"ln(x^3)", "3*ln(x)"},
        {"ln(x^0,5)", "0,5*ln(x)"},
        {"ln(abs(x)^2)", "2*ln(abs(x))"},
        {"ln(x^y)", "ln(x^y)"},
        {"ln(2^x)", "x*ln(2)"},
        {"ln(x*y)", "ln(x*y)"},
        {"ln(x/y)", "ln(x/y)"},
        {"ln(2*x)", "ln(2)+ln(x)"},
        {"ln(x^2*y)", "ln(x^2)+ln(y)"},
        {"ln(x/e^y)", "ln(x)-ln(e^y)"},
        {"ln((-2)*x)", "ln(-2*x)"},
        {"abs(x^2)", "x^2"},
        {"abs(x^(-2))", "x^(-2)"},
        {"abs(abs(x))", "abs(x)"},
        {"abs(x^3)", "abs(x^3)"},
    });
}

TEST(SimpRegelnFunktionen, FunctionsOfTheirInverseFunctions)
{
    walkTabelle({
        {"sin(arcsin(x))", "x"},
        {"cos(arccos(x))", "x"},
        {"tan(arctan(x))", "x"},
        {"cot(arccot(x))", "x"},
        {"sin(arccos(x))", "sqrt(1-x^2)"},
        {"cos(arcsin(x))", "sqrt(1-x^2)"},
        {"sin(arctan(x))", "x/sqrt(1+x^2)"},
        {"cos(arctan(x))", "1/sqrt(1+x^2)"},
        {"tan(arccos(x))", "sqrt(1-x^2)/x"},
        {"tan(arcsin(x))", "x/sqrt(1-x^2)"},
        {"tan(arccot(x))", "1/x"},
        {"cot(arccos(x))", "x/sqrt(1-x^2)"},
        {"cot(arcsin(x))", "sqrt(1-x^2)/x"},
        {"cot(arctan(x))", "1/x"},
        {"sinh(arsinh(x))", "x"},
        {"sinh(arcosh(x))", "sqrt(x^2-1)"},
        {"sinh(artanh(x))", "x/sqrt(1-x^2)"},
        {"cosh(arsinh(x))", "sqrt(1+x^2)"},
        {"cosh(arcosh(x))", "x"},
        {"cosh(artanh(x))", "1/sqrt(1-x^2)"},
        {"tanh(arsinh(x))", "x/sqrt(1+x^2)"},
        {"tanh(arcosh(x))", "sqrt(x^2-1)/x"},
        {"tanh(artanh(x))", "x"},
        {"tanh(arcoth(x))", "1/x"},
        {"coth(arsinh(x))", "sqrt(1+x^2)/x"},
        {"coth(arcosh(x))", "x/sqrt(x^2-1)"},
        {"coth(artanh(x))", "1/x"},
        {"coth(arcoth(x))", "x"},
        // an arc function of a periodic function gives u back only on its
        // own range (arcsin(sin(3)) is pi-3), and cosh is even
        {"arcsin(sin(x))", "arcsin(sin(x))"},
        {"arccos(cos(x))", "arccos(cos(x))"},
        {"arctan(tan(x))", "arctan(tan(x))"},
        {"arccot(cot(x))", "arccot(cot(x))"},
        {"arsinh(sinh(x))", "x"},
        {"arcosh(cosh(x))", "abs(x)"},
        {"arcosh(cosh(x^2))", "x^2"},
        {"artanh(tanh(x))", "x"},
        {"arcoth(coth(x))", "x"},
        // the inner argument is simplified first
        {"sin(arcsin(x+0))", "x"},
        {"sin(arcsin(0,5))", "0,5"},
    });
}

// arccot(u) is arctan(1/u), negative for a negative u, and arcoth is odd:
// sin(arccot(u)) and sinh(arcoth(u)) have the sign of u, cos(arccot(u)) and
// cosh(arcoth(u)) are positive.
TEST(SimpRegelnFunktionen, ArccotAndArcothKeepTheSignOfTheArgument)
{
    walkTabelle({
        {"sin(arccot(x))", "x/(abs(x)*sqrt(1+x^2))"},
        {"cos(arccot(x))", "abs(x)/sqrt(1+x^2)"},
        {"sinh(arcoth(x))", "x/(abs(x)*sqrt(x^2-1))"},
        {"cosh(arcoth(x))", "abs(x)/sqrt(x^2-1)"},
    });
    for (const char* term : {"sin(arccot(x))", "cos(arccot(x))", "sinh(arcoth(x))",
                             "cosh(arcoth(x))"}) {
        SCOPED_TRACE(term);
        auto original = regelBaum(term);
        auto t = regelBaum(term);
        einWalk(*t);
        for (const long double x : {-3.0L, -1.5L, 1.5L, 3.0L}) {
            const long double soll = original->treeValue(x);
            ASSERT_TRUE(original->noError());
            EXPECT_NEAR(static_cast<double>(t->treeValue(x)), static_cast<double>(soll), 1e-15)
                << "x = " << static_cast<double>(x);
        }
    }
}

// The driver runs the function rule once on the term before its passes,
// when constant arguments are not folded yet: the arc functions then give
// exact multiples of pi.
TEST(SimpRegelnFunktionen, ConstantArgumentsBeforeThePasses)
{
    const TFall faelle[] = {
        {"sin(2*pi)", "0"},
        {"cos(2*pi)", "1"},
        {"cos(pi)", "-1"},
        {"sin(pi/6)", "0,5"},
        {"arccos(pi-pi)", "*(pi,^(2,-1))"},
        {"arccot(pi-pi)", "*(pi,^(2,-1))"},
        {"arcsin(pi-pi-1)", "*(-1,*(pi,^(2,-1)))"},
        {"arccos(pi-pi-1)", "pi"},
        {"arctan(pi-pi+1)", "*(pi,^(4,-1))"},
        {"arccot(pi-pi-1)", "*(-1,*(pi,^(4,-1)))"},
        {"arctan(2*pi)", "1,41296513650674"},
        {"ln(pi)", "((ln,pi)"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = regelBaum(f.term);
        t->funktionVereinfachen(t->root);
        EXPECT_EQ(form(t->root), f.text);
        EXPECT_TRUE(t->noError()) << t->getErrorText();
    }
}

TEST(SimpRegelnFunktionen, Errors)
{
    fehlerTabelle({
        {"arccos(e)", 5},
        // the inner call of 2 survives its evaluation and is then tested
        {"sin(arcsin(2))", 5},
        {"cos(arccos(-1,5))", 5},
        {"cot(pi)", 8},
        {"cosh(arcosh(0))", 21},
        {"tanh(artanh(1))", 22},
        {"coth(arcoth(1))", 23},
        {"arcoth(coth(0))", 20},
    });
    const TFehlerFall vorDenDurchlaeufen[] = {
        {"tan(pi/2)", 7},
        {"coth(pi-pi)", 20},
        {"arcosh(e-3)", 21},
        {"artanh(pi)", 22},
        {"arcoth(e-e)", 23},
        {"arcsin(pi)", 5},
    };
    for (const TFehlerFall& f : vorDenDurchlaeufen) {
        SCOPED_TRACE(f.term);
        auto t = regelBaum(f.term);
        const std::string vorher = form(t->root);
        t->funktionVereinfachen(t->root);
        EXPECT_EQ(t->simpTermTreeError.number, f.fehler);
        EXPECT_EQ(form(t->root), vorher);
    }
}

// The evaluation of a call of a number takes back only its own domain
// error: an error met before in the same run stays, and no rule runs after
// it.
TEST(SimpRegelnFunktionen, ADomainErrorOfAnEvaluationKeepsAnEarlierError)
{
    for (const char* term : {"arccos(e)+ln(-1)", "ln(-1)+arccos(e)", "arccos(e)*sin(0)"}) {
        SCOPED_TRACE(term);
        auto t = regelBaum(term);
        t->simplify();
        EXPECT_EQ(t->simpTermTreeError.number, 5);
        EXPECT_EQ(t->getErrorText(), "arcsin bzw. arccos ist für diesen Wert nicht definiert");
    }

    auto t = regelBaum("ln(-1)+sin(0)");
    t->simpTermTreeError = TError{1, 0};
    t->funktionVereinfachen(t->root);
    EXPECT_EQ(t->simpTermTreeError.number, 1);
    EXPECT_EQ(text(*t), "ln(-1)+sin(0)");
}

// --- the rules through simplify ------------------------------------------------------

// Results that hold with every later step of the simplifier, since none
// of them leaves anything to order or collect.
TEST(SimpRegelnGesamt, SimplifyGivesTheSameResult)
{
    const TFall faelle[] = {
        {"x*x*x", "x^3"},
        {"x^(-1)*x^3", "x^2"},
        {"0*x+1*x", "x"},
        {"e^(2*ln(x))", "x^2"},
        {"ln(e^x)", "x"},
        {"sin(pi)+cos(pi)", "-1"},
        {"x^2=x^2", "0=0"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        t->simplify();
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(text(*t), f.text);
    }
}

} // namespace

}  // namespace test_simptermclss_regelnTest
