// Limits decided on values with many digits: classic indeterminate forms
// against the values SymPy gives, and the verdicts that are no value
// (infinity, no limit, not defined, undecided).

#include "calculus/genauerGrenzwert.h"

#include "symbolic/Difftermclss.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace test_genauerGrenzwertTest {

namespace {

using G = TGrenzWertArt;
using Z = genauerGrenzwert::TZiel;

std::unique_ptr<TDiffTermTree> baum(const std::string& text)
{
    auto b = std::make_unique<TDiffTermTree>(text, "", TOption{});
    b->build();
    EXPECT_TRUE(b->noError()) << text;
    return b;
}

// Z::rechts with beide: the same limit from the left is expected too.
struct Fall {
    const char* term;
    Z ziel;
    long double stelle;
    G art;
    // The exact limit as text for a fraction; for other limits the value.
    const char* text;
    long double wert;
    bool beide = false;
};

// Expected values from SymPy's limit().
const Fall klassiker[] = {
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

TEST(GenauerGrenzwert, ClassicLimitsAgreeWithSymPy)
{
    for (const Fall& f : klassiker) {
        for (const Z ziel : {f.ziel, Z::links}) {
            if (ziel == Z::links && (!f.beide || f.ziel != Z::rechts))
                continue;
            SCOPED_TRACE(std::string(f.term) + (ziel == Z::links ? " von links" : ""));
            const auto t = baum(f.term);
            const TGenauerGrenzwert g = genauerGrenzwert::bestimmen(*t, nullptr, ziel, f.stelle);
            EXPECT_EQ(g.art, f.art);
            if (f.art != G::gExistiert)
                continue;
            if (f.text != nullptr) {
                EXPECT_TRUE(g.rational);
                EXPECT_EQ(g.text(), f.text);
            } else {
                EXPECT_FALSE(g.rational) << g.text();
                EXPECT_NEAR(static_cast<double>(g.wert), static_cast<double>(f.wert),
                            4e-16 * std::fabs(static_cast<double>(f.wert)));
            }
        }
    }
}

TEST(GenauerGrenzwert, VerdictsWithoutAValue)
{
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
        EXPECT_EQ(genauerGrenzwert::bestimmen(*t, nullptr, f.ziel, f.stelle).art, f.art);
    }
    // At the typed point 0,1 (one tenth exactly) ln(10*x) vanishes; at
    // its 80-bit value it does not.
    const auto l = baum("ln(10*x)/(x-0,1)");
    const TGenauerGrenzwert zehntel =
        genauerGrenzwert::bestimmen(*l, nullptr, Z::rechts, 0.1L, mpq_class(1, 10));
    EXPECT_EQ(zehntel.art, G::gExistiert);
    EXPECT_EQ(zehntel.text(), "10");
    const auto sinus = baum("sin(x)/(x-pi)");
    EXPECT_EQ(genauerGrenzwert::bestimmen(*sinus, nullptr, Z::links, 3.14159265358979323846L).text(), "-1");

    const auto s = baum("sign(x-1)");
    EXPECT_EQ(genauerGrenzwert::bestimmen(*s, nullptr, Z::links, 1).text(), "-1");
    EXPECT_EQ(genauerGrenzwert::bestimmen(*s, nullptr, Z::rechts, 1).text(), "1");
}

// Values that creep towards their limit like 1/ln: the fit of the last
// values finds it, when it is 0 or a simple fraction.
TEST(GenauerGrenzwert, SlowLogarithmicApproach)
{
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
        const TGenauerGrenzwert g = genauerGrenzwert::bestimmen(*t, nullptr, f.ziel, 0);
        EXPECT_EQ(g.art, G::gExistiert);
        EXPECT_EQ(g.text(), f.text);
    }
}

// Approaches slower than any power of ln(x), or to a value that is no
// simple fraction: no fit is proof enough, the limit stays undecided.
TEST(GenauerGrenzwert, SlowerApproachesStayUndecided)
{
    for (const char* term : {"ln(x)/(ln(x)+ln(ln(x)))", "1+1/ln(ln(x))", "1/ln(x)+sqrt(2)"}) {
        const auto t = baum(term);
        EXPECT_EQ(genauerGrenzwert::bestimmen(*t, nullptr, Z::plusUnendlich, 0).art, G::gnichtbestimmt) << term;
    }
}

// The same limit in other units: a factor of 10^(-12) or 10^12 scales the
// limit and nothing else.
TEST(GenauerGrenzwert, ScaledTermsKeepTheirLimit)
{
    const auto klein = baum("10^(-12)*(1-cos(x))/x^2");
    const TGenauerGrenzwert k = genauerGrenzwert::bestimmen(*klein, nullptr, Z::rechts, 0);
    EXPECT_EQ(k.art, G::gExistiert);
    EXPECT_NEAR(static_cast<double>(k.wert), 5e-13, 1e-27);
    const auto gross = baum("10^12*(sqrt(x^2+x)-x)");
    const TGenauerGrenzwert g = genauerGrenzwert::bestimmen(*gross, nullptr, Z::plusUnendlich, 0);
    EXPECT_EQ(g.art, G::gExistiert);
    EXPECT_EQ(g.text(), "500000000000");
}

TEST(GenauerGrenzwert, IndeterminateForms)
{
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
        EXPECT_EQ(genauerGrenzwert::unbestimmteForm(*t, f.ziel, 0), f.form) << f.term;
    }
}

} // namespace

}  // namespace test_genauerGrenzwertTest
