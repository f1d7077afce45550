/*
 * Checks how roots, tangents, cotangents and powers of products are rewritten in the simplifier
 * tree, first one operation at a time and then through whole simplifications. The single-operation
 * tests parse a term with umformBaum, apply the rewrite at the root and compare the resulting
 * text, so they pin the exact shape and not only the value. The whole-term tables go through
 * endTextePruefen, where six switch digits decide which form is left at the end. The closing test
 * takes random terms from TWinkelTerm, compares their values before and after simplifying, and
 * simplifies again from the same seed to see the same text. Numbers in the terms and results use a
 * decimal comma.
 */
#include "core/simptermclss.h"

#include "simptermclssTestHilfe.h"
#include "simptermclss_umformungTestHilfe.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace test_simptermclss_umschreibenTest {

namespace {

// --- roots ------------------------------------------------------------------------

TEST(SimpUmschreiben, WurzelErsetzenTurnsRootsIntoPowers)
{
    struct Fall {
        const char* term;
        // Selects how the exponent is written: true gives the quotient 1/2 with two number leaves,
        // false the single leaf 0,5.
        bool alsBruch;
        const char* ergebnis;
        bool oben; // the result: b itself was a root
    };
    // An even number in the exponent is halved and the result wrapped in abs, since a root is
    // never negative: x^4 gives 4/2 = 2, so abs(x^2), and x^(-2) gives abs(x^(-1)). An odd or
    // symbolic exponent is kept and the half power is put on top of it. A root further inside is
    // replaced too, but the call then returns false.
    const std::vector<Fall> faelle{
        {"sqrt(x)", true, "x^(1/2)", true},
        {"sqrt(x)", false, "x^0,5", true},
        {"sqrt(x^4)", true, "abs(x^2)", true},
        {"sqrt(x^(-2))", false, "abs(x^(-1))", true},
        {"sqrt(x^3)", true, "x^3^(1/2)", true}, // powers chain to the left
        {"sqrt(x^a)", false, "x^a^0,5", true},
        {"1+sqrt(x)", true, "1+x^(1/2)", false},
        {"sqrt(sqrt(x)+1)", false, "(x^0,5+1)^0,5", true},
        {"sin(sqrt(x))", false, "sin(x^0,5)", false},
        {"x", true, "x", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        // The rewrite changes the tree in place, so each row parses its own one.
        auto t = umformBaum(f.term);
        EXPECT_EQ(t->wurzelErsetzen(t->root, f.alsBruch), f.oben);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

TEST(SimpUmschreiben, WurzelEinsetzenTurnsHalfPowersIntoRoots)
{
    struct Fall {
        const char* term;
        const char* ergebnis;
    };
    // The search goes into the base as well, so the nested half powers of the last row both become
    // roots. The quotient form that wurzelErsetzen writes with alsBruch set is not turned back
    // here, as 1/2 is a division and not a number leaf.
    const std::vector<Fall> faelle{
        {"x^0,5", "sqrt(x)"},
        {"x^0,25", "x^0,25"},
        {"x^(1/2)", "x^(1/2)"}, // only a number leaf counts
        {"2*(x+1)^0,5", "2*sqrt(x+1)"},
        {"(x^0,5+1)^0,5", "sqrt(sqrt(x)+1)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = umformBaum(f.term);
        t->wurzelEinsetzen(t->root);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

// --- tangent and cotangent ----------------------------------------------------------

TEST(SimpUmschreiben, TangentsBecomeQuotientsOfSineAndCosine)
{
    using Ersetzen = void (TSimpTermTree::*)(TBinTreeNode*&);
    // The operation is part of the row, so one table covers four rewrites with the same signature.
    // They are named through TSimpTermTree itself, which works only for its public members; the
    // protected ones need the using declarations of TUmformBaum.
    struct Fall {
        Ersetzen ersetzen;
        const char* term;
        const char* ergebnis;
    };
    // In tan(tan(x)) the argument is needed twice, under the sine and under the cosine, so the
    // inner quotient appears in both places. A row naming one function must leave the others
    // alone, which the cot(x)+tanh(x) case checks.
    const std::vector<Fall> faelle{
        {&TSimpTermTree::tangensErsetzen, "tan(x)", "sin(x)/cos(x)"},
        {&TSimpTermTree::tangensErsetzen, "tan(tan(x))",
         "sin(sin(x)/cos(x))/cos(sin(x)/cos(x))"},
        {&TSimpTermTree::tangensErsetzen, "1+tan(2*x)", "1+sin(2*x)/cos(2*x)"},
        {&TSimpTermTree::tangensErsetzen, "cot(x)+tanh(x)", "cot(x)+tanh(x)"},
        {&TSimpTermTree::cotangensErsetzen, "cot(x)", "cos(x)/sin(x)"},
        {&TSimpTermTree::tangensHypErsetzen, "tanh(x)^2", "(sinh(x)/cosh(x))^2"},
        {&TSimpTermTree::cotangensHypErsetzen, "coth(x)", "cosh(x)/sinh(x)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        // unique_ptr has no operator for member pointers, so the call goes through the raw
        // pointer.
        auto t = umformBaum(f.term);
        (t.get()->*f.ersetzen)(t->root);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

TEST(SimpUmschreiben, TangensEinsetzenPutsSineOverCosineBackTogether)
{
    // str names the function to build and with it the pair to look for: "tan" takes sin and cos,
    // "tanh" takes sinh and cosh. A name from the cotangent side changes nothing here.
    struct Fall {
        const char* term;
        const char* str;
        const char* ergebnis;
    };
    // The pair is a product, not a quotient, with the cosine under the negative exponent.
    // Arguments must be equal and the exponents exact opposites: 2 and -2 give tan(x)^2, while 2
    // and -3 stay as they are. Products nest to the left, so in 2*sin(x)*cos(x)^(-1) the sine is
    // the right factor of the inner product 2*sin(x), and the 2 must survive the merge.
    const std::vector<Fall> faelle{
        {"sin(x)*cos(x)^(-1)", "tan", "tan(x)"},
        {"sin(x)*cos(y)^(-1)", "tan", "sin(x)*cos(y)^(-1)"},
        {"cos(x)*sin(x)^(-1)", "tan", "cos(x)*sin(x)^(-1)"},
        {"sin(x)^2*cos(x)^(-2)", "tan", "tan(x)^2"},
        {"sin(x)^2*cos(x)^(-3)", "tan", "sin(x)^2*cos(x)^(-3)"},
        {"2*sin(x)*cos(x)^(-1)", "tan", "2*tan(x)"},
        {"a*sin(x)^3*cos(x)^(-3)", "tan", "a*tan(x)^3"},
        {"1+sin(x+1)*cos(x+1)^(-1)", "tan", "1+tan(x+1)"},
        {"sinh(x)*cosh(x)^(-1)", "tanh", "tanh(x)"},
        {"sinh(x)*cosh(x)^(-1)", "tan", "sinh(x)*cosh(x)^(-1)"},
        {"sin(x)*cos(x)^(-1)", "tanh", "sin(x)*cos(x)^(-1)"},
        {"sin(x)*cos(x)^(-1)", "cot", "sin(x)*cos(x)^(-1)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " " + f.str);
        auto t = umformBaum(f.term);
        t->tangensEinsetzen(t->root, f.str);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

TEST(SimpUmschreiben, CotangensEinsetzenPutsCosineOverSineBackTogether)
{
    struct Fall {
        const char* term;
        const char* str;
        const char* ergebnis;
    };
    // Here the sine power with the negative exponent comes first and the cosine follows. A number
    // inside the inverted factor keeps the exponent when it is split off: (2*sin(x))^(-1)*cos(x)
    // is cos(x)/(2*sin(x)), hence 2^(-1)*cot(x). Dropping that exponent would make the result four
    // times too large.
    const std::vector<Fall> faelle{
        {"sin(x)^(-1)*cos(x)", "cot", "cot(x)"},
        {"sin(x)^(-2)*cos(x)^2", "cot", "cot(x)^2"},
        {"sin(x)^(-2)*cos(x)^3", "cot", "sin(x)^(-2)*cos(x)^3"},
        {"(2*sin(x))^(-1)*cos(x)", "cot", "2^(-1)*cot(x)"},
        {"a*sin(x)^(-1)*cos(x)", "cot", "a*cot(x)"},
        {"a*sin(x)^(-2)*cos(x)^2", "cot", "a*cot(x)^2"},
        {"a*(2*sin(x))^(-1)*cos(x)", "cot", "a*2^(-1)*cot(x)"},
        {"cos(x)^(-1)*sin(x)", "cot", "cos(x)^(-1)*sin(x)"},
        {"sin(x)^(-1)*cos(y)", "cot", "sin(x)^(-1)*cos(y)"},
        {"sinh(x)^(-1)*cosh(x)", "coth", "coth(x)"},
        {"sinh(x)^(-1)*cosh(x)", "cot", "sinh(x)^(-1)*cosh(x)"},
        {"sin(x)^(-1)*cos(x)", "tan", "sin(x)^(-1)*cos(x)"},
        {"x+sin(x)^(-1)*cos(x)", "cot", "x+cot(x)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " " + f.str);
        auto t = umformBaum(f.term);
        t->cotangensEinsetzen(t->root, f.str);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

// --- powers of products ------------------------------------------------------------

TEST(SimpUmschreiben, PowersAreDistributedOverProductsAndCollected)
{
    struct Fall {
        const char* term;
        bool verteilen; // else collect
        const char* ergebnis;
    };
    // Distributing needs a number as exponent, and so does collecting: x^n*y^n stays apart
    // although the exponents are equal. A whole exponent may be spread over a negative factor, as
    // (-2)^2*x^2 shows, but 0,5 may not. Collecting works its way up a chain: x^2*y^2 becomes
    // (x*y)^2 first, which then has the same exponent as z^2 and gives (x*y*z)^2.
    const std::vector<Fall> faelle{
        {"(2*x)^3", true, "2^3*x^3"},
        {"(x+1)^2", true, "(x+1)^2"},
        {"(2*x)^0,5", true, "2^0,5*x^0,5"},
        {"(-2*x)^0,5", true, "(-2*x)^0,5"}, // the sign would be lost
        {"(-2*x)^2", true, "(-2)^2*x^2"},
        {"(x*y)^n", true, "(x*y)^n"},
        {"(a*b*c)^2", true, "(a*b)^2*c^2"}, // split once per call
        {"sin((x*y)^2)", true, "sin(x^2*y^2)"},
        {"x^2*y^2", false, "(x*y)^2"},
        {"x^2*y^3", false, "x^2*y^3"},
        {"x^n*y^n", false, "x^n*y^n"},
        {"x^2*y^2*z^2", false, "(x*y*z)^2"},
        {"1+x^0,5*y^0,5", false, "1+(x*y)^0,5"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = umformBaum(f.term);
        if (f.verteilen)
            t->potenzVerteilen(t->root);
        else
            t->potenzenZusammenfassen(t->root);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

// --- whole terms ---------------------------------------------------------------------------

TEST(SimpUmschreiben, SimplifiedTermsShowRootsAndTangents)
{
    // A fourth entry is the error number expected after simplify, 0 if left out; in those rows the
    // text is the term as it stood when the error ended the work. Digits 010010 set
    // ergebnisTeilFaktorisieren and quotientInProduktVerwandeln.
    endTextePruefen({
        {"000000", "sqrt(x)", "sqrt(x)"},
        {"000000", "x^0,5", "sqrt(x)"},
        {"000000", "sqrt(x)*sqrt(x)", "x"},
        {"000000", "sqrt(x)^2", "x"},
        {"000000", "sqrt(x^2)", "abs(x)"},
        {"000000", "sqrt(4*x^2)", "2*abs(x)"},
        {"000000", "sqrt(x^4)", "x^2"},
        {"000000", "sqrt(9)", "3"},
        {"000000", "sqrt(-4)", "(-4)^0,5", 12},
        // for the passes tan is a quotient; it comes back only from a
        // product with a power -1, which the closing stage keeps when
        // ergebnisTeilFaktorisieren is set
        {"000000", "tan(x)", "sin(x)/cos(x)"},
        {"000000", "tan(pi/2)", "tan(pi/2)", 7},
        {"010010", "tan(x)", "tan(x)"},
        {"010010", "sin(x)/cos(x)", "tan(x)"},
        {"010010", "cos(x)/sin(x)", "cot(x)"},
        {"010010", "1/tan(x)", "cot(x)"},
        {"010010", "tan(x)*cos(x)", "sin(x)"},
        {"010010", "cot(x)*sin(x)", "cos(x)"},
        {"010010", "sin(x)^2/cos(x)^2", "tan(x)^2"},
        {"010010", "cos(x)^2/sin(x)^2", "cot(x)^2"},
        {"010010", "cot(x)/cos(x)", "1/sin(x)"},
        {"010010", "sinh(x)/cosh(x)", "tanh(x)"},
        {"010010", "cosh(x)/sinh(x)", "coth(x)"},
    });
}

// The real cube root stays a call unless its argument is never negative by
// its form (then it is the power with the exponent 1/3, shown here in
// decimals); exact cubes come out exact, negative ones too, and the cube of
// the root is its argument.
TEST(SimpUmschreiben, CubeRootsStayExact)
{
    // A cube root counts as a third of a power of its argument, so x/sqrt3(x)^2 has 3 - 2 = 1 root
    // left. With the factor 3 in the denominator this is 0,333333333333333*sqrt3(x), and adding
    // another sqrt3(x) gives 1 + 1/3 = 1,33333333333333. In sqrt3(x^2) the argument cannot be
    // negative, so the exponents multiply to 2/3, and abs keeps the base valid for negative x.
    endTextePruefen({
        {"000000", "sqrt3(x)", "sqrt3(x)"},
        {"000000", "sqrt3(8)", "2"},
        {"000000", "sqrt3(-8)", "-2"},
        {"000000", "sqrt3(-0,001)", "-0,1"},
        {"000000", "sqrt3(8/27)", "0,666666666666667"},
        {"000000", "sqrt3(2)", "1,25992104989487"},
        {"000000", "sqrt3(-2)", "-1,25992104989487"},
        {"000000", "sqrt3(x)^3", "x"},
        {"000000", "sqrt3(x)^6", "x^2"},
        {"000000", "sqrt3(x)*sqrt3(x)^2", "x"},
        {"000000", "sqrt3(x)*sqrt3(x)", "sqrt3(x)^2"},
        {"000000", "x/sqrt3(x)^2", "sqrt3(x)"},
        {"000010", "x/(3*sqrt3(x)^2)", "0,333333333333333*sqrt3(x)"},
        {"000010", "sqrt3(x)+x/(3*sqrt3(x)^2)", "1,33333333333333*sqrt3(x)"},
        {"000000", "(x-1)/sqrt3(x-1)", "sqrt3(x-1)^2"},
        {"000000", "x/sqrt3(x)^3", "1"},
        {"000000", "x*sqrt3(x)", "x*sqrt3(x)"},
        {"000000", "1/sqrt3(x)", "1/sqrt3(x)"},
        {"000000", "sqrt3(x^2)", "abs(x)^0,666666666666667"},
        {"000000", "1/sqrt3(x^2)", "1/abs(x)^0,666666666666667"},
        {"000000", "sqrt3(e^x)", "e^(0,333333333333333*x)"},
        {"000000", "sqrt3(abs(x))", "abs(x)^0,333333333333333"},
        {"000000", "sqrt3(x-1)+sqrt3(x-1)", "2*sqrt3(x-1)"},
    });
}

// --- random terms with fractions, roots and angle functions ------------------------------

// A random term over x and small numbers with quotients, roots, the angle
// and hyperbolic functions and whole exponents.
class TWinkelTerm {
public:
    explicit TWinkelTerm(unsigned long long seed) : zustand_(seed) {}

    // Ends with a leaf at depth 0 and otherwise in one of five draws, so depth 4 gives at most 16
    // leaves. Of the eight cases, 5 to 7 fall to default and yield a function. Brackets go where
    // an operand that is itself a sum would be read differently: the right side of a minus, both
    // sides of products and quotients, and the base of a power.
    std::string term(int tiefe)
    {
        if (tiefe == 0 || zahl(5) == 0)
            return blatt();
        switch (zahl(8)) {
        case 0: return term(tiefe - 1) + "+" + term(tiefe - 1);
        case 1: return term(tiefe - 1) + "-(" + term(tiefe - 1) + ")";
        case 2: return "(" + term(tiefe - 1) + ")*(" + term(tiefe - 1) + ")";
        case 3: return "(" + term(tiefe - 1) + ")/(" + term(tiefe - 1) + ")";
        case 4: {
            static const char* const exponenten[] = {"2", "(-1)", "(-2)", "3"};
            return "(" + term(tiefe - 1) + ")^" + exponenten[zahl(4)];
        }
        default: {
            static const char* const funktionen[] = {"sin", "cos",  "tan",  "cot", "sinh",
                                                     "cosh", "tanh", "coth", "sqrt"};
            return std::string(funktionen[zahl(9)]) + "(" + term(tiefe - 1) + ")";
        }
        }
    }

private:
    std::string blatt()
    {
        // x takes three of the seven places, so many terms depend on it, though a term may also be
        // constant.
        static const char* const blaetter[] = {"x", "x", "x", "1", "2", "0,5", "pi"};
        return blaetter[zahl(7)];
    }
    int zahl(int n)
    {
        // A linear congruential step; the unsigned multiplication wraps modulo 2^64, which is well
        // defined.
        zustand_ = zustand_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of such a generator repeat after short periods, so only the upper 31 are
        // used. n must be positive; the result lies between 0 and n - 1.
        return static_cast<int>((zustand_ >> 33) % static_cast<unsigned long long>(n));
    }
    // The whole state of the generator. Each draw advances it, so one more draw, or a table of
    // another length, changes the terms that follow.
    unsigned long long zustand_;
};

TEST(SimpUmformEigenschaft, RewritingKeepsTheValueAndRepeatsForAFixedSeed)
{
    const std::vector<TOption> schalterSaetze{schalter("000000"), schalter("000100"),
                                              schalter("010010"), schalter("001101"),
                                              schalter("111111")};
    const long double stellen[] = {-1.3L, 0.45L, 0.9L, 2.2L};
    TWinkelTerm zufall(2024);
    // Counts the comparisons really made, since the loops below skip points and whole results.
    int verglichen = 0;
    for (int i = 0; i < 150; ++i) {
        const std::string text = zufall.term(4);
        for (const TOption& option : schalterSaetze) {
            SCOPED_TRACE(text);
            // Built but never simplified, so its values are those of the term as written.
            TSimpTermTree original(text, option);
            original.build();
            ASSERT_TRUE(original.noError());
            // Simplifying draws random numbers, so the seed is set right before each of the two
            // runs; otherwise the second would start from the state the first left behind.
            RandomSeed(static_cast<std::uint64_t>(i));
            TSimpTermTree t(text, option);
            t.build();
            t.simplify();
            const std::string ergebnis = t.getterm(TZahlDarstellung::alsDezimalZahl);

            // The same seed gives the same result.
            RandomSeed(static_cast<std::uint64_t>(i));
            TSimpTermTree nochmal(text, option);
            nochmal.build();
            nochmal.simplify();
            EXPECT_EQ(nochmal.getterm(TZahlDarstellung::alsDezimalZahl), ergebnis);
            EXPECT_EQ(nochmal.simpTermTreeError.number, t.simpTermTreeError.number);
            // A term that ends with an error has no value to compare; that the error repeats has
            // been checked by now.
            if (!t.noError())
                continue;
            for (long double x : stellen) {
                const long double soll = original.treeValue(x);
                // Leaves out points where the written term is undefined, as at a pole or the root
                // of a negative number, or where its value is larger than 1e9.
                if (!original.noError() || !std::isfinite(soll) || std::fabs(soll) > 1e9L)
                    continue;
                const long double ist = t.treeValue(x);
                if (!t.noError())
                    continue;
                ++verglichen;
                // The tolerance is relative above 1 and absolute below: an expected 500 allows
                // 5e-6, an expected 0.3 allows 1e-8.
                EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll),
                            1e-8 * std::fmax(1.0, std::fabs(static_cast<double>(soll))))
                    << "x = " << static_cast<double>(x) << ", simplified " << ergebnis;
            }
        }
    }
    // 150 terms, 5 switch sets and 4 points give at most 3000 comparisons. Requiring more than
    // 2000 keeps the test from passing merely because nearly everything was skipped.
    EXPECT_GT(verglichen, 2000) << verglichen;
}

} // namespace

}  // namespace test_simptermclss_umschreibenTest
