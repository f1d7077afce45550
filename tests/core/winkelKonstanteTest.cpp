#include "core/winkelKonstante.h"

#include "core/exakteZahl.h"
#include "core/simptermclss.h"
#include "core/termclss.h"
#include "core/termclss_intern.h"
#include "simptermclssTestHilfe.h"
#include "termclssTestHilfe.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <unordered_map>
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


// The exact value of a constant subtree: in a tree built with its typed
// numbers, each number with all its digits as typed (factorials too); in
// any other tree, a leaf's text only where it is the leaf's value. A
// subtree with anything but numbers, + - * / and whole powers, without a
// value, or beyond the bounds of the work has none.
TEST(WinkelKonstante, ExactValueOfAConstantSubtree)
{
    const auto bruch = [](const char* text) {
        mpq_class q(text);
        q.canonicalize();
        return q;
    };
    const struct {
        const char* term;
        std::optional<mpq_class> soll;
    } faelle[] = {
        {"1/3-0,333333333333333333333", bruch("1/3000000000000000000000")},
        {"-(2^(1+1))*10^(-9)+5!", bruch("119999999996/1000000000")},
        {"(1/3)^(-40)", bruch("12157665459056928801")},
        {"10^300*10^(-300)", bruch("1")},
        {"0^3", bruch("0")},
        // (0^0, a division by 0 on the way, a power with a broken exponent)
        {"(0^(1-1))", std::nullopt},
        {"1/(1-1)", std::nullopt},
        {"4^(1/2)", std::nullopt},
        {"2^20001", std::nullopt},
        {"3^30000", std::nullopt},
        {"pi-pi", std::nullopt},
        {"sqrt(4)", std::nullopt},
        {"x-x", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        TTermTree baum(f.term);
        std::unordered_map<const TBinTreeNode*, std::string> getippt;
        if (!mitGetipptenZahlenBauen(baum, getippt)) {
            EXPECT_FALSE(f.soll);
            continue;
        }
        EXPECT_EQ(exakterKonstantenWert(baum, baum.root, &getippt), f.soll);
    }
    // (a leaf keeps 15 digits of a longer typed number; its typed text has
    // them all)
    TTermTree gerundet("0,1000000000000000000001*3");
    std::unordered_map<const TBinTreeNode*, std::string> getippt;
    ASSERT_TRUE(mitGetipptenZahlenBauen(gerundet, getippt));
    EXPECT_EQ(exakterKonstantenWert(gerundet, gerundet.root, &getippt),
              bruch("3000000000000000000003/10000000000000000000000"));
    // (a text the general number text made of a rounded value, and a leaf
    // marked as computed from inexact data, have no exact value)
    TTermTree drittel("0,333333333333333*3");
    drittel.build();
    ASSERT_TRUE(drittel.noError());
    EXPECT_FALSE(exakterKonstantenWert(drittel, drittel.root));
    TTermTree zehntel("0,1*3");
    zehntel.build();
    ASSERT_TRUE(zehntel.noError());
    EXPECT_EQ(exakterKonstantenWert(zehntel, zehntel.root), bruch("3/10"));
    TTermTree::ungenauMarkieren(zehntel.root->left);
    EXPECT_FALSE(exakterKonstantenWert(zehntel, zehntel.root));
}

} // namespace

} // namespace test_winkelKonstanteTest
