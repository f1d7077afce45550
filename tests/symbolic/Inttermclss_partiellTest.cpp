// Partial integration and substitution at their limits: integrands whose
// parts grow from level to level end quickly with an error, and a part
// whose coefficient falls below the number model ends with error 6 instead
// of vanishing from the antiderivative.

#include "tests/rechenUhr.h"
#include "symbolic/Inttermclss.h"

#include "InttermclssTestHilfe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace test_Inttermclss_partiellTest {

namespace {

// Time limit of one integrate; sanitizer builds are several times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr double grenzeSekunden = 10.0;
#else
constexpr double grenzeSekunden = 2.0;
#endif

struct Integriert {
    std::unique_ptr<TIntTermTree> baum;
    double sekunden = 0;
};

Integriert zeitlichIntegriert(const std::string& term, bool erstPartiell)
{
    const auto start = RechenUhr::now();
    Integriert i;
    i.baum = integriert(term, erstPartiell, !erstPartiell);
    i.sekunden = std::chrono::duration<double>(RechenUhr::now() - start).count();
    return i;
}

// Quotients by an angle or hyperbolic function plus a polynomial: partial
// integration turns them into ever bigger products and hands the parts to
// substitution, whose back-substitution asks the solver for x.
TEST(IntegratePartialLimits, GrowingProductsEndQuicklyWithTheirError)
{
    struct Fall {
        const char* term;
        int fehler; // in both modes; 0: some error of the frame
    };
    const std::vector<Fall> faelle = {
        {"(((100000*x)^0,000000000000000000000000000001)-((10)+(x)))/((coth(x))-((x)-(7)))",
         TIntTermTree::fehlerSubstitution},
        {"(-9-x)/(coth(x)-x+7)", TIntTermTree::fehlerSubstitution},
        {"(x^2+1)/(x^2-coth(x))", 0},
        {"(2*x-5)/(coth(x)+x)", 0},
        {"(x+1)/(tanh(x)+2*x+1)", 0},
        {"x/(x^2-x+1-tanh(x))", 0},
        {"x/(x^2-x+1-tan(x))", 0},
        {"(2*x-5)/(x^2-x+1-tan(x))", 0},
        {"(-9-x)/(x^2-x+1-cot(x))", 0},
    };
    for (const Fall& f : faelle) {
        for (const bool erstPartiell : {true, false}) {
            SCOPED_TRACE(std::string(f.term) + (erstPartiell ? " partial first" : " subst. first"));
            const Integriert i = zeitlichIntegriert(f.term, erstPartiell);
            EXPECT_LT(i.sekunden, grenzeSekunden);
            EXPECT_FALSE(i.baum->noError()) << i.baum->getterm(TZahlDarstellung::alsBruch);
            const int fehler = i.baum->intTermTreeError.number;
            if (f.fehler != 0)
                EXPECT_EQ(fehler, f.fehler);
            else
                EXPECT_TRUE(fehler == TIntTermTree::fehlerKeineAufleitung ||
                            fehler == TIntTermTree::fehlerSubstitution ||
                            fehler == TIntTermTree::fehlerNichtMoeglich)
                    << fehler;
            EXPECT_EQ(i.baum->getErrorText(), i.baum->intErrorText(fehler));
        }
    }
}

// Where the part that partial integration or substitution integrates gets
// a coefficient at or below 10^(-15) (the ln term of arctan(10^20*x) has
// 1/(2*10^20)), the antiderivative is checked by its derivative: it is
// complete, or where a rule lost the part it ends with error 6. Where every
// coefficient is held, the answer is complete as well: its derivative is
// the integrand, which the small terms decide here.
TEST(IntegratePartialLimits, TinyPartsGiveACheckedAntiderivativeOrError6)
{
    // x is sampled at the scale s of the inner argument; both sides are
    // multiplied by massstab so that the tiny values count.
    const struct {
        const char* term;
        long double s;
        const char* massstab;
    } faelle[] = {
        // partial integration: u' * v integrates to a tiny multiple
        {"arctan(10^20*x)", 1e-20L, "1"}, {"arccot(10^20*x)", 1e-20L, "1"},
        {"arctan(10^16*x)", 1e-16L, "1"}, {"arcsin(10^16*x)", 1e-16L, "1"},
        {"arsinh(10^20*x)", 1e-20L, "1"}, {"x*e^(10^12*x)", 1e-12L, "10^12"},
        {"x*sin(10^12*x)", 1e-12L, "10^12"},
        // the lost part closed the chain as an equation before
        {"x*arctan(10^20*x)", 1e-20L, "10^20"}, {"x*arctan(10^12*x)", 1e-12L, "10^12"},
        // substitution: the substituted integral has a tiny factor
        {"x*sin(10^20*x^2)", 1e-10L, "10^10"}, {"x*e^(10^20*x^2)", 1e-10L, "10^10"},
        {"x^2*sqrt(10^20*x^3+1)", 2e-7L, "10^13"},
    };
    for (const auto& f : faelle) {
        for (const bool erstPartiell : {true, false}) {
            SCOPED_TRACE(std::string(f.term) + (erstPartiell ? " partial first" : " subst. first"));
            const Integriert i = zeitlichIntegriert(f.term, erstPartiell);
            EXPECT_LT(i.sekunden, grenzeSekunden);
            if (!i.baum->noError()) {
                EXPECT_EQ(i.baum->intTermTreeError.number, TIntTermTree::fehlerKeineAufleitung);
                EXPECT_EQ(i.baum->getErrorText(),
                          i.baum->intErrorText(TIntTermTree::fehlerKeineAufleitung));
                continue;
            }
            const std::string m = std::string(f.massstab) + "*";
            ableitungPruefen(m + "(" + f.term + ")",
                             m + "(" + i.baum->gettermstring(TZahlDarstellung::alsDezimalZahl) + ")",
                             {0.3L * f.s, 0.7L * f.s, -0.5L * f.s});
        }
    }
    for (const char* term : {"arctan(10^6*x)", "arccot(10^6*x)", "arctan(10^14*x)",
                             "x*arctan(10^6*x)", "x*e^(100*x)", "x*sin(1000*x^2)",
                             "arctan(x)", "x*arctan(x)"}) {
        for (const bool erstPartiell : {true, false}) {
            SCOPED_TRACE(std::string(term) + (erstPartiell ? " partial first" : " subst. first"));
            const Integriert i = zeitlichIntegriert(term, erstPartiell);
            ASSERT_TRUE(i.baum->noError()) << i.baum->getErrorText();
            ableitungPruefen(term, i.baum->gettermstring(TZahlDarstellung::alsDezimalZahl));
        }
    }
}


// Whether the remaining integral of partial integration is a multiple of
// the starting one is read from their simplified quotient. With a huge
// factor that quotient held a number below the number model and became 0
// (5*10^19*x over 10^20*x*ln(x)), and the chain closed as an equation with
// k = 0: 10^20*x*ln(x) gave 10^20*x^2*ln(x), 10^20*e^x*sin(x) gave
// sin(x)*10^20*e^x. Now the remaining integral is integrated; with partial
// integration first the answer is right, and in no mode is a wrong one
// given.
TEST(IntegratePartialLimits, AQuotientLostBelowTheNumberModelIsNoEquation)
{
    struct Fall {
        const char* term;
        bool partiellGefunden; // partial integration first finds it
    };
    for (const Fall& f : std::vector<Fall>{{"ln(x)*10^20*x", true},
                                           {"ln(10^12*x)*10^20*x", true},
                                           {"10^20*x*e^x", true},
                                           {"10^20*x*sin(x)", true},
                                           {"ln(x)/x*10^20", true},
                                           {"10^20*e^x*sin(x)", false}}) {
        for (const bool erstPartiell : {true, false}) {
            SCOPED_TRACE(std::string(f.term) + (erstPartiell ? " partial first" : " subst. first"));
            const Integriert i = zeitlichIntegriert(f.term, erstPartiell);
            if (erstPartiell && f.partiellGefunden) {
                ASSERT_TRUE(i.baum->noError()) << i.baum->getErrorText();
            }
            if (i.baum->noError())
                ableitungPruefen(f.term,
                                 i.baum->gettermstring(TZahlDarstellung::alsDezimalZahl));
            else
                EXPECT_FALSE(i.baum->getErrorText().empty());
        }
    }
}

} // namespace

}  // namespace test_Inttermclss_partiellTest
