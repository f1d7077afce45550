#include "core/simptermclss.h"

#include "simptermclssTestHilfe.h"
#include "simptermclss_umformungTestHilfe.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_simptermclss_bruecheTest {

namespace {

// --- quotient and product form --------------------------------------------------------

TEST(SimpBrueche, InQuotientenUmwandelnByExponentType)
{
    using T = TExponentenTyp;
    struct Fall {
        T typ;
        const char* term;
        const char* ergebnis;
    };
    const std::vector<Fall> faelle{
        {T::minusEins, "x^(-1)*y", "y/x"},
        {T::minusEins, "x^(-2)", "x^(-2)"},
        {T::negativGanz, "x^(-2)", "1/x^2"},
        {T::negativGanz, "x^(-0,5)", "x^(-0,5)"},
        {T::negativbeliebig, "x^(-0,5)", "1/x^0,5"},
        {T::negativbeliebig, "x^(-3)", "1/x^3"},
        {T::minusEins, "x^2", "x^2"},
        {T::minusEins, "(a/b)/c", "a/(b*c)"},
        {T::minusEins, "a/(b/c)", "a*c/b"},
        {T::minusEins, "a*(1/b)", "a/b"},
        {T::minusEins, "(a/b)*c", "a*c/b"},
        {T::minusEins, "(1/b)*c", "c/b"},
        {T::minusEins, "2*x^(-1)*y^(-1)", "2/x/y"},
        {T::negativGanz, "sin(x^(-2))+1", "sin(1/x^2)+1"},
        // only a rewritten node passes assOrdVer: the rest keeps its form
        {T::minusEins, "2^3*x+a*a^x", "2^3*x+a*a^x"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = umformBaum(f.term);
        t->inQuotientenUmwandeln(f.typ);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

TEST(SimpBrueche, GettermTurnsNegativePowersIntoQuotientsOnly)
{
    struct Fall {
        const char* term;
        const char* text;
    };
    const std::vector<Fall> faelle{
        {"2^3*x^(-1)", "8/x"}, // the new quotient is reordered and simplified
        {"2^3*x", "2^3*x"},     // the rest is shown as it stands
        {"a*a^x", "a*a^x"},
        {"x^(-2)+y", "1/x^2+y"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = umformBaum(f.term);
        EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.text);
    }
}

TEST(SimpBrueche, InProduktUmwandelnWritesDivisorsAsPowers)
{
    struct Fall {
        const char* term;
        const char* ergebnis;
    };
    const std::vector<Fall> faelle{
        {"1/x", "x^(-1)"},
        {"a/x^2", "a*x^(-2)"},
        {"a/x^n", "a*x^(-n)"},
        {"a/x^(-2)", "a*x^2"},
        {"a/b/c", "a*b^(-1)*c^(-1)"},
        {"sin(1/(x+1))", "sin((1+x)^(-1))"},
        {"x*y", "x*y"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = umformBaum(f.term);
        t->inProduktUmwandeln(t->root, true);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

// --- common denominator ------------------------------------------------------------------

// Compares a denominator with the expected one by value at a few points, so
// that the order of its factors does not matter.
void nennerPruefen(TSimpTermTree& t, const TBinTreeNode* nenner, const std::string& erwartet)
{
    auto soll = umformBaum(erwartet);
    ASSERT_TRUE(soll->noError());
    for (long double x : {-2.5L, 0.7L, 1.9L, 3.2L}) {
        SCOPED_TRACE(static_cast<double>(x));
        EXPECT_TRUE(nahe(wert(t, nenner, x), wert(*soll, soll->root, x)))
            << text(t, nenner) << " against " << erwartet;
    }
}

TEST(SimpBrueche, GemeinsamerNennerCollectsTheDenominatorsWithVariables)
{
    struct Fall {
        const char* term;
        const char* nenner; // nullptr: none
    };
    const std::vector<Fall> faelle{
        {"1/x+1/(x+1)", "x*(x+1)"},
        {"1/x+2/x", "x"},
        {"1/x+1/x^2", "x^2"},
        {"1/x^2+1/x", "x^2"},
        // a product is covered only by an equal factor or a power of it
        {"1/x^2+1/x^3+1/(y*x)", "x^4*y"},
        {"3/2+x", nullptr},
        {"sin(1/x)", nullptr},
        {"x^(-1)+y", "x"},
        {"x^(-2)+1", "x^2"},
        {"2^(-1)*x", nullptr},
        {"1/((x+1)*x)+1/(x+1)^2", "x*(x+1)^2"},
        {"1/(2*x^3)+1/(y*x)", "2*x^4*y"},
        {"1/(2*x^3)+1/(y*x^2)", "2*x^3*y"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = umformBaum(f.term);
        const std::string vorher = form(t->root);
        std::unique_ptr<TBinTreeNode> N(t->gemeinsamerNenner(t->root));
        EXPECT_EQ(form(t->root), vorher);
        if (f.nenner == nullptr) {
            EXPECT_EQ(N, nullptr) << text(*t, N.get());
            continue;
        }
        ASSERT_NE(N, nullptr);
        nennerPruefen(*t, N.get(), f.nenner);
    }
}

TEST(SimpBrueche, ASumWhoseLastSummandIsAPowerIsOneDenominator)
{
    // The first denominator ends in the factor x; the second, x + x^2, is
    // a sum and must be taken whole (x*x would not clear it: the common
    // denominator has to vanish where x + x^2 does, at -1).
    auto t = umformBaum("1/(2*x)+1/(x+x^2)");
    std::unique_ptr<TBinTreeNode> N(t->gemeinsamerNenner(t->root));
    ASSERT_NE(N, nullptr);
    nennerPruefen(*t, N.get(), "2*x*(x+x^2)");
    EXPECT_EQ(wert(*t, N.get(), -1), 0);
}

TEST(SimpBrueche, NennerAufnehmenReportsCoverOrTheMissingPart)
{
    struct Fall {
        const char* D;
        const char* N;
        bool gedeckt;
        const char* P; // the missing part; nullptr: none
    };
    const std::vector<Fall> faelle{
        // D a power
        {"x^2", "x", false, "x"},
        {"x^3", "x", false, "x^2"},
        {"x^3", "y*x^2", false, "x"},
        {"x^2", "y*x^3", true, nullptr},
        {"x^2", "x^2*y", true, nullptr},
        {"x^2", "y*z", false, nullptr},
        {"(x+1)^2", "(x+1)*x", false, "x+1"},
        // D no power
        {"x", "x", true, nullptr},
        {"x", "x^2*y", true, nullptr},
        {"x", "y*x^3", true, nullptr},
        {"x+1", "(x+1)*y", true, nullptr},
        {"x", "y", false, nullptr},
        {"2*x^3", "y*x", false, "2*x^2"},
        {"2*x^3", "y*x^2", false, "2*x"},
        {"2*x^3", "y*x^5", false, "2"},
        {"2*x^2", "y*x", false, "2*x"},
        // a sum or quotient ending in a power is one factor of its own
        {"x+x^2", "y*x", false, nullptr},
        {"1/x^2", "y*x", false, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.D) + " in " + f.N);
        auto t = umformBaum("x");
        auto D = umformBaum(f.D);
        auto N = umformBaum(f.N);
        TBinTreeNode* P = nullptr;
        EXPECT_EQ(t->nennerAufnehmen(D->root, N->root, P), f.gedeckt);
        const std::unique_ptr<TBinTreeNode> rest(P);
        if (f.P == nullptr)
            EXPECT_EQ(P, nullptr) << text(*t, P);
        else
            EXPECT_EQ(text(*t, P), f.P);
    }
}

// --- multiplying by the denominator, one fraction -----------------------------------------

TEST(SimpBrueche, MultiplizierenMultipliesEverySummand)
{
    struct Fall {
        const char* term;
        const char* faktor;
        const char* ergebnis;
    };
    const std::vector<Fall> faelle{
        {"a+b+c", "m", "a*m+b*m+c*m"},
        {"a-b", "2", "2*a-2*b"},
        {"x", "y", "x*y"},
        {"1/x+1", "x", "1+x"},
        {"1/x-2/(x+1)", "x*(x+1)", "1+x-2*x"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = umformBaum(f.term);
        auto m = umformBaum(f.faktor);
        TBinTreeNode* mul = m->root;
        m->root = nullptr;
        t->multiplizieren(t->root, mul);
        EXPECT_TRUE(t->noError());
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

TEST(SimpBrueche, MultiplizierenKeepsAnErrorOfAnEarlierStep)
{
    // A division by zero in one product is reported and stays.
    auto t = umformBaum("x+1");
    auto m = umformBaum("1/0");
    TBinTreeNode* mul = m->root;
    m->root = nullptr;
    t->multiplizieren(t->root, mul);
    EXPECT_EQ(t->simpTermTreeError.number, 1);

    // An error pending before the call is not cleared by the work.
    auto u = umformBaum("x+1");
    u->simpTermTreeError = TError{4, 0};
    u->multiplizieren(u->root, TSimpTermTree::zahlBlatt(2));
    EXPECT_EQ(u->simpTermTreeError.number, 4);
}

TEST(SimpBrueche, InEinenBruchUmgewandeltWritesOneFraction)
{
    struct Fall {
        const char* term;
        bool ergebnis;
        const char* text; // as getterm shows it
    };
    const std::vector<Fall> faelle{
        {"1/x+1", true, "(x+1)/x"},
        {"3*x+1", false, "3*x+1"},
        {"(x+1)/x", true, "(x+1)/x"},
        {"5/2", true, "5/2"},
        {"1/x+1/(x+1)", true, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = umformBaum(f.term);
        auto original = umformBaum(f.term);
        const std::string vorher = form(t->root);
        EXPECT_EQ(t->inEinenBruchUmgewandelt(true), f.ergebnis);
        if (!f.ergebnis) {
            EXPECT_EQ(form(t->root), vorher);
        }
        if (*f.text != '\0') {
            EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.text);
        }
        EXPECT_EQ(t->root == nullptr ? "" : TTermTree::knotenText(t->root),
                  f.ergebnis ? "/" : TTermTree::knotenText(original->root));
        for (long double x : {-2.5L, 0.7L, 1.9L}) {
            SCOPED_TRACE(static_cast<double>(x));
            EXPECT_TRUE(nahe(wert(*t, t->root, x), wert(*original, original->root, x)));
        }
    }
}

TEST(SimpBrueche, SetzeNennerAufEinsReplacesTheFirstRightDenominator)
{
    struct Fall {
        const char* term;
        const char* ergebnis;
    };
    const std::vector<Fall> faelle{
        {"a+b/c", "a+b/1"},
        {"a+b/c+d/e", "a+b/c+d/1"},
        {"a/b+c", "a/b+c"},
        {"a/(b/c)", "a/(b/1)"},
        {"a/b", "a/b"},
        {"x", "x"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = umformBaum(f.term);
        t->setzeNennerAufEins(t->root);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

// --- whole terms ---------------------------------------------------------------------------

TEST(SimpBrueche, SimplifiedTermsShowQuotients)
{
    endTextePruefen({
        {"000000", "x^(-2)", "1/x^2"},
        {"000000", "2*x^(-1)*y", "2*y/x"},
        {"000000", "1/x+1/x", "2/x"},
        {"000000", "x/(y/z)", "x*z/y"},
        {"000000", "(a/b)/c", "a/(b*c)"},
        {"000000", "1/(x-x)", "1/0", 1},
        {"000010", "x/x^2", "1/x"},
        {"000010", "x^2/x", "x"},
        {"000010", "sqrt(x)/x", "x^(-0,5)"},
        {"000010", "2/x-1/(2*x)", "1,5/x"},
    });
}

TEST(SimpBrueche, NestedSimplificationsOfFractionsStayBounded)
{
    // Each sum with a reciprocal simplifies a numerator that holds such
    // sums again; with binomial expansion, product form and multiplying
    // out their number grew without bound. Now the work ends, and the
    // value is kept.
    for (const char* term : {"x+((e^x-1)/(e^x+1)+2/x)^2", "1/x-coth(x)*0,5"}) {
        SCOPED_TRACE(term);
        RandomSeed(88);
        TSimpTermTree t(term, schalter("111111"));
        t.build();
        t.simplify();
        EXPECT_TRUE(t.noError());
        auto original = umformBaum(term);
        for (long double x : {-1.5L, 0.5L, 2.5L})
            EXPECT_TRUE(nahe(wert(t, t.root, x), wert(*original, original->root, x)))
                << t.getterm(TZahlDarstellung::alsDezimalZahl);
    }
}

} // namespace

}  // namespace test_simptermclss_bruecheTest
