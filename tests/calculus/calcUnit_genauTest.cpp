// Values the exact solvers give are written in the fraction form without
// an absolute bound: a zero, intersection, solution or bound of 10^(-17)
// keeps its digits, while ordinary data keep their fractions and Newton's
// approximations their rounding to 0.

#include "tests/calculus/algebraFixture.h"
#include "tests/calculus/analysisAufgabe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test_calcUnit_genauTest {

namespace {

using A = TBerechnungAnalysis;
using B = TBerechnungAlgebra;
using ::testing::Contains;
using ::testing::ElementsAreArray;

// An analysis task with the tab's number output set as the radio buttons
// say: the box is shown, the decimal button ticked or not.
struct Aufgabe : AnalysisAufgabe {
    Aufgabe(A b, bool bruch) : AnalysisAufgabe(b)
    {
        a.sichtbare.insert("GroupBoxAnalysisZahlAusgabeWahl");
        if (!bruch)
            a.an.insert("RadioButtonAnalysisAusgabeDezimalzahl");
    }
    bool zweiterTerm(const std::string& s)
    {
        return !m.aufbauen(s, "Eingabe weiterer Funktionsterm", "", 0, "LabeledEditWeitereFunktion",
                           m.weitererFunktionstermTree)
                    .empty() &&
               m.weitererFunktionstermTree != nullptr;
    }
};

std::vector<std::string> nullstellen(const std::string& term, bool bruch)
{
    Aufgabe n(A::berechneNullstellen, bruch);
    n.a.texte["LabeledEditFunktion"] = term;
    EXPECT_TRUE(n.term(term)) << term;
    n.c.calcNullstellen(n.m);
    EXPECT_THAT(n.a.meldungen, ::testing::IsEmpty());
    return n.a.ergebnisse;
}

std::vector<std::string> schnittpunkte(const std::string& f, const std::string& g, bool bruch)
{
    Aufgabe n(A::berechneSchnittpunkte, bruch);
    n.a.texte["LabeledEditFunktion"] = f;
    n.a.texte["LabeledEditWeitereFunktion"] = g;
    EXPECT_TRUE(n.term(f)) << f;
    EXPECT_TRUE(n.zweiterTerm(g)) << g;
    n.c.calcSchnittpunkteWinkel(n.m, false);
    EXPECT_THAT(n.a.meldungen, ::testing::IsEmpty());
    return n.a.ergebnisse;
}

const std::string eine = "Folgende Nullstelle konnte mit algebraischen Verfahren ermittelt werden:";
const std::string zwei = "Folgende 2 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:";
const std::string schnitt = "Folgende/r Schnittpunkt/e wurde/n mit algebraischen Verfahren berechnet:";

} // namespace

// The tab's choice is read when the term is built: with the box shown and
// the fraction button ticked 3/4 is written as a fraction.
TEST(GenaueZahlen, ZerosOfTheAlgebraicTaskInBothForms)
{
    const struct {
        const char* term;
        bool bruch;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"4x-3", true, {eine, "3/4"}},
        {"4x-3", false, {eine, "0,75"}},
        {"x^2-3/4*x", true, {zwei, "0", "3/4"}},
        {"x^2-2", true, {zwei, "-1,4142135623731", "1,4142135623731"}},
        // typed data far below 1: the zero is no rounding residue
        {"x-10^(-17)", true, {eine, "10^(-17)"}},
        {"x-10^(-17)", false, {eine, "10^(-17)"}},
        {"x^2-10^(-17)*x", true, {zwei, "0", "10^(-17)"}},
        {"x^2-4*10^(-34)", true, {zwei, "-2*10^(-17)", "2*10^(-17)"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + (f.bruch ? " als Bruch" : " dezimal"));
        EXPECT_THAT(nullstellen(f.term, f.bruch), ElementsAreArray(f.zeilen));
    }
}

// A point's x is the exact solution; its y is the function value at the
// rounded x, where what is left of 0 stays 0.
// A polynomial whose degree the solver's division by the factor of a root
// it found refuses (above 11 in the analysis tab) has its zeros from the
// exact polynomial, as one the solver refuses outright; at every scale of
// its coefficients. Real zeros of x^12+x-2: mpmath, 40 digits.
TEST(GenaueZahlen, ZerosOfAPolynomialAboveTheSolversDegree)
{
    for (const char* term : {"x^12+x-2", "10^(-9)*x^12+10^(-9)*x-2*10^(-9)", "10^12*x^12+10^12*x-2*10^12"}) {
        SCOPED_TRACE(term);
        EXPECT_EQ(nullstellen(term, false), std::vector<std::string>({zwei, "-1,09883687795457", "1"}));
    }
}

TEST(GenaueZahlen, IntersectionsOfTheAlgebraicTask)
{
    const struct {
        const char* f;
        const char* g;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"x^2", "2x", {schnitt, "S1(0;0)", "S2(2;4)"}},
        {"4x", "3", {schnitt, "S1(3/4;3)"}},
        {"x^2-2", "0", {schnitt, "S1(-1,4142135623731;0)", "S2(1,4142135623731;0)"}},
        {"x", "10^(-17)", {schnitt, "S1(10^(-17);10^(-17))"}},
        {"x^2", "10^(-17)*x", {schnitt, "S1(0;0)", "S2(10^(-17);10^(-34))"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.f) + " und " + f.g);
        EXPECT_THAT(schnittpunkte(f.f, f.g, true), ElementsAreArray(f.zeilen));
    }
}

// Equations, equations with a parameter and inequalities on the algebra
// tab with the fraction output.
class GenaueAlgebra : public AlgebraFixture {
protected:
    std::vector<std::string> rechne(B b, const std::string& eingabe)
    {
        tab.kreuze.erase("RadioButtonAlgebraAusgabeDezimalzahl");
        waehle(b);
        EXPECT_TRUE(baue(eingabe)) << eingabe;
        switch (b) {
        case B::berechneGleichungLoesen: c.calcGleichungloesen(m); break;
        case B::berechneUngleichungLoesen: c.calcUngleichungloesen(m); break;
        default: {
            bool mitParameter = true;
            EXPECT_TRUE(m.variableUndParameter(*m.termTree, "x", mitParameter));
            c.calcParameterGleichungLoesen(m);
            break;
        }
        }
        EXPECT_TRUE(tab.meldungen.empty());
        return tab.memo;
    }
    std::vector<std::string> weg() { return m.loesungsweg(); }
};

TEST_F(GenaueAlgebra, SolutionsAndBoundsKeepTheirDigits)
{
    const struct {
        B b;
        const char* eingabe;
        std::vector<std::string> memo;
    } faelle[] = {
        {B::berechneGleichungLoesen, "4x=3", {"Folgende Lösung wurde ermittelt:", "3/4"}},
        {B::berechneGleichungLoesen, "x=10^(-17)", {"Folgende Lösung wurde ermittelt:", "10^(-17)"}},
        {B::berechneGleichungLoesen, "x^2=10^(-17)*x", {"Folgende 2 Lösungen wurden ermittelt:", "0", "10^(-17)"}},
        // typed digits beyond 80 bits: two solutions, each with its digits
        {B::berechneGleichungLoesen,
         "x^2-2,00000000000000000002*x+1,00000000000000000002=0",
         {"Folgende 2 Lösungen wurden ermittelt:", "1", "1,00000000000000000002"}},
        {B::berechneGleichungLoesen, "x^2=1,00000000000000000002*x",
         {"Folgende 2 Lösungen wurden ermittelt:", "0", "1,00000000000000000002"}},
        // a quadratic in e^x: the second solution ln(1,00000000000000000002)
        {B::berechneGleichungLoesen, "e^(2x)-2,00000000000000000002*e^x+1,00000000000000000002=0",
         {"Folgende 2 Lösungen wurden ermittelt:", "0", "2*10^(-20)"}},
        {B::berechneUngleichungLoesen, "4x>3", {"Die Ungleichung ist für Werte größer als 3/4 erfüllt"}},
        {B::berechneUngleichungLoesen, "x>10^(-17)", {"Die Ungleichung ist für Werte größer als 10^(-17) erfüllt"}},
        {B::berechneUngleichungLoesen, "x*(x-10^(-17))<0",
         {"Die Ungleichung ist für Werte größer als 0 und kleiner als 10^(-17) erfüllt"}},
        {B::berechneUngleichungLoesen, "(x-10^(-17))^2<=0",
         {"Die Ungleichung ist (wegen des Gleichheitszeichens) für 10^(-17) erfüllt"}},
        // R = 0 of a root: the solutions of the equation are the answer
        {B::berechneUngleichungLoesen, "sqrt(x-10^(-17))<=0",
         {"Die Ungleichung ist für folgende Werte erfüllt:", "10^(-17)"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        EXPECT_THAT(rechne(f.b, f.eingabe), ElementsAreArray(f.memo));
    }
}

TEST_F(GenaueAlgebra, WorkedInequalityListsZerosAndGapsWithTheirDigits)
{
    rechne(B::berechneUngleichungLoesen, "(x-3/4)/(x-10^(-17))>0");
    EXPECT_THAT(tab.memo, ElementsAreArray({"Die Ungleichung ist für Werte kleiner als 10^(-17) erfüllt",
                                            "Die Ungleichung ist für Werte größer als 3/4 erfüllt"}));
    const std::vector<std::string> w = weg();
    EXPECT_THAT(w, Contains("Folgende Definitionslücke/n konnte/n bestimmt werden:"));
    const auto liste = std::find(w.begin(), w.end(), "Damit ergibt sich folgende Liste von Lücken bzw. Nullstellen:");
    ASSERT_NE(liste, w.end());
    ASSERT_GE(w.end() - liste, 3);
    EXPECT_EQ(*(liste + 1), "10^(-17)");
    EXPECT_EQ(*(liste + 2), "3/4");
    const auto luecken = std::find(w.begin(), w.end(), "Folgende Definitionslücke/n konnte/n bestimmt werden:");
    ASSERT_LT(luecken + 1, w.end());
    EXPECT_EQ(*(luecken + 1), "10^(-17)");
}

TEST_F(GenaueAlgebra, NumericSolutionOfAParameterEquation)
{
    const std::vector<std::string> memo = rechne(B::berechneParameterLoesen, "a*x=a*10^(-17)");
    ASSERT_GE(memo.size(), 2U);
    EXPECT_EQ(memo[1], "10^(-17)");
}

} // namespace test_calcUnit_genauTest
