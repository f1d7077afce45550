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
         {"Der linke Grenzwert für x gegen 0 beträgt (näherungsweise): -1",
          "Der rechte Grenzwert für x gegen 0 beträgt (näherungsweise): 1",
          "Der Funktionswert beträgt an dieser Stelle 0"}},
        {"sqrt(x)", "RadioButtonGrenzwert", "-1",
         {"Ein Grenzwert für x gegen -1 existiert nicht, da die Funktion in keiner punktierten Umgebung um -1 "
          "(vollständig) definiert ist"}},
        {"sin(1/x)", "RadioButtonGrenzwert", "0", {"Der Grenzwert für x gegen 0 existiert nicht"}},
        {"e^(-x)", "RadioButtonUnendlich", "",
         {"Die Funktion strebt für x gegen plus unendlich (näherungsweise) gegen 0"}},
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
                IsSupersetOf({"Es wird eine Folge von Zahlen gebildet, die sich dem Wert -2 zuerst von links und "
                              "dann von rechts annähert",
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
              "Im Funktionsterm wird x durch 1/x ersetzt und eine Annäherung von links an die Stelle 0 durchgeführt");

    // A rational term towards infinity: the rule writes its own lines.
    Grenzwert rational("(x^2-1)/(x-1)", "RadioButtonUnendlich");
    EXPECT_THAT(rational.a.ergebnisse, ElementsAreArray({"(x^2-1)/(x-1) strebt für x gegen plus unendlich gegen plus "
                                                         "unendlich"}));
    EXPECT_THAT(rational.regeln(), ::testing::Not(Contains(::testing::StartsWith("Im Funktionsterm wird x"))));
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
