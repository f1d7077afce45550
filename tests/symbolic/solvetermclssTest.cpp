/*
 * Drives the equation solver with equations given as text and checks error numbers, solutions,
 * multiplicities and the German step lines word for word. Most tests build a tree, call solve and
 * then read the solution list, the list of multiplicities and the step list. The others enter a
 * single inner step through P; since solve does not run there, they set by hand what that step
 * reads, such as the solution letter, the kept equation or the squaring flag. The order is build
 * first, then state set by hand, then the call, because the steps work on the finished tree.
 */
#include "symbolic/solvetermclss.h"

#include "solvetermclssTestHilfe.h"

#include "core/baseClss.h"
#include "platform/numbertext.h"
#include "platform/services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace test_solvetermclssTest {

namespace {

using P = TSolveTermTreePruefer;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Zeilen = std::vector<std::string>;
// Used wherever the way numbers are written does not matter or fractions are wanted; tests that
// need decimals pass alsDezimalZahl themselves.
constexpr TZahlDarstellung bruch = TZahlDarstellung::alsBruch;

// --- solutions with multiplicity ---------------------------------------------

TEST(LoesungMitOrdnung, ComparesWithTheArgumentsTolerance)
{
    // eins and fast lie 1e-12 apart, inside the tolerance 1e-11, and compare as equal. fastOhne
    // has the same value as fast but no tolerance, and the same eins then counts as smaller, so it
    // is the argument's tolerance that decides.
    const TLoesungMitOrdnung eins(1.0L, 1e-11L, 1);
    const TLoesungMitOrdnung fast(1.0L + 1e-12L, 1e-11L, 3);
    const TLoesungMitOrdnung fastOhne(1.0L + 1e-12L, 1);
    const TExtended anderes(1.0L);
    // An object of another class gives 2, outside the order of -1, 0 and 1, although its value is
    // the same 1.
    EXPECT_EQ(eins.compare(&anderes), 2);
    EXPECT_EQ(eins.compare(&fast), 0);
    EXPECT_EQ(eins.compare(&fastOhne), -1);
    const TLoesungMitOrdnung einsOhne(1.0L, 0);
    EXPECT_EQ(fastOhne.compare(&einsOhne), 1);
    // The caller owns the copy. The last comparison with it gives 0 only if the tolerance was
    // copied too; without it the result would be -1, as for fastOhne.
    const std::unique_ptr<TLoesungMitOrdnung> k(fast.copy());
    EXPECT_EQ(k->wert, fast.wert);
    EXPECT_EQ(k->ordnung, 3);
    EXPECT_EQ(eins.compare(k.get()), 0);
}

// --- frame --------------------------------------------------------------------------

TEST(SolveFrame, ErrorTextsOfThisLevel)
{
    // A tree that has not been built is enough here, since the texts depend on the number and on
    // gradDifferenz alone.
    TSolveTermTree t("x", TOption{});
    EXPECT_EQ(t.gradDifferenz, 20);
    // The degree limit named in 7 and 101 is gradDifferenz + 1, so 20 gives 21, while 100 names
    // gradDifferenz itself. A number without a text, such as 253, gives an empty string, just as 0
    // does.
    const std::vector<std::pair<int, std::string>> tabelle = {
        {2, "Es darf nur eine Variable vorkommen"},
        {3, "Keine Gleichung vorhanden"},
        {7, "Keine Zerlegung möglich - entweder konnten keine Nullstellen bestimmt werden oder "
            "der Term ist kein Polynom oder kein Produkt/Quotient von Polynomen (Grad nicht "
            "größer als 21) - evtl. Option \"Binomauflösen\" probieren"},
        {30, "Die Gleichung ist allgemeingültig"},
        {40, "Die Gleichung ist nicht lösbar"},
        {60, "Unzulässiger Termtyp"},
        {100, "Zähler- und Nennergrad dürfen sich nicht mehr als um 20 unterscheiden"},
        {101, "Der Grad des Polynoms ist größer als 21 - die Gleichung kann mit diesem Verfahren "
              "(Probieren und Polynomdivision) nicht gelöst werden"},
        {150, "Es ergeben sich mehr als 100 Teilflächen - verkleinern Sie das Intervall oder den "
              "Betrag des Steigungsfaktor im linearem Term"},
        {160, "Es ergeben sich mehr als 100 Teilflächen - verkleinern Sie das Intervall oder den "
              "Betrag des Faktors vor ln oder vergrößern Sie den Abstand des Intervalls von 0"},
        {170, "Es ergeben sich mehr als 100 Teilflächen - verkleinern Sie das Intervall oder den "
              "Betrag des Faktors vor e"},
        {180, "Exponentialfunktionen dürfen keine negative Basis haben"},
        {200, "Alle nicht negativen Zahlen lösen die Gleichung"},
        {250, "Alle negativen Zahlen und 0 lösen die Gleichung"},
        {260, "Die Gleichung kann mit den Verfahren dieses Programms nicht gelöst werden"},
        {251, "Es dürfen nicht mehr als 3 Terme ineinander verschachtelt sein"},
        {253, ""},
        {0, ""},
    };
    for (const auto& [nummer, text] : tabelle) {
        SCOPED_TRACE(nummer);
        EXPECT_EQ(t.solveErrorText(nummer), text);
    }
    // The text is put together at the call, not fixed at construction: with 10 set, the limit
    // reads 10 + 1 = 11.
    t.gradDifferenz = 10;
    EXPECT_THAT(t.solveErrorText(7), testing::HasSubstr("(Grad nicht größer als 11)"));
}

// While both levels carry an error, the simplifier's text hides the solver's, although the
// solver's 40 is still set. resetError has to clear both levels, or noError would stay false.
TEST(SolveFrame, ErrorChainAsksTheLowerLevelsFirst)
{
    auto t = gebaut("x=1");
    // The errors are assigned directly, without a solve, so that the test sees the chain alone and
    // not what solve does to errors.
    t->solveTermTreeError = TError{40, 0};
    EXPECT_FALSE(t->noError());
    EXPECT_EQ(t->getErrorText(), "Die Gleichung ist nicht lösbar");
    t->simpTermTreeError = TError{1, 0};
    EXPECT_EQ(t->getErrorText(), "Division durch 0 oder durch eine Zahl nahe bei 0");
    t->resetError();
    EXPECT_TRUE(t->noError());
    EXPECT_EQ(t->solveTermTreeError.number, 0);
}

// The source is solved first and holds one solution, so the empty lists of the copy show that
// results are left behind and not merely that there were none.
TEST(SolveFrame, CopyTakesEquationSwitchesAndLettersButNoResults)
{
    TOption option;
    option.binomAufloesen = true;
    TLoeserDouble t("-3+x=0", option);
    t.build();
    t.solve(false, TZahlDarstellung::alsDezimalZahl);
    ASSERT_EQ(t.loesungsListe.count(), 1);
    t.parameter = 'a';
    // A value other than the default, so that the 20 found in the copy proves the field starts
    // afresh there. The same goes for the number format: solve ran with decimals, the copy is back
    // at fractions.
    t.gradDifferenz = 10;
    const std::unique_ptr<TSolveTermTree> k(t.copy());
    // The source is a TLoeserDouble, yet copy gives the base class; whatever the derived class
    // adds is not there in the copy.
    EXPECT_STREQ(k->className(), "TSolveTermTree");
    EXPECT_EQ(k->gettermstring(bruch), t.gettermstring(bruch));
    EXPECT_EQ(k->option, option);
    EXPECT_EQ(k->loesungsVariable, 'x');
    EXPECT_EQ(k->parameter, 'a');
    EXPECT_TRUE(k->loesungsListe.empty());
    EXPECT_TRUE(k->ordnungsliste.empty());
    EXPECT_TRUE(k->solveRegelliste.empty());
    EXPECT_EQ(k->gradDifferenz, 20);
    EXPECT_EQ(k->zahlDarstellung, bruch);
}

// With a letter in the equation that letter is taken; without one the field is emptied.
TEST(SolveFrame, LoesungsVariableInitTakesTheFirstLetter)
{
    auto t = gebaut("2*b+1=0");
    t->loesungsVariableInit();
    EXPECT_EQ(t->loesungsVariable, 'b');
    auto ohne = gebaut("2+1=0");
    // Preset to a letter that does not occur, so that the '\0' afterwards shows the old value was
    // overwritten and not just never set.
    ohne->loesungsVariable = 'q';
    ohne->loesungsVariableInit();
    EXPECT_EQ(ohne->loesungsVariable, '\0');
}

// --- solve: what is decided before any solver runs --------------------------------

TEST(Solve, EquationsDecidedBeforeSolving)
{
    struct Fall {
        const char* gleichung;
        int fehler;
    };
    // Counting variables comes before looking for solutions: a*x^2+b=c has four letters and ends
    // with 2. Without a letter the two sides are compared as numbers, 30 if they agree and 40 if
    // not. An inequality counts as no equation, like a bare term, and gives 3.
    const Fall faelle[] = {
        {"x+y=1", 2},  {"a*x^2+b=c", 2}, {"3=3", 30}, {"0=0", 30},  {"2*3=6", 30},
        {"3=4", 40},   {"0=5", 40},      {"x^2+1", 3}, {"x<3", 3},  {"5", 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        auto t = gebaut(f.gleichung);
        t->solve(false, bruch);
        EXPECT_EQ(t->solveTermTreeError.number, f.fehler);
        EXPECT_FALSE(t->noError());
        EXPECT_TRUE(t->loesungsListe.empty());
        // No equation is left behind for the check by substitution when the run ends this early.
        EXPECT_EQ(P::alteGleichung(*t), nullptr);
    }
}

// An equation that holds wherever its terms are defined: where that is not
// every number, the answer names the domain (x/x=1 does not hold at 0),
// with the zeros of a polynomial denominator found exactly, at every
// scale; an equation whose terms are defined everywhere keeps the plain
// answer (ln(e^x)=x, a denominator without a real zero).
TEST(Solve, AnEquationThatHoldsInItsDomainNamesWhatItLeavesOut)
{
    struct Fall {
        const char* gleichung;
        std::vector<std::string> bedingungen;
    };
    // The conditions are compared in order, so the two zeros of x^2-4 must come as -2, then 2. The
    // text for 3*10^(-9) is made by zahlToStr, which keeps this test independent of how such a
    // small number is written.
    const Fall faelle[] = {
        {"x/x=1", {"x≠0"}},
        {"(x-1)/(x-1)=1", {"x≠1"}},
        {"x^2/x=x", {"x≠0"}},
        {"(x^2-1)/(x-1)=x+1", {"x≠1"}},
        {"x/(x^2-4)*(x^2-4)=x", {"x≠-2", "x≠2"}},
        {"x^(-1)*x=1", {"x≠0"}},
        {"sqrt(x)^2=x", {"x≥0"}},
        {"sqrt(x-1)^2=x-1", {"x≥1"}},
        {"sqrt(2-x)^2=2-x", {"x≤2"}},
        {"ln(x)=ln(x)", {"x>0"}},
        {"ln(x^2)=2*ln(abs(x))", {"x≠0"}},
        {"tan(x)=sin(x)/cos(x)", {"cos(x)≠0"}},
        {"(10^(-9)*x)/(10^(-9)*x)=1", {"x≠0"}},
        {"(x-10^12)/(x-10^12)=1", {"x≠1000000000000"}},
        {"(x-3*10^(-9))/(x-3*10^(-9))=1", {"x≠" + zahlToStr(bruch, 3e-9L)}},
        // defined everywhere
        {"ln(e^x)=x", {}},
        {"x-x=0", {}},
        {"(x^2+1)/(x^2+1)=1", {}},
        {"sqrt(x^2)=abs(x)", {}},
        {"e^x/e^x=1", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        auto t = gebaut(f.gleichung);
        t->solve(false, bruch);
        EXPECT_EQ(t->solveTermTreeError.number, TSolveTermTree::fehlerAllgemeingueltig);
        EXPECT_TRUE(t->loesungsListe.empty());
        EXPECT_EQ(t->definitionsBedingungen, f.bedingungen);
        // Without conditions the text must be the plain sentence, with no empty "für alle x mit"
        // at its end.
        if (f.bedingungen.empty()) {
            EXPECT_EQ(t->getErrorText(), "Die Gleichung ist allgemeingültig");
            continue;
        }
        // The conditions are joined by "und": for x/(x^2-4)*(x^2-4)=x the text ends in "x≠-2 und
        // x≠2". The step list repeats the same sentence with a suffix, so a change of wording has
        // to be made in both places.
        std::string text = "Die Gleichung ist allgemeingültig für alle x mit " + f.bedingungen[0];
        for (std::size_t i = 1; i < f.bedingungen.size(); ++i)
            text += " und " + f.bedingungen[i];
        EXPECT_EQ(t->getErrorText(), text);
        EXPECT_THAT(zeilen(t->solveRegelliste), testing::Contains(text + " (ihr Definitionsbereich)"));
    }
}

// The run stops before a solution letter is chosen, which is why the letter is still '\0' and the
// step list has not even its heading.
TEST(Solve, TooManyVariablesTouchesNothingAndWritesNothing)
{
    auto t = gebaut("x+y=1");
    t->solve(false, bruch);
    EXPECT_EQ(t->getErrorText(), "Es darf nur eine Variable vorkommen");
    EXPECT_TRUE(t->solveRegelliste.empty());
    EXPECT_EQ(t->loesungsVariable, '\0');
}

// The text is taken before solve and compared after it: solve may neither clear a build error nor
// put its own in its place. An error left in a tree that did build is treated differently, see the
// next test.
TEST(Solve, ABuildErrorStaysAndStopsSolving)
{
    auto t = gebaut("x+=1");
    ASSERT_FALSE(t->noError());
    const std::string text = t->getErrorText();
    t->solve(false, bruch);
    EXPECT_FALSE(t->noError());
    EXPECT_EQ(t->getErrorText(), text);
    EXPECT_TRUE(t->solveRegelliste.empty());
}

// A second solve on the same tree starts afresh: no error, no solutions and
// no squaring of the run before count.
TEST(Solve, ASecondSolveStartsFromAClearState)
{
    TLoeserDouble t("-3+x=0", TOption{});
    t.build();
    t.simpTermTreeError = TError{1, 0}; // left over from earlier work
    einfuegen(t.loesungsListe, 7);
    // With this flag left set, the check by substitution would announce the squaring in the steps,
    // though this equation is linear and nothing was squared.
    P::setzeQuadriert(t, true);
    t.solve(false, bruch);
    EXPECT_TRUE(t.noError()) << t.getErrorText();
    EXPECT_THAT(werte(t.loesungsListe), ElementsAre(3.0L));
    EXPECT_FALSE(P::quadriert(t));
    for (const std::string& z : zeilen(t.solveRegelliste))
        EXPECT_EQ(z.find("Quadrieren"), std::string::npos) << z;

    // A run that ends with an error before any solver starts must clear the old results as well,
    // or the 7 would be read as a solution of x+y=1.
    auto fehler = gebaut("x+y=1");
    einfuegen(fehler->loesungsListe, 7);
    fehler->ordnungsliste.insert(new TLoesungMitOrdnung(7, 1));
    fehler->solve(false, bruch);
    EXPECT_EQ(fehler->solveTermTreeError.number, 2);
    EXPECT_TRUE(fehler->loesungsListe.empty());
    EXPECT_TRUE(fehler->ordnungsliste.empty());
    fehler->solve(false, bruch); // the error of the first run does not block the second
    EXPECT_EQ(fehler->solveTermTreeError.number, 2);
}

// Errors and solutions are reset by each solve, the step lines are not: a second run appends its
// own lines below the first ones. A caller who wants the steps of one run has to empty the list
// himself.
TEST(Solve, TheStepListOnlyGrows)
{
    TLoeserDouble t("-3+x=0", TOption{});
    t.build();
    t.solve(false, bruch);
    const int nachEinem = t.solveRegelliste.count();
    // Guards the comparison below, which would also hold for 0 lines, since 0 = 2*0.
    ASSERT_GT(nachEinem, 0);
    t.solve(false, bruch);
    EXPECT_EQ(t.solveRegelliste.count(), 2 * nachEinem);
}

// An empty solution list without an error would read as "no solution", which is wrong for x^x=4
// with its solution 2. So the error number has to be set whenever no solver fits.
TEST(Solve, AKindWithoutSolverIsReportedNotAnEmptySolutionSet)
{
    for (const char* g : {"x+sin(x)=1", "x^x=4", "ln(x)*x=1"}) {
        SCOPED_TRACE(g);
        auto t = gebaut(g);
        t->solve(false, bruch);
        EXPECT_EQ(t->solveTermTreeError.number, TSolveTermTree::fehlerUnzulaessigerTermtyp);
        EXPECT_TRUE(t->loesungsListe.empty());
    }
}

// The equations a pupil solves are solved whatever switches the caller
// set: with all switches off (as other engines call solve) the quotients by
// numbers stay quotients, which only the second pass turns into products.
TEST(Solve, SchoolEquationsAreSolvedWithAndWithoutTheTabsSwitches)
{
    TOption algebraTab;
    algebraTab.quotientInProduktVerwandeln = true;
    algebraTab.ausmultiplizieren = true;
    const struct {
        const char* gleichung;
        const char* loesung;
    } faelle[] = {
        {"x/4+1=3", "8"},        {"x/3=4", "12"},        {"x/2+x/3=5", "6"},
        {"x/3+x/4=7", "12"},     {"log10(x)=3", "1000"}, {"log10(x+2)=2", "98"},
        {"log2(x)=5", "32"},     {"7*x/3=14", "6"},      {"ln(x)/ln(2)=3", "8"},
        {"(x+1)/3=x-1", "2"},    {"sqrt(x)/3=1", "9"},   {"(x+2)/5=x/3", "3"},
        {"x/3=0,4", "1,2"},      {"log10(x)=-1", "0,1"},
    };
    // Every equation runs once with the default switches and once with the two set above; both
    // runs must give the same single solution, and the trace tells which of them failed.
    for (const TOption& option : {TOption{}, algebraTab})
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.gleichung) + (option.ausmultiplizieren ? " tab" : " off"));
            auto t = gebaut(f.gleichung, option);
            t->solve(false, TZahlDarstellung::alsDezimalZahl);
            EXPECT_EQ(t->solveTermTreeError.number, 0);
            const std::vector<long double> w = werte(t->loesungsListe);
            // Must be an ASSERT, because the next line reads w[0].
            ASSERT_EQ(w.size(), 1u);
            EXPECT_EQ(zahlToStr(TZahlDarstellung::alsDezimalZahl, w[0]), f.loesung);
        }
}

// The real cube root takes every value once: sqrt3(u) = v gives u = v^3,
// negative values included.
TEST(Solve, CubeRootEquationsByTheThirdPower)
{
    // The expected values follow by cubing. For x-3*sqrt3(x)=0 this gives x^3=27*x, so 0 and
    // ±sqrt(27), about ±5,196. For 2*sqrt3(x-1)=x-1 put u=x-1: 8*u=u^3, so u is 0 or ±2,828 and x
    // is 1, -1,828 or 3,828.
    const struct {
        const char* gleichung;
        std::vector<long double> loesungen;
    } faelle[] = {
        {"sqrt3(x)-2=0", {8}},
        {"sqrt3(x)+2=0", {-8}},
        {"sqrt3(x)=0", {0}},
        {"sqrt3(x-1)=0", {1}},
        {"2*sqrt3(x+1)=-6", {-28}},
        {"sqrt3(x^2-1)=2", {-3, 3}},
        {"x*sqrt3(x)=0", {0}},
        // the root set free beside a term of x, then cubed
        {"x-3*sqrt3(x)=0", {-5.1961524227066318806L, 0, 5.1961524227066318806L}},
        {"sqrt3(x)=x", {-1, 0, 1}},
        {"2*sqrt3(x-1)=x-1", {-1.8284271247461900976L, 1, 3.8284271247461900976L}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        auto t = gebaut(f.gleichung);
        t->solve(false, TZahlDarstellung::alsDezimalZahl);
        EXPECT_EQ(t->solveTermTreeError.number, 0) << t->getErrorText();
        std::vector<long double> w = werte(t->loesungsListe);
        // The order in which the solver finds the solutions is not part of the promise; sorted,
        // they can be compared by index with the ascending table.
        std::sort(w.begin(), w.end());
        ASSERT_EQ(w.size(), f.loesungen.size()) << testing::PrintToString(zeilen(t->solveRegelliste));
        // The allowed difference is 1e-15 up to size 1 and grows with the value above it, so -28
        // may be off by 2,8e-14. For the expected 0 it is an absolute limit; a purely relative one
        // would demand exactly 0.
        for (std::size_t i = 0; i < w.size(); ++i)
            EXPECT_NEAR(static_cast<double>(w[i]), static_cast<double>(f.loesungen[i]),
                        1e-15 * std::max(1.0, std::fabs(static_cast<double>(f.loesungen[i]))));
    }
    auto t = gebaut("sqrt3(x)+2=0");
    t->solve(false, TZahlDarstellung::alsDezimalZahl);
    // Only the presence of these three lines is asked for; other lines may stand between them, and
    // their order is not checked.
    EXPECT_THAT(zeilen(t->solveRegelliste),
                testing::IsSupersetOf({"Freistellen nach sqrt3: sqrt3(x)=-2",
                                       "Bilden der dritten Potenz auf beiden Seiten ergibt:", "x=-8"}));
}

// The heading is fixed, while of the equation itself only the ending "=0" is asked for, so the
// simplifier is free to order the left side as it likes.
TEST(Solve, PreparingWritesTheEquationToSolve)
{
    TLoeserDouble t("-6+2*x=0", TOption{});
    t.build();
    t.solve(false, bruch);
    const Zeilen z = zeilen(t.solveRegelliste);
    ASSERT_GE(z.size(), 2u);
    EXPECT_EQ(z[0], "Lösen der evtl. umgeformten Gleichung:");
    EXPECT_THAT(z[1], testing::EndsWith("=0"));
    EXPECT_THAT(werte(t.loesungsListe), ElementsAre(3.0L));
    EXPECT_THAT(ordnungen(t.ordnungsliste), ElementsAre(std::make_pair(3.0L, 1)));
}

// Here the variable vanishes only while the equation is being prepared, so unlike 3=3 the steps
// already hold the heading and the result 0=0 before the answer is known.
TEST(Solve, EquationThatCancelsToZeroHoldsForEveryValue)
{
    auto t = gebaut("x-x=0");
    t->solve(false, bruch);
    EXPECT_EQ(t->solveTermTreeError.number, TSolveTermTree::fehlerAllgemeingueltig);
    EXPECT_THAT(zeilen(t->solveRegelliste),
                ElementsAre("Lösen der evtl. umgeformten Gleichung:", "0=0"));
}

// This error is not only kept in the tree but also shown to the user through the services, and no
// step line is written.
TEST(Solve, NegativeConstantBaseIsShownAndStopsSolving)
{
    TDiensteRecorder recorder;
    // The recorder lives on the stack, so the former services must be put back before the test
    // ends; otherwise the global pointer would outlive it and later tests would call into a dead
    // object.
    TDienste* vorher = installiereDienste(&recorder);
    auto t = gebaut("(-2)^x=3");
    t->solve(false, bruch);
    installiereDienste(vorher);
    EXPECT_EQ(t->solveTermTreeError.number, TSolveTermTree::fehlerNegativeBasis);
    EXPECT_THAT(recorder.meldungen,
                ElementsAre("Exponentialfunktionen dürfen keine negative Basis haben"));
    EXPECT_TRUE(t->solveRegelliste.empty());
}

// --- bringing an equation to T = 0 ---------------------------------------------

TEST(AufNullUmformen, WritesTheSubtractionWhenAsked)
{
    auto t = gebaut("2*x=6");
    t->aufNullUmformenUndVereinfachen(t->root, true);
    // The right side must be exactly 0. The left side is tested by its value instead of its text:
    // at x=3 it is 2*3-6=0, whichever way the simplifier orders the terms.
    EXPECT_EQ(TTermTree::knotenText(t->root->right), "0");
    const Zeilen z = zeilen(t->solveRegelliste);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0], "Subtraktion von 6 auf beiden Seiten der Gleichung");
    EXPECT_EQ(z[1], "und ggf. Umformung:");
    EXPECT_EQ(z[2], t->getterm(bruch));
    EXPECT_NEAR(static_cast<double>(t->treeValue(t->root->left, 3)), 0.0, 1e-15);

    // The same rearrangement without the flag must leave the step list untouched.
    auto still = gebaut("2*x=6");
    still->aufNullUmformenUndVereinfachen(still->root, false);
    EXPECT_TRUE(still->solveRegelliste.empty());
    // A root that is no equation has no second side to subtract; the term stays as it is, even
    // when steps are asked for.
    auto keine = gebaut("2*x");
    keine->aufNullUmformenUndVereinfachen(keine->root, true);
    EXPECT_EQ(keine->gettermstring(bruch), "2*x");
}

// --- multiplicities ------------------------------------------------------------------

TEST(Ordnungen, RunsOfEqualSolutionsAndExtraMultiplicities)
{
    // loesungen is what the solvers found, extra what is put into the helper list of additional
    // multiplicities, erwartet the pairs of value and multiplicity that come out.
    struct Fall {
        std::vector<long double> loesungen;
        std::vector<std::pair<long double, std::int64_t>> extra;
        std::vector<std::pair<long double, std::int64_t>> erwartet;
    };
    // A run of equal solutions counts its members, and each extra entry equal to it adds its own
    // multiplicity. In the last case 1 occurs once and gets 2 and 3 on top, so 6; 4 keeps 1; the
    // extra for 9 matches no solution and is dropped.
    const Fall faelle[] = {
        {{-2, 2}, {}, {{-2, 1}, {2, 1}}},
        {{1, 1}, {}, {{1, 2}}},
        // one solution reached on two ways agrees to its last digits; twins
        // 10^(-12) of their size apart are two (the tolerance is relative)
        {{1, 1 + 5e-15L, 3}, {}, {{1, 2}, {3, 1}}},
        {{1, 1 + 1e-12L}, {}, {{1, 1}, {1 + 1e-12L, 1}}},
        {{1e12L, 1e12L + 1}, {}, {{1e12L, 1}, {1e12L + 1, 1}}},
        {{1e-9L, 1e-9L + 5e-24L}, {}, {{1e-9L, 2}}},
        {{1, 1 + 1e-9L}, {}, {{1, 1}, {1 + 1e-9L, 1}}},
        {{1}, {{1, 1}}, {{1, 2}}},
        {{1, 4}, {{1, 2}, {1 + 1e-15L, 3}, {9, 5}}, {{1, 6}, {4, 1}}},
    };
    for (const Fall& f : faelle) {
        TSolveTermTree t("x=0", TOption{});
        for (long double w : f.loesungen)
            einfuegen(t.loesungsListe, w);
        // The extras carry the tolerance of equal solutions, which lets the entry at 1+1e-15 still
        // meet the solution 1.
        for (const auto& [w, o] : f.extra)
            P::hilfOrdnungsliste(t).insert(
                new TLoesungMitOrdnung(w, TSolveTermTree::loesungsToleranz, o));
        P::ordnungenBestimmen(t);
        const auto o = ordnungen(t.ordnungsliste);
        ASSERT_EQ(o.size(), f.erwartet.size());
        // The limit is relative, fine enough to tell the neighbours in the table apart: at 10^12
        // it is 0,01, while the two values differ by 1.
        for (std::size_t i = 0; i < o.size(); ++i) {
            // the run's first value within the tolerance of equal solutions
            EXPECT_NEAR(static_cast<double>(o[i].first), static_cast<double>(f.erwartet[i].first),
                        1e-14 * std::fabs(static_cast<double>(f.erwartet[i].first)));
            EXPECT_EQ(o[i].second, f.erwartet[i].second);
        }
    }
}

// The factor x gives 0 once, the power gives 1 with its exponent 2 as multiplicity. Since each
// value was found only once, the line about multiple solutions must not appear, although one
// multiplicity is 2.
TEST(Solve, ProductsSplitIntoFactorsWithTheirMultiplicities)
{
    TLoeserDouble t("x*(-1+x)^2=0", TOption{});
    t.build();
    t.solve(false, bruch);
    EXPECT_TRUE(t.noError()) << t.getErrorText();
    EXPECT_THAT(werte(t.loesungsListe), ElementsAre(0.0L, 1.0L));
    EXPECT_THAT(ordnungen(t.ordnungsliste),
                ElementsAre(std::make_pair(0.0L, 1), std::make_pair(1.0L, 2)));
    const Zeilen z = zeilen(t.solveRegelliste);
    EXPECT_THAT(z, testing::Contains("Ein Produkt hat den Wert 0, wenn mindestens ein Faktor "
                                     "den Wert 0 hat"));
    EXPECT_THAT(z, testing::Contains(testing::StartsWith(
                       "Die Potenz hat den Wert 0, wenn die Basis ")));
    EXPECT_THAT(z, testing::Not(testing::Contains(
                       "Es liegen mehrfache Nullstellen/Lösungen vor")));
}

TEST(Solve, ASolutionFoundTwiceIsListedOnceWithALine)
{
    TLoeserDouble t("-3+x=0", TOption{});
    // Makes the same solution arrive twice. The solution list must still name 3 once, and the
    // second find survives as multiplicity 2 and as the line in the steps.
    t.doppelt = true;
    t.build();
    t.solve(false, bruch);
    EXPECT_THAT(werte(t.loesungsListe), ElementsAre(3.0L));
    EXPECT_THAT(ordnungen(t.ordnungsliste), ElementsAre(std::make_pair(3.0L, 2)));
    EXPECT_THAT(zeilen(t.solveRegelliste),
                testing::Contains("Es liegen mehrfache Nullstellen/Lösungen vor"));
}

// x = 0 solves x = 0 but not x*ln(x) = 0: the check drops it, and its
// multiplicity goes with it.
TEST(Solve, ACandidateDroppedByTheCheckLeavesNoMultiplicity)
{
    // The factors give the candidates 0 and 1. ln(0) has no value, so 0 goes; with its
    // multiplicity left behind, the two lists would no longer belong together.
    TLoeserDouble t("x*ln(x)=0", TOption{});
    t.build();
    t.solve(false, bruch);
    EXPECT_TRUE(t.noError()) << t.getErrorText();
    EXPECT_THAT(werte(t.loesungsListe), ElementsAre(1.0L));
    EXPECT_THAT(ordnungen(t.ordnungsliste), ElementsAre(std::make_pair(1.0L, 1)));
    const Zeilen z = zeilen(t.solveRegelliste);
    const Zeilen erwartet = {"0 in die Gleichung/in den Funktionsterm eingesetzt führt zu ",
                             "einem nicht positiven Logarithmusargument",
                             "Daher entfällt 0 als Lösung"};
    // Keeps z.end() - 3 inside the list; the three lines are expected at the very end because the
    // check runs after the solving.
    ASSERT_GE(z.size(), erwartet.size());
    EXPECT_THAT(Zeilen(z.end() - 3, z.end()), ElementsAreArray(erwartet));
}

// --- the check by substitution -----------------------------------------------------

struct ProbeErgebnis {
    // The candidates that survive the check, in the order of the solution list.
    std::vector<long double> bleiben;
    Zeilen zeilen;
};

// Runs the check by substitution alone, on candidates of the test's own choice, so that wrong
// values can be offered which no solver would find.
ProbeErgebnis probe(const std::string& gleichung, const std::vector<long double>& kandidaten,
                    bool quadriert, TZahlDarstellung darstellung = bruch)
{
    TSolveTermTree t(gleichung, TOption{});
    t.build();
    t.zahlDarstellung = darstellung;
    // The check substitutes into the kept equation and not into the tree, which in a real run has
    // been rearranged by then. solve normally stores it; here it has to be set by hand.
    P::setzeAlteGleichung(t, gleichung);
    P::setzeQuadriert(t, quadriert);
    for (long double k : kandidaten)
        einfuegen(t.loesungsListe, k);
    // Substituting can itself raise errors, such as a division by 0. A number set beforehand shows
    // whether the check puts the earlier state back or lets its own errors leak out.
    t.solveTermTreeError = TError{40, 0};
    P::probe(t);
    EXPECT_EQ(t.solveTermTreeError.number, 40); // the error before the check comes back
    return {werte(t.loesungsListe), zeilen(t.solveRegelliste)};
}

// A missing value has its own reason line, so these three lines differ from those for a value that
// merely makes the sides unequal.
TEST(Probe, ValuesWhereTheEquationIsUndefinedAreDropped)
{
    struct Fall {
        const char* gleichung;
        long double wert;
        const char* grund;
    };
    const Fall faelle[] = {
        {"x/(x-1)=1/(x-1)", 1, "einer Division durch 0"},
        {"sqrt(x)=2", -4, "einer Wurzel aus einer negativen Zahl"},
        {"ln(x)=x", 0, "einem nicht positiven Logarithmusargument"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        const ProbeErgebnis e = probe(f.gleichung, {f.wert}, false);
        EXPECT_TRUE(e.bleiben.empty());
        const std::string w = zahlToStr(bruch, f.wert);
        EXPECT_THAT(e.zeilen, ElementsAre(w + " in die Gleichung/in den Funktionsterm eingesetzt "
                                              "führt zu ",
                                          f.grund, "Daher entfällt " + w + " als Lösung"));
    }
}

TEST(Probe, AfterSquaringEveryValueIsReported)
{
    // -1 solves the squared equation x+2=x^2 but not the original one: sqrt(1) is 1, not -1. For 2
    // both sides are 2.
    const ProbeErgebnis e = probe("sqrt(x+2)=x", {-1, 2}, true);
    EXPECT_THAT(e.bleiben, ElementsAre(2.0L));
    // The lines quote the equation as the tree displays it, which need not be the text typed in;
    // building it the same way gives the expected wording.
    TSimpTermTree anzeige("sqrt(x+2)=x", TOption{});
    anzeige.build();
    const std::string g = anzeige.getterm(bruch);
    EXPECT_THAT(e.zeilen,
                ElementsAre("Da das Quadrieren keine Äquivalenzumformung ist, muss eine Probe "
                            "durchgeführt werden.",
                            "-1 ist keine Lösung von " + g, "Daher entfällt -1 als Lösung",
                            "Möglicherweise ist diese Entscheidung wegen aufgetretener "
                            "Rundungsfehler falsch",
                            "2 erfüllt die Gleichung " + g));
}

// Without squaring the two sides are compared too; only a value that fails
// is reported.
TEST(Probe, WithoutSquaringAWrongCandidateIsDroppedWithItsLines)
{
    // The same candidates as above give three lines instead of five: the opening remark about
    // squaring and the confirmation for 2 are missing.
    const ProbeErgebnis e = probe("sqrt(x+2)=x", {-1, 2}, false);
    EXPECT_THAT(e.bleiben, ElementsAre(2.0L));
    ASSERT_EQ(e.zeilen.size(), 3u);
    EXPECT_THAT(e.zeilen[0], testing::StartsWith("-1 ist keine Lösung von "));

    const ProbeErgebnis beide = probe("x=5", {3, 4}, false);
    EXPECT_TRUE(beide.bleiben.empty());
    // Three lines for each of the two dropped candidates.
    EXPECT_EQ(beide.zeilen.size(), 6u);
    // Without candidates there is nothing to check, so even after squaring the opening remark is
    // left out.
    EXPECT_TRUE(probe("x=5", {}, true).zeilen.empty());
}

// The sides are compared relative to their size: a large true solution with
// rounding errors stays, a small wrong one goes.
TEST(Probe, TheComparisonIsRelativeToTheSizeOfTheSides)
{
    struct Fall {
        const char* gleichung;
        long double wert;
        bool bleibt;
    };
    // At 10^6*(1+10^(-12)) the square is off by 2 in 10^12 and stays; at 10^6+1 it is off by
    // 2*10^6, a relative 2*10^(-6), and goes. For x=0,001 the error of 0,0011 is just 0,0001, yet
    // a tenth of the value. Where terms cancel, their size is the measure, not the small sum: 1
    // beside 10^20 is rounding, 10^14 is not.
    const Fall faelle[] = {
        {"x^2=1000000000000", 1e6L * (1 + 1e-12L), true},
        {"x^2=1000000000000", 1e6L + 1, false},
        {"x=0,001", 0.0011L, false},
        {"x=0,001", 0.001L, true},
        {"x^3=8", 2 + 1e-12L, true},
        {"x=5", 5.005L, false},
        // terms of 10^20 that cancel at the zero: the rounding leaves 1 of them
        {"x^2+10^10*x+1=0", -1e10L, true},
        {"x*(x+10^10)+1=0", -1e10L, true},
        {"x^2+1=-10^10*x", -1e10L, true},
        {"x^2+10^10*x+1=0", -1e10L * (1 + 1e-6L), false},
        {"(x^2+10^10*x+1)/x=0", -1e10L, true},
        {"(x^2+10^10*x+1)/x=0", -1e10L * (1 + 1e-6L), false},
    };
    for (const Fall& f : faelle) {
        // The squaring flag may change which lines are written but not which candidates stay.
        for (bool quadriert : {false, true}) {
            SCOPED_TRACE(std::string(f.gleichung) + (quadriert ? " squared" : ""));
            const ProbeErgebnis e = probe(f.gleichung, {f.wert}, quadriert);
            EXPECT_EQ(e.bleiben.size(), f.bleibt ? 1u : 0u);
        }
    }
}

// A solution is known only to what the number leaves it was computed from
// keep of their values: 1/x = 29,5*pi is solved as 1/x = 92,6769832808989,
// whose leaf reads as its text, and the solution 2/(59*pi) comes out a
// hundred units off. It stays, at every scale; a value a little farther
// off, and values where the equation has no value or its sides differ, go.
TEST(Probe, ASolutionKeepsTheRoundingOfTheLeavesItWasComputedFrom)
{
    // The reciprocal of the rounded text and not of 29,5*pi itself, as the solver would get it.
    const long double x29 = 1 / 92.6769832808989L;
    struct Fall {
        const char* gleichung;
        long double wert;
        bool bleibt;
    };
    // The factor 1+1e-15 moves the argument of cos by about 9e-14, far more than the 5e-16 by
    // which the rounded leaf misses 29,5*pi. The cases with 10^(-9) and 10^12 scale the candidate
    // by the same factor, so the argument stays the same and so must the verdict.
    const Fall faelle[] = {
        {"cos(1/x)=0", x29, true},
        {"x*cos(1/x)=0", x29, true},
        {"x^2*cos(1/x)=0", -x29, true},
        {"x*cos(1/x)=0", x29 * (1 + 1e-15L), false},
        {"x*cos(10^(-9)/x)=0", x29 * 1e-9L, true},
        {"x*cos(10^12/x)=0", x29 * 1e12L, true},
        {"x*cos(10^12/x)=0", x29 * 1e12L * (1 + 1e-15L), false},
        {"x*ln(x)=0", 0, false},
        {"x*ln(x)=0", 1, true},
        {"sqrt(x)=-1", 1, false},
        {"x/x=1", 0, false},
        {"x/x=1", 2, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.gleichung) + " bei " + std::to_string(static_cast<double>(f.wert)));
        const ProbeErgebnis e = probe(f.gleichung, {f.wert}, false);
        EXPECT_EQ(e.bleiben.size(), f.bleibt ? 1u : 0u);
    }
}

// --- exponential bases and the power laws ---------------------------------------------

TEST(Exponentialbasis, FindsTheFreeBaseOfAPowerWithTheVariableInTheExponent)
{
    struct Fall {
        const char* term;
        const char* basis; // nullptr: none
        int fehler;
    };
    // A base counts if the exponent holds the solution letter and the base does not: x^a and
    // (x+1)^x give none. With several powers the left one is taken, 2 before a. A negative base is
    // still returned, unsimplified as 2-5, but sets error 180 as well.
    const Fall faelle[] = {
        {"3*e^(2*x)-5", "e", 0}, {"a^x-4", "a", 0},          {"x^a-4", nullptr, 0},
        {"(x+1)^x", nullptr, 0}, {"2^x+a^(2*x)", "2", 0},     {"(-3)^x", "-3", 180},
        {"x^2", nullptr, 0},     {"(2-5)^(x+1)", "2-5", 180},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        // solve would choose the letter; called directly, the search needs it to tell the variable
        // from a parameter such as a.
        t->loesungsVariable = 'x';
        // The node returned belongs to the caller, hence the unique_ptr.
        const std::unique_ptr<TBinTreeNode> b(t->basisEinerExponentialfunktion(t->root));
        if (f.basis == nullptr) {
            EXPECT_EQ(b, nullptr);
        } else {
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(t->gettermstring(b.get(), bruch), f.basis);
        }
        EXPECT_EQ(t->solveTermTreeError.number, f.fehler);
    }
}

TEST(ExponentenZerlegen, SplitsConstantSummandsOffTheExponent)
{
    // anzahlZeilen counts the step lines: one for the power law and one for the equation after the
    // constant power has been evaluated.
    struct Fall {
        const char* term;
        long double faktor; // value of the new left factor
        std::size_t anzahlZeilen;
    };
    const Fall faelle[] = {
        {"2^(x+3)", 8, 2},
        {"2^(3+x)", 8, 2},
        {"2^(x-3)", 0.125L, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        t->loesungsVariable = 'x';
        P::exponentenZerlegen(*t, t->root);
        // The power at the root has become a product with the constant factor on the left,
        // whichever side of the exponent the constant stood on. For 2^(x-3) that factor is
        // 2^(-3)=0,125.
        ASSERT_EQ(TTermTree::knotenText(t->root), "*");
        long double w = 0;
        // Stores the value of the left factor in w and fails if a variable is left in it.
        ASSERT_TRUE(t->istZahl(t->root->left, w));
        EXPECT_NEAR(static_cast<double>(w), static_cast<double>(f.faktor), 1e-15);
        EXPECT_EQ(t->gettermstring(t->root->right, bruch), "2^x");
        const Zeilen z = zeilen(t->solveRegelliste);
        ASSERT_EQ(z.size(), f.anzahlZeilen);
        EXPECT_THAT(z[0], testing::EndsWith(
                              " ((Versuchsweise) Anwendung des 1. Potenzgesetzes a^(b+c)=a^b*a^c)"));
        EXPECT_THAT(z[1], testing::StartsWith("Ggf. Umformung "));
    }

    // a parameter base: the factor a^1 holds a variable and is not evaluated;
    // the display text of a*a^x differs from before, so the first line is
    // written
    auto p = gebaut("a^(x+1)");
    p->loesungsVariable = 'x';
    P::exponentenZerlegen(*p, p->root);
    EXPECT_EQ(p->gettermstring(bruch), "a*a^x");
    // The second line, which would show the evaluated factor, is missing because a^1 has no number
    // to show.
    EXPECT_EQ(p->solveRegelliste.count(), 1);

    // nothing to split: no line
    auto n = gebaut("2^x");
    // With no summand to split off, the tree and the step list must both stay as they were.
    n->loesungsVariable = 'x';
    P::exponentenZerlegen(*n, n->root);
    EXPECT_EQ(n->gettermstring(bruch), "2^x");
    EXPECT_TRUE(n->solveRegelliste.empty());
}

TEST(ExponentenZerlegen, LinesOfTheFirstPowerLaw)
{
    auto t = gebaut("2^(x+3)");
    t->loesungsVariable = 'x';
    // The two lines order the factors differently: the law is quoted as 2^x*2^3, while the second
    // line shows the tree as it now stands, with the number in front.
    P::exponentenZerlegen(*t, t->root);
    // Terms in the lines are display texts; showing a term does not
    // simplify it, so 2^3 reads 2^3.
    EXPECT_THAT(zeilen(t->solveRegelliste),
                ElementsAre("2^(x+3)=2^x*2^3 ((Versuchsweise) Anwendung des 1. Potenzgesetzes "
                            "a^(b+c)=a^b*a^c)",
                            "Ggf. Umformung 2^(x+3)=8*2^x"));
}

TEST(PotenzenZusammenfassen, CombinesPowersWithEqualExponents)
{
    struct Fall {
        const char* term;
        const char* ergebnis;
        bool geaendert;
    };
    // Powers are joined across * and / but not across +, and only with equal exponents. The
    // exponents 2 and 2,0 count as equal although they are written differently, and the result
    // takes the form of the first.
    const Fall faelle[] = {
        {"2^x*3^x", "(2*3)^x", true},
        {"2^x/3^x", "(2/3)^x", true},
        {"a^2*b^2,0", "(a*b)^2", true},
        {"2^x*3^(2*x)", "2^x*3^(2*x)", false},
        {"2^x+3^x", "2^x+3^x", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        // Preset to the opposite of what is expected, so that the test fails if the call leaves
        // the flag unwritten, in the unchanged cases too.
        bool geaendert = !f.geaendert;
        P::potenzenZusammenfassen(*t, t->root, geaendert);
        EXPECT_EQ(geaendert, f.geaendert);
        EXPECT_EQ(t->gettermstring(bruch), f.ergebnis);
    }
}

} // namespace

}  // namespace test_solvetermclssTest
