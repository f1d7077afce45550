// Clicks of the algebra tab on terms that cost the solver much work: each
// answers, or ends with the message of the work limit, within a second of
// processor time. A click that runs away is stopped by the processor-time
// limit of a child process rather than holding up the run.

#include "algebraFixture.h"
#include "analysisAufgabe.h"
#include "tests/rechenUhr.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

namespace test_algebraZeitTest {

using B = TBerechnungAlgebra;
using ::testing::IsEmpty;
using ::testing::Not;

class AlgebraZeit : public AlgebraFixture {
protected:
    // One click on "Berechne" of "Gleichung in einer Variablen lösen" (or
    // of the task b); its processor time in seconds.
    double klick(const std::string& eingabe, B b = B::berechneGleichungLoesen)
    {
        waehle(b);
        tab.meldungen.clear();
        const auto start = RechenUhr::now();
        if (baue(eingabe)) {
            if (b == B::berechneUngleichungLoesen)
                c.calcUngleichungloesen(m);
            else if (b == B::berechneCardano)
                c.calcCardano(m);
            else if (b == B::berechneParameterLoesen) {
                // as the compute handler does: the solution variable is x
                bool mitParameter = true;
                if (m.variableUndParameter(*m.termTree, "x", mitParameter))
                    c.calcParameterGleichungLoesen(m);
            } else
                c.calcGleichungloesen(m);
        }
        return std::chrono::duration<double>(RechenUhr::now() - start).count();
    }
    // The click on eingabe in a child process stopped after 20 s of
    // processor time, then once more here; its processor time.
    double begrenzterKlick(const std::string& eingabe, B b)
    {
        const auto begrenzt = [&] {
            const rlim_t s = 20 * RechenUhr::langsamkeit;
            const rlimit grenze{s, s};
            setrlimit(RLIMIT_CPU, &grenze);
            klick(eingabe, b);
            std::exit(0);
        };
        EXPECT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
        return klick(eingabe, b);
    }
};

const char* const arbeitsGrenzeText =
    "Die Umformung wurde abgebrochen: Sie braucht mehr Rechenschritte als erlaubt (der Term ist zu aufwendig, "
    "nicht zu lang)";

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
// limit. These clicks run to the solve's work limit, some tenths of a
// second of processor time on a quiet machine; a machine that runs the
// whole suite on all its cores stretches that by two or three, so they are
// held to a processor-time limit of three seconds in a child process rather
// than timed against the second here.
TEST_F(AlgebraZeit, LongEquationsAnswerWithinASecond)
{
    for (const std::string& eingabe :
         {kehrwertSumme(8, "="), kehrwertSumme(10, "="), kehrwertSumme(12, "="),
          std::string("sqrt(x+1)+sqrt(x+2)+sqrt(x+3)+sqrt(x+4)=10"),
          // multiplied out to degree 1000 the work runs out; the trial
          // search went on over the thousand terms all the same
          std::string("(x-0,7)^600*(x+1,3)^400=1")}) {
        SCOPED_TRACE(eingabe);
        const auto begrenzt = [&] {
            const rlim_t sekunden = 3 * RechenUhr::langsamkeit;
            const rlimit grenze{sekunden, sekunden};
            setrlimit(RLIMIT_CPU, &grenze);
            klick(eingabe);
            std::exit(0);
        };
        ASSERT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
        klick(eingabe);
        // an answer or the reason why there is none
        EXPECT_TRUE(!tab.memo.empty() || !tab.meldungen.empty());
    }
}

// Multiplied out, a product of powers of degree 1000 against a parameter
// is a sum of a thousand summands: bringing it into order ran without a
// bound of work, and showing it in a line of the worked solution compared
// each summand with each; the click ran for minutes. Now it ends with the
// message of the work limit.
TEST_F(AlgebraZeit, ParameterEquationsOfDegree1000EndWithTheWorkLimit)
{
    for (const std::string eingabe :
         {"(x-0,7)^600*(x+1,3)^400=a", "1/((x-2)*((x-0,7)^500*(x+0,3)^500-x))=a"}) {
        SCOPED_TRACE(eingabe);
        const auto begrenzt = [&] {
            const rlim_t s = 3 * RechenUhr::langsamkeit;
            const rlimit grenze{s, s};
            setrlimit(RLIMIT_CPU, &grenze);
            klick(eingabe, B::berechneParameterLoesen);
            std::exit(0);
        };
        ASSERT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
        klick(eingabe, B::berechneParameterLoesen);
        EXPECT_THAT(tab.memo, ::testing::Contains(::testing::StartsWith(arbeitsGrenzeText)));
    }
    // a power of degree 1000 alone is still solved for x
    klick("x^1000-1=a", B::berechneParameterLoesen);
    EXPECT_THAT(tab.memo, ::testing::IsSupersetOf({"(a+1)^0,001", "-(a+1)^0,001"}));
}

// The sum x^1000-...-x multiplied out from a product of two powers: the
// solver tried to read it as a quadratic in an exponential and ordered its
// thousand summands for that; with or without a parameter, and as the
// intersection of two graphs on the analysis tab, each of these attempts
// spent the whole work limit, for most of a second (two seconds on a busy
// machine). A trial now ends after a tenth of it, with the same message.
TEST_F(AlgebraZeit, PolynomialsOfDegree1000EndWithTheWorkLimitWithinASecond)
{
    const std::pair<const char*, B> faelle[] = {
        {"(x-0,7)^500*(x+0,3)^500-x=1", B::berechneGleichungLoesen},
        {"(x-0,7)^500*(x+0,3)^500-x=a", B::berechneParameterLoesen},
        {"(x-0,7)^600*(x+1,3)^400=a", B::berechneParameterLoesen},
    };
    for (const auto& [eingabe, b] : faelle) {
        SCOPED_TRACE(eingabe);
        const auto begrenzt = [&] {
            const rlim_t s = 3 * RechenUhr::langsamkeit;
            const rlimit grenze{s, s};
            setrlimit(RLIMIT_CPU, &grenze);
            klick(eingabe, b);
            std::exit(0);
        };
        ASSERT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
        EXPECT_LE(klick(eingabe, b), 1.0 * RechenUhr::langsamkeit);
        EXPECT_THAT(tab.memo, ::testing::Contains(::testing::StartsWith(arbeitsGrenzeText)));
    }
    // the intersections of its graph with the parabola
    const auto schnitt = [] {
        AnalysisAufgabe n(TBerechnungAnalysis::berechneSchnittpunkte);
        n.a.texte["LabeledEditFunktion"] = "(x-0,7)^500*(x+0,3)^500-x";
        n.a.texte["LabeledEditWeitereFunktion"] = "x^2";
        const auto start = RechenUhr::now();
        EXPECT_TRUE(n.term("(x-0,7)^500*(x+0,3)^500-x"));
        EXPECT_FALSE(n.m.aufbauen("x^2", "Eingabe weiterer Funktionsterm", "", 0, "LabeledEditWeitereFunktion",
                                  n.m.weitererFunktionstermTree)
                         .empty());
        n.c.calcSchnittpunkteWinkel(n.m, false);
        const double sekunden = std::chrono::duration<double>(RechenUhr::now() - start).count();
        EXPECT_THAT(n.a.ergebnisse, ::testing::Contains(::testing::StartsWith(arbeitsGrenzeText)));
        return sekunden;
    };
    const auto begrenzt = [&] {
        const rlim_t s = 3 * RechenUhr::langsamkeit;
        const rlimit grenze{s, s};
        setrlimit(RLIMIT_CPU, &grenze);
        schnitt();
        std::exit(0);
    };
    ASSERT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
    EXPECT_LE(schnitt(), 1.0 * RechenUhr::langsamkeit);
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

// A sum of many fractions as the left side of an inequality was brought to
// one fraction twice, for its gaps and for its sign test, each without a
// bound: eight fractions took three seconds, ten over two minutes. Now the
// click ends with the message of the work limit.
TEST_F(AlgebraZeit, InequalitiesOfManyFractionsEndWithinASecond)
{
    for (int n : {8, 10, 12})
        for (const char* rel : {">", ">=", "<"}) {
            const std::string eingabe = kehrwertSumme(n, rel);
            SCOPED_TRACE(eingabe);
            EXPECT_LE(begrenzterKlick(eingabe, B::berechneUngleichungLoesen), 1.0 * RechenUhr::langsamkeit);
            EXPECT_THAT(tab.meldungen, ::testing::ElementsAre(arbeitsGrenzeText));
        }
    // a right side other than 0 is taken over first
    std::string s = kehrwertSumme(12, ">");
    s.back() = '1';
    EXPECT_LE(begrenzterKlick(s, B::berechneUngleichungLoesen), 1.0 * RechenUhr::langsamkeit);
    EXPECT_THAT(tab.meldungen, ::testing::ElementsAre(arbeitsGrenzeText));
}

// Sums of a few fractions keep their answers under the bound of work (the
// zeros of the numerators as sympy gives them: (3+-sqrt(3))/3+1 and
// (5+-sqrt(5))/2), and six fractions, within it, keep their verdict.
TEST_F(AlgebraZeit, InequalitiesOfFewFractionsKeepTheirSolutions)
{
    klick(kehrwertSumme(3, ">"), B::berechneUngleichungLoesen);
    EXPECT_THAT(tab.memo, ::testing::ElementsAre(
                              "Die Ungleichung ist für Werte größer als 1 und kleiner als 1,42264973081037 erfüllt",
                              "Die Ungleichung ist für Werte größer als 2 und kleiner als 2,57735026918963 erfüllt",
                              "Die Ungleichung ist für Werte größer als 3 erfüllt"));
    klick(kehrwertSumme(3, "<"), B::berechneUngleichungLoesen);
    EXPECT_THAT(tab.memo, ::testing::ElementsAre(
                              "Die Ungleichung ist für Werte kleiner als 1 erfüllt",
                              "Die Ungleichung ist für Werte größer als 1,42264973081037 und kleiner als 2 erfüllt",
                              "Die Ungleichung ist für Werte größer als 2,57735026918963 und kleiner als 3 erfüllt"));
    klick("1/(x-1)+1/(x-2)>=1", B::berechneUngleichungLoesen);
    EXPECT_THAT(tab.memo,
                ::testing::ElementsAre(
                    "Die Ungleichung ist für Werte größer als 1 und kleiner oder gleich 1,38196601125011 erfüllt",
                    "Die Ungleichung ist für Werte größer als 2 und kleiner oder gleich 3,61803398874989 erfüllt",
                    "Die Ungleichung ist (wegen des Gleichheitszeichens) für 3,61803398874989 erfüllt"));
    klick(kehrwertSumme(6, ">"), B::berechneUngleichungLoesen);
    EXPECT_THAT(tab.meldungen, ::testing::ElementsAre("Die Ungleichung enthält unzulässige Terme"));
}

// Cardano's task multiplied a power out to read its degree: (x+1)^(2^10)
// took half a second. The form shows the degree; forms whose leading parts
// cancel are still cubics.
TEST_F(AlgebraZeit, CardanoReadsTheDegreeFromTheForm)
{
    for (const char* eingabe : {"(x+1)^(2^10)=3", "(x-0,7)^600*(x+1,3)^400=1", "x^2*(2*x-1)^2=5"}) {
        SCOPED_TRACE(eingabe);
        EXPECT_LE(klick(eingabe, B::berechneCardano), 0.1 * RechenUhr::langsamkeit);
        EXPECT_THAT(tab.memo, ::testing::ElementsAre("Es liegt keine kubische Gleichung vor"));
    }
    const std::pair<const char*, const char*> kubisch[] = {
        {"(x+1)^1024-(x+1)^1024+x^3=1", "1"},
        {"(1,5*x+1)^4-(1,5*x)^4=0", "-0,333333333333333"},
        {"(x+1)^3=2", "0,259921049894873"},
    };
    for (const auto& [eingabe, loesung] : kubisch) {
        SCOPED_TRACE(eingabe);
        klick(eingabe, B::berechneCardano);
        EXPECT_THAT(tab.memo, ::testing::ElementsAre("Die Gleichung hat folgende (angenäherte) Lösungen:", loesung));
    }
}

} // namespace test_algebraZeitTest
