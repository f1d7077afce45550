#include "core/simptermclss.h"

#include "core/baseClss.h"
#include "simptermclssTestHilfe.h"
#include "simptermclssZufallsTerm.h"

#include "platform/canvas.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace test_simptermclssTest {

namespace {

using P = TSimpTermTreePruefer;

// Every rewriting switch of the simplifier on.
TOption alleUmformungen()
{
    TOption alles;
    alles.binomAufloesen = true;
    alles.ergebnisTeilFaktorisieren = true;
    alles.hypErsetzen = true;
    alles.trigPythagorasAnwenden = true;
    alles.quotientInProduktVerwandeln = true;
    alles.ausmultiplizieren = true;
    return alles;
}

// --- frame ------------------------------------------------------------------

TEST(SimpFrame, CreateCopiesTheSwitchesAndStartsClear)
{
    TImage baum(100, 100);
    TImage graph(200, 100);
    TOption option;
    option.binomAufloesen = true;
    option.ausmultiplizieren = true;
    TSimpTermTree t("x+1", option, &baum, &graph);
    EXPECT_EQ(t.option, option);
    EXPECT_TRUE(t.drittesPotenzGesetzAnwenden);
    EXPECT_EQ(t.simpTermTreeError.number, 0);
    EXPECT_EQ(t.simpTermTreeError.pos, 0);
    EXPECT_FALSE(P::rueckwaerts(t));
    EXPECT_EQ(P::schleifenDurchlauf(t), -1);
    EXPECT_EQ(t.root, nullptr); // not built
    EXPECT_EQ(t.imageTree, &baum);
    EXPECT_EQ(t.image2D, &graph);
    EXPECT_STREQ(t.className(), "TSimpTermTree");
}

TEST(SimpFrame, SetOptionSetsTheSwitchesInRecordOrder)
{
    TSimpTermTree t("x", TOption{});
    t.setOption(true, false, false, true, true, true);
    TOption erwartet;
    erwartet.binomAufloesen = true;
    erwartet.trigPythagorasAnwenden = true;
    erwartet.quotientInProduktVerwandeln = true;
    erwartet.ausmultiplizieren = true;
    EXPECT_EQ(t.option, erwartet);
    t.setOption(false, true, true, false, false, false);
    EXPECT_TRUE(t.option.ergebnisTeilFaktorisieren);
    EXPECT_TRUE(t.option.hypErsetzen);
    EXPECT_FALSE(t.option.binomAufloesen);
}

TEST(SimpFrame, CopyTakesNodesValuesPicturesAndSwitchesOnly)
{
    TImage graph(200, 100);
    TOption option;
    option.hypErsetzen = true;
    auto t = std::make_unique<TSimpTermTree>("2*a+x^2", option, nullptr, &graph);
    t->build();
    t->varSetRecord['a'] = TVarSetRecordEintrag{true, 3};
    t->simpTermTreeError = TError{4, 0};
    t->drittesPotenzGesetzAnwenden = false;

    std::unique_ptr<TSimpTermTree> k(t->copy());
    EXPECT_EQ(form(k->root), form(t->root));
    EXPECT_NE(k->root, t->root);
    EXPECT_EQ(k->option, option);
    EXPECT_EQ(k->image2D, &graph);
    EXPECT_TRUE(k->varSetRecord['a'].initialisiert);
    EXPECT_EQ(k->varSetRecord['a'].wert, 3);
    EXPECT_TRUE(k->noError());
    EXPECT_TRUE(k->drittesPotenzGesetzAnwenden);

    TSimpTermTree leer("", option);
    std::unique_ptr<TSimpTermTree> leereKopie(leer.copy());
    EXPECT_EQ(leereKopie->root, nullptr);
    EXPECT_EQ(leereKopie->option, option);
}

TEST(SimpFrame, ErrorTextsAndTheErrorChain)
{
    const std::vector<std::pair<int, std::string>> texte{
        {0, ""},
        {1, "Division durch 0 oder durch eine Zahl nahe bei 0"},
        {2, "Wurzel aus einer negativen Zahl"},
        {3, "Kein Term vorhanden"},
        {4, "0^0 ist nicht definiert"},
        {5, "arcsin bzw. arccos ist für diesen Wert nicht definiert"},
        {6, "ln ist nur für positive Zahlen definiert"},
        {7, "tan ist für diesen Wert nicht definiert"},
        {8, "cot ist für diesen Wert nicht definiert"},
        {9, "Rechenüberlauf"},
        {10, "Fehler bei der Potenzberechnung"},
        {11, "Von einem Bruch mit dem Zähler 0 kann kein Kehrbruch gebildet werden"},
        {12, "Bei einem gebrochenen Exponenten muss die Basis positiv sein - bzw. kein negativer "
             "Wurzelradikand erlaubt"},
        {13, "Zahlbereichsüber- oder unterschreitung"},
        {20, "cotangens hyperbolicus ist für diesen Wert nicht definiert"},
        {21, "arcuscosinus hyperbolicus ist für diesen Wert nicht definiert"},
        {22, "arcustangens hyperbolicus ist für diesen Wert nicht definiert"},
        {23, "arcuscotangens hyperbolicus ist für diesen Wert nicht definiert"},
        {24, "Der zu ersetzende Term bzw. der neue Term ist fehlerhaft"},
        {60, "Der Term ist zu lang oder zu tief verschachtelt (höchstens 1000 Ebenen)"},
    };
    for (const auto& [nummer, text] : texte) {
        SCOPED_TRACE(nummer);
        TSimpTermTree t("x", TOption{});
        t.simpTermTreeError = TError{nummer, 0};
        EXPECT_EQ(t.getErrorText(), text);
        EXPECT_EQ(t.noError(), nummer == 0);
        t.resetError();
        EXPECT_TRUE(t.noError());
    }

    // A lower level speaks first; resetError clears every level but the
    // scanner.
    TSimpTermTree t("x", TOption{});
    t.simpTermTreeError = TError{4, 0};
    t.termTreeError = TError{6, 0};
    t.drawTermTreeError = TError{3, 0};
    EXPECT_EQ(t.getErrorText(), TTermTree::errorText(6));
    t.resetError();
    EXPECT_TRUE(t.noError());
    EXPECT_EQ(t.drawTermTreeError.number, 0);
}

// --- simplify ------------------------------------------------------------------

TEST(SimpFrame, SimplifyOnAnEmptyTreeReportsNoTerm)
{
    TSimpTermTree t("x+1", TOption{}); // not built
    t.simplify();
    EXPECT_EQ(t.simpTermTreeError.number, 3);
    EXPECT_EQ(t.getErrorText(), "Kein Term vorhanden");
    EXPECT_EQ(t.root, nullptr);
    EXPECT_EQ(P::schleifenDurchlauf(t), -1);
}

TEST(SimpFrame, SimplifyClearsAnEarlierErrorAndCancel)
{
    auto t = gebaut("x");
    t->simpTermTreeError = TError{1, 0};
    t->cancel = true;
    t->simplify();
    EXPECT_TRUE(t->noError());
    EXPECT_FALSE(t->cancel);
}

// A level above the simplifier with an error of its own, as the solver and
// the derivative have.
class TMitObererEbene : public TSimpTermTree {
public:
    using TSimpTermTree::TSimpTermTree;
    int obererFehler = 0;
    bool noError() const override { return TSimpTermTree::noError() && obererFehler == 0; }
    void resetError() override
    {
        TSimpTermTree::resetError();
        obererFehler = 0;
    }
};

TEST(SimpFrame, AnErrorOfADerivedLevelStopsTheRulesUntilSimplifyClearsIt)
{
    // The rules ask the derived level too when they begin outside a
    // simplification: with its error pending nothing is folded.
    TMitObererEbene t("2+3*4", TOption{});
    t.build();
    t.obererFehler = 7;
    t.vereinfachen(t.root);
    EXPECT_EQ(t.gettermstring(TZahlDarstellung::alsBruch), "2+3*4");
    t.assOrdVer();
    t.aufNormalform();
    EXPECT_EQ(t.gettermstring(TZahlDarstellung::alsBruch), "2+3*4");
    // simplify begins by clearing every level, and then works.
    t.simplify();
    EXPECT_EQ(t.obererFehler, 0);
    EXPECT_TRUE(t.noError());
    EXPECT_EQ(t.gettermstring(TZahlDarstellung::alsBruch), "14");
}

TEST(SimpFrame, RelationsAreBroughtToZeroOnTheRight)
{
    struct Fall {
        const char* term;
        const char* ergebnis;
        const char* text;
    };
    const std::vector<Fall> faelle{
        // the difference out of order becomes a sum with the number first
        {"x=2", "=(+(-2,x),0)", "x-2=0"},
        {"x=0", "=(x,0)", "x=0"},
        {"x<y", "<(-(x,y),0)", "x-y<0"},
        {"x>=2*y", ">=(-(x,*(2,y)),0)", "x-2*y>=0"},
        {"x=0*x", "=(x,0)", "x=0"}, // a right side that only simplifies to 0 is moved too
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        t->simplify();
        EXPECT_TRUE(t->noError());
        EXPECT_EQ(form(t->root), f.ergebnis);
        EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.text);
    }
}

TEST(SimpFrame, ATermThatAPassLeavesUnchangedEndsTheLoopAfterOnePass)
{
    auto t = gebaut("x*y");
    t->simplify();
    EXPECT_TRUE(t->noError());
    EXPECT_EQ(P::schleifenDurchlauf(*t), 0);
    EXPECT_TRUE(P::rueckwaerts(*t)); // flipped once
}

TEST(SimpFrame, PassesThatAlternateEndWhenAFormRepeats)
{
    // Pass 1 distributes the power, pass 2 collects it again: the form of
    // two passes before ends the loop. The closing walk then runs with the
    // direction of pass 1 and distributes once more.
    auto t = gebaut("(x*y)^2");
    t->simplify();
    EXPECT_FALSE(P::rueckwaerts(*t)); // two passes
    EXPECT_EQ(form(t->root), "*(^(x,2),^(y,2))");

    // Left alone by the first pass; the closing walk runs backwards and
    // collects.
    auto u = gebaut("x^2*y^2");
    u->simplify();
    EXPECT_TRUE(P::rueckwaerts(*u)); // one pass
    EXPECT_EQ(form(u->root), "^(*(x,y),2)");
}

TEST(SimpFrame, TheFirstErrorOfARunStaysAndStopsIt)
{
    struct Fall {
        const char* term;
        int fehler;
    };
    const std::vector<Fall> faelle{
        {"1/0+x", 1},
        {"x*0^0", 4},
        // the domain error of ln(-1) that the numeric evaluation meets later
        // in the same run does not clear the error of sin(arcsin(2))
        {"sin(arcsin(2))+ln(-1)", 5},
        {"ln(-1)", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        t->simplify();
        EXPECT_EQ(t->simpTermTreeError.number, f.fehler);
        EXPECT_EQ(t->getErrorText(), TSimpTermTree::simpErrorText(f.fehler));
    }
}

TEST(SimpFrame, ALongChainIsSimplifiedWithinTheDepthLimit)
{
    std::string text = "1";
    for (int i = 1; i < 900; ++i)
        text += "+1";
    // (through the passes, and as a long sum collected at once)
    for (const bool direkt : {false, true}) {
        auto t = gebaut(text);
        ASSERT_TRUE(t->noError());
        P::summenDirekt(*t, direkt);
        t->simplify();
        EXPECT_TRUE(t->noError());
        EXPECT_EQ(form(t->root), "900");
    }
}

TEST(SimpFrame, SimplifyLeavesTheSwitchesAsTheyWere)
{
    TOption option;
    option.quotientInProduktVerwandeln = true;
    option.ausmultiplizieren = true;
    option.binomAufloesen = true;
    auto t = gebaut("(x+1)^2/(x-1)", option);
    t->simplify();
    EXPECT_EQ(t->option, option);
}

TEST(SimpFrame, ANestedSimplifyKeepsAnEarlierErrorAndTheLoopState)
{
    auto t = gebaut("x+1");
    auto teil = gebaut("x*y");
    P::setzeSchleife(*t, true, 3);
    P::imLauf(*t, [&] {
        // without an error: the subtree is simplified, the loop state comes
        // back
        t->simplify(teil->root);
        EXPECT_TRUE(t->noError());
        EXPECT_TRUE(P::rueckwaerts(*t));
        EXPECT_EQ(P::schleifenDurchlauf(*t), 3);

        // with an error pending: nothing is cleared, nothing is done
        t->simpTermTreeError = TError{1, 0};
        TBinTreeNode* vorher = teil->root;
        t->simplify(teil->root);
        EXPECT_EQ(t->simpTermTreeError.number, 1);
        EXPECT_EQ(teil->root, vorher);
        EXPECT_EQ(P::schleifenDurchlauf(*t), 3);
    });
}

TEST(SimpFrame, ATooDeepTermEndsWithTheDepthError)
{
    // A chain deeper than any walk of the simplifier may go; the parser
    // refuses such texts, so it is built by hand.
    TSimpTermTree t("x", TOption{});
    TBinTreeNode* b = TSimpTermTree::zahlBlatt(1);
    for (int i = 0; i < TSimpTermTree::maxRekursionsTiefe + 100; ++i)
        b = new TBinTreeNode(TSimpTermTree::zahlBlatt(2), new TString("+"), b);
    t.root = b;
    t.simplify();
    EXPECT_EQ(t.simpTermTreeError.number, TSimpTermTree::fehlerZuTief);
    EXPECT_EQ(t.getErrorText(), TTermTree::errorText(60));
}

TEST(SimpFrame, ARootOfASquareWrittenAsAProductKeepsTheSign)
{
    // The power of a product is not split where a factor stands on both
    // sides (x^0,5*x^0,5 would become x): the product first becomes pi*x^2,
    // whose root is sqrt(pi)*abs(x).
    const TOption alles = alleUmformungen();
    const struct {
        const char* term;
        const char* text;
    } faelle[] = {
        {"sqrt(pi*x*x)", "1,77245385090552*abs(x)"},
        {"sqrt(x*pi*x)", "1,77245385090552*abs(x)"},
        {"sqrt(x*(pi*x))", "1,77245385090552*abs(x)"},
        {"(pi*x*x)^0,5", "1,77245385090552*abs(x)"},
        {"sqrt(pi*x^2)", "1,77245385090552*abs(x)"},
        // x^2*y is 0 for x = 0 whatever the sign of y: the root stays whole
        {"sqrt(2*x*x*y)", "1,4142135623731*sqrt(x^2*y)"},
        // a split without a common factor stays as it was
        {"sqrt(2*x)", "1,4142135623731*sqrt(x)"},
    };
    for (const auto& f : faelle) {
        for (const TOption& option : {TOption{}, alles}) {
            SCOPED_TRACE(f.term);
            RandomSeed(1);
            auto t = gebaut(f.term, option);
            t->simplify();
            ASSERT_TRUE(t->noError()) << t->getErrorText();
            EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.text);
            auto original = gebaut(f.term, option);
            const long double soll = original->treeValue(-1.5L);
            if (original->noError()) {
                EXPECT_NEAR(static_cast<double>(t->treeValue(-1.5L)), static_cast<double>(soll),
                            1e-12);
            }
        }
    }
}

TEST(SimpFrame, LogarithmsAndRootsOfProductsKeepTheirDomain)
{
    // Splitting ln and even roots of products, quotients and even powers
    // must not lose the points where the whole term has a value: there
    // the simplified term has the same value, under every switch.
    const TOption alles = alleUmformungen();
    const struct {
        const char* term;
        const char* text;  // with the default switches
        long double stelle; // where only the whole term is defined
    } faelle[] = {
        {"ln(x^2)", "2*ln(abs(x))", -2},
        {"ln(x^4)", "4*ln(abs(x))", -2},
        {"ln(x*(x-1))", "ln(x*(x-1))", -1},
        {"ln(x/(x-1))", "ln(x/(x-1))", -1},
        {"sqrt(x*cos(x))", "sqrt(x*cos(x))", -3},
        {"sqrt(x/(x-1))", "sqrt(x/(x-1))", -1},
        {"ln(tan(x))", "ln(sin(x)/cos(x))", 4},
        {"ln(cot(x))", "ln(cos(x)/sin(x))", 4},
        // one factor that cannot be negative keeps the split sound
        {"ln(x^2*(x-1))", "2*ln(abs(x))+ln(x-1)", 2},
        {"ln((x^2+1)*x)", "ln(x)+ln(x^2+1)", 3},
        {"sqrt(4*x)", "2*sqrt(x)", 3},
        {"sqrt(x^2*abs(x-1))", "abs(x)*sqrt(abs(x-1))", -2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        for (const TOption& option : {TOption{}, alles}) {
            RandomSeed(1);
            auto t = gebaut(f.term, option);
            t->simplify();
            ASSERT_TRUE(t->noError()) << t->getErrorText();
            if (option == TOption{}) {
                EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.text);
            }
            auto original = gebaut(f.term, option);
            for (const long double x : {f.stelle, -f.stelle, 0.5L}) {
                const long double soll = original->treeValue(x);
                const bool definiert = original->noError();
                original->resetError();
                const long double ist = t->treeValue(x);
                EXPECT_EQ(t->noError(), definiert)
                    << "x = " << static_cast<double>(x) << ": "
                    << t->getterm(TZahlDarstellung::alsDezimalZahl);
                if (definiert && t->noError()) {
                    EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll),
                                1e-12 * std::max(1.0, std::fabs(static_cast<double>(soll))));
                }
                t->resetError();
            }
        }
    }
}

// A function of its inverse function, or a root of a power, is cancelled
// only where the result has the value of the term at every point the term
// is defined: arcsin(sin(3)) is pi-3, not 3, and sqrt(x^2) is abs(x).
TEST(SimpFrame, InverseFunctionsAndRootsOfPowersCancelOnlyWhereTheyHoldEverywhere)
{
    const TOption alles = alleUmformungen();
    // the switches of the algebra tab's simplification
    TOption algebra;
    algebra.trigPythagorasAnwenden = true;
    algebra.quotientInProduktVerwandeln = true;
    algebra.ausmultiplizieren = true;
    const struct {
        const char* term;
        const char* text; // with the algebra tab's switches
    } faelle[] = {
        // sin, cos, tan and cot take each value at many points: the call
        // stays for a variable argument
        {"arcsin(sin(x))", "arcsin(sin(x))"},
        {"arccos(cos(x))", "arccos(cos(x))"},
        {"arctan(tan(x))", "arctan(tan(x))"},
        {"arccot(cot(x))", "arccot(cot(x))"},
        {"arcsin(sin(2*x))", "arcsin(sin(2*x))"},
        {"arcsin(sin(x))-x", "-x+arcsin(sin(x))"},
        {"arcsec(sec(x))", "arccos(cos(x))"},
        // and is cancelled for a constant argument only within the range
        // of the arc function: pi-sqrt(3), 2*pi-sqrt(11)
        {"arcsin(sin(sqrt(2)))", "1,4142135623731"},
        {"arcsin(sin(sqrt(3)))", "1,40954184602092"},
        {"arccos(cos(sqrt(11)))", "2,96656051682419"},
        // cosh is even
        {"arcosh(cosh(x))", "abs(x)"},
        {"arcosh(cosh(x+1))", "abs(x+1)"},
        {"arcosh(cosh(x^2))", "x^2"},
        {"arsech(sech(x))", "abs(x)"},
        // sinh, tanh and coth take each value once
        {"arsinh(sinh(x))", "x"},
        {"artanh(tanh(x))", "x"},
        {"arcoth(coth(x))", "x"},
        // a function of its inverse function holds on the domain of the term
        {"sin(arcsin(x))", "x"},
        {"cos(arccos(x))", "x"},
        {"tan(arctan(x))", "x"},
        {"ln(e^x)", "x"},
        {"e^(ln(x))", "x"},
        {"10^(log10(x))", "x"},
        // even roots of even powers keep the sign
        {"sqrt(x^2)", "abs(x)"},
        {"sqrt(x^6)", "abs(x^3)"},
        {"(x^2)^(1/2)", "abs(x)"},
        {"(x^4)^(1/4)", "abs(x)"},
        {"(x^6)^(1/3)", "x^2"},
        {"x^(2/2)", "x"},
        {"sqrt(x)^2", "x"},
        {"ln(x^2)", "2*ln(abs(x))"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        for (const TOption& option : {TOption{}, algebra, alles}) {
            RandomSeed(1);
            auto t = gebaut(f.term, option);
            t->simplify();
            ASSERT_TRUE(t->noError()) << t->getErrorText();
            if (option == algebra) {
                EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.text);
            }
            auto original = gebaut(f.term, option);
            for (const long double x : {-3.0L, -1.0L, -0.5L, 0.5L, 2.0L, 3.0L, 10.0L}) {
                const long double soll = original->treeValue(x);
                const bool definiert = original->noError();
                original->resetError();
                const long double ist = t->treeValue(x);
                if (definiert) {
                    EXPECT_TRUE(t->noError()) << "x = " << static_cast<double>(x);
                    EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll),
                                1e-12 * std::max(1.0, std::fabs(static_cast<double>(soll))))
                        << "x = " << static_cast<double>(x) << ": "
                        << t->getterm(TZahlDarstellung::alsDezimalZahl);
                }
                t->resetError();
            }
        }
    }
}

// --- the work bound ---------------------------------------------------------------

// x^n+x^(n-1)+...+x+1, or the summands the other way round.
std::string polynom(int grad, bool absteigend)
{
    std::string text;
    for (int i = 0; i <= grad; ++i) {
        const int k = absteigend ? grad - i : i;
        if (i > 0)
            text += "+";
        text += k == 0 ? "1" : k == 1 ? "x" : "x^" + std::to_string(k);
    }
    return text;
}

TOption ausmultiplizierend()
{
    TOption option;
    option.binomAufloesen = true;
    option.quotientInProduktVerwandeln = true;
    option.ausmultiplizieren = true;
    return option;
}

TEST(SimpArbeit, TermsThatOnceTookSecondsEndWellWithinTheBudget)
{
    const std::string terme[] = {"(1+2/x+3/x^2)^2",
                                 "(x+1+x^2/y)^2",
                                 "(x+2+x^2+1/ln(pi)+3*x^3)^3",
                                 polynom(40, true),
                                 polynom(40, false),
                                 "x+((e^x-1)/(e^x+1)+2/x)^2"};
    for (const std::string& term : terme) {
        for (const TOption& option : {TOption{}, ausmultiplizierend()}) {
            SCOPED_TRACE(term + (option.ausmultiplizieren ? " multiplied out" : ""));
            RandomSeed(1);
            auto t = gebaut(term, option);
            t->simplify();
            EXPECT_TRUE(t->noError()) << t->getErrorText();
            EXPECT_LT(t->arbeitsSchritte(), TSimpTermTree::maxArbeitsSchritte / 2);
        }
    }
}

TEST(SimpArbeit, WorkPastTheBudgetEndsWithTheWorkLimitError)
{
    // Expansions and orderings far beyond school terms: each stops where the
    // budget is spent (the frames begun until the walks have returned come
    // on top).
    std::string sinusSumme = "1";
    for (int i = 1; i <= 60; ++i)
        sinusSumme += "+sin(" + std::to_string(i) + "*x)/(x+" + std::to_string(i) + ")";
    const struct {
        std::string term;
        TOption option;
    } faelle[] = {
        {"sin(" + polynom(300, true) + ")", ausmultiplizierend()},
        {"(a+b+c+d+e+f+g)^6", ausmultiplizierend()},
        {sinusSumme, TOption{}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        RandomSeed(1);
        auto t = gebaut(f.term, f.option);
        ASSERT_TRUE(t->noError());
        t->simplify();
        EXPECT_EQ(t->simpTermTreeError.number, TSimpTermTree::fehlerArbeitsGrenze);
        EXPECT_EQ(t->getErrorText(),
                  TSimpTermTree::simpErrorText(TSimpTermTree::fehlerArbeitsGrenze));
        EXPECT_GT(t->arbeitsSchritte(), TSimpTermTree::maxArbeitsSchritte);
        EXPECT_LT(t->arbeitsSchritte(), TSimpTermTree::maxArbeitsSchritte + 100000);
    }
    // A short, shallow term that needs too much work is told so, not that
    // it is too long or too deep.
    EXPECT_NE(TSimpTermTree::simpErrorText(TSimpTermTree::fehlerArbeitsGrenze),
              TTermTree::errorText(60));
    // The next run has a budget of its own: a small term simplifies again.
    auto t = gebaut("sin(" + polynom(300, true) + ")", ausmultiplizierend());
    t->simplify();
    ASSERT_EQ(t->simpTermTreeError.number, TSimpTermTree::fehlerArbeitsGrenze);
    delete t->root;
    t->root = nullptr;
    auto neu = gebaut("2*x+x");
    std::swap(t->root, neu->root);
    t->simplify();
    EXPECT_TRUE(t->noError());
    EXPECT_EQ(t->getterm(TZahlDarstellung::alsBruch), "3*x");
    EXPECT_LT(t->arbeitsSchritte(), 10000u);
}

// --- text of the term -----------------------------------------------------------

TEST(SimpFrame, GettermShowsPolynomialsInDisplayOrder)
{
    struct Fall {
        const char* term;
        const char* text;
    };
    const std::vector<Fall> faelle{
        {"x+x^2", "x^2+x"},
        {"3*x^2+2*x-1", "3*x^2+2*x-1"},
        {"2*x-1+3*x^2", "3*x^2+2*x-1"},
        {"1+x-x^2+x^3", "x^3-x^2+x+1"},
        {"sin(1+x)", "sin(x+1)"},
        {"(1+x)/(2+x*y)", "(x+1)/(2+x*y)"},
        {"1+x=2+x^2", "x+1=x^2+2"},
        {"x", "x"},
        {"2,5", "2,5"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        const std::string vorher = form(t->root);
        EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.text);
        EXPECT_EQ(t->getterm(false, TZahlDarstellung::alsDezimalZahl), f.text);
        EXPECT_EQ(t->getterm(t->root, TZahlDarstellung::alsDezimalZahl), f.text);
        EXPECT_EQ(form(t->root), vorher);
    }
    auto t = gebaut("x");
    EXPECT_EQ(t->getterm(nullptr, TZahlDarstellung::alsBruch), "");

    // What a rule meets on the display copy is not reported.
    auto nullDivisor = gebaut("x+1/0");
    EXPECT_EQ(nullDivisor->getterm(TZahlDarstellung::alsDezimalZahl), "x+1/0");
    EXPECT_TRUE(nullDivisor->noError());
}

TEST(SimpFrame, UmordnenInALetterPutsThatLetterRightInEveryProduct)
{
    struct Fall {
        const char* term;
        char f;
        const char* text;
    };
    const std::vector<Fall> faelle{
        {"c+b*x+a*x^2", 'x', "a*x^2+b*x+c"},
        {"b+x*a", 'x', "a*x+b"},
        {"x*a", 'x', "a*x"},
        {"2*x+y=0", 'x', "y+2*x=0"},
        {"sin(b+x*a)", 'x', "sin(a*x+b)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        t->umordnen(f.f);
        EXPECT_EQ(t->gettermstring(TZahlDarstellung::alsDezimalZahl), f.text);
    }
}

} // namespace

namespace {

// --- simplification keeps the value ----------------------------------------------

TEST(SimpEigenschaft, SimplifyingNeverChangesTheValueWhereBothAreDefined)
{
    RandomSeed(20240611);
    TOption nichts;
    TOption alles;
    alles.binomAufloesen = true;
    alles.ergebnisTeilFaktorisieren = true;
    alles.trigPythagorasAnwenden = true;
    alles.quotientInProduktVerwandeln = true;
    alles.ausmultiplizieren = true;
    const long double stellen[] = {-1.7L, -0.3L, 0.4L, 1.3L, 2.9L};
    TZufallsTerm zufall(7);
    int verglichen = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = zufall.term(4);
        for (const TOption& option : {nichts, alles}) {
            SCOPED_TRACE(text);
            auto original = gebaut(text, option);
            ASSERT_TRUE(original->noError());
            auto t = gebaut(text, option);
            t->simplify();
            if (!t->noError())
                continue;
            for (long double x : stellen) {
                const long double soll = original->treeValue(x);
                if (!original->noError() || !std::isfinite(soll) || std::fabs(soll) > 1e12L)
                    continue;
                const long double ist = t->treeValue(x);
                if (!t->noError())
                    continue;
                ++verglichen;
                EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll),
                            1e-9 * std::fmax(1.0, std::fabs(static_cast<double>(soll))))
                    << "x = " << static_cast<double>(x) << ", simplified "
                    << t->getterm(TZahlDarstellung::alsDezimalZahl);
            }
        }
    }
    EXPECT_GT(verglichen, 3000);
}

} // namespace

}  // namespace test_simptermclssTest
