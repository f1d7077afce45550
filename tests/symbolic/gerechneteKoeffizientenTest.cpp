// Coefficients the integrator computes exactly with more digits than 15
// outside the polynomial route (partial fractions over the exact zeros of
// a denominator): the leaf keeps the exact value, the text shows it
// rounded once, while a typed long number keeps its digits.

#include "symbolic/Inttermclss.h"

#include "InttermclssTestHilfe.h"
#include "solvetermclssTestHilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_gerechneteKoeffizientenTest {

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The texts of the number leaves of b with more digits than 15, each with
// whether it is marked as computed.
void langeBlaetter(const TBinTreeNode* b, std::vector<std::pair<std::string, bool>>& l)
{
    if (b == nullptr)
        return;
    if (b->left == nullptr && b->right == nullptr) {
        if (TTermTree::langeZahl(TTermTree::knotenText(b)))
            l.emplace_back(TTermTree::knotenText(b), TTermTree::gerechnetMarkiert(b));
        return;
    }
    langeBlaetter(b->left, l);
    langeBlaetter(b->right, l);
}

} // namespace

// (x+N)/((x-1)*(x-1-10^(-18))) with N = 12345678901234567 splits into
// -(N+1)*10^18/(x-1) + (N+1+10^(-18))*10^18/(x-1-10^(-18)): coefficients of
// 17 and 35 significant digits that are no power of ten.
TEST(GerechneteKoeffizienten, PartialFractionCoefficientsShownRoundedOnceAndKeptExact)
{
    auto t = integriert("(x+12345678901234567)/((x-1)*(x-1-10^(-18)))");
    ASSERT_TRUE(t->noError()) << t->getErrorText();
    EXPECT_EQ(t->gettermstring(TZahlDarstellung::alsDezimalZahl),
              "1,23456789012346*10^34*ln(-1,000000000000000001+x)-1,23456789012346*10^34*ln(-1+x)");
    const std::vector<std::string> z = zeilen(t->intRegelliste);
    EXPECT_THAT(z, Contains("Partialbruchzerlegung: (x+12345678901234567)/((x-1,000000000000000001)*(x-1))="
                            "-1,23456789012346*10^34/(x-1)+1,23456789012346*10^34/(x-1,000000000000000001)"));
    for (const std::string& zeile : z) {
        EXPECT_THAT(zeile, Not(HasSubstr("12345678901234568"))) << zeile;
    }
    // the leaves keep the exact values; the root 1+10^(-18), whose rounding
    // 1 would read as a whole number, is written out all the same
    std::vector<std::pair<std::string, bool>> lang;
    langeBlaetter(t->root, lang);
    using Blatt = std::pair<std::string, bool>;
    EXPECT_THAT(lang, Contains(Blatt("1,2345678901234568E34", true)));
    EXPECT_THAT(lang, Contains(Blatt("1,2345678901234568000000000000000001E34", true)));
    EXPECT_THAT(lang, Contains(Blatt("-1,000000000000000001", true)));
}

// A constant folded from typed numbers (10^24+20000) is shown with all its
// digits in the worked lines, so that the completed square stands for the
// denominator integrated, not for (x+10^12)^2 as its rounding 10^24 would.
TEST(GerechneteKoeffizienten, FoldedConstantOfTheArctanLineKeepsItsDigits)
{
    const struct {
        const char* integrand;
        const char* zeile;
    } faelle[] = {
        {"1/(x^2+2*10^(-9)*x+10^(-18)+2*10^(-38))",
         "x^2+2*10^(-9)*x+0,00000000000000000100000000000000000002="
         "2*10^(-38)*(1+(7,07106781186548*10^18*x+7071067811,86548)^2)"},
        {"1/(x^2+2*x+1+2*10^(-20))",
         "x^2+2*x+1,00000000000000000002=2*10^(-20)*(1+(7071067811,86548*x+7071067811,86548)^2)"},
        {"1/(x^2+2*10^12*x+10^24+20000)",
         "x^2+2000000000000*x+1000000000000000000020000="
         "20000*(1+(0,00707106781186548*x+7071067811,86548)^2)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.integrand);
        // (in the decimal form, as the page shows numbers by default)
        TIntTermTree t(f.integrand, "x");
        t.build();
        std::string umgeformt;
        t.integrate(false, true, TZahlDarstellung::alsDezimalZahl, umgeformt);
        ASSERT_TRUE(t.noError()) << t.getErrorText();
        EXPECT_THAT(zeilen(t.intRegelliste), Contains(f.zeile));
    }
}

// A typed long number the integrator only carries along keeps its digits.
TEST(GerechneteKoeffizienten, TypedLongNumberKeepsItsDigits)
{
    auto t = integriert("x+12345678901234567");
    ASSERT_TRUE(t->noError()) << t->getErrorText();
    EXPECT_THAT(t->gettermstring(TZahlDarstellung::alsDezimalZahl), HasSubstr("12345678901234567"));
}

} // namespace test_gerechneteKoeffizientenTest
