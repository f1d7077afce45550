// Curve sketching and zeros of a function with a parameter: the parameter
// points with their kinds, the texts, and the points for one value.

#include "tests/calculus/analysisAufgabe.h"

#include "calculus/AlgebraUnit.h"
#include "plotter/plotterGraphen.h"
#include "tests/calculus/punktListen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace test_calcUnit_parameterTest {

namespace {

// Runs curve sketching and the search for zeros on terms in x that also contain the parameter a.
// ParameterAufgabe parses the term, has variable and parameter determined and starts one of the
// two calculations; the tests then read points whose coordinates are still texts in a. A second
// stage puts a number in for a, which fills the list of numeric points or draws a graph. The
// environment is registered while static objects are initialised, before the tests run, and
// GoogleTest owns and deletes it.
const auto* const gui = ::testing::AddGlobalTestEnvironment(new GuiUmgebung);

using B = TBerechnungAnalysis;
using P = TPunktArt;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;

// Copies the points out so that they can be compared as a plain vector. The static_cast is
// unchecked and relies on the list holding only TTParameterPunkt elements.
std::vector<TParameterPunkt> parameterPunkte(TListe& l)
{
    std::vector<TParameterPunkt> v;
    for (int i = 0; i < l.count(); ++i)
        v.push_back(static_cast<const TTParameterPunkt*>(l.getElemN(i))->punkt);
    return v;
}

// The task as the compute button runs it: the term in x with one parameter.
struct ParameterAufgabe : AnalysisAufgabe {
    explicit ParameterAufgabe(B b, const std::string& t) : AnalysisAufgabe(b)
    {
        EXPECT_TRUE(term(t, "x")) << t;
        TAlgebraMethoden alg;
        bool mitParameter = true;
        // Has to come after term(), since it works on the tree in m.funktionsTermtree, and before
        // the calculation that treats a as a parameter.
        EXPECT_TRUE(alg.variableUndParameter(*m.funktionsTermtree, "x", mitParameter));
        // Any value other than berechneUntersuchungParameter leads to the zeros, so a third kind
        // of task would need its own branch here.
        if (b == B::berechneUntersuchungParameter)
            c.calcUntersuchungParameter(m);
        else
            c.calcNullstellenParameter(m);
    }
};

// b is the expected value and sets the scale: for 6 the tolerance is 6e-12, while for 0 it is
// 1e-12 absolute, where a purely relative one would demand equality. NaN compares as not near.
bool nahe(long double a, long double b)
{
    return std::fabs(a - b) <= 1e-12L * std::max(1.0L, std::fabs(b));
}

TEST(KurvendiskussionParameter, KindsAndTermsOfTheSpecialPoints)
{
    const struct {
        const char* term;
        // Each point is x text, y text and kind. For x^3-a*x the slope 3x^2-a vanishes at x =
        // ±sqrt(a/3), giving the factor 0,3849 of a^1,5. The kind stays PunktErsteNull there
        // because it is not decided.
        std::vector<TParameterPunkt> punkte;
    } faelle[] = {
        {"x^2-a",
         {{"0", "-a", P::SchnittpunktYAchse},
          {"sqrt(a)", "0", P::SchnittpunktXAchse},
          {"-sqrt(a)", "0", P::SchnittpunktXAchse},
          {"0", "-a", P::Tiefpunkt}}},
        // The zero of f'' has the texts of the y-axis point: an inflection.
        {"x^3-a*x",
         {{"0", "0", P::SchnittpunktYAchse},
          {"0", "0", P::SchnittpunktXAchse},
          {"sqrt(a)", "0", P::SchnittpunktXAchse},
          {"-sqrt(a)", "0", P::SchnittpunktXAchse},
          {"sqrt(0,333333333333333*a)", "-0,384900179459751*a^1,5", P::PunktErsteNull},
          {"-sqrt(0,333333333333333*a)", "0,384900179459751*a^1,5", P::PunktErsteNull},
          {"0", "0", P::Wendepunkt}}},
        // A term in a that matches no earlier point stays undecided.
        {"x^3+a*x^2",
         {{"0", "0", P::SchnittpunktYAchse},
          {"0", "0", P::SchnittpunktXAchse},
          {"-a", "0", P::SchnittpunktXAchse},
          {"0", "0", P::PunktErsteNull},
          {"-0,666666666666667*a", "0,148148148148148*a^3", P::PunktErsteNull},
          {"-0,333333333333333*a", "0,074074074074074*a^3", P::PunktZweiteNull}}},
        {"x^3-3*x+a",
         {{"0", "a", P::SchnittpunktYAchse},
          {"-1", "2+a", P::Hochpunkt},
          {"1", "-2+a", P::Tiefpunkt},
          {"0", "a", P::Wendepunkt}}},
        // No y-axis point; the zero still goes to the zeros.
        {"1/x+a", {{"(-1)/a", "0", P::SchnittpunktXAchse}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        ParameterAufgabe a(B::berechneUntersuchungParameter, f.term);
        // The same coordinates may occur several times with different kinds, as (0;0) does for
        // x^3-a*x, so the list must not be reduced to distinct points.
        EXPECT_THAT(parameterPunkte(a.m.parameterPunktListe), ElementsAreArray(f.punkte));
        EXPECT_TRUE(a.a.meldungen.empty());
        EXPECT_TRUE(a.m.analysisZeichnenMoeglich);
    }
}

TEST(KurvendiskussionParameter, WorkedLinesAndMissingYAxisPoint)
{
    ParameterAufgabe a(B::berechneUntersuchungParameter, "x^3-3*x+a");
    // The empty strings are separating lines of the output and count in the comparison. (-1)^3+3+a
    // gives the 2+a of the maximum.
    EXPECT_THAT(a.a.loesungsweg,
                ElementsAreArray({"Die Funktion schneidet die y-Achse an der Stelle a", "",
                                  "Nullstellen existieren nicht oder es konnten keine berechnet werden", "",
                                  "Folgende Punkte mit einer horizontalen Tangente wurden ermittelt:",
                                  "(-1;2+a) - Hochpunkt", "(1;-2+a) - Tiefpunkt", "",
                                  "Folgender möglicher Wendepunkt (2. Ableitung=0) wurde ermittelt:",
                                  "(0;a) - Wendepunkt", "",
                                  "Es wird nicht untersucht, für welche Werte des Parameters berechnete Terme "
                                  "definiert sind"}));

    ParameterAufgabe b(B::berechneUntersuchungParameter, "1/x+a");
    EXPECT_THAT(b.regeln(),
                IsSupersetOf({"Ein Schnittpunkt mit der y-Achse (x=0) existiert nicht oder konnte nicht berechnet "
                              "werden",
                              "Evtl. tritt der Fehler nicht auf, wenn das Vorzeichen vor dem Parameter geändert "
                              "wird"}));
    // 1/x has no value at x=0, so the worked lines open with the missing point, yet the zero
    // (-1)/a is still found.
    EXPECT_EQ(b.a.loesungsweg.front(),
              "Ein Schnittpunkt mit der y-Achse konnte nicht berechnet werden oder existiert nicht");
    EXPECT_THAT(b.a.loesungsweg, Contains("(-1)/a"));
}

TEST(KurvendiskussionParameter, PointsForAParameterValue)
{
    ParameterAufgabe a(B::berechneUntersuchungParameter, "x^3-3*x+a");
    a.m.parameterPunktListeToPunktListe('a', "4");
    // The points are expected in order of x. At x=0 two kinds share the place (0;4), the
    // inflection before the y-axis point. The maximum is -1+3+4 = 6, the minimum 1-3+4 = 2.
    const std::vector<Punkt> soll = {{P::Hochpunkt, -1, 6}, {P::Wendepunkt, 0, 4}, {P::SchnittpunktYAchse, 0, 4},
                                     {P::Tiefpunkt, 1, 2}};
    const auto ist = punkteAus(a.m.punktListe);
    // The loop indexes soll by the length of ist, so differing lengths must stop the test first.
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        EXPECT_EQ(ist[i].art, soll[i].art) << i;
        EXPECT_TRUE(nahe(ist[i].x, soll[i].x) && nahe(ist[i].y, soll[i].y)) << i;
    }

    // x^2 - a at a = 4: zeros -2 and 2, the minimum (0; -4).
    ParameterAufgabe b(B::berechneUntersuchungParameter, "x^2-a");
    b.m.parameterPunktListeToPunktListe('a', "4");
    const auto q = punkteAus(b.m.punktListe);
    // Two zeros, the y-axis point and the minimum. Sorted by x, the zeros are the outer ones.
    ASSERT_EQ(q.size(), 4u);
    EXPECT_TRUE(nahe(q.front().x, -2) && nahe(q.back().x, 2));

    // At a = -1 the roots of a have no value: those points are skipped and
    // named with their kind.
    ParameterAufgabe c(B::berechneUntersuchungParameter, "x^2-a");
    c.m.parameterPunktListeToPunktListe('a', "-1");
    // The y-axis point and the minimum do not need the root and remain; each of the two dropped
    // zeros leaves one result line.
    EXPECT_EQ(c.m.punktListe.count(), 2);
    ASSERT_EQ(c.a.ergebnisse.size(), 2u);
    EXPECT_THAT(c.a.ergebnisse[0], ::testing::StartsWith("Die x-Koordinate sqrt(a) beim Schnittpunkt mit der "
                                                          "x-Achse ist nicht definiert: "));
}

TEST(NullstellenParameter, LinesAndDrawingForAValue)
{
    ParameterAufgabe a(B::berechneNullstellenParameter, "x^2-a");
    EXPECT_THAT(a.a.ergebnisse, ElementsAreArray({"Folgende 2 Nullstellen wurden ermittelt:", "sqrt(a)", "-sqrt(a)"}));
    EXPECT_FALSE(a.regeln().empty());

    TPlotterGraphen p;
    a.c.zeichneNullstellenParameter(a.m, p, "4");
    // A superset, because the lines of the calculation before may still stand in the same list.
    EXPECT_THAT(a.a.ergebnisse, IsSupersetOf({"Mit dem Parameterwert 4 ergibt/ergeben sich folgende Nullstelle/n:",
                                             "-2", "2"}));
    EXPECT_EQ(p.graphListe.count(), 1);
}

TEST(UntersuchungParameter, DrawingListsThePointsForTheValue)
{
    ParameterAufgabe a(B::berechneUntersuchungParameter, "x^3-3*x+a");
    // Empties the worked lines of the calculation so that the full comparison sees only what
    // drawing adds.
    a.a.loesungsweg.clear();
    TPlotterGraphen p;
    a.c.zeichneUntersuchungParameter(a.m, p, "4");
    EXPECT_THAT(a.a.loesungsweg,
                ElementsAreArray({"", "Mit dem Parameterwert 4 ergibt/ergeben sich:", "Hochpunkt: (-1;6)",
                                  "Wendepunkt: (0;4)", "Schnittpunkt y-Achse: (0;4)", "Tiefpunkt: (1;2)", "",
                                  "Überprüfen Sie das Ergebnis ggf. mit dem Menüpunkt \"Untersuchung von Funktionen\"",
                                  "Geben Sie dort den Funktionsterm mit dem konkreten Parameter 4 ein"}));
    EXPECT_EQ(p.graphListe.count(), 1);
}

} // namespace

}  // namespace test_calcUnit_parameterTest
