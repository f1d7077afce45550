/*
 * Checks how the simplifier uses sin^2+cos^2=1 and cosh^2-sinh^2=1, from recognising a pair of
 * calls up to the end text of whole terms. The predicates come first, then three rules applied
 * directly to the root of a sum or difference, then two passes that start at the root and also
 * reach terms nested below it. The rules and the predicate for a Pythagorean pair depend on
 * option.trigPythagorasAnwenden, whereas the pass for quotients gives the same result with the
 * switch on or off. Expected results are written out as text, and the two passes are also checked
 * by computing the term before and after at several points.
 */
#include "core/simptermclss.h"

#include "simptermclssTestHilfe.h"
#include "simptermclss_umformungTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_simptermclss_pythagorasTest {

namespace {

// --- tests --------------------------------------------------------------------------

TEST(SimpPythagoras, PairTestsLookAtNamesOrderAndArguments)
{
    struct Fall {
        const char* a;
        const char* b;
        bool sinusKosinus;
        bool hyperbolisch;
    };
    const std::vector<Fall> faelle{
        {"sin(x)", "cos(x)", true, false},
        {"cos(x)", "sin(x)", false, false},
        {"sin(x)", "cos(y)", false, false},
        {"sin(2*x)", "cos(x*2)", true, false}, // equal compares products both ways
        {"sinh(x)", "cosh(x)", false, true},
        {"sin(x)", "cosh(x)", false, false},
        {"sin(x)^2", "cos(x)", false, false},
    };
    // This tree only lends its methods and its options; the nodes it compares belong to the other
    // trees built below.
    auto t = umformBaum("x");
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + ", " + f.b);
        auto a = umformBaum(f.a);
        auto b = umformBaum(f.b);
        EXPECT_EQ(t->istSinusKosinusPaar(a->root, b->root), f.sinusKosinus);
        EXPECT_EQ(t->istSinusHypKosinusHypPaar(a->root, b->root), f.hyperbolisch);
    }

    // The squares: only the exponent text "2" over a call.
    std::string name;
    auto quadrat = umformBaum("tan(x)^2");
    // The name of the function comes back through the second argument. Any call will do here, so
    // tan passes although no Pythagorean identity uses it.
    EXPECT_TRUE(t->istQuadratEinerFunktion(quadrat->root, name));
    EXPECT_EQ(name, "tan");
    // Each row misses one condition: the base is a letter, the exponent is 3, there is no power at
    // all, or the base is a product around the call.
    for (const char* kein : {"x^2", "sin(x)^3", "sin(x)", "(2*sin(x))^2"}) {
        auto k = umformBaum(kein);
        EXPECT_FALSE(t->istQuadratEinerFunktion(k->root, name)) << kein;
    }

    // The Pythagorean pair needs the switch.
    auto sin2 = umformBaum("sin(x)^2");
    auto cos2 = umformBaum("cos(x)^2");
    bool trig = false;
    // This check must come before the switch is set on the same tree: the default options have it
    // off, and then even a matching pair is refused.
    EXPECT_FALSE(t->istPythagorasPaar(sin2->root, cos2->root, trig));
    t->option.trigPythagorasAnwenden = true;
    EXPECT_TRUE(t->istPythagorasPaar(sin2->root, cos2->root, trig));
    EXPECT_TRUE(trig);
    // The order counts as it does for the bare calls: the sine square has to be the first
    // argument.
    EXPECT_FALSE(t->istPythagorasPaar(cos2->root, sin2->root, trig));
}

// --- node rules --------------------------------------------------------------------------

enum class Regel { zusammenfassen, negativ, mitEins };

struct RegelFall {
    Regel regel;
    const char* term;
    const char* ergebnis;
};

// Applies the rule to the root (a sum or a difference) with the switch on
// and off; with it off nothing may change.
void regelnPruefen(const std::vector<RegelFall>& faelle)
{
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        for (bool an : {true, false}) {
            TOption option;
            option.trigPythagorasAnwenden = an;
            auto t = umformBaum(f.term, option);
            ASSERT_TRUE(t->noError());
            // The rules do not get the sign from the test table but as a flag: true for a root
            // "+", false for a difference.
            const bool summe = TTermTree::knotenText(t->root) == "+";
            switch (f.regel) {
            case Regel::zusammenfassen: t->pythagorasZusammenfassen(t->root, summe); break;
            case Regel::negativ: t->pythagorasNegativ(t->root, summe); break;
            case Regel::mitEins: t->pythagorasMitEins(t->root, summe); break;
            }
            EXPECT_TRUE(t->noError());
            auto original = umformBaum(f.term);
            // With the switch off the expected text comes from a freshly built tree, not from
            // f.term, because writing a term can change its look: -1*sin(x)^2 is written as
            // -sin(x)^2.
            EXPECT_EQ(text(*t), an ? f.ergebnis : text(*original)) << (an ? "on" : "off");
        }
    }
}

TEST(SimpPythagoras, PythagorasZusammenfassen)
{
    const Regel r = Regel::zusammenfassen;
    // Equal factors on both squares are carried into the result, so a*sinh(x)^2-a*cosh(x)^2 is
    // a*(-1) = -a, while the factors 3 and 2 block the rule. A summand between the squares stays
    // behind the result with its own sign, as in 1-y.
    regelnPruefen({
        {r, "sin(x)^2+cos(x)^2", "1"},
        {r, "cos(x)^2+sin(x)^2", "cos(x)^2+sin(x)^2"}, // only in the order sin, cos
        {r, "sin(x)^2-cos(x)^2", "sin(x)^2-cos(x)^2"},
        {r, "sinh(x)^2-cosh(x)^2", "-1"},
        {r, "sinh(x)^2+cosh(x)^2", "sinh(x)^2+cosh(x)^2"},
        {r, "sin(x)^2+cos(y)^2", "sin(x)^2+cos(y)^2"},
        {r, "3*sin(x)^2+3*cos(x)^2", "3"},
        {r, "a*sinh(x)^2-a*cosh(x)^2", "-a"},
        {r, "3*sin(x)^2+2*cos(x)^2", "3*sin(x)^2+2*cos(x)^2"},
        {r, "sin(x)^2+y+cos(x)^2", "1+y"},
        {r, "sin(x)^2-y+cos(x)^2", "1-y"},
        {r, "sinh(x)^2+y-cosh(x)^2", "-1+y"},
        {r, "2*sin(2*x)^2+y+2*cos(2*x)^2", "2+y"},
        {r, "a*sinh(x)^2-y-a*cosh(x)^2", "-a-y"},
        {r, "sin(x)^2+y-cos(x)^2", "sin(x)^2+y-cos(x)^2"},
    });
}

TEST(SimpPythagoras, PythagorasNegativ)
{
    const Regel r = Regel::negativ;
    // The first square carries a negative factor, and the sign of the second decides:
    // -2*sinh(x)^2+2*cosh(x)^2 is 2*(cosh(x)^2-sinh(x)^2) = 2, but -sin(x)^2+cos(x)^2 is no
    // constant and has to stay.
    regelnPruefen({
        {r, "-1*sin(x)^2-cos(x)^2", "-1"},
        {r, "-sin(x)^2-cos(x)^2", "-1"},
        {r, "-1*sinh(x)^2+cosh(x)^2", "1"},
        {r, "-1*sin(x)^2+cos(x)^2", "-sin(x)^2+cos(x)^2"},
        {r, "-3*sin(x)^2-3*cos(x)^2", "-3"},
        {r, "-2*sinh(x)^2+2*cosh(x)^2", "2"},
        {r, "-2*sin(x)^2-3*cos(x)^2", "-2*sin(x)^2-3*cos(x)^2"},
        {r, "-2*sin(x)^2-2*cos(y)^2", "-2*sin(x)^2-2*cos(y)^2"},
    });
}

TEST(SimpPythagoras, PythagorasMitEins)
{
    const Regel r = Regel::mitEins;
    // The number or letter beside the square must match its factor: 3-3*sin(x)^2 is 3*(1-sin(x)^2)
    // = 3*cos(x)^2, but 2-3*sin(x)^2 has no common factor to take out.
    regelnPruefen({
        {r, "1-sin(x)^2", "cos(x)^2"},
        {r, "1-cos(x)^2", "sin(x)^2"},
        {r, "-1+sin(x)^2", "-cos(x)^2"},
        {r, "-1+cos(x)^2", "-sin(x)^2"},
        {r, "1+sinh(x)^2", "cosh(x)^2"},
        {r, "-1+cosh(x)^2", "sinh(x)^2"},
        {r, "-1-sinh(x)^2", "-cosh(x)^2"},
        {r, "1-cosh(x)^2", "-sinh(x)^2"},
        {r, "3-3*sin(x)^2", "3*cos(x)^2"},
        {r, "-1*a+a*cos(x+1)^2", "-(a*sin(x+1)^2)"},
        {r, "-3+3*sin(x)^2", "-3+3*sin(x)^2"}, // -3 is not -1*3
        {r, "1+sin(x)^2", "1+sin(x)^2"},
        {r, "1+tan(x)^2", "1+tan(x)^2"},
        {r, "2-3*sin(x)^2", "2-3*sin(x)^2"},
    });

    // The result says whether the pattern was recognised.
    struct Fall {
        const char* term;
        bool erkannt;
    };
    // True does not mean that the term was rewritten: 1+sin(x)^2 is recognised, yet the table
    // above shows its text unchanged.
    for (const Fall& f : {Fall{"1+sin(x)^2", true}, Fall{"1-sin(x)^2", true},
                          Fall{"1+tan(x)^2", false}, Fall{"2+sin(x)^2", false}}) {
        auto t = umformBaum(f.term, mitPythagoras());
        EXPECT_EQ(t->pythagorasMitEins(t->root, true), f.erkannt) << f.term;
        // The same term with default options must return false, since the switch is off there.
        auto aus = umformBaum(f.term);
        EXPECT_FALSE(aus->pythagorasMitEins(aus->root, true)) << f.term;
    }
}

// --- sums with quotients ------------------------------------------------------------------

TEST(SimpPythagoras, PythagorasMitQuotientenJoinsTheSumOverTheCall)
{
    struct Fall {
        const char* term;
        const char* ergebnis;
    };
    // The call is brought over the denominator of the quotient: cosh(x)-sinh(x)^2/cosh(x) =
    // (cosh(x)^2-sinh(x)^2)/cosh(x) = 1/cosh(x). A negative result at the front is written
    // (-1)/..., after another summand it becomes a minus sign. The last row has the pattern below
    // the root.
    const std::vector<Fall> faelle{
        {"sin(x)+cos(x)^2/sin(x)", "1/sin(x)"},
        {"cos(x)+sin(x)^2/cos(x)", "1/cos(x)"},
        {"y+sin(x)+cos(x)^2/sin(x)", "y+1/sin(x)"},
        {"-1*sin(x)-cos(x)^2/sin(x)", "(-1)/sin(x)"},
        {"y-sin(x)-cos(x)^2/sin(x)", "y-1/sin(x)"},
        {"-1*sinh(x)+cosh(x)^2/sinh(x)", "1/sinh(x)"},
        {"-1*cosh(x)+sinh(x)^2/cosh(x)", "(-1)/cosh(x)"},
        {"cosh(x)-sinh(x)^2/cosh(x)", "1/cosh(x)"},
        {"sinh(x)-cosh(x)^2/sinh(x)", "(-1)/sinh(x)"},
        {"y+cosh(x)-sinh(x)^2/cosh(x)", "y+1/cosh(x)"},
        {"y-cosh(x)+sinh(x)^2/cosh(x)", "y-1/cosh(x)"},
        {"1+(sin(2*x)+cos(2*x)^2/sin(2*x))", "1+1/sin(2*x)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        for (const TOption& option : {TOption{}, mitPythagoras()}) {
            auto t = umformBaum(f.term, option);
            auto original = umformBaum(f.term);
            t->pythagorasMitQuotienten(t->root);
            EXPECT_TRUE(t->noError());
            EXPECT_EQ(text(*t), f.ergebnis);
            // At these points no divisor of the table is zero, neither sin(x), cos(x) and sinh(x)
            // nor sin(2*x).
            for (long double x : {0.4L, 1.1L, 2.3L}) {
                SCOPED_TRACE(static_cast<double>(x));
                EXPECT_TRUE(nahe(wert(*t, t->root, x), wert(*original, original->root, x)));
            }
        }
    }
}

TEST(SimpPythagoras, PythagorasMitQuotientenLeavesOtherTermsAsTheyCame)
{
    // The first lacks a cosine; the second has both calls but no match,
    // although the conversions of the pass would rewrite its powers.
    for (const char* term : {"x^(-1)*sin(x)", "sin(x)*cos(x)^(-1)+x^(-1)",
                             "sin(x)+cos(y)^2/sin(x)", "sinh(x)+cos(x)^2/sinh(x)"}) {
        SCOPED_TRACE(term);
        auto t = umformBaum(term);
        // The tree form is compared, so a power left behind as a quotient would be noticed.
        const std::string vorher = form(t->root);
        t->pythagorasMitQuotienten(t->root);
        EXPECT_EQ(form(t->root), vorher);
    }
}

// --- exponential form ----------------------------------------------------------------------

TEST(SimpPythagoras, HyperbelfunktionenErsetzenWritesTheExponentialForm)
{
    struct Fall {
        const char* term;
        const char* ergebnis;
    };
    // In the nested row the inner cosh is replaced too, and its exponential form appears in both
    // exponents of the outer sinh. tanh has no replacement here and stays.
    const std::vector<Fall> faelle{
        {"sinh(x)", "0,5*(e^x-e^(-x))"},
        {"cosh(x)", "0,5*(e^x+e^(-x))"},
        {"cosh(2*x)", "0,5*(e^(2*x)+e^(-2*x))"},
        {"1+sinh(cosh(x))",
         "1+0,5*(e^(0,5*(e^x+e^(-x)))-e^(-0,5*(e^x+e^(-x))))"},
        {"tanh(x)", "tanh(x)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = umformBaum(f.term);
        auto original = umformBaum(f.term);
        t->hyperbelfunktionenErsetzen(t->root);
        EXPECT_EQ(text(*t), f.ergebnis);
        for (long double x : {-0.8L, 0.3L, 1.7L})
            EXPECT_TRUE(nahe(wert(*t, t->root, x), wert(*original, original->root, x)));
    }
}

// --- whole terms ---------------------------------------------------------------------------

TEST(SimpPythagoras, SimplifiedTermsShowTheIdentities)
{
    // Rows with a 1 in the fourth place of the switch text use the identities, those with a 1 in
    // the third place the exponential form. With all switches off the common factor 3 is still
    // taken out, but the squares remain in the parentheses. In the last row the e^(-x) parts
    // cancel and 0,5*e^x+0,5*e^x gives e^x.
    endTextePruefen({
        {"000100", "sin(x)^2+cos(x)^2", "1"},
        {"000100", "cos(x)^2+sin(x)^2", "1"}, // the canonical order puts sin first
        {"000100", "3*sin(x)^2+3*cos(x)^2", "3"},
        {"000100", "sin(2*x)^2+cos(2*x)^2+y", "y+1"},
        {"000100", "cos(x)^2*y+sin(x)^2*y", "y"},
        {"000100", "-sin(x)^2-cos(x)^2", "-1"},
        {"000100", "sinh(x)^2-cosh(x)^2", "-1"},
        {"000100", "cosh(x)^2-sinh(x)^2-1", "0"},
        {"000100", "1-sin(x)^2", "cos(x)^2"},
        {"000100", "cos(x)^2-1", "-sin(x)^2"},
        {"000100", "2-2*cos(x)^2", "2*sin(x)^2"},
        {"000100", "sinh(x)^2+1", "cosh(x)^2"},
        {"000100", "1+sin(x)^2", "1+sin(x)^2"},
        // without the switch the node rules keep out
        {"000000", "sin(x)^2+cos(x)^2", "sin(x)^2+cos(x)^2"},
        {"000000", "3*sin(x)^2+3*cos(x)^2", "3*(sin(x)^2+cos(x)^2)"},
        {"000000", "1-sin(x)^2", "1-sin(x)^2"},
        // the closing pass with quotients, whatever the switches
        {"000000", "sin(x)+cos(x)^2/sin(x)", "1/sin(x)"},
        {"111111", "sin(x)+cos(x)^2/sin(x)", "1/sin(x)"},
        {"000000", "y-sin(x)-cos(x)^2/sin(x)", "y-1/sin(x)"},
        // the exponential form of sinh and cosh
        {"001000", "sinh(x)", "0,5*(e^x-e^(-x))"},
        {"001000", "sinh(x)+cosh(x)", "e^x"},
    });
}

} // namespace

}  // namespace test_simptermclss_pythagorasTest
