#include "core/simptermclss.h"

#include "core/eingabeZahl.h"
#include "core/exakteZahl.h"
#include "simptermclssTestHilfe.h"
#include "tests/rechenUhr.h"

#include "platform/random.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_simptermclss_exaktTest {

namespace {

// Opens the exact tests on leaves.
class TExaktBaum : public TSimpTermTree {
public:
    using TSimpTermTree::TSimpTermTree;
    TBinTreeNode* blattBauenFuer(const std::string& text) { return blattBauen(text); }
    TBinTreeNode* ungenauesBlattFuer(long double w) { return ungenauesBlatt(w); }
};

mpq_class exakt(const std::string& text)
{
    const std::optional<mpq_class> q = exakterBruch(text);
    EXPECT_TRUE(q.has_value()) << text;
    return q.value_or(mpq_class(0));
}

// The scales of the data and the offsets below the 80-bit resolution of
// them: typed, and as exact values.
const std::vector<std::string> skalen{"1E-9", "1", "1E12"};
std::vector<std::string> versaetze()
{
    std::vector<std::string> v;
    for (int k = 17; k <= 25; ++k)
        v.push_back("1E-" + std::to_string(k));
    return v;
}

std::unique_ptr<TSimpTermTree> vereinfacht(const std::string& term, const TOption& option = {})
{
    RandomSeed(7);
    auto t = gebaut(term, option);
    EXPECT_TRUE(t->noError()) << term;
    t->simplify();
    EXPECT_TRUE(t->noError()) << term << ": " << t->getErrorText();
    return t;
}

// The number leaf of a result "c*x" (either order), nullptr for another form.
const TBinTreeNode* koeffizient(const TSimpTermTree& t)
{
    const TBinTreeNode* r = t.root;
    if (r == nullptr || TTermTree::knotenText(r) != "*" || r->left == nullptr || r->right == nullptr)
        return nullptr;
    long double z = 0;
    if (t.istZahl(r->left, z) && TTermTree::knotenText(r->right) == "x")
        return r->left;
    if (t.istZahl(r->right, z) && TTermTree::knotenText(r->left) == "x")
        return r->right;
    return nullptr;
}

// Some number leaf of b has the exact value q.
bool hatBlattMitWert(const TSimpTermTree& t, const TBinTreeNode* b, const mpq_class& q)
{
    if (b == nullptr)
        return false;
    long double z = 0;
    if (b->left == nullptr && b->right == nullptr && t.istZahl(b, z)) {
        const std::optional<mpq_class> w = exakterBruch(TTermTree::knotenText(b));
        return w && *w == q;
    }
    return hatBlattMitWert(t, b->left, q) || hatBlattMitWert(t, b->right, q);
}

} // namespace

// A constant folded from typed data keeps its exact value however far
// below the 15 digits of a number text its last digit lies: what is left
// of s + s*d - s is s*d, not 0.
TEST(SimpExakt, FoldedConstantsKeepTheirExactValue)
{
    for (const std::string& s : skalen) {
        for (const std::string& d : versaetze()) {
            const std::string term = "(" + s + "+" + s + "*" + d + ")-" + s;
            SCOPED_TRACE(term);
            auto t = vereinfacht(term);
            ASSERT_NE(t->root, nullptr);
            ASSERT_EQ(t->root->left, nullptr);
            EXPECT_EQ(exakt(TTermTree::knotenText(t->root)), exakt(s) * exakt(d));
            // the text shown is that value too
            EXPECT_EQ(exakt(t->getterm(TZahlDarstellung::alsDezimalZahl)), exakt(s) * exakt(d));
        }
    }
}

// Like terms whose coefficients differ below the resolution: s*(1+d)*x - s*x
// is s*d*x, and x - x*(1-d) is d*x.
TEST(SimpExakt, LikeTermsAreCollectedWithExactCoefficients)
{
    for (const std::string& s : skalen) {
        for (const std::string& d : versaetze()) {
            for (const std::string& term :
                 {s + "*(1+" + d + ")*x-" + s + "*x", s + "*x-" + s + "*x*(1-" + d + ")"}) {
                SCOPED_TRACE(term);
                auto t = vereinfacht(term);
                const TBinTreeNode* c = koeffizient(*t);
                ASSERT_NE(c, nullptr) << t->getterm(TZahlDarstellung::alsDezimalZahl);
                EXPECT_EQ(exakt(TTermTree::knotenText(c)), exakt(s) * exakt(d));
            }
        }
    }
    // with multiplying out, as the calculus tabs simplify
    TOption ausmultiplizieren;
    ausmultiplizieren.ausmultiplizieren = true;
    ausmultiplizieren.binomAufloesen = true;
    for (const std::string& d : versaetze()) {
        const std::string term = "x-x*(1-" + d + ")";
        SCOPED_TRACE(term);
        auto t = vereinfacht(term, ausmultiplizieren);
        const TBinTreeNode* c = koeffizient(*t);
        ASSERT_NE(c, nullptr) << t->getterm(TZahlDarstellung::alsDezimalZahl);
        EXPECT_EQ(exakt(TTermTree::knotenText(c)), exakt(d));
    }
}

// A factor or an exponent that differs from 1 or -1 below the resolution
// stays: x*(1+d) is no x, x^(-1+d) is no 1/x.
TEST(SimpExakt, FactorsAndExponentsNearOneStay)
{
    for (const std::string& s : skalen) {
        for (const std::string& d : versaetze()) {
            const mpq_class faktor = exakt(s) * (1 + exakt(d));
            const std::string produkt = "x*(" + s + "+" + s + "*" + d + ")";
            SCOPED_TRACE(produkt);
            auto p = vereinfacht(produkt);
            const TBinTreeNode* c = koeffizient(*p);
            ASSERT_NE(c, nullptr) << p->getterm(TZahlDarstellung::alsDezimalZahl);
            EXPECT_EQ(exakt(TTermTree::knotenText(c)), faktor);
        }
        (void)s;
    }
    TOption o;
    o.ausmultiplizieren = true;
    for (const std::string& d : versaetze()) {
        for (const auto& [term, rest] : std::vector<std::pair<std::string, mpq_class>>{
                 {"x^(-1+" + d + ")", 1 - exakt(d)},
                 {"x^(1+" + d + ")", 1 + exakt(d)},
                 {"x^(1-" + d + ")", 1 - exakt(d)}}) {
            SCOPED_TRACE(term);
            for (const TOption& option : {TOption{}, o}) {
                auto t = vereinfacht(term, option);
                const std::string text = t->getterm(TZahlDarstellung::alsDezimalZahl);
                EXPECT_NE(text, "1/x");
                EXPECT_NE(text, "x");
                EXPECT_NE(text, "x^(-1)");
                // the exponent keeps its exact amount
                EXPECT_TRUE(hatBlattMitWert(*t, t->root, rest) || hatBlattMitWert(*t, t->root, -rest))
                    << text;
                // and the text shown reads back to the same term
                auto zurueck = vereinfacht(text, option);
                EXPECT_EQ(zurueck->getterm(TZahlDarstellung::alsDezimalZahl), text);
            }
        }
    }
}

// Numbers typed with 25 digits are decided on all of them.
TEST(SimpExakt, TypedDigitsBeyondFifteenAreKept)
{
    const std::string eins = "1,000000000000000000000001";   // 1 + 10^(-24)
    const std::string fast = "0,9999999999999999999999999";  // 1 - 10^(-25)
    for (const std::string& s : skalen) {
        const std::string term = s + "*x*" + eins + "-" + s + "*x";
        SCOPED_TRACE(term);
        auto t = vereinfacht(term);
        const TBinTreeNode* c = koeffizient(*t);
        ASSERT_NE(c, nullptr) << t->getterm(TZahlDarstellung::alsDezimalZahl);
        EXPECT_EQ(exakt(TTermTree::knotenText(c)), exakt(s) * exakt("1E-24"));
    }
    // also with multiplying out, where polynomials are read at once
    TOption ausmultiplizieren;
    ausmultiplizieren.ausmultiplizieren = true;
    ausmultiplizieren.binomAufloesen = true;
    for (const std::string& term : {"x*" + eins, "x^" + eins, "x^(-" + fast + ")"}) {
        for (const TOption& option : {TOption{}, ausmultiplizieren}) {
            SCOPED_TRACE(term);
            auto t = vereinfacht(term, option);
            const std::string text = t->getterm(TZahlDarstellung::alsDezimalZahl);
            EXPECT_NE(text, "x");
            EXPECT_NE(text, "1/x");
        }
    }
    {
        auto t = vereinfacht("(x+" + eins + ")^2-x^2-2*x-1", ausmultiplizieren);
        const TBinTreeNode* c = koeffizient(*t);
        // 2*10^(-24)*x + 2*10^(-24) + 10^(-48): not a product, not 0
        EXPECT_EQ(c, nullptr);
        EXPECT_NE(t->getterm(TZahlDarstellung::alsDezimalZahl), "0");
    }
    // 25 digits that are 1 exactly are 1
    auto t = vereinfacht("x*1,000000000000000000000000");
    EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), "x");
}

// The verdicts on leaves: exact leaves exactly, inexact ones (a value
// computed from a root, e, pi) within their rounding.
TEST(SimpExakt, LeavesAreComparedExactlyOrByTheRelativeRule)
{
    TExaktBaum t("1", TOption{});
    t.build();
    struct Fall {
        const char* a;
        const char* b;
        bool gleich;
    };
    const std::vector<Fall> faelle{
        {"1", "1,0000000000000000000000001", false},
        {"1E-17", "0", false},
        {"1E-40", "1,0000000000000000001E-40", false},
        {"1000000000000,00001", "1000000000000", false},
        {"2,5", "2,50", true},
        {"0,1", "1E-1", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + " : " + f.b);
        std::unique_ptr<TBinTreeNode> a(t.blattBauenFuer(f.a));
        std::unique_ptr<TBinTreeNode> b(t.blattBauenFuer(f.b));
        EXPECT_EQ(t.gleicheZahlen(a.get(), b.get()), f.gleich);
        EXPECT_EQ(t.zahlenVergleichen(a.get(), b.get()) == 0, f.gleich);
    }
    std::unique_ptr<TBinTreeNode> eins(t.blattBauenFuer("1,0000000000000000000000001"));
    EXPECT_FALSE(t.zahlIst(eins.get(), 1));
    EXPECT_TRUE(t.exakteZahl(eins.get()));
    // an inexact leaf one unit of the last place beside 1 is 1
    const long double nahEins = std::nextafter(1.0L, 2.0L);
    std::unique_ptr<TBinTreeNode> ungenau(t.ungenauesBlattFuer(nahEins));
    EXPECT_FALSE(t.exakteZahl(ungenau.get()));
    EXPECT_TRUE(t.zahlIst(ungenau.get(), 1));
    // but not a value a millionth of its size beside it
    std::unique_ptr<TBinTreeNode> weiter(t.ungenauesBlattFuer(1.000001L));
    EXPECT_FALSE(t.zahlIst(weiter.get(), 1));
    // no leaf is 0 but 0
    std::unique_ptr<TBinTreeNode> klein(t.ungenauesBlattFuer(1e-300L));
    EXPECT_FALSE(t.zahlIst(klein.get(), 0));
}

// Computed values keep today's texts: whole numbers, short decimals, and
// values no decimal holds (1/3) with 15 digits.
TEST(SimpExakt, OrdinaryValuesKeepTheirTexts)
{
    struct Fall {
        const char* term;
        const char* text;
    };
    const std::vector<Fall> faelle{
        {"0,1+0,2-0,3", "0"},     {"1/3", "0,333333333333333"}, {"1/3*3", "1"},
        {"2^10", "1024"},         {"0,5^3", "0,125"},           {"3*x+0,5*x", "3,5*x"},
        {"sqrt(2)^2", "2"},       {"sin(pi)", "0"},             {"2/3*x+1/3*x", "x"},
        {"1E-17*x", "10^(-17)*x"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = vereinfacht(f.term);
        EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.text);
    }
}

// A function of a tiny typed number is a value, not 0.
TEST(SimpExakt, FunctionValuesOfTinyArgumentsAreNotZero)
{
    for (const std::string& d : versaetze()) {
        auto t = vereinfacht("sin(" + d + ")*x");
        const TBinTreeNode* c = koeffizient(*t);
        ASSERT_NE(c, nullptr) << d << ": " << t->getterm(TZahlDarstellung::alsDezimalZahl);
        long double z = 0;
        ASSERT_TRUE(t->istZahl(c, z));
        EXPECT_NEAR(static_cast<double>(z / std::stold(d)), 1.0, 1e-12) << d;
    }
}

// A fold of numbers other than 0 whose value lies beyond the 80-bit range,
// or below it (below the smallest normal number, where the range of a
// typed number ends), is reported: never a 0 that drops a summand or a
// factor. Values within the range, and 0 itself, fold as before.
TEST(SimpExakt, FoldsBeyondTheRangeAreReportedNotZero)
{
    const std::string bereich = "Zahlbereichsüber- oder unterschreitung";
    struct Fall {
        const char* term;
        int fehler;
    };
    const std::vector<Fall> faelle{
        {"x+10^(-5000)", TSimpTermTree::fehlerBereich},
        {"x^2-10^(-5000)", TSimpTermTree::fehlerBereich},
        {"x+2^(-20000)", TSimpTermTree::fehlerBereich},
        {"x+pi^(-20000)", TSimpTermTree::fehlerBereich},
        {"x+e^(-12000)", TSimpTermTree::fehlerBereich},
        {"x+e^(-11360)", TSimpTermTree::fehlerBereich},
        {"1+10^(-5000)", TSimpTermTree::fehlerBereich},
        {"1E-3000*1E-3000*x", TSimpTermTree::fehlerBereich},
        {"(1E-3000*x)^2+x", TSimpTermTree::fehlerBereich},
        {"1E-4900*1E-40*x", TSimpTermTree::fehlerBereich}, // below the smallest normal number
        {"10^5000*x", 9},
        {"x/1E-3000/1E-3000", TSimpTermTree::fehlerBereich},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        RandomSeed(7);
        auto t = gebaut(f.term);
        ASSERT_TRUE(t->noError());
        t->simplify();
        EXPECT_EQ(t->simpTermTreeError.number, f.fehler) << t->getterm(TZahlDarstellung::alsDezimalZahl);
        if (f.fehler == TSimpTermTree::fehlerBereich) {
            EXPECT_EQ(t->getErrorText(), bereich);
        }
    }
    // within the range, and 0 times anything, as before
    const std::vector<std::pair<const char*, const char*>> gewoehnlich{
        {"0*x", "0"},
        {"x-x", "0"},
        {"0*10^(-300)*x", "0"},
        {"x+10^(-300)", "x+10^(-300)"},
        {"10^(-300)*10^(-300)*x", "10^(-600)*x"},
        {"1E-4900*1E-30*x", "10^(-4930)*x"},
    };
    for (const auto& [term, text] : gewoehnlich) {
        SCOPED_TRACE(term);
        auto t = vereinfacht(term);
        EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), text);
    }
}

// A value folded exactly keeps all its digits in its leaf, for the folds
// after it; one of more than 30 digits is shown rounded once as any
// computed value is, one of up to 30 with all of them, as a number typed
// with more digits than 15 is.
TEST(SimpExakt, ComputedValuesAreShownRoundedOnceAndKeptExact)
{
    struct Fall {
        const char* term;
        const char* text;
        const char* wert; // the exact coefficient of x
    };
    const std::vector<Fall> faelle{
        {"0,5^45*x", "2,8421709430404*10^(-14)*x", "0,000000000000028421709430404007434844970703125"},
        {"2*0,1000000000000000000000001*x", "0,2000000000000000000000002*x", "0,2000000000000000000000002"},
        {"-(0,5^45)*x", "-2,8421709430404*10^(-14)*x", "-0,000000000000028421709430404007434844970703125"},
        {"x*1,0000000000000000000000001", "1,0000000000000000000000001*x", "1,0000000000000000000000001"},
        {"(1+1E-17)*x", "1,00000000000000001*x", "1,00000000000000001"},
        {"(-1+1E-17)*x", "-0,99999999999999999*x", "-0,99999999999999999"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = vereinfacht(f.term);
        EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.text);
        const TBinTreeNode* c = koeffizient(*t);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(exakt(TTermTree::knotenText(c)), exakt(f.wert));
    }
    // the later folds go on from the exact value
    for (const char* term : {"0,5^45*x*2^45", "(0,5^45*x+0,5^45*x)*2^44"}) {
        SCOPED_TRACE(term);
        auto t = vereinfacht(term);
        EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), "x");
    }
}

// A coefficient folded from a typed number of 25 digits is shown with all
// its digits at every scale, not rounded to 15 (1,23456789012346*x for
// 2*0,6172839450617283945061728*x would be another term), and the text
// shown reads back to the same term.
TEST(SimpExakt, FoldedCoefficientsOfUpTo30DigitsAreShownExactlyAtEveryScale)
{
    const struct {
        const char* typed; // 25 significant digits
        const char* text;  // the simplified term
    } faelle[] = {
        {"0,0000000006172839450617283945061728", "0,0000000012345678901234567890123456*x"},
        {"0,6172839450617283945061728", "1,2345678901234567890123456*x"},
        {"617283945061,7283945061728", "1234567890123,4567890123456*x"},
    };
    for (const auto& f : faelle) {
        const std::string term = std::string("2*") + f.typed + "*x";
        SCOPED_TRACE(term);
        auto t = vereinfacht(term);
        const std::string text = t->getterm(TZahlDarstellung::alsDezimalZahl);
        EXPECT_EQ(text, f.text);
        const TBinTreeNode* c = koeffizient(*t);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(exakt(TTermTree::knotenText(c)), 2 * exakt(f.typed));
        auto zurueck = vereinfacht(text);
        EXPECT_EQ(zurueck->getterm(TZahlDarstellung::alsDezimalZahl), text);
    }
}

// A typed number of up to 2000 significant digits is computed with
// exactly; one of more gets a message of its own (not the range sentence),
// at once however long it is, instead of being read with 15 of them.
TEST(SimpExakt, NumbersOfTooManyDigitsGetTheirOwnMessage)
{
    auto dezimal = [](std::size_t ziffern) { return "0," + std::string(ziffern - 1, '3') + "7"; };
    {
        const std::string d = dezimal(2000);
        auto t = vereinfacht("2*x*" + d);
        const TBinTreeNode* c = koeffizient(*t);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(exakt(TTermTree::knotenText(c)), 2 * exakt(d));
    }
    for (const std::size_t ziffern : {std::size_t{2001}, std::size_t{100000}}) {
        SCOPED_TRACE(ziffern);
        const auto anfang = RechenUhr::now();
        auto t = gebaut("2*x*" + dezimal(ziffern));
        const std::chrono::duration<double> dauer = RechenUhr::now() - anfang;
        EXPECT_FALSE(t->noError());
        EXPECT_EQ(t->getErrorText(), zahlStellenMeldung);
        EXPECT_LT(dauer.count(), 1.0 * RechenUhr::langsamkeit);
    }
    // a whole number, and a short decimal with many zeros, are no such numbers
    for (const std::string& term : {"x*" + std::string(2500, '0') + "1,5", "x*0," + std::string(2500, '0') + "5"}) {
        auto t = gebaut(term);
        EXPECT_TRUE(t->noError()) << t->getErrorText();
    }
}

// A folded whole number of more than 15 digits (-10^15-1) keeps its value:
// the derivative of (x-a)^2*(x-a-1), 3d^2-2d at d = x-a, does not depend on
// the scale a, and two factors that differ by 1 are never merged as equal.
TEST(ExakteZahlen, FoldedWholeNumbersKeepTheirDigitsAtEveryScale)
{
    const std::vector<std::pair<std::string, long double>> skalenTabelle{
        {"1", 1.0L}, {"10^12", 1e12L}, {"10^15", 1e15L}, {"3*10^15", 3e15L}};
    for (const auto& [a, wert] : skalenTabelle) {
        for (const std::string& ableitung :
             {"2*(x-" + a + ")*(x-" + a + "-1)+(x-" + a + ")^2", "(x-" + a + ")*(x-" + a + "+2*(x-" + a + "-1))"}) {
            SCOPED_TRACE(ableitung);
            auto t = vereinfacht(ableitung);
            for (const long double d : {2.0L, 3.0L, -5.0L}) {
                const long double y = t->compute(t->root, TKindOfCompute::one, wert + d, 0);
                ASSERT_TRUE(t->noError()) << t->getErrorText();
                EXPECT_EQ(y, 3 * d * d - 2 * d) << "d = " << static_cast<double>(d) << ": "
                                                << t->gettermstring(TZahlDarstellung::alsBruch);
            }
        }
        auto summe = vereinfacht("x-" + a + "-1");
        const long double y = summe->compute(summe->root, TKindOfCompute::one, wert, 0);
        EXPECT_EQ(y, -1.0L) << a;
    }
}

// A typed whole number of more than 15 digits is its value, not its
// rounding to 15 digits: it is shown as typed, and computed with exactly.
// A number of up to 30 digits the simplifier computes is shown with all of
// them too.
TEST(ExakteZahlen, TypedWholeNumbersBeyondFifteenDigitsAreExact)
{
    struct Fall {
        const char* term;
        const char* text;
        const char* wert; // the exact coefficient of x
    };
    const std::vector<Fall> faelle{
        // typed: all digits stay
        {"99999999999999999999*x", "99999999999999999999*x", "99999999999999999999"},
        {"-99999999999999999999*x", "-99999999999999999999*x", "-99999999999999999999"},
        {"x*1234567890123456789", "1234567890123456789*x", "1234567890123456789"},
        // differences of 1 at 10^20 and 10^16 are not lost
        {"99999999999999999999*x-100000000000000000000*x", "-x", "-1"},
        {"x*12345678901234567-x*12345678901234566", "x", "1"},
        {"1000000000000001*x-x*1000000000000000", "x", "1"},
        {"x*1000000000000001", "1000000000000001*x", "1000000000000001"},
        // computed: exact, and shown so
        {"3*33333333333333333333*x", "99999999999999999999*x", "99999999999999999999"},
        {"2*20576131502057613*x", "41152263004115226*x", "41152263004115226"},
        {"0,5*99999999999999999999*x", "49999999999999999999,5*x", "49999999999999999999,5"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = vereinfacht(f.term);
        EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.text);
        const TBinTreeNode* c = koeffizient(*t);
        if (c != nullptr) {
            EXPECT_EQ(exakt(TTermTree::knotenText(c)), exakt(f.wert));
        } else {
            EXPECT_EQ(exakt(f.wert) * exakt(f.wert), 1) << "no coefficient leaf";
        }
    }
    // factors that differ by 1 at 10^20 do not cancel
    auto q = vereinfacht("(x-99999999999999999999)/(x-100000000000000000000)");
    EXPECT_NE(q->getterm(TZahlDarstellung::alsDezimalZahl), "1");
    auto d = vereinfacht("100000000000000000000-99999999999999999999");
    EXPECT_EQ(d->getterm(TZahlDarstellung::alsDezimalZahl), "1");
    // the derivative of (x-a)^2*(x-a-1) typed with a = 10^15: 3d^2-2d at
    // d = x-a, not 3d^2 (a+1 read as a)
    auto t = vereinfacht("2*(x-1000000000000000)*(x-1000000000000001)+(x-1000000000000000)^2");
    for (const long double dx : {2.0L, 3.0L, -5.0L}) {
        const long double y = t->compute(t->root, TKindOfCompute::one, 1e15L + dx, 0);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(y, 3 * dx * dx - 2 * dx) << t->gettermstring(TZahlDarstellung::alsBruch);
    }
}

} // namespace test_simptermclss_exaktTest
