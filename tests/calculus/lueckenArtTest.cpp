#include "calculus/lueckenArt.h"

#include "tests/calculus/analysisAufgabe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test_lueckenArtTest {

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using B = TBerechnungAnalysis;

const std::string lueckenZeile = "Definitionslücke/n liegt/liegen bei: ";

// The gap line of a sketch ("" where there is none).
std::string lueckenText(const AnalysisKlick& k)
{
    for (const std::string& z : k.zeilen())
        if (z.compare(0, lueckenZeile.size(), lueckenZeile) == 0)
            return z.substr(lueckenZeile.size());
    return {};
}

// The simplest fraction of a stretch: the one with the smallest
// denominator, 0 where the stretch holds 0.
TEST(LueckenArt, SimplestFractionOfAStretch)
{
    const struct {
        mpq_class links, rechts, bruch;
    } faelle[] = {
        {mpq_class(-1, 10), mpq_class(1, 10), 0},
        {mpq_class(3, 10), mpq_class(4, 10), mpq_class(1, 3)},
        {mpq_class(-4, 10), mpq_class(-3, 10), mpq_class(-1, 3)},
        {mpq_class(2), mpq_class(5, 2), 2},
        {mpq_class(999999999, 1000000000000000000), mpq_class(1000000001, 1000000000000000000),
         mpq_class(1, 1000000000)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.links.get_str() + " " + f.rechts.get_str());
        const std::optional<mpq_class> q = lueckenArt::einfachsterBruch(f.links, f.rechts);
        ASSERT_TRUE(q.has_value());
        EXPECT_EQ(*q, f.bruch);
    }
}

// The numeric sketch names a gap's kind only where the term decides it:
// by the limits from both sides at its exact place, or from the exact
// quotient of a typed rational term. The place of a gap where the
// denominator is 0 in 80 bits over a stretch is its exact zero (Newton's
// search on e^x-1 stopped at 2,54*10^(-20)), at every scale.
TEST(LueckenArt, NumericGapsAreDecidedOnTheTerm)
{
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        const char* luecken;
    } faelle[] = {
        {"x/(e^x-1)", "-5", "5", "0 (hebbar)"},
        {"(x-10^12)/(e^(x-10^12)-1)", "999999999995", "1000000000005", "1000000000000 (hebbar)"},
        {"(x-10^(-9))/(e^(x-10^(-9))-1)", "-1E-8", "1E-8", "10^(-9) (hebbar)"},
        {"sin(x)/x", "-5", "5", "0 (hebbar)"},
        {"10^12*sin(x)/x", "-5", "5", "0 (hebbar)"},
        {"(x^2-1)/(x-1)", "-5", "5", "1 (hebbar)"},
        {"1/(x^2-2)", "-5", "5",
         "-1,4142135623731 (Polstelle mit Vorzeichenwechsel) ; 1,4142135623731 (Polstelle mit Vorzeichenwechsel)"},
        {"1/sin(x)", "-4", "4",
         "-3,14159265358979 (Polstelle mit Vorzeichenwechsel) ; 0 (Polstelle mit Vorzeichenwechsel) ; "
         "3,14159265358979 (Polstelle mit Vorzeichenwechsel)"},
        {"1/(x*e^x)^2", "-5", "5", "0 (Polstelle ohne Vorzeichenwechsel)"},
        // left 0, right plus infinity: no kind is claimed
        {"e^(1/x)", "-5", "5", "0 (Art der Lücke nicht entschieden)"},
        // an irrational place of a term that is no quotient of polynomials:
        // its exact place ln(2) and the expansion there decide
        {"x/(e^x-2)", "-5", "5", "0,693147180559945 (Polstelle mit Vorzeichenwechsel)"},
        // a place without a closed form: the signs of the denominator
        // around it and its derivative there decide, not values of the term
        {"1/(e^x-x-2)", "-5", "5",
         "-1,84140566043696 (Polstelle mit Vorzeichenwechsel) ; 1,14619322062058 (Polstelle mit Vorzeichenwechsel)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const AnalysisKlick k(B::berechneUntersuchungNumerisch, f.term, f.links, f.rechts);
        EXPECT_EQ(lueckenText(k), f.luecken);
        EXPECT_LE(k.sekunden, 1.0 * RechenUhr::langsamkeit);
    }
}

// A gap at a place that is no fraction has its kind from its exact place
// in closed form (ln(2), 1+2*pi, sqrt(2), the golden ratio, e, ln(3)/2; a
// place shifted to 10^12 or scaled to 10^(-9)) and the expansion of the
// term there, in both sketches. The kinds by hand and from the one-sided
// limits of sympy: a simple zero of the denominator beside a numerator
// that is not 0 is a pole with a change of sign, the double zero of
// cos(x-1)-1 one without; numerator and denominator with simple zeros give
// a removable gap.
TEST(LueckenArt, AGapAtAPlaceInClosedFormHasItsKind)
{
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        std::vector<std::string> eintraege;
    } faelle[] = {
        {"1/(e^x-2)", "-5", "5", {"0,693147180559945 (Polstelle mit Vorzeichenwechsel)"}},
        {"(x-ln(2))/(e^x-2)", "-5", "5", {"0,693147180559945 (hebbar)"}},
        {"1/sin(x-1)", "-10", "10",
         {"1 (Polstelle mit Vorzeichenwechsel)", "4,14159265358979 (Polstelle mit Vorzeichenwechsel)"}},
        {"x/(cos(x-1)-1)", "-10", "10",
         {"1 (Polstelle ohne Vorzeichenwechsel)", "7,28318530717959 (Polstelle ohne Vorzeichenwechsel)"}},
        {"e^x/(x^2-2)", "-5", "5",
         {"-1,4142135623731 (Polstelle mit Vorzeichenwechsel)", "1,4142135623731 (Polstelle mit Vorzeichenwechsel)"}},
        {"(x-sqrt(2))*e^x/(x^2-2)", "-5", "5",
         {"-1,4142135623731 (Polstelle mit Vorzeichenwechsel)", "1,4142135623731 (hebbar)"}},
        {"1/(x^2-x-1)/e^x", "-5", "5",
         {"-0,618033988749895 (Polstelle mit Vorzeichenwechsel)", "1,61803398874989 (Polstelle mit Vorzeichenwechsel)"}},
        {"1/(ln(x)-1)", "0", "5", {"2,71828182845905 (Polstelle mit Vorzeichenwechsel)"}},
        {"x/(e^(2*x)-3)", "-5", "5", {"0,549306144334055 (Polstelle mit Vorzeichenwechsel)"}},
        {"1/(e^(x-10^12)-2)", "999999999995", "1000000000005",
         {"1000000000000,69 (Polstelle mit Vorzeichenwechsel)"}},
        {"(x-10^12-ln(2))/(e^(x-10^12)-2)", "999999999995", "1000000000005", {"1000000000000,69 (hebbar)"}},
        {"1/(e^(10^9*x)-2)", "-5E-9", "5E-9", {"6,93147180559945*10^(-10) (Polstelle mit Vorzeichenwechsel)"}},
        {"1/sin(10^9*x-1)", "-5E-9", "5E-9",
         {"10^(-9) (Polstelle mit Vorzeichenwechsel)", "4,14159265358979*10^(-9) (Polstelle mit Vorzeichenwechsel)"}},
    };
    for (const auto& f : faelle)
        for (const B b : {B::berechneUntersuchung, B::berechneUntersuchungNumerisch}) {
            SCOPED_TRACE(std::string(f.term) + (b == B::berechneUntersuchung ? "" : " numerisch"));
            const AnalysisKlick k(b, f.term, f.links, f.rechts);
            const std::string zeile = lueckenText(k);
            for (const std::string& e : f.eintraege)
                EXPECT_THAT(zeile, HasSubstr(e));
            EXPECT_THAT(zeile, Not(HasSubstr("nicht entschieden")));
            EXPECT_LE(k.sekunden, 2.0 * RechenUhr::langsamkeit);
        }
    // the numeric sketch lists every place of the family 1+k*pi in the
    // interval, 1-2*pi and 1-3*pi among them
    const AnalysisKlick k(B::berechneUntersuchungNumerisch, "1/sin(x-1)", "-10", "10");
    EXPECT_EQ(lueckenText(k),
              "-8,42477796076938 (Polstelle mit Vorzeichenwechsel) ; -5,28318530717959 (Polstelle mit "
              "Vorzeichenwechsel) ; -2,14159265358979 (Polstelle mit Vorzeichenwechsel) ; 1 (Polstelle mit "
              "Vorzeichenwechsel) ; 4,14159265358979 (Polstelle mit Vorzeichenwechsel) ; 7,28318530717959 (Polstelle "
              "mit Vorzeichenwechsel)");
}

// A gap at a place without a closed form (the zeros of e^x-x-2 at
// -1,8414056604369606 and 1,1461932206205826, of x^5-x-1 at
// 1,1673039782614187, by mpmath) is a pole where the denominator changes
// its sign around it, its derivative is not 0 near it and the numerator
// is not: with a change of sign for an odd power of the denominator,
// without for an even one, beside summands that have values there, at
// every scale. Where the numerator vanishes too close to the place, or two
// summands have poles, nothing is claimed.
TEST(LueckenArt, APoleWithoutAClosedFormIsProvedByTheSignsAroundIt)
{
    const std::string mit = " (Polstelle mit Vorzeichenwechsel)";
    const std::string ohne = " (Polstelle ohne Vorzeichenwechsel)";
    const std::string offen = " (Art der Lücke nicht entschieden)";
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        std::string luecken;
    } faelle[] = {
        {"1/(e^x-x-2)^2", "-5", "5", "-1,84140566043696" + ohne + " ; 1,14619322062058" + ohne},
        {"(x+3)/(e^x-x-2)^3", "-5", "5", "-1,84140566043696" + mit + " ; 1,14619322062058" + mit},
        {"x-1/(e^x-x-2)", "-5", "5", "-1,84140566043696" + mit + " ; 1,14619322062058" + mit},
        {"1/(e^x-x-2)+ln(x)", "0", "5", "1,14619322062058" + mit},
        // the numerator's zero is 2,6*10^(-15) beside the pole: the zero
        // (1,14619322062058;0) is listed, and the pole written with the
        // digits that part them
        {"(x-1,14619322062058)/(e^x-x-2)", "0", "5", "1,146193220620583" + mit},
        {"sin(x)/(x^5-x-1)", "-5", "5", "1,16730397826142" + mit},
        {"1/(e^(x-10^12)-(x-10^12)-2)", "999999999995", "1000000000005",
         "999999999998,159" + mit + " ; 1000000000001,15" + mit},
        {"1/(e^(10^9*x)-10^9*x-2)^2", "-5E-9", "5E-9",
         "-1,84140566043696*10^(-9)" + ohne + " ; 1,14619322062058*10^(-9)" + ohne},
        // the zeros (1+k*pi)/100
        {"1/sin(100x-1)", "-0,03", "0,05",
         "-0,0214159265358979" + mit + " ; 0,01" + mit + " ; 0,0414159265358979" + mit},
        {"1/(e^x-x-2)+1/(x+1)", "-5", "0", "-1,84140566043696" + offen + " ; -1" + mit},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const AnalysisKlick k(B::berechneUntersuchungNumerisch, f.term, f.links, f.rechts);
        EXPECT_EQ(lueckenText(k), f.luecken);
        EXPECT_LE(k.sekunden, 2.0 * RechenUhr::langsamkeit);
    }
}

// The sketch's tree takes a constant whose 80-bit evaluation cancels as
// its value rounded once (in its shortest decimal), or as its exact
// fraction where it is built of typed numbers; every other term, constants
// that are exactly 0 among them, stays as typed.
TEST(LueckenArt, ConstantsThatCancelAreRoundedOnce)
{
    const struct {
        const char* term;
        const char* text;
    } faelle[] = {
        {"(cos(10^(-10))-1)*x", "(-5E-21)*x"},
        {"(e^(10^(-20))-1)*x^2+x", "(1E-20)*x^2+x"},
        {"(sqrt(2)-1,414)*x", "(2,1356237309504880168E-4)*x"},
        {"x^2+(sin(10^(-20))*10^20-1)", "x^2+(-1,6666666666666666667E-41)"},
        {"sin(1)*x+pi", "sin(1)*x+pi"},
        // a difference of typed fractions as its exact fraction
        {"(1/3-0,333333333333333333333)*x", "(1/3000000000000000000000)*x"},
        {"x^3+1/3-0,333333333333333333333", "(x^3)+(1/3000000000000000000000)"},
        // (a whole exponent written as a term as well)
        {"(1/3-0,333333333333333333333)^(1+1)*x", "(1/9000000000000000000000000000000000000000000)*x"},
        // (80 bits lose four digits of it, 1/(3*10^4))
        {"(1/3-0,3333)*x", "(1/30000)*x"},
        {"10^(-9)*x+2^(-3)", "10^(-9)*x+2^(-3)"},
        {"(1/3-0,25)*x", "(1/3-0,25)*x"},
        // beyond the 80-bit range: left to the range checks, but not the
        // part that lost its digits
        {"(10^(-300))^20*x^2-x", "(10^(-300))^20*x^2-x"},
        {"(cos(10^(-10))-1)^300*x", "(-5E-21)^300*x"},
        {"(cos(0)-1)*x+1", "(cos(0)-1)*x+1"},
        {"sin(pi)*x", "sin(pi)*x"},
        {"cos(x)-1", "cos(x)-1"},
        // the constants of a sum with the variable, together
        {"x^3+cos(10^(-10))-1", "(x^3)+(-5E-21)"},
        {"2*(x-e^(10^(-20))+1)", "2*((x)+(-1E-20))"},
        // (pi lies 4,197*10^(-36) beyond the typed digits, by mpmath)
        {"x+pi-3,14159265358979323846264338327950288", "(x)+(4,1971693993751058208E-36)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        EXPECT_EQ(konstanten::einmalGerundet(f.term), f.text);
    }
}

// Beside a removable gap the 80-bit values of f and its derivatives are
// made of cancelling roundings: x/ln(x+1) is smooth at 0 (f(0) = 1, f'(0) =
// 1/2, f''(0) = -1/6 by its series), and the zeros of f' and f'' that
// Newton's search found within 10^(-6) of 0 are no extreme, saddle or
// inflection points, at every scale.
TEST(LueckenArt, NoPointsFromCancellationBesideARemovableGap)
{
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        const char* luecke;
    } faelle[] = {
        {"x/ln(x+1)", "-5", "5", "0 (hebbar)"},
        {"(x-10^12)/ln(x-10^12+1)", "999999999995", "1000000000005", "1000000000000 (hebbar)"},
        {"x/ln(10^9*x+1)", "-5E-9", "5E-9", "0 (hebbar)"},
    };
    for (const auto& f : faelle)
        for (const B b : {B::berechneUntersuchung, B::berechneUntersuchungNumerisch}) {
            SCOPED_TRACE(std::string(f.term) + (b == B::berechneUntersuchung ? "" : " numerisch"));
            const AnalysisKlick k(b, f.term, f.links, f.rechts);
            EXPECT_EQ(lueckenText(k), f.luecke);
            for (const std::string& z : k.zeilen()) {
                if (z.rfind("(", 0) != 0)
                    continue;
                for (const char* punkt : {"Sattelpunkt", "Wendepunkt", "Hochpunkt", "Tiefpunkt"}) {
                    EXPECT_THAT(z, Not(HasSubstr(punkt)));
                }
            }
            EXPECT_LE(k.sekunden, 2.0 * RechenUhr::langsamkeit);
        }
    // the worked solution says why the numeric candidates are none
    AnalysisKlick k(B::berechneUntersuchungNumerisch, "x/ln(x+1)", "-5", "5");
    const std::vector<std::string> r = k.regeln();
    EXPECT_THAT(r, Contains(HasSubstr("f'' strebt dort gegen -1/6")));
    EXPECT_THAT(r, Contains(HasSubstr("f' strebt dort gegen 1/2")));
}

// A gap is never a zero: where the function is continued through the
// x-axis at a removable gap, the sketch names the gap and its value, in
// both sketches, and the gap of a term that is no quotient of polynomials
// gets its kind from the limits.
TEST(LueckenArt, AZeroAtARemovableGapIsNamedAsTheGap)
{
    for (const B b : {B::berechneUntersuchung, B::berechneUntersuchungNumerisch})
        for (const char* term : {"(x-1)^2/((x-1)*e^x)", "(x-1)^2/(x-1)"}) {
            SCOPED_TRACE(std::string(term) + (b == B::berechneUntersuchung ? "" : " numerisch"));
            const AnalysisKlick k(b, term, "-5", "5");
            EXPECT_EQ(lueckenText(k), "1 (hebbar)");
            EXPECT_THAT(k.zeilen(), Contains("(1;0) hebbare Lücke mit dem Lückenwert 0 (keine Nullstelle)"));
            EXPECT_THAT(k.zeilen(), Not(Contains(HasSubstr("(1;0) Schnittpunkt mit der x-Achse"))));
        }
    // the other zero stays one
    const AnalysisKlick k(B::berechneUntersuchung, "(x-1)*(x-2)/((x-1)*e^x)", "-5", "5");
    EXPECT_THAT(k.zeilen(), Contains("(2;0) Schnittpunkt mit der x-Achse"));
    EXPECT_EQ(lueckenText(k), "1 (hebbar)");
}

// The edge of the domain at a place two denominators share is named once,
// and only as an edge near that place: (1+1/x)^x is defined for x > 0 and
// for x < -1, and -1, where the base of the power is 0, is an edge too.
TEST(LueckenArt, AnEdgeOfTheDomainIsNamedOnceAndOnlyNearItsPlace)
{
    for (const char* term : {"(1+1/x)^x", "(1+1/n)^n"}) {
        SCOPED_TRACE(term);
        const AnalysisKlick k(B::berechneUntersuchung, term, "-5", "5");
        const std::vector<std::string> z = k.zeilen();
        const std::string rand = "Nahe 0 ist die Funktion nur rechts von 0 definiert: 0 ist keine Definitionslücke, "
                                 "sondern ein Rand des Definitionsbereichs";
        EXPECT_EQ(std::count(z.begin(), z.end(), rand), 1);
        // -1 is no gap: the base 1+1/x is 0 there
        EXPECT_THAT(z, Contains("Nahe -1 ist die Funktion nur links von -1 definiert: -1 ist ein Rand des "
                                "Definitionsbereichs"));
        EXPECT_THAT(z, Not(Contains(HasSubstr("Die Funktion ist nur"))));
    }
}

// The solver gives a trigonometric equation one solution and its
// neighbour: the places of an even or odd function appear on both sides
// of 0, those of another function only where they are places.
TEST(LueckenArt, AnEvenOrOddTrigonometricFunctionHasItsPlacesOnBothSides)
{
    const struct {
        const char* term;
        std::vector<std::string> zeilen;
        const char* nicht;  // a mirrored place that is none, or nullptr
    } faelle[] = {
        {"x*sin(1/x)",
         {"(-0,318309886183791;0) Schnittpunkt mit der x-Achse", "(0,318309886183791;0) Schnittpunkt mit der x-Achse",
          "(-0,00315158303152268;0) Schnittpunkt mit der x-Achse"},
         nullptr},
        {"sin(x)^2/(1-cos(x))",
         {"(-3,14159265358979;0) Schnittpunkt mit der x-Achse", "(3,14159265358979;0) Schnittpunkt mit der x-Achse"},
         nullptr},
        {"sin(x)+1", {"(-1,5707963267949;0) Schnittpunkt mit der x-Achse"}, "(1,5707963267949;0) Schnittpunkt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const AnalysisKlick k(B::berechneUntersuchung, f.term, "-5", "5");
        for (const std::string& z : f.zeilen)
            EXPECT_THAT(k.zeilen(), Contains(z));
        if (f.nicht != nullptr) {
            EXPECT_THAT(k.zeilen(), Not(Contains(HasSubstr(f.nicht))));
        }
    }
    // every zero of the odd x*sin(1/x) on both sides, each once
    const AnalysisKlick k(B::berechneUntersuchung, "x*sin(1/x)", "-5", "5");
    const std::vector<std::string> z = k.zeilen();
    const auto nullstellen = std::count_if(z.begin(), z.end(), [](const std::string& s) {
        return s.find(";0) Schnittpunkt mit der x-Achse") != std::string::npos;
    });
    const auto negative = std::count_if(z.begin(), z.end(), [](const std::string& s) {
        return s.rfind("(-", 0) == 0 && s.find(";0) Schnittpunkt mit der x-Achse") != std::string::npos;
    });
    EXPECT_GT(negative, 0);
    EXPECT_EQ(nullstellen, 2 * negative);
}

}  // namespace

}  // namespace test_lueckenArtTest
