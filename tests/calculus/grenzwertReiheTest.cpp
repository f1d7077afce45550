// Limits decided by asymptotic expansion of the term as typed, against the
// limits SymPy gives (tests/calculus/grenzwertReferenzen.py writes the
// table; two rows where SymPy 1.11 is wrong are given by hand there).

#include "calculus/grenzwertReihe.h"

#include "symbolic/Difftermclss.h"
#include "tests/calculus/termBaum.h"
#include "tests/rechenUhr.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace test_grenzwertReiheTest {

namespace {

using G = TGrenzWertArt;
using Z = grenzwertReihe::TZiel;

// One row is one one-sided or infinite approach, so a limit at a finite point that is checked from
// both sides takes two rows with the same term. The verdict and, for a finite limit, the number
// are stored apart because each is compared on its own.
struct Fall {
    const char* term;
    // rechts approaches the point from above and links from below; with the two infinite targets
    // the column stelle is empty.
    Z ziel;
    // The point is text such as "sqrt(2)" or "pi/3", so it reaches the expansion in its exact form
    // and not as a rounded number. At infinity it is "" and not nullptr, because the trace message
    // appends it to a std::string.
    const char* stelle;
    // Infinite limits have verdicts of their own and do not count as gExistiert, so rows with
    // gPlusUnendlich or gMinusUnendlich carry neither a fraction nor a value.
    G art;
    // the limit as a fraction, or nullptr and its value
    const char* bruch;
    // Read when art is gExistiert and bruch is nullptr; in the other rows the 0 is filler. The
    // suffix L in the table keeps the digits beyond double, which the tolerance of a few
    // LDBL_EPSILON needs.
    long double wert;
};

// A number in a term uses the decimal comma, as in x^0,01. Fractions are worked out exactly: 1/3 +
// 10^(-12) is (10^12 + 3)/(3*10^12), hence 1000000000003/3000000000000, and x*(sqrt(x^2+10^24)-x)
// tends to 10^24/2. The work test further down runs over this table too, so a new row has to be
// decided, meet the time limit here and stay below a tenth of the work bound there.
const Fall faelle[] = {
    {"x*(pi/2-arctan(x))", Z::plusUnendlich, "", G::gExistiert, "1", 0},
    {"x*(pi-2*arctan(x))", Z::plusUnendlich, "", G::gExistiert, "2", 0},
    {"x*((1+1/x)^x-e)", Z::plusUnendlich, "", G::gExistiert, nullptr, -1.359140914229522617680144L},
    {"x*(sqrt(2+1/x)-sqrt(2))", Z::plusUnendlich, "", G::gExistiert, nullptr, 0.3535533905932737622004222L},
    {"pi/2-arctan(x)", Z::plusUnendlich, "", G::gExistiert, "0", 0},
    {"cos(pi*x)", Z::plusUnendlich, "", G::gExistiertNicht, nullptr, 0},
    {"sin(pi*x)", Z::plusUnendlich, "", G::gExistiertNicht, nullptr, 0},
    {"cos(pi/x)", Z::rechts, "0", G::gExistiertNicht, nullptr, 0},
    {"cos(pi/x)", Z::links, "0", G::gExistiertNicht, nullptr, 0},
    {"sin(pi/x)", Z::rechts, "0", G::gExistiertNicht, nullptr, 0},
    {"sin(pi/x)", Z::links, "0", G::gExistiertNicht, nullptr, 0},
    {"abs(x-sqrt(2))/(x-sqrt(2))", Z::rechts, "sqrt(2)", G::gExistiert, "1", 0},
    {"abs(x-sqrt(2))/(x-sqrt(2))", Z::links, "sqrt(2)", G::gExistiert, "-1", 0},
    {"abs(x-e)/(x-e)", Z::rechts, "e", G::gExistiert, "1", 0},
    {"abs(x-e)/(x-e)", Z::links, "e", G::gExistiert, "-1", 0},
    {"ln(x)/(ln(x)+100000)", Z::plusUnendlich, "", G::gExistiert, "1", 0},
    {"arctan(ln(ln(x)))", Z::plusUnendlich, "", G::gExistiert, nullptr, 1.570796326794896619231322L},
    {"1/3+10^(-12)+1/ln(x)", Z::rechts, "0", G::gExistiert, "1000000000003/3000000000000", 0},
    {"e^(1/x^2)", Z::rechts, "0", G::gPlusUnendlich, nullptr, 0},
    {"e^(1/x^2)", Z::links, "0", G::gPlusUnendlich, nullptr, 0},
    {"1/(x^2-2)", Z::rechts, "sqrt(2)", G::gPlusUnendlich, nullptr, 0},
    {"1/(x^2-2)", Z::links, "sqrt(2)", G::gMinusUnendlich, nullptr, 0},
    {"(2^x+3^x)^(1/x)", Z::plusUnendlich, "", G::gExistiert, "3", 0},
    {"x-ln(e^x+1)", Z::plusUnendlich, "", G::gExistiert, "0", 0},
    {"(1+1/x)^(x^2)/e^x", Z::plusUnendlich, "", G::gExistiert, nullptr, 0.6065306597126334236037995L},
    {"(1-cos(x))/x^2", Z::rechts, "0", G::gExistiert, "1/2", 0},
    {"(1-cos(x))/x^2", Z::links, "0", G::gExistiert, "1/2", 0},
    {"x*(sqrt(x^2+1)-x)", Z::plusUnendlich, "", G::gExistiert, "1/2", 0},
    {"ln(x)/sqrt(x)", Z::plusUnendlich, "", G::gExistiert, "0", 0},
    {"(e^x-1-x-x^2/2)/x^3", Z::rechts, "0", G::gExistiert, "1/6", 0},
    {"(e^x-1-x-x^2/2)/x^3", Z::links, "0", G::gExistiert, "1/6", 0},
    {"sin(x)", Z::plusUnendlich, "", G::gExistiertNicht, nullptr, 0},
    {"(tan(x)-x)/x^3", Z::rechts, "0", G::gExistiert, "1/3", 0},
    {"(tan(x)-x)/x^3", Z::links, "0", G::gExistiert, "1/3", 0},
    {"(x-sin(x))/x^3", Z::rechts, "0", G::gExistiert, "1/6", 0},
    {"(x-sin(x))/x^3", Z::links, "0", G::gExistiert, "1/6", 0},
    {"sin(x)/x", Z::rechts, "0", G::gExistiert, "1", 0},
    {"sin(x)/x", Z::links, "0", G::gExistiert, "1", 0},
    {"sin(x)/x", Z::plusUnendlich, "", G::gExistiert, "0", 0},
    {"x*sin(1/x)", Z::rechts, "0", G::gExistiert, "0", 0},
    {"x*sin(1/x)", Z::links, "0", G::gExistiert, "0", 0},
    {"x*cos(2*pi*x)", Z::plusUnendlich, "", G::gExistiertNicht, nullptr, 0},
    {"cos(2*pi*x)/x", Z::plusUnendlich, "", G::gExistiert, "0", 0},
    {"x^2*sin(pi/x)", Z::rechts, "0", G::gExistiert, "0", 0},
    {"x^2*sin(pi/x)", Z::links, "0", G::gExistiert, "0", 0},
    {"sin(pi/x)/x", Z::rechts, "0", G::gExistiertNicht, nullptr, 0},
    {"(sin(x)-sin(pi/3))/(x-pi/3)", Z::rechts, "pi/3", G::gExistiert, "1/2", 0},
    {"(sin(x)-sin(pi/3))/(x-pi/3)", Z::links, "pi/3", G::gExistiert, "1/2", 0},
    {"cos(x)/(x-pi/2)", Z::rechts, "pi/2", G::gExistiert, "-1", 0},
    {"cos(x)/(x-pi/2)", Z::links, "pi/2", G::gExistiert, "-1", 0},
    {"tan(x)", Z::rechts, "pi/2", G::gMinusUnendlich, nullptr, 0},
    {"tan(x)", Z::links, "pi/2", G::gPlusUnendlich, nullptr, 0},
    {"(x-pi/2)*tan(x)", Z::rechts, "pi/2", G::gExistiert, "-1", 0},
    {"(x-pi/2)*tan(x)", Z::links, "pi/2", G::gExistiert, "-1", 0},
    {"ln(x-1)/(x-2)", Z::rechts, "2", G::gExistiert, "1", 0},
    {"ln(x-1)/(x-2)", Z::links, "2", G::gExistiert, "1", 0},
    {"(e^x-e)/(x-1)", Z::rechts, "1", G::gExistiert, nullptr, 2.718281828459045235360287L},
    {"(e^x-e)/(x-1)", Z::links, "1", G::gExistiert, nullptr, 2.718281828459045235360287L},
    {"(x^2-2)/(x-sqrt(2))", Z::rechts, "sqrt(2)", G::gExistiert, nullptr, 2.828427124746190097603377L},
    {"(x^2-2)/(x-sqrt(2))", Z::links, "sqrt(2)", G::gExistiert, nullptr, 2.828427124746190097603377L},
    {"(2^x-1)/x", Z::rechts, "0", G::gExistiert, nullptr, 0.6931471805599453094172321L},
    {"(2^x-1)/x", Z::links, "0", G::gExistiert, nullptr, 0.6931471805599453094172321L},
    {"(x^x-1)/(x-1)", Z::rechts, "1", G::gExistiert, "1", 0},
    {"(x^x-1)/(x-1)", Z::links, "1", G::gExistiert, "1", 0},
    {"x^x", Z::rechts, "0", G::gExistiert, "1", 0},
    {"x^(1/x)", Z::plusUnendlich, "", G::gExistiert, "1", 0},
    {"(1+1/x)^x", Z::plusUnendlich, "", G::gExistiert, nullptr, 2.718281828459045235360287L},
    {"(1+pi/x)^x", Z::plusUnendlich, "", G::gExistiert, nullptr, 23.14069263277926900572909L},
    {"(1-1/x)^x", Z::plusUnendlich, "", G::gExistiert, nullptr, 0.3678794411714423215955238L},
    {"cos(x)^(1/x^2)", Z::rechts, "0", G::gExistiert, nullptr, 0.6065306597126334236037995L},
    {"cos(x)^(1/x^2)", Z::links, "0", G::gExistiert, nullptr, 0.6065306597126334236037995L},
    {"(1+sin(x))^(1/x)", Z::rechts, "0", G::gExistiert, nullptr, 2.718281828459045235360287L},
    {"(1+sin(x))^(1/x)", Z::links, "0", G::gExistiert, nullptr, 2.718281828459045235360287L},
    {"x^(1/ln(x))", Z::plusUnendlich, "", G::gExistiert, nullptr, 2.718281828459045235360287L},
    {"(e^x+x)^(1/x)", Z::plusUnendlich, "", G::gExistiert, nullptr, 2.718281828459045235360287L},
    {"x^sin(x)", Z::rechts, "0", G::gExistiert, "1", 0},
    {"ln(x)^(1/x)", Z::plusUnendlich, "", G::gExistiert, "1", 0},
    {"sqrt(x^2+x)-x", Z::plusUnendlich, "", G::gExistiert, "1/2", 0},
    {"sqrt(x^2+x)+x", Z::minusUnendlich, "", G::gExistiert, "-1/2", 0},
    {"sqrt3(x^3+x^2)-x", Z::plusUnendlich, "", G::gExistiert, "1/3", 0},
    {"sqrt(x+sqrt(x))-sqrt(x)", Z::plusUnendlich, "", G::gExistiert, "1/2", 0},
    {"x-sqrt(x^2-pi*x)", Z::plusUnendlich, "", G::gExistiert, nullptr, 1.570796326794896619231322L},
    {"sqrt(2)*x-sqrt(2*x^2+1)", Z::plusUnendlich, "", G::gExistiert, "0", 0},
    {"1/x-1/sin(x)", Z::rechts, "0", G::gExistiert, "0", 0},
    {"1/x-1/sin(x)", Z::links, "0", G::gExistiert, "0", 0},
    {"1/(e^x-1)-1/x", Z::rechts, "0", G::gExistiert, "-1/2", 0},
    {"1/(e^x-1)-1/x", Z::links, "0", G::gExistiert, "-1/2", 0},
    {"1/ln(x)-1/(x-1)", Z::rechts, "1", G::gExistiert, "1/2", 0},
    {"1/ln(x)-1/(x-1)", Z::links, "1", G::gExistiert, "1/2", 0},
    {"e^x/x^100", Z::plusUnendlich, "", G::gPlusUnendlich, nullptr, 0},
    {"x^100/e^x", Z::plusUnendlich, "", G::gExistiert, "0", 0},
    {"ln(x)^10/x^0,01", Z::plusUnendlich, "", G::gExistiert, "0", 0},
    {"x*e^x", Z::minusUnendlich, "", G::gExistiert, "0", 0},
    {"e^(-1/x)/x^5", Z::rechts, "0", G::gExistiert, "0", 0},
    {"e^(-1/x)", Z::links, "0", G::gPlusUnendlich, nullptr, 0},
    {"e^(1/x)", Z::rechts, "0", G::gPlusUnendlich, nullptr, 0},
    {"e^(1/x)", Z::links, "0", G::gExistiert, "0", 0},
    {"ln(ln(x))/ln(x)", Z::plusUnendlich, "", G::gExistiert, "0", 0},
    {"ln(ln(x))", Z::plusUnendlich, "", G::gPlusUnendlich, nullptr, 0},
    {"arctan(ln(x))", Z::rechts, "0", G::gExistiert, nullptr, -1.570796326794896619231322L},
    {"ln(x)/(ln(x)+pi)", Z::rechts, "0", G::gExistiert, "1", 0},
    {"ln(x^2+1)/ln(x)", Z::plusUnendlich, "", G::gExistiert, "2", 0},
    {"ln(e^x+x)/x", Z::plusUnendlich, "", G::gExistiert, "1", 0},
    {"x*ln(1+2/x)", Z::plusUnendlich, "", G::gExistiert, "2", 0},
    {"tanh(x)", Z::plusUnendlich, "", G::gExistiert, "1", 0},
    {"sinh(x)/e^x", Z::plusUnendlich, "", G::gExistiert, "1/2", 0},
    {"arcsin(x)/x", Z::rechts, "0", G::gExistiert, "1", 0},
    {"arcsin(x)/x", Z::links, "0", G::gExistiert, "1", 0},
    {"arccos(x)/sqrt(1-x)", Z::links, "1", G::gExistiert, nullptr, 1.414213562373095048801689L},
    {"(arctan(x)-pi/4)/(x-1)", Z::rechts, "1", G::gExistiert, "1/2", 0},
    {"(arctan(x)-pi/4)/(x-1)", Z::links, "1", G::gExistiert, "1/2", 0},
    {"sqrt(x)*ln(x)", Z::rechts, "0", G::gExistiert, "0", 0},
    {"x^2*e^(1/x)", Z::rechts, "0", G::gPlusUnendlich, nullptr, 0},
    {"abs(x)/x", Z::rechts, "0", G::gExistiert, "1", 0},
    {"abs(x)/x", Z::links, "0", G::gExistiert, "-1", 0},
    {"e^(-x)*cos(x)", Z::plusUnendlich, "", G::gExistiert, "0", 0},
    {"(x+sin(x))/x", Z::plusUnendlich, "", G::gExistiert, "1", 0},
    {"x+sin(x)", Z::plusUnendlich, "", G::gPlusUnendlich, nullptr, 0},
    {"x*(2+sin(x))", Z::plusUnendlich, "", G::gPlusUnendlich, nullptr, 0},
    {"x*sin(x)", Z::plusUnendlich, "", G::gExistiertNicht, nullptr, 0},
    // sin and cos of one argument: one oscillation of amplitude
    // sqrt(p^2+q^2) > 0; beside a term that grows it decides when it is
    // smaller than that term's factor
    {"sin(x)+cos(x)", Z::plusUnendlich, "", G::gExistiertNicht, nullptr, 0},
    {"3*sin(x)-4*cos(x)+2", Z::minusUnendlich, "", G::gExistiertNicht, nullptr, 0},
    {"sin(x)+cos(x)+sin(x)", Z::plusUnendlich, "", G::gExistiertNicht, nullptr, 0},
    {"x*(sin(x)+cos(x)+2)", Z::plusUnendlich, "", G::gPlusUnendlich, nullptr, 0},
    {"x*(sin(x)+cos(x)+1)", Z::plusUnendlich, "", G::gExistiertNicht, nullptr, 0},
    {"x*(sin(x)+cos(x)-sqrt(2))", Z::plusUnendlich, "", G::gExistiertNicht, nullptr, 0},
    {"(sin(x)+cos(x))/x", Z::plusUnendlich, "", G::gExistiert, "0", 0},
    {"sin(1/x)+cos(1/x)", Z::rechts, "0", G::gExistiertNicht, nullptr, 0},
    {"(x-ln(2))/(e^x-2)", Z::rechts, "ln(2)", G::gExistiert, "1/2", 0},
    {"(x-ln(2))/(e^x-2)", Z::links, "ln(2)", G::gExistiert, "1/2", 0},
    {"(x^3-1/27)/(x-1/3)", Z::rechts, "1/3", G::gExistiert, "1/3", 0},
    {"(x^3-1/27)/(x-1/3)", Z::links, "1/3", G::gExistiert, "1/3", 0},
    {"(e^(10^(-9)*x)-1)/x", Z::rechts, "0", G::gExistiert, "1/1000000000", 0},
    {"(e^(10^(-9)*x)-1)/x", Z::links, "0", G::gExistiert, "1/1000000000", 0},
    {"sin(10^12*x)/x", Z::rechts, "0", G::gExistiert, "1000000000000", 0},
    {"sin(10^12*x)/x", Z::links, "0", G::gExistiert, "1000000000000", 0},
    {"(1-cos(10^(-9)*x))/x^2", Z::rechts, "0", G::gExistiert, "1/2000000000000000000", 0},
    {"(1-cos(10^(-9)*x))/x^2", Z::links, "0", G::gExistiert, "1/2000000000000000000", 0},
    {"x*(sqrt(x^2+10^24)-x)", Z::plusUnendlich, "", G::gExistiert, "500000000000000000000000", 0},
    {"(x^2-pi^2)/(x-pi)", Z::rechts, "pi", G::gExistiert, nullptr, 6.283185307179586476925287L},
    {"(x^2-pi^2)/(x-pi)", Z::links, "pi", G::gExistiert, nullptr, 6.283185307179586476925287L},
    {"sqrt(x-sqrt(2))", Z::rechts, "sqrt(2)", G::gExistiert, "0", 0},
    {"(ln(x)-1)/(x-e)", Z::rechts, "e", G::gExistiert, nullptr, 0.3678794411714423215955238L},
    {"(ln(x)-1)/(x-e)", Z::links, "e", G::gExistiert, nullptr, 0.3678794411714423215955238L},
    {"(x-pi/2)/cos(x)", Z::rechts, "pi/2", G::gExistiert, "-1", 0},
    {"(x-pi/2)/cos(x)", Z::links, "pi/2", G::gExistiert, "-1", 0},
    {"x^2*(1-cos(1/x))", Z::plusUnendlich, "", G::gExistiert, "1/2", 0},
    {"ln(x)/ln(2*x)", Z::plusUnendlich, "", G::gExistiert, "1", 0},
    {"x^3*(e^(1/x)-1-1/x-1/(2*x^2))", Z::plusUnendlich, "", G::gExistiert, "1/6", 0},
    {"arctan(x)", Z::minusUnendlich, "", G::gExistiert, nullptr, -1.570796326794896619231322L},
    {"e^(x^2)", Z::plusUnendlich, "", G::gPlusUnendlich, nullptr, 0},
    {"x^(1/x)", Z::rechts, "0", G::gExistiert, "0", 0},
    {"sqrt(9*x^2+2*x)-3*x", Z::plusUnendlich, "", G::gExistiert, "1/3", 0},
    {"(sqrt(x+4)-2)/x", Z::rechts, "0", G::gExistiert, "1/4", 0},
    {"(sqrt(x+4)-2)/x", Z::links, "0", G::gExistiert, "1/4", 0},
    {"sin(pi)+x-x", Z::plusUnendlich, "", G::gExistiert, "0", 0},
    {"arctan(ln(ln(x)))-pi/2", Z::plusUnendlich, "", G::gExistiert, "0", 0},
    {"x^pi/e^x", Z::plusUnendlich, "", G::gExistiert, "0", 0},
    {"e^(sqrt(x))/x^10", Z::plusUnendlich, "", G::gPlusUnendlich, nullptr, 0},
    {"(x^sqrt(2)-1)/(x-1)", Z::rechts, "1", G::gExistiert, nullptr, 1.414213562373095048801689L},
    {"(x^sqrt(2)-1)/(x-1)", Z::links, "1", G::gExistiert, nullptr, 1.414213562373095048801689L},
};

// Takes each row through the overload that reads the term and the point as text, then checks time,
// verdict and number in that order. A finite limit has to come back as an exact fraction or as a
// value marked as not rational, whichever the row names.
TEST(GrenzwertReihe, LimitsAgreeWithSymPy)
{
    for (const Fall& f : faelle) {
        // Names the row in a failure message. The target appears as its enum number, which tells
        // the two sides of the same term and point apart.
        SCOPED_TRACE(std::string(f.term) + " at " + f.stelle + " " + std::to_string(static_cast<int>(f.ziel)));
        // The clock runs around the one call alone, so building the trace text and the comparisons
        // are not counted. Reading the term from its text is part of the measured time.
        const auto start = RechenUhr::now();
        const grenzwertReihe::TReihenGrenzwert g = grenzwertReihe::bestimmen(f.term, f.ziel, f.stelle);
        const auto dauer = RechenUhr::now() - start;
        // The limit of 100 ms holds for each row and not for the whole table; the factor
        // langsamkeit scales it.
        EXPECT_LT(dauer, std::chrono::milliseconds(100) * RechenUhr::langsamkeit);
        // ASSERT leaves the test function at the first wrong verdict, so no number is compared for
        // a limit of another kind; the rows after it are then not run. The other checks in the
        // loop are EXPECT and let the loop go on.
        ASSERT_EQ(g.art, f.art);
        // For infinite, missing or undecided limits the verdict is the whole answer, and the
        // number fields of the result are not looked at.
        if (f.art != G::gExistiert)
            continue;
        if (f.bruch != nullptr) {
            // The flag is checked as well as the number: a result that merely lies close to 1/2
            // without being known as a fraction fails here.
            EXPECT_TRUE(g.rational);
            // The comparison is character by character, so the table must hold lowest terms with
            // the sign in front, and whole numbers without a denominator: "-1", not "-1/1".
            EXPECT_EQ(g.bruch.get_str(), f.bruch);
        } else {
            // A limit such as e or sqrt(2) must not be reported as a fraction, however close that
            // fraction would be.
            EXPECT_FALSE(g.rational);
            // The tolerance is relative: with an 80-bit long double, LDBL_EPSILON is about
            // 1.1e-19, so e may be off by about 1.2e-18. For an expected value of 0 it would
            // shrink to nothing, which is why limits of 0 stand in the table as the fraction "0".
            // The cast to double affects the printed message alone.
            EXPECT_LE(std::fabs(g.wert - f.wert), 4 * LDBL_EPSILON * std::fabs(f.wert)) << static_cast<double>(g.wert);
        }
    }
}

// Constants are equal only where their exact forms are: ln(6) is ln(2) +
// ln(3), sqrt(8) is 2*sqrt(2). Where two forms differ but their values do
// not (sin(pi/5) and cos(3*pi/10)), or oscillating parts meet, the limit is
// left undecided rather than guessed.
TEST(GrenzwertReihe, ExactConstantsOrUndecided)
{
    // This local table hides the larger one of the same name for the rest of the function. In the
    // first rows a factor that is exactly 0 meets one that grows, so the smallest rounding error
    // would turn the limit into an infinite one: (sqrt(2)+1)*(sqrt(2)-1) must be exactly 1 for x -
    // x to vanish.
    const struct {
        const char* term;
        G art;
        // nullptr goes with gnichtbestimmt; the decided rows of this table all have a fraction as
        // their limit.
        const char* bruch;
    } faelle[] = {
        {"(ln(6)-ln(2)-ln(3))*x", G::gExistiert, "0"},
        {"(sqrt(8)-2*sqrt(2))*e^x", G::gExistiert, "0"},
        {"(sqrt(2)+1)*(sqrt(2)-1)*x-x", G::gExistiert, "0"},
        {"(e^(ln(3)*x))^(1/x)", G::gExistiert, "3"},
        {"x^1000000/e^x", G::gExistiert, "0"},
        {"(sin(pi/5)-cos(3*pi/10))*x", G::gnichtbestimmt, nullptr},
        {"sin(x)+cos(2*x)", G::gnichtbestimmt, nullptr},
        // |c| = R: the bounded part comes back to 0, where the smaller
        // term sqrt(x) decides (the limit is plus infinity)
        {"x*(sin(x)+cos(x)+sqrt(2))+sqrt(x)", G::gnichtbestimmt, nullptr},
        {"x*(1+sin(x))+sqrt(x)", G::gnichtbestimmt, nullptr},
        {"sin(x)-sin(x)+cos(x)*0", G::gExistiert, "0"},
        {"tan(x)", G::gnichtbestimmt, nullptr},
        {"sin(x)*cos(x)", G::gnichtbestimmt, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        // The point is left out, as the table approaches plus infinity throughout.
        const grenzwertReihe::TReihenGrenzwert g = grenzwertReihe::bestimmen(f.term, Z::plusUnendlich);
        EXPECT_EQ(g.art, f.art);
        // Undecided rows end with the verdict. They pin down that the expansion admits it has no
        // answer, so a change that decides one of them correctly has to change its row as well.
        if (f.bruch != nullptr) {
            EXPECT_TRUE(g.rational);
            EXPECT_EQ(g.bruch.get_str(), f.bruch);
        }
    }
}

// The same engine on a built tree, with the point as an 80-bit value (a
// simple multiple of pi is that multiple) or with its exact value.
std::unique_ptr<TDiffTermTree> baum(const std::string& text) { return diffBaum(text, ""); }

// Z::rechts with beide: the same limit from the left is expected too.
struct BaumFall {
    // Built into a tree by baum() before the limit is asked for, so these rows go through the
    // other overload of bestimmen than the rows of Fall do.
    const char* term;
    Z ziel;
    // A number here and not text: 0 in the rows at infinity, where there is no point to give.
    long double stelle;
    G art;
    // The exact limit as text for a fraction; for other limits the value.
    const char* text;
    // Used when art is gExistiert and text is nullptr. It is compared as a double, so digits
    // beyond about 17 play no part.
    long double wert;
    // Stays false where the term has no real values to the left of the point, as with x*ln(x) at
    // 0, or where the limit from there differs.
    bool beide = false;
};

// Expected values from SymPy's limit().
const BaumFall klassiker[] = {
    // quotients 0/0 and ∞/∞ (de l'Hospital's textbook cases)
    {"(1-cos(x))/x^2", Z::rechts, 0, G::gExistiert, "1/2", 0, true},
    {"(tan(x)-x)/x^3", Z::rechts, 0, G::gExistiert, "1/3", 0, true},
    {"(x-sin(x))/x^3", Z::rechts, 0, G::gExistiert, "1/6", 0, true},
    {"(1-cos(2*x))/(x*sin(x))", Z::rechts, 0, G::gExistiert, "2", 0, true},
    {"ln(1+x^2)/x^2", Z::rechts, 0, G::gExistiert, "1", 0, true},
    {"(e^x-1-x)/x^2", Z::rechts, 0, G::gExistiert, "1/2", 0, true},
    {"sin(x)/x", Z::rechts, 0, G::gExistiert, "1", 0, true},
    {"(e^x-1)/x", Z::rechts, 0, G::gExistiert, "1", 0, true},
    {"ln(x)/(x-1)", Z::rechts, 1, G::gExistiert, "1", 0, true},
    {"(sqrt(x)-2)/(x-4)", Z::rechts, 4, G::gExistiert, "1/4", 0, true},
    // the real cube root of negative numbers
    {"(sqrt3(x)+2)/(x+8)", Z::rechts, -8, G::gExistiert, "1/12", 0, true},
    {"(sqrt3(x-1)+1)/x", Z::rechts, 0, G::gExistiert, "1/3", 0, true},
    {"sin(3*x)/sin(5*x)", Z::rechts, 0, G::gExistiert, "3/5", 0, true},
    {"(2^x-1)/x", Z::rechts, 0, G::gExistiert, nullptr, 0.69314718055994530942L, true},
    {"tan(x)/x", Z::rechts, 0, G::gExistiert, "1", 0, true},
    {"(e^(2*x)-1)/sin(x)", Z::rechts, 0, G::gExistiert, "2", 0, true},
    {"(1-cos(x))/x", Z::rechts, 0, G::gExistiert, "0", 0, true},
    {"(sinh(x)-x)/x^3", Z::rechts, 0, G::gExistiert, "1/6", 0, true},
    {"arcsin(x)/x", Z::rechts, 0, G::gExistiert, "1", 0, true},
    // the numerator cancels to its x^3 (x^4, x^5) part: the control
    // evaluation loses its digits before two values agree, and the limit
    // comes from the values' approach like a power of the distance
    {"(e^x-1-x-x^2/2)/x^3", Z::rechts, 0, G::gExistiert, "1/6", 0, true},
    {"(e^x-1-x-x^2/2-x^3/6)/x^4", Z::rechts, 0, G::gExistiert, "1/24", 0, true},
    {"(sin(x)-x+x^3/6)/x^5", Z::rechts, 0, G::gExistiert, "1/120", 0, true},
    {"(e^(x-2000)-1-(x-2000)-(x-2000)^2/2)/(x-2000)^3", Z::rechts, 2000, G::gExistiert, "1/6", 0, true},
    {"pi*(e^x-1-x-x^2/2)/x^3", Z::rechts, 0, G::gExistiert, nullptr, 0.52359877559829887308L, true},
    {"x^3*(e^(1/x)-1-1/x-1/(2*x^2))", Z::plusUnendlich, 0, G::gExistiert, "1/6", 0},
    // defined left of 0 only closer than 10^(-18)
    {"(sqrt(x+10^(-18))-10^(-9))/x", Z::rechts, 0, G::gExistiert, "500000000", 0, true},
    {"ln(x)/sqrt(x)", Z::plusUnendlich, 0, G::gExistiert, "0", 0},
    {"ln(x)/x^0,1", Z::plusUnendlich, 0, G::gExistiert, "0", 0},
    {"ln(x)/x", Z::plusUnendlich, 0, G::gExistiert, "0", 0},
    {"(ln(x))^3/x", Z::plusUnendlich, 0, G::gExistiert, "0", 0},
    {"x^3/e^x", Z::plusUnendlich, 0, G::gExistiert, "0", 0},
    // 0·∞
    {"x^2*(1-cos(1/x))", Z::plusUnendlich, 0, G::gExistiert, "1/2", 0},
    {"x*ln(x)", Z::rechts, 0, G::gExistiert, "0", 0},
    {"x^2*ln(x)", Z::rechts, 0, G::gExistiert, "0", 0},
    {"sqrt(x)*ln(x)", Z::rechts, 0, G::gExistiert, "0", 0},
    {"x*e^(-x)", Z::plusUnendlich, 0, G::gExistiert, "0", 0},
    {"x^10*e^x", Z::minusUnendlich, 0, G::gExistiert, "0", 0},
    {"x*sin(1/x)", Z::plusUnendlich, 0, G::gExistiert, "1", 0},
    {"x*ln(1+1/x)", Z::plusUnendlich, 0, G::gExistiert, "1", 0},
    // ∞-∞, with roots and with fractions
    {"x*(sqrt(x^2+1)-x)", Z::plusUnendlich, 0, G::gExistiert, "1/2", 0},
    {"sqrt(x^2+x)-x", Z::plusUnendlich, 0, G::gExistiert, "1/2", 0},
    {"sqrt(x+1)-sqrt(x)", Z::plusUnendlich, 0, G::gExistiert, "0", 0},
    {"sqrt(x^2+3*x)-sqrt(x^2-x)", Z::plusUnendlich, 0, G::gExistiert, "2", 0},
    {"sqrt(4*x^2+x)-2*x", Z::plusUnendlich, 0, G::gExistiert, "1/4", 0},
    {"x-sqrt(x^2-5*x)", Z::plusUnendlich, 0, G::gExistiert, "5/2", 0},
    {"1/x-1/sin(x)", Z::rechts, 0, G::gExistiert, "0", 0, true},
    {"1/x-1/(e^x-1)", Z::rechts, 0, G::gExistiert, "1/2", 0, true},
    // 1^∞, 0^0, ∞^0
    {"(1+1/x)^x", Z::plusUnendlich, 0, G::gExistiert, nullptr, 2.7182818284590452354L},
    {"(1+2/x)^x", Z::plusUnendlich, 0, G::gExistiert, nullptr, 7.3890560989306502272L},
    {"(1-1/x)^x", Z::plusUnendlich, 0, G::gExistiert, nullptr, 0.36787944117144232160L},
    {"(1+x)^(1/x)", Z::rechts, 0, G::gExistiert, nullptr, 2.7182818284590452354L},
    {"cos(x)^(1/x^2)", Z::rechts, 0, G::gExistiert, nullptr, 0.60653065971263342360L, true},
    {"x^x", Z::rechts, 0, G::gExistiert, "1", 0},
    {"x^sin(x)", Z::rechts, 0, G::gExistiert, "1", 0},
    {"x^(1/x)", Z::plusUnendlich, 0, G::gExistiert, "1", 0},
    {"x^(1/x)", Z::rechts, 0, G::gExistiert, "0", 0},
    {"x^(1/ln(x))", Z::plusUnendlich, 0, G::gExistiert, nullptr, 2.7182818284590452354L},
    // growth orders and plain limits
    {"arctan(x)", Z::plusUnendlich, 0, G::gExistiert, nullptr, 1.5707963267948966192L},
    {"(3*x^2+1)/(x^2-4)*sin(1/x)*x", Z::plusUnendlich, 0, G::gExistiert, "3", 0},
    {"2^x/x^10", Z::plusUnendlich, 0, G::gPlusUnendlich, nullptr, 0},
    {"e^x/x^5", Z::plusUnendlich, 0, G::gPlusUnendlich, nullptr, 0},
    {"ln(x)", Z::plusUnendlich, 0, G::gPlusUnendlich, nullptr, 0},
    {"ln(ln(x))", Z::plusUnendlich, 0, G::gPlusUnendlich, nullptr, 0},
    {"e^(-x)", Z::minusUnendlich, 0, G::gPlusUnendlich, nullptr, 0},
    {"-x^2*e^x", Z::plusUnendlich, 0, G::gMinusUnendlich, nullptr, 0},
};

// Runs each row from its own side and, with beide, once more from the left against the same
// expected limit. Failures do not end the loop, so one run shows all rows that disagree.
TEST(GrenzwertReiheBaum, ClassicLimitsAgreeWithSymPy)
{
    for (const BaumFall& f : klassiker) {
        // The first pass uses the target of the row and the second the left side; the condition
        // below drops the second pass where the row does not ask for it.
        for (const Z ziel : {f.ziel, Z::links}) {
            // The left side counts when the row has beide set and names Z::rechts itself. A row
            // with Z::links as its own target is skipped in both passes, so a left limit enters
            // this table as Z::rechts with beide.
            if (ziel == Z::links && (!f.beide || f.ziel != Z::rechts))
                continue;
            SCOPED_TRACE(std::string(f.term) + (ziel == Z::links ? " von links" : ""));
            // The tree belongs to t and lives until the end of this pass, which covers both the
            // call and the checks on its result. Each side gets a freshly built tree.
            const auto t = baum(f.term);
            const grenzwertReihe::TReihenGrenzwert g = grenzwertReihe::bestimmen(*t, nullptr, ziel, f.stelle);
            EXPECT_EQ(g.art, f.art);
            if (f.art != G::gExistiert)
                continue;
            if (f.text != nullptr) {
                EXPECT_TRUE(g.rational);
                // Checks the text shown to the reader and not the stored fraction, so the way a
                // fraction is written out is covered here too.
                EXPECT_EQ(g.text(TZahlDarstellung::alsBruch), f.text);
            } else {
                // The text in the message shows which fraction was claimed for a limit that is
                // none.
                EXPECT_FALSE(g.rational) << g.text(TZahlDarstellung::alsBruch);
                // The tolerance is relative, 4e-16 of the expected value: for e that is about
                // 1.1e-15, roughly two steps between neighbouring doubles. It is wider than in the
                // text test since both sides are rounded to double first.
                EXPECT_NEAR(static_cast<double>(g.wert), static_cast<double>(f.wert),
                            4e-16 * std::fabs(static_cast<double>(f.wert)));
            }
        }
    }
}

// Covers poles, jumps, oscillation and sides on which the term has no real value. The table checks
// the kind of answer alone; the calls after the loop also check values that depend on the exact
// position of the point.
TEST(GrenzwertReiheBaum, VerdictsWithoutAValue)
{
    // gNichtDefiniert and gExistiertNicht are kept apart: sqrt(x) has no values at all to the left
    // of 0, while sin(1/x) has values there that do not settle.
    const struct {
        const char* term;
        Z ziel;
        long double stelle;
        G art;
    } faelle[] = {
        {"1/x", Z::links, 0, G::gMinusUnendlich},
        {"1/x", Z::rechts, 0, G::gPlusUnendlich},
        {"1/x^2", Z::links, 0, G::gPlusUnendlich},
        {"ln(x)", Z::rechts, 0, G::gMinusUnendlich},
        {"e^(1/x)", Z::rechts, 0, G::gPlusUnendlich},
        {"e^(1/x)", Z::links, 0, G::gExistiert},
        {"sign(x)", Z::links, 0, G::gExistiert},
        {"sin(1/x)", Z::rechts, 0, G::gExistiertNicht},
        {"sin(x)", Z::plusUnendlich, 0, G::gExistiertNicht},
        {"sqrt(x)", Z::links, 0, G::gNichtDefiniert},
        {"sqrt(x)", Z::links, -1, G::gNichtDefiniert},
        // a negative base to a power that varies with x: no value beside
        // the places 10^(-k), where 1/x happens to be whole
        {"x^(1/x)", Z::links, 0, G::gNichtDefiniert},
        {"(-2)^x", Z::plusUnendlich, 0, G::gNichtDefiniert},
        {"ln(x)", Z::minusUnendlich, 0, G::gNichtDefiniert},
        // A pole at a decimal point: x - 0,1 is the distance to the point,
        // not that distance plus the rounding of 0,1.
        {"e^x/(x-0,1)^2", Z::rechts, 0.1L, G::gPlusUnendlich},
        {"ln(x-0,3)", Z::rechts, 0.3L, G::gMinusUnendlich},
        {"1/(x-pi)", Z::links, 3.14159265358979323846L, G::gMinusUnendlich},
        // sign(x-1) is 0 at 1 itself: the sequence must not reach the point.
        {"sign(x-1)", Z::links, 1, G::gExistiert},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const auto t = baum(f.term);
        EXPECT_EQ(grenzwertReihe::bestimmen(*t, nullptr, f.ziel, f.stelle).art, f.art);
    }
    // At the typed point 0,1 (one tenth exactly) ln(10*x) vanishes; at
    // its 80-bit value it does not.
    const auto l = baum("ln(10*x)/(x-0,1)");
    // The last argument gives the point exactly and goes with the 80-bit value before it. With x =
    // 1/10 + h the numerator is ln(1 + 10*h), about 10*h, and dividing by h gives 10. A numerator
    // that is not 0 at the point would make the quotient infinite instead. mpq_class does not
    // reduce the pair it is given, so it has to be in lowest terms already.
    const grenzwertReihe::TReihenGrenzwert zehntel =
        grenzwertReihe::bestimmen(*l, nullptr, Z::rechts, 0.1L, mpq_class(1, 10));
    EXPECT_EQ(zehntel.art, G::gExistiert);
    EXPECT_EQ(zehntel.text(TZahlDarstellung::alsBruch), "10");
    // Near pi, sin(x) is -(x - pi), so the quotient tends to -1. The text "-1" is reached when the
    // point counts as pi itself; at the rounded number neither part is 0 and the quotient is
    // merely close to -1.
    const auto sinus = baum("sin(x)/(x-pi)");
    EXPECT_EQ(grenzwertReihe::bestimmen(*sinus, nullptr, Z::links, 3.14159265358979323846L).text(TZahlDarstellung::alsBruch), "-1");

    // One tree serves both sides, so bestimmen must leave it as it was. The answers differ, -1 and
    // 1, which shows that the side is respected at a jump.
    const auto s = baum("sign(x-1)");
    EXPECT_EQ(grenzwertReihe::bestimmen(*s, nullptr, Z::links, 1).text(TZahlDarstellung::alsBruch), "-1");
    EXPECT_EQ(grenzwertReihe::bestimmen(*s, nullptr, Z::rechts, 1).text(TZahlDarstellung::alsBruch), "1");
}

// Values that creep towards their limit like 1/ln.
TEST(GrenzwertReiheBaum, SlowLogarithmicApproach)
{
    // Such limits cannot be read off from values: at x = 10^100 the term 1/ln(x) is still about
    // 0.0043. In the last row ln(x^2+x) grows like 2*ln(x), so the quotient of the squares tends
    // to 1/4.
    const struct {
        const char* term;
        Z ziel;
        const char* text;
    } faelle[] = {
        {"1/ln(x)", Z::rechts, "0"},
        {"-1/ln(abs(x))", Z::plusUnendlich, "0"},
        {"3/2+1/ln(x)^2", Z::plusUnendlich, "3/2"},
        {"1/sqrt(ln(x))", Z::plusUnendlich, "0"},
        // quotients of logarithms: a constant inside the logarithm shifts
        // the approach (ln(2*x) = ln(x) + ln(2))
        {"ln(x)/ln(2*x)", Z::plusUnendlich, "1"},
        {"ln(x)/ln(2*x)", Z::rechts, "1"},
        {"ln(2*x)/ln(3*x)", Z::plusUnendlich, "1"},
        {"2*(ln(x)+1)/(ln(x)+2)", Z::plusUnendlich, "2"},
        {"(ln(x))^2/ln(x^2+x)^2", Z::plusUnendlich, "1/4"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const auto t = baum(f.term);
        // The 0 is the point for the rows with Z::rechts and filler for the rows at plus infinity.
        const grenzwertReihe::TReihenGrenzwert g = grenzwertReihe::bestimmen(*t, nullptr, f.ziel, 0);
        EXPECT_EQ(g.art, G::gExistiert);
        EXPECT_EQ(g.text(TZahlDarstellung::alsBruch), f.text);
    }
}

// Approaches slower than any power of ln(x), and to a value that is no
// fraction: the expansion in ln(x) and ln(ln(x)) decides them.
TEST(GrenzwertReiheBaum, SlowerApproachesAreDecided)
{
    // At x = 10^100 the term 1+1/ln(ln(x)) is still about 1.18, far from its limit 1.
    const struct {
        const char* term;
        const char* text;
    } faelle[] = {
        {"ln(x)/(ln(x)+ln(ln(x)))", "1"},
        {"1+1/ln(ln(x))", "1"},
        {"1/ln(x)+sqrt(2)", "√2 ≈ 1,4142135623731"},
    };
    for (const auto& f : faelle) {
        const auto t = baum(f.term);
        const grenzwertReihe::TReihenGrenzwert g = grenzwertReihe::bestimmen(*t, nullptr, Z::plusUnendlich, 0);
        EXPECT_EQ(g.art, G::gExistiert) << f.term;
        // A limit that is no fraction is written as its closed form, then ≈ and a decimal value
        // with a comma, here rounded to 13 places. A fraction is written alone.
        EXPECT_EQ(g.text(TZahlDarstellung::alsBruch), f.text) << f.term;
    }
}

// The same limit in other units: a factor of 10^(-12) or 10^12 scales the
// limit and nothing else.
TEST(GrenzwertReiheBaum, ScaledTermsKeepTheirLimit)
{
    // (1-cos(x))/x^2 tends to 1/2, so the scaled limit is 5*10^(-13). A fixed threshold for "as
    // good as zero" would swallow it.
    const auto klein = baum("10^(-12)*(1-cos(x))/x^2");
    const grenzwertReihe::TReihenGrenzwert k = grenzwertReihe::bestimmen(*klein, nullptr, Z::rechts, 0);
    EXPECT_EQ(k.art, G::gExistiert);
    // The absolute tolerance of 1e-27 is 2e-15 of the expected value, so a result of 0 fails.
    EXPECT_NEAR(static_cast<double>(k.wert), 5e-13, 1e-27);
    // The large factor is the opposite case: the difference tends to 1/2, and 10^12 times that has
    // to come out as a whole number with all its digits.
    const auto gross = baum("10^12*(sqrt(x^2+x)-x)");
    const grenzwertReihe::TReihenGrenzwert g = grenzwertReihe::bestimmen(*gross, nullptr, Z::plusUnendlich, 0);
    EXPECT_EQ(g.art, G::gExistiert);
    EXPECT_EQ(g.text(TZahlDarstellung::alsBruch), "500000000000");
}

// Checks the name given to the form of a term at the point, apart from the limit itself. Each of
// the seven classic forms appears once, and one term has none.
TEST(GrenzwertReiheBaum, IndeterminateForms)
{
    // The empty string stands for a term without an indeterminate form, here x^2+1. Signs are
    // dropped in the name: ln(x) falls to minus infinity at 0, yet x*ln(x) is "0·∞".
    const struct {
        const char* term;
        Z ziel;
        const char* form;
    } faelle[] = {
        {"(1-cos(x))/x^2", Z::rechts, "0/0"},  {"ln(x)/sqrt(x)", Z::plusUnendlich, "∞/∞"},
        {"x*ln(x)", Z::rechts, "0·∞"},         {"sqrt(x^2+x)-x", Z::plusUnendlich, "∞-∞"},
        {"(1+1/x)^x", Z::plusUnendlich, "1^∞"}, {"x^x", Z::rechts, "0^0"},
        {"x^(1/x)", Z::plusUnendlich, "∞^0"},  {"x^2+1", Z::plusUnendlich, ""},
    };
    for (const auto& f : faelle) {
        const auto t = baum(f.term);
        // The names are compared character by character, including the raised dot and the sign ∞.
        // The point 0 is filler in the rows at infinity.
        EXPECT_EQ(grenzwertReihe::unbestimmteForm(*t, f.ziel, 0), f.form) << f.term;
    }
}

// The answer depends on the term alone, not on the speed of the computer:
// the work of a limit is counted in steps of the exact arithmetic, the same
// on every run, and every limit of the tables stays far below the work at
// which a limit is given up.
TEST(GrenzwertReiheArbeit, TablesStayFarBelowTheWorkBound)
{
    // Largest work seen so far and the term that caused it; both are reported at the end and
    // decide nothing.
    std::uint64_t groesste = 0;
    std::string welche;
    // Computes the same limit twice through the callable it is given, so text rows and tree rows
    // share the checks. The callables capture the loop variables by reference, which is fine
    // because they are run before messen returns.
    const auto messen = [&](const std::string& name, const auto& rechnen) {
        SCOPED_TRACE(name);
        const grenzwertReihe::TReihenGrenzwert a = rechnen();
        // The count belongs to the last limit computed, so it has to be read before the second
        // call replaces it.
        const std::uint64_t arbeitA = grenzwertReihe::arbeitDesLetztenGrenzwerts();
        const grenzwertReihe::TReihenGrenzwert b = rechnen();
        // Equal counts also show that the count starts afresh for each limit; one that kept adding
        // up would be larger the second time.
        EXPECT_EQ(grenzwertReihe::arbeitDesLetztenGrenzwerts(), arbeitA);
        EXPECT_EQ(a.art, b.art);
        // Two undecided results would agree with each other, so the comparison above would not
        // notice them.
        EXPECT_NE(a.art, G::gnichtbestimmt);
        // Each limit may use less than a tenth of the bound. The margin keeps the tables decided
        // when a change to the arithmetic makes a limit somewhat more costly.
        EXPECT_LT(arbeitA * 10, grenzwertReihe::arbeitsgrenze());
        // On a tie the first term stays. The name is the term alone, so the report does not tell
        // which side it was.
        if (arbeitA > groesste) {
            groesste = arbeitA;
            welche = name;
        }
    };
    for (const Fall& f : faelle)
        messen(f.term, [&] { return grenzwertReihe::bestimmen(f.term, f.ziel, f.stelle); });
    for (const BaumFall& f : klassiker) {
        // Built once, outside the measured callable, and used for two or four runs. The equal
        // counts therefore also depend on bestimmen leaving the tree unchanged.
        const auto t = baum(f.term);
        messen(f.term, [&] { return grenzwertReihe::bestimmen(*t, nullptr, f.ziel, f.stelle); });
        // Z::rechts is not checked again here, since the rows with beide set all have it as their
        // target.
        if (f.beide) {
            messen(f.term, [&] { return grenzwertReihe::bestimmen(*t, nullptr, Z::links, f.stelle); });
        }
    }
    // Goes into the XML or JSON report of the test run as a property and has no influence on
    // whether the test passes.
    RecordProperty("groessteArbeit", welche + ": " + std::to_string(groesste));
}

// Nested expansions whose leading terms cancel exactly need ever more terms
// with growing coefficients: they use up the work and are left undecided,
// at the same count on every run, within a small part of a second.
TEST(GrenzwertReiheArbeit, CostlyExpansionsStopAtTheWorkBound)
{
    // With u for the inner sines, the numerator is sin(u)^2 + cos(u)^2 - 1, which is 0 for every
    // x. Each coefficient cancels, so no leading term is ever found, and the division by x^100
    // asks for terms up to that order. The second term nests two sines deeper than the first.
    const char* const faelle[] = {
        "(sin(sin(sin(sin(sin(x)))))^2+cos(sin(sin(sin(sin(x)))))^2-1)/x^100",
        "(sin(sin(sin(sin(sin(sin(sin(x)))))))^2+cos(sin(sin(sin(sin(sin(sin(x)))))))^2-1)/x^100",
    };
    for (const char* term : faelle) {
        for (const Z ziel : {Z::rechts, Z::links}) {
            SCOPED_TRACE(std::string(term) + (ziel == Z::links ? " von links" : ""));
            // Only the first of the two runs is timed; the repeat below is there for the count.
            const auto start = RechenUhr::now();
            const grenzwertReihe::TReihenGrenzwert g = grenzwertReihe::bestimmen(term, ziel, "0");
            const auto dauer = RechenUhr::now() - start;
            // Read at once, because the repeat below replaces it.
            const std::uint64_t arbeit = grenzwertReihe::arbeitDesLetztenGrenzwerts();
            EXPECT_EQ(g.art, G::gnichtbestimmt);
            // The count has to lie above the bound: this shows that the limit was given up for its
            // work and not left undecided for some other reason, such as oscillating parts.
            EXPECT_GT(arbeit, grenzwertReihe::arbeitsgrenze());
            // Passing the bound has to end the computation quickly too, so the steps that are
            // counted must not grow too long between two looks at the count.
            EXPECT_LT(dauer, std::chrono::milliseconds(500) * RechenUhr::langsamkeit);
            // A second run right after one that was given up must end the same way, so nothing
            // left over from the first may make it stop earlier or later; the count below confirms
            // it.
            EXPECT_EQ(grenzwertReihe::bestimmen(term, ziel, "0").art, G::gnichtbestimmt);
            EXPECT_EQ(grenzwertReihe::arbeitDesLetztenGrenzwerts(), arbeit);
        }
    }
}

} // namespace

} // namespace test_grenzwertReiheTest
