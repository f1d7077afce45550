// Numbers typed with more digits than the 80-bit values hold: the
// integrator splits a quotient over the exact zeros of its denominator and
// keeps the digits of a polynomial's coefficients, and the solver never
// shows a typed solution that is not 0 as 0.

#include "symbolic/Inttermclss.h"
#include "symbolic/solvetermclss.h"

#include "InttermclssTestHilfe.h"
#include "solvetermclssTestHilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_genaueKoeffizientenTest {

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

std::string ergebnis(TIntTermTree& t)
{
    return t.gettermstring(TZahlDarstellung::alsDezimalZahl);
}

// Some leaf of b has the text text.
bool hatBlatt(const TBinTreeNode* b, const std::string& text)
{
    if (b == nullptr)
        return false;
    if (b->left == nullptr && b->right == nullptr)
        return TTermTree::knotenText(b) == text;
    return hatBlatt(b->left, text) || hatBlatt(b->right, text);
}

} // namespace

// 1/((x-1)*(x-1-10^(-18))) = 10^18/(x-1-10^(-18)) - 10^18/(x-1): two
// distinct zeros whose discriminant 10^(-36) is far below the rounding of
// b^2 and 4*a*c in 80 bits. The references are the exact decompositions.
TEST(GenaueKoeffizienten, QuotientSplitsOverTheExactZerosOfItsDenominator)
{
    struct Fall {
        const char* integrand;
        const char* stammfunktion;
        const char* zerlegung; // the line of the partial fractions ("" for none)
    };
    const std::vector<Fall> faelle = {
        // zeros 1 and 1+10^(-18)
        {"1/(x^2-2,000000000000000001*x+1,000000000000000001)",
         "10^18*ln(-1,000000000000000001+x)-10^18*ln(-1+x)",
         "Partialbruchzerlegung: 1/(x^2-2,000000000000000001*x+1,000000000000000001)="
         "-10^18/(x-1)+10^18/(x-1,000000000000000001)"},
        // a numerator sharing the zero 1+10^(-18): only 1/(x-1) is left
        {"(x-1,000000000000000001)/(x^2-2,000000000000000001*x+1,000000000000000001)",
         "ln(-1+x)",
         "Partialbruchzerlegung: (x-1,000000000000000001)/"
         "(x^2-2,000000000000000001*x+1,000000000000000001)=1/(x-1)"},
        // zeros -2 and -2-2*10^(-20), a factor 2 in front
        {"3/(2*x^2+8,00000000000000000004*x+8,00000000000000000008)",
         "7,5*10^19*ln(2+x)-7,5*10^19*ln(2,00000000000000000002+x)",
         "Partialbruchzerlegung: 3/(2*x^2+8,00000000000000000004*x+8,00000000000000000008)="
         "-7,5*10^19/(x+2,00000000000000000002)+7,5*10^19/(x+2)"},
        // the double zero 1+10^(-20): its square has 41 digits
        {"1/(x^2-2,00000000000000000002*x+1,0000000000000000000200000000000000000001)",
         "(-1)/(-1,00000000000000000001+x)", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.integrand);
        auto t = integriert(f.integrand);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(ergebnis(*t), f.stammfunktion);
        const std::vector<std::string> z = zeilen(t->intRegelliste);
        if (*f.zerlegung != '\0') {
            EXPECT_THAT(z, Contains(f.zerlegung));
        }
        // no step takes the denominator for the square of x-1 or x+2
        EXPECT_THAT(z, Not(Contains(HasSubstr("(x-1)^2"))));
        EXPECT_THAT(z, Not(Contains(HasSubstr("(x+2)^2"))));
    }
}

// No real zero, though the solver's values take the denominator for
// (x-1)^2: 1/((x-1)^2 + 10^(-22)) has the antiderivative
// 10^11*arctan(10^11*(x-1)).
TEST(GenaueKoeffizienten, DenominatorWithoutRealZerosGivesTheExactArctan)
{
    struct Fall {
        const char* integrand;
        const char* stammfunktion;
        const char* zeile;
    };
    const std::vector<Fall> faelle = {
        {"1/(x^2-2*x+1,0000000000000000000001)", "100000000000*arctan(-100000000000+100000000000*x)",
         "Ergebnis: Integral(1/(x^2-2*x+1,0000000000000000000001))dx=100000000000*arctan("
         "100000000000*x-100000000000)"},
        // 2*((x+1)^2 + 4*10^(-26)): s = 2*10^(-13), v = 3/(2*s)
        {"3/(2*x^2+4*x+2,00000000000000000000000008)",
         "7500000000000*arctan(5000000000000+5000000000000*x)",
         "2*x^2+4*x+2,00000000000000000000000008=8*10^(-26)*(1+(5000000000000*x+5000000000000)^2)"},
        // an irrational s = sqrt(2)*10^(-11): 1/s and h/s rounded once
        {"1/(x^2-2*x+1,0000000000000000000002)", "70710678118,6548*arctan(-70710678118,6548+70710678118,6548*x)",
         "x^2-2*x+1,0000000000000000000002=2*10^(-22)*(1+(70710678118,6548*x-70710678118,6548)^2)"},
        // a linear numerator: 1/2*ln of the denominator and the rest
        // 1/((x-1)^2+10^(-22)) from exact values
        {"x/(x^2-2*x+1,0000000000000000000001)",
         "100000000000*arctan(-100000000000+100000000000*x)+0,5*ln(1,0000000000000000000001-2*x+x^2)",
         "Integral((x)/(x^2-2*x+1,0000000000000000000001))dx = Integral((1/2*(2*x-2))/(x^2-2*x+1,0000000000000000000001)) "
         "+ Integral((1)/(x^2-2*x+1,0000000000000000000001))dx"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.integrand);
        auto t = integriert(f.integrand);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(ergebnis(*t), f.stammfunktion);
        EXPECT_THAT(zeilen(t->intRegelliste), Contains(f.zeile));
        EXPECT_THAT(zeilen(t->intRegelliste), Not(Contains(HasSubstr("(x-1)^2"))));
    }
}

// Irrational zeros closer than the solver's values tell apart, where the
// solver takes the denominator for a square: the decomposition is built from
// exact zeros about 10^(-11) from 1, which are written apart by their digits in
// the fraction form as in the decimal form (neither is the fraction 1), and
// never that of (x-1)^(-2).
TEST(GenaueKoeffizienten, CloseIrrationalZerosAreDecomposedInBothForms)
{
    for (const char* f : {"1/(x^2-2,0000000000000000000002*x+1,0000000000000000000001)",
                          "1/(x^2-2*x+0,9999999999999999999998)"})
        for (const TZahlDarstellung d : {TZahlDarstellung::alsBruch, TZahlDarstellung::alsDezimalZahl}) {
            SCOPED_TRACE(std::string(f) + (d == TZahlDarstellung::alsBruch ? " als Bruch" : " dezimal"));
            RandomSeed(1);
            auto t = std::make_unique<TIntTermTree>(f, "x");
            t->build();
            std::string umgeformt;
            t->integrate(false, true, d, umgeformt);
            EXPECT_TRUE(t->noError()) << ergebnis(*t);
            EXPECT_THAT(zeilen(t->intRegelliste), Not(Contains(HasSubstr("(x-1)^2"))));
        }
}

// Ordinary coefficients keep the solver's decomposition and its lines.
TEST(GenaueKoeffizienten, ShortCoefficientsKeepTheSolversWay)
{
    auto t = integriert("1/(x^2+1,5*x+0,5)");
    ASSERT_TRUE(t->noError()) << t->getErrorText();
    EXPECT_EQ(ergebnis(*t), "2*ln(0,5+x)-2*ln(1+x)");
    EXPECT_THAT(zeilen(t->intRegelliste),
                Contains("Partialbruchzerlegung: 1/(x^2+(3/2)*x+(1/2))=2/(x+(1/2))+(-2)/(x+1)"));
    auto d = integriert("1/(x^2-2*x+1)");
    ASSERT_TRUE(d->noError()) << d->getErrorText();
    EXPECT_EQ(ergebnis(*d), "(-1)/(-1+x)");
}

// The direct route of polynomials keeps a coefficient of more than 15
// digits with all of them: c*x^3 gives c/4*x^4 exactly. The typed c is
// shown as typed, and so is the computed c/4 of up to 30 digits (as the
// long way shows it). Where the power rule's factor is no decimal (1/3 for
// c*x^2) the long way multiplies by its rounding, a value of 80 bits shown
// rounded, and the route does the same.
TEST(GenaueKoeffizienten, PolynomialRouteKeepsLongCoefficients)
{
    struct Fall {
        const char* integrand;
        const char* stammfunktion;
        const char* zeile;
        const char* koeffizient; // the exact coefficient kept in the result (nullptr: none)
    };
    const std::vector<Fall> faelle = {
        {"1,0000000000000000000000001*x^3+x", "0,5*x^2+0,250000000000000000000000025*x^4",
         "Integral(1,0000000000000000000000001*x^3)dx = (1,0000000000000000000000001)*Integral(x^3)dx",
         "0,250000000000000000000000025"},
        {"x^2-1,0000000000000000000000001*x^3+2",
         "2*x+0,333333333333333*x^3-0,250000000000000000000000025*x^4",
         "Integral(-1,0000000000000000000000001*x^3+x^2+2)dx = Integral(x^2+2)dx-Integral("
         "1,0000000000000000000000001*x^3)dx",
         "0,250000000000000000000000025"},
        {"2,00000000000000000002*x+3", "3*x+1,00000000000000000001*x^2",
         "Integral(2,00000000000000000002*x)dx = (2,00000000000000000002)*Integral(x)dx",
         "1,00000000000000000001"},
        {"99999999999999999999*x", "49999999999999999999,5*x^2",
         "Integral(99999999999999999999*x)dx = (99999999999999999999)*Integral(x)dx",
         "49999999999999999999,5"},
        {"123456789012345678*x^2+1", "x+4,11522630041152*10^16*x^3",
         "Integral(123456789012345678*x^2)dx = (123456789012345678)*Integral(x^2)dx", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.integrand);
        auto t = integriert(f.integrand);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(ergebnis(*t), f.stammfunktion);
        EXPECT_THAT(zeilen(t->intRegelliste), Contains(f.zeile));
        if (f.koeffizient != nullptr) {
            EXPECT_TRUE(hatBlatt(t->root, f.koeffizient));
        }
    }
}

// A quotient over a linear term is divided with the digits of its typed
// coefficients (the direct division of whole coefficients would take
// 1,00000000000000000002 for its 80-bit value 1), at every scale.
TEST(GenaueKoeffizienten, DivisionByALinearTermKeepsLongCoefficients)
{
    struct Fall {
        const char* integrand;
        const char* stammfunktion;
    };
    const std::vector<Fall> faelle = {
        {"x^2*1,00000000000000000002/(x+1)",
         "0,50000000000000000001*x^2-1,00000000000000000002*x+1,00000000000000000002*ln(1+x)"},
        {"x^2*1,00000000000000000002E-9/(x+1)",
         "0,00000000050000000000000000001*x^2-0,00000000100000000000000000002*x+0,00000000100000000000000000002*ln(1+x)"},
        {"x^2*1,00000000000000000002E12/(x+1)",
         "-1000000000000,00000002*x+500000000000,00000001*x^2+1000000000000,00000002*ln(1+x)"},
        {"(x^2+1)/(x-1,00000000000000000002)",
         "0,5*x^2+1,00000000000000000002*x+2,0000000000000000000400000000000000000004*ln(-1,00000000000000000002+x)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.integrand);
        auto t = integriert(f.integrand);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(ergebnis(*t), f.stammfunktion);
    }
}

// A typed solution is shown with its value in the fraction form too; a
// fraction stays a fraction.
TEST(GenaueKoeffizienten, TypedSolutionIsNeverShownAsZero)
{
    struct Fall {
        const char* gleichung;
        const char* zeile;
    };
    const std::vector<Fall> faelle = {
        {"x-10^(-17)=0", "Die Lösung der linearen Gleichung ist 10^(-17)"},
        {"x-1E-16=0", "Die Lösung der linearen Gleichung ist 10^(-16)"},
        {"x+2,5E-20=0", "Die Lösung der linearen Gleichung ist -2,5*10^(-20)"},
        {"3*x-1=0", "Die Lösung der linearen Gleichung ist 1/3"},
        {"x-0,5=0", "Die Lösung der linearen Gleichung ist 1/2"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        auto t = gebaut(f.gleichung);
        t->solve(false, TZahlDarstellung::alsBruch);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_THAT(zeilen(t->solveRegelliste), Contains(f.zeile));
    }
}

} // namespace test_genaueKoeffizientenTest
