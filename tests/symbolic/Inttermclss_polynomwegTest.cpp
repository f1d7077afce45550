// The direct route of integrate for plain polynomials compared with the long
// way (the first simplification through the loop of passes): with and
// without it every integrand gives the same antiderivative in both number
// forms, the same step lines, rewritten integrand, error, messages, and the
// same text after a later simplify of the result, in every mode and under
// two seeds. The table holds the benchmark's polynomials and the border
// forms next to the route's condition (coefficients 0, 1, -1 and decimal
// ones, big exponents, x^0, powers written twice, negative powers and
// quotients, powers of linear terms, other letters), so a looser condition
// shows as a difference; random polynomials and powers of linear terms
// follow.

#include "symbolic/Inttermclss.h"

#include "integrateVergleich.h"

#include "platform/random.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Test access to the route's switch and condition.
struct TPolynomwegPruefer {
    static void nutzen(TIntTermTree& t, bool an) { t.polynomwegNutzen = an; }
    // The route takes the term as built.
    static bool genommen(const std::string& term)
    {
        TIntTermTree t(term, "x");
        t.build();
        return t.root != nullptr &&
               t.polynomwegVereinfachen(t.root) != TIntTermTree::TPolynomweg::keiner;
    }
};

namespace test_Inttermclss_polynomwegTest {

namespace {

void vergleichen(const std::vector<std::string>& terme, const std::string& variable = "x")
{
    integrateVergleich::vergleichen(
        terme, [](TIntTermTree& t, bool an) { TPolynomwegPruefer::nutzen(t, an); }, variable);
}

// A number as the program writes it: a decimal comma, sometimes a
// fraction of a whole number.
std::string zahlText(std::mt19937& zufall)
{
    static const char* const zahlen[] = {"1",   "2",   "3",    "4",   "5",  "6",   "7",
                                         "9",   "10",  "12",   "0,5", "1,5", "2,25", "0,1",
                                         "0,2", "0,3", "0,75", "100", "13",  "0"};
    return zahlen[std::uniform_int_distribution<int>(0, 19)(zufall)];
}

// A random polynomial in x: up to five summands c*x^n with distinct or
// (rarely) repeated exponents, in any order, with signs.
std::string zufallsPolynom(std::mt19937& zufall)
{
    std::uniform_int_distribution<int> anzahl(1, 5);
    std::uniform_int_distribution<int> exponent(0, 9);
    std::uniform_int_distribution<int> art(0, 5);
    std::string p;
    const int n = anzahl(zufall);
    for (int i = 0; i < n; ++i) {
        const int e = exponent(zufall);
        const std::string x = e == 0 ? "" : e == 1 ? "x" : "x^" + std::to_string(e);
        std::string s;
        switch (art(zufall)) {
        case 0: s = x.empty() ? zahlText(zufall) : x; break;
        case 1: s = x.empty() ? zahlText(zufall) : x + "*" + zahlText(zufall); break;
        default: s = x.empty() ? zahlText(zufall) : zahlText(zufall) + "*" + x; break;
        }
        const bool minus = art(zufall) < 2;
        p += (i == 0 ? (minus ? "-" : "") : (minus ? "-" : "+")) + s;
    }
    return p;
}

std::string zufallsLinearPotenz(std::mt19937& zufall)
{
    std::uniform_int_distribution<int> exponent(-4, 6);
    return "(" + zahlText(zufall) + "*x" + (exponent(zufall) < 1 ? "-" : "+") + zahlText(zufall) +
           ")^" + std::to_string(exponent(zufall));
}

const std::vector<std::string> tabelle = {
    // the benchmark's polynomials and powers
    "x", "5", "x^2", "3*x^2+2*x-5", "x^3-6*x^2+9*x-1", "4*x^5-x^3+2", "(x+1)^2", "(2*x+3)^3",
    "(3*x-1)^4", "1/x^2", "x^(-3)",
    // coefficients 0, 1, -1 and decimal ones
    "0*x^2+x", "0", "0*x", "1*x^3", "x^3*1", "-1*x^2", "x^2*(-1)", "-x^2+x", "-x^2", "-5",
    "0,5*x^2", "x^2*0,5", "0,5*x^2-0,25*x+0,125", "2,5*x^3-1,5", "-0,5*x", "0,1*x^2+0,2*x",
    "7*x^6-3*x^2+x-9", "-3*x^4+2*x-1", "x-1", "1-x", "2-x^2", "9*x^2-x^9",
    // antiderivatives with the coefficient -1 or 1
    "x^2-2*x", "x^3-3*x^2", "x^5-6*x^4", "-2*x", "-3*x^2", "2*x", "3*x^2+x", "-4*x^3+1",
    // big exponents and x^0
    "x^20", "3*x^59+x", "x^60", "x^61", "x^100-1", "x^0", "3*x^0+x", "x^1", "2*x^1-x^0",
    // powers written twice, sums inside, products of two numbers or powers
    "x^2+x^2", "3*x^2-3*x^2", "x+x", "2*x-x+1", "2*3*x", "x*x", "x^2*x^3", "x*2*x",
    "x^2-(x+1)", "(x^2+1)", "2*(x^2+1)", "(x^2+1)^2", "x^2+1-1",
    // negative powers and quotients
    "x^(-1)", "1/x", "x^(-2)+x", "3/x^2", "x^2/3", "1/x^3-x", "x^(-3)+x^2",
    // powers of linear terms
    "(x-1)^5", "(1-2*x)^3", "(0,5*x+1)^2", "(x+1)^(-2)", "(2*x+1)^(-1)", "(x+1)^0", "(x+1)^1",
    "(x+1)^60", "(x+1)^61", "(2*x)^3", "(x+0)^2", "(0*x+2)^2", "(-x+1)^3", "(-1+x)^2",
    "(x+x)^2", "(1+1*x)^2", "(x*1+1)^3", "(x*(-2)+1)^4", "(-0,5*x-0,25)^3", "(x^2+1)^3",
    "1/x^60", "1/x^61", "x^(-60)", "x^(-61)", "x^(-2)", "(1/x)^2", "2/x^3", "x^(-2)*4",
    "1/x^2+1", "1/(x^2)", "(0,25*x+1)^3", "(1-0,25*x)^3", "(0,2*x+1)^4", "(3-x)^2",
    "(x-3)^2", "(5+x)^9", "(0,1*x+0,1)^9", "(7*x-2)^7",
    // big and small numbers
    "123456789012345678*x^2+1", "123456789012345677*x^2+1", "0,000000001*x^3-x",
    "99999999999999999999*x",
    "-99999999999999999999*x^2+3*x-12345678901234567", "x^3-2469135780246913578*x",
    "(x-99999999999999999999)^2", "1,0000000000000000000000001*x^3+x", "x^2-1000000000000001*x", "1000000*x^59", "(1000000*x+1)^9", "(0,001*x-1000)^3", "1/x^60+0", "3,14159265358979*x^2",
    // other letters, constants and functions
    "a*x^2", "x^2+a", "e*x^2", "pi*x", "x^2+e", "sin(x)+x^2", "2^x", "x^x", "y^2+x",
    "sqrt(x)+x"};

TEST(Polynomweg, TakenForPlainPolynomialsAndPowersOnly)
{
    for (const char* term :
         {"x", "5", "x^2", "3*x^2+2*x-5", "x^3-6*x^2+9*x-1", "4*x^5-x^3+2", "0,5*x^2-0,25*x+0,125",
          "x^60", "x^2*0,5", "(x+1)^2", "(2*x+3)^3", "(3*x-1)^4", "(x+1)^60", "1/x^2", "x^(-3)",
          "x^(-60)", "1/x^60"})
        EXPECT_TRUE(TPolynomwegPruefer::genommen(term)) << term;
    for (const char* term :
         {"x^61", "x^0", "x^2+x^2", "2*3*x", "x*x", "x^2-(x+1)", "1/x", "x^(-1)", "x^(-61)",
          "1/x^61", "3/x^2", "(x+1)^1", "(x+1)^61", "(x+1)^(-2)", "(2*x)^3", "(0*x+1)^2",
          "(x+0)^2", "(x^2+1)^2", "(x+x)^2", "a*x^2", "(a*x+1)^2", "e*x^2", "y^2+x",
          "sin(x)+x^2", "2*(x^2+1)"})
        EXPECT_FALSE(TPolynomwegPruefer::genommen(term)) << term;
}

TEST(Polynomweg, SameAsTheLongWayOnTheTable)
{
    vergleichen(tabelle);
}

TEST(Polynomweg, SameAsTheLongWayOnEveryExponent)
{
    std::vector<std::string> terme;
    for (int k = 2; k <= 61; ++k) {
        const std::string n = std::to_string(k);
        for (const std::string& term : {"x^" + n, "3*x^" + n + "-x", "1/x^" + n, "x^(-" + n + ")",
                                        "(2*x-1)^" + n})
            terme.push_back(term);
    }
    vergleichen(terme);
}

TEST(Polynomweg, SameAsTheLongWayInAnotherVariable)
{
    vergleichen({"3*t^2+2*t-5", "t", "t^3-t", "(2*t+1)^3", "1/t^2", "t^(-3)", "x^2+t", "x*t^2",
                 "(x+t)^2", "x^2"},
                "t");
}

TEST(Polynomweg, SameAsTheLongWayOnRandomPolynomials)
{
    for (const std::uint32_t saat : {3u, 11u}) {
        std::mt19937 zufall(saat);
        std::vector<std::string> terme;
        for (int i = 0; i < 250; ++i)
            terme.push_back(zufallsPolynom(zufall));
        for (int i = 0; i < 100; ++i)
            terme.push_back(zufallsLinearPotenz(zufall));
        // most of them take the route (so that the comparison compares it)
        int genommen = 0;
        for (const std::string& term : terme)
            genommen += TPolynomwegPruefer::genommen(term) ? 1 : 0;
        EXPECT_GT(genommen, 150) << "of " << terme.size();
        vergleichen(terme);
    }
}

} // namespace

}  // namespace test_Inttermclss_polynomwegTest
