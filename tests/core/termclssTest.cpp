/*
 * Checks parsing, node classification, copying and error reporting of the term tree against fixed
 * expected results. Most tests send a text through gebauterTerm, which constructs and builds the
 * tree, and then compare either its shape, written out by form, or its error number, position and
 * message. Scanner and parser errors live in separate objects, so fehlerNummer merges them into
 * one number range. The classification tests skip building and pass single handmade nodes to a
 * tree that merely serves as the object to call. The fixture replaces the platform services with a
 * recorder for the duration of each test.
 */
#include "core/termclss.h"

#include "termclssTestHilfe.h"

#include "core/baseClss.h"
#include "core/Utils.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test_termclssTest {

namespace {

constexpr long double pi = 3.1415926535897932385L;
constexpr long double e = 2.71828182845904523536L;

// The error number of the term-tree level, or of the scanner (as 100 + n).
int fehlerNummer(const TTermTree& baum)
{
    // The scanner is asked first, so its error hides one of the tree level.
    if (!baum.mathScan.noError()) {
        // The number is recovered by comparing messages, so two scanner errors with the same text
        // would both yield the lower number. 100 means that no text matched.
        for (int n = 1; n <= 13; ++n)
            if (TMathScan::errorText(n) == baum.mathScan.getErrorText())
                return 100 + n;
        return 100;
    }
    // A cancelled build also gives 0 here, because cancelling sets no number.
    return baum.termTreeError.number;
}

class TermTreeTest : public TDiensteAufzeichnung {};

// --- parser -----------------------------------------------------------------

TEST_F(TermTreeTest, buildsTheNodeModel)
{
    struct Fall {
        const char* eingabe;
        const char* baum;
    };
    // A function call is a node with the text "(", the name on its left and the argument on its
    // right, hence "((sin,x)". Powers group to the left: 2^3^2 is (2^3)^2 = 64, not 512. A minus
    // before a plain number becomes part of the leaf, otherwise it turns into a factor -1. In
    // "*(-2,5,x)" the first comma is the decimal comma.
    const Fall faelle[] = {
        {"2+3*4", "+(2,*(3,4))"},
        {"2^3^2", "^(^(2,3),2)"},
        {"8/4/2", "/(/(8,4),2)"},
        {"a-b-c", "-(-(a,b),c)"},
        {"-x^2", "*(-1,^(x,2))"},
        {"-2^2", "*(-1,^(2,2))"},
        {"(-3)^2", "^(-3,2)"},
        {"-3", "-3"},
        {"-0", "0"},
        {"-2,5*x", "*(-2,5,x)"},
        {"-(x+1)", "*(-1,+(x,1))"},
        {"-sin(x)", "*(-1,((sin,x))"},
        {"2(x+1)", "*(2,+(x,1))"},
        {"(x-1)(x+1)", "*(-(x,1),+(x,1))"},
        {"(x+1)*y", "*(+(x,1),y)"},
        {"sin(2x)", "((sin,*(2,x))"},
        {"sec(x)", "/(1,((cos,x))"},
        {"csc(x)", "/(1,((sin,x))"},
        {"sech(x)", "/(1,((cosh,x))"},
        {"csch(x)", "/(1,((sinh,x))"},
        {"arcsec(x)", "((arccos,/(1,x))"},
        {"arccsc(x)", "((arcsin,/(1,x))"},
        {"arsech(x)", "((arcosh,/(1,x))"},
        {"arcsch(x)", "((arsinh,/(1,x))"},
        {"log2(8)", "/(((ln,8),((ln,2))"},
        {"log10(x)", "/(((ln,x),((ln,10))"},
        {"sqrt3(x)", "((sqrt3,x)"},
        {"exp(x)", "^(e,x)"},
        {"exp(2x+1)", "^(e,+(*(2,x),1))"},
        {"x^2=4", "=(^(x,2),4)"},
        {"x<=2y", "<=(x,*(2,y))"},
        {"x=-2", "=(x,-2)"},
        {"5!+1", "+(120,1)"},
        {"2147483648", "2147483648"},
        {"SIN(PI)", "((sin,pi)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        auto baum = gebauterTerm(f.eingabe);
        EXPECT_TRUE(baum->noError()) << baum->getErrorText();
        EXPECT_EQ(form(baum->root), f.baum);
    }
}

TEST_F(TermTreeTest, refusesMalformedInput)
{
    struct Fall {
        const char* eingabe;
        int nummer; // 100 + n for scanner errors
        int position;
    };
    // Positions count from 1. Parser errors point one past the refused token: in "x)" the bracket
    // is character 2 and the position 3. Scanner errors point at the character itself, as in "2.5"
    // with 2, or one past the end when the text stops too early, as in "x=" with 3.
    const Fall faelle[] = {
        {"", 2, 0},
        {"   ", 2, 0},
        {"x^-2", 3, 4},
        {"sin x", 5, 6},
        {"sin+x", 5, 5},
        {"x<3<4", 1, 5},
        {"(x+1", 4, 5},
        {"sin(x", 4, 6},
        {"x+", 1, 3},
        {"x*", 1, 3},
        {"x^", 1, 3},
        {"sin", 1, 4},
        {"2 3", 1, 4},
        {"x)", 1, 3},
        {"x=2=3", 1, 5},
        {"x=<2", 113, 3},
        {"2.5", 102, 2},
        {"x2", 105, 2},
        {"()", 103, 2},
        {"x=", 102, 3},
        {"=x", 106, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        auto baum = gebauterTerm(f.eingabe);
        EXPECT_FALSE(baum->noError());
        EXPECT_EQ(fehlerNummer(*baum), f.nummer);
        EXPECT_EQ(baum->getErrorPosition(), f.position);
        // Numbers above 100 select the scanner's message table, the others the parser's.
        const std::string erwartet = f.nummer > 100 ? TMathScan::errorText(f.nummer - 100)
                                                    : TTermTree::errorText(f.nummer);
        EXPECT_EQ(baum->getErrorText(), erwartet);
    }
}

// A refused term with a run of letters before "(" that is no function gets
// the message that names it; the error number and position stay, and a
// term that is read without an error keeps its reading (l*g*x).
TEST_F(TermTreeTest, refusedTermWithAnUnknownFunctionNamesIt)
{
    const std::string lg = "Unbekannte Funktion lg - als Logarithmen sind nur ln, log2 und log10 erlaubt";
    auto offen = gebauterTerm("lg(x");
    EXPECT_EQ(fehlerNummer(*offen), 4);
    EXPECT_EQ(offen->getErrorPosition(), 5);
    EXPECT_EQ(offen->getErrorText(), lg);
    // The plain message of the level stays available beside the one that names the function.
    EXPECT_EQ(offen->ebenenFehlerText(), ") erwartet");
    // The named function wins over the reason the caller passes in.
    EXPECT_EQ(offen->ablehnungsText("Der Term muss genau eine Variable enthalten"), lg);

    auto gelesen = gebauterTerm("lg(x)");
    EXPECT_TRUE(gelesen->noError());
    EXPECT_EQ(gelesen->getErrorText(), "");
    // The variables are l, g and x.
    EXPECT_EQ(gelesen->varCount(), 3);

    // Here the letters before the bracket end in a known function, so nothing is named and the
    // caller's reason passes through unchanged.
    auto sinus = gebauterTerm("xsin(x");
    EXPECT_EQ(sinus->getErrorText(), ") erwartet");
    EXPECT_EQ(sinus->ablehnungsText("Der Term muss genau eine Variable enthalten"),
              "Der Term muss genau eine Variable enthalten");
}

TEST_F(TermTreeTest, parserErrorTexts)
{
    EXPECT_EQ(TTermTree::errorText(1), "Unerwartetes Ende bzw. unzulässiger Abschluss");
    EXPECT_EQ(TTermTree::errorText(2), "Kein Term vorhanden");
    EXPECT_EQ(TTermTree::errorText(3), "Zahl, Variable, ( oder Funktion erwartet");
    EXPECT_EQ(TTermTree::errorText(4), ") erwartet");
    EXPECT_EQ(TTermTree::errorText(5), "( erwartet");
    EXPECT_EQ(TTermTree::errorText(50), "Zahlbereichsüberschreitung");
    // Numbers without a message give an empty string, not a placeholder.
    EXPECT_EQ(TTermTree::errorText(14), "");
    EXPECT_EQ(TTermTree::errorText(0), "");
}

TEST_F(TermTreeTest, nestingAndChainsAreBounded)
{
    const int grenze = TTermTree::maxTermTiefe;
    auto klammern = [](int n) { return std::string(n, '(') + "x" + std::string(n, ')'); };
    // Counts summands, not signs: 1000 summands are 999 "+" nodes leaning left over a leaf, which
    // is 1000 levels. The accepted and refused lengths below therefore differ by a single term.
    auto summe = [](int summanden) {
        std::string s = "x";
        for (int i = 1; i < summanden; ++i)
            s += "+x";
        return s;
    };
    EXPECT_TRUE(gebauterTerm(klammern(grenze))->noError());
    EXPECT_TRUE(gebauterTerm(summe(grenze))->noError());

    // None of these brackets is closed, yet the expected error is 60 and not the missing ")": the
    // depth limit has to strike on the way down, before the end of the text is reached.
    std::string funktionen;
    for (int i = 0; i < 100000; ++i)
        funktionen += "sin(";
    funktionen += "x";
    for (const std::string& text : {klammern(100000), klammern(grenze + 1), summe(grenze + 1),
                                    summe(500000), funktionen}) {
        SCOPED_TRACE(text.substr(0, 20));
        auto baum = gebauterTerm(text);
        EXPECT_FALSE(baum->noError());
        EXPECT_EQ(baum->termTreeError.number, 60);
        // The 1000 is written out in the message, so a change of maxTermTiefe has to be carried
        // over here.
        EXPECT_EQ(baum->getErrorText(),
                  "Der Term ist zu lang oder zu tief verschachtelt (höchstens 1000 Ebenen)");
    }
}

TEST_F(TermTreeTest, cancelledStepStopsTheBuildAndIsNoSuccess)
{
    // build() calls oneStepBuild after each change of the tree, which lets a subclass interrupt it
    // from inside.
    struct Abbrechend : TTermTree {
        using TTermTree::TTermTree;
        int schritte = 0;
        void oneStepBuild() override
        {
            if (++schritte == 3)
                cancel = true;
        }
    };
    Abbrechend baum("1+2+3+4");
    baum.build();
    // A full build would take seven steps, four leaves and three "+" nodes; the count stays at 3
    // only if build() stops right after the flag is set.
    EXPECT_EQ(baum.schritte, 3);
    EXPECT_FALSE(baum.noError());
    // Cancelling is no numbered error; failure and message come from the flag alone.
    EXPECT_EQ(baum.termTreeError.number, 0);
    EXPECT_EQ(baum.getErrorText(), "Der Vorgang wurde abgebrochen");
}

TEST_F(TermTreeTest, buildStepsOncePerChange)
{
    struct Zaehlend : TTermTree {
        using TTermTree::TTermTree;
        int schritte = 0;
        void oneStepBuild() override { ++schritte; }
    };
    Zaehlend summe("1+2");
    summe.build();
    // leaf 1, "+" node, leaf 2
    EXPECT_EQ(summe.schritte, 3);
    Zaehlend sekans("sec(x)");
    sekans.build();
    // name leaf, call node, argument, renamed leaf, "/" node
    EXPECT_EQ(sekans.schritte, 5);
}

// --- classification ---------------------------------------------------------

TEST_F(TermTreeTest, kindAndPriorityOfNodeTexts)
{
    using K = TKindOfToken;
    struct Fall {
        const char* text;
        TKindOfToken art;
        int prioritaet;
    };
    // The text alone decides. 2147483648 is one above the largest 32-bit int and so counts as
    // kommaZahl. A negative whole number ranks with "+" and "-", a number with an exponent part
    // ranks with "*".
    const Fall faelle[] = {
        {"3", K::ganzeZahl, 200},      {"-4", K::ganzeZahl, 2},
        {"2147483648", K::kommaZahl, 200}, {"2,5", K::kommaZahl, 200},
        {"1,5E20", K::kommaZahl, 4},   {"-1E-5", K::kommaZahl, 4},
        {"x", K::variable, 200},       {"e", K::konstante, 200},
        {"pi", K::konstante, 200},     {"(", K::klammerauf, 200},
        {")", K::klammerzu, 200},      {"*", K::mal, 4},
        {"/", K::geteilt, 4},          {"+", K::plus, 2},
        {"-", K::minus, 2},            {"^", K::hoch, 6},
        {"=", K::gleich, 0},           {"<", K::kleiner, 200},
        {"<=", K::kleinergleich, 200}, {"<>", K::ungleich, 200},
        {">", K::groesser, 200},       {">=", K::groessergleich, 200},
        {"sin", K::funktion, 200},
    };
    TTermTree baum("1");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        TBinTreeNode knoten(new TString(f.text));
        EXPECT_EQ(baum.kind(&knoten), f.art);
        EXPECT_EQ(baum.prioritaet(&knoten), f.prioritaet);
    }
    // A missing node ranks above every priority in the table.
    EXPECT_EQ(baum.prioritaet(nullptr), 255);
}

TEST_F(TermTreeTest, functionKeywordsBothWays)
{
    TTermTree baum("1");
    // Relies on the functions with a keyword being numbered from 0 without gaps and ending with
    // sqrt; one added after sqrt would go untested.
    for (int i = 0; i <= static_cast<int>(TKindOfFunction::sqrt); ++i) {
        const auto art = static_cast<TKindOfFunction>(i);
        const std::string wort = TTermTree::functionToStr(art);
        SCOPED_TRACE(wort);
        EXPECT_FALSE(wort.empty());
        TBinTreeNode knoten(new TString(wort));
        EXPECT_EQ(baum.kindOfFunction(&knoten), art);
    }
    EXPECT_EQ(TTermTree::functionToStr(TKindOfFunction::arccosinus), "arccos");
    EXPECT_EQ(TTermTree::functionToStr(TKindOfFunction::arccosecans), "arccsc");
    EXPECT_EQ(TTermTree::functionToStr(TKindOfFunction::keine), "");
    // exp is no function kind of its own, since the parser turns exp(x) into a power of e.
    TBinTreeNode fremd(new TString("exp"));
    EXPECT_EQ(baum.kindOfFunction(&fremd), TKindOfFunction::keine);
}

// --- copy and errors --------------------------------------------------------

TEST_F(TermTreeTest, copySharesNoNodeAndKeepsValues)
{
    auto baum = gebauterTerm("0,5*x^2+sin(y)");
    baum->varSetRecord['y'] = TVarSetRecordEintrag{true, 2.5L};
    // Planted so that the copy can be shown to start without the error of its source.
    baum->termTreeError = TError{12, 0};
    std::unique_ptr<TTermTree> kopie(baum->copy());
    EXPECT_EQ(kopie->compare(baum.get()), 0);
    // compare looks at content, so separate nodes have to be shown by their addresses.
    EXPECT_NE(kopie->root, baum->root);
    EXPECT_NE(kopie->root->left, baum->root->left);
    EXPECT_EQ(kopie->mathScan.termString(), "0,5*x^2+sin(y)");
    EXPECT_TRUE(kopie->varSetRecord['y'].initialisiert);
    EXPECT_EQ(kopie->varSetRecord['y'].wert, 2.5L);
    EXPECT_TRUE(kopie->noError());
    EXPECT_STREQ(kopie->className(), "TTermTree");

    // A tree that was never built has no root, and copying it must cope with that.
    TTermTree leer("");
    std::unique_ptr<TTermTree> leereKopie(leer.copy());
    EXPECT_EQ(leereKopie->root, nullptr);
}

TEST_F(TermTreeTest, resetErrorKeepsTheScannerError)
{
    auto baum = gebauterTerm("x2");
    ASSERT_FALSE(baum->noError());
    // resetError clears the tree level only. The text stays unreadable for the scanner, so the
    // tree must go on reporting failure.
    baum->resetError();
    EXPECT_FALSE(baum->noError());
    EXPECT_EQ(baum->getErrorPosition(), 2);

    auto division = gebauterTerm("1/0");
    // "1/0" parses without complaint; the error arises in the evaluation, so a reset makes the
    // tree usable again.
    division->treeValue();
    EXPECT_EQ(division->termTreeError.number, 6);
    division->resetError();
    EXPECT_TRUE(division->noError());
}

TEST_F(TermTreeTest, variableValuesStartUnsetExceptE)
{
    // No build is needed, the constructor sets up the variable table.
    TTermTree baum("x");
    for (char c = 'a'; c <= 'z'; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(baum.varSetRecord[c].initialisiert, c == 'e');
    }
    // An exact comparison: the stored value must be the very long double that std::exp returns.
    EXPECT_EQ(baum.varSetRecord['e'].wert, std::exp(1.0L));
}

} // namespace

}  // namespace test_termclssTest
