/*
 * Checks the passes that bring sums and products into a fixed shape: nesting chains to the left or
 * right, ordering operands, multiplying out and collecting like summands. The first tests call one
 * pass on a built tree and compare its prefix form; the later ones run simplify under several
 * option sets and compare the displayed text, the error or the value against the unsimplified
 * term. Simplifying uses the shared random generator, so tests seed it before the run whose result
 * they compare. Long chains are also checked for running time and for equal results with and
 * without remembered steps.
 */
#include "core/simptermclss.h"

#include "simptermclssTestHilfe.h"

#include "platform/random.h"
#include "tests/rechenUhr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test_simptermclss_normalformTest {

namespace {

// Opens the association passes to the tests.
class TAssoziationsBaum : public TSimpTermTree {
public:
    using TSimpTermTree::TSimpTermTree;
    using TSimpTermTree::linksAssoziieren;
    using TSimpTermTree::rechtsAssoziierenVereinfachen;
};

// Gives a tree that is built but not simplified, so a pass called on it meets the nesting just as
// the parentheses set it.
std::unique_ptr<TAssoziationsBaum> assoziationsBaum(const std::string& text,
                                                    const TOption& option = {})
{
    auto baum = std::make_unique<TAssoziationsBaum>(text, option);
    baum->build();
    return baum;
}

struct FormFall {
    const char* term;
    const char* ergebnis;
};

TEST(SimpNormalform, LinksAssoziierenMakesChainsLeftNested)
{
    // Taking a summand out of parentheses behind a minus flips its sign: a-(b-(c-d)) is a-b+c-d,
    // which nests as ((a-b)+c)-d. The pass also goes into function arguments and into the operands
    // of other operators, so in (a+(b+c))*(d*(e*f)) both the sum and the product are turned.
    const std::vector<FormFall> faelle{
        {"a-(b+c)", "-(-(a,b),c)"},
        {"a-(b-c)", "+(-(a,b),c)"},
        {"a-(b-(c-d))", "-(+(-(a,b),c),d)"},
        {"a+(b+(c-d))", "-(+(+(a,b),c),d)"},
        {"a*(b*(c*d))", "*(*(*(a,b),c),d)"},
        {"(a+(b+c))*(d*(e*f))", "*(*(*(+(+(a,b),c),d),e),f)"},
        {"sin(a+(b+c))", "((sin,+(+(a,b),c))"},
        // products and sums are not mixed; quotients and powers stay
        {"a*(b+c)", "*(a,+(b,c))"},
        {"a+b*c", "+(a,*(b,c))"},
        {"a/(b/c)", "/(a,/(b,c))"},
        {"a^(b^c)", "^(a,^(b,c))"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = assoziationsBaum(f.term);
        t->linksAssoziieren(t->root);
        EXPECT_EQ(form(t->root), f.ergebnis);
    }
}

TEST(SimpNormalform, RechtsAssoziierenMakesChainsRightNestedAndSimplifiesWhatMeets)
{
    // Rotating to the right changes the inner operator when the outer left one is a minus: (x-y)+z
    // becomes x-(y-z), and (x-y)-z becomes x-(y+z). Operands that meet are folded on the way, so
    // (x+y)-y turns into x plus y-y and ends as x.
    const std::vector<FormFall> faelle{
        {"(x-y)+z", "-(x,-(y,z))"},
        {"(x-y)-z", "-(x,+(y,z))"},
        {"((a+b)+c)+d", "+(a,+(b,+(c,d)))"},
        {"((a-b)-c)-d", "-(a,+(b,+(c,d)))"},
        {"(a*b)*c", "*(a,*(b,c))"},
        {"sin((a+b)+c)", "((sin,+(a,+(b,c)))"},
        {"(a+b)^((c*d)*e)", "^(+(a,b),*(c,*(d,e)))"},
        // operands that come to stand side by side are combined
        {"(x+2)+3", "+(x,5)"},
        {"(x*2)*3", "*(x,6)"},
        {"(x+y)-y", "x"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = assoziationsBaum(f.term);
        t->rechtsAssoziierenVereinfachen(t->root, false);
        EXPECT_EQ(form(t->root), f.ergebnis);
    }

    // Asked to, it factors out after every rotation.
    auto t = assoziationsBaum("(1+2*x)+x^2");
    t->rechtsAssoziierenVereinfachen(t->root, true);
    EXPECT_EQ(form(t->root), "+(1,*(x,+(2,x)))");
}

TEST(SimpNormalform, AssOrdVerBringsOperandsTogetherAndSimplifiesThem)
{
    // Numbers move to the front and are folded, and equal operands are joined. In 2+x+3+y+4 the
    // numbers make 9, and in x-y-x the two x cancel, so that -1*y is left. In a-(b-a) the second a
    // changes sign and joins the first as 2*a.
    const std::vector<FormFall> faelle{
        {"3+x+4", "+(7,x)"},
        {"2*x*3", "*(6,x)"},
        {"2+x+3+y+4", "+(+(9,x),y)"},
        {"x*y*x", "*(^(x,2),y)"},
        {"y+x+y", "+(x,*(2,y))"},
        {"x-y-x", "*(-1,y)"},
        {"2*y*3*x", "*(*(6,x),y)"},
        {"a-(b-a)", "-(*(2,a),b)"},
        // already in order and simplified: unchanged
        {"x+y", "+(x,y)"},
        {"2*x+x^2", "+(*(2,x),^(x,2))"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        RandomSeed(3);
        auto t = gebaut(f.term);
        t->assOrdVer();
        EXPECT_EQ(form(t->root), f.ergebnis);
        EXPECT_TRUE(t->noError());
    }
}

TEST(SimpNormalform, AssOrdVerDoesNothingOnCancelAndStopsAtAnError)
{
    auto t = gebaut("x+3+y*2");
    // With cancel set the pass must leave the tree alone and must not report that as an error.
    t->cancel = true;
    t->assOrdVer();
    EXPECT_EQ(form(t->root), "+(+(x,3),*(y,2))");
    EXPECT_EQ(t->simpTermTreeError.number, 0);

    // 0^(-1) is met by the rules that the loop runs: the error stays and
    // ends the loop.
    auto u = gebaut("3+0^(-1)+4");
    u->assOrdVer();
    // Only the number is checked: the expected tree is left open once an error has ended the loop.
    EXPECT_EQ(u->simpTermTreeError.number, 1);
}

TEST(SimpNormalform, AufNormalformMultipliesOutAndOrders)
{
    // The tree keeps numbers first and powers later, so (x+1)*(x-1) is held as -1+x^2. For
    // (x+2)*(x+3) the products 3*x and 2*x have to meet to give 5*x.
    const std::vector<FormFall> faelle{
        {"(x+1)*(x-1)", "+(-1,^(x,2))"},
        {"(a+b)*(a-b)", "-(^(a,2),^(b,2))"},
        {"x*(x+1)-x^2", "x"},
        // like summands are collected
        {"(x+2)*(x+3)", "+(+(6,*(5,x)),^(x,2))"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        RandomSeed(3);
        auto t = gebaut(f.term);
        t->aufNormalform();
        EXPECT_EQ(form(t->root), f.ergebnis);
    }

    // Nothing is multiplied out while an error is pending.
    auto t = gebaut("(x+1)*(x-1)");
    // The product would multiply out without trouble, so finding it unchanged shows that the
    // pending error stops the pass.
    t->simpTermTreeError = TError{1, 0};
    t->aufNormalform();
    EXPECT_EQ(form(t->root), "*(+(x,1),-(x,1))");
}

TEST(SimpNormalform, LikeSummandsAreCollectedInShortAndLongSums)
{
    // A sum of x, x^2, ..., x^n with x^k once more: the powers that a sum
    // holds are looked up along a list while there are few, through a hash
    // beyond; either way x^k is collected where it stood first.
    auto summe = [](int n, int k) {
        std::string text = "x";
        for (int i = 2; i <= n; ++i)
            text += "+x^" + std::to_string(i);
        return text + "+x^" + std::to_string(k);
    };
    // Builds the expected text by itself: the coefficient 2 stands at the first place of x^k and
    // the repeated summand at the end is gone. For k=1 the input ends in x^1, which must be
    // recognised as the plain x at the start.
    auto gesammelt = [](int n, int k) {
        std::string text = k == 1 ? "2*x" : "x";
        for (int i = 2; i <= n; ++i)
            text += (i == k ? "+2*x^" : "+x^") + std::to_string(i);
        return text;
    };
    // The pairs put the repeated power at the start, in the middle and at the end of the sum, for
    // short and long sums alike.
    for (const auto& [n, k] : std::vector<std::pair<int, int>>{{3, 1}, {5, 4}, {16, 9}, {17, 17},
                                                               {24, 2}, {40, 33}}) {
        SCOPED_TRACE(summe(n, k));
        auto t = gebaut(summe(n, k));
        // Only the collecting step runs here, so neither ordering nor factoring can hide a wrong
        // place of the doubled summand.
        TSimpTermTreePruefer::gleicheGliederSammeln(*t, t->root);
        EXPECT_EQ(t->gettermstring(TZahlDarstellung::alsBruch), gesammelt(n, k));
    }
    // Nothing to collect: the sum stays as it is.
    auto t = gebaut("x+x^2+x^3");
    TSimpTermTreePruefer::gleicheGliederSammeln(*t, t->root);
    EXPECT_EQ(t->gettermstring(TZahlDarstellung::alsBruch), "x+x^2+x^3");
}

// The display text of whole terms after simplify, under the switches of the
// algebra page: nothing set, multiplying out (with binomial expansion), and
// coefficients reduced.
TEST(SimpNormalform, SimplifiedTermsShowTheirFinalText)
{
    TOption ausmultiplizieren;
    ausmultiplizieren.binomAufloesen = true;
    ausmultiplizieren.ausmultiplizieren = true;
    TOption teilFaktorisieren;
    teilFaktorisieren.ergebnisTeilFaktorisieren = true;
    struct Fall {
        const char* term;
        const char* ohneSchalter;
        const char* ausmultipliziert;
        const char* teilFaktorisiert;
    };
    // 4*x+6*y shows the difference of the switches: by default only a factor present in both
    // summands, such as the 3 of 3*x+3*y, comes out, while with teilFaktorisieren the common
    // divisor 2 does too. The equation 2*x+3=x-1 becomes 2*x+3-(x-1), which is x+4, and is shown
    // as x+4=0.
    const std::vector<Fall> faelle{
        // the tree holds 7+x; a polynomial is shown highest power first
        {"3+x+4", "x+7", "x+7", "x+7"},
        {"2*x*3", "6*x", "6*x", "6*x"},
        {"x+x+x", "3*x", "3*x", "3*x"},
        {"5*x-2*x+7-3", "3*x+4", "3*x+4", "3*x+4"},
        {"y*x+z-x*y", "z", "z", "z"},
        {"3*x^2*y-2*x*y*x+y*x^2", "2*x^2*y", "2*x^2*y", "2*x^2*y"},
        {"a*x^2+b*x+c-a*x^2", "c+b*x", "c+b*x", "c+b*x"},
        // common factors come out unless products are multiplied out
        {"3*x+3*y", "3*(x+y)", "3*x+3*y", "3*(x+y)"},
        {"4*x+6*y", "4*x+6*y", "4*x+6*y", "2*(2*x+3*y)"},
        {"x^2-x", "x*(x-1)", "x^2-x", "x*(x-1)"},
        {"x^2+x+1", "1+x*(x+1)", "x^2+x+1", "1+x*(x+1)"},
        {"2*x^2*y+4*x*y^2", "x*y*(2*x+4*y)", "2*x^2*y+4*x*y^2", "2*x*y*(x+2*y)"},
        {"(x+2)*(x+3)", "(x+2)*(x+3)", "x^2+5*x+6", "(x+2)*(x+3)"},
        {"(2*x+3)*(x-4)", "(x-4)*(2*x+3)", "2*x^2-5*x-12", "(x-4)*(2*x+3)"},
        {"2*(x+y)+3*(x-y)", "2*(x+y)+3*(x-y)", "5*x-y", "2*(x+y)+3*(x-y)"},
        {"(x+1)^2", "(x+1)^2", "x^2+2*x+1", "(x+1)^2"},
        {"(x-1)^3", "(x-1)^3", "x^3-3*x^2+3*x-1", "(x-1)^3"},
        // equations are brought to T = 0 first
        {"2*x+3=x-1", "x+4=0", "x+4=0", "x+4=0"},
        {"(x+2)*(x-2)=0", "(x-2)*(x+2)=0", "x^2-4=0", "(x-2)*(x+2)=0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const std::vector<std::pair<TOption, const char*>> laeufe{
            {TOption{}, f.ohneSchalter},
            {ausmultiplizieren, f.ausmultipliziert},
            {teilFaktorisieren, f.teilFaktorisiert},
        };
        for (const auto& [option, text] : laeufe) {
            // Seeded for each run, so that the text under one option does not depend on how many
            // draws the runs before it made.
            RandomSeed(11);
            auto t = gebaut(f.term, option);
            t->simplify();
            EXPECT_TRUE(t->noError());
            EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), text);
        }
    }
}

TEST(SimpNormalform, TheSameSeedGivesTheSameText)
{
    const std::vector<const char*> terme{
        "2*x^2+3*x-x^2+4-x", "x^6+x^5+x^4+x^3+x^2+x+1", "(x*y)^2+x^2*y^2",
        "x+2^x+2*x+x^2+2^x", "(a+b)*(c+d)-(a-b)*(c-d)", "3*(x-2)+4*(2-x)",
    };
    TOption alles;
    alles.binomAufloesen = true;
    alles.ergebnisTeilFaktorisieren = true;
    alles.ausmultiplizieren = true;
    for (const char* term : terme) {
        for (const TOption& option : {TOption{}, alles}) {
            SCOPED_TRACE(term);
            std::string texte[2];
            for (std::string& text : texte) {
                // The seed is set again for both runs; otherwise the second would go on with the
                // draws where the first one stopped. The test compares the two texts with each
                // other and fixes no particular text.
                RandomSeed(42);
                auto t = gebaut(term, option);
                t->simplify();
                text = t->getterm(TZahlDarstellung::alsDezimalZahl);
            }
            EXPECT_EQ(texte[0], texte[1]);
            EXPECT_FALSE(texte[0].empty());
        }
    }
}


// The switch sets of the algebra page: none, factoring (simplified twice, as
// the page does), multiplied out, and multiplied out with binomials and
// quotients as products.
TOption schalterSatz(int satz)
{
    TOption option;
    option.ergebnisTeilFaktorisieren = satz == 1;
    option.trigPythagorasAnwenden = satz == 1;
    option.quotientInProduktVerwandeln = satz == 1 || satz == 3;
    // Set 1 multiplies out as well: the tests that follow the page switch this off after the first
    // simplify and simplify again, so that factoring has the last word. Any number outside 1 to 3
    // needs care, as the comparisons here treat higher ones like multiplying out with binomials.
    option.ausmultiplizieren = satz >= 1;
    option.binomAufloesen = satz >= 2;
    return option;
}

// Joins glied(1) to glied(n) with the sign between them and none in front, so three terms x^i with
// "+" give x^1+x^2+x^3. For n below 1 the text is empty.
std::string reihe(int n, const std::function<std::string(int)>& glied, const char* zeichen)
{
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += (i > 1 ? zeichen : "") + glied(i);
    return s;
}

// With factoring, every rotation of a sum left-associated the rest of it
// again, which was then rotated once more: about 2^n steps for n summands,
// and from twenty fractions on the work budget ran out.
TEST(SimpNormalform, ALongSumOfFractionsIsSimplifiedInTime)
{
    const std::string term =
        reihe(20, [](int i) { return "1/(x-" + std::to_string(i) + ")"; }, "+");
    for (int satz = 0; satz < 4; ++satz) {
        SCOPED_TRACE(satz);
        // This second tree is never simplified; it supplies the values that the simplified one has
        // to reach.
        TSimpTermTree original(term, TOption{});
        original.build();
        RandomSeed(1);
        auto t = gebaut(term, schalterSatz(satz));
        // Only simplify is timed; building the trees stays outside.
        const auto start = RechenUhr::now();
        t->simplify();
        const std::chrono::duration<double> dauer = RechenUhr::now() - start;
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        // The limit of one second is multiplied by langsamkeit, so that it can be stretched where
        // the tests run slower.
        EXPECT_LT(dauer.count(), 1.0 * RechenUhr::langsamkeit);
        // rfind with position 0 looks at the start of the text only, so this fixes the first two
        // summands, which come in reverse order of the input.
        EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl).rfind("1/(x-20)+1/(x-19)+", 0), 0u);
        // No point hits a pole at 1 to 20, and at each one all twenty fractions have the same
        // sign, so the sum cannot be 0 and may be divided by.
        for (const long double x : {0.5L, 25.25L, 1.0E12L}) {
            for (TSimpTermTree* baum : {&original, t.get()})
                baum->varSetRecord['x'] = {true, x};
            const long double soll = original.compute(original.root, TKindOfCompute::other, 0, 0);
            const long double ist = t->compute(t->root, TKindOfCompute::other, 0, 0);
            // The ratio is compared because at x=1E12 the sum is only about 2E-11; a plain
            // difference of 1e-12 would hardly tell a wrong result there.
            EXPECT_NEAR(static_cast<double>(ist / soll), 1.0, 1e-12) << static_cast<double>(x);
        }
    }
}

// The steps of the right association with factoring are remembered within
// one call and taken again where the same subtree comes back: the texts, the
// errors and the next draw are those of doing every step.
TEST(SimpNormalform, RememberedChainStepsKeepTheResultsAndTheDraws)
{
    // The chains mix fractions, powers, differences and repeated summands, as in x+2,5+x+4,5, so
    // that equal subtrees can come back. In the third row 'b'+i starts at c, giving a*c+a*d up to
    // a*j. The row with 1/0 covers a run that may end in an error.
    const std::vector<std::string> terme = {
        reihe(9, [](int i) { return "1/(x-" + std::to_string(i) + ")"; }, "+"),
        reihe(10, [](int i) { return std::to_string(2 * i) + "*x^" + std::to_string(i); }, "-"),
        reihe(8, [](int i) { return "a*" + std::string(1, static_cast<char>('b' + i)); }, "+"),
        reihe(7, [](int i) { return "x^" + std::to_string(i) + "*(x+1)"; }, "+"),
        reihe(8, [](int i) { return std::to_string(6 * i) + "*a^" + std::to_string(i % 3); },
              "+"),
        reihe(6, [](int i) { return "(x+" + std::to_string(i) + ")^2"; }, "-"),
        reihe(8, [](int i) { return i % 2 == 1 ? "x" : std::to_string(i) + ",5"; }, "+"),
        reihe(7, [](int i) { return "sin(x)^" + std::to_string(i % 3 + 1); }, "+"),
        // lg is l*g: every error of such a term reads as the unknown function
        "(t+t-x+b-a)*(8/t)*(4/3)*(a-k+x)*(2+8)/t+lg(x)",
        "((10^(-9))-x+k+3)*(x-a+b-6,2)*(1*k)*(6+x-9,2)",
        "1/(x-1)+1/(x-2)+1/0+1/(x-3)",
        "x+x+((x+1+k)*a*(x/11)*2*(x-4-pi-x+x-a))+(-11)",
    };
    for (const std::string& term : terme)
        for (int satz = 0; satz < 4; ++satz) {
            SCOPED_TRACE(term + " / " + std::to_string(satz));
            // Does one complete run with the remembering on or off and returns all that must not
            // depend on it: error number, error text, both displayed texts and the next random
            // number.
            auto ergebnis = [&](bool merken) {
                TSimpTermTree t(term, schalterSatz(satz));
                t.build();
                // Has to be set before simplify, since the remembering happens inside that call.
                TSimpTermTreePruefer::teilergebnisseNutzen(t, merken);
                RandomSeed(7);
                t.simplify();
                if (satz == 1 && t.noError()) {
                    t.option.ausmultiplizieren = false;
                    t.simplify();
                }
                std::vector<std::string> werte = {std::to_string(t.simpTermTreeError.number),
                                                  t.getErrorText()};
                // The texts are read only from a tree without error. Should just one of the two
                // runs fail, the lists differ in length and the comparison still notices it.
                if (t.root != nullptr && t.noError()) {
                    werte.push_back(t.getterm(TZahlDarstellung::alsBruch));
                    werte.push_back(t.getterm(TZahlDarstellung::alsDezimalZahl));
                }
                // A draw after the run shows where the generator stands. If remembered steps
                // skipped draws or made extra ones, this number would almost surely differ, and so
                // would later results that rely on the generator.
                werte.push_back(std::to_string(Random(1 << 30)));
                return werte;
            };
            EXPECT_EQ(ergebnis(true), ergebnis(false));
        }
}

// Rows of the term list whose chains a cheaper right association once
// changed: the texts and the errors (lg is l*g, and any error of such a term
// reads as the unknown function) are those of doing every step.
TEST(SimpNormalform, ChainsKeepTheirTextsAndErrors)
{
    struct Fall {
        const char* term;
        int satz;
        // Either the decimal text and the fraction text joined by " | ", or "Fehler: " with the
        // error text.
        const char* ergebnis;
    };
    // Some numbers can be checked by hand. In the first term 8*(6/5)*7,125 is 68,4, and with -6,
    // -11 and +2 from the other summands x gets 53,4, or 267/5. In (b-1-11-k)*(7,5+a-e-x)*10 the
    // constant part is -12*10*(7,5-e), about -573,806. In the last term -5*14*5,5/4 gives -96,25,
    // or -385/4, and 5*5,5/4 gives a the coefficient 6,875, or 55/8.
    const std::vector<Fall> faelle{
        {"(k*(1^2)*0,001*(-11)*(b*t*5))-((2,125+10)+(x+x+2-x)+(5*x))+((b-x+t-4+7,2+x-x+b)/(2-2))+((4^(-1))*(t/t))-(10^12)+((a/11)-(x*12)+(x+1+(4/2)-t+b+1)+(5/11)+(3,125*e*a*(10^(-9))*9)+(lg(10^12))+(a^3)-a)-((t+2)+(4/7))+((x+x+t-b)+(b+3,1-x+k+1,75+x)+(x*8*(6/5)*7,125))",
         0,
         "-1000000000007,14+a/11+b+k+1000000000000*g*l+53,4*x-a*(-a^2+0,999999923548324)+t*(-1-0,055*b*k)+(2*b+3,2+t-x)/0 | -1000000000007,14+a/11+b+k+1000000000000*g*l+(267/5)*x-a*(-a^2+0,999999923548324)+t*(-1-(11/200)*b*k)+(2*b+(16/5)+t-x)/0"},
        {"(k*(1^2)*0,001*(-11)*(b*t*5))-((2,125+10)+(x+x+2-x)+(5*x))+((b-x+t-4+7,2+x-x+b)/(2-2))+((4^(-1))*(t/t))-(10^12)+((a/11)-(x*12)+(x+1+(4/2)-t+b+1)+(5/11)+(3,125*e*a*(10^(-9))*9)+(lg(10^12))+(a^3)-a)-((t+2)+(4/7))+((x+x+t-b)+(b+3,1-x+k+1,75+x)+(x*8*(6/5)*7,125))",
         1,
         "Fehler: Unbekannte Funktion lg - als Logarithmen sind nur ln, log2 und log10 erlaubt"},
        {"(k*(1^2)*0,001*(-11)*(b*t*5))-((2,125+10)+(x+x+2-x)+(5*x))+((b-x+t-4+7,2+x-x+b)/(2-2))+((4^(-1))*(t/t))-(10^12)+((a/11)-(x*12)+(x+1+(4/2)-t+b+1)+(5/11)+(3,125*e*a*(10^(-9))*9)+(lg(10^12))+(a^3)-a)-((t+2)+(4/7))+((x+x+t-b)+(b+3,1-x+k+1,75+x)+(x*8*(6/5)*7,125))",
         2,
         "-1000000000007,14+a/11-0,999999923548324*a+a^3+b+k+1000000000000*g*l-t-0,055*b*k*t+53,4*x+(2*b+3,2+t-x)/0 | -1000000000007,14+a/11-0,999999923548324*a+a^3+b+k+1000000000000*g*l-t-(11/200)*b*k*t+(267/5)*x+(2*b+(16/5)+t-x)/0"},
        {"(k*(1^2)*0,001*(-11)*(b*t*5))-((2,125+10)+(x+x+2-x)+(5*x))+((b-x+t-4+7,2+x-x+b)/(2-2))+((4^(-1))*(t/t))-(10^12)+((a/11)-(x*12)+(x+1+(4/2)-t+b+1)+(5/11)+(3,125*e*a*(10^(-9))*9)+(lg(10^12))+(a^3)-a)-((t+2)+(4/7))+((x+x+t-b)+(b+3,1-x+k+1,75+x)+(x*8*(6/5)*7,125))",
         3,
         "Fehler: Unbekannte Funktion lg - als Logarithmen sind nur ln, log2 und log10 erlaubt"},
        {"11*11+((a*8*x*(9/3)*3,75)/1)+8-6-b-(x/x)+x+2+((11/(1/8))/(7*x*x))+3,5+(10-(2/5)+(7,5/5)+(x*x))+(8*9)-x+(k-8+5-x+9,25)-(7+0,5+8,25+t-11)+(8/4)+3,75-(k+12+1+(3/3)+1-pi-6+(2/2))-x-a+((-(4/3))/(ln(3/3)))-(9,125-(6/2)+k)+x+11+(9/6)+(3/x)+(b*3,1)-(x+(7/8))-0,001+((10/b)/(6,25+9-2-2,25))-1-11+(12/0,75)+(lg(12))+(6/(10^(-9)))",
         0,
         "Fehler: Unbekannte Funktion lg - als Logarithmen sind nur ln, log2 und log10 erlaubt"},
        {"11*11+((a*8*x*(9/3)*3,75)/1)+8-6-b-(x/x)+x+2+((11/(1/8))/(7*x*x))+3,5+(10-(2/5)+(7,5/5)+(x*x))+(8*9)-x+(k-8+5-x+9,25)-(7+0,5+8,25+t-11)+(8/4)+3,75-(k+12+1+(3/3)+1-pi-6+(2/2))-x-a+((-(4/3))/(ln(3/3)))-(9,125-(6/2)+k)+x+11+(9/6)+(3/x)+(b*3,1)-(x+(7/8))-0,001+((10/b)/(6,25+9-2-2,25))-1-11+(12/0,75)+(lg(12))+(6/(10^(-9)))",
         1,
         "Fehler: Unbekannte Funktion lg - als Logarithmen sind nur ln, log2 und log10 erlaubt"},
        {"11*11+((a*8*x*(9/3)*3,75)/1)+8-6-b-(x/x)+x+2+((11/(1/8))/(7*x*x))+3,5+(10-(2/5)+(7,5/5)+(x*x))+(8*9)-x+(k-8+5-x+9,25)-(7+0,5+8,25+t-11)+(8/4)+3,75-(k+12+1+(3/3)+1-pi-6+(2/2))-x-a+((-(4/3))/(ln(3/3)))-(9,125-(6/2)+k)+x+11+(9/6)+(3/x)+(b*3,1)-(x+(7/8))-0,001+((10/b)/(6,25+9-2-2,25))-1-11+(12/0,75)+(lg(12))+(6/(10^(-9)))",
         2,
         "Fehler: Unbekannte Funktion lg - als Logarithmen sind nur ln, log2 und log10 erlaubt"},
        {"11*11+((a*8*x*(9/3)*3,75)/1)+8-6-b-(x/x)+x+2+((11/(1/8))/(7*x*x))+3,5+(10-(2/5)+(7,5/5)+(x*x))+(8*9)-x+(k-8+5-x+9,25)-(7+0,5+8,25+t-11)+(8/4)+3,75-(k+12+1+(3/3)+1-pi-6+(2/2))-x-a+((-(4/3))/(ln(3/3)))-(9,125-(6/2)+k)+x+11+(9/6)+(3/x)+(b*3,1)-(x+(7/8))-0,001+((10/b)/(6,25+9-2-2,25))-1-11+(12/0,75)+(lg(12))+(6/(10^(-9)))",
         3,
         "Fehler: Unbekannte Funktion lg - als Logarithmen sind nur ln, log2 und log10 erlaubt"},
        {"(b-1-11-k)*(7,5+a-e-x)*10",
         1,
         "-120*a-573,806180584915+(10*a+47,8171817154095)*(b-k)+10*x*(-b+12+k) | -120*a-573,806180584915+(10*a+47,8171817154095)*(b-k)+10*x*(-b+12+k)"},
        {"(exp(b^pi))+((4-a)*(t-9+a-x+t-x)*(10/k))",
         1,
         "e^(b^pi)-10*(a*(a-9+2*(t-x))+4*(-a+9-2*(t-x)))/k | e^(b^pi)-10*(a*(a-9+2*(t-x))+4*(-a+9-2*(t-x)))/k"},
        {"((x-5)*(11+3-a+x)*(b+k+1+(9/2)))/4",
         1,
         "6,875*a-96,25-(-1,25*a+17,5)*(b+k)+x*(12,375-1,375*(a-x)+(b+k)*(2,25-0,25*(a-x))) | (55/8)*a-(385/4)-((-5/4)*a+(35/2))*(b+k)+x*((99/8)-(11/8)*(a-x)+(b+k)*((9/4)-(1/4)*(a-x)))"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " / " + std::to_string(f.satz));
        auto t = gebaut(f.term, schalterSatz(f.satz));
        // The seed is set once, so in set 1 the second simplify goes on with the draws that the
        // first one left; seeding again between them could change the expected texts.
        RandomSeed(1);
        t->simplify();
        // The second pass works on the tree of the first, now without multiplying out, and is left
        // out after an error.
        if (f.satz == 1 && t->noError()) {
            t->option.ausmultiplizieren = false;
            t->simplify();
        }
        const std::string text = t->noError()
                                     ? t->getterm(TZahlDarstellung::alsDezimalZahl) + " | " +
                                           t->getterm(TZahlDarstellung::alsBruch)
                                     : "Fehler: " + t->getErrorText();
        EXPECT_EQ(text, f.ergebnis);
    }
}

// Terms of the term list whose chains ran past the work budget (the second
// one under no switch at all): they are simplified, and the result has the
// value of the term.
TEST(SimpNormalform, ChainsThatRanPastTheWorkLimitAreSimplified)
{
    struct Fall {
        const char* term;
        int satz;
    };
    // These terms are too long for a useful fixed text, so they are judged by their values at two
    // settings of the variables.
    const std::vector<Fall> faelle{
        {"(-1-2*z+z*(2,99+z^(-2)+3,6*z^(-1))^5)^(-1)", 2},
        {"((sqrt(t*a*12*6,2*10))-(abs(b/x))+((k/4,75)+11+(ln(a))-(x/(5/3))+(x^k)+(x/(10^(-9)))+x+"
         "(7^3))-((9,2-8+3-x-x-2)^(-1)))+(10+((12+x+(1/4)+a)^2)+(2/6)-((a+5-2)-x-(11+4,2+a+k+x))+"
         "((k+k)^n)-((-8)+2,75+(3+10+k+0,001+a-a-x-x))+(((3/9)+a+7,75-2,75-k)^k)-((5*k*11*x)+b+"
         "(sin(t))))+(((5+(4/4))-(k-k)+(9^n))^2)-2",
         0},
        {"((sqrt(t*a*12*6,2*10))-(abs(b/x))+((k/4,75)+11+(ln(a))-(x/(5/3))+(x^k)+(x/(10^(-9)))+x+"
         "(7^3))-((9,2-8+3-x-x-2)^(-1)))+(10+((12+x+(1/4)+a)^2)+(2/6)-((a+5-2)-x-(11+4,2+a+k+x))+"
         "((k+k)^n)-((-8)+2,75+(3+10+k+0,001+a-a-x-x))+(((3/9)+a+7,75-2,75-k)^k)-((5*k*11*x)+b+"
         "(sin(t))))+(((5+(4/4))-(k-k)+(9^n))^2)-2",
         2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " / " + std::to_string(f.satz));
        TSimpTermTree original(f.term, TOption{});
        original.build();
        auto t = gebaut(f.term, schalterSatz(f.satz));
        RandomSeed(1);
        t->simplify();
        // Ends the test with the error text before anything is computed from a tree that failed.
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        // (positive values: the roots, logarithms and powers stay real)
        for (const long double w : {0.8L, 2.25L}) {
            for (TSimpTermTree* baum : {&original, t.get()}) {
                // Each letter gets its own value, in steps of 0,125: for w=0,8 a is 0,8, b is
                // 0,925 and z is 1,55. With equal values a mix-up of two variables would go
                // unnoticed. The list has to hold each variable of the terms above; e is missing
                // because it is a constant.
                const char* namen = "abkntxz";
                for (int i = 0; namen[i] != '\0'; ++i)
                    baum->varSetRecord[namen[i]] = {true, w + 0.125L * i};
            }
            const long double soll = original.compute(original.root, TKindOfCompute::other, 0, 0);
            const long double ist = t->compute(t->root, TKindOfCompute::other, 0, 0);
            // As a ratio the tolerance fits small and large values alike; it needs a reference
            // value other than 0.
            EXPECT_NEAR(static_cast<double>(ist / soll), 1.0, 1e-12) << static_cast<double>(w);
        }
    }
}

} // namespace

}  // namespace test_simptermclss_normalformTest
