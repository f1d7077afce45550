// The limit task: its result lines at a point and towards infinity, the
// explanation steps, and the refusal of a term in two variables.

#include "tests/calculus/analysisAufgabe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test_calcUnit_grenzwertTest {

namespace {

using B = TBerechnungAnalysis;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

struct Grenzwert : AnalysisAufgabe {
    // radio is "RadioButtonGrenzwert", "RadioButtonUnendlich" or
    // "RadioButtonMinusUnendlich".
    Grenzwert(const std::string& t, const char* radio, const std::string& stelle = "")
        : AnalysisAufgabe(B::berechneGrenzwert)
    {
        a.an.insert(radio);
        a.texte["EditGrenzwert"] = stelle;
        EXPECT_TRUE(term(t)) << t;
        c.calcGrenzwert(m);
    }
};

TEST(GrenzwertAufgabe, ResultLinesAtAPointAndTowardsInfinity)
{
    const struct {
        const char* term;
        const char* radio;
        const char* stelle;
        std::vector<std::string> memo;
    } faelle[] = {
        {"x^2+1", "RadioButtonGrenzwert", "3", {"Der Grenzwert für x gegen 3 ist 10"}},
        // One limit where the left and right values agree at the precision
        // of the search; the removable gap follows.
        {"(x^2-1)/(x-1)", "RadioButtonGrenzwert", "1",
         {"Der Grenzwert (linker und rechter Grenzwert) für x gegen 1 beträgt (näherungsweise): 2",
          "Die Funktion ist gebrochen rational. 1 ist eine hebbare Lücke mit dem (gerundeten) Lückenwert 2"}},
        {"1/x", "RadioButtonGrenzwert", "0",
         {"Die Funktionswerte streben für x gegen 0 von links gegen minus unendlich",
          "Die Funktionswerte streben für x gegen 0 von rechts gegen plus unendlich",
          "Die Funktion ist gebrochen rational. 0 ist eine Polstelle mit Vorzeichenwechsel"}},
        {"1/x^2", "RadioButtonGrenzwert", "0",
         {"Die Funktionswerte streben für x gegen 0 von beiden Seiten gegen plus unendlich",
          "Die Funktion ist gebrochen rational. 0 ist eine Polstelle ohne Vorzeichenwechsel"}},
        // Defined at 0, but with the signum function: both sides are sought.
        {"sign(x)", "RadioButtonGrenzwert", "0",
         {"Der linke Grenzwert für x gegen 0 beträgt -1", "Der rechte Grenzwert für x gegen 0 beträgt 1",
          "Der Funktionswert beträgt an dieser Stelle 0"}},
        {"sqrt(x)", "RadioButtonGrenzwert", "-1",
         {"Ein Grenzwert für x gegen -1 existiert nicht, da die Funktion in keiner punktierten Umgebung um -1 "
          "(vollständig) definiert ist"}},
        {"sin(1/x)", "RadioButtonGrenzwert", "0", {"Der Grenzwert für x gegen 0 existiert nicht"}},
        {"e^(-x)", "RadioButtonUnendlich", "",
         {"Die Funktion strebt für x gegen plus unendlich gegen 0"}},
        {"e^(-x)", "RadioButtonMinusUnendlich", "",
         {"Die Funktion strebt für x gegen minus unendlich gegen plus unendlich"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " " + f.radio);
        Grenzwert g(f.term, f.radio, f.stelle);
        EXPECT_THAT(g.a.ergebnisse, ElementsAreArray(f.memo));
        EXPECT_THAT(g.a.meldungen, IsEmpty());
        EXPECT_TRUE(g.m.analysisZeichnenMoeglich);
    }
}

TEST(GrenzwertAufgabe, ExplanationSteps)
{
    Grenzwert stetig("x^2+1", "RadioButtonGrenzwert", "3");
    EXPECT_THAT(stetig.regeln(), ElementsAreArray({"Da die Funktion in einer Umgebung von 3 stetig ist, ist der "
                                                   "Grenzwert gleich dem Funktionswert an dieser Stelle, nämlich "
                                                   "10"}));

    Grenzwert pol("1/(x+2)", "RadioButtonGrenzwert", "-2");
    EXPECT_THAT(pol.regeln(),
                IsSupersetOf({"Der Funktionsterm wird mit 250 gültigen Stellen an Stellen ausgewertet, die sich -2 "
                              "von links und von rechts im Abstand 10^(-4), 10^(-6), 10^(-9), ... nähern",
                              "Von links: Die Werte wachsen dem Betrag nach über jede Schranke, mit dem Vorzeichen "
                              "minus",
                              "Da die Funktionswerte links immer kleiner werden, streben sie von links gegen minus "
                              "unendlich",
                              "Da -2 als Definitionslücke eine Nullstelle des Nenners ist, wird der Funktionsterm in "
                              "Linearfaktoren zerlegt und mit dem Faktor (x+2) vollständig gekürzt"}));

    Grenzwert luecke("(x^2-1)/(x-1)", "RadioButtonGrenzwert", "1");
    EXPECT_THAT(luecke.regeln(),
                IsSupersetOf({"n und epsilon werden (willkürlich) wie folgt festgelegt: epsilon=10^(-6) und n=100",
                              "Da 1 als Definitionslücke eine Nullstelle des Nenners ist, wird der Funktionsterm in "
                              "Linearfaktoren zerlegt und mit dem Faktor (x-1) vollständig gekürzt"}));

    Grenzwert unendlich("e^(-x)", "RadioButtonMinusUnendlich");
    ASSERT_FALSE(unendlich.regeln().empty());
    EXPECT_EQ(unendlich.regeln().front(),
              "Der Funktionsterm wird mit 250 gültigen Stellen an den Stellen -10^4, -10^6, -10^9, ... ausgewertet");

    // A rational term towards infinity: the rule writes its own lines.
    Grenzwert rational("(x^2-1)/(x-1)", "RadioButtonUnendlich");
    EXPECT_THAT(rational.a.ergebnisse, ElementsAreArray({"(x^2-1)/(x-1) strebt für x gegen plus unendlich gegen plus "
                                                         "unendlich"}));
    EXPECT_THAT(rational.regeln(), ::testing::Not(Contains(::testing::StartsWith("Im Funktionsterm wird x"))));
}

// The textbook cases for de l'Hospital's rule and its kin: the limit is
// exact where it is a fraction, the steps name the indeterminate form.
TEST(GrenzwertAufgabe, IndeterminateFormsComeOutExact)
{
    const struct {
        const char* term;
        const char* radio;
        const char* stelle;
        const char* memo;
        const char* form;
    } faelle[] = {
        {"x*(sqrt(x^2+1)-x)", "RadioButtonUnendlich", "",
         "Die Funktion strebt für x gegen plus unendlich gegen 1/2", "∞-∞"},
        {"x^2*(1-cos(1/x))", "RadioButtonUnendlich", "",
         "Die Funktion strebt für x gegen plus unendlich gegen 1/2", "∞-∞"},
        {"ln(x)/sqrt(x)", "RadioButtonUnendlich", "", "Die Funktion strebt für x gegen plus unendlich gegen 0",
         "∞/∞"},
        {"ln(x)/x^0,1", "RadioButtonUnendlich", "", "Die Funktion strebt für x gegen plus unendlich gegen 0",
         "∞/∞"},
        {"2^x/x^10", "RadioButtonUnendlich", "",
         "Die Funktion strebt für x gegen plus unendlich gegen plus unendlich", "∞/∞"},
        {"(1+1/x)^x", "RadioButtonUnendlich", "",
         "Die Funktion strebt für x gegen plus unendlich gegen 2,71828182845905", "1^∞"},
        {"(1-cos(x))/x^2", "RadioButtonGrenzwert", "0",
         "Der Grenzwert (linker und rechter Grenzwert) für x gegen 0 beträgt 1/2", "0/0"},
        {"(tan(x)-x)/x^3", "RadioButtonGrenzwert", "0",
         "Der Grenzwert (linker und rechter Grenzwert) für x gegen 0 beträgt 1/3", "0/0"},
        {"(x-sin(x))/x^3", "RadioButtonGrenzwert", "0",
         "Der Grenzwert (linker und rechter Grenzwert) für x gegen 0 beträgt 1/6", "0/0"},
        {"(1-cos(2*x))/(x*sin(x))", "RadioButtonGrenzwert", "0",
         "Der Grenzwert (linker und rechter Grenzwert) für x gegen 0 beträgt 2", "0/0"},
        {"ln(1+x^2)/x^2", "RadioButtonGrenzwert", "0",
         "Der Grenzwert (linker und rechter Grenzwert) für x gegen 0 beträgt 1", "0/0"},
        {"(e^x-1-x)/x^2", "RadioButtonGrenzwert", "0",
         "Der Grenzwert (linker und rechter Grenzwert) für x gegen 0 beträgt 1/2", "0/0"},
        {"x*ln(x)", "RadioButtonGrenzwert", "0", "Der rechte Grenzwert für x gegen 0 beträgt 0", "0·∞"},
        {"(sqrt(x+4)-2)/x", "RadioButtonGrenzwert", "0",
         "Der Grenzwert (linker und rechter Grenzwert) für x gegen 0 beträgt 1/4", "0/0"},
        {"(1-cos(x))/(x*tan(x))", "RadioButtonGrenzwert", "0",
         "Der Grenzwert (linker und rechter Grenzwert) für x gegen 0 beträgt 1/2", "0/0"},
        {"(sin(x)-x)/(x*(1-cos(x)))", "RadioButtonGrenzwert", "0",
         "Der Grenzwert (linker und rechter Grenzwert) für x gegen 0 beträgt -1/3", "0/0"},
        {"(e^x-1-x-x^2/2)/x^3", "RadioButtonGrenzwert", "0",
         "Der Grenzwert (linker und rechter Grenzwert) für x gegen 0 beträgt 1/6", "0/0"},
        {"1/ln(x)-1/(x-1)", "RadioButtonGrenzwert", "1",
         "Der Grenzwert (linker und rechter Grenzwert) für x gegen 1 beträgt 1/2", "∞-∞"},
        {"sqrt(9x^2+2x)-3x", "RadioButtonUnendlich", "",
         "Die Funktion strebt für x gegen plus unendlich gegen 1/3", "∞-∞"},
        {"(x-2000)^2/(1-cos(x-2000))", "RadioButtonGrenzwert", "2000",
         "Der Grenzwert (linker und rechter Grenzwert) für x gegen 2000 beträgt 2", "0/0"},
        // a typed decimal point is its exact value
        {"ln(10*x)/(x-0,1)", "RadioButtonGrenzwert", "0,1",
         "Der Grenzwert (linker und rechter Grenzwert) für x gegen 0,1 beträgt 10", "0/0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Grenzwert g(f.term, f.radio, f.stelle);
        ASSERT_FALSE(g.a.ergebnisse.empty());
        EXPECT_EQ(g.a.ergebnisse.front(), f.memo);
        EXPECT_THAT(g.regeln(), Contains(::testing::HasSubstr(std::string("unbestimmter Ausdruck der Form ") +
                                                                f.form)));
    }
}

// One side where the term has values only very close to the point, or
// none at all: the lines name each side as it is.
TEST(GrenzwertAufgabe, SidesWithValuesOnlyCloseToThePoint)
{
    const struct {
        const char* term;
        std::vector<std::string> memo;
    } faelle[] = {
        // sqrt(x+10^(-18)) has values left of 0 up to -10^(-18)
        {"(sqrt(x+10^(-18))-10^(-9))/x",
         {"Der Grenzwert (linker und rechter Grenzwert) für x gegen 0 beträgt 500000000"}},
        // x^(1/x) has no value left of 0 but at single places
        {"x^(1/x)",
         {"Der rechte Grenzwert für x gegen 0 beträgt 0", "Der linke Grenzwert für x gegen 0 existiert nicht"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Grenzwert g(f.term, "RadioButtonGrenzwert", "0");
        EXPECT_THAT(g.a.ergebnisse, ElementsAreArray(f.memo));
    }
    // The extrapolated limits say how they were found.
    Grenzwert hoch("(e^x-1-x-x^2/2)/x^3", "RadioButtonGrenzwert", "0");
    EXPECT_THAT(hoch.regeln(), Contains(::testing::HasSubstr("wie eine Potenz des Abstands, verlieren aber vor einer "
                                                             "Übereinstimmung auf 25 Stellen ihre Ziffern in der "
                                                             "Auslöschung; aus den letzten drei Werten hochgerechnet, "
                                                             "und ebenso aus den drei davor, ist der Grenzwert 1/6")));
    Grenzwert langsam("ln(x)/ln(2*x)", "RadioButtonUnendlich");
    EXPECT_THAT(langsam.a.ergebnisse, ElementsAreArray({"Die Funktion strebt für x gegen plus unendlich gegen 1"}));
    EXPECT_THAT(langsam.regeln(), Contains(::testing::HasSubstr("nähern sich einem Wert nur langsam, wie eine Potenz "
                                                                "des Kehrwerts eines Logarithmus; aus den letzten "
                                                                "drei Werten hochgerechnet, und ebenso aus den drei "
                                                                "davor, ist der Grenzwert 1")));
}

TEST(GrenzwertAufgabe, UndecidedLimitIsSaidSo)
{
    // sin(x)/ln(x) tends to 0 so slowly, and with such jumps, that no
    // verdict is safe; the task says so instead of guessing.
    Grenzwert g("sin(x)/ln(x)", "RadioButtonUnendlich");
    EXPECT_THAT(g.a.ergebnisse, ElementsAreArray({"Ob ein Grenzwert für x gegen plus unendlich existiert, lässt "
                                                  "sich mit den Verfahren des Programms nicht entscheiden"}));
}

TEST(GrenzwertAufgabe, RefusedInputs)
{
    Grenzwert zwei("x*t", "RadioButtonGrenzwert", "1");
    EXPECT_THAT(zwei.a.meldungen, ElementsAreArray({"Der Funktionsterm darf höchstens eine Variable enthalten"}));
    EXPECT_THAT(zwei.a.ergebnisse, IsEmpty());

    Grenzwert stelle("x^2", "RadioButtonGrenzwert", "1+");
    EXPECT_EQ(stelle.a.meldungen.size(), 1u);
    EXPECT_THAT(stelle.a.ergebnisse, IsEmpty());
    EXPECT_FALSE(stelle.m.analysisZeichnenMoeglich);
}

} // namespace

}  // namespace test_calcUnit_grenzwertTest
