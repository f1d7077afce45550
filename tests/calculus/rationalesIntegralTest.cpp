// Definite integrals of quotients whose denominator has two close zeros:
// the partial fractions over them nearly cancel, so the value is computed
// from the exact coefficients and rounded once. References from mpmath at
// 60 digits.

#include "calculus/analysisUnit.h"
#include "calculus/calcUnit.h"
#include "platform/services.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/rechenUhr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace test_rationalesIntegralTest {

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// "Berechne" on the definite integral of the analysis tab, decimal output.
struct Klick : AnalysisKlick {
    Klick(const std::string& term, const std::string& links, const std::string& rechts)
        : AnalysisKlick(TBerechnungAnalysis::berechneBestimmtesIntegral, term, links, rechts, [](AnalysisAnzeige& a) {
              a.sichtbare.insert("GroupBoxAnalysisZahlAusgabeWahl");
              a.an.insert("RadioButtonAnalysisAusgabeDezimalzahl");
          })
    {
    }
};

// A definite integral and its value (mpmath, rounded to 15 digits).
struct WertFall {
    const char* term;
    const char* links;
    const char* rechts;
    const char* wert;
};

void wertGezeigt(const Klick& k, const WertFall& f)
{
    EXPECT_THAT(k.zeilen(), Contains(std::string("Wert des bestimmten Integrals: ") + f.wert));
}

} // namespace

TEST(RationalesIntegral, CloseZerosGiveTheValueRoundedOnce)
{
    const WertFall faelle[] = {
        // zeros 1 -+ 10^(-10): 0,50000000000000000000291...
        {"1/(x^2-2*x+0,99999999999999999999)", "2", "3", "0,5"},
        // 2,69314718055994530943...
        {"(x+3)/(x^2-2*x+0,99999999999999999999)", "2", "3", "2,69314718055995"},
        // irrational zeros 1 -+ sqrt(2)*10^(-10): 0,50000000000000000000583...
        {"1/(x^2-2*x+1-2*10^(-20))", "2", "3", "0,5"},
        // and at 10^12: 1,19314718056144530943...
        {"(x+3)/(x^2-2*10^12*x+10^24-20000)", "2*10^12", "3*10^12", "1,19314718056145"},
        // zeros 1 -+ 10^(-20): 0,5 within 10^(-40)
        {"1/(x^2-2*x+1-10^(-40))", "2", "3", "0,5"},
        // at 10^(-9): 5,0000000000000000000029*10^8
        {"1/(x^2-2*10^(-9)*x+10^(-18)-10^(-38))", "2*10^(-9)", "3*10^(-9)", "500000000"},
        // at 10^12: 5,0000000000000000000029*10^(-13)
        {"1/(x^2-2*10^12*x+999999999999999999990000)", "2*10^12", "3*10^12", "5*10^(-13)"},
        // (x-sqrt(2))*(x-sqrt(2)-10^(-12)) typed with 40 digits: 1,0765048437059350805...
        {"1/(x^2-2,828427124747190097603377448419396157139*x+2,000000000001414213562373095048801688724)", "2",
         "3", "1,07650484370594"},
        // short coefficients, zeros 1,00000000005 -+ 1,0000000000125*10^(-5):
        // 0,50000000006666666667620...
        {"1/(x^2-2,0000000001*x+1)", "2", "3", "0,500000000066667"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        wertGezeigt(Klick(f.term, f.links, f.rechts), f);
    }
}

TEST(RationalesIntegral, ZerosTooCloseToWriteApartAreRefusedWithTheReason)
{
    const Klick k("1/(x^2-2*x+1-2*10^(-40))", "2", "3");
    EXPECT_THAT(k.zeilen(), Contains(HasSubstr("zu dicht beieinander, um sie getrennt anzugeben")));
    EXPECT_THAT(k.zeilen(), Not(Contains(HasSubstr("Wert des bestimmten Integrals"))));
}

// A denominator without real zeros: the logarithm and the arctan parts
// from the exact coefficients, the difference of the arctan as one angle
// (no cancellation near its asymptotes), the value rounded once. Also where
// the 80-bit coefficients lose the sign of the discriminant
// (x^2+2x+1+2*10^(-20)), at 1, 10^(-9) and 10^12.
TEST(RationalesIntegral, NoRealZeroGivesTheExactArctanValue)
{
    const WertFall faelle[] = {
        // 0,49999999999999999999416...
        {"1/(x^2+2*x+1+2*10^(-20))", "0", "1", "0,5"},
        // across the spike at -1: 22214414688,7918312350794...
        {"1/(x^2+2*x+1+2*10^(-20))", "-2", "0", "22214414688,7918"},
        // up to it: 11107207344,3959156175397...
        {"1/(x^2+2*x+1+2*10^(-20))", "-1", "0", "11107207344,3959"},
        // 1,69314718055994530939806...
        {"(x+3)/(x^2+2*x+1+2*10^(-20))", "0", "1", "1,69314718055995"},
        // 499999999,999999999994166...
        {"1/(x^2+2*10^(-9)*x+10^(-18)+2*10^(-38))", "0", "10^(-9)", "500000000"},
        // 9,99999999998999999980001...*10^(-25)
        {"1/(x^2+2*10^12*x+10^24+20000)", "0", "1", "9,99999999999*10^(-25)"},
        // s = 10^(-9) is rational, yet the values of the antiderivative
        // at the bounds (1570796326,5...) cancel: 0,0833333333333333333261...
        {"1/(x^2+2*x+1+10^(-18))", "2", "3", "0,0833333333333333"},
        // short coefficients: pi/4 = 0,785398163397448309615...
        {"1/(x^2+1)", "0", "1", "0,785398163397448"},
        // an odd integrand over symmetric bounds: 0, not a residue of
        // the logarithm
        {"x/(x^2+1)", "-1", "1", "0"},
        // a linear numerator, A = 2: 3,45402538180207919681...
        {"(x+2)/(2*x^2+2*x+1)", "-1", "1", "3,45402538180208"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        wertGezeigt(Klick(f.term, f.links, f.rechts), f);
    }
}

// A denominator without real zeros whose vertex lies far outside a long
// interval: the search for gaps in it ends, and the click gives the value
// (mpmath, rounded to 15 digits) within a second, at 10^(-9), 1 and 10^12.
TEST(RationalesIntegral, LongIntervalsFarFromTheVertexEndInTime)
{
    const WertFall faelle[] = {
        // 4,99941674415532915...*10^(-13)
        {"1/(x^2+2*10^12*x+10^24+2*10^20)", "0", "1E12", "4,99941674415533*10^(-13)"},
        // 1,66660802686205586...*10^(-13)
        {"1/(x^2+2*10^12*x+10^24+2*10^20)", "1E12", "2E12", "1,66660802686206*10^(-13)"},
        // the same scaled to 1 and to 10^(-9): 0,499941674415532915...
        {"1/(x^2+2*x+1+2*10^(-4))", "0", "1", "0,499941674415533"},
        {"1/(x^2+2*10^(-9)*x+10^(-18)+2*10^(-22))", "0", "1E-9", "499941674,415533"},
        // 20000 beside 10^24, the arctan from the exact coefficients:
        // 4,99999999999999999999416...*10^(-13) and
        // 1,66666666666666666666608...*10^(-13)
        {"1/(x^2+2*10^12*x+10^24+20000)", "0", "1E12", "5*10^(-13)"},
        {"1/(x^2+2*10^12*x+10^24+20000)", "1E12", "2E12", "1,66666666666667*10^(-13)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " on [" + f.links + "; " + f.rechts + "]");
        // A search that never ends is stopped by the processor-time limit of
        // the child process rather than holding up the run.
        const auto begrenzt = [&f] {
            const rlim_t s = 20 * RechenUhr::langsamkeit;
            const rlimit grenze{s, s};
            setrlimit(RLIMIT_CPU, &grenze);
            const Klick k(f.term, f.links, f.rechts);
            std::exit(0);
        };
        ASSERT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
        const auto start = RechenUhr::now();
        const Klick k(f.term, f.links, f.rechts);
        EXPECT_LE(std::chrono::duration<double>(RechenUhr::now() - start).count(), 1.0 * RechenUhr::langsamkeit);
        wertGezeigt(k, f);
    }
}

} // namespace test_rationalesIntegralTest
