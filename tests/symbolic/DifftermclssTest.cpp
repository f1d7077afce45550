/*
 * Derives terms with TDiffTermTree and checks the resulting text, the step lines in diffRegelListe
 * and the error numbers. A tree is constructed with term, variable and options, then built, then
 * derived, and the derivative replaces the term in the same tree. Where the exact form of a result
 * does not matter, treeValue() compares it numerically with a formula worked out by hand, with
 * reference values or with a difference quotient. Simplifying draws random numbers, so tests that
 * depend on their course call RandomSeed() first.
 */
#include "tests/rechenUhr.h"
#include "symbolic/Difftermclss.h"

#include "DifftermclssZufallsTerm.h"
#include "solvetermclssTestHilfe.h"

#include "platform/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace test_DifftermclssTest {

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Zeilen = std::vector<std::string>;
constexpr TZahlDarstellung bruch = TZahlDarstellung::alsBruch;

// Runs construction, build() and derive() in the order they need and hands the tree to the caller.
// Errors are not checked here; a test that relies on the result has to ask noError() itself.
std::unique_ptr<TDiffTermTree> abgeleitet(const std::string& term, const std::string& variable = "x",
                                          int n = 1)
{
    auto t = std::make_unique<TDiffTermTree>(term, variable, TOption{});
    t->build();
    t->derive(n, bruch);
    return t;
}

// --- rules and their lines -----------------------------------------------------

TEST(Derive, RulesWithTheirStepLines)
{
    struct Fall {
        const char* term;
        std::string ableitung;
        Zeilen zeilen;
    };
    // The expected text comes from anzeige(), so the result and both step lines that contain it
    // follow the display form instead of a typed one.
    const std::string arctan = anzeige("1/(1+x^2)");
    const Fall faelle[] = {
        {"x^2", "2*x", {"Ableitung von x^2:", "Potenzregel: Ableitung( x^2 )", "Ableitung( x^2 ) = 2*x"}},
        {"3*x",
         "3",
         {"Ableitung von 3*x:", "Faktorregel: Ableitung( 3*x )=3*Ableitung( x )",
          "Variablenableitung: Ableitung( x )=1", "Ableitung( 3*x ) = 3"}},
        {"sin(x)",
         "cos(x)",
         {"Ableitung von sin(x):", "Kettenregel: Ableitung( sin(x) )=(cos(x))*Ableitung( x )",
          "Variablenableitung: Ableitung( x )=1", "Ableitung( sin(x) ) = cos(x)"}},
        {"x^3", "3*x^2", {"Ableitung von x^3:", "Potenzregel: Ableitung( x^3 )", "Ableitung( x^3 ) = 3*x^2"}},
        {"5", "0", {"Ableitung von 5:", "Konstantenableitung: Ableitung( 5 )=0"}},
        {"x*sin(x)",
         "sin(x)+x*cos(x)",
         {"Ableitung von x*sin(x):",
          "Produktregel: Ableitung( (x)*(sin(x)) ) = Ableitung(x)*(sin(x) ) +(x)*Ableitung( sin(x) )",
          "Variablenableitung: Ableitung( x )=1",
          "Kettenregel: Ableitung( sin(x) )=(cos(x))*Ableitung( x )",
          "Variablenableitung: Ableitung( x )=1", "Ableitung( sin(x) ) = cos(x)",
          "Ableitung( x*sin(x) ) = sin(x)+x*cos(x)"}},
        {"abs(x)",
         "sign(x)",
         {"Ableitung von abs(x):", "Die Ableitung der Absolutfunktion ist die Vorzeichenfunktion",
          "Kettenregel: Ableitung( abs(x) )=(sign(x))*Ableitung( x )",
          "Variablenableitung: Ableitung( x )=1", "Ableitung( abs(x) ) = sign(x)"}},
        {"sinh(x)",
         "cosh(x)",
         {"Ableitung von sinh(x):", "Bestimmen der Ableitung durch Anwenden der Definition:",
          "sinh(x)=(e^x-e^(-x))/2", "Ableitung((e^x-e^(-x))/2)=(e^x+e^(-x))/2=cosh(x)",
          "Kettenregel: Ableitung( sinh(x) )=(cosh(x))*Ableitung( x )",
          "Variablenableitung: Ableitung( x )=1", "Ableitung( sinh(x) ) = cosh(x)"}},
        {"arctan(x)",
         arctan,
         {"Ableitung von arctan(x):",
          "Anwendung der Ableitungsregel für Umkehrfunktionen: f*'=1/f'(f*)",
          "arctan'(x)=1/(1+tan(arctan(x))^2)=1/(1+x^2)",
          "Kettenregel: Ableitung( arctan(x) )=(" + arctan + ")*Ableitung( x )",
          "Variablenableitung: Ableitung( x )=1", "Ableitung( arctan(x) ) = " + arctan}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = abgeleitet(f.term);
        EXPECT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(t->getterm(bruch), f.ableitung);
        // Compares number and order of the lines as well as their texts, so an additional or
        // swapped step fails too.
        EXPECT_THAT(zeilen(t->diffRegelListe), ElementsAreArray(f.zeilen));
    }
}

TEST(Derive, FactorOrProductRuleDependsOnTheVariable)
{
    // For x the left factor a is a constant and is pulled out; for a the same factor is the
    // variable, so the product rule applies and x^2 remains.
    auto nachX = abgeleitet("a*x^2", "x");
    EXPECT_THAT(zeilen(nachX->diffRegelListe),
                testing::Contains("Faktorregel: Ableitung( a*x^2 )=a*Ableitung( x^2 )"));
    auto nachA = abgeleitet("a*x^2", "a");
    EXPECT_THAT(zeilen(nachA->diffRegelListe),
                testing::Contains(testing::StartsWith("Produktregel: Ableitung( (a)*(x^2) )")));
    EXPECT_EQ(nachA->getterm(bruch), "x^2");
    // a constant right factor takes the product rule
    auto rechts = abgeleitet("x*3");
    EXPECT_THAT(zeilen(rechts->diffRegelListe),
                testing::Contains(testing::StartsWith("Produktregel: ")));
}

TEST(Derive, ANumberDenominatorBecomesAFactor)
{
    auto t = abgeleitet("x^2/3");
    const Zeilen z = zeilen(t->diffRegelListe);
    ASSERT_GE(z.size(), 2u);
    EXPECT_EQ(z[1], "Umwandlung in ein Produkt: 1/3*(x^2) und Anwendung der Faktorregel");
    // The derivative is 2*x/3, which is 1 at x = 1.5.
    EXPECT_NEAR(static_cast<double>(t->treeValue(1.5L)), 1.0, 1e-15);
}

TEST(Derive, GeneralQuotientRule)
{
    auto t = abgeleitet("sin(x)/(1+x)");
    const Zeilen z = zeilen(t->diffRegelListe);
    // Ends the test before z[1] is read from a list that is too short.
    ASSERT_GE(z.size(), 2u);
    EXPECT_THAT(z[1], testing::StartsWith("Quotientenregel: Ableitung( (sin(x))/("));
    EXPECT_THAT(z, testing::Contains(testing::StartsWith("Zähler der Ableitung: ")));
    EXPECT_THAT(z, testing::Contains(testing::StartsWith("Nenner der Ableitung: ")));
    EXPECT_THAT(z, testing::Contains(
                       testing::StartsWith("Ggf. Vereinfachung des Zählers der Ableitung: ")));
    const long double x = 0.7L;
    EXPECT_NEAR(static_cast<double>(t->treeValue(x)),
                static_cast<double>((std::cos(x) * (1 + x) - std::sin(x)) / ((1 + x) * (1 + x))),
                1e-15);
}

// 1/(x*(x+1)): the factors x and x+1 of the denominator are cancelled once.
TEST(Derive, TheCancelledQuotientRuleListsTheFactorsFromTheRight)
{
    auto t = abgeleitet("1/(x*(x+1))");
    const Zeilen z = zeilen(t->diffRegelListe);
    EXPECT_THAT(z[1], testing::StartsWith("Quotientenregel: Ableitung( (1)/("));
    EXPECT_THAT(z, testing::Contains(testing::AllOf(
                       testing::StartsWith("Im Zähler wird ("),
                       testing::EndsWith(")*x ausgeklammert und der Bruch damit gekürzt"))));
    // The points keep away from the poles at 0 and -1. At x = 2 the expected value is -5 / (4 * 9)
    // = -5/36.
    for (long double x : {0.5L, 2.0L, -3.0L}) {
        const long double soll = -(2 * x + 1) / (x * x * (x + 1) * (x + 1));
        EXPECT_NEAR(static_cast<double>(t->treeValue(x)), static_cast<double>(soll), 1e-14);
    }
    // The numerator (x+1)^3 - 3*x*(x+1)^2 shares (x+1)^2 with the denominator (x+1)^6. Cancelling
    // leaves (1-2*x)/(x+1)^4, about -0.0512 at x = 1.5.
    auto potenz = abgeleitet("x/(x+1)^3");
    EXPECT_THAT(zeilen(potenz->diffRegelListe),
                testing::Contains(testing::EndsWith(
                    "^2 ausgeklammert und der Bruch damit gekürzt")));
    const long double x = 1.5L;
    EXPECT_NEAR(static_cast<double>(potenz->treeValue(x)),
                static_cast<double>((1 - 2 * x) / std::pow(x + 1, 4.0L)), 1e-15);
}

TEST(Derive, TheCancelledFactorsAsTheyAreTyped)
{
    auto t = abgeleitet("1/(x*(x+1))");
    // Pins the whole line, with the right factor x+1 named before x; the test above accepts other
    // spellings of that factor.
    EXPECT_THAT(zeilen(t->diffRegelListe),
                testing::Contains("Im Zähler wird (x+1)*x ausgeklammert und der Bruch damit "
                                  "gekürzt"));
    auto tan = abgeleitet("tan(x)");
    const Zeilen z = zeilen(tan->diffRegelListe);
    ASSERT_GE(z.size(), 3u);
    // derive() turns the tangent into a quotient first, so the quotient rule follows as the next
    // step.
    EXPECT_EQ(z[1], "Umformung: tan(x) = sin(x)/cos(x)");
    EXPECT_THAT(z[2], testing::StartsWith("Quotientenregel: "));
}

TEST(Derive, PowersWithTheVariableInTheExponent)
{
    auto e = abgeleitet("e^x");
    EXPECT_EQ(e->getterm(bruch), "e^x");
    EXPECT_THAT(zeilen(e->diffRegelListe), testing::Contains("Ableitung( e^x ) = e^x"));

    // another base: the factor ln(2)
    TDiffTermTree basis("2^x", "x", TOption{});
    basis.build();
    // Calling ableitenKnoten() directly shows the node as the rule builds it, before derive()
    // simplifies. The result is a separate tree that the caller has to delete, hence the
    // unique_ptr.
    const std::unique_ptr<TBinTreeNode> d(basis.ableitenKnoten(basis.root));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(basis.gettermstring(d.get(), bruch), "2^x*ln(2)");
    auto zwei = abgeleitet("2^x");
    EXPECT_NEAR(static_cast<double>(zwei->treeValue(1.0L)), 2 * std::log(2.0), 1e-15);

    auto xx = abgeleitet("x^x");
    // With x in both base and exponent no chain rule line of this form may appear. The value
    // follows from x^x*(ln(x)+1), which is 4*(ln(2)+1) at 2.
    for (const std::string& z : zeilen(xx->diffRegelListe))
        EXPECT_EQ(z.find("Kettenregel: Ableitung( "), std::string::npos) << z;
    EXPECT_NEAR(static_cast<double>(xx->treeValue(2.0L)), 4 * (std::log(2.0) + 1), 1e-14);

    auto kette = abgeleitet("e^(2*x)");
    EXPECT_THAT(zeilen(kette->diffRegelListe),
                testing::Contains("Kettenregel: Ableitung( e^(2*x) )=äußere Ableitung( e^(2*x) "
                                  ")*innere Ableitung( 2*x )"));
}

TEST(Derive, PowerAndChainRuleOfABaseTerm)
{
    auto t = abgeleitet("(1+x^2)^3");
    EXPECT_THAT(zeilen(t->diffRegelListe),
                testing::Contains(testing::StartsWith("Potenz- und Kettenregel: Ableitung( " +
                                                      anzeige("(1+x^2)^3") + " )=3*(")));
    // 3*(1+x^2)^2*2*x at x = 1 is 3 * 4 * 2 = 24.
    EXPECT_NEAR(static_cast<double>(t->treeValue(1.0L)), 3 * 4 * 2.0, 1e-13);
}

TEST(AbleitenKnoten, TangentDirectlyGivesOnePlusTheSquare)
{
    TDiffTermTree t("tan(x)", "x", TOption{});
    t.build();
    const std::unique_ptr<TBinTreeNode> d(t.ableitenKnoten(t.root));
    ASSERT_NE(d, nullptr);
    // On this direct path the tangent has a rule of its own; the rewriting as sin(x)/cos(x)
    // belongs to derive().
    EXPECT_EQ(t.gettermstring(d.get(), bruch), "1+tan(x)^2");
    EXPECT_EQ(t.gettermstring(bruch), "tan(x)"); // the tree itself is not changed
}

TEST(AbleitenKnoten, FormVariablesAndTheVariable)
{
    TDiffTermTree t("a+x", "x", TOption{});
    t.build();
    // A form variable is a variable node other than the one derived by, so neither x nor the
    // operator node at the root counts.
    EXPECT_TRUE(t.istFormvariable(t.root->left));   // a
    EXPECT_FALSE(t.istFormvariable(t.root->right)); // x
    EXPECT_FALSE(t.istFormvariable(t.root));
    EXPECT_TRUE(t.enthaeltFunktionsVariable(t.root));
    TDiffTermTree ohne("a+x", "", TOption{});
    ohne.build();
    EXPECT_FALSE(ohne.enthaeltFunktionsVariable(ohne.root));
}

// --- input checks -----------------------------------------------------------------

TEST(Derive, InputErrors)
{
    struct Fall {
        const char* term;
        const char* variable;
        int fehler;
        const char* text;
    };
    // 51 times x and 50 plus signs make 101 nodes, one above the limit. The string has to outlive
    // the table, which keeps only its c_str().
    const std::string vieleKnoten = [] {
        std::string s = "x";
        for (int i = 0; i < 50; ++i)
            s += "+x";
        return s; // 101 nodes
    }();
    const Fall faelle[] = {
        {"x^2", "e", 3, "Die Eulersche Zahl e kann nicht als Variable benutzt werden"},
        {"x^2", "xy", 2, "Unzulässiger Variablenname"},
        {"x^2", "", 1, "Es muss eine Variable festgelegt werden, nach der abgeleitet werden soll"},
        {"x^2", "1", 2, "Unzulässiger Variablenname"},
        {"x=1", "x", 5, "Es kann nur ein Term und keine Gleichung abgeleitet werden"},
        {"x<3", "x", 5, "Es kann nur ein Term und keine Gleichung abgeleitet werden"},
        {"x^2>=1", "x", 5, "Es kann nur ein Term und keine Gleichung abgeleitet werden"},
        {vieleKnoten.c_str(), "x", 40, "Der Term enthält zu viele Elemente - mehr als 100"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " / " + f.variable);
        auto t = std::make_unique<TDiffTermTree>(f.term, f.variable, TOption{});
        t->build();
        // Taken after build() and before derive(), to show that a refused input leaves the term as
        // it was and writes no step.
        const std::string vorher = t->gettermstring(bruch);
        t->derive(bruch);
        EXPECT_EQ(t->diffTermTreeError.number, f.fehler);
        EXPECT_EQ(t->getErrorText(), f.text);
        EXPECT_EQ(t->gettermstring(bruch), vorher);
        EXPECT_TRUE(t->diffRegelListe.empty());
    }
    TDiffTermTree leer("x", "x", TOption{}); // not built
    leer.derive(bruch);
    EXPECT_EQ(leer.diffTermTreeError.number, 4);

    // 50 times x and 49 plus signs. A sum of n such leaves has 2*n - 1 nodes, an odd number, so 99
    // is the nearest one below the limit.
    std::string hundert = "x";
    for (int i = 0; i < 49; ++i)
        hundert += "+x"; // 99 nodes
    EXPECT_TRUE(abgeleitet(hundert)->noError());
}

TEST(Derive, TheVariableIsTakenInLowerCase)
{
    auto t = abgeleitet("x^2", "X");
    // The lowered name is stored in the tree as well, not just used for the comparison.
    EXPECT_EQ(t->funktionsVariable, "x");
    EXPECT_TRUE(t->noError());
    EXPECT_EQ(t->getterm(bruch), "2*x");
}

TEST(Derive, AnInputErrorLeavesTheTermAndTheStepsOfTheLastDerivative)
{
    auto t = abgeleitet("x^3");
    const Zeilen vorher = zeilen(t->diffRegelListe);
    // The tree now holds 3*x^2. The bad name must stop derive() before it touches the term or
    // clears the old lines; once the name is right again, the derivation goes on from 3*x^2 to
    // 6*x.
    t->funktionsVariable = "xy";
    t->derive(bruch);
    EXPECT_EQ(t->diffTermTreeError.number, 2);
    EXPECT_EQ(t->getterm(bruch), "3*x^2");
    EXPECT_EQ(zeilen(t->diffRegelListe), vorher);
    t->funktionsVariable = "x";
    t->derive(bruch); // the next derive starts clear
    EXPECT_TRUE(t->noError());
    EXPECT_EQ(t->getterm(bruch), "6*x");
}

TEST(Derive, RepeatedDerivativesKeepOnlyTheLastSteps)
{
    auto t = abgeleitet("x^3", "x", 2);
    EXPECT_EQ(t->getterm(bruch), "6*x");
    const Zeilen z = zeilen(t->diffRegelListe);
    ASSERT_FALSE(z.empty());
    // The second pass starts its own list, so the heading names the first derivative and not x^3.
    // With n = 0 no pass runs and the term stays.
    EXPECT_EQ(z[0], "Ableitung von 3*x^2:");
    EXPECT_EQ(abgeleitet("x^3", "x", 0)->getterm(bruch), "x^3");
}

TEST(Derive, CopyKeepsTheVariableButNoSteps)
{
    auto t = abgeleitet("x^3");
    // copy() gives ownership to the caller. The copy takes over the derived term, not the original
    // one, so deriving it again leads to 6*x.
    const std::unique_ptr<TDiffTermTree> k(t->copy());
    EXPECT_STREQ(k->className(), "TDiffTermTree");
    EXPECT_EQ(k->funktionsVariable, "x");
    EXPECT_EQ(k->getterm(bruch), "3*x^2");
    EXPECT_TRUE(k->diffRegelListe.empty());
    k->derive(bruch);
    EXPECT_EQ(k->getterm(bruch), "6*x");
}

// --- property: the derivative agrees with a difference quotient -----------------------

TEST(Derive, AllSimplificationsOfADerivativeShareOneWorkBudget)
{
    // Every rule line and simplification of these products counts against
    // the one budget of the derivative: the first ends within it, the
    // second does not (neither term grows too large on the way).
    RandomSeed(1);
    auto innerhalb = abgeleitet("sin(x)/(x+1)*cos(x)/(x+2)*tan(x)/(x+3)*x");
    EXPECT_TRUE(innerhalb->noError()) << innerhalb->getErrorText();
    EXPECT_LT(innerhalb->arbeitsSchritte(), TSimpTermTree::maxArbeitsSchritte);

    // Seeded again so that both terms start from the same random sequence and the work counts can
    // be repeated.
    RandomSeed(1);
    auto darueber = abgeleitet("sin(x)/(x+1)*cos(x)/(x+2)*tan(x)/(x+3)*x^2/(x+4)/(x+5)");
    EXPECT_EQ(darueber->simpTermTreeError.number, TSimpTermTree::fehlerArbeitsGrenze);
    EXPECT_EQ(darueber->getErrorText(),
              TSimpTermTree::simpErrorText(TSimpTermTree::fehlerArbeitsGrenze));
    EXPECT_GT(darueber->arbeitsSchritte(), TSimpTermTree::maxArbeitsSchritte);
    // The count may pass the limit only a little: the run has to notice it soon and not finish a
    // long simplification first.
    EXPECT_LT(darueber->arbeitsSchritte(), TSimpTermTree::maxArbeitsSchritte + 100000);
}

// The last simplification of a derivative keeps the sign of a root of a
// square and the value of small constants, whatever the seed.
TEST(Derive, TheLastSimplificationKeepsSignsAndSmallValues)
{
    TOption quotientAlsProdukt;
    quotientAlsProdukt.quotientInProduktVerwandeln = true;
    struct Fall {
        const char* term;
        TOption option;
        long double x;
        long double ableitung;
    };
    // sqrt(x*(x/3)) is |x|/sqrt(3), so its slope is -0.577 for x = -2 and +0.577 for x = 2.
    // Replacing the root of the square by x alone would lose the minus sign.
    const long double wurzelDrittel = 1 / std::sqrt(3.0L);
    const std::vector<Fall> faelle{
        {"sqrt(x*(x/3))", quotientAlsProdukt, -2, -wurzelDrittel},
        {"sqrt(x*(x/3))", quotientAlsProdukt, 2, wurzelDrittel},
        {"sqrt(x*(x/3))", {}, -2, -wurzelDrittel},
        {"1/(100000/x)^2", {}, 3, 6e-10L},
        {"tanh(86,05)*(0+x)", quotientAlsProdukt, 5, 1},
    };
    for (const auto& f : faelle) {
        for (const std::uint64_t saat : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(f.term) + " seed " + std::to_string(saat));
            RandomSeed(saat);
            TDiffTermTree t(f.term, "x", f.option);
            t.build();
            t.derive(bruch);
            ASSERT_TRUE(t.noError()) << t.getErrorText();
            // The tolerance is relative because 1/(100000/x)^2 equals x^2/10^10 and has the slope
            // 6e-10 at 3; a fixed tolerance of 1e-9 would accept 0 there.
            EXPECT_NEAR(static_cast<double>(t.treeValue(f.x)), static_cast<double>(f.ableitung),
                        1e-12 * std::fabs(static_cast<double>(f.ableitung)))
                << t.gettermstring(TZahlDarstellung::alsDezimalZahl);
        }
    }
}

// The slowest inputs a random test found (each at most 100 nodes), typed
// as it typed them: each once took a second or more to reach the work
// limit or its result. A term that blows up (nested hyperbolic functions
// written as powers of e, products of sums of them multiplied out) ends
// with the work-limit error as soon as it grows too large, and long
// polynomial parts are multiplied out at once; the frames are a
// machine-independent measure of the time, the clock a generous bound
// (a tenth of a second is the aim, on a build with optimisation).
TEST(Derive, TheSlowestRandomInputsEndSoonWithAResultOrTheWorkLimit)
{
    // binomAufloesen, ergebnisTeilFaktorisieren, hypErsetzen,
    // trigPythagorasAnwenden, quotientInProduktVerwandeln, ausmultiplizieren
    const TOption fhtA{false, true, true, true, false, true};
    const TOption alleOhneQ{true, true, true, true, false, true};
    const TOption bhtA{true, false, true, true, false, true};
    const std::string polynomTeil = "-5/x^1-59(x-1)(x+1+x^4)^9";
    // ableiten chooses between derive() and simplify() alone; fehler is the expected
    // simpTermTreeError number, 0 for a run that ends with a result.
    struct Fall {
        std::string term;
        TOption option;
        bool ableiten;
        int fehler;
    };
    const std::vector<Fall> faelle{
        {"csc(nahytanh(taj(coth(tcsch(coth(x))))))", fhtA, false, 61},
        {"csc(nahytanh(taj(coth(tcsch(coth(x))))))", fhtA, true, 61},
        {"(x)+((((x)+(100000))/((1)^(4)))/((-tanh(x))))", alleOhneQ, true, 61},
        {"((sinh(x))/(4!))/((x)*(sech(x)))", alleOhneQ, true, 61},
        {polynomTeil, bhtA, false, 0},
        {polynomTeil, bhtA, true, 0},
        // too large only in a copy made for a comparison, whose errors are
        // dropped: the derivative ends all the same
        {"tanh(tan(coth(arcoth(x))))", {}, true, 61},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term + (f.ableiten ? " derived" : " simplified"));
        RandomSeed(1);
        TDiffTermTree t(f.term, "x", f.option);
        t.build();
        ASSERT_TRUE(t.noError()) << t.getErrorText();
        const auto start = RechenUhr::now();
        if (f.ableiten)
            t.derive(bruch);
        else
            t.simplify();
        const std::chrono::duration<double> dauer = RechenUhr::now() - start;
        EXPECT_EQ(t.simpTermTreeError.number, f.fehler) << t.getErrorText();
        // Even the failing terms have to end within an eighth of the budget, so growth is stopped
        // by the size of the term and not by using up all the work.
        EXPECT_LT(t.arbeitsSchritte(), TSimpTermTree::maxArbeitsSchritte / 8);
        // The allowed second is stretched by the clock's own slowness factor.
        EXPECT_LT(dauer.count(), 1.0 * RechenUhr::langsamkeit);
        // The level's own text: the message for the user names the unknown
        // function taj instead.
        if (f.fehler != 0) {
            EXPECT_EQ(t.ebenenFehlerText(), TSimpTermTree::simpErrorText(f.fehler));
        }
    }

    // The results of the polynomial input keep their values (and the
    // simplified text is the one the passes gave before).
    RandomSeed(1);
    TDiffTermTree einfach(polynomTeil, "x", bhtA);
    einfach.build();
    einfach.simplify();
    // Two ends can be checked by hand: at x = 0 the product gives -59 * (-1) * 1 = 59, and the
    // highest power is -59 * x * (x^4)^9 = -59*x^37.
    EXPECT_EQ(einfach.gettermstring(bruch),
              "59+472*x+((-5)/x)+1593*x^2+2832*x^3+3009*x^4+3717*x^5+8142*x^6+12036*x^7+"
              "7965*x^8+4838*x^9+14809*x^10+19116*x^11+1239*x^12-5487*x^13+14868*x^14+"
              "12036*x^15-19470*x^16-14868*x^17+12390*x^18-4956*x^19-29736*x^20-7434*x^21+"
              "7434*x^22-14868*x^23-17346*x^24+2478*x^25-9912*x^27-2832*x^28+2124*x^29-"
              "2124*x^30-2124*x^31+531*x^32-531*x^34+59*x^36-59*x^37");
    RandomSeed(1);
    // This local tree hides the helper function of the same name for the rest of the test.
    TDiffTermTree abgeleitet(polynomTeil, "x", bhtA);
    abgeleitet.build();
    abgeleitet.derive(bruch);
    ASSERT_TRUE(abgeleitet.noError()) << abgeleitet.getErrorText();
    for (const long double x : {-1.3L, 0.4L, 1.1L}) {
        const long double s = x + 1 + std::pow(x, 4.0L);
        // -5/x gives 5/x^2, and the product rule handles (x-1)*s^9 with s = 1+x+x^4 and s' =
        // 1+4*x^3. The points leave out the pole at 0.
        const long double soll =
            5 / (x * x) -
            59 * (std::pow(s, 9.0L) + 9 * (x - 1) * std::pow(s, 8.0L) * (1 + 4 * x * x * x));
        EXPECT_NEAR(static_cast<double>(abgeleitet.treeValue(x)), static_cast<double>(soll),
                    1e-12 * std::fabs(static_cast<double>(soll)));
    }
}

// Without its step lines a derivative is the one derived with them, under
// any seed (the texts of the steps draw random numbers that the quiet run
// leaves out): the school terms of the derivative benchmark and random
// terms, compared in both number forms with their errors. A term without
// the variable gives 0 at once.
TEST(DeriveOhneLoesungsweg, TheSameDerivativeWithoutAnyLine)
{
    Zeilen terme = termDatei(QUADRIVO_ABLEITUNGSTERME);
    // Guards against a term file that was not found or is nearly empty, with which the loop below
    // would check little.
    ASSERT_GT(terme.size(), 40u);
    // A generator of its own with a fixed seed, so the RandomSeed() calls in the loop do not
    // influence which terms are made.
    std::mt19937 zufall(77);
    for (int n = 0; n < 200; ++n)
        terme.push_back(zufallsTerm(zufall, 3));
    // ln(0) and 1/0 have no value; since the comparison includes the error text, the quiet run has
    // to treat them exactly as the run with steps does.
    for (const char* ohneX : {"5", "a", "2*pi*a", "e^2-sin(3)", "ln(0)", "1/0"})
        terme.push_back(ohneX);

    auto ergebnis = [](TDiffTermTree& t) {
        return t.getterm(TZahlDarstellung::alsBruch) + " | " +
               t.getterm(TZahlDarstellung::alsDezimalZahl) + " | " + t.getErrorText();
    };
    for (const std::string& term : terme) {
        SCOPED_TRACE(term);
        // The run with step lines gives the reference under one seed; the quiet runs must reach
        // the same texts under that seed and two others.
        RandomSeed(1);
        TDiffTermTree mit(term, "x", TOption{});
        mit.build();
        mit.derive(bruch);
        const std::string soll = ergebnis(mit);
        for (const std::uint64_t saat : {1u, 2u, 4711u}) {
            SCOPED_TRACE(saat);
            RandomSeed(saat);
            TDiffTermTree ohne(term, "x", TOption{});
            ohne.build();
            // Read by derive(), so it has to be set before the call.
            ohne.mitLoesungsweg = false;
            ohne.derive(bruch);
            EXPECT_EQ(ergebnis(ohne), soll);
            EXPECT_TRUE(ohne.diffRegelListe.empty());
            // the next derive writes its lines again
            ohne.mitLoesungsweg = true;
            // Derives the derivative once more. Only the presence of lines is checked, which shows
            // that the quiet run did not switch them off for good.
            ohne.derive(bruch);
            EXPECT_FALSE(ohne.diffRegelListe.empty());
        }
    }
    TDiffTermTree konstant("2*pi*a", "x", TOption{});
    konstant.build();
    konstant.mitLoesungsweg = false;
    konstant.derive(bruch);
    EXPECT_EQ(konstant.gettermstring(bruch), "0");
}

// The real cube root is differentiable on both sides of 0; reference values
// from SymPy (real_root) at x = -8, -2,7 and -0,001.
TEST(Derive, CubeRootsOverNegativeArguments)
{
    // The three values of a row belong to the places in stellen, in that order. For sqrt3(x) the
    // slope is 1/(3*sqrt3(x)^2), at -8 therefore 1/(3*4) = 0.0833.
    const struct {
        const char* term;
        long double werte[3];
    } faelle[] = {
        {"sqrt3(x)", {0.083333333333333333333L, 0.17191069754121403305L, 33.333333333333333333L}},
        {"x*sqrt3(x)", {-2.6666666666666666667L, -1.8566355334451115570L, -0.13333333333333333333L}},
        {"sqrt3(x^2-1)", {-0.33685140384308079235L, -0.52824907041104416109L, -0.00066666711111148148181L}},
        {"sqrt3(2*x+1)^2", {-0.54064017738430223866L, -0.81368162964685659572L, 1.3342234092541068444L}},
        {"1/sqrt3(x)", {-0.020833333333333333333L, -0.088659863787320317768L, -3333.3333333333333333L}},
        {"sin(sqrt3(x))", {-0.034678903045595198916L, 0.030492856984380504661L, 33.166805509267525537L}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto d = abgeleitet(f.term);
        ASSERT_TRUE(d->noError()) << d->getErrorText();
        const long double stellen[] = {-8, -2.7L, -0.001L};
        for (int i = 0; i < 3; ++i) {
            const long double w = d->treeValue(stellen[i]);
            // treeValue() reports a failed evaluation through the tree's error state, so that is
            // asked before the number is compared.
            ASSERT_TRUE(d->noError()) << d->gettermstring(bruch);
            EXPECT_NEAR(static_cast<double>(w), static_cast<double>(f.werte[i]),
                        1e-14 * std::fabs(static_cast<double>(f.werte[i])))
                << d->gettermstring(bruch);
        }
    }
    // at 0 the derivative has no value
    auto d = abgeleitet("sqrt3(x)");
    // The slope 1/(3*sqrt3(x)^2) would divide by 0 here, which has to show as an error and not as
    // a number.
    d->treeValue(0.0L);
    EXPECT_FALSE(d->noError());
}

TEST(DeriveProperty, TheDerivativeMatchesACentralDifferenceQuotient)
{
    RandomSeed(12);
    // Produces the terms, while RandomSeed() above drives the simplification; both are fixed so
    // that a failure can be repeated.
    std::mt19937 zufall(2024);
    int geprueft = 0;
    for (int n = 0; n < 300; ++n) {
        const std::string term = zufallsTerm(zufall, 3);
        SCOPED_TRACE(term);
        TTermTree f(term);
        f.build();
        ASSERT_TRUE(f.noError()) << f.getErrorText();
        // derive() refuses such terms with an input error, which would fail the check below
        // although nothing about the derivative is wrong.
        if (TBinTreeNode::count(f.root) > TDiffTermTree::maxKnoten)
            continue;
        auto d = abgeleitet(term);
        ASSERT_TRUE(d->noError()) << d->getErrorText();
        for (long double x : {-1.3L, 0.4L, 1.1L}) {
            // central quotients for h and h/2, extrapolated (error of order h^4)
            auto zentral = [&](long double h) {
                return (f.treeValue(x + h) - f.treeValue(x - h)) / (2 * h);
            };
            const long double h = 1e-3L;
            const long double grob = zentral(h);
            const long double fein = zentral(h / 2);
            // Read after all four evaluations of f, so it covers both step widths.
            const bool auswertbar = f.noError();
            const long double wert = d->treeValue(x);
            // The main error of a central quotient grows with h^2: grob is f' + c*h^2 and fein is
            // f' + c*h^2/4, so 4*fein - grob leaves 3*f'.
            const long double quotient = (4 * fein - grob) / 3;
            // Places where the term or its derivative has no value are passed over, as are very
            // steep ones near a pole, where the quotient itself is too inexact to serve as a
            // reference.
            if (!auswertbar || !d->noError() || !std::isfinite(quotient) ||
                std::fabs(quotient) > 1e6L)
                continue;
            // Relative for large slopes and absolute below 1: a quotient of 200 allows 2e-4, one
            // of 0.01 still 1e-6.
            const long double toleranz = 1e-6L * std::max(1.0L, std::fabs(quotient));
            EXPECT_NEAR(static_cast<double>(wert), static_cast<double>(quotient),
                        static_cast<double>(toleranz))
                << "x = " << static_cast<double>(x) << ", derivative "
                << d->gettermstring(TZahlDarstellung::alsDezimalZahl);
            ++geprueft;
        }
    }
    // Up to 900 comparisons are possible. The lower bound keeps the test from passing merely
    // because nearly every point was skipped.
    EXPECT_GT(geprueft, 300);
}

} // namespace

}  // namespace test_DifftermclssTest
