// The direct division of a polynomial by a linear term in integrate
// compared with the long division: the quotient, the remainder and their
// sum come out as the same trees (every node's kind and text), and the
// whole antiderivative gives the same result in both number forms, the same
// step lines, rewritten integrand, error, messages, and the same text after
// a later simplify, in every mode and under two seeds. The table holds the
// benchmark's quotients and the border forms next to the route's condition
// (remainder 0, constant quotient, negative and other leading coefficients
// of the denominator, b = 0, fractions and decimal numbers, big numbers,
// degrees 1 to 9); random quotients follow.

#include "symbolic/Inttermclss.h"

#include "integrateVergleich.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

// Test access to the route's switch and to the division on both ways.
struct TDivisionswegPruefer {
    static void nutzen(TIntTermTree& t, bool an) { t.divisionswegNutzen = an; }

    struct TTeilung {
        bool genommen = false;
        std::string quotient;
        std::string rest;
        std::string summe;
        std::string summeText;
        int fehler = 0;
        bool fehlerfrei = true;
        bool operator==(const TTeilung&) const = default;
    };

    static std::string baum(const TIntTermTree& t, const TBinTreeNode* b)
    {
        if (b == nullptr)
            return "-";
        return "(" + std::to_string(static_cast<int>(t.kind(b))) + ":" +
               TIntTermTree::knotenText(b) + " " + baum(t, b->left) + " " + baum(t, b->right) +
               ")";
    }

    // The quotient as rationaleFunktion hands it to the division; route
    // false: the long division.
    static TTeilung teilen(const std::string& term, bool route, int gradDifferenz = 20)
    {
        TIntTermTree t(term, "x");
        t.build();
        t.gradDifferenz = gradDifferenz;
        TTeilung e;
        TBinTreeNode* c = t.root->copy();
        t.inQuotientenUmwandeln(c, TExponentenTyp::minusEins);
        TBinTreeNode* G = nullptr;
        TBinTreeNode* R = nullptr;
        if (route)
            e.genommen = t.divisionswegTeilen(c, G, R);
        else
            t.polynomDivision(c, G, R, false);
        e.quotient = baum(t, G);
        e.rest = baum(t, R);
        e.summe = baum(t, c);
        e.summeText = t.text(c);
        e.fehler = t.intTermTreeError.number;
        e.fehlerfrei = t.noError();
        delete c;
        delete G;
        delete R;
        return e;
    }
};

namespace test_Inttermclss_divisionswegTest {

namespace {

// The division on both ways; returns whether the route was taken.
bool teilungVergleichen(const std::string& term)
{
    const auto lang = TDivisionswegPruefer::teilen(term, false);
    const auto direkt = TDivisionswegPruefer::teilen(term, true);
    if (!direkt.genommen)
        return false;
    EXPECT_EQ(direkt.quotient, lang.quotient) << term;
    EXPECT_EQ(direkt.rest, lang.rest) << term;
    EXPECT_EQ(direkt.summe, lang.summe) << term;
    EXPECT_EQ(direkt.summeText, lang.summeText) << term;
    EXPECT_EQ(direkt.fehler, lang.fehler) << term;
    EXPECT_EQ(direkt.fehlerfrei, lang.fehlerfrei) << term;
    return true;
}

void vergleichen(const std::vector<std::string>& terme)
{
    for (const std::string& term : terme) {
        SCOPED_TRACE(term);
        teilungVergleichen(term);
    }
    integrateVergleich::vergleichen(terme, TDivisionswegPruefer::nutzen);
}

std::string koeffText(std::mt19937& zufall)
{
    static const char* const zahlen[] = {"1", "2", "3",  "4",  "5",   "6",   "7",  "9",
                                         "10", "12", "13", "100", "0", "0,5", "1,5", "20"};
    return zahlen[std::uniform_int_distribution<int>(0, 15)(zufall)];
}

// A random polynomial of degree 1 to 5 over a random linear term.
std::string zufallsQuotient(std::mt19937& zufall)
{
    std::uniform_int_distribution<int> grad(1, 5);
    std::uniform_int_distribution<int> art(0, 9);
    std::string p;
    const int n = grad(zufall);
    for (int e = n; e >= 0; --e) {
        if (e < n && art(zufall) < 3)
            continue;
        const std::string x = e == 0 ? "" : e == 1 ? "x" : "x^" + std::to_string(e);
        const std::string k = e == n && art(zufall) < 5 ? "1" : koeffText(zufall);
        std::string s = x.empty() ? k : k == "1" ? x : k + "*" + x;
        const bool minus = art(zufall) < 4;
        p += (p.empty() ? (minus ? "-" : "") : (minus ? "-" : "+")) + s;
    }
    const std::string b = koeffText(zufall);
    std::string nenner;
    switch (art(zufall)) {
    case 0: nenner = b + "-x"; break;
    case 1: nenner = "-x+" + b; break;
    case 2: nenner = "2*x+" + b; break;
    case 3: nenner = "x"; break;
    case 4:
    case 5: nenner = "x+" + b; break;
    default: nenner = "x-" + b; break;
    }
    return "(" + p + ")/(" + nenner + ")";
}

const std::vector<std::string> tabelle = {
    // the benchmark's quotients
    "(x^3+1)/(x-2)", "(x^2+1)/(x+1)",
    // remainder 0, quotient constant, degree 1 over degree 1
    "(x^2-1)/(x+1)", "(x^2-4)/(x-2)", "(x+1)/(x+1)", "(x+3)/(x-1)", "(2*x+3)/(x+1)",
    "(x^3-8)/(x-2)", "(x^2+2*x+1)/(x+1)", "x/(x+1)", "(x-1)/(x-1)",
    // negative a, b = 0, other a
    "(x^2+1)/(1-x)", "(x^2+1)/(-x+1)", "(x^3+x)/(2-x)", "(x^2+1)/x", "(x^3-2*x)/x",
    "(x^2+3)/(x+0)", "(x^2+1)/(2*x+1)", "(x^2+1)/(3*x-6)", "(x^3+1)/(-2*x+4)",
    "(x^2+x)/(0,5*x+1)",
    // degrees 1 to 9
    "(3*x-5)/(x+4)", "(x^4+1)/(x-1)", "(x^5-x^3+2)/(x+2)", "(2*x^5+3*x^4-x^2+7)/(x-3)",
    "(x^8+1)/(x+1)", "(x^9+1)/(x+1)", "(x^6-x)/(x-1)",
    // fractions and decimal numbers as coefficients or results
    "(0,5*x^2+1)/(x+1)", "(x^2+0,5)/(x-1)", "(x^2+1)/(x+0,5)", "(x^2/2+1)/(x+1)",
    // (decimal numbers whose division rounds otherwise than the long one)
    "(2,3*x^3-2,3*x^2+0,3*x+0,1)/(3*x+2,3)", "(2,3*x^3-3*x^2+1,1*x+0,7)/(0,7*x+3)",
    "(2,3*x^3-2,3*x^2+0,3*x+0,1)/(x+2,3)", "(2,3*x^3-3*x^2+1,1*x+0,7)/(x-3)",
    // coefficients 0, 1, -1, written in other orders
    "(1+x^2)/(1+x)", "(-x^2+1)/(x+1)", "(x^2+0*x+1)/(x+1)", "(1*x^2+1)/(x+1)",
    "(x^2*3+1)/(x+1)", "(x^2+x^2)/(x+1)", "((x+1)^2)/(x-1)", "(x^2+1)/(x+1+1)",
    // big and small numbers
    "(x^2+1000000)/(x+1000)", "(x^2-999000)/(x+1000)", "(x^3+1)/(x-1000)",
    "(x^2+1)/(x+1000001)",
    "(1000000*x^2+1)/(x+2)", "(x^5+1)/(x-100)", "(0,000001*x^2+1)/(x+1)",
    "(x^2+10000000)/(x+1)",
    // other letters and constants
    "(x^2+a)/(x+1)", "(x^2+1)/(x+a)", "(x^2+pi)/(x+1)", "(x^2+1)/(x+e)", "(x^2+1)/(x^2+1)"};

TEST(Divisionsweg, TakenForWholeQuotientsOverXPlusAWholeNumber)
{
    for (const char* term : {"(x^3+1)/(x-2)", "(x^2+1)/(x+1)", "(x^2-1)/(x+1)", "(x+3)/(x-1)",
                             "(x^2+1)/(1-x)", "(x^8+1)/(x+1)", "(x^2-999000)/(x+1000)"})
        EXPECT_TRUE(TDivisionswegPruefer::teilen(term, true).genommen) << term;
    for (const char* term :
         {"(x^2+1)/(2*x+1)", "(x^2+1)/(x+0,5)", "(x^9+1)/(x+1)", "(x^2+1)/x", "(x^3+1)/(x-0)", "(x^2+1000000)/(x+1000)", "(0,5*x^2+1)/(x+1)", "(x^2+x^2)/(x+1)",
          "((x+1)^2)/(x-1)", "(x^2+1)/(x+1000001)", "(x^2+10000000)/(x+1)", "(x^3+1)/(x-1000)",
          "(x^2+a)/(x+1)", "(x^2+pi)/(x+1)", "(x^2+1)/(x^2+1)", "(x^2+1)/(x+1+1)"})
        EXPECT_FALSE(TDivisionswegPruefer::teilen(term, true).genommen) << term;
}

TEST(Divisionsweg, LeavesADegreeTheDivisionRefusesToTheLongWay)
{
    for (const char* term : {"(x^5+1)/(x+1)", "(x^4-1)/(x-1)", "(x^3+1)/(x-2)"}) {
        const auto lang = TDivisionswegPruefer::teilen(term, false, 2);
        const auto direkt = TDivisionswegPruefer::teilen(term, true, 2);
        EXPECT_EQ(direkt.genommen, std::string(term) == "(x^3+1)/(x-2)") << term;
        EXPECT_EQ(lang.fehlerfrei, direkt.genommen) << term;
        EXPECT_EQ(direkt.quotient, lang.quotient) << term;
    }
}

TEST(Divisionsweg, SameAsTheLongWayOnTheTable)
{
    vergleichen(tabelle);
}

// 150 random quotients of one seed on both ways.
void zufallsQuotientenVergleichen(std::uint32_t saat)
{
    std::mt19937 zufall(saat);
    std::vector<std::string> terme;
    for (int i = 0; i < 150; ++i)
        terme.push_back(zufallsQuotient(zufall));
    // most of them take the route (so that the comparison compares it)
    int genommen = 0;
    for (const std::string& term : terme)
        genommen += teilungVergleichen(term) ? 1 : 0;
    EXPECT_GT(genommen, 60) << "of " << terme.size();
    vergleichen(terme);
}

// (one test per seed: each integrates its quotients 64 times, and the two
// halves may run side by side)
TEST(Divisionsweg, SameAsTheLongWayOnRandomQuotients)
{
    zufallsQuotientenVergleichen(5u);
}

TEST(Divisionsweg, SameAsTheLongWayOnMoreRandomQuotients)
{
    zufallsQuotientenVergleichen(17u);
}

// The division alone is quick: many more random quotients, with bigger
// numbers, give the same trees as the long division.
TEST(Divisionsweg, SameDivisionAsTheLongWayOnManyRandomQuotients)
{
    for (const std::uint32_t saat : {23u, 29u}) {
        std::mt19937 zufall(saat);
        std::uniform_int_distribution<int> zahl(-60, 60);
        std::uniform_int_distribution<int> grad(1, 8);
        int genommen = 0;
        for (int i = 0; i < 1500; ++i) {
            std::string p;
            const int n = grad(zufall);
            for (int e = n; e >= 0; --e) {
                const int k = zahl(zufall) / (e == n ? 1 : 3);
                if (k == 0)
                    continue;
                const std::string x = e == 0 ? "" : e == 1 ? "x" : "x^" + std::to_string(e);
                const std::string betrag = std::to_string(k < 0 ? -k : k);
                const std::string s =
                    x.empty() ? betrag : betrag == "1" ? x : betrag + "*" + x;
                p += (k < 0 ? "-" : p.empty() ? "" : "+") + s;
            }
            if (p.empty())
                p = "x";
            const int b = zahl(zufall);
            const std::string bText = std::to_string(b < 0 ? -b : b);
            const std::string nenner = i % 3 == 0 ? bText + (b < 0 ? "+x" : "-x")
                                                  : std::string("x") + (b < 0 ? "-" : "+") + bText;
            genommen += teilungVergleichen("(" + p + ")/(" + nenner + ")") ? 1 : 0;
        }
        EXPECT_GT(genommen, 400);
    }
}

} // namespace

}  // namespace test_Inttermclss_divisionswegTest
