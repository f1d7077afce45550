// The partial fractions of the algebra menu on denominators whose zeros the
// solver's 80-bit values cannot tell apart: the expanded coefficients of
// (x-1)*(x-1-10^(-18)) hold more digits than those values, so the division,
// the discriminant and the fractions are decided on the exact rationals.
// The references are the exact decompositions (for two zeros r and r+e:
// 1/((x-r)*(x-r-e)) = (1/e)/(x-r-e) - (1/e)/(x-r)).

#include "symbolic/solvetermclss.h"

#include "solvetermclssTestHilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_partialbruchExaktTest {

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr TZahlDarstellung bruch = TZahlDarstellung::alsBruch;

std::unique_ptr<TSolveTermTree> zerlegt(const std::string& term,
                                        TZahlDarstellung darstellung = bruch)
{
    auto t = gebaut(term);
    t->zahlDarstellung = darstellung;
    t->option.binomAufloesen = true;
    t->partialBruchZerlegung();
    return t;
}

struct Fall {
    const char* term;
    const char* ganz;      // "" for none
    const char* gebrochen; // the sum of the partial fractions
    std::vector<std::string> zeilen;
};

} // namespace

TEST(PartialbruchExakt, ZerosCloserThanEightyBitsStayDistinct)
{
    const std::vector<Fall> faelle = {
        {"1/((x-1)*(x-1-10^(-18)))", "", "10^18/(x-1,000000000000000001)+(-10^18/(x-1))",
         {"Lösen der quadratischen Gleichung x^2-2,000000000000000001*x+1,000000000000000001=0:",
          "Anwenden der p,q-Formel mit p=-2,000000000000000001 und q=1,000000000000000001",
          "Die Diskriminante hat den Wert 2,5*10^(-37), also gibt es 2 Lösungen,",
          "nämlich: 1,000000000000000001 und 1",
          "Zerlegung des quadratischen Terms in Linearfaktoren: (x-1,000000000000000001)*(x-1)",
          "1=a*(x-1)+b*(x-1,000000000000000001)",
          "Setzt man in diese Gleichung 1,000000000000000001 ein, so folgt: a=10^18",
          "Setzt man in diese Gleichung 1 ein, so folgt: b=-10^18"}},
        // a factor in front, and a linear numerator
        {"1/(2*(x-1)*(x-1-10^(-18)))", "", "5*10^17/(x-1,000000000000000001)+(-5*10^17/(x-1))",
         {"Division durch 2 und Anwenden der p,q-Formel mit p=-2,000000000000000001 und "
          "q=1,000000000000000001",
          "1/(2*(x-1)*(x-10^(-18)-1))=a/(2*(x-1,000000000000000001))+b/(2*(x-1))"}},
        {"(x+3)/((x-1)*(x-1-10^(-18)))", "", "4*10^18/(x-1,000000000000000001)+(-4*10^18/(x-1))",
         {"x+3=a*(x-1)+b*(x-1,000000000000000001)"}},
        // the numerator shares the zero 1: one fraction is 0 exactly
        {"(x-1)/((x-1)*(x-1-10^(-18)))", "", "1/(x-1,000000000000000001)",
         {"Setzt man in diese Gleichung 1 ein, so folgt: b=0"}},
        // a numerator whose first term is negative
        {"(1-x)/((x-1)*(x-1-10^(-18)))", "", "(-1)/(x-1,000000000000000001)",
         {"-x+1=a*(x-1)+b*(x-1,000000000000000001)"}},
        {"(1-2*x^3)/((x-1)*(x-1-10^(-18)))", "-2*x-4,000000000000000002",
         "(-1000000000000000006,000000000000000006000000000000000002)/(x-1,000000000000000001)+"
         "10^18/(x-1)",
         {"Ergebnis: -2*x-4,000000000000000002+((-6,000000000000000006000000000000000002*x+"
          "5,000000000000000006000000000000000002)/(x^2-2,000000000000000001*x+1,000000000000000001))"}},
        // a polynomial part, divided exactly
        {"(2*x^3+1)/((x-1)*(x-1-10^(-18)))", "2*x+4,000000000000000002",
         "3000000000000000006,000000000000000006000000000000000002/(x-1,000000000000000001)+"
         "(-3*10^18/(x-1))",
         {"Da der Zähler nicht linear ist, wird eine Polynomdivision durchgeführt.",
          "Ergebnis: 2*x+4,000000000000000002+((6,000000000000000006000000000000000002*x-"
          "3,000000000000000006000000000000000002)/(x^2-2,000000000000000001*x+1,000000000000000001))"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = zerlegt(f.term);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(t->getterm(t->ganzRationalerAnteil, bruch), f.ganz);
        EXPECT_EQ(t->getterm(t->gebrochenRationalerAnteil, bruch), f.gebrochen);
        const std::vector<std::string> z = zeilen(t->solveRegelliste);
        for (const std::string& zeile : f.zeilen)
            EXPECT_THAT(z, Contains(zeile));
        // no step takes the denominator for the square of x-1
        EXPECT_THAT(z, Not(Contains(HasSubstr("(x-1)^2"))));
        EXPECT_THAT(z, Not(Contains(HasSubstr("(x-1)*(x-1)"))));
    }
}

TEST(PartialbruchExakt, DiscriminantSignIsExact)
{
    // (x+1)^2 + 10^(-20): no real zero
    auto keine = zerlegt("1/(x^2+2*x+1+10^(-20))");
    ASSERT_TRUE(keine->noError()) << keine->getErrorText();
    EXPECT_EQ(keine->getterm(keine->gebrochenRationalerAnteil, bruch), "1/(x^2+2*x+10^(-20)+1)");
    const std::vector<std::string> z = zeilen(keine->solveRegelliste);
    EXPECT_THAT(z, Contains("Da die Diskriminante (-10^(-20)) negativ ist,"));
    EXPECT_THAT(z, Contains("Daher existiert keine Zerlegung in Linearfaktoren"));
    EXPECT_THAT(z, Not(Contains(HasSubstr("(x+1)"))));

    // (x-1-10^(-20))^2: one zero of 21 digits, a double one
    auto doppelt = zerlegt("(x+3)/(x^2-2,00000000000000000002*x+1,0000000000000000000200000000000000000001)");
    ASSERT_TRUE(doppelt->noError()) << doppelt->getErrorText();
    EXPECT_EQ(doppelt->getterm(doppelt->gebrochenRationalerAnteil, bruch),
              "1/(x-1,00000000000000000001)+4,00000000000000000001/(x-1,00000000000000000001)^2");
    EXPECT_THAT(zeilen(doppelt->solveRegelliste),
                Contains("Die Diskriminante hat den Wert 0, so dass es nur die Lösung "
                         "1,00000000000000000001 gibt"));
}

// Irrational zeros 1+2*10^(-20) -+ sqrt(2)*10^(-20), or rational ones of more
// digits than a factor shows: distinct, but written alike; a message rather
// than two equal factors.
TEST(PartialbruchExakt, ZerosTooCloseToWriteApartAreRefused)
{
    for (const char* term : {"1/((x-1-2*10^(-20))^2-2*10^(-40))", "1/((x-1/3)*(x-1/3-10^(-18)))"}) {
        SCOPED_TRACE(term);
        auto t = zerlegt(term, TZahlDarstellung::alsDezimalZahl);
        EXPECT_EQ(t->solveTermTreeError.number, TSolveTermTree::fehlerNullstellenZuDicht);
        EXPECT_THAT(t->getErrorText(), HasSubstr("zu dicht beieinander"));
        EXPECT_EQ(t->gebrochenRationalerAnteil, nullptr);
    }
    // irrational zeros far enough apart: rounded once from 256 bits
    auto t = zerlegt("1/(x^2-2,0000000000000000000002*x+0,5)", TZahlDarstellung::alsDezimalZahl);
    ASSERT_TRUE(t->noError()) << t->getErrorText();
    EXPECT_EQ(t->getterm(t->gebrochenRationalerAnteil, TZahlDarstellung::alsDezimalZahl),
              "0,707106781186548/(x-1,70710678118655)+((-0,707106781186548)/(x-0,292893218813452))");
}

// Coefficients of at most 15 digits keep the solver's way and its lines.
TEST(PartialbruchExakt, ShortCoefficientsKeepTheSolversWay)
{
    const std::vector<Fall> faelle = {
        {"1/((x-10^12)*(x-10^12-1))", "", "1/(x-1000000000001)+((-1)/(x-1000000000000))",
         {"Anwenden der p,q-Formel mit p=-2000000000001 und q=1,000000000001*10^24",
          "Setzt man in diese Gleichung 1000000000001 ein, so folgt: a=1"}},
        {"1/(x^2-1)", "", "(1/2)/(x-1)+(((-1/2))/(x+1))",
         {"Setzt man in diese Gleichung 1 ein, so folgt: a=1/2"}},
        {"(2*x+3)/(x^2-5*x+6)", "", "9/(x-3)+((-7)/(x-2))",
         {"6-x*(-x+5)=0", "Setzt man in diese Gleichung 2 ein, so folgt: b=-7"}},
        {"(x+1)/(x-1)^2", "", "1/(x-1)+2/(x-1)^2",
         {"Setzt man in diese Gleichung -1 und den Wert für b ein, so folgt: a=1"}},
        // a denominator of degree 3 is left to the solver (the menu refuses it)
        {"1/(x^3-x)", "", "1/(x^3-x)", {"Der Nenner wird ggf. in Linearfaktoren zerlegt."}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = zerlegt(f.term);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(t->getterm(t->ganzRationalerAnteil, bruch), f.ganz);
        EXPECT_EQ(t->getterm(t->gebrochenRationalerAnteil, bruch), f.gebrochen);
        const std::vector<std::string> z = zeilen(t->solveRegelliste);
        for (const std::string& zeile : f.zeilen)
            EXPECT_THAT(z, Contains(zeile));
    }
}

// School quotients, also with fractions (inexact in 80 bits, yet decided
// alike): the menu's decomposition takes the solver's way, line by line.
TEST(PartialbruchExakt, SchoolQuotientsGiveTheSolversLines)
{
    for (const char* term : {"1/(x^2-1)", "(2*x+3)/(x^2-5*x+6)", "(x+1)/(x-1)^2", "1/(x^2-(1/3)*x)",
                             "(x+1)/(x^2-(1/3)*x-2/9)", "(3*x^3-x)/(x^2+(1/3)*x+1/36)", "(x^3+1)/(x^2-1)",
                             "1/(x^2+x+1)", "1/(0,1*x^2-0,3*x+0,2)"}) {
        SCOPED_TRACE(term);
        auto menue = zerlegt(term);
        auto loeser = gebaut(term);
        loeser->zahlDarstellung = bruch;
        loeser->option.binomAufloesen = true;
        const PartialBrueche p = partialBrueche(*loeser);
        ASSERT_TRUE(menue->noError()) << menue->getErrorText();
        EXPECT_EQ(zeilen(menue->solveRegelliste), zeilen(loeser->solveRegelliste));
        EXPECT_EQ(menue->getterm(menue->ganzRationalerAnteil, bruch),
                  loeser->getterm(p.ganz.get(), bruch));
    }
}

} // namespace test_partialbruchExaktTest
