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

}  // namespace

}  // namespace test_kleineKoeffizientenTest
