// Integrands typed with coefficients of more digits than 80 bits hold:
// a = 1,00000000000000000002 is not 1, so 1/(a*x^2+1) has the
// antiderivative arctan(sqrt(a)*x)/sqrt(a), not arctan(x), and
// 1/(a*x+1) has ln(a*x+1)/a. The antiderivative keeps the typed digits,
// its step lines show what it uses, and the values at the bounds and the
// definite integral come from the exact parts, rounded once. References:
// mpmath at 60 digits.

#include "calculus/analysisUnit.h"

#include "tests/calculus/analysisAufgabe.h"
#include "tests/calculus/punktListen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace test_langeKoeffizientenIntegralTest {

namespace {

using B = TBerechnungAnalysis;
using ::testing::Contains;
using ::testing::HasSubstr;

// The shown number text within a few units of the last place of the
// reference (x87 functions differ in the last bits between makers).
void nahe(const std::string& gezeigt, const char* referenz)
{
    std::string t = gezeigt;
    for (char& c : t)
        if (c == ',')
            c = '.';
    // (the display writes 1,5*10^(-6))
    if (const std::size_t p = t.find("*10^("); p != std::string::npos)
        t = t.substr(0, p) + "e" + t.substr(p + 5, t.size() - p - 6);
    const long double x = std::strtold(t.c_str(), nullptr);
    const long double r = std::strtold(referenz, nullptr);
    EXPECT_NEAR(static_cast<double>(x), static_cast<double>(r), 1e-14 * std::fabs(static_cast<double>(r)) + 1e-300)
        << gezeigt << " against " << referenz;
}

// The line after the line text in the worked steps.
std::string danach(const std::vector<std::string>& z, const std::string& text)
{
    for (std::size_t i = 0; i + 1 < z.size(); ++i)
        if (z[i] == text)
            return z[i + 1];
    return "(keine Zeile " + text + ")";
}

struct Fall {
    const char* term;
    const char* links;
    const char* rechts;
    // the antiderivative shown, and a part of the step line of its result
    const char* stamm;
    const char* schritt;
    // the definite integral and the antiderivative at the bounds
    const char* wert;
    const char* oben;
    const char* unten;
};

const Fall faelle[] = {
    {"1/(1,00000000000000000002*x^2+1)", "0", "1",
     "arctan(x*sqrt(1,00000000000000000002))/sqrt(1,00000000000000000002)",
     "=arctan(x*sqrt(1,00000000000000000002))*sqrt(1,00000000000000000002)/1,00000000000000000002",
     "0.7853981633974483096128069", "0.7853981633974483096128069", "0"},
    {"1/(1,00000000000000000002*x+1)", "0", "1", "ln(1,00000000000000000002*x+1)/1,00000000000000000002",
     " = ln(1,00000000000000000002*x+1)/1,00000000000000000002", "0.6931471805599453094133692",
     "0.6931471805599453094133692", "0"},
    {"x/(1,00000000000000000002*x^2+1)", "0", "1", "ln(1,00000000000000000002*x^2+1)/2,00000000000000000004",
     " = ln(1,00000000000000000002*x^2+1)/2,00000000000000000004", "0.3465735902799726547066846",
     "0.3465735902799726547066846", "0"},
    {"1/(1,00000000000000000002*x+1)^2", "0", "1",
     "(-1)/(1,0000000000000000000400000000000000000004*x+1,00000000000000000002)",
     "(1/1,0000000000000000000400000000000000000004)*Integral(1/(1/1,00000000000000000002+x)^2)dx",
     "0.499999999999999999995", "-0.499999999999999999985", "-0.99999999999999999998"},
    // a*(x - 1/a)^2 + (a-1)/a: the inner term a*x - 1 of the arctan cancels
    // near 1, where its rounded coefficients gave 3,29 for 1
    {"1/(1,00000000000000000002*x^2-2*x+1)", "0", "1",
     "2*arctan((-2)/sqrt(8*10^(-20))+x*(2,00000000000000000004/sqrt(8*10^(-20))))/sqrt(8*10^(-20))",
     "=2*arctan((-2)/sqrt(8*10^(-20))+2,00000000000000000004*x/sqrt(8*10^(-20)))/sqrt(8*10^(-20))",
     "11107207345.3959156175397", "0.9999999999999999999933333", "-11107207344.3959156175397"},
    // the same at other scales
    {"1/(0,00000000100000000000000000002*x+1)", "0", "1",
     "ln(0,00000000100000000000000000002*x+1)/0,00000000100000000000000000002",
     " = ln(0,00000000100000000000000000002*x+1)/0,00000000100000000000000000002", "0.9999999995000000003333333",
     "0.9999999995000000003333333", "0"},
    {"1/(1000000000000,00000000000000000002*x^2+1)", "0", "1",
     "arctan(x*sqrt(1000000000000,00000000000000000002))/sqrt(1000000000000,00000000000000000002)",
     "sqrt(1000000000000,00000000000000000002)", "0.000001570795326794896619564655",
     "0.000001570795326794896619564655", "0"},
    // short coefficients, whose ln cancels near 1 all the same
    {"1/(0,000000001*x+1)", "0", "1", "1000000000*ln(10^(-9)*x+1)", "", "0.9999999995000000003333333",
     "0.9999999995000000003333333", "0"},
};

} // namespace

TEST(LangeKoeffizientenIntegral, AntiderivativeAndValuesKeepTheTypedDigits)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        {
            AnalysisKlick k(B::berechneStammfunktion, f.term, f.links, f.rechts);
            EXPECT_EQ(k.a.text("LabeledEditAufleitung"), f.stamm);
            if (*f.schritt != '\0') {
                EXPECT_THAT(k.regeln(), Contains(HasSubstr(f.schritt)));
            }
        }
        AnalysisKlick k(B::berechneBestimmtesIntegral, f.term, f.links, f.rechts);
        const std::vector<std::string> z = k.regeln();
        nahe(danach(z, "Die Differenz ist der Wert des bestimmten Integrals:"), f.wert);
        nahe(danach(z, "Einsetzen der oberen Grenze in die Stammfunktion ergibt:"), f.oben);
        nahe(danach(z, "Einsetzen der unteren Grenze in die Stammfunktion ergibt:"), f.unten);
    }
}

} // namespace test_langeKoeffizientenIntegralTest
