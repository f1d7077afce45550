// Coefficients far below 1 through the analysis tab's antiderivative task.

#include "calculus/analysisUnit.h"
#include "tests/calculus/analysisAufgabe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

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

// The curve sketch marks a point "(an hebbarer Lücke)" only where it lies
// at the removable gap itself, at every scale: the zero 1,5*10^(-9) of
// (x-10^(-9))*(x-1,5*10^(-9))/(x-10^(-9)) is not the gap 10^(-9), the zero
// 10^12 of (x-10^12)^2/(x-10^12) is.
TEST(KleineKoeffizienten, RemovableGapMarksOnlyItsOwnPlace)
{
    const struct {
        const char* term;
        bool markiert;
    } faelle[] = {
        {"(x-10^(-9))*(x-1,5*10^(-9))/(x-10^(-9))", false},
        {"(x-1)*(x-1,5)/(x-1)", false},
        {"(x-1)^2/(x-1)", true},
        {"(x-10^12)^2/(x-10^12)", true},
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
        bool marke = false;
        for (const std::string& z : a.loesungsweg)
            marke = marke || z.find("(an hebbarer Lücke)") != std::string::npos;
        EXPECT_EQ(marke, f.markiert);
    }
}

}  // namespace

}  // namespace test_kleineKoeffizientenTest
