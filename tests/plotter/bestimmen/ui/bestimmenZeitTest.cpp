// The locus of a family whose points have roots of negative terms as
// coordinates: every check of a candidate curve simplifies under a bound,
// so the click answers within a second.

#include "bestimmenTabFixture.h"

#include "tests/rechenUhr.h"

#include <chrono>
#include <string>

namespace test_bestimmenZeitTest {

// The inflection points of x^7-t*x^5+t^2*x^3-t^3*x lie at
// x = sqrt(0,238...*t +- sqrt(-0,0861...*t^2)): each check of the curve
// they give took 2,7*10^6 steps of the simplifier, and the click 0,5 to
// 0,7 s of processor time (0,3 s with the bound).
TEST_F(BestimmenMitPlotterTest, LocusOfPointsWithRootsOfNegativeTermsAnswersWithinASecond)
{
    const struct {
        const char* familie;
        const char* art;
    } faelle[] = {{"x^7-t*x^5+t^2*x^3-t^3*x", "RadioButtonWendepunkte"},
                  {"x^6-t^2*x^4+t^4*x^2-t^6", "RadioButtonExtrempunkte"},
                  {"x^6-t^2*x^4+t^4*x^2-t^6", "RadioButtonWendepunkte"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.familie) + " " + f.art);
        ortslinieEingeben(f.familie, f.art);
        const auto anfang = RechenUhr::now();
        klick("BitBtnTermeBestimmenBerechne");
        const double sekunden = std::chrono::duration<double>(RechenUhr::now() - anfang).count();
        EXPECT_LE(sekunden, 1.0 * RechenUhr::langsamkeit);
        EXPECT_THAT(tabBedienung::zeilen(tab, "MemoOrtslinieAusgabe"), ::testing::Not(::testing::IsEmpty()));
    }
}

} // namespace test_bestimmenZeitTest
