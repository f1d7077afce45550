// The compiled evaluation against the plain walk of the tree: for many random
// typed terms and points, the value of treeValue(x) and of treeValues agrees
// bit for bit with the walk, and so does the error of every point; also
// after the tree has been changed in place between evaluations (the compiled
// form must notice every change).

#include "core/termclss.h"
#include "core/termclss_intern.h"

#include "termclssTestHilfe.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test_termclss_computePropertyTest {

namespace {

class TermCompiledTest : public TDiensteAufzeichnung {
protected:
    std::mt19937 zufall{20261212};

    int wahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); }

    // A random term text as a pupil would type it, nested up to `tiefe`.
    std::string term(int tiefe)
    {
        static constexpr std::array blaetter{"x", "x", "x", "0", "1", "2", "3", "0,5", "-1",
                                             "1,5E20", "1E-20", "e", "pi", "100000", "7"};
        static constexpr std::array funktionen{
            "sin", "cos", "tan", "cot", "arcsin", "arccos", "arctan", "arccot", "sinh", "cosh",
            "tanh", "coth", "arsinh", "arcosh", "artanh", "arcoth", "ln", "sqrt", "abs", "sign",
            "exp", "sec", "csc", "log10", "lg", "sqrt3"};
        static constexpr std::array operatoren{"+", "-", "*", "/", "^"};
        if (tiefe <= 0 || wahl(4) == 0)
            return blaetter[static_cast<std::size_t>(wahl(blaetter.size()))];
        switch (wahl(6)) {
        case 0:
            return std::string(funktionen[static_cast<std::size_t>(wahl(funktionen.size()))]) +
                   "(" + term(tiefe - 1) + ")";
        case 1:
            // a whole exponent, the short way of x^2 .. x^64 included
            return "(" + term(tiefe - 1) + ")^" + std::to_string(wahl(70) - 3);
        case 2:
            return "-(" + term(tiefe - 1) + ")";
        default:
            return "(" + term(tiefe - 1) + ")" +
                   operatoren[static_cast<std::size_t>(wahl(operatoren.size()))] + "(" +
                   term(tiefe - 1) + ")";
        }
    }

    static bool gleicheBits(long double a, long double b)
    {
        // the 80 bits of the x87 format (the rest of the object is padding)
        return std::memcmp(&a, &b, 10) == 0;
    }

    // treeValue(x) and treeValues at xs against the walk, value bits and
    // error numbers; counts the valid points and those with an error.
    static void wieDerBaum(TTermTree& baum, const std::vector<long double>& xs,
                           int& gueltig, int& fehlerhaft)
    {
        std::vector<long double> werte(xs.size());
        std::vector<int> fehler(xs.size());
        baum.treeValues(xs, werte, fehler);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            int walkFehler = 0;
            const long double soll = termintern::baumWert(baum, baum.root, xs[i], walkFehler);
            const long double ist = baum.treeValue(xs[i]);
            ASSERT_EQ(baum.termTreeError.number, walkFehler) << static_cast<double>(xs[i]);
            ASSERT_EQ(fehler[i], walkFehler) << static_cast<double>(xs[i]);
            if (walkFehler == 0) {
                ++gueltig;
                ASSERT_TRUE(gleicheBits(ist, soll)) << static_cast<double>(xs[i]);
                ASSERT_TRUE(gleicheBits(werte[i], soll)) << static_cast<double>(xs[i]);
            } else {
                ++fehlerhaft;
            }
        }
    }

    // The places of a tree that hold a node (the root pointer and the child
    // links), in preorder.
    static void plaetze(TBinTreeNode*& b, std::vector<TBinTreeNode**>& aus)
    {
        if (b == nullptr)
            return;
        aus.push_back(&b);
        plaetze(b->left, aus);
        plaetze(b->right, aus);
    }

    static bool liegtIn(const TBinTreeNode* b, const TBinTreeNode* gesucht)
    {
        return b != nullptr &&
               (b == gesucht || liegtIn(b->left, gesucht) || liegtIn(b->right, gesucht));
    }

    // One change of the tree in place, as the rewriting code makes them: a
    // new text for a node (of the same sort, or the same text again), the
    // operands of an operator exchanged, two disjoint subtrees exchanged
    // (links only), a subtree replaced by a copy of another one, or freed
    // and replaced by a new leaf (which may take the freed memory).
    void aendern(TTermTree& baum)
    {
        static constexpr std::array zahlen{"0", "1", "2", "-3", "0,5", "1E-20", "pi", "e", "x"};
        static constexpr std::array operatoren{"+", "-", "*", "/", "^"};
        static constexpr std::array namen{"sin", "cos", "arctan", "ln", "sqrt", "abs", "sign",
                                          "tan", "arcsin", "cosh", "arcoth", "coth"};
        std::vector<TBinTreeNode**> orte;
        plaetze(baum.root, orte);
        TBinTreeNode*& ort = *orte[static_cast<std::size_t>(wahl(static_cast<int>(orte.size())))];
        TBinTreeNode* k = ort;
        const std::string text = TTermTree::knotenText(k);
        const bool operator_ = text.size() == 1 && std::string_view("+-*/^").find(text[0]) !=
                                                       std::string_view::npos;
        switch (wahl(6)) {
        case 0:
            if (k->left == nullptr && k->right == nullptr)
                k->update(std::string(zahlen[static_cast<std::size_t>(wahl(zahlen.size()))]));
            else if (operator_)
                k->update(
                    std::string(operatoren[static_cast<std::size_t>(wahl(operatoren.size()))]));
            else if (text == "(" && k->left != nullptr)
                k->left->update(std::string(namen[static_cast<std::size_t>(wahl(namen.size()))]));
            return;
        case 1:
            k->update(std::string(text));
            return;
        case 2:
            if (operator_)
                std::swap(k->left, k->right);
            return;
        case 3: {
            TBinTreeNode*& andererOrt =
                *orte[static_cast<std::size_t>(wahl(static_cast<int>(orte.size())))];
            // neither inside the other, and no function name moved
            if (liegtIn(k, andererOrt) || liegtIn(andererOrt, k) ||
                TTermTree::knotenText(k).size() > 1 || TTermTree::knotenText(andererOrt).size() > 1)
                return;
            std::swap(ort, andererOrt);
            return;
        }
        case 4: {
            const TBinTreeNode* vorlage =
                *orte[static_cast<std::size_t>(wahl(static_cast<int>(orte.size())))];
            if (TTermTree::knotenText(vorlage).size() > 1 && vorlage->left == nullptr)
                return;  // a function name
            if (TTermTree::knotenText(k).size() > 1 && k->left == nullptr)
                return;
            TBinTreeNode* kopie = vorlage->copy();
            delete ort;
            ort = kopie;
            return;
        }
        default:
            if (TTermTree::knotenText(k).size() > 1 && k->left == nullptr)
                return;
            delete ort;
            ort = new TBinTreeNode(
                nullptr, std::string(zahlen[static_cast<std::size_t>(wahl(zahlen.size()))]),
                nullptr);
            return;
        }
    }
};

TEST_F(TermCompiledTest, compiledEvaluationAgreesWithTheTreeWalk)
{
    // with x infinite or undefined too (a search that ran away), where
    // arithmetic raises no flag that would tell the unchecked run of its
    // error
    constexpr long double unendlich = std::numeric_limits<long double>::infinity();
    std::vector<long double> xs{0.0L,   1.0L,    -1.0L,  2.0L,       0.5L,      -0.5L,
                                3.0L,   1e-20L,  -1e300L, 1e4000L,   unendlich, -unendlich,
                                std::numeric_limits<long double>::quiet_NaN()};
    std::uniform_real_distribution<long double> verteilt(-20.0L, 20.0L);
    for (int i = 0; i < 40; ++i)
        xs.push_back(verteilt(zufall));
    int gebaut = 0;
    int gueltig = 0;
    int fehlerhaft = 0;
    for (int n = 0; n < 6000; ++n) {
        const std::string text = term(1 + n % 6);
        TTermTree baum(text);
        baum.build();
        if (!baum.noError())
            continue;
        ++gebaut;
        SCOPED_TRACE(text);
        wieDerBaum(baum, xs, gueltig, fehlerhaft);
        ASSERT_FALSE(HasFatalFailure());
    }
    // the random terms reach values and errors alike
    EXPECT_GT(gebaut, 4000);
    EXPECT_GT(gueltig, 40000);
    EXPECT_GT(fehlerhaft, 20000);
}

// A curve longer than a block is run unchecked block by block, and a block
// where the unit reports an overflow or invalid operation is run checked
// again: points that overflow only in a later block, or only in one of
// several, must get their errors there, and the blocks around them their
// unchecked values, all as the walk gives them.
TEST_F(TermCompiledTest, curvesOverSeveralBlocksCheckTheBlocksThatOverflow)
{
    const char* terme[] = {"x*x", "10^(x*1000)", "x^3-2*x^2+sin(x)/x",
                           "ln(x^2+1)*cos(2x)-arctan(x)", "1/(x^2-1)", "sqrt(x)+x^9",
                           "exp(x)", "(x+1)/(x-1)", "x^2-x^2", "1/x"};
    const std::size_t bloecke = 3 * termintern::blockGroesse + 17;
    std::uniform_real_distribution<long double> verteilt(-20.0L, 20.0L);
    std::vector<long double> xs;
    for (std::size_t i = 0; i < bloecke; ++i)
        xs.push_back(verteilt(zufall));
    // extremes in the second and the last block only, and one at the end of
    // the third
    const std::size_t b = termintern::blockGroesse;
    xs[b + 5] = 1e4000L;
    xs[b + 6] = -1e4000L;
    xs[b + 7] = 1e-4000L;
    xs[3 * b - 1] = 1e3000L;
    xs[3 * b + 3] = 0;
    xs[3 * b + 4] = 1;
    for (const char* text : terme) {
        SCOPED_TRACE(text);
        TTermTree baum(text);
        baum.build();
        ASSERT_TRUE(baum.noError());
        int gueltig = 0;
        int fehlerhaft = 0;
        wieDerBaum(baum, xs, gueltig, fehlerhaft);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_GT(gueltig, 0);
    }
    // and the overflowing points are errors indeed
    TTermTree quadrat("x*x");
    quadrat.build();
    std::vector<long double> werte(xs.size());
    std::vector<int> fehler(xs.size());
    quadrat.treeValues(xs, werte, fehler);
    EXPECT_EQ(fehler[b + 5], 12);
    EXPECT_EQ(fehler[3 * b - 1], 12);
    EXPECT_EQ(fehler[3 * b], 0);
}

// A variable with a function after it, a number times a variable (with a
// function after it or not), a number added with a function after it and a
// closing operation on two stack places run as one instruction each; they
// give what the same operations give one by one (here the twin terms with
// x^1, the factors or summands in the other order, or a last factor 1,
// whose instructions are not joined), with values by name (checked), point
// by point (unchecked) and over curves, errors and overflows included.
TEST_F(TermCompiledTest, joinedInstructionsGiveWhatTheirPartsGive)
{
    const std::pair<const char*, const char*> zwillinge[] = {
        {"sin(y)+cos(x)*abs(y)-arctan(x)", "sin(y^1)+cos(x^1)*abs(y^1)-arctan(x^1)"},
        {"ln(y)*sqrt(x)+sqrt(y)/ln(x)", "ln(y^1)*sqrt(x^1)+sqrt(y^1)/ln(x^1)"},
        {"2*y-3*x^2+0,5*y^3", "y*2-x^2*3+y^3*0,5"},
        {"1000000000000000000000000000000*x^4-2*y", "x^4*1000000000000000000000000000000-y*2"},
        {"sin(x)", "sin(x^1)"},
        {"2*x", "x*2"},
        {"7*x^5", "x^5*7"},
        {"cos(2x)-ln(3y)+sqrt(0,5*x)", "cos(x*2)-ln(y*3)+sqrt(x*0,5)"},
        {"sin(2y)*abs(3x)/arctan(4y)", "sin(y*2)*abs(x*3)/arctan(y*4)"},
        {"ln(1000000000000000000000000000000*x)+sqrt(1000000000000000000000000000000*y)",
         "ln(x*1000000000000000000000000000000)+sqrt(y*1000000000000000000000000000000)"},
        {"ln(x^2+1)*cos(y+2)-sqrt(x-y+3)", "ln(1+x^2)*cos(2+y)-sqrt(3+(x-y))"},
        {"sin(x^4+1)/abs(y^3+0,5)+arctan(x+1000000)",
         "sin(1+x^4)/abs(0,5+y^3)+arctan(1000000+x)"},
        {"ln(x^2+(-1))*sqrt(y+(-2))", "ln((-1)+x^2)*sqrt((-2)+y)"},
        {"(x+1)/(y-2)", "((x+1)/(y-2))*1"},
        {"x^2-y^2", "(x^2-y^2)*1"},
        {"x^4*y^4", "(x^4*y^4)*1"},
        {"x^4+y^4", "(x^4+y^4)*1"},
    };
    // 1e1230^4 is finite, 1e30 times it is not; 1e2000^4 is not, nor is
    // 1e30 times 1e4910
    const long double werte[] = {0.75L,   -0.75L,   3.0L,  -2.5L,  0.0L,   1.0L,
                                 1e1230L, 1e2000L, -1e2000L, 40.0L, 1e4910L};
    for (const auto& [verbunden, einzeln] : zwillinge) {
        SCOPED_TRACE(verbunden);
        TTermTree a(verbunden);
        TTermTree b(einzeln);
        a.build();
        b.build();
        ASSERT_TRUE(a.noError());
        ASSERT_TRUE(b.noError());
        for (long double x : werte) {
            for (long double y : werte) {
                SCOPED_TRACE(static_cast<double>(x));
                SCOPED_TRACE(static_cast<double>(y));
                const long double wa = a.treeValue(x, y);
                const long double wb = b.treeValue(x, y);
                ASSERT_EQ(a.termTreeError.number, b.termTreeError.number);
                if (a.noError()) {
                    ASSERT_TRUE(gleicheBits(wa, wb));
                }
            }
        }
        std::vector<long double> xs(std::begin(werte), std::end(werte));
        int gueltig = 0;
        int fehlerhaft = 0;
        wieDerBaum(a, xs, gueltig, fehlerhaft);
        ASSERT_FALSE(HasFatalFailure());
    }
}

// The test for whole exponents rounds to nearest instead of truncating; it
// must tell whole numbers exactly as truncation does.
TEST(TermCompiledWholeNumbers, roundingTellsWholeNumbersAsTruncationDoes)
{
    std::vector<long double> werte{0.0L, -0.0L, 1.0L, -1.0L, 0.5L, -0.5L, 1.5L, 2.5L, -2.5L,
                                   -0.3L, 3.5L, -3.5L, 4611686018427387903.5L,
                                   -4611686018427387903.5L, 4611686018427387904.0L,
                                   6917529027641081856.5L, 9223372036854775808.0L,
                                   1e-4000L, 0.49999999999999999999L, 4294967296.5L,
                                   9223372036854775807.0L, -9223372036854775807.0L,
                                   9223372036854775806.5L, 1e30L, -1e30L, 1e4000L,
                                   std::numeric_limits<long double>::quiet_NaN(),
                                   std::numeric_limits<long double>::infinity()};
    std::mt19937 zufall{7};
    std::uniform_real_distribution<long double> verteilt(-1e6L, 1e6L);
    for (int i = 0; i < 2000; ++i) {
        const long double v = verteilt(zufall);
        werte.push_back(v);
        werte.push_back(std::trunc(v));
        werte.push_back(std::nextafter(std::trunc(v), 1e7L));
        werte.push_back(std::trunc(v) + 0.5L);
    }
    for (long double v : werte) {
        EXPECT_EQ(termintern::istGanzzahlExt(v), v == std::trunc(v)) << static_cast<double>(v);
#if defined(__x86_64__) || defined(__i386__)
        // and the rounding itself is the unit's (ties to even)
        long double frndint = 0;
        __asm__("frndint" : "=t"(frndint) : "0"(v));
        const long double gerundet = termintern::naechsteGanzeExt(v);
        EXPECT_TRUE(gerundet == frndint || (std::isnan(gerundet) && std::isnan(frndint)))
            << static_cast<double>(v);
#endif
    }
    termintern::ausnahmenLoeschen();
}

TEST_F(TermCompiledTest, changesInPlaceBetweenEvaluationsAreSeen)
{
    std::vector<long double> xs{0.0L, 1.0L, -1.0L, 2.5L, 0.5L, -3.0L, 1e-20L};
    int geaendert = 0;
    int gueltig = 0;
    int fehlerhaft = 0;
    for (int n = 0; n < 1500; ++n) {
        const std::string text = term(1 + n % 5);
        TTermTree baum(text);
        baum.build();
        if (!baum.noError())
            continue;
        SCOPED_TRACE(text);
        wieDerBaum(baum, xs, gueltig, fehlerhaft);
        ASSERT_FALSE(HasFatalFailure());
        for (int schritt = 0; schritt < 6; ++schritt) {
            aendern(baum);
            ++geaendert;
            SCOPED_TRACE(baum.gettermstring(TZahlDarstellung::alsDezimalZahl));
            wieDerBaum(baum, xs, gueltig, fehlerhaft);
            ASSERT_FALSE(HasFatalFailure());
            // a node made elsewhere in between: the next evaluation checks
            // every stamp again
            if (schritt % 2 == 0)
                delete new TBinTreeNode(nullptr, std::string("1"), nullptr);
        }
    }
    EXPECT_GT(geaendert, 5000);
    EXPECT_GT(gueltig, 10000);
    EXPECT_GT(fehlerhaft, 5000);
}

} // namespace

}  // namespace test_termclss_computePropertyTest
