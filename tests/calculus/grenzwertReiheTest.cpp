// Limits decided by asymptotic expansion of the term as typed, against the
// limits SymPy gives (tests/calculus/grenzwertReferenzen.py writes the
// table; two rows where SymPy 1.11 is wrong are given by hand there).

#include "calculus/grenzwertReihe.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <string>

namespace test_grenzwertReiheTest {

namespace {

using G = TGrenzWertArt;
using Z = grenzwertReihe::TZiel;

struct Fall {
    const char* term;
    Z ziel;
    const char* stelle;
    G art;
    // the limit as a fraction, or nullptr and its value
    const char* bruch;
    long double wert;
};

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

TEST(GrenzwertReihe, LimitsAgreeWithSymPy)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " at " + f.stelle + " " + std::to_string(static_cast<int>(f.ziel)));
        const auto start = std::chrono::steady_clock::now();
        const grenzwertReihe::TReihenGrenzwert g = grenzwertReihe::bestimmen(f.term, "x", f.ziel, f.stelle);
        const auto dauer = std::chrono::steady_clock::now() - start;
        EXPECT_LT(dauer, std::chrono::milliseconds(100));
        ASSERT_EQ(g.art, f.art);
        if (f.art != G::gExistiert)
            continue;
        if (f.bruch != nullptr) {
            EXPECT_TRUE(g.rational);
            EXPECT_EQ(g.bruch.get_str(), f.bruch);
        } else {
            EXPECT_FALSE(g.rational);
            EXPECT_LE(std::fabs(g.wert - f.wert), 4 * LDBL_EPSILON * std::fabs(f.wert)) << static_cast<double>(g.wert);
        }
    }
}

} // namespace

} // namespace test_grenzwertReiheTest
