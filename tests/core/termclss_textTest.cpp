/*
 * Checks how a term tree writes itself back as text and how it answers questions about its nodes:
 * numbers, constants, variables, relations and function calls. Most tests walk a table, get each
 * tree from gebauterTerm and compare the results with literals. The number predicates are instead
 * handed single nodes made from a text, so no parsing of a whole term comes between the text and
 * the answer. Rows share their assertion lines, so the text of the row goes into the trace to tell
 * failures apart.
 */
#include "core/termclss.h"

#include "termclssTestHilfe.h"

#include "core/baseClss.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace test_termclss_textTest {

namespace {

TEST(TermText, writesTermsWithFewestParentheses)
{
    // Both texts are written from the same tree. The fraction form changes only some decimals:
    // 0,75 becomes (3/4) and 2,5 becomes (5/2), while 0,1234 stays a decimal in both columns.
    struct Fall {
        const char* eingabe;
        const char* dezimal;
        const char* bruch;
    };
    // Parentheses stay where dropping them would change the shape of the tree, even if the value
    // is the same, as in x+(y+z). Powers group from the left: (x^2)^3 may be written x^2^3, but
    // x^(2^3) may not. With x = 2 the first is 64 and the second 256.
    const Fall faelle[] = {
        {"x+(y+z)", "x+(y+z)", "x+(y+z)"},
        {"x+y+z", "x+y+z", "x+y+z"},
        {"x-(y-z)", "x-(y-z)", "x-(y-z)"},
        {"(x^2)^3", "x^2^3", "x^2^3"},
        {"x^(2^3)", "x^(2^3)", "x^(2^3)"},
        {"(-3)^2", "(-3)^2", "(-3)^2"},
        {"(-3)/x", "(-3)/x", "(-3)/x"},
        {"-3*x", "-3*x", "-3*x"},
        {"-(a+b)", "-(a+b)", "-(a+b)"},
        {"1*x", "x", "x"},
        {"x-(-2*y)", "x-(-2*y)", "x-(-2*y)"},
        {"x+(-3)", "x+(-3)", "x+(-3)"},
        {"x^(-2)", "x^(-2)", "x^(-2)"},
        {"-x^2", "-x^2", "-x^2"},
        {"2*sin(x)", "2*sin(x)", "2*sin(x)"},
        {"sin(x)*2", "sin(x)*2", "sin(x)*2"},
        {"x*sin(x)^2", "x*sin(x)^2", "x*sin(x)^2"},
        {"x+1=0", "x+1=0", "x+1=0"},
        {"x<=2y", "x<=2*y", "x<=2*y"},
        {"0,75", "0,75", "(3/4)"},
        {"0,75*x", "0,75*x", "(3/4)*x"},
        {"x*0,75", "x*0,75", "x*(3/4)"},
        {"-0,75", "-0,75", "(-3/4)"},
        {"2,5+x", "2,5+x", "(5/2)+x"},
        {"0,1234", "0,1234", "0,1234"},
        {"2x+3y", "2*x+3*y", "2*x+3*y"},
        {"(x+1)(x-1)", "(x+1)*(x-1)", "(x+1)*(x-1)"},
        {"(x+1)/(x-1)", "(x+1)/(x-1)", "(x+1)/(x-1)"},
        {"x/(y*z)", "x/(y*z)", "x/(y*z)"},
        {"x/y*z", "x/y*z", "x/y*z"},
        {"sec(x)", "1/cos(x)", "1/cos(x)"},
        {"log2(8)", "ln(8)/ln(2)", "ln(8)/ln(2)"},
        {"sqrt3(x)", "sqrt3(x)", "sqrt3(x)"},
        {"exp(x)", "e^x", "e^x"},
        {"0,00001*x", "10^(-5)*x", "(1/100000)*x"},
        // a number in exponent form binds like a product
        {"x*0,00001", "x*(10^(-5))", "x*((1/100000))"},
        {"10000000000000000+x", "10^16+x", "10^16+x"},
        {"x*10000000000000000", "x*(10^16)", "x*(10^16)"},
        {"5!", "120", "120"},
        // a factorial beyond 15 digits is shown in the power-of-ten form, never with E
        {"20!*x", "2,43290200817664*10^18*x", "2,43290200817664*10^18*x"},
        {"x+1000!", "x+4,02387260077094*10^2567", "x+4,02387260077094*10^2567"},
        // right operands that begin with a minus keep their parentheses
        {"x-(-0,00001)", "x-(-10^(-5))", "x-(-1/100000)"},
        {"y+(-x/2*z)", "y+(-x/2*z)", "y+(-x/2*z)"},
        {"y-(-3x/2/z)", "y-(-3*x/2/z)", "y-(-3*x/2/z)"},
        {"y^(-0,00001)", "y^(-10^(-5))", "y^((-1/100000))"},
        // a tiny leaf is never written 0, in neither form
        {"x/0,00000000000000001", "x/(10^(-17))", "x/(10^(-17))"},
        {"x/(-0,000000000000000025)", "x/(-2,5*10^(-17))", "x/(-2,5*10^(-17))"},
        // with its digits, rounded as the decimal text rounds, not cut
        {"x/0,0000000000000000213157871583336", "x/(2,13157871583336*10^(-17))",
         "x/(2,13157871583336*10^(-17))"},
        {"0,000000000000000035123456789*x^14", "3,5123456789*10^(-17)*x^14", "3,5123456789*10^(-17)*x^14"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        auto baum = gebauterTerm(f.eingabe);
        // ASSERT ends the whole test here, since a term with an error has no text worth comparing;
        // the rows after it are then not run.
        ASSERT_TRUE(baum->noError()) << baum->getErrorText();
        EXPECT_EQ(baum->gettermstring(TZahlDarstellung::alsDezimalZahl), f.dezimal);
        EXPECT_EQ(baum->gettermstring(TZahlDarstellung::alsBruch), f.bruch);
    }
    // a leaf below the decimal text's cut at 10^(-200)
    auto winzig = gebauterTerm("x/0," + std::string(249, '0') + "1");
    // The comma is followed by 249 zeros and a 1, so the 1 stands at decimal place 250 and both
    // forms must give 10^(-250).
    ASSERT_TRUE(winzig->noError()) << winzig->getErrorText();
    EXPECT_EQ(winzig->gettermstring(TZahlDarstellung::alsDezimalZahl), "x/(10^(-250))");
    EXPECT_EQ(winzig->gettermstring(TZahlDarstellung::alsBruch), "x/(10^(-250))");
    TTermTree leer("");
    EXPECT_EQ(leer.gettermstring(TZahlDarstellung::alsDezimalZahl), "");
}

// gettermstring writes the whole subtree below the node it is given, getMyString only the node
// itself, so the root gives just "*". The subtree x+1 comes without the parentheses it has inside
// the product, because they depend on the parent. nodeToStr takes no form and gives the decimal
// text.
TEST(TermText, subtreesAndSingleNodes)
{
    auto baum = gebauterTerm("2,5*(x+1)");
    EXPECT_EQ(baum->gettermstring(baum->root->right, TZahlDarstellung::alsDezimalZahl), "x+1");
    EXPECT_EQ(baum->getMyString(baum->root->left, TZahlDarstellung::alsBruch), "(5/2)");
    EXPECT_EQ(baum->getMyString(baum->root, TZahlDarstellung::alsBruch), "*");
    EXPECT_EQ(baum->nodeToStr(baum->root->left), "2,5");
}

TEST(TermNodes, numberPredicates)
{
    // columns: istZahl, istNegativeZahl, istPositiveZahl, istZahlOderKonstante,
    // istPositiveGanzeZahl, istNegativeGanzeZahl, istGeradeZahl, istUngeradeZahl
    struct Fall {
        const char* text;
        bool zahl, negativ, positiv, zahlOderKonstante, posGanz, negGanz, gerade, ungerade;
        // Compared only where zahlOderKonstante is true, so the 0 in the rows for x and + is a
        // filler.
        long double wert;
    };
    // 0 has no sign here: it is neither negative nor positive, yet even. 2,5 is false in all four
    // whole-number columns. 2147483648 is one more than a 32-bit int can hold, which is why whole
    // numbers are read into a std::int64_t.
    const Fall faelle[] = {
        {"4", true, false, true, true, true, false, true, false, 4},
        {"-3", true, true, false, true, false, true, false, true, -3},
        {"0", true, false, false, true, false, false, true, false, 0},
        {"2,5", true, false, true, true, false, false, false, false, 2.5L},
        {"-0,5", true, true, false, true, false, false, false, false, -0.5L},
        {"2147483648", true, false, true, true, true, false, true, false, 2147483648.0L},
        {"1000000000000000", true, false, true, true, true, false, false, true, 1e15L},
        // a tiny number keeps its value (it is no 0)
        {"1E-20", true, false, true, true, false, false, false, false, 1e-20L},
        {"pi", false, false, false, true, false, false, false, false, 3.1415926535897932385L},
        {"e", false, false, false, true, false, false, false, false, 2.71828182845904523536L},
        {"x", false, false, false, false, false, false, false, false, 0},
        {"+", false, false, false, false, false, false, false, false, 0},
    };
    // Only lends its methods; the nodes under test belong to no tree.
    TTermTree baum("1");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // The node may live on the stack, but its text must come from new, because the node frees
        // its value when it goes.
        TBinTreeNode b(new TString(f.text));
        long double z = 0;
        std::int64_t g = 0;
        EXPECT_EQ(baum.istZahl(&b, z), f.zahl);
        EXPECT_EQ(baum.istNegativeZahl(&b, z), f.negativ);
        EXPECT_EQ(baum.istPositiveZahl(&b, z), f.positiv);
        // No row expects -99, so a predicate that says true without writing its out parameter
        // fails the comparison below.
        long double wert = -99;
        EXPECT_EQ(baum.istZahlOderKonstante(&b, wert), f.zahlOderKonstante);
        if (f.zahlOderKonstante) {
            // Compared without tolerance: the value read from the node must be the same long
            // double as the literal, for pi and e too.
            EXPECT_EQ(wert, f.wert);
            EXPECT_EQ(baum.istPositiveZahlOderKonstante(&b, wert), f.wert > 0);
            EXPECT_EQ(baum.istNegativeZahlOderKonstante(&b, wert), f.wert < 0);
        }
        EXPECT_EQ(baum.istPositiveGanzeZahl(&b, g), f.posGanz);
        EXPECT_EQ(baum.istNegativeGanzeZahl(&b, g), f.negGanz);
        EXPECT_EQ(baum.istGeradeZahl(&b, g), f.gerade);
        EXPECT_EQ(baum.istUngeradeZahl(&b, g), f.ungerade);
        // Derived from two columns instead of having its own: 0 is even but not positive, so the
        // answer for it must be false.
        EXPECT_EQ(baum.istPositiveGeradeZahl(&b, g), f.gerade && f.posGanz);
    }
}

TEST(TermNodes, outParametersAndSameness)
{
    TTermTree baum("1");
    TBinTreeNode minusVier(new TString("-4"));
    std::int64_t g = 0;
    EXPECT_TRUE(baum.tryNodeToInt64(&minusVier, g));
    EXPECT_EQ(g, -4);
    long double z = 7;
    TBinTreeNode drei(new TString("3"));
    EXPECT_FALSE(baum.istNegativeZahl(&drei, z));
    EXPECT_EQ(z, 7); // written only when true
    EXPECT_TRUE(baum.nodeSameValue(&drei, 3.0L));
    // Even with the 53-bit precision of a double, neighbours near 3 are about 4.4e-16 apart. So 3
    // + 1e-15 is a different number, and nodeSameValue has to tell it from 3.
    EXPECT_FALSE(baum.nodeSameValue(&drei, 3.0L + 1e-15L));
    TBinTreeNode pi(new TString("pi"));
    EXPECT_TRUE(baum.nodeSameValue(&pi, 3.1415926535897932385L));
    std::string konstante;
    EXPECT_TRUE(baum.istKonstante(&pi, konstante));
    EXPECT_EQ(konstante, "pi");
    EXPECT_FALSE(baum.istKonstante(&drei, konstante));
    // Both calls must take a null node and answer false, so a missing child can be passed without
    // a check before.
    EXPECT_FALSE(baum.istZahl(nullptr, z));
    EXPECT_FALSE(baum.hatNegativenZahlFaktor(nullptr));
}

TEST(TermNodes, treePredicates)
{
    // variablen counts different letters, so x*x+y has 2, and the constants in e*pi count as none.
    // ersteVariable is the leftmost one even if there are more: y for 2*y+x. negativerFaktor looks
    // at the leading factor of a product or quotient: -3x/y has one, x*(-3) and the sum -x+2 do
    // not.
    struct Fall {
        const char* term;
        bool negativerFaktor;
        bool relation;
        int variablen;
        const char* ersteVariable;
    };
    const Fall faelle[] = {
        {"-3x/y", true, false, 2, "x"},   {"-3*x", true, false, 1, "x"},
        {"-pi*x*y", true, false, 2, "x"}, {"3*x", false, false, 1, "x"},
        {"x*(-3)", false, false, 1, "x"}, {"-x+2", false, false, 1, "x"},
        {"x*x+y", false, false, 2, "x"}, {"2*y+x", false, false, 2, "y"},
        {"x/y", false, false, 2, "x"},   {"y/x", false, false, 2, "y"},
        {"e*pi", false, false, 0, ""},   {"x^2<4", false, true, 1, "x"},
        {"a=b", false, true, 2, "a"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto baum = gebauterTerm(f.term);
        ASSERT_TRUE(baum->noError());
        EXPECT_EQ(baum->hatNegativenZahlFaktor(baum->root), f.negativerFaktor);
        EXPECT_EQ(baum->istRelationszeichen(baum->root), f.relation);
        EXPECT_EQ(baum->varCount(), f.variablen);
        EXPECT_EQ(baum->onlyExistingVar(), f.ersteVariable);
    }
    auto baum = gebauterTerm("a*x+b*x^2");
    TVarSet menge;
    // Put in beforehand to show that varCount replaces the contents of the set. If z were kept,
    // the set would hold four letters instead of a, b and x.
    menge.include('z');
    EXPECT_EQ(baum->varCount(menge), 3);
    EXPECT_TRUE(menge.contains('a') && menge.contains('b') && menge.contains('x'));
    EXPECT_FALSE(menge.contains('z'));
    // The static overload judges a token kind without a node, so a relation sign that occurs in no
    // term above can be checked too.
    EXPECT_TRUE(TTermTree::istRelationszeichen(TKindOfToken::ungleich));
    EXPECT_FALSE(TTermTree::istRelationszeichen(TKindOfToken::anfang));
}

TEST(TermNodes, functionCalls)
{
    using F = TKindOfFunction;
    // The parser rewrites sec(x) as 1/cos(x), so the tree holds a cosine and no secant.
    auto sekans = gebauterTerm("sec(x)");
    EXPECT_TRUE(sekans->istVorhanden(F::cosinus));
    EXPECT_FALSE(sekans->istVorhanden(F::secans));
    auto betrag = gebauterTerm("2+abs(x)*3");
    // One member of the set is enough: abs is in the term and signum is not.
    EXPECT_TRUE(betrag->istVorhanden(TFunktionsMenge{F::abs, F::signum}));
    EXPECT_FALSE(betrag->istVorhanden(TFunktionsMenge{F::signum, F::sinus}));
    // The search starts at the node passed in. The left operand of the sum is the 2, so the abs on
    // the right is not seen.
    EXPECT_FALSE(betrag->istVorhanden(betrag->root->left, F::abs));

    struct Fall {
        const char* term;
        // The outermost call wins, and among calls side by side the left one: sin(sin(x)) gives
        // sin(x), and sin(x)+sin(y) gives x.
        F art;
        const char* argument; // "" for none
    };
    const Fall faelle[] = {
        {"sin(sin(x))", F::sinus, "sin(x)"},
        {"sin(x)+sin(y)", F::sinus, "x"},
        {"cos(x)", F::sinus, ""},
        {"2*ln(x+1)^2", F::ln, "x+1"},
        {"sin(cos(sin(y)))", F::sinus, "cos(sin(y))"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto baum = gebauterTerm(f.term);
        // The result is a tree of its own that the caller must free. If it pointed into baum, its
        // nodes would be freed twice.
        std::unique_ptr<TBinTreeNode> argument(baum->funktionsArgument(baum->root, f.art));
        const std::string text =
            argument ? baum->gettermstring(argument.get(), TZahlDarstellung::alsDezimalZahl) : "";
        EXPECT_EQ(text, f.argument);
    }

    int trigHyp = 0;
    // Runs over the enumerators from 0 up to and including keine, so it relies on their values
    // having no gaps and on keine being the last.
    for (int i = 0; i <= static_cast<int>(F::keine); ++i)
        trigHyp += TTermTree::istTrigHypFunktion(static_cast<F>(i)) ? 1 : 0;
    EXPECT_EQ(trigHyp, 16);
    EXPECT_TRUE(TTermTree::istTrigHypFunktion(F::arcotangensh));
    EXPECT_FALSE(TTermTree::istTrigHypFunktion(F::secans));
    EXPECT_FALSE(TTermTree::istTrigHypFunktion(F::ln));
}

} // namespace

}  // namespace test_termclss_textTest
