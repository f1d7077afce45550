// The locus of a family whose points have roots of negative terms as
// coordinates: every check of a candidate curve simplifies under a bound,
// so the click answers within a second.

#include "bestimmenTabFixture.h"

#include "tests/rechenUhr.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace test_bestimmenZeitTest {

// Run in a child with a hard limit of processor time, so that a click that
// runs away fails the test instead of stalling it: the child ends with 0
// when the click answered (gemeldet) within a second, 1 when it did not
// answer, 2 when it took longer.
template <class Klick, class Gemeldet>
[[noreturn]] void imKindInEinerSekunde(Klick klick, Gemeldet gemeldet, double grenzeSekunden = 1.0)
{
    const rlim_t s = 3 * RechenUhr::langsamkeit;
    const rlimit grenze{s, s};
    setrlimit(RLIMIT_CPU, &grenze);
    const auto anfang = RechenUhr::now();
    klick();
    const double sekunden = std::chrono::duration<double>(RechenUhr::now() - anfang).count();
    std::exit(!gemeldet() ? 1 : sekunden > grenzeSekunden * RechenUhr::langsamkeit ? 2 : 0);
}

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

// Families whose special points the solver cannot find in reasonable
// work: the click ran for seconds (the first one 2,7 to 4,8 s of processor
// time, and its memo said only that there are no extreme points; the sum of
// thirty fractions 0,7 to 1,7 s, most of it on the zeros of f the locus does
// not use). Now one budget of work bounds the click, and it ends within a
// second with a message that says why.
TEST_F(BestimmenMitPlotterTest, HardLociEndWithAMessageWithinASecond)
{
    std::string summe, sinus = "x";
    for (int i = 1; i <= 30; ++i) {
        summe += (i > 1 ? "+1/(x-t-" : "1/(x-t-") + std::to_string(i) + ")";
        sinus = "sin(" + sinus + ")";
    }
    const std::string bruch = "1/((x-t-2)*((x-t-0,7)^500*(x-t+0,3)^500-(x-t)))";
    const struct {
        std::string familie;
        const char* art;
        const char* meldung;
        const char* memo;
    } faelle[] = {
        {bruch, "RadioButtonExtrempunkte",
         "Fehler beim Lösen der Gleichung f'(x)=0: Die Umformung wurde abgebrochen: Sie braucht mehr Rechenschritte "
         "als erlaubt",
         "Es konnten keine Extrempunkte berechnet werden"},
        {bruch, "RadioButtonWendepunkte",
         "Die zweite Ableitung wurde nicht berechnet, weil der 1. Ableitungsterm mehr als 100 Elemente hat",
         "Es konnten keine Wendepunkte berechnet werden"},
        {summe, "RadioButtonExtrempunkte", "Fehler bei der 1. Ableitung: Der Term enthält zu viele Elemente",
         "Es konnten keine Extrempunkte berechnet werden"},
        {sinus + "*t", "RadioButtonWendepunkte",
         "Fehler bei der 1. Ableitung: Die Umformung wurde abgebrochen: Sie braucht mehr Rechenschritte als erlaubt",
         "Es konnten keine Wendepunkte berechnet werden"},
        // (the square of (x-t)^1000+x was multiplied out outside the budget:
        // 1,5 to 2,1 s)
        {"1/((x-t)^1000+x)", "RadioButtonWendepunkte",
         "Fehler bei der 2. Ableitung: Die Umformung wurde abgebrochen: Sie braucht mehr Rechenschritte als erlaubt",
         "Es konnten keine Wendepunkte berechnet werden"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.familie.substr(0, 40) + " " + f.art);
        ortslinieEingeben(f.familie.c_str(), f.art);
        EXPECT_EXIT(imKindInEinerSekunde([this] { klick("BitBtnTermeBestimmenBerechne"); },
                                         [this] { return !recorder.meldungen.empty(); }),
                    ::testing::ExitedWithCode(0), "");
        klick("BitBtnTermeBestimmenBerechne");
        EXPECT_THAT(recorder.meldungen, ::testing::ElementsAre(::testing::HasSubstr(f.meldung)));
        EXPECT_THAT(tabBedienung::zeilen(tab, "MemoOrtslinieAusgabe"), ::testing::ElementsAre(f.memo));
        EXPECT_EQ(feld("LabeledEditOrtslinieAusgabe"), "nicht bestimmbar");
    }
}

// The extreme points of 1/((x-t)^1000+x) lie where (x-t)^999 = -1/1000,
// so y = 1/((x-t)^1000+x) with (x-t)^1000 = 0,001^(1000/999). The products
// of the simplifier's reading of the powers ran outside the click's budget,
// and the click took 1,5 to 2,5 s; they now count to it, and the long ones
// in two variables are summed over packed exponents: the locus in about
// 0,7 s of processor time. Its squares of 10^6 pairs of monomials make it
// sensitive to a machine whose memory is shared by many processes, so the
// bound leaves room: 1,5 s.
TEST_F(BestimmenMitPlotterTest, LocusOfAPowerOfDegree1000IsFoundInTime)
{
    const std::string ortslinie = "1/(0,000993109181375+x)";
    ortslinieEingeben("1/((x-t)^1000+x)");
    EXPECT_EXIT(imKindInEinerSekunde([this] { klick("BitBtnTermeBestimmenBerechne"); },
                                     [this, &ortslinie] { return feld("LabeledEditOrtslinieAusgabe") == ortslinie; },
                                     1.5),
                ::testing::ExitedWithCode(0), "");
    klick("BitBtnTermeBestimmenBerechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(feld("LabeledEditOrtslinieAusgabe"), ortslinie);
}

// Typed coordinates whose x cannot be solved for the parameter in
// reasonable work: x = (t-0,7)^500*(t+0,3)^500-t was multiplied out by the
// solver until its work ran out (about a second), and a sum of thirty
// fractions in t was called an invalid input. Both now answer at once with
// the reason in the memo and 'nicht bestimmbar'.
TEST_F(BestimmenMitPlotterTest, HardTypedCoordinatesEndWithTheReasonWithinASecond)
{
    std::string summe;
    for (int i = 1; i <= 30; ++i)
        summe += (i > 1 ? "+1/(t-" : "1/(t-") + std::to_string(i) + ")";
    const std::string nicht = "Die Ortslinie konnte nicht als Term y=f(x) bestimmt werden.";
    const struct {
        std::string x;
        std::vector<std::string> memo;
    } faelle[] = {
        {"(t-0,7)^500*(t+0,3)^500-t",
         {"Die Gleichung x=-t+(-0,21-0,4*t+t^2)^500 lässt sich nicht nach t auflösen: Ausmultipliziert hätte sie "
          "einen Grad weit über 10.",
          nicht}},
        {summe,
         {"Die Umformung wurde abgebrochen: Sie braucht mehr Rechenschritte als erlaubt (der Term ist zu aufwendig, "
          "nicht zu lang)",
          nicht}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.x.substr(0, 40));
        menuePunkt("Ortslinie");
        w<QRadioButton>("RadioButtonPunktvorgabe")->click();
        w<TLabeledEdit>("LabeledEditxWert")->setText(QString::fromStdString(f.x));
        w<TLabeledEdit>("LabeledEditYWert")->setText(QStringLiteral("t"));
        EXPECT_EXIT(imKindInEinerSekunde([this] { klick("BitBtnTermeBestimmenBerechne"); },
                                         [this, &f] { return tabBedienung::zeilen(tab, "MemoOrtslinieAusgabe") == f.memo; }),
                    ::testing::ExitedWithCode(0), "");
        klick("BitBtnTermeBestimmenBerechne");
        EXPECT_EQ(tabBedienung::zeilen(tab, "MemoOrtslinieAusgabe"), f.memo);
        EXPECT_EQ(feld("LabeledEditOrtslinieAusgabe"), "nicht bestimmbar");
    }
}

} // namespace test_bestimmenZeitTest
