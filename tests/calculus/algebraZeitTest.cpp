// Clicks of the algebra tab on terms that cost the solver much work: each
// answers, or ends with the message of the work limit, within a second of
// processor time. A click that runs away is stopped by the processor-time
// limit of a child process rather than holding up the run.

#include "algebraFixture.h"
#include "tests/rechenUhr.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace test_algebraZeitTest {

using B = TBerechnungAlgebra;
using ::testing::IsEmpty;
using ::testing::Not;

class AlgebraZeit : public AlgebraFixture {
protected:
    // One click on "Berechne" of "Gleichung in einer Variablen lösen"; its
    // processor time in seconds.
    double klick(const std::string& eingabe)
    {
        waehle(B::berechneGleichungLoesen);
        tab.meldungen.clear();
        const auto start = RechenUhr::now();
        if (baue(eingabe))
            c.calcGleichungloesen(m);
        return std::chrono::duration<double>(RechenUhr::now() - start).count();
    }
};

// The sum 1/(x-1)+...+1/(x-n) with the relation rel and the right side 0.
std::string kehrwertSumme(int n, const std::string& rel)
{
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += (i > 1 ? "+1/(x-" : "1/(x-") + std::to_string(i) + ")";
    return s + rel + "0";
}

// Brought to one denominator, a sum of many fractions is simplified again
// and again, each time within the work limit: ten fractions took over a
// minute, twelve longer still. The solution as a whole stays within the
// limit.
TEST_F(AlgebraZeit, LongEquationsAnswerWithinASecond)
{
    for (const std::string& eingabe :
         {kehrwertSumme(8, "="), kehrwertSumme(10, "="), kehrwertSumme(12, "="),
          std::string("sqrt(x+1)+sqrt(x+2)+sqrt(x+3)+sqrt(x+4)=10")}) {
        SCOPED_TRACE(eingabe);
        const auto begrenzt = [&] {
            const rlimit grenze{20, 20};
            setrlimit(RLIMIT_CPU, &grenze);
            klick(eingabe);
            std::exit(0);
        };
        ASSERT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
        const double sekunden = klick(eingabe);
        EXPECT_LE(sekunden, 1.0 * RechenUhr::langsamkeit);
        // an answer or the reason why there is none
        EXPECT_TRUE(!tab.memo.empty() || !tab.meldungen.empty());
    }
}

// Sums of a few fractions keep their answers.
TEST_F(AlgebraZeit, SumsOfFewFractionsKeepTheirSolutions)
{
    klick(kehrwertSumme(2, "="));
    EXPECT_THAT(tab.memo, ::testing::ElementsAre("Folgende Lösung wurde ermittelt:", "1,5"));
    klick("1/(x-1)+1/(x-2)+1/(x-3)=0");
    EXPECT_THAT(tab.memo, Not(IsEmpty()));
    EXPECT_THAT(tab.meldungen, IsEmpty());
}

} // namespace test_algebraZeitTest
