// The substitution refuses inner terms x^k and e^(c*x^k) with an even k
// without asking the solver (it would list two branches). Checked two
// ways: the solver itself gives no unique x for every such inner term on a
// table (so the refusal is what it would have answered), and integrate
// with and without the refusal gives the same antiderivative in both
// number forms, the same step lines, rewritten integrand, error, messages
// and text after a later simplify, in every mode and under two seeds, on
// the chain rule integrands c*x^(n-1)*e^(a*x^n) (also with sin and cos, a
// fraction, a negative factor, another letter) and on random ones. Odd
// exponents have a unique inverse and must not be refused.

#include "symbolic/Inttermclss.h"

#include "integrateVergleich.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Test access to the refusal and its switch.
struct TSubstwegPruefer {
    static void nutzen(TIntTermTree& t, bool an) { t.substwegNutzen = an; }
    // the switches integrate works with on the analysis page
    static TOption seitenOption() { return TIntTermTree("x", "x").option; }
    static bool zweideutig(const std::string& z, const std::string& x)
    {
        TIntTermTree t(z, x);
        t.build();
        return t.root != nullptr && t.umkehrungZweideutig(t.root);
    }
    static bool jenseitsDesGrades(const std::string& z, const std::string& x)
    {
        TIntTermTree t(z, x);
        t.build();
        return t.root != nullptr && t.umkehrungJenseitsDesGrades(t.root);
    }
};

namespace test_Inttermclss_substwegTest {

namespace {

// The solver asked as the substitution asks it: the count of solutions of
// z = v for x with v as parameter, or -1 on an error.
int loesungen(const std::string& z, const std::string& x, const std::string& v,
              const TOption& option, TZahlDarstellung form)
{
    TSolveTermTree S(z + "=" + v, option);
    S.build();
    if (!S.noError())
        return -1;
    S.loesungsVariable = x[0];
    S.parameter = v[0];
    S.solve(true, form);
    return S.noError() ? S.paramLoesungsListe.count() : -1;
}

TEST(Substweg, RefusedInnerTermsHaveNoUniqueInverse)
{
    const std::vector<std::pair<std::string, std::string>> zweideutig = {
        {"x^2", "x"},        {"x^4", "x"},          {"x^6", "x"},         {"x^20", "x"},
        {"e^(x^2)", "x"},    {"e^(x^4)", "x"},      {"e^(3*x^2)", "x"},   {"e^(0,5*x^2)", "x"},
        {"e^((-2)*x^2)", "x"}, {"e^(2*x^6)", "x"},  {"t^2", "t"},         {"e^(t^4)", "t"},
        {"e^(1000000*x^2)", "x"}};
    for (const auto& [z, x] : zweideutig) {
        SCOPED_TRACE(z);
        EXPECT_TRUE(TSubstwegPruefer::zweideutig(z, x));
        for (const std::string v : {"z", "w", "u"})
            for (const TOption& option : {TSubstwegPruefer::seitenOption(), TOption{}})
                for (const auto form :
                     {TZahlDarstellung::alsBruch, TZahlDarstellung::alsDezimalZahl})
                    EXPECT_NE(loesungen(z, x, v, option, form), 1) << v;
    }
    // odd exponents, other bases, other letters, sums and functions go to
    // the solver
    for (const auto& [z, x] : std::vector<std::pair<std::string, std::string>>{
             {"x^3", "x"}, {"x^1", "x"}, {"e^(x^3)", "x"}, {"e^x", "x"}, {"x^22", "x"},
             {"2^(x^2)", "x"}, {"e^(x^2+1)", "x"}, {"e^(a*x^2)", "x"}, {"t^2", "x"},
             {"sin(x^2)", "x"}, {"x^(-2)", "x"}, {"x^2,5", "x"}, {"e^(x^2*x)", "x"},
             {"(x+1)^2", "x"}, {"e^(0*x^2)", "x"}})
        EXPECT_FALSE(TSubstwegPruefer::zweideutig(z, x)) << z;
    EXPECT_EQ(loesungen("x^3", "x", "z", TOption{}, TZahlDarstellung::alsBruch), 1);
}

// An inner term whose equation is a polynomial one beyond the solver's
// degree once its negative powers of x are cleared (the span of its
// exponents) is refused; the solver finds no unique inverse of it either.
// Within the degree, and where the form is no sum of powers of x (a
// negative power of a sum), the solver is asked.
TEST(Substweg, InnerTermsSpanningMoreThanTheSolversDegreeAreRefused)
{
    const std::vector<std::pair<std::string, bool>> faelle = {
        // after v = 1/(x-2) in 1/((x-2)*((x-0,7)^k*(x+0,3)^k-x)): spans 2k
        {"(-1-2*z+z*(2,99+z^(-2)+3,6*z^(-1))^6)^(-1)", true},
        {"(-1-2*z+z*(2,99+z^(-2)+3,6*z^(-1))^500)^(-1)", true},
        {"(-1-2*z+z*(2,99+z^(-2)+3,6*z^(-1))^5)^(-1)", false},
        {"z^6+z^(-6)", true},
        {"z^(-11)+z^(-10)", true},
        {"z^(-10)+1", false},
        {"z^5-z^(-5)", false},
        {"z^(-20)", false},
        {"(z^2+1)^(-6)*z", false},
        {"z^12/z^3", false},
        {"z^12/z^3+z^(-2)", true},
        {"z^15+z", true},
        // powers of z itself are undone one by one
        {"z^15", false},
    };
    for (const auto& [z, abgelehnt] : faelle)
        EXPECT_EQ(TSubstwegPruefer::jenseitsDesGrades(z, "z"), abgelehnt) << z;
    for (const std::string z : {"(-1-2*z+z*(2,99+z^(-2)+3,6*z^(-1))^6)^(-1)", "z^6+z^(-6)", "z^(-11)+z^(-10)"})
        EXPECT_NE(loesungen(z, "z", "v", TSubstwegPruefer::seitenOption(), TZahlDarstellung::alsDezimalZahl), 1)
            << z;
}

void vergleichen(const std::vector<std::string>& terme, const std::string& x = "x")
{
    integrateVergleich::vergleichen(
        terme, [](TIntTermTree& t, bool an) { TSubstwegPruefer::nutzen(t, an); }, x);
}

TEST(Substweg, SameAsAskingTheSolverOnTheTable)
{
    vergleichen({// the benchmark's integrands
                 "x*e^(x^2)", "3*x^2*e^(x^3)",
                 // n = 2..6, with and without the derivative's factor
                 "x^2*e^(x^3)", "x^3*e^(x^4)", "4*x^3*e^(x^4)", "5*x^4*e^(x^5)", "x^5*e^(x^6)",
                 "2*x*e^(x^2)", "6*x^5*e^(x^6)",
                 // negative, fraction and other factors
                 "x*e^(-x^2)", "-x*e^(x^2)", "-2*x*e^(-x^2)", "0,5*x*e^(x^2)", "x*e^(0,5*x^2)",
                 "6*x*e^(3*x^2)", "x*e^(2*x^2)", "7*x^2*e^(x^3)", "x^3*e^(-2*x^4)",
                 // sin and cos, other shapes nearby
                 "x*sin(x^2)", "x*cos(x^2)", "3*x^2*sin(x^3)", "x^2*cos(x^3)", "x^3*e^(x^2)",
                 "x*e^x", "x^2*e^x", "e^(x^2)", "x*e^(x^2+1)", "x/e^(x^2)"});
}

TEST(Substweg, SameAsAskingTheSolverInAnotherVariable)
{
    vergleichen({"t*e^(t^2)", "3*t^2*e^(t^3)", "t*sin(t^2)", "x*t*e^(t^2)"}, "t");
}

std::string zufallsIntegrand(std::mt19937& zufall)
{
    static const char* const zahlen[] = {"1", "2", "3", "-1", "-2", "0,5", "1,5", "4", "-0,25",
                                         "10"};
    static const char* const aussen[] = {"e^", "sin", "cos"};
    std::uniform_int_distribution<int> zahl(0, 9);
    std::uniform_int_distribution<int> grad(2, 6);
    std::uniform_int_distribution<int> art(0, 2);
    const int n = grad(zufall);
    const std::string c = zahlen[zahl(zufall)];
    const std::string a = zahlen[zahl(zufall)];
    const std::string potenz = n == 2 ? "x" : "x^" + std::to_string(n - 1);
    const std::string f = aussen[art(zufall)];
    const std::string innen = "(" + a + "*x^" + std::to_string(n) + ")";
    return "(" + c + ")*" + potenz + "*" + f + innen;
}

TEST(Substweg, SameAsAskingTheSolverOnRandomIntegrands)
{
    for (const std::uint32_t saat : {5u, 13u}) {
        std::mt19937 zufall(saat);
        std::vector<std::string> terme;
        for (int i = 0; i < 100; ++i)
            terme.push_back(zufallsIntegrand(zufall));
        vergleichen(terme);
    }
}

} // namespace

}  // namespace test_Inttermclss_substwegTest
