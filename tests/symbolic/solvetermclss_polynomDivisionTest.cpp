// Polynomial division with its numbered steps, and partial fractions of
// terms with a denominator of degree 2.

#include "symbolic/solvetermclss.h"
#include "symbolic/rationalePolynome.h"

#include "solvetermclssTestHilfe.h"

#include "core/baseClss.h"

#include <gmock/gmock.h>
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace test_solvetermclss_polynomDivisionTest {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Zeilen = std::vector<std::string>;
// Number format handed to getterm. It writes quotients as fractions, such as (2/3)*x^2, so the
// expected texts below depend on it. Coefficients with very many digits still come out as
// decimals.
constexpr TZahlDarstellung bruch = TZahlDarstellung::alsBruch;

// --- division -------------------------------------------------------------------------------

TEST(PolynomDivision, TheNumberedStepsOfADivisionWithoutRemainder)
{
    // Worked through: x^2/x gives x, and x^2-1 minus x*(x-1) leaves x-1. Then x/x gives 1, and x-1
    // minus 1*(x-1) leaves 0, so the quotient is x+1 after two steps.
    auto t = gebaut("(x^2-1)/(x-1)");
    // The argument true asks for the step lines in solveRegelliste; with false the same parts are
    // computed and the list stays empty.
    t->polynomDivision(true);
    ASSERT_TRUE(t->noError());
    EXPECT_EQ(t->getterm(t->ganzRationalerAnteil, bruch), "x+1");
    // A division without remainder is marked by a null pointer, not by a node holding 0, so code
    // that reads this part has to check it first.
    EXPECT_EQ(t->gebrochenRationalerAnteil, nullptr);
    // Without a node argument getterm writes the term of the tree itself, which after the division
    // reads as quotient plus remainder, here just the quotient.
    EXPECT_EQ(t->getterm(bruch), "x+1");
    // ElementsAre compares the whole list in order, so an added, missing or moved step line fails
    // here. The other division tests look at single lines or at the end of the list.
    EXPECT_THAT(
        zeilen(t->solveRegelliste),
        ElementsAre(
            "1. Schritt:",
            "Der erste Summand x^2 des Dividenden wird durch den ersten Summanden x des Divisors "
            "dividiert.",
            "Ergebnis: x - dies ist der erste Summand des Divisionsergebnisses (Teilergebnis).",
            "Der Divisor wird mit x multipliziert. Ergebnis: x^2-x",
            "Dieser Term wird vom Dividenden x^2-1 subtrahiert.",
            "Ergebnis: x-1 - dies ist der neue Dividend.", "Das Verfahren wird wiederholt",
            "2. Schritt:",
            "Der erste Summand x des neuen Dividenden wird durch den ersten Summanden x des "
            "Divisors dividiert.",
            "Das Ergebnis 1 und das bisherige Teilergebnis x werden addiert. Neues "
            "Teilergebnis: x+1",
            "Der Divisor wird mit 1 multipliziert. Ergebnis: x-1",
            "Dieser Term wird vom Dividenden x-1 subtrahiert.",
            "Ergebnis: 0 - dies ist der neue Dividend.",
            "Da der neue Dividend 0 ist, ist das Verfahren beendet"));
}

// The cases cover the ways a division stops: the new dividend is 0, it has no variable left, or
// its degree is below that of the divisor. Each of these writes its own closing lines, and a
// remainder adds one more.
TEST(PolynomDivision, QuotientRemainderAndTheLastLines)
{
    struct Fall {
        const char* term;
        const char* quotient;
        const char* rest; // "" for none
        Zeilen schluss;   // the last lines
    };
    // The last case shows fractions as coefficients: 2*x^3/(3*x) gives (2/3)*x^2 and leaves
    // (2/3)*x^2+x, then (2/9)*x leaves (11/9)*x, then 11/27 leaves the remainder 11/27.
    const Fall faelle[] = {
        {"(x^2+x)/(x+1)", "x", "",
         {"Ergebnis: 0 - dies ist der neue Dividend.",
          "Da der neue Dividend 0 ist, ist das Verfahren beendet"}},
        {"(x^2+1)/(x-1)", "x+1", "2/(x-1)",
         {"Das Verfahren ist beendet, da der neue Dividend keine Variable enthält.",
          "Man erhält einen Rest, da der neue Dividend nicht 0 ist."}},
        {"(x^2+x+1)/(x^2+1)", "1", "x/(x^2+1)",
         {"Ergebnis: x - dies ist der neue Dividend.",
          "Da der Grad des neuen Dividenden kleiner als der Grad des Divisors ist, ist das "
          "Verfahren beendet.",
          "Man erhält einen Rest, da der neue Dividend nicht 0 ist."}},
        {"(2*x^3+x)/(3*x-1)", "(2/3)*x^2+(2/9)*x+(11/27)", "(11/27)/(3*x-1)",
         {"Man erhält einen Rest, da der neue Dividend nicht 0 ist."}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        t->polynomDivision(true);
        ASSERT_TRUE(t->noError());
        EXPECT_EQ(t->getterm(t->ganzRationalerAnteil, bruch), f.quotient);
        // For the case without remainder the part is expected to be written as the empty text, so
        // one comparison serves terms with and without a remainder.
        EXPECT_EQ(t->getterm(t->gebrochenRationalerAnteil, bruch), f.rest);
        const Zeilen z = zeilen(t->solveRegelliste);
        // Guards the next line: stepping back further than the list is long would be undefined
        // behaviour. ASSERT leaves the test function at once, so the later cases do not run
        // either.
        ASSERT_GE(z.size(), f.schluss.size());
        EXPECT_EQ(Zeilen(z.end() - static_cast<long>(f.schluss.size()), z.end()), f.schluss);
    }
    // the announcement of a step that cannot begin is taken back
    auto t = gebaut("(x^2+x+1)/(x^2+1)");
    // One step is all there is here: x^2+x+1 minus x^2+1 leaves x, whose degree 1 is below the
    // divisor's 2.
    t->polynomDivision(true);
    EXPECT_THAT(zeilen(t->solveRegelliste), Not(Contains("2. Schritt:")));
}

// A leading summand whose coefficient is written with a power of ten has
// it in brackets: "10^18x" would read as 10^(18x).
TEST(PolynomDivision, PowersOfTenInALeadingSummandAreBracketed)
{
    // The divisor's leading coefficient is 10^(-9), so the quotient grows by 10^9 with each step:
    // 10^9*x^2, then -10^18*x. The dividend after these two steps is 10^18*x+1, and its first
    // summand is the one looked for below.
    auto t = gebaut("(x^3+1)/(0,000000001*x+1)");
    t->polynomDivision(true);
    ASSERT_TRUE(t->noError());
    const Zeilen z = zeilen(t->solveRegelliste);
    EXPECT_THAT(z, Contains("Der erste Summand (10^18)x des neuen Dividenden wird durch den ersten Summanden "
                            "(1/1000000000)x des Divisors dividiert."));
    // no exponent runs into the variable
    const std::regex anDerVariablen(R"(\^(\(-?[0-9]+\)|[0-9]+)x)");
    // The pattern finds an exponent, bare or in brackets, with x directly after it, as in 10^18x.
    // In (10^18)x the closing bracket stands between the two, so it does not match.
    for (const std::string& zeile : z)
        EXPECT_FALSE(std::regex_search(zeile, anDerVariablen)) << zeile;
}

// Switching the step lines off must not change the result: the quotient is the one the shown
// division of the same term gives.
TEST(PolynomDivision, WithoutShowingNoStepLinesStay)
{
    auto t = gebaut("(x^2+1)/(x-1)");
    t->polynomDivision(false);
    EXPECT_TRUE(t->solveRegelliste.empty());
    EXPECT_EQ(t->getterm(t->ganzRationalerAnteil, bruch), "x+1");
    // a second division replaces the parts of the first
    auto u = gebaut("(x^2+x)/(x+1)");
    u->polynomDivision(false);
    u->polynomDivision(false);
    EXPECT_EQ(u->getterm(u->ganzRationalerAnteil, bruch), "x");
    EXPECT_EQ(u->gebrochenRationalerAnteil, nullptr);
}

// Only what rounding leaves of the leading summand is dropped after a
// subtraction; a summand of the same power that is really there (the
// simplifier once left 7*x^2-6*x^2 apart here) is divided on, so the
// quotient is the true one.
TEST(PolynomDivision, OnlyRoundingLeftoversOfTheLeadingSummandAreDropped)
{
    // Suppose 7*x^2-6*x^2 stands uncombined after the first step. Dividing 7*x^2 gives 7*x, and
    // the -6*x^2 still there has to give -6*x, together the x of the quotient. Dropping it as a
    // leftover would leave 7*x and a wrong result.
    auto t = gebaut("(x^3+7*x^2-6*x-72)/(x+6)");
    t->polynomDivision(true);
    EXPECT_EQ(t->getterm(t->ganzRationalerAnteil, bruch), "x^2+x-12");
    EXPECT_EQ(t->gebrochenRationalerAnteil, nullptr);
    const std::vector<std::string> z = zeilen(t->solveRegelliste);
    EXPECT_EQ(z.back(), "Da der neue Dividend 0 ist, ist das Verfahren beendet");
}

// A rejected division reports a number in solveTermTreeError and leaves both parts null, so no
// half-finished quotient can be read.
TEST(PolynomDivision, Errors)
{
    struct Fall {
        const char* term;
        int fehler;
    };
    // Number 2 is expected when the divisor has another variable than the dividend and when there
    // is no variable at all, 8 when a function such as sin keeps the term from being a polynomial,
    // and 100 when the degrees lie too far apart.
    const Fall faelle[] = {
        {"(x^2+1)/(y-1)", 2},
        {"3/4", 2},
        {"sin(x)/x", 8},
        {"x^23/(x^2+1)", 100},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        t->polynomDivision(true);
        EXPECT_EQ(t->solveTermTreeError.number, f.fehler);
        EXPECT_EQ(t->ganzRationalerAnteil, nullptr);
        EXPECT_EQ(t->gebrochenRationalerAnteil, nullptr);
        // exponentenFehler is set together with number 100 and with none of the others, so a
        // caller can tell the degree limit from a term that cannot be divided.
        EXPECT_EQ(t->exponentenFehler, f.fehler == 100);
    }
    auto t = gebaut("x^23/(x^2+1)");
    // The degrees 23 and 2 differ by exactly 21, so the raised limit still admits a difference
    // equal to itself. The remainder follows from x^2=-1 modulo the divisor: x^22 is (-1)^11=-1,
    // hence x^23 is -x.
    t->gradDifferenz = 21;
    t->polynomDivision(false);
    EXPECT_TRUE(t->noError());
    EXPECT_EQ(t->getterm(t->gebrochenRationalerAnteil, bruch), "-x/(x^2+1)");
}

// A typed coefficient with more digits than its 80-bit value holds is
// divided with all of them, at every scale: x^2*1,00000000000000000002
// over x+1 is not x-1+1/(x+1). The parts are exact: quotient times
// divisor plus remainder is the dividend, read from the texts shown.
TEST(PolynomDivision, TypedDigitsBeyondEightyBitsAreDividedExactly)
{
    struct Fall {
        const char* term;
        const char* quotient;
        const char* rest;
        // the dividend and the divisor, and the remainder's numerator
        const char* dividend;
        const char* divisor;
        // Kept apart from rest because the check below adds it as a polynomial, which the fraction
        // rest is not.
        const char* restZaehler;
    };
    // An 80-bit value next to 1 has steps of about 1,1*10^(-19), so the added 2*10^(-20) would
    // round away. With c=1,00000000000000000002 the sixth case has the quotient x+(1-c), that is
    // x-2*10^(-20), and the remainder c*(c-1), which gives the 4 at the 40th decimal.
    const Fall faelle[] = {
        {"x^2*1,00000000000000000002/(x+1)", "1,00000000000000000002*x-1,00000000000000000002",
         "1,00000000000000000002/(x+1)", "1,00000000000000000002*x^2", "x+1", "1,00000000000000000002"},
        {"(1,00000000000000000002*x^2)/(x+1)", "1,00000000000000000002*x-1,00000000000000000002",
         "1,00000000000000000002/(x+1)", "1,00000000000000000002*x^2", "x+1", "1,00000000000000000002"},
        {"x^2*1,00000000000000000002E-9/(x+1)", "0,00000000100000000000000000002*x-0,00000000100000000000000000002",
         "0,00000000100000000000000000002/(x+1)", "1,00000000000000000002E-9*x^2", "x+1",
         "0,00000000100000000000000000002"},
        {"x^2*1,00000000000000000002E12/(x+1)", "1000000000000,00000002*x-1000000000000,00000002",
         "1000000000000,00000002/(x+1)", "1,00000000000000000002E12*x^2", "x+1", "1000000000000,00000002"},
        {"(1,00000000000000000002*x^2+1)/(x-1)", "1,00000000000000000002*x+1,00000000000000000002",
         "2,00000000000000000002/(x-1)", "1,00000000000000000002*x^2+1", "x-1", "2,00000000000000000002"},
        {"(x^2+x)/(x+1,00000000000000000002)", "x-2*10^(-20)",
         "0,0000000000000000000200000000000000000004/(x+1,00000000000000000002)", "x^2+x",
         "x+1,00000000000000000002", "0,0000000000000000000200000000000000000004"},
        // a computed number of more than 30 digits that would show as a
        // whole number keeps its digits (as the term writer writes it)
        {"(x^2+1)/(x-1,00000000000000000002)", "x+1,00000000000000000002",
         "2,0000000000000000000400000000000000000004/(x-1,00000000000000000002)", "x^2+1",
         "x-1,00000000000000000002", "2,0000000000000000000400000000000000000004"},
    };
    // Turns a displayed text back into a polynomial in x with rational coefficients. EXPECT is
    // used because gtest's ASSERT macros return without a value and cannot stand in a lambda that
    // returns one; a text that cannot be read is reported and the check goes on.
    auto lesen = [](const std::string& text) {
        auto b = gebaut(text);
        rationalesPolynom::PolynomQ p;
        EXPECT_TRUE(rationalesPolynom::lesen(*b, b->root, "x", p)) << text;
        polynomQ::kuerzen(p);
        return p;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        t->polynomDivision(true);
        ASSERT_TRUE(t->noError());
        EXPECT_EQ(t->getterm(t->ganzRationalerAnteil, bruch), f.quotient);
        EXPECT_EQ(t->getterm(t->gebrochenRationalerAnteil, bruch), f.rest);
        // exact: dividend = quotient * divisor + remainder
        const rationalesPolynom::PolynomQ probe =
            polynomQ::summe(polynomQ::produkt(lesen(f.quotient), lesen(f.divisor)), lesen(f.restZaehler));
        // Compared without tolerance, since a small one would also accept the rounded quotient
        // x-1. For the first case, with c as the long coefficient: (c*x-c)*(x+1)+c = c*x^2.
        EXPECT_TRUE(probe == lesen(f.dividend));
    }
}

// The steps of such a division are the tableau shown, with the numbers as
// the parts write them.
TEST(PolynomDivision, StepsOfAnExactDivisionShowItsNumbers)
{
    // Both formats must give the same texts, because these coefficients are written as decimals
    // with all their digits even where fractions are asked for.
    for (const TZahlDarstellung d : {bruch, TZahlDarstellung::alsDezimalZahl}) {
        auto t = gebaut("x^2*1,00000000000000000002/(x+1)");
        // polynomDivision takes no format argument and stores its step lines as finished texts, so
        // the tree's own format is set before the call. The d given to getterm below applies to
        // that call.
        t->zahlDarstellung = d;
        t->polynomDivision(true);
        ASSERT_TRUE(t->noError());
        EXPECT_EQ(t->getterm(d), "1,00000000000000000002*x-1,00000000000000000002+1,00000000000000000002/(x+1)");
        // The leading summands are written without a multiplication sign, as in
        // 1,00000000000000000002x^2, while whole terms have one.
        EXPECT_THAT(
            zeilen(t->solveRegelliste),
            ElementsAre(
                "1. Schritt:",
                "Der erste Summand 1,00000000000000000002x^2 des Dividenden wird durch den ersten "
                "Summanden x des Divisors dividiert.",
                "Ergebnis: 1,00000000000000000002*x - dies ist der erste Summand des "
                "Divisionsergebnisses (Teilergebnis).",
                "Der Divisor wird mit 1,00000000000000000002*x multipliziert. Ergebnis: "
                "1,00000000000000000002*x^2+1,00000000000000000002*x",
                "Dieser Term wird vom Dividenden 1,00000000000000000002*x^2 subtrahiert.",
                "Ergebnis: -1,00000000000000000002*x - dies ist der neue Dividend.",
                "Das Verfahren wird wiederholt", "2. Schritt:",
                "Der erste Summand -1,00000000000000000002x des neuen Dividenden wird durch den "
                "ersten Summanden x des Divisors dividiert.",
                "Das Ergebnis -1,00000000000000000002 und das bisherige Teilergebnis "
                "1,00000000000000000002*x werden addiert. Neues Teilergebnis: "
                "1,00000000000000000002*x-1,00000000000000000002",
                "Der Divisor wird mit -1,00000000000000000002 multipliziert. Ergebnis: "
                "-1,00000000000000000002*x-1,00000000000000000002",
                "Dieser Term wird vom Dividenden -1,00000000000000000002*x subtrahiert.",
                "Ergebnis: 1,00000000000000000002 - dies ist der neue Dividend.",
                "Das Verfahren ist beendet, da der neue Dividend keine Variable enthält.",
                "Man erhält einen Rest, da der neue Dividend nicht 0 ist."));
    }
    // A quotient that no decimal holds (1/1,00000000000000000002) is shown
    // rounded once, and the remainder 6*10^(-20) it leaves is kept: the
    // 80-bit way lost it and ended without remainder.
    auto t = gebaut("(x^3+1)/(1,00000000000000000002*x+1)");
    t->polynomDivision(true);
    ASSERT_TRUE(t->noError());
    EXPECT_EQ(t->getterm(t->ganzRationalerAnteil, bruch), "x^2-x+1");
    // With c as the divisor's leading coefficient, the exact remainder is the dividend's value at
    // x=-1/c, that is 1-1/c^3, which is about 6*10^(-20).
    EXPECT_EQ(t->getterm(t->gebrochenRationalerAnteil, bruch), "6*10^(-20)/(1,00000000000000000002*x+1)");
    const Zeilen z = zeilen(t->solveRegelliste);
    EXPECT_THAT(z, Contains("Der erste Summand x des neuen Dividenden wird durch den ersten Summanden "
                            "1,00000000000000000002x des Divisors dividiert."));
    EXPECT_EQ(z.back(), "Man erhält einen Rest, da der neue Dividend nicht 0 ist.");
}

// --- partial fractions ------------------------------------------------------------------------

struct Zerlegung {
    const char* term;
    // Names the form of the numerator and the number of real zeros of the denominator, both taken
    // after any polynomial division: (x^3+1)/(x^2-1) counts as linear with two zeros because its
    // remainder is x+1.
    TZerlegungsArt art;
    const char* ganz; // "" for none
    // Lines the steps must hold.
    Zeilen zeilen;
};

// The value of the node at x ("nothing" counts 0).
long double wert(TSolveTermTree& t, const TBinTreeNode* b, long double x)
{
    return b == nullptr ? 0 : t.treeValue(b, x);
}

TEST(PartialBruchZerlegung, EveryKindOfDecomposition)
{
    // The unknowns are a and b, but v and w for a term in t. Setting a zero of the denominator
    // removes one of them: x+3=a*(x-1)+b at x=1 gives b=4, and then x=-1 gives 2=-2*a+4, so a=1. A
    // leading factor such as the 2 in 2*x^2-2 stays in both denominators.
    const std::vector<Zerlegung> faelle = {
        {"1/(x^2+1)", TZerlegungsArt::zaehlerKonstantNennerKeine, "", {}},
        {"x/(x^2+1)", TZerlegungsArt::zaehlerLinearNennerkeine, "",
         {"Der Nenner wird ggf. in Linearfaktoren zerlegt.",
          "Daher existiert keine Zerlegung in Linearfaktoren"}},
        {"1/(x^2-2*x+1)", TZerlegungsArt::zaehlerKonstantNennerEine, "",
         {"Da der Zähler konstant ist, lautet die Partialbruchzerlegung: 1/(x-1)^2"}},
        {"(x+3)/(x^2-2*x+1)", TZerlegungsArt::zaehlerLinearNennerEine, "",
         {"Es wird folgender Ansatz gemacht:", "(x+3)/(x^2-2*x+1)=a/(x-1)+b/(x-1)^2",
          "Multiplikation mit dem Hauptnenner ergibt:", "x+3=a*(x-1)+b",
          "Setzt man in diese Gleichung 1 ein, so folgt: b=4",
          "Setzt man in diese Gleichung -1 und den Wert für b ein, so folgt: a=1"}},
        {"1/(x^2-1)", TZerlegungsArt::zaehlerKonstantNennerZwei, "",
         {"1/(x^2-1)=a/(x-1)+b/(x+1)", "1=a*(x+1)+b*(x-1)",
          "Setzt man in diese Gleichung 1 ein, so folgt: a=1/2",
          "Setzt man in diese Gleichung -1 ein, so folgt: b=-1/2"}},
        {"(2*t+3)/(t^2-1)", TZerlegungsArt::zaehlerLinearNennerZwei, "",
         {"(2*t+3)/(t^2-1)=v/(t-1)+w/(t+1)", "2*t+3=v*(t+1)+w*(t-1)",
          "Setzt man in diese Gleichung 1 ein, so folgt: v=5/2"}},
        {"1/(2*x^2-2)", TZerlegungsArt::zaehlerKonstantNennerZwei, "",
         {"1/(2*x^2-2)=a/(2*(x-1))+b/(2*(x+1))"}},
        {"(x^3+1)/(x^2-1)", TZerlegungsArt::zaehlerLinearNennerZwei, "x",
         {"Da der Zähler nicht linear ist, wird eine Polynomdivision durchgeführt.",
          "Die Lösungsschritte einer Polynomdivision werden nur bei Wahl des entsprechenden "
          "Menüpunktes angezeigt.",
          "Ergebnis: x+((x+1)/(x^2-1))", "Der Nenner wird ggf. in Linearfaktoren zerlegt."}},
        {"(x^3+x)/(x^2+3*x+2)", TZerlegungsArt::zaehlerLinearNennerZwei, "x-3",
         {"8*x+6=a*(x+2)+b*(x+1)"}},
    };
    for (const Zerlegung& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        const PartialBrueche p = partialBrueche(*t);
        EXPECT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(p.art, f.art);
        EXPECT_EQ(t->getterm(p.ganz.get(), bruch), f.ganz);
        // The first partial fraction must exist for every kind. The second is not asked for, since
        // a missing one counts as 0 in the sum below.
        ASSERT_NE(p.s1, nullptr);
        // the parts add up to the term
        for (long double x : {-2.5L, 0.25L, 3.5L}) {
            // The sample points avoid 1, -1 and -2, the real zeros of the denominators in the
            // table, so no value divides by zero.
            const long double soll = t->treeValue(t->root, x);
            const long double ist =
                wert(*t, p.ganz.get(), x) + wert(*t, p.s1.get(), x) + wert(*t, p.s2.get(), x);
            // Checks the sum by value, whatever form the parts are written in. For
            // (x+3)/(x^2-2*x+1) at 3.5 the term is 6.5/6.25=1.04, and the parts are
            // 1/2.5+4/6.25=0.4+0.64.
            EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll), 1e-12) << "x=" << static_cast<double>(x);
        }
        const Zeilen z = zeilen(t->solveRegelliste);
        // Each listed line only has to occur somewhere in the steps; their order is not checked,
        // and an empty list asks for nothing.
        for (const std::string& zeile : f.zeilen)
            EXPECT_THAT(z, Contains(zeile));
    }
}

// partialBruchZerlegung returns nothing: it stores the sum of the partial fractions in
// gebrochenRationalerAnteil and the quotient, if there is one, in ganzRationalerAnteil.
TEST(PartialBruchZerlegung, TheWholeTermFillsBothParts)
{
    auto t = gebaut("(x+3)/(x^2-2*x+1)");
    t->partialBruchZerlegung();
    EXPECT_TRUE(t->noError());
    EXPECT_EQ(t->ganzRationalerAnteil, nullptr);
    EXPECT_EQ(t->getterm(t->gebrochenRationalerAnteil, bruch), "1/(x-1)+4/(x-1)^2");

    auto mitDivision = gebaut("(x^3+1)/(x^2-1)");
    mitDivision->partialBruchZerlegung();
    EXPECT_EQ(mitDivision->getterm(mitDivision->ganzRationalerAnteil, bruch), "x");
    // One fraction is left because the other numerator is 0: in x+1=a*(x+1)+b*(x-1), x=1 gives a=1
    // and x=-1 gives b=0.
    EXPECT_EQ(mitDivision->getterm(mitDivision->gebrochenRationalerAnteil, bruch), "1/(x-1)");
    // the term itself now stands as quotient and remainder
    EXPECT_EQ(mitDivision->getterm(bruch), "x+(x+1)/(x^2-1)");

    auto fehler = gebaut("sin(x)/(x^2-1)");
    fehler->partialBruchZerlegung();
    // The same number as for a plain division of sin(x)/x: the numerator has to be a polynomial
    // too, even though x^2-1 could be factored.
    EXPECT_EQ(fehler->solveTermTreeError.number, 8);
    EXPECT_EQ(fehler->gebrochenRationalerAnteil, nullptr);
}

} // namespace

}  // namespace test_solvetermclss_polynomDivisionTest
