// The same integrand written in another unit (x measured in 10^(-9) or in
// 10^12 of the unit) has an antiderivative of the same form and a definite
// integral at every scale. A number taken out of a denominator before the
// logarithmic integration must neither turn the sign of the logarithm's
// argument (ln(1-x^2) has no point beyond the zeros of x^2-1) nor leave a
// far number in the rest. References: mpmath, 40 digits.

#include "calculus/analysisUnit.h"

#include "tests/calculus/analysisAufgabe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace test_skalenIntegralTest {

namespace {

using B = TBerechnungAnalysis;

struct SkalenFall {
    const char* term;
    const char* links;
    const char* rechts;
    const char* stamm;
    const char* wert;
};

const SkalenFall skalenFaelle[] = {
    // x/(1,2*x^2-9,61) with x in 10^(-9) and in 10^12 of the unit: the
    // zeros move with the unit, the interval lies beyond them
    {"x/(1,2*x^2-9,61)", "4", "5", "0,416666666666667*ln(1,2*x^2-9,61)", "0.314301539871257064760608256841"},
    {"x/(0,0000000012*x^2-0,00000000000000000000000000961)", "0,000000004", "0,000000005",
     "416666666,666667*ln(1,2*10^(-9)*x^2-9,61*10^(-27))", "314301539.871257064760608256841"},
    {"x/(1200000000000*x^2-9610000000000000000000000000000000000)", "4000000000000", "5000000000000",
     "4,16666666666667*10^(-13)*ln(1200000000000*x^2-9,61*10^36)", "3.14301539871257064760608256841e-13"},
    // the zeros at 2829899,88 (both numbers far from 1, 13 powers of ten
    // apart: the rest 1-1,2487*10^(-13)*x^2 was negative on the interval)
    {"x/(1200000000000*x^2-9610000000000000000000000)", "4000000000000", "5000000000000",
     "4,16666666666667*10^(-13)*ln(1200000000000*x^2-9,61*10^24)", "1.85952959428583207930245939406e-13"},
    // a linear denominator alike
    {"1/(1,2*x-9,61)", "10", "20", "0,833333333333333*ln(1,2*x-9,61)", "1.49603346246321429164178080962"},
    {"1/(0,0000000012*x-0,00000000000000000961)", "0,00000001", "0,00000002",
     "833333333,333333*ln(1,2*10^(-9)*x-9,61*10^(-18))", "1496033462.46321429164178080962"},
    {"1/(1200000000000*x-9610000000000000000000000)", "10000000000000", "20000000000000",
     "8,33333333333333*10^(-13)*ln(1200000000000*x-9,61*10^24)", "1.49603346246321429164178080962e-12"},
    // a multiple of x^2-1 by a far number: it is taken out, with the sign
    // that leaves x^2-1 (ln(1-x^2) was refused on [2; 3])
    {"x/(x^2-1)", "2", "3", "0,5*ln(x^2-1)", "0.490414626505863118428225563726"},
    {"x/(10^20*x^2-10^20)", "2", "3", "5*10^(-21)*ln(x^2-1)", "4.90414626505863118428225563726e-21"},
    {"x/(10^(-20)*x^2-10^(-20))", "2", "3", "5*10^19*ln(x^2-1)", "49041462650586311842.8225563726"},
    {"x/(100000000000000000000*x^2-100000000000000000000000000000000000000000000)", "2000000000000",
     "3000000000000", "5*10^(-21)*ln(10^20*x^2-10^44)", "4.90414626505863118428225563726e-21"},
    // long typed numbers, and their multiples by 10^12 and 10^(-9): the
    // factor of the logarithm is exact at every size (the multiple by
    // 10^12 had its zeros rounded to 15 digits, ln(x-2,82743340095426),
    // and then ln((a*x^2-K)/a)/(2a), a constant -0,5*ln(a)/a beside the
    // answer)
    {"x/(1,2345678901234567890123456789012345*x^2-9,86960440108935861883449099987615060628728173097643773097806661520784)",
     "4", "5",
     "ln(1,2345678901234567890123456789012345*x^2-9,86960440108935861883449099987615060628728173097643773097806661520784)/"
     "2,469135780246913578024691357802469",
     "0.305127026482653050703898975727"},
    {"x/(1234567890123,4567890123456789012345*x^2-9869604401089,"
     "35861883449099987615060628728173097643773097806661520784)",
     "4", "5",
     "ln(1234567890123,4567890123456789012345*x^2-9869604401089,35861883449099987615060628728173097643773097806661520784)/"
     "2469135780246,913578024691357802469",
     "3.05127026482653050703898975727e-13"},
    {"x/(0,0000000012345678901234567890123456789012345*x^2-0,"
     "00000000986960440108935861883449099987615060628728173097643773097806661520784)",
     "4", "5",
     "ln(0,0000000012345678901234567890123456789012345*x^2-0,"
     "00000000986960440108935861883449099987615060628728173097643773097806661520784)/0,000000002469135780246913578024691357802469",
     "305127026.482653050703898975727"},
};

} // namespace

TEST(SkalenIntegral, TheSameFormInAnotherUnitHasTheSameAntiderivativeAndAValue)
{
    for (const SkalenFall& f : skalenFaelle) {
        SCOPED_TRACE(f.term);
        {
            AnalysisKlick k(B::berechneStammfunktion, f.term, f.links, f.rechts);
            EXPECT_EQ(k.a.text("LabeledEditAufleitung"), f.stamm);
        }
        AnalysisKlick k(B::berechneBestimmtesIntegral, f.term, f.links, f.rechts);
        EXPECT_FALSE(k.hat("nicht definiert"));
        naheGezeigt(zeileDanach(k.regeln(), "Die Differenz ist der Wert des bestimmten Integrals:"), f.wert);
        EXPECT_LT(k.sekunden, 1.0 * RechenUhr::langsamkeit);
    }
}

} // namespace test_skalenIntegralTest
