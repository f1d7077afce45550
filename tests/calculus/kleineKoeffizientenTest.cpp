// Coefficients far below 1 through the analysis tab's antiderivative task.

#include "calculus/analysisUnit.h"
#include "tests/calculus/analysisAufgabe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace test_kleineKoeffizientenTest {

namespace {

using B = TBerechnungAnalysis;
using ::testing::IsEmpty;

TEST(KleineKoeffizienten, AntiderivativesAreFound)
{
    const struct {
        const char* term;
        const char* stammfunktion;
    } faelle[] = {
        {"10^(-20)*x^2", "3,33333333333333*10^(-21)*x^3"},
        {"3*10^(-15)*x^2", "10^(-15)*x^3"},
        {"10^(-20)*x^2+x", "3,33333333333333*10^(-21)*x^3+0,5*x^2"},
        // quotients whose number factor the partial fractions would lose
        {"10^(-20)/x^2", "-10^(-20)/x"},
        {"1/(10^20*x^2)", "-10^(-20)/x"},
        {"10^(-20)*x^(-2)", "-10^(-20)/x"},
        {"10^(-16)/x^2", "-10^(-16)/x"},
        {"10^(-20)/(x^2+1)", "10^(-20)*arctan(x)"},
        {"10^(-20)/(x-2000)^2", "-10^(-20)/(x-2000)"},
        // a factor before a function whose antiderivative's derivative
        // cancels near 0 (1-cos(2*x))
        {"10^(-20)*sin(x)^2", "5*10^(-21)*x-5*10^(-21)*sin(x)*cos(x)"},
        {"10^(-20)*(x+1)/(x-1)", "10^(-20)*x+2*10^(-20)*ln(x-1)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        TAnalysisMethoden m;
        AnalysisAnzeige a;
        TCalculator c;
        m.anzeige = &a;
        m.berechnungAnalysis = B::berechneStammfunktion;
        a.texte["LabeledEditFunktion"] = f.term;
        ASSERT_FALSE(m.aufbauen(f.term, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion", m.funktionsTermtree)
                         .empty());
        c.calcStammfunktion(m);
        EXPECT_THAT(a.meldungen, IsEmpty());
        EXPECT_EQ(a.text("LabeledEditAufleitung"), f.stammfunktion);
    }
}

// The worked lines of the curve sketch of term (numeric: on [links; rechts]).
std::vector<std::string> skizzenZeilen(const char* term, bool numerisch, const char* links, const char* rechts)
{
    TAnalysisMethoden m;
    AnalysisAnzeige a;
    TCalculator c;
    m.anzeige = &a;
    m.berechnungAnalysis = numerisch ? B::berechneUntersuchungNumerisch : B::berechneUntersuchung;
    a.texte["LabeledEditFunktion"] = term;
    a.texte["LabeledEditLinkeGrenze"] = links;
    a.texte["LabeledEditRechteGrenze"] = rechts;
    EXPECT_FALSE(
        m.aufbauen(term, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion", m.funktionsTermtree).empty());
    c.calcUntersuchung(m, TDiskussion::vollstaendig, numerisch);
    return a.loesungsweg;
}

// Whether that sketch marks a point "(an hebbarer Lücke)", or names a
// point where the function was continued through the x-axis as the
// removable gap it is.
bool lueckeMarkiert(const char* term, bool numerisch, const char* links, const char* rechts)
{
    const std::vector<std::string> zeilen = skizzenZeilen(term, numerisch, links, rechts);
    return std::any_of(zeilen.begin(), zeilen.end(), [](const std::string& z) {
        return z.find("(an hebbarer Lücke)") != std::string::npos ||
               z.find(") hebbare Lücke mit dem Lückenwert 0 (keine Nullstelle)") != std::string::npos;
    });
}

// The curve sketch marks a point "(an hebbarer Lücke)" only where it lies
// at the removable gap itself, at every scale: the zero 1,5*10^(-9) of
// (x-10^(-9))*(x-1,5*10^(-9))/(x-10^(-9)) is not the gap 10^(-9), the zero
// 10^12 of (x-10^12)^2/(x-10^12) is. The numeric sketch marks by the place
// alone: its gaps are the zeros of the denominator found by Newton's
// method, to the digits of that search.
TEST(KleineKoeffizienten, RemovableGapMarksOnlyItsOwnPlace)
{
    const struct {
        const char* term;
        bool numerisch;
        const char* links;
        const char* rechts;
        bool markiert;
    } faelle[] = {
        {"(x-10^(-9))*(x-1,5*10^(-9))/(x-10^(-9))", false, "0", "1", false},
        {"(x-1)*(x-1,5)/(x-1)", false, "0", "1", false},
        {"(x-1)^2/(x-1)", false, "0", "1", true},
        {"(x-10^12)^2/(x-10^12)", false, "0", "1", true},
        {"(x-10^(-9))*(x-1,5*10^(-9))/(x-10^(-9))", true, "-1E-8", "1E-8", false},
        {"(x-1)*(x-1,5)/(x-1)", true, "0", "2", false},
        {"(x-1)^2/(x-1)", true, "0", "2", true},
        {"(x-10^(-9))^2/(x-10^(-9))", true, "-1E-8", "1E-8", true},
        {"(x-3)^2*(x+1)/(x-3)", true, "2", "4", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + (f.numerisch ? " numerisch" : ""));
        EXPECT_EQ(lueckeMarkiert(f.term, f.numerisch, f.links, f.rechts), f.markiert);
    }
}

// A zero of a denominator is a gap where the function is defined on both
// sides right beside it, the edge of the domain where on one side only,
// and neither where on no side, at every scale: 0 lies in no domain of
// sqrt(x^2-10^(-20))/x (it begins 10^(-10) beside it), 10^12+1 inside that
// of sqrt(x^2-10^24)/(x-10^12-1).
TEST(KleineKoeffizienten, GapOrEdgeOfTheDomainAtItsOwnScale)
{
    const struct {
        const char* term;
        const char* luecke;  // the gap line's place, or nullptr
        const char* rand;    // the edge line's place, or nullptr
    } faelle[] = {
        {"sqrt(x^2-10^(-20))/x", nullptr, nullptr},
        {"sqrt(x^2-1)/x", nullptr, nullptr},
        {"sqrt(x^2-10^24)/(x-10^12-1)", "1000000000001", nullptr},
        {"ln(x-10^(-9))/(x-10^(-9))", nullptr, "10^(-9)"},
        {"ln(x)/x", nullptr, "0"},
        {"1/x^2", "0", nullptr},
        {"sin(x)/x", "0", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        TAnalysisMethoden m;
        AnalysisAnzeige a;
        TCalculator c;
        m.anzeige = &a;
        m.berechnungAnalysis = B::berechneUntersuchung;
        a.texte["LabeledEditFunktion"] = f.term;
        ASSERT_FALSE(m.aufbauen(f.term, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion", m.funktionsTermtree)
                         .empty());
        c.calcUntersuchung(m, TDiskussion::vollstaendig, false);
        std::string luecke, rand;
        const std::string lueckenZeile = "Definitionslücke/n liegt/liegen bei: ";
        const std::string randZeile = " ist die Funktion nur ";
        for (const std::string& z : a.loesungsweg) {
            if (z.compare(0, lueckenZeile.size(), lueckenZeile) == 0)
                luecke = z.substr(lueckenZeile.size());
            if (z.find(randZeile) != std::string::npos)
                rand = z;
        }
        if (f.luecke == nullptr) {
            EXPECT_EQ(luecke, "");
        } else {
            EXPECT_EQ(luecke.substr(0, std::string(f.luecke).size()), f.luecke) << luecke;
        }
        if (f.rand == nullptr) {
            EXPECT_EQ(rand, "");
        } else {
            EXPECT_NE(rand.find(std::string(" ") + f.rand + " ist keine Definitionslücke"), std::string::npos) << rand;
        }
    }
}

// A constant that 80 bits fold to what rounding left of it decides
// nothing in the curve sketch: cos(10^(-10))-1 is -4,999999999999999999996
// *10^(-21), e^(10^(-20))-1 is 1,000000000000000000005*10^(-20) (mpmath),
// not 0. (cos(10^(-10))-1)*x is a line, not a constant function; the
// asymptote of ((cos(10^(-10))-1)*x^2+x)/(x+1) is the slanted line
// c*x+1-c, its zeros are 0 and -1/c = 2*10^20 and its extremes
// -1+-sqrt(1-1/c) (14142135622,731 and -14142135624,731); x^3+c*x^2 has a
// maximum at 0, a minimum at -2c/3 and a zero at -c, no saddle point
// (x^3+c has one, at 0: it is only the zero that moves). In
// both sketches and shifted to 10^12 and scaled to 10^(-9); a difference
// of typed fractions is taken as its exact value ((1/3-0,333333333333333333333)
// is 1/(3*10^21): zero -3*10^21).
TEST(KleineKoeffizienten, ConstantsRoundedToZeroDoNotDecideTheSketch)
{
    using ::testing::Contains;
    using ::testing::HasSubstr;
    using ::testing::Not;
    const struct {
        const char* term;
        bool numerisch;
        const char* links;
        const char* rechts;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"((cos(10^(-10))-1)*x^2+x)/(x+1)",
         false,
         "-5",
         "5",
         {"Term der Asymptote: 1-5*10^(-21)*x", "(2*10^20;0) Schnittpunkt mit der x-Achse",
          "(14142135622,731;0,999999999858579) Hochpunkt", "(-14142135624,731;1,00000000014142) Tiefpunkt"}},
        {"((cos(10^(-10))-1)*x^2+x)/(x+1)", true, "-5", "5", {"Term der Asymptote: 1-5*10^(-21)*x"}},
        {"((cos(10^(-10))-1)*(x-10^12)^2+(x-10^12))/(x-10^12+1)",
         true,
         "999999999995",
         "1000000000005",
         {"Term der Asymptote: 1,000000005-5*10^(-21)*x", "(1000000000000;0) Schnittpunkt mit der x-Achse"}},
        {"((cos(10^(-10))-1)*(10^9*x)^2+10^9*x)/(10^9*x+1)",
         true,
         "-5E-9",
         "5E-9",
         {"Term der Asymptote: 1-5*10^(-12)*x"}},
        {"(cos(10^(-10))-1)*x", false, "-5", "5", {"(0;0) Schnittpunkt mit der x-Achse"}},
        {"(cos(10^(-10))-1)*x", true, "-5", "5", {"(0;0) Schnittpunkt mit der x-Achse"}},
        {"(cos(10^(-10))-1)*(x-10^12)",
         true,
         "999999999995",
         "1000000000005",
         {"(1000000000000;0) Schnittpunkt mit der x-Achse"}},
        {"(cos(10^(-10))-1)*(x-10^(-9))", true, "-1E-8", "1E-8", {"(10^(-9);0) Schnittpunkt mit der x-Achse"}},
        {"(e^(10^(-20))-1)*x", true, "-5", "5", {"(0;0) Schnittpunkt mit der x-Achse"}},
        {"(e^(10^(-20))-1)*x", false, "-5", "5", {"(0;0) Schnittpunkt mit der x-Achse"}},
        {"(e^(10^(-20))-1)*(x-10^12)",
         true,
         "999999999995",
         "1000000000005",
         {"(1000000000000;0) Schnittpunkt mit der x-Achse"}},
        {"(e^(10^(-20))-1)*(x-10^(-9))",
         true,
         "-1E-8",
         "1E-8",
         {"(0;-10^(-29)) Schnittpunkt mit der y-Achse", "(10^(-9);0) Schnittpunkt mit der x-Achse"}},
        {"(cos(10^(-10))-1)*(x-10^12)",
         false,
         "-5",
         "5",
         {"(0;5*10^(-9)) Schnittpunkt mit der y-Achse", "(1000000000000;0) Schnittpunkt mit der x-Achse"}},
        {"(cos(10^(-10))-1)*x^2+x^3",
         false,
         "-5",
         "5",
         {"(0;0) Hochpunkt", "(3,33333333333333*10^(-21);-1,85185185185185*10^(-62)) Tiefpunkt",
          "(5*10^(-21);0) Schnittpunkt mit der x-Achse"}},
        {"(cos(10^(-10))-1)*x^2+x^3",
         true,
         "-5",
         "5",
         {"(0;0) Hochpunkt", "(3,33333333333333*10^(-21);-1,85185185185185*10^(-62)) Tiefpunkt"}},
        {"(1/3-0,333333333333333333333)*x^2+x",
         false,
         "-5",
         "5",
         {"(-3*10^21;0) Schnittpunkt mit der x-Achse", "(-1,5*10^21;-7,5*10^20) Tiefpunkt"}},
        {"(1/3-0,333333333333333333333)*(x-10^12)^2+(x-10^12)",
         false,
         "-5",
         "5",
         {"(0;-999999999666,667) Schnittpunkt mit der y-Achse", "(-2,999999999*10^21;0) Schnittpunkt mit der x-Achse",
          "(-1,499999999*10^21;-7,5*10^20) Tiefpunkt"}},
        {"(1/3-0,333333333333333333333)*(10^9*x)^2+10^9*x",
         false,
         "-5",
         "5",
         {"(-3000000000000;0) Schnittpunkt mit der x-Achse", "(-1500000000000;-7,5*10^20) Tiefpunkt"}},
        {"(1/3-0,333333333333333333333)*x", false, "-5", "5", {"(0;0) Schnittpunkt mit der x-Achse"}},
        {"(1/3-0,333333333333333333333)*x", true, "-5", "5", {"(0;0) Schnittpunkt mit der x-Achse"}},
        {"x^3+1/3-0,333333333333333333333",
         true,
         "-5",
         "5",
         {"(0;3,33333333333333*10^(-22)) Schnittpunkt mit der y-Achse",
          "(-6,93361274350635*10^(-8);0) Schnittpunkt mit der x-Achse"}},
        // constants of a sum that cancel: x^3-5*10^(-21), its zero the
        // cube root of 5*10^(-21)
        {"x^3+cos(10^(-10))-1",
         false,
         "-5",
         "5",
         {"(0;-5*10^(-21)) Schnittpunkt mit der y-Achse", "(1,7099759466767*10^(-7);0) Schnittpunkt mit der x-Achse"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + (f.numerisch ? " numerisch" : ""));
        const std::vector<std::string> zeilen = skizzenZeilen(f.term, f.numerisch, f.links, f.rechts);
        for (const std::string& z : f.zeilen)
            EXPECT_THAT(zeilen, Contains(z));
        EXPECT_THAT(zeilen, Not(Contains(HasSubstr("konstant"))));
        if (std::string(f.term).find("x^3+") == std::string::npos) {
            EXPECT_THAT(zeilen, Not(Contains(HasSubstr("Sattelpunkt"))));
        }
        EXPECT_THAT(zeilen, Not(Contains("Term der Asymptote: 1")));
    }
}

}  // namespace

}  // namespace test_kleineKoeffizientenTest
