/*
 * Checks how typed terms are classified and compared without being rewritten first: polynomial and
 * rational tests, degrees and leading coefficients, equality of subtrees and of their pictures,
 * and replacement of subtrees. Most tests walk a table of terms, build a fresh tree for each row
 * with gebaut and ask that tree directly. Where a call must leave a tree alone, or a result tree
 * is expected, the trees are compared as the prefix text that form gives, such as +(x,/(1,0)). The
 * equality tests call the comparison on a helper tree built from "1", while the compared nodes
 * belong to other trees that must outlive the call.
 */
#include "core/simptermclss.h"

#include "core/baseClss.h"
#include "simptermclssTestHilfe.h"
#include "simptermclssZufallsTerm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace test_simptermclss_klassifikationTest {

namespace {

// Written with more digits than a double holds, so that the L literal fills a long double. It is
// the expected leading coefficient of the constant term pi, which has degree 0.
constexpr long double pi = 3.1415926535897932385L;

// Asks two tests of different strictness about the same unsimplified tree. In this table a term
// accepted by isPolynom is accepted by ganzRationalerTerm too, but not the reverse: (x+1)*x and
// x/2 pass only the second.
TEST(SimpKlassifikation, StructureTests)
{
    struct Fall {
        const char* term;
        // True only for terms already written out. A quotient passes with two whole numbers (1/2)
        // but not with a decimal (1/2,5), and 2^3 fails although its value is a number.
        bool polynom;
        bool ganzRational; // the structure test
    };
    const std::vector<Fall> faelle{
        {"3*x^2+2*x-1", true, true},
        {"x*y", false, false},
        {"2^x", false, false},
        {"(x+1)*x", false, true},
        {"(x+1)*(x-1)", false, true},
        {"x/2", false, true},
        {"1/2", true, true},
        {"1/2,5", false, true},
        {"2^3", false, true},
        {"3", true, true},
        {"pi", true, true},
        {"2/x", false, false},
        {"sin(2)", false, true},
        {"sqrt(x)", false, false},
        {"sin(x)", false, false},
        {"x^(-1)", false, false},
        {"(x+1)^2", false, true},
        {"(x^2)^3", false, true},
        {"x=1", false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        // A row that does not parse ends the whole test here, since ASSERT leaves the function;
        // the EXPECT checks below let the remaining rows run.
        ASSERT_TRUE(t->noError());
        EXPECT_EQ(t->isPolynom(), f.polynom);
        EXPECT_EQ(t->ganzRationalerTerm(), f.ganzRational);
    }
}

// The term must be a polynomial in the given letter with at least one other letter as parameter.
// The parameter may stand inside a function (sin(a)*x), but the rows refuse it as a divisor of x,
// as an exponent and in the base of a power. An equation is refused here, while ganzRationalerTerm
// accepts x=1.
TEST(SimpKlassifikation, ParameterPolynom)
{
    struct Fall {
        const char* term;
        // The letter taken as the variable; other letters in the term count as parameters, so a*x
        // asked for y is refused.
        char f;
        bool erwartet;
    };
    const std::vector<Fall> faelle{
        {"a*x^2+b*x+c", 'x', true},
        {"x^2", 'x', false}, // no other letter
        {"a*x", 'y', false}, // f not in the term
        {"(a*x)^2", 'x', false},
        {"(a+x)*x", 'x', true}, // products of sums are admitted
        {"a^x", 'x', false},
        {"x/a", 'x', false},
        {"a/2+x", 'x', true},
        {"sin(x)*a", 'x', false},
        {"sin(a)*x", 'x', true},
        {"x^a", 'x', false},
        {"a*x=1", 'x', false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        EXPECT_EQ(t->isParameterPolynom(f.f), f.erwartet);
    }
}

// Runs both overloads that return a degree. The leading coefficient is that of the expanded term:
// (2*x-1)^3 gives degree 3 and 2^3 = 8, and 1-3*x gives -3, sign included.
TEST(SimpKlassifikation, DegreeAndLeadingCoefficient)
{
    struct Fall {
        const char* term;
        bool erwartet;
        std::int64_t grad;
        long double koeff;
    };
    // grad -1: not written
    const std::vector<Fall> faelle{
        {"5", true, 0, 5},
        {"(x+1)^2", true, 2, 1}, // the copy is expanded
        {"(2*x-1)^3", true, 3, 8},
        {"x*x", true, 2, 1},
        {"x", true, 1, 1},
        {"-4*x^3", true, 3, -4},
        {"x^7", true, 7, 1},
        {"2*x", true, 1, 2},
        {"1+2*x^2", true, 2, 2},
        {"1-x^2", true, 2, -1},
        {"1-3*x", true, 1, -3},
        {"1+x", true, 1, 1},
        // a constant and a quotient of integers have degree 0 and their value
        {"pi", true, 0, pi},
        {"1/2", true, 0, 0.5L},
        // summands in another order are read coefficient by coefficient
        {"x^2+1", true, 2, 1},
        {"x*3", true, 1, 3},
        {"pi*x", false, -1, 0}, // the coefficient of c*x must be a number
        {"1/x", false, -1, 0},
        {"x*y", false, -1, 0},
        {"sin(x)", false, -1, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        // The starting values -1 and 0 are what the refused rows expect afterwards, so a refusal
        // that wrote another degree or coefficient would show. Change them only together with the
        // table.
        std::int64_t grad = -1;
        long double koeff = 0;
        EXPECT_EQ(t->ganzRationalerTerm(grad, koeff), f.erwartet);
        EXPECT_EQ(grad, f.grad);
        EXPECT_NEAR(static_cast<double>(koeff), static_cast<double>(f.koeff), 1e-12);
        // A fresh variable, so that the degree left by the first overload cannot stand in for one
        // the second failed to write.
        std::int64_t nurGrad = -1;
        EXPECT_EQ(t->ganzRationalerTerm(nurGrad), f.erwartet);
        EXPECT_EQ(nurGrad, f.grad);
    }
}

// Long polynomials, which the degree test multiplies out at once: the
// degree and the leading coefficient to the last bit (powers of two and
// decimals rounded once), leading terms that cancel, and the tree left as
// it was typed.
TEST(SimpKlassifikation, DegreeOfLongPolynomialsMultipliedOut)
{
    // The refused row expects -1 for the coefficient too, matching the start value below. Leading
    // values follow from the powers: (0,5*x+1)^100 leads with 0,5^100 = 2^(-100). In the
    // cancelling row x^83 drops out, and the 6 comes from (x+2)^3 = x^3+6*x^2+..., multiplied by
    // x^80.
    const struct {
        const char* term;
        bool erwartet;
        std::int64_t grad;
        long double koeff;
    } faelle[] = {
        {"(x-0,7)^600*(x+1,3)^400", true, 1000, 1},
        {"(x-2)*((x-0,7)^500*(x+0,3)^500-x)", true, 1001, 1},
        {"(0,5*x+1)^100", true, 100, 0x1p-100L},
        {"(0,1*x+1)^80", true, 80, 1e-80L},
        {"(3-x)^101", true, 101, -1},
        {"(2*x+1)^63", true, 63, 0x1p63L},
        {"(x+1)^63", true, 63, 1},
        // the leading terms cancel: 6*x^82 leads
        {"(x^2-1)^40*(x+2)^3-x^83", true, 82, 6},
        {"(x+y)^70", false, -1, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        const std::string vorher = form(t->root);
        std::int64_t grad = -1;
        long double koeff = -1;
        EXPECT_EQ(t->ganzRationalerTerm(grad, koeff), f.erwartet);
        EXPECT_EQ(grad, f.grad);
        // Compared for equality, not within 1e-12 as in the shorter table: 1e-80 and 2^(-100) are
        // far below that tolerance, so a coefficient of 0 would pass there.
        EXPECT_EQ(koeff, f.koeff);
        EXPECT_EQ(form(t->root), vorher);
        EXPECT_TRUE(t->noError());
    }
}

TEST(SimpKlassifikation, DegreeTestLeavesTreeSwitchesAndErrorAlone)
{
    TOption option;
    option.ausmultiplizieren = true;
    auto t = gebaut("(x+1)^2", option);
    // The error is planted by hand on a sound tree. The degree test works on a copy, and neither
    // the copy's switches nor its error state may replace those of the tree.
    t->simpTermTreeError = TError{1, 0};
    std::int64_t grad = 0;
    long double koeff = 0;
    t->ganzRationalerTerm(grad, koeff);
    EXPECT_EQ(form(t->root), "^(+(x,1),2)");
    EXPECT_EQ(t->option, option);
    EXPECT_EQ(t->simpTermTreeError.number, 1);

    // On an error-free tree it answers the same, with or without a pending
    // error elsewhere.
    auto mitFehler = gebaut("x^2+1");
    mitFehler->simpTermTreeError = TError{4, 0};
    EXPECT_TRUE(mitFehler->ganzRationalerTerm(grad, koeff));
    EXPECT_EQ(grad, 2);
    EXPECT_EQ(mitFehler->simpTermTreeError.number, 4);
}

// The division 1/0 only fails once the copy is simplified. A clean tree then takes over error 1,
// whereas a tree already carrying error 4 keeps it, so the first error is the one reported. In the
// clean case the typed 1/0 is also seen to stay unfolded.
TEST(SimpKlassifikation, AnErrorOfTheSimplifiedCopyIsSetOnlyWhenTheTreeHadNone)
{
    std::int64_t grad = -1;
    auto t = gebaut("x+1/0");
    t->ganzRationalerTerm(grad);
    EXPECT_EQ(t->simpTermTreeError.number, 1);
    EXPECT_EQ(form(t->root), "+(x,/(1,0))");

    auto mitFehler = gebaut("x+1/0");
    mitFehler->simpTermTreeError = TError{4, 0};
    mitFehler->ganzRationalerTerm(grad);
    EXPECT_EQ(mitFehler->simpTermTreeError.number, 4);
}

// Degrees and coefficients are read from numerator and denominator without cancelling. For
// (3*x)*(2*x)^(-2) that is 3*x over 4*x^2: degrees 1 and 2, coefficients 3 and 4, not 3/(4*x). A
// term without a variable denominator, such as x^2+1, is refused.
TEST(SimpKlassifikation, FractionalRationalTerms)
{
    struct Fall {
        const char* term;
        bool erwartet;
        std::int64_t zaehlerGrad;
        std::int64_t nennerGrad;
        long double koeffZaehler;
        long double koeffNenner;
    };
    const std::vector<Fall> faelle{
        {"(x^2+1)/(x-3)", true, 2, 1, 1, 1},
        {"(2*x)/(3*x^2)", true, 1, 2, 2, 3},
        {"x^(-2)", true, 0, 2, 1, 1},
        {"(2*x)^(-3)", true, 0, 3, 1, 8},
        {"(3*x)*(2*x)^(-2)", true, 1, 2, 3, 4},
        {"(3*x)*(2*x^3)^(-2)", true, 1, 6, 3, 4},
        {"x^2+1", false, -1, -1, 0, 0},
        {"sin(x)/x", false, -1, -1, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        std::int64_t zg = -1;
        std::int64_t ng = -1;
        long double kz = 0;
        long double kn = 0;
        const bool ergebnis = t->gebrochenRationalerTerm(zg, ng, kz, kn);
        // The overload without outputs must give the same verdict. Being called second, it also
        // meets the tree as the first call left it.
        EXPECT_EQ(t->gebrochenRationalerTerm(), f.erwartet);
        EXPECT_EQ(ergebnis, f.erwartet);
        // The -1 and 0 entries of refused rows are only fillers, as nothing is promised here about
        // the outputs after a refusal.
        if (!f.erwartet)
            continue;
        EXPECT_EQ(zg, f.zaehlerGrad);
        EXPECT_EQ(ng, f.nennerGrad);
        EXPECT_NEAR(static_cast<double>(kz), static_cast<double>(f.koeffZaehler), 1e-12);
        EXPECT_NEAR(static_cast<double>(kn), static_cast<double>(f.koeffNenner), 1e-12);
    }
}

TEST(SimpKlassifikation, RationalTermsBinomialsAndAngleFunctions)
{
    struct Fall {
        const char* term;
        bool rational;
        bool binom;
        bool trigonometrisch;
    };
    const std::vector<Fall> faelle{
        {"x^2/(x+1)-3*x", true, false, false},
        {"sin(x)+1", false, false, true},
        {"sin(x)^2", false, true, true},
        {"(x+1)^2", true, false, false},
        {"(x+1)^10", true, false, false},
        {"(x^2+1)^3", true, true, false},
        {"2+(x^2+1)^3*x", true, true, false},
        {"tanh(x)", false, false, false},
        {"cot(x)", false, false, true},
        {"1/(x-1)+x^(-1)", true, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        EXPECT_EQ(t->rationalerTerm(), f.rational);
        // Asked for the root, yet the power it looks for may lie deeper: 2+(x^2+1)^3*x counts
        // because of its inner factor. The rows (x+1)^2 and (x+1)^10 do not count.
        EXPECT_EQ(t->binomAufloesen(t->root), f.binom);
        EXPECT_EQ(t->trigonometrischerTerm(), f.trigonometrisch);
    }
}

// Operands of + and * may be swapped at any depth, so (a+b)*c equals c*(b+a), but sums are not
// regrouped and nothing is calculated: 0,5 and 1/2 differ in shape. Each pair is asked in both
// directions, as the answer must not depend on the order.
TEST(SimpKlassifikation, EqualComparesStructureNumbersByValueAndSwapsPlusAndTimes)
{
    struct Fall {
        const char* a;
        const char* b;
        bool erwartet;
    };
    const std::vector<Fall> faelle{
        {"x+1", "1+x", true},
        {"x-1", "-1+x", false},
        {"2*x", "x*2", true},
        {"x/2", "2/x", false},
        {"(a+b)+c", "a+(b+c)", false},
        {"(a+b)*c", "c*(b+a)", true},
        {"sin(x+1)", "sin(1+x)", true},
        {"sin(x)", "cos(x)", false},
        {"2", "2,0", true},
        {"3,14159265358979", "pi", false}, // 15 digits are not close enough
        {"0,5", "1/2", false},
        {"x^2", "2^x", false},
    };
    auto t = gebaut("1");
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + " ~ " + f.b);
        auto a = gebaut(f.a);
        auto b = gebaut(f.b);
        EXPECT_EQ(t->equal(a->root, b->root), f.erwartet);
        EXPECT_EQ(t->equal(b->root, a->root), f.erwartet);
        // the loops compare with pictures of earlier forms
        EXPECT_EQ(TSimpTermTreePruefer::bildGleich(*t, a->root, b->root), f.erwartet);
        EXPECT_EQ(TSimpTermTreePruefer::bildGleich(*t, b->root, a->root), f.erwartet);
    }
    // A leaf that holds the value of a constant (computed) is the
    // constant; a typed number of 16 or 17 digits is not.
    const TBinTreeNode piKonstante(new TString("pi"));
    const TBinTreeNode eKonstante(new TString("e"));
    // The leaf gets its value from nodeToFloat itself, so both sides of the comparison come from
    // the same source and do not hang on a literal in this test. The unique_ptr owns the new leaf.
    const std::unique_ptr<TBinTreeNode> piBlatt(TSimpTermTree::zahlBlatt(t->nodeToFloat(&piKonstante)));
    const std::unique_ptr<TBinTreeNode> eBlatt(TSimpTermTree::zahlBlatt(t->nodeToFloat(&eKonstante)));
    EXPECT_TRUE(t->equal(piBlatt.get(), &piKonstante));
    EXPECT_TRUE(t->equal(&eKonstante, eBlatt.get()));
    // These texts lie about 4E-17 from pi and 2E-16 from e. Rounded to double they would coincide
    // with the constants, so only a comparison at long double precision keeps them apart.
    const TBinTreeNode piGetippt(new TString("3,1415926535897932"));
    const TBinTreeNode eGetippt(new TString("2,718281828459045"));
    EXPECT_FALSE(t->equal(&piGetippt, &piKonstante));
    EXPECT_FALSE(t->equal(&eKonstante, &eGetippt));
    EXPECT_FALSE(t->equal(&eKonstante, &piKonstante));
    // Numbers of two kinds (an integer and a decimal text) by value too,
    // and neither equals a variable.
    const TBinTreeNode zwei(new TString("2"));
    const TBinTreeNode zweiKomma(new TString("2,0"));
    const TBinTreeNode xBlatt(new TString("x"));
    EXPECT_TRUE(t->equal(&zwei, &zweiKomma));
    EXPECT_TRUE(t->equal(&zweiKomma, &zwei));
    EXPECT_FALSE(t->equal(&zwei, &xBlatt));
    EXPECT_FALSE(t->equal(&xBlatt, &piKonstante));

    auto x = gebaut("x");
    EXPECT_TRUE(t->equal(nullptr, nullptr));
    EXPECT_FALSE(t->equal(x->root, nullptr));
    EXPECT_FALSE(t->equal(nullptr, x->root));
}

// Texts and shape the same, node by node: what a picture calls identical.
bool gleicheTexteUndForm(const TBinTreeNode* a, const TBinTreeNode* b)
{
    // Ends the recursion: with at least one side null, the pointers are equal only if both are, so
    // a missing child matches only a missing child.
    if (a == nullptr || b == nullptr)
        return a == b;
    // Stricter than equal: operands may not be swapped, and 2 and 2,0 are different texts.
    return TTermTree::knotenText(a) == TTermTree::knotenText(b) &&
           gleicheTexteUndForm(a->left, b->left) && gleicheTexteUndForm(a->right, b->right);
}

TEST(SimpKlassifikation, PicturesCompareAsTheTreesTheyWereTakenOf)
{
    using P = TSimpTermTreePruefer;
    auto t = gebaut("1");
    // Texts of up to eight characters and longer ones, which a picture
    // keeps apart.
    struct Fall {
        const char* a;
        const char* b;
        bool gleicheForm;
    };
    // The long numbers differ in their last digit, or by one digit in length across the limit of
    // eight. Rows with two long texts change one at a time, so each must be compared. (x+1)*x and
    // x+1*x have the same leaves in the same order and differ only in structure.
    const std::vector<Fall> faelle{
        {"x+1", "x+1", true},
        {"x+1", "1+x", false},
        {"x+1", "x-1", false},
        {"sin(x)", "sin(x)", true},
        {"sin(x)", "sinh(x)", false},
        {"12345678+x", "12345678+x", true},
        {"12345678+x", "12345679+x", false},
        {"123456789+x", "123456789+x", true},
        {"123456789+x", "123456788+x", false},
        {"123456789+x", "12345678+x", false},
        {"3,14159265358979*x+123456789", "3,14159265358979*x+123456789", true},
        {"3,14159265358979*x+123456789", "3,14159265358979*x+123456788", false},
        {"3,14159265358979*x+123456789", "3,14159265358978*x+123456789", false},
        {"2", "2,5", false},
        {"x^2", "x*2", false},
        {"(x+1)*x", "x+1*x", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + " ~ " + f.b);
        auto a = gebaut(f.a);
        auto b = gebaut(f.b);
        EXPECT_EQ(P::gleicheBilder(*t, a->root, b->root), f.gleicheForm);
        EXPECT_EQ(P::bildIdentisch(*t, a->root, b->root), f.gleicheForm);
        // Expected from equal, not from the table: x+1 and 1+x are not identical pictures, but
        // they are equal ones.
        EXPECT_EQ(P::bildGleich(*t, a->root, b->root), t->equal(a->root, b->root));
    }
    auto x = gebaut("x");
    EXPECT_TRUE(P::bildGleich(*t, nullptr, nullptr));
    EXPECT_TRUE(P::bildIdentisch(*t, nullptr, nullptr));
    EXPECT_FALSE(P::bildGleich(*t, nullptr, x->root));
    EXPECT_FALSE(P::bildIdentisch(*t, x->root, nullptr));
    EXPECT_FALSE(P::gleicheBilder(*t, x->root, nullptr));

    // Random terms against each other, against themselves and against
    // their simplified and swapped forms: the pictures answer as the
    // comparisons of the trees do.
    TZufallsTerm zufall(20261212);
    for (int i = 0; i < 300; ++i) {
        const std::string text = zufall.term(4);
        SCOPED_TRACE(text);
        auto a = gebaut(text);
        // Every third round builds a second tree from the same text, which guarantees matches
        // between separate trees; two random terms would seldom agree.
        auto b = gebaut(i % 3 == 0 ? text : zufall.term(3));
        auto c = gebaut(text);
        c->simplify();
        auto d = gebaut(text);
        // Swapping the operands at the root keeps the term equal for + and *, but generally not
        // for - and /. The expected answer is therefore taken from equal on the trees.
        if (d->root != nullptr)
            d->root->swap();
        for (const TSimpTermTree* anderer : {a.get(), b.get(), c.get(), d.get()}) {
            // Found by walking the two trees directly, so the expectation does not rest on the
            // pictures under test. The name hides the function form inside this loop.
            const bool form = gleicheTexteUndForm(a->root, anderer->root);
            EXPECT_EQ(P::gleicheBilder(*t, a->root, anderer->root), form);
            EXPECT_EQ(P::bildIdentisch(*t, a->root, anderer->root), form);
            EXPECT_EQ(P::bildGleich(*t, a->root, anderer->root),
                      t->equal(a->root, anderer->root));
            EXPECT_EQ(P::bildGleich(*t, anderer->root, a->root),
                      t->equal(anderer->root, a->root));
        }
    }
}

// Subtrees are matched with the freedom of order that equal allows, so replacing x+1 also hits
// 1+x. The result is not simplified (2*a becomes 2*3), and an old term that does not occur still
// counts as success.
TEST(SimpKlassifikation, ErsetzenReplacesEverySubtreeEqualToTheOldTerm)
{
    struct Fall {
        const char* term;
        const char* alt;
        const char* neu;
        const char* ergebnis;
    };
    const std::vector<Fall> faelle{
        {"x^2+x", "x", "(y+1)", "(y+1)^2+(y+1)"},
        {"sin(x+1)*(1+x)", "x+1", "z", "sin(z)*z"},
        {"x+x", "x", "x+1", "(x+1)+(x+1)"}, // the new term is not searched again
        {"2*a", "a", "3", "2*3"},
        {"x=2", "x", "4", "4=2"},
        {"a*b", "c", "3", "a*b"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        // The expected text is parsed as well, so that trees are compared and the brackets in the
        // table do not matter.
        auto erwartet = gebaut(f.ergebnis);
        EXPECT_TRUE(t->ersetzen(f.alt, f.neu));
        EXPECT_EQ(form(t->root), form(erwartet->root));
        EXPECT_TRUE(t->noError());
    }
}

// Either text may be the broken one, and an empty text counts as broken. Since x occurs twice in
// x^2+x, a replacement begun before both texts were checked would show in the tree.
TEST(SimpKlassifikation, ErsetzenWithAMalformedTextReportsAndChangesNothing)
{
    const std::vector<std::pair<const char*, const char*>> faelle{
        {"x", "(y+"}, {"x", ""}, {"x+", "y"}, {"", "y"}, {"x", "y)"},
    };
    for (const auto& [alt, neu] : faelle) {
        SCOPED_TRACE(std::string(alt) + " -> " + neu);
        auto t = gebaut("x^2+x");
        EXPECT_FALSE(t->ersetzen(alt, neu));
        EXPECT_EQ(form(t->root), "+(^(x,2),x)");
        EXPECT_EQ(t->simpTermTreeError.number, TSimpTermTree::fehlerErsetzungsTerm);
        EXPECT_EQ(t->getErrorText(), "Der zu ersetzende Term bzw. der neue Term ist fehlerhaft");
    }
}

} // namespace

}  // namespace test_simptermclss_klassifikationTest
