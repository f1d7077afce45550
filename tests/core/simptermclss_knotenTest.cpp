/*
 * Checks the single steps of the term simplifier by building a small tree from text, running one
 * operation of P on a node and comparing either the tree in prefix form, where a-b reads -(a,b),
 * or the error number that the tree keeps. Other cases run the whole of simplify and compare its
 * value or text, to show that folded constants carry their full value from one step to the next.
 * Numbers are written with a decimal comma in input and output alike. RandomSeed goes before
 * simplify so that a run can be repeated.
 */
#include "core/simptermclss.h"

#include "core/baseClss.h"
#include "simptermclssTestHilfe.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace test_simptermclss_knotenTest {

namespace {

using P = TSimpTermTreePruefer;

TEST(SimpKnoten, ExtendKnotenWritesTheGeneralNumberText)
{
    struct Fall {
        long double wert;
        const char* text;
    };
    // 2/3 is cut to 15 digits with the last one rounded up to 7, and negative zero is written
    // without its sign.
    const std::vector<Fall> faelle{
        {-1, "-1"}, {0.5L, "0,5"}, {-0.0L, "0"}, {1e20L, "1E20"}, {2.0L / 3.0L, "0,666666666666667"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        std::unique_ptr<TBinTreeNode> blatt(TSimpTermTree::zahlBlatt(f.wert));
        EXPECT_EQ(form(blatt.get()), f.text);
    }
}

// The node of the whole term is folded; the leaf text or the error is read.
struct VerknuepfFall {
    const char* term;
    const char* ergebnis; // the tree afterwards
    // 0 means that the fold succeeded; otherwise ergebnis is the unfolded node.
    int fehler;
};

TEST(SimpKnoten, ZahlenVerknuepfenFoldsOrReportsAndLeavesTheNode)
{
    // Trailing zeros are dropped after rounding to 15 digits: the root of 2 becomes
    // 1,41421356237310 and is shown as 1,4142135623731. A negative base is accepted with a whole
    // exponent, so (-2)^(-2) gives 1/4, while (-8)^0,5 has no real value and ends in error 12. A
    // negative power of 0 counts as a division by 0 and gives error 1.
    const std::vector<VerknuepfFall> faelle{
        {"3+4", "7", 0},
        {"2-5", "-3", 0},
        {"0,1*30", "3", 0}, // rounded next to the integer
        {"7/2", "3,5", 0},
        {"2*pi", "6,28318530717959", 0},
        {"e-e", "0", 0},
        {"7/0", "/(7,0)", 1},
        {"0^0", "^(0,0)", 4},
        {"0^(-2)", "^(0,-2)", 1},
        {"0^3", "0", 0},
        {"1^7", "1", 0},
        {"1^(-0,5)", "1", 0},
        {"(-8)^0,5", "^(-8,0,5)", 12},
        {"(-2)^3", "-8", 0},
        {"(-2)^(-2)", "0,25", 0},
        {"2^0,5", "1,4142135623731", 0},
        {"10^5000", "^(10,5000)", 9},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        ASSERT_TRUE(t->noError());
        P::zahlenVerknuepfen(*t, t->root);
        EXPECT_EQ(form(t->root), f.ergebnis);
        EXPECT_EQ(t->simpTermTreeError.number, f.fehler);
    }
}

TEST(SimpKnoten, ZahlenVerknuepfenOnExtremeValues)
{
    struct Fall {
        long double links;
        const char* op;
        long double rechts;
        int fehler;
    };
    // The overflow rows fit a long double whose largest value is near 1,19E4932: each 1e4932 can
    // be held, but their sum of 2e4932 cannot. Both tiny divisors are accepted, since 7/1e-101 is
    // just 7e101.
    const std::vector<Fall> faelle{
        {7, "/", 0, 1},
        {7, "/", 1e-101L, 0}, // a tiny divisor is a value
        {7, "/", 1e-99L, 0},
        {1e4000L, "*", 1e4000L, 9}, // an overflow is reported, never written as a leaf
        {1e4932L, "+", 1e4932L, 9},
        // an underflow of numbers other than 0 is reported, never written as 0
        {1e-4000L, "*", 1e-4000L, TSimpTermTree::fehlerBereich},
    };
    TSimpTermTree t("", TOption{});
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.op);
        // All cases share this tree, and a pending error stops the fold, so without the reset the
        // first failing case would block those after it.
        t.resetError();
        // Built by hand, so the operands reach the fold as values and not through parsed text.
        TBinTreeNode* b = new TBinTreeNode(TSimpTermTree::zahlBlatt(f.links), new TString(f.op),
                                           TSimpTermTree::zahlBlatt(f.rechts));
        const std::string vorher = form(b);
        P::zahlenVerknuepfen(t, b);
        EXPECT_EQ(t.simpTermTreeError.number, f.fehler);
        // After an error the node must read as before; after a success it has become a leaf, so
        // its operands are gone.
        if (f.fehler != 0)
            EXPECT_EQ(form(b), vorher);
        else
            EXPECT_EQ(b->left, nullptr);
        delete b;
    }
}

TEST(SimpKnoten, ZahlenVerknuepfenKeepsTheFirstError)
{
    auto t = gebaut("4/2");
    // 4/2 would fold to 2 without trouble, so the unchanged node shows that the pending error
    // alone stops the fold.
    t->simpTermTreeError = TError{4, 0};
    P::zahlenVerknuepfen(*t, t->root);
    EXPECT_EQ(form(t->root), "/(4,2)");
    EXPECT_EQ(t->simpTermTreeError.number, 4);
}

TEST(SimpKnoten, GanzzahlRundenSnapsOnlyWithinTheIntegerRange)
{
    TSimpTermTree t("", TOption{});
    // A distance of 1e-14 from -2 is taken as rounding noise, while 2.0001 is too far from 2 to be
    // moved. Zero is the exception: 2.8e-14 lies about as close to it and still has to stay.
    EXPECT_EQ(P::ganzzahlRunden(t, -2.0L - 1e-14L), -2.0L);
    EXPECT_EQ(P::ganzzahlRunden(t, 2.0001L), 2.0001L);
    EXPECT_EQ(P::ganzzahlRunden(t, 2.5L), 2.5L);
    EXPECT_EQ(P::ganzzahlRunden(t, 6e9L), 6e9L); // beyond the 32-bit range
    EXPECT_EQ(P::ganzzahlRunden(t, 1e30L), 1e30L);
    // NaN has no nearest integer and must come back as NaN.
    EXPECT_TRUE(std::isnan(P::ganzzahlRunden(t, NAN)));
    // a small value is itself, not a rounding error of 0
    EXPECT_EQ(P::ganzzahlRunden(t, 2.8e-14L), 2.8e-14L);
    EXPECT_EQ(P::ganzzahlRunden(t, -1e-40L), -1e-40L);
    EXPECT_EQ(P::ganzzahlRunden(t, 0.0L), 0.0L);
}

// Folded constants keep their value however small; only what is left of
// a sum of larger operands is a rounding error.
TEST(SimpKnoten, SmallConstantsAreNotSnappedToZero)
{
    TOption quotientAlsProdukt;
    quotientAlsProdukt.quotientInProduktVerwandeln = true;
    struct Fall {
        const char* term;
        TOption option;
        long double x;
        long double wert;
    };
    // 0,5^45 is about 2,84E-14; were it snapped to 0 on folding, the product with 10^20 would be 0
    // and not 2842170,94. 2^(-52), about 2,2E-16, would be lost in the same way. In the last row
    // the remainder of 0,1+0,2-0,3 must vanish beside x.
    const std::vector<Fall> faelle{
        {"0,5^45*10^20", {}, 0, 2842170.943040400743L},
        {"x^52*2^(-52)", {}, 2, 1},
        {"(x/2)^45", quotientAlsProdukt, 2, 1},
        {"tanh(86,05)*(0+x)", quotientAlsProdukt, 3, 3},
        {"10^(-20)*x+x", {}, 1, 1 + 1e-20L},
        {"0,1+0,2-0,3+x", {}, 1, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        RandomSeed(1);
        auto t = gebaut(f.term, f.option);
        t->simplify();
        ASSERT_TRUE(t->noError());
        // The tolerance is relative to the expected value, so wert must not be 0; the sum that
        // ends in 0 is compared as text below.
        EXPECT_NEAR(static_cast<double>(t->treeValue(f.x)), static_cast<double>(f.wert),
                    1e-12 * std::fabs(static_cast<double>(f.wert)));
    }
    RandomSeed(1);
    auto t = gebaut("0,1+0,2-0,3");
    t->simplify();
    EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), "0");
}

// A folded number goes on with its value, not with the 15 digits of its
// leaf's text: what is left of 1/3-0,3 is a thirtieth, not 0,033333333333333,
// and e/3 rounds to the nearest 15 digits. The texts stay the general texts.
TEST(SimpKnoten, FoldedNumbersGoOnWithTheirValues)
{
    struct Fall {
        const char* term;
        const char* dezimal;
    };
    // Going on with 15 digits would show: 0,033333333333333*3 is 0,099999999999999 and not 0,1,
    // and 2,71828182845905/3 would end in 683 where e/3 ends in 682.
    const std::vector<Fall> faelle{
        {"(1/3-0,3)*3", "0,1"},
        {"(1/7-0,1)*7+0,3", "0,6"},
        {"1/3*x", "0,333333333333333*x"},
        {"e/3", "0,906093942819682"},
        {"(2-pi)^3", "-1,48776211684119"},
        {"0,1*3", "0,3"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        RandomSeed(1);
        auto t = gebaut(f.term);
        t->simplify();
        ASSERT_TRUE(t->noError());
        EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.dezimal);
    }
    // the leaf of 1/3 reads as 1/3; a leaf made from 0,3 up to rounding
    // noise reads as its text
    std::unique_ptr<TBinTreeNode> drittel(TSimpTermTree::zahlBlatt(1.0L / 3.0L));
    std::unique_ptr<TBinTreeNode> nahe(TSimpTermTree::zahlBlatt(0.3L + 1e-19L));
    TSimpTermTree t("", TOption{});
    EXPECT_EQ(form(drittel.get()), "0,333333333333333");
    EXPECT_EQ(t.nodeToFloat(drittel.get()), 1.0L / 3.0L);
    EXPECT_EQ(t.nodeToFloat(nahe.get()), 0.3L);
    // a copy keeps the value, a new token drops it
    std::unique_ptr<TBinTreeNode> kopie(drittel->copy());
    EXPECT_EQ(t.nodeToFloat(kopie.get()), 1.0L / 3.0L);
    // If the old value survived the new token, the leaf would read 0,25 and still be computed as a
    // third.
    kopie->update(std::string("0,25"));
    EXPECT_EQ(t.nodeToFloat(kopie.get()), 0.25L);
}

TEST(SimpKnoten, LiftingKeepsThePartAndFreesTheRest)
{
    struct Fall {
        const char* term;
        // The node is passed as a reference to its pointer, so an operation can put the lifted
        // part in the place of the node, even at the root.
        void (*operation)(TSimpTermTree&, TBinTreeNode*&);
        const char* ergebnis;
    };
    const std::vector<Fall> faelle{
        {"a+b", P::linkenTeilbaumHochziehen, "a"},
        {"a+b", P::rechtenTeilbaumHochziehen, "b"},
        {"(a*c)+b", P::linkenLinkenEnkelHochziehen, "a"},
        {"a+(b*c)", P::rechtenRechtenEnkelHochziehen, "c"},
        {"a+(b*c)", P::rechtenLinkenEnkelHochziehen, "b"},
        {"a", P::linkenTeilbaumHochziehen, "a"}, // nothing to keep: unchanged
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        f.operation(*t, t->root);
        EXPECT_EQ(form(t->root), f.ergebnis);
    }

    auto t = gebaut("a+b");
    // The replacement goes through the parent's pointer, so the sum above sees the new leaf at
    // once; the swap then exchanges the two operands of that same sum.
    P::durchBlattErsetzen(*t, t->root->right, "7");
    EXPECT_EQ(form(t->root), "+(a,7)");
    P::vertauschen(*t, t->root->left, t->root->right);
    EXPECT_EQ(form(t->root), "+(7,a)");
}

TEST(SimpKnoten, NodeTests)
{
    auto t = gebaut("1");
    struct Fall {
        const char* term;
        bool ohneVariable;
        const char* betrag;
    };
    // A function node has the token "(", its name on the left and its argument on the right, which
    // is why betragText gives "(" for sin(2). Such a node does not pass as ohneVariable even with
    // a constant argument, while pi and e do. Only the sign of a number is dropped: -3,5 gives
    // 3,5.
    const std::vector<Fall> faelle{
        {"2*pi+1", true, "+"}, {"sin(2)", false, "("}, {"2*x", false, "*"},
        {"-3,5", true, "3,5"}, {"e", true, "e"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto b = gebaut(f.term);
        EXPECT_EQ(P::ohneVariable(*t, b->root), f.ohneVariable);
        EXPECT_EQ(P::betragText(*t, b->root), f.betrag);
    }
    EXPECT_TRUE(P::ohneVariable(*t, nullptr));

    auto abs = gebaut("abs(x)");
    EXPECT_TRUE(P::istFunktion(*t, abs->root, TKindOfFunction::abs));
    EXPECT_FALSE(P::istFunktion(*t, abs->root, TKindOfFunction::sinus));
    // The right child of abs(x) is the argument x, not the function.
    EXPECT_FALSE(P::istFunktion(*t, abs->root->right, TKindOfFunction::abs));
}

TEST(SimpKnoten, NegativerFaktorIsTheLeftmostFactorOfTheChain)
{
    auto t = gebaut("1");
    struct Fall {
        const char* term;
        const char* faktor; // nullptr: none
    };
    // The search follows left operands of products only: (-3*x)*y leads to -3, but (x*(-3))*y
    // leads to x, and the -3 on the right is not considered. A lone -2 or a sum is no product and
    // gives nullptr.
    const std::vector<Fall> faelle{
        {"(-3*x)*y", "-3"}, {"(x*(-3))*y", nullptr}, {"-2*x", "-2"},
        {"-2", nullptr},    {"-2+x", nullptr},       {"(3*x)*y", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto b = gebaut(f.term);
        const TBinTreeNode* n = P::negativerFaktor(*t, b->root);
        if (f.faktor == nullptr)
            EXPECT_EQ(n, nullptr);
        else
            EXPECT_EQ(form(n), f.faktor);
    }
    EXPECT_EQ(P::negativerFaktor(*t, nullptr), nullptr);
}

TEST(SimpKnoten, PowersOfProductsAreDistributedAndCollected)
{
    struct Fall {
        const char* term;
        bool verteilen; // else collect
        const char* ergebnis;
    };
    // Splitting a root needs factors of known sign: for x=y=-1, (x*y)^0,5 is 1, but (-1)^0,5 has
    // no real value. A positive number such as 2 or pi may be split off from x; a whole exponent
    // allows any signs. One call splits one product only, so a*c stays together under its power of
    // 3.
    const std::vector<Fall> faelle{
        {"(2*x)^3", true, "*(^(2,3),^(x,3))"},
        {"((a*c)*d)^3", true, "*(^(*(a,c),3),^(d,3))"},
        // not distributable: both factors may be negative
        {"((a*c)*d)^n", true, "^(*(*(a,c),d),n)"},
        {"(-2*x)^0,5", true, "^(*(-2,x),0,5)"},
        {"(x*cos(x))^0,5", true, "^(*(x,((cos,x)),0,5)"},
        {"(x^2*y)^0,5", true, "^(*(^(x,2),y),0,5)"},
        {"(x^2*abs(y))^0,5", true, "*(^(^(x,2),0,5),^(((abs,y),0,5))"},
        {"(x*pi)^(-0,5)", true, "*(^(x,-0,5),^(pi,-0,5))"},
        {"(-2*x)^2", true, "*(^(-2,2),^(x,2))"},
        {"(2*x)^0,5", true, "*(^(2,0,5),^(x,0,5))"},
        {"(x+1)^2", true, "^(+(x,1),2)"},
        {"x^2*y^3", false, "^(*(x,y),3)"},
        {"x^2*y", false, "*(^(x,2),y)"},
    };
    auto t = gebaut("1");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto b = gebaut(f.term);
        if (f.verteilen)
            P::potenzVerteilenKnoten(*t, b->root);
        else
            P::potenzenZusammenfassenKnoten(*t, b->root);
        EXPECT_EQ(form(b->root), f.ergebnis);
    }
    // -2 is negative and x may be too, so an unknown exponent forbids the split; with 3 it is
    // allowed, as (-2*x)^3 equals (-2)^3*x^3.
    auto n = gebaut("(-2*x)^y");
    EXPECT_TRUE(P::potenzNichtVerteilbar(*t, n->root));
    auto g = gebaut("(-2*x)^3");
    EXPECT_FALSE(P::potenzNichtVerteilbar(*t, g->root));
}

TEST(SimpKnoten, SameValueUsesTheDefaultOrTheGivenTolerance)
{
    // The default tolerance grows with the operands: 1e20 and 1e20+1000 differ by only 1e-17 of
    // their size and count as equal. Next to 0 no such ratio helps, yet 1e-16 is still accepted as
    // 0.
    EXPECT_TRUE(P::sameValue(1, 1 + 1e-17L));
    EXPECT_FALSE(P::sameValue(1, 1 + 1e-15L));
    EXPECT_TRUE(P::sameValue(0, 1e-16L));
    EXPECT_TRUE(P::sameValue(1e20L, 1e20L + 1000));
    EXPECT_TRUE(P::sameValue(2, 2 + 1e-14L, 1e-13L));
    EXPECT_FALSE(P::sameValue(2, 2 + 1e-12L, 1e-13L));
}

} // namespace

}  // namespace test_simptermclss_knotenTest
