#include "core/winkelKonstante.h"

#include "core/simptermclss.h"
#include "core/termclss.h"
#include "core/termclss_intern.h"
#include "simptermclssTestHilfe.h"
#include "termclssTestHilfe.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

namespace test_winkelKonstanteTest {

namespace {

// within n units of the last place of the reference
bool nahe(long double ist, long double soll, int n = 2)
{
    return std::fabs(ist - soll) <= n * LDBL_EPSILON * std::fabs(soll);
}

// The value of the term at x by every way of the evaluator: the point, a
// block of points, and the walk of the tree; all must agree.
struct TWerte {
    long double punkt = 0;
    int fehler = 0;
    int blockFehler = 0;
    int walkFehler = 0;
    long double block = 0;
    long double walk = 0;
};

// ziffern: the tree keeps the digits of typed numbers beyond 15 (as the
// simplifier's trees and those of the analysis tab do)
TWerte werte(const std::string& term, long double x, bool ziffern = false)
{
    auto baum = std::make_unique<TTermTree>(term);
    baum->ziffernBehalten = ziffern;
    baum->build();
    EXPECT_TRUE(baum->noError()) << term << ": " << baum->getErrorText();
    TWerte w;
    w.punkt = baum->treeValue(x);
    w.fehler = baum->termTreeError.number;
    std::vector<long double> xs(40, x);
    std::vector<long double> ys(xs.size());
    std::vector<int> fehler(xs.size());
    baum->treeValues(xs, ys, fehler);
    w.block = ys.back();
    w.blockFehler = fehler.back();
    w.walk = termintern::baumWert(*baum, baum->root, x, w.walkFehler);
    return w;
}

// sin, cos, tan and cot of typed arguments that 80 bits round (10^30 is
// 2^36 away from its 80-bit value) or that the unit reduces with its 66-bit
// pi (10^18, exact in 80 bits): the value of the exact argument, rounded
// once, by every way of the evaluator and in the simplifier's leaf; so
// near a zero of sin, where the unit's reduction loses digits. The same
// argument written at other scales (10^39*10^(-9), 10^18*10^12) has the
// same value. References from mpmath at 800 digits.
TEST(WinkelKonstante, ValuesOfLargeTypedArgumentsComeFromTheirExactValue)
{
    const long double cos30 = -0.9959311944053957023942486L;
    const long double sin30 = -0.09011690191213805803038643L;
    const struct {
        const char* term;
        long double soll;
    } faelle[] = {
        {"cos(10^30)", cos30},
        {"sin(10^30)", sin30},
        {"tan(10^30)", 0.09048506806330217256622314L},
        {"cot(10^30)", 11.05154719340447478515849L},
        {"cos(1000000000000000000000000000000)", cos30},
        {"cos(10^39*10^(-9))", cos30},
        {"sin(10^18*10^12)", sin30},
        {"cos(10^300)", -0.1682144443742450728518757L},
        {"sin(-7*10^299)", -0.6186989427135931665468356L},
        {"cos(123456789012345678901234567890)", -0.2656231754677682447010952L},
        {"tan(1,5*10^25)", -0.3208419939800739502073823L},
        {"sin(10^18)", -0.992969320740405076209553L},
        {"cot(10^22)", -0.6139571270529418503947478L},
        {"sin(355)", -0.00003014435335948844921433028L},
        {"cos(0,1)", 0.995004165278025766095562L},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        for (const long double x : {0.0L, 1e-9L, 1e12L}) {
            const TWerte w = werte(std::string("x*0+") + f.term, x, true);
            EXPECT_EQ(w.fehler, 0);
            EXPECT_EQ(w.walkFehler, 0);
            EXPECT_EQ(w.blockFehler, 0);
            EXPECT_TRUE(nahe(w.punkt, f.soll)) << static_cast<double>(w.punkt);
            EXPECT_EQ(w.block, w.punkt);
            EXPECT_EQ(w.walk, w.punkt);
        }
        RandomSeed(7);
        auto s = gebaut(f.term);
        s->simplify();
        ASSERT_TRUE(s->noError()) << s->getErrorText();
        long double z = 0;
        ASSERT_TRUE(s->istZahl(s->root, z)) << s->gettermstring(TZahlDarstellung::alsDezimalZahl);
        EXPECT_TRUE(nahe(z, f.soll)) << static_cast<double>(z);
    }
}

// An argument whose value is not known exactly (pi, a root) and that
// reaches 2^64, where the 80-bit spacing exceeds 1, is refused with its
// message (so is a typed number of more than 15 digits in a tree that
// keeps only 15), and so is a typed one beyond 10^300, the range of every
// input; the simplifier leaves such a call as it is. Below 2^64 such an
// argument keeps the value of the rules, and beyond the 80-bit range the
// overflow stands.
TEST(WinkelKonstante, ArgumentsThatGiveNoValueAreRefused)
{
    const struct {
        const char* term;
        int fehler;
    } faelle[] = {
        {"cos(pi*10^30)", fehlerWinkelArgument},
        {"sin(sqrt(2)*10^20)", fehlerWinkelArgument},
        {"cos(123456789012345678901234567890)", fehlerWinkelArgument},
        {"x+tan(e^50)", fehlerWinkelArgument},
        {"x+cos(10^4000)", 50},
        {"sin(-10^301)*x", 50},
        {"cos(pi*10^15)", 0},
        {"sin(10^5000)", 12},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const TWerte w = werte(f.term, 1);
        EXPECT_EQ(w.fehler, f.fehler);
        EXPECT_EQ(w.blockFehler, f.fehler);
        EXPECT_EQ(w.walkFehler, f.fehler);
        if (f.fehler == 0) {
            EXPECT_EQ(w.walk, w.punkt);
        }
        RandomSeed(7);
        auto s = gebaut(f.term);
        s->simplify();
        if (f.fehler != 0 && f.fehler != 12 && std::string(f.term).find("123") == std::string::npos) {
            EXPECT_TRUE(s->noError()) << s->getErrorText();
            EXPECT_NE(s->gettermstring(TZahlDarstellung::alsDezimalZahl).find('('), std::string::npos);
        }
    }
    EXPECT_EQ(TTermTree::errorText(fehlerWinkelArgument),
              "Das Argument einer Winkelfunktion ist so groß, dass sein Wert nicht genau genug bekannt ist, "
              "um den Funktionswert zu berechnen");
}

} // namespace

} // namespace test_winkelKonstanteTest
