// The locus of a family whose points have roots of negative terms as
// coordinates: every check of a candidate curve simplifies under a bound,
// so the click answers within a second.

#include "bestimmenTabFixture.h"

#include "tests/rechenUhr.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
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

// A family of forty linear factors in x-t: preparing its equation with the
// parameter ordered the multiplied-out sum outside any bound of work, and
// the click ran for minutes. Now its preparation has a bound, and the click
// ends with the message about the derivative's length.
TEST_F(BestimmenMitPlotterTest, LocusOfAProductOfFortyFactorsEndsWithAMessage)
{
    std::string familie;
    for (int i = 1; i <= 40; ++i)
        familie += (i > 1 ? "*" : "") + std::string("((x-t)-") + std::to_string(i) + ")";
    ortslinieEingeben(familie.c_str());
    const auto begrenzt = [this] {
        const rlim_t s = 3 * RechenUhr::langsamkeit;
        const rlimit grenze{s, s};
        setrlimit(RLIMIT_CPU, &grenze);
        klick("BitBtnTermeBestimmenBerechne");
        std::exit(recorder.meldungen.empty() ? 1 : 0);
    };
    EXPECT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
    klick("BitBtnTermeBestimmenBerechne");
    EXPECT_THAT(recorder.meldungen, ::testing::ElementsAre(::testing::HasSubstr(
                                        "Fehler bei der 1. Ableitung: Der Term enthält zu viele Elemente")));
}

} // namespace test_bestimmenZeitTest
