// Rational integrands typed with short numbers far apart in size
// (10^12 and 10^(-9)) whose antiderivative has a coefficient of more
// digits than 80 bits hold: (x+10^12)/(x-10^(-9))^3 has
// -(x + 499999999999,9999999995)/(x-10^(-9))^2. Both orders of the rules
// (partial integration first, substitution first) give the exact
// coefficients, and a written-out square of a linear factor is split into
// exact partial fractions. At 10^(-9), 1 and 10^12. References: the
// antiderivatives from sympy's partial fractions, the integrals from
// mpmath at 40 digits. Quotients of typed numbers (10^12/7, 2*10^(-9)/3)
// keep their values through the substitution's texts and the inverse of a
// linear inner term; the references are sympy's exact integrals.

#include "calculus/analysisUnit.h"

#include "tests/calculus/analysisAufgabe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace test_rationaleStammKoeffizientenTest {

namespace {

using B = TBerechnungAnalysis;
using ::testing::AnyOf;

struct Fall {
    const char* term;
    const char* links;
    const char* rechts;
    const char* stamm;
    const char* wert;
    // the form of the other attempt (its rules may win by the length of the
    // answer), which differs by a constant
    const char* anders = nullptr;
};

const Fall faelle[] = {
    // (x+a)/(x-b)^3 = 1/(x-b)^2 + (a+b)/(x-b)^3: -(x + (a-b)/2)/(x-b)^2
    // (substitution first gave 499999999999,999999999 and 500000000000)
    {"(x+10^12)/(x-10^(-9))^3", "1", "2", "(-499999999999,9999999995)/(x-10^(-9))^2-x/(x-10^(-9))^2",
     "375000000875.500001407375001939"},
    {"(x+10^(-9))/(x-10^12)^3", "2*10^12", "3*10^12",
     "499999999999,9999999995/(x-1000000000000)^2-x/(x-1000000000000)^2", "8.75000000000000000000375e-13"},
    {"(x+10^(-9))/(x-10^(-30))^3", "10^(-9)", "2*10^(-9)",
     "(-0,0000000004999999999999999999995)/(x-10^(-30))^2-x/(x-10^(-30))^2", "875000000.000000000002"},
    // a fraction: the coefficient is rounded once
    {"(x+1/3)/(x-1/7)^3", "1", "2", "(-0,0952380952380952)/(x-0,142857142857143)^2-x/(x-0,142857142857143)^2",
     "0.883245671707210168748630287092"},
    // the same with the quotients of typed numbers scaled: the zero 10^12/7
    // no longer goes on as the 15 digits of its text (substitution first
    // gave -95238095238,095 and -9,5238095238095*10^(-11))
    {"(x+10^12/3)/(x-10^12/7)^3", "10^12", "2*10^12",
     "(-95238095238,0952)/(x-142857142857,143)^2-x/(x-142857142857,143)^2", "8.83245671707210168748630287092e-13"},
    {"(x+10^(-9)/3)/(x-10^(-9)/7)^3", "10^(-9)", "2*10^(-9)",
     "-9,52380952380952*10^(-11)/(x-1,42857142857143*10^(-10))^2-x/(x-1,42857142857143*10^(-10))^2",
     "883245671.707210168748630287092"},
    // (x+a)/(x-b)^2 with a = 2/3 and b = 1/7 scaled: a+b = 17/21
    {"(x+2/3)/(x-1/7)^2", "1", "2", "(-0,80952380952381)/(x-0,142857142857143)+ln(x-0,142857142857143)",
     "1.28173689678049028224955709173",
     "(-0,666666666666667)/(x-0,142857142857143)-x/(x-0,142857142857143)+ln(x-0,142857142857143)"},
    {"(x+2*10^12/3)/(x-10^12/7)^2", "10^12", "2*10^12",
     "(-809523809523,81)/(x-142857142857,143)+ln(x-142857142857,143)", "1.28173689678049028224955709173",
     "(-666666666666,667)/(x-142857142857,143)-x/(x-142857142857,143)+ln(x-142857142857,143)"},
    {"(x+2*10^(-9)/3)/(x-10^(-9)/7)^2", "10^(-9)", "2*10^(-9)",
     "-8,0952380952381*10^(-10)/(x-1,42857142857143*10^(-10))+ln(x-1,42857142857143*10^(-10))",
     "1.28173689678049028224955709173",
     "-6,66666666666667*10^(-10)/(x-1,42857142857143*10^(-10))-x/(x-1,42857142857143*10^(-10))+ln(x-1,42857142857143*10^(-10))"},
    // linear inner terms a*x+c with a typed quotient c: x*(3x-c)^3 has
    // (c/180 + x/15)*(3x-c)^4, and (x+5)/(x/3-c)^3 the numerator
    // -(7,5 - 4,5*c) - 3x over (x/3-c)^2
    {"x*(3*x-10^12/7)^3", "1", "2",
     "793650793,650794*(3*x-142857142857,143)^4+0,0666666666666667*x*(3*x-142857142857,143)^4",
     "-4.37317784213702623908151967930e33"},
    {"(x+5)/(x/3-10^(-9)/7)^3", "1", "2",
     "(-7,49999999935714)/(0,333333333333333*x-1,42857142857143*10^(-10))^2-3*x/(0,333333333333333*x-1,42857142857143*10^(-10))^2",
     "64.1250000636428571864049745154",
     "(-13,5)/(x-4,28571428571429*10^(-10))-7,5/(0,333333333333333*x-1,42857142857143*10^(-10))^2-1,5*x/(0,333333333333333*x-1,42857142857143*10^(-10))^2"},
    // bounds near 1 and a zero near 10^11: the antiderivative's values at
    // the bounds agree in all their 80-bit digits (the difference was
    // 7,88860905221012*10^(-31), with substitution first its negative)
    {"x/(2/3*x+10^12/7)^3", "1", "2",
     "(-160714285714,286)/(0,666666666666667*x+142857142857,143)^2-1,5*x/(0,666666666666667*x+142857142857,143)^2",
     "5.14499999988795333333501403333e-34",
     "(-1,6875)/(x+214285714285,714)-0,75*x/(0,666666666666667*x+142857142857,143)^2"},
    {"1/(3*x-10^12/7)^2", "10^12", "2*10^12", "(-0,111111111111111)/(x-47619047619,0476)",
     "5.97560975609756097560975609756e-14"},
    // (x+a)/(x-b)^2: ln(x-b) - (a+b)/(x-b)
    {"(x+1234567,891)/(x-0,000000001)^2", "1", "2", "(-1234567,891000001)/(x-10^(-9))+ln(x-10^(-9))",
     "617284.639573107479275557448015", "(-1234567,891)/(x-10^(-9))-x/(x-10^(-9))+ln(x-10^(-9))"},
    // the square written out: the partial fractions 1/(x-b) + (a+b)/(x-b)^2
    // with a+b exact (the solver's values gave 1000000000000)
    {"(x+10^12)/(x^2-2*10^(-9)*x+10^(-18))", "1", "2", "(-1000000000000,000000001)/(x-10^(-9))+ln(x-10^(-9))",
     "500000000750.693148056559946248"},
    {"(x+10^(-9))/(x^2-2*10^12*x+10^24)", "2*10^12", "3*10^12",
     "(-1000000000000,000000001)/(x-1000000000000)+ln(x-1000000000000)", "1.19314718055994530941773212146"},
    {"(x+10^(-9))/(x^2-2*10^(-30)*x+10^(-60))", "10^(-9)", "2*10^(-9)",
     "(-0,000000001000000000000000000001)/(x-10^(-30))+ln(x-10^(-30))", "1.19314718055994530941898212146"},
};

// The order of the rules as the tab's radio buttons set it.
void substitutionZuerst(AnalysisAnzeige& a)
{
    a.sichtbare.insert("GroupBoxIntegrationsReihenfolge");
    a.an.erase("RadioButtonErstPartiell");
}

} // namespace

TEST(RationaleStammKoeffizienten, ExactCoefficientsInBothOrdersOfTheRules)
{
    for (const Fall& f : faelle) {
        for (const bool partiellZuerst : {true, false}) {
            SCOPED_TRACE(std::string(f.term) + (partiellZuerst ? " (partial integration first)" : " (substitution first)"));
            const std::function<void(AnalysisAnzeige&)> einrichten =
                partiellZuerst ? std::function<void(AnalysisAnzeige&)>() : substitutionZuerst;
            {
                AnalysisKlick k(B::berechneStammfunktion, f.term, f.links, f.rechts, einrichten);
                if (f.anders != nullptr)
                    EXPECT_THAT(k.a.text("LabeledEditAufleitung"), AnyOf(f.stamm, f.anders));
                else
                    EXPECT_EQ(k.a.text("LabeledEditAufleitung"), f.stamm);
                EXPECT_LT(k.sekunden, 1.0 * RechenUhr::langsamkeit);
            }
            AnalysisKlick k(B::berechneBestimmtesIntegral, f.term, f.links, f.rechts, einrichten);
            naheGezeigt(zeileDanach(k.regeln(), "Die Differenz ist der Wert des bestimmten Integrals:"), f.wert);
        }
    }
}

} // namespace test_rationaleStammKoeffizientenTest
