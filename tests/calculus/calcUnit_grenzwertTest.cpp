// The limit task: its result lines at a point and towards infinity, the
// explanation steps, and the refusal of a term in two variables.

#include "tests/calculus/analysisAufgabe.h"
#include "tests/rechenUhr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

namespace test_calcUnit_grenzwertTest {

namespace {

using B = TBerechnungAnalysis;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

// Sets up and runs one limit task per object, so that a test only has to read what came out. The
// constructor selects the buttons, enters the point, parses the term and calls calcGrenzwert;
// after it the result lines stand in a.ergebnisse, messages in a.meldungen, and regeln() gives the
// explanation steps. The table tests build a fresh object for each row, and those that check both
// output formats build one per format. Result lists are mostly compared whole and in order, while
// steps are often checked only for the lines that matter. A change of wording in the task
// therefore shows up here as a failure.
struct Grenzwert : AnalysisAufgabe {
    // radio is "RadioButtonGrenzwert", "RadioButtonUnendlich" or
    // "RadioButtonMinusUnendlich"; the numbers are written as decimals or,
    // with bruch, as fractions.
    Grenzwert(const std::string& t, const char* radio, const std::string& stelle = "", bool bruch = false)
        : AnalysisAufgabe(B::berechneGrenzwert)
    {
        // The controls have to be set before the calculation, which runs at the end of this
        // constructor. Changing a control on the finished object has no effect on the lines
        // already written.
        a.an.insert(radio);
        a.sichtbare.insert("GroupBoxAnalysisZahlAusgabeWahl");
        // The fraction format has no button of its own here: leaving the decimal button out is
        // what selects it. For (1-cos(x))/x^2 at 0 the result ends in 1/2 with bruch and in 0,5
        // without.
        if (!bruch)
            a.an.insert("RadioButtonAnalysisAusgabeDezimalzahl");
        // The point is handed over as typed text, not as a number, so the task itself reads
        // decimal commas such as 0,1 and terms such as sqrt(2) or 10^(-30).
        a.texte["EditGrenzwert"] = stelle;
        // An ASSERT macro cannot be used in a constructor, so a term that does not parse is
        // reported with its text and the calculation is still started.
        EXPECT_TRUE(term(t)) << t;
        c.calcGrenzwert(m);
    }
};

// Goes once through the kinds of answer: a plain value, a removable gap, poles with and without
// change of sign, two different sides, no limit at all, and both directions of infinity. The third
// gap row reduces to 1/(x+2), which at 1 is 1/3 and is written with 15 digits.
TEST(GrenzwertAufgabe, ResultLinesAtAPointAndTowardsInfinity)
{
    const struct {
        const char* term;
        const char* radio;
        const char* stelle;
        // The complete expected output in display order. The line about the limit or its sides
        // comes first, the line on the gap, the pole or the function value last.
        std::vector<std::string> memo;
    } faelle[] = {
        {"x^2+1", "RadioButtonGrenzwert", "3", {"Der Grenzwert für x gegen 3 ist 10"}},
        // One limit, exact: the common factor cancels exactly; the
        // removable gap follows with its exact value.
        {"(x^2-1)/(x-1)", "RadioButtonGrenzwert", "1",
         {"Der Grenzwert (linker und rechter Grenzwert) für x gegen 1 beträgt 2",
          "Die Funktion ist gebrochen rational. 1 ist eine hebbare Lücke mit dem Lückenwert 2"}},
        {"(x^2-0,01)/(x-0,1)", "RadioButtonGrenzwert", "0,1",
         {"Der Grenzwert (linker und rechter Grenzwert) für x gegen 0,1 beträgt 0,2",
          "Die Funktion ist gebrochen rational. 0,1 ist eine hebbare Lücke mit dem Lückenwert 0,2"}},
        {"(x-1)/(x^2+x-2)", "RadioButtonGrenzwert", "1",
         {"Der Grenzwert (linker und rechter Grenzwert) für x gegen 1 beträgt 0,333333333333333",
          "Die Funktion ist gebrochen rational. 1 ist eine hebbare Lücke mit dem (gerundeten) Lückenwert "
          "0,333333333333333"}},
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
        // The button belongs in the trace because e^(-x) occurs twice, once for each direction,
        // and the term alone would not tell the two rows apart.
        SCOPED_TRACE(std::string(f.term) + " " + f.radio);
        Grenzwert g(f.term, f.radio, f.stelle);
        // Number and order both count: an additional line fails as well as a left side written
        // after the right one where the row has it first.
        EXPECT_THAT(g.a.ergebnisse, ElementsAreArray(f.memo));
        // That a limit does not exist is an answer and belongs in the result lines. Even sqrt(x)
        // at -1 must not raise a message.
        EXPECT_THAT(g.a.meldungen, IsEmpty());
        // Drawing stays possible for every row, also at poles and where no limit exists; it does
        // not depend on a limit having been found.
        EXPECT_TRUE(g.m.analysisZeichnenMoeglich);
    }
}

// Follows the reasoning for one example of each route: continuity, a pole, a removable gap, an
// exponential term and a rational term towards infinity.
TEST(GrenzwertAufgabe, ExplanationSteps)
{
    // 3^2+1 = 10. Comparing the full list shows that continuity settles the matter in one step and
    // that no series expansion is written in addition.
    Grenzwert stetig("x^2+1", "RadioButtonGrenzwert", "3");
    EXPECT_THAT(stetig.regeln(), ElementsAreArray({"Da die Funktion in einer Umgebung von 3 stetig ist, ist der "
                                                   "Grenzwert gleich dem Funktionswert an dieser Stelle, nämlich "
                                                   "10"}));

    // With x=-2-h the term becomes 1/(-h), which falls below every bound as h goes to 0; with
    // x=-2+h it is 1/h and grows. The factor is named (x+2) because the point is negative.
    Grenzwert pol("1/(x+2)", "RadioButtonGrenzwert", "-2");
    // The superset check ignores order and lets further lines pass, so the matching lines for the
    // right side may appear without being listed.
    EXPECT_THAT(pol.regeln(),
                IsSupersetOf({"Mit x=-2-h und x=-2+h (h>0) wird der Term für h gegen 0 in eine Reihe entwickelt "
                              "(Taylor-Entwicklung); π, e und Wurzeln bleiben dabei exakt",
                              "Von links: Der führende Term der Entwicklung wächst dem Betrag nach über jede Schranke, "
                              "mit dem Vorzeichen minus",
                              "Da die Funktionswerte links immer kleiner werden, streben sie von links gegen minus "
                              "unendlich",
                              "Da -2 als Definitionslücke eine Nullstelle des Nenners ist, wird der Funktionsterm in "
                              "Linearfaktoren zerlegt und mit dem Faktor (x+2) vollständig gekürzt"}));

    // a removable gap at a typed number: exact steps, nothing approximate
    Grenzwert luecke("(x^2-1)/(x-1)", "RadioButtonGrenzwert", "1");
    // Cancelling leaves x+1. At x=1-h that is 2-h and at x=1+h it is 2+h, so both sides lead to 2
    // and each gets its own line.
    EXPECT_THAT(luecke.regeln(),
                IsSupersetOf({"Von links: Der führende Term der Entwicklung ergibt den Grenzwert 2",
                              "Von rechts: Der führende Term der Entwicklung ergibt den Grenzwert 2",
                              "Da 1 als Definitionslücke eine Nullstelle des Nenners ist, wird der Funktionsterm in "
                              "Linearfaktoren zerlegt und mit dem Faktor (x-1) vollständig gekürzt"}));
    // A superset check cannot notice unwanted lines, so each step is searched for the words that
    // would announce an approximate reading. The offending line is printed on failure.
    for (const std::string& zeile : luecke.regeln()) {
        EXPECT_EQ(zeile.find("näherungsweise"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("epsilon"), std::string::npos) << zeile;
    }

    // Substituting x=-1/h turns e^(-x) into e^(1/h), which grows beyond every power of 1/h as h
    // goes to 0. This is why the steps speak of exponentials and not of a Taylor expansion.
    Grenzwert unendlich("e^(-x)", "RadioButtonMinusUnendlich");
    // front() on an empty vector is undefined behaviour, so the test has to stop here if no step
    // was written.
    ASSERT_FALSE(unendlich.regeln().empty());
    // Taking front() also fixes the position: the substitution must be explained before the lines
    // that speak of the expansion.
    EXPECT_EQ(unendlich.regeln().front(),
              "Mit x=-1/h (h>0) wird der Term für h gegen 0 entwickelt: nach Potenzen von h und, wo sie vorkommen, "
              "nach Potenzen von ln(h) und Exponentialfunktionen von 1/h; π, e und Wurzeln bleiben dabei exakt");
    EXPECT_THAT(unendlich.regeln(), Contains("Die Exponentialfunktion wächst schneller als jede Potenz; der führende "
                                             "Term der Entwicklung wächst dem Betrag nach über jede Schranke, mit "
                                             "dem Vorzeichen plus"));

    // A rational term towards infinity: the rule writes its own lines.
    Grenzwert rational("(x^2-1)/(x-1)", "RadioButtonUnendlich");
    // The result line opens with the term itself instead of "Die Funktion strebt", which shows
    // that the rule for rational terms answered and not the expansion.
    EXPECT_THAT(rational.a.ergebnisse, ElementsAreArray({"(x^2-1)/(x-1) strebt für x gegen plus unendlich gegen plus "
                                                         "unendlich"}));
    // This check would also pass on an empty list of steps. The result line compared before it is
    // what shows that the task produced an answer.
    EXPECT_THAT(rational.regeln(), ::testing::Not(Contains(::testing::StartsWith("Im Funktionsterm wird x"))));
}

// The textbook cases for de l'Hospital's rule and its kin: the limit is
// exact, a fraction as a fraction or as a decimal as chosen; the steps name
// the indeterminate form of the term as typed.
TEST(GrenzwertAufgabe, IndeterminateFormsComeOutExact)
{
    // The wording differs between a point and infinity, so both openings are kept here. Rows at a
    // point add the point and "beträgt ", which makes the value the only part that changes with
    // the format.
    const std::string beide = "Der Grenzwert (linker und rechter Grenzwert) für x gegen ";
    const std::string plus = "Die Funktion strebt für x gegen plus unendlich gegen ";
    const struct {
        const char* term;
        const char* radio;
        const char* stelle;
        // the memo line up to the value, and the value as a fraction and
        // as a decimal
        std::string memo;
        // With fractions an irrational limit is written by its exact name followed by its rounded
        // value, as in "e ≈ 2,71828182845905"; the decimal format gives the number alone.
        const char* bruch;
        const char* dezimal;
        // The form belongs to the outermost operation of the typed term. x*(sqrt(x^2+1)-x) is
        // listed as 0·∞, although its bracket taken alone would be ∞-∞.
        const char* form;
    } faelle[] = {
        {"x*(sqrt(x^2+1)-x)", "RadioButtonUnendlich", "", plus, "1/2", "0,5", "0·∞"},
        {"x^2*(1-cos(1/x))", "RadioButtonUnendlich", "", plus, "1/2", "0,5", "0·∞"},
        {"ln(x)/sqrt(x)", "RadioButtonUnendlich", "", plus, "0", "0", "∞/∞"},
        {"ln(x)/x^0,1", "RadioButtonUnendlich", "", plus, "0", "0", "∞/∞"},
        {"2^x/x^10", "RadioButtonUnendlich", "", "Die Funktion strebt für x gegen plus unendlich gegen ", "plus unendlich",
         "plus unendlich", "∞/∞"},
        {"(1+1/x)^x", "RadioButtonUnendlich", "", plus, "e ≈ 2,71828182845905", "2,71828182845905", "1^∞"},
        {"(1-cos(x))/x^2", "RadioButtonGrenzwert", "0", beide + "0 beträgt ", "1/2", "0,5", "0/0"},
        {"(tan(x)-x)/x^3", "RadioButtonGrenzwert", "0", beide + "0 beträgt ", "1/3", "0,333333333333333", "0/0"},
        {"(x-sin(x))/x^3", "RadioButtonGrenzwert", "0", beide + "0 beträgt ", "1/6", "0,166666666666667", "0/0"},
        {"(1-cos(2*x))/(x*sin(x))", "RadioButtonGrenzwert", "0", beide + "0 beträgt ", "2", "2", "0/0"},
        {"ln(1+x^2)/x^2", "RadioButtonGrenzwert", "0", beide + "0 beträgt ", "1", "1", "0/0"},
        {"(e^x-1-x)/x^2", "RadioButtonGrenzwert", "0", beide + "0 beträgt ", "1/2", "0,5", "0/0"},
        {"x*ln(x)", "RadioButtonGrenzwert", "0", "Der rechte Grenzwert für x gegen 0 beträgt ", "0", "0", "0·∞"},
        {"(sqrt(x+4)-2)/x", "RadioButtonGrenzwert", "0", beide + "0 beträgt ", "1/4", "0,25", "0/0"},
        {"(1-cos(x))/(x*tan(x))", "RadioButtonGrenzwert", "0", beide + "0 beträgt ", "1/2", "0,5", "0/0"},
        {"(sin(x)-x)/(x*(1-cos(x)))", "RadioButtonGrenzwert", "0", beide + "0 beträgt ", "-1/3",
         "-0,333333333333333", "0/0"},
        {"(e^x-1-x-x^2/2)/x^3", "RadioButtonGrenzwert", "0", beide + "0 beträgt ", "1/6", "0,166666666666667", "0/0"},
        {"1/ln(x)-1/(x-1)", "RadioButtonGrenzwert", "1", beide + "1 beträgt ", "1/2", "0,5", "∞-∞"},
        {"sqrt(9x^2+2x)-3x", "RadioButtonUnendlich", "", plus, "1/3", "0,333333333333333", "∞-∞"},
        {"(x-2000)^2/(1-cos(x-2000))", "RadioButtonGrenzwert", "2000", beide + "2000 beträgt ", "2", "2", "0/0"},
        // a typed decimal point is its exact value
        {"ln(10*x)/(x-0,1)", "RadioButtonGrenzwert", "0,1", beide + "0,1 beträgt ", "10", "10", "0/0"},
    };
    for (const auto& f : faelle) {
        // Both formats run on every row, so the value must be the same limit in two notations. 1/3
        // and 0,333333333333333 come from separate runs of the task.
        for (const bool bruch : {true, false}) {
            SCOPED_TRACE(std::string(f.term) + (bruch ? " als Bruch" : " als Dezimalzahl"));
            Grenzwert g(f.term, f.radio, f.stelle, bruch);
            // Guards the front() call after it. Being an ASSERT it ends the whole test, so later
            // rows are not run once a row has no result.
            ASSERT_FALSE(g.a.ergebnisse.empty());
            // Only the first line is compared. x*ln(x) has values on the right of 0 only, and what
            // may be said about the other side is not checked here.
            EXPECT_EQ(g.a.ergebnisse.front(), f.memo + (bruch ? f.bruch : f.dezimal));
            // The form is searched for as part of a line, so the text around it, which can depend
            // on the term, stays open.
            EXPECT_THAT(g.regeln(), Contains(::testing::HasSubstr(std::string("unbestimmter Ausdruck der Form ") +
                                                                    f.form)));
        }
    }
}

// One side where the term has values only very close to the point, or
// none at all: the lines name each side as it is.
TEST(GrenzwertAufgabe, SidesWithValuesOnlyCloseToThePoint)
{
    // With c=10^(-9) the first term equals 1/(sqrt(x+c^2)+c), which tends to 1/(2c) = 500000000.
    // Values on the left exist only down to -c^2, so trying points at ordinary distances would
    // miss that side.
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
        // Every row uses the point 0, so the table holds only the term and its lines.
        Grenzwert g(f.term, "RadioButtonGrenzwert", "0");
        EXPECT_THAT(g.a.ergebnisse, ElementsAreArray(f.memo));
    }
}

// The line of a removable gap names the gap and its value as the limit's
// line does, rounded where the value is no fraction, at every scale: a gap
// at 10^(-30) is not the gap 0, a value 2π*10^(-9) not the value 0.
TEST(GrenzwertAufgabe, GapLineAgreesWithTheLimitAtEveryScale)
{
    // Every expected line begins with this sentence; the rows hold only the part that names the
    // gap and its value.
    const std::string kopf = "Die Funktion ist gebrochen rational. ";
    const struct {
        const char* term;
        const char* stelle;
        // The word "(gerundeten)" is part of what is tested. (x^2-c^2)/(x-c) reduces to x+c, so at
        // c=10^(-30) the value is 2*10^(-30), exact and unmarked. The factor pi makes it
        // 2π*10^(-30), written as 6,2832*10^(-30) and marked as rounded.
        const char* luecke;
    } faelle[] = {
        {"(x^2-1)/(x-1)*pi", "1", "1 ist eine hebbare Lücke mit dem (gerundeten) Lückenwert 6,28319"},
        {"(x^2-1)/(x-1)*pi*10^12", "1",
         "1 ist eine hebbare Lücke mit dem (gerundeten) Lückenwert 6283185307179,59"},
        {"(x^2-1)/(x-1)*pi*10^(-9)", "1", "1 ist eine hebbare Lücke mit dem (gerundeten) Lückenwert 6,2832*10^(-9)"},
        {"(x^2-10^(-24))/(x-10^(-12))*pi", "10^(-12)",
         "10^(-12) ist eine hebbare Lücke mit dem (gerundeten) Lückenwert 6,2832*10^(-12)"},
        {"(x^2-10^(-60))/(x-10^(-30))*pi", "10^(-30)",
         "10^(-30) ist eine hebbare Lücke mit dem (gerundeten) Lückenwert 6,2832*10^(-30)"},
        {"(x^2-10^(-60))/(x-10^(-30))", "10^(-30)", "10^(-30) ist eine hebbare Lücke mit dem Lückenwert 2*10^(-30)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Grenzwert g(f.term, "RadioButtonGrenzwert", f.stelle);
        // The gap line is read by index, so its presence has to be settled first. Exactly two
        // lines are expected: the limit and then the gap.
        ASSERT_EQ(g.a.ergebnisse.size(), 2u);
        EXPECT_EQ(g.a.ergebnisse[1], kopf + f.luecke);
    }
}

// Sides of different kinds: each side gets its line, and the steps give
// the reason for each.
TEST(GrenzwertAufgabe, SidesOfDifferentKindsAreEachStatedAndExplained)
{
    // The side names are kept apart from the reasons because the same reason appears on the left
    // in one row and on the right in another.
    const std::string links = "Von links: ";
    const std::string rechts = "Von rechts: ";
    // As x goes to 0, 1/x passes through every large number, so the sine keeps returning to -1 and
    // 1 however close x comes to the point.
    const std::string schwingt = "sin(1/x) nimmt für x gegen 0 immer wieder die Werte -1 und 1 an; der Term nähert "
                                 "sich keinem Wert";
    const std::string waechst = "Die Exponentialfunktion wächst schneller als jede Potenz; der führende Term der "
                                "Entwicklung wächst dem Betrag nach über jede Schranke, mit dem Vorzeichen plus";
    const struct {
        const char* term;
        // A side that has a limit or tends to infinity is named first, and a side without a limit
        // after it. The right side therefore leads for e^(1/x)+sin(1/x), the left side for
        // e^(-1/x)+sin(1/x).
        std::vector<std::string> memo;
        // Holds only the steps that must occur. For 1/sqrt(x) just the reason for the missing left
        // side is listed.
        std::vector<std::string> schritte;
    } faelle[] = {
        {"e^(1/x)+sin(1/x)",
         {"Die Funktionswerte streben für x gegen 0 von rechts gegen plus unendlich",
          "Der linke Grenzwert für x gegen 0 existiert nicht"},
         {links + schwingt, rechts + waechst}},
        {"e^(-1/x)+sin(1/x)",
         {"Die Funktionswerte streben für x gegen 0 von links gegen plus unendlich",
          "Der rechte Grenzwert für x gegen 0 existiert nicht"},
         {links + waechst, rechts + schwingt}},
        {"e^(1/x)",
         {"Der linke Grenzwert für x gegen 0 beträgt 0",
          "Die Funktionswerte streben von rechts für x gegen 0 gegen plus unendlich"},
         {links + "Der führende Term der Entwicklung ergibt den Grenzwert 0", rechts + waechst}},
        {"1/sqrt(x)",
         {"Die Funktionswerte streben für x gegen 0 von rechts gegen plus unendlich",
          "Der linke Grenzwert für x gegen 0 existiert nicht"},
         {links + "Der Term hat auf dieser Seite keine Werte"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Grenzwert g(f.term, "RadioButtonGrenzwert", "0");
        // For e^(1/x)+sin(1/x) the exponential vanishes on the left and leaves the oscillating
        // sine, while on the right it outgrows the bounded sine. One term thus needs both reasons.
        EXPECT_THAT(g.a.ergebnisse, ElementsAreArray(f.memo));
        EXPECT_THAT(g.regeln(), IsSupersetOf(f.schritte));
    }
}

// The steps name what decided: the expansion at the point, the order of
// growth of the logarithm, a squeezed bounded factor.
TEST(GrenzwertAufgabe, StepsNameWhatDecided)
{
    // Subtracting 1, x and x^2/2 from e^x leaves x^3/6 as the leading term, so the quotient tends
    // to 1/6. The fraction format is chosen because the expected steps write the value that way.
    Grenzwert hoch("(e^x-1-x-x^2/2)/x^3", "RadioButtonGrenzwert", "0", true);
    EXPECT_THAT(hoch.regeln(), IsSupersetOf({"Mit x=-h und x=h (h>0) wird der Term für h gegen 0 in eine Reihe "
                                             "entwickelt (Taylor-Entwicklung); π, e und Wurzeln bleiben dabei exakt",
                                             "Von links: Der führende Term der Entwicklung ergibt den Grenzwert 1/6",
                                             "Von rechts: Der führende Term der Entwicklung ergibt den Grenzwert "
                                             "1/6"}));
    // ln(2*x) is ln(2)+ln(x), so the quotient approaches 1 only as fast as ln(2)/ln(x) fades. At
    // x=10^6 it is still about 0,95, so values alone give a poor picture of the limit.
    Grenzwert langsam("ln(x)/ln(2*x)", "RadioButtonUnendlich");
    EXPECT_THAT(langsam.a.ergebnisse, ElementsAreArray({"Die Funktion strebt für x gegen plus unendlich gegen 1"}));
    EXPECT_THAT(langsam.regeln(), Contains("Der Logarithmus wächst langsamer als jede Potenz; der führende Term der "
                                           "Entwicklung ergibt den Grenzwert 1"));
    // sin(x) stays between -1 and 1 while 1/ln(x) tends to 0, so the product is squeezed to 0
    // although the sine itself has no limit.
    Grenzwert eingeschnuert("sin(x)/ln(x)", "RadioButtonUnendlich");
    EXPECT_THAT(eingeschnuert.a.ergebnisse,
                ElementsAreArray({"Die Funktion strebt für x gegen plus unendlich gegen 0"}));
    // Only the beginning of the line is fixed, up to the reason; how the task continues the
    // sentence is left open.
    EXPECT_THAT(eingeschnuert.regeln(), Contains(::testing::StartsWith("Der beschränkte Term sin(x) wird von einem "
                                                                       "Faktor, der gegen 0 strebt, eingeschnürt")));
    // sin(pi*x) is 0 at every whole number, so a look at whole numbers alone would suggest the
    // limit 0.
    Grenzwert schwingt("sin(pi*x)", "RadioButtonUnendlich");
    EXPECT_THAT(schwingt.a.ergebnisse,
                ElementsAreArray({"Ein Grenzwert für x gegen plus unendlich existiert nicht"}));
    EXPECT_THAT(schwingt.regeln(), Contains("sin(pi*x) nimmt für x gegen plus unendlich immer wieder die Werte -1 und "
                                            "1 an; der Term nähert sich keinem Wert"));
    // sin and cos of one argument oscillate together between -R and R,
    // R = sqrt(p^2+q^2)
    const struct {
        const char* term;
        bool bruch;
        // The line names the oscillating part only. In 3*sin(x)-4*cos(x)+2 that part has R =
        // sqrt(9+16) = 5, so -5 and 5 are expected; the constant 2 is left out of the named term
        // and of its bounds.
        const char* zeile;
    } summen[] = {
        {"sin(x)+cos(x)", true, "sin(x)+cos(x) nimmt für x gegen plus unendlich immer wieder die Werte -√2 und √2 an"},
        {"3*sin(x)-4*cos(x)+2", false,
         "3*sin(x)-4*cos(x) nimmt für x gegen plus unendlich immer wieder die Werte -5 und 5 an"},
        {"sin(x)/2+cos(x)*sqrt(3)/2", true,
         "(1/2)*sin(x)+(√3/2)*cos(x) nimmt für x gegen plus unendlich immer wieder die Werte -1 und 1 an"},
        {"sin(x)/2+cos(x)/2", false,
         "(1/2)*sin(x)+(1/2)*cos(x) nimmt für x gegen plus unendlich immer wieder die Werte -√2/2 und √2/2 an"},
        {"2*sin(x)+cos(x)*2", true,
         "2*sin(x)+2*cos(x) nimmt für x gegen plus unendlich immer wieder die Werte -2√2 und 2√2 an"},
    };
    for (const auto& f : summen) {
        SCOPED_TRACE(f.term);
        // The format changes from row to row, yet the bounds stay exact in both: sin(x)/2+cos(x)/2
        // has R = sqrt(1/4+1/4) and is written √2/2 although decimals are chosen.
        Grenzwert g(f.term, "RadioButtonUnendlich", "", f.bruch);
        EXPECT_THAT(g.a.ergebnisse, ElementsAreArray({"Ein Grenzwert für x gegen plus unendlich existiert nicht"}));
        // The row's text is completed with the common ending and must then equal a whole step.
        EXPECT_THAT(g.regeln(), Contains(std::string(f.zeile) + "; der Term nähert sich keinem Wert"));
    }
}

// Limits that a reading of values near the point got wrong: constants
// that the simplified term holds to 15 digits, oscillation sampled where it
// repeats, points typed as irrational numbers, slow growth. Each through the
// task with decimals and with fractions (SymPy's limits; e^(-1/2) by hand,
// where SymPy 1.11 gives 1).
TEST(GrenzwertAufgabe, LimitsDecidedOnTheTermAsTyped)
{
    // Shared openings for the expected lines. keinPlus is a complete line, the other two continue
    // with a value or with a point.
    const std::string plus = "Die Funktion strebt für x gegen plus unendlich gegen ";
    const std::string keinPlus = "Ein Grenzwert für x gegen plus unendlich existiert nicht";
    const std::string beide = "Der Grenzwert (linker und rechter Grenzwert) für x gegen ";
    const struct {
        const char* term;
        const char* radio;
        // Points may be typed as terms. The lines repeat sqrt(2), pi/2 or ln(2) as typed, but the
        // point 1/3 is expected as 0,333333333333333 in both formats.
        const char* stelle;
        // These lines hold for the fraction format too unless the row gives separate ones. The
        // limit 3 of (2^x+3^x)^(1/x) needs no second list, while -e/2 does, since its exact name
        // appears only with fractions.
        std::vector<std::string> dezimal;
        // where it differs: the lines with fractions
        std::vector<std::string> bruch;
    } faelle[] = {
        {"x*(pi/2-arctan(x))", "RadioButtonUnendlich", "", {plus + "1"}, {}},
        {"x*(pi-2*arctan(x))", "RadioButtonUnendlich", "", {plus + "2"}, {}},
        {"x*((1+1/x)^x-e)", "RadioButtonUnendlich", "", {plus + "-1,35914091422952"},
         {plus + "-e/2 ≈ -1,35914091422952"}},
        {"x*(sqrt(2+1/x)-sqrt(2))", "RadioButtonUnendlich", "", {plus + "0,353553390593274"},
         {plus + "√2/4 ≈ 0,353553390593274"}},
        {"pi/2-arctan(x)", "RadioButtonUnendlich", "", {plus + "0"}, {}},
        {"cos(pi*x)", "RadioButtonUnendlich", "", {keinPlus}, {}},
        {"sin(pi*x)", "RadioButtonUnendlich", "", {keinPlus}, {}},
        {"x*cos(2*pi*x)", "RadioButtonUnendlich", "", {keinPlus}, {}},
        {"cos(2*pi*x)/x", "RadioButtonUnendlich", "", {plus + "0"}, {}},
        {"cos(pi/x)", "RadioButtonGrenzwert", "0", {"Der Grenzwert für x gegen 0 existiert nicht"}, {}},
        {"sin(pi/x)", "RadioButtonGrenzwert", "0", {"Der Grenzwert für x gegen 0 existiert nicht"}, {}},
        {"x^2*sin(pi/x)", "RadioButtonGrenzwert", "0", {beide + "0 beträgt 0"}, {}},
        {"abs(x-sqrt(2))/(x-sqrt(2))", "RadioButtonGrenzwert", "sqrt(2)",
         {"Der linke Grenzwert für x gegen sqrt(2) beträgt -1", "Der rechte Grenzwert für x gegen sqrt(2) beträgt 1"},
         {}},
        {"abs(x-e)/(x-e)", "RadioButtonGrenzwert", "e",
         {"Der linke Grenzwert für x gegen e beträgt -1", "Der rechte Grenzwert für x gegen e beträgt 1"}, {}},
        {"1/(x^2-2)", "RadioButtonGrenzwert", "sqrt(2)",
         {"Die Funktionswerte streben für x gegen sqrt(2) von links gegen minus unendlich",
          "Die Funktionswerte streben für x gegen sqrt(2) von rechts gegen plus unendlich",
          "Die Funktion ist gebrochen rational. sqrt(2) ist eine Polstelle mit Vorzeichenwechsel"},
         {}},
        {"tan(x)", "RadioButtonGrenzwert", "pi/2",
         {"Die Funktionswerte streben für x gegen pi/2 von links gegen plus unendlich",
          "Die Funktionswerte streben für x gegen pi/2 von rechts gegen minus unendlich"},
         {}},
        {"cos(x)/(x-pi/2)", "RadioButtonGrenzwert", "pi/2", {beide + "pi/2 beträgt -1"}, {}},
        {"(x-ln(2))/(e^x-2)", "RadioButtonGrenzwert", "ln(2)", {beide + "ln(2) beträgt 0,5"},
         {beide + "ln(2) beträgt 1/2"}},
        {"sin(x-1/3)/(x-1/3)", "RadioButtonGrenzwert", "1/3", {beide + "0,333333333333333 beträgt 1"}, {}},
        {"ln(x)/(ln(x)+100000)", "RadioButtonUnendlich", "", {plus + "1"}, {}},
        {"arctan(ln(ln(x)))", "RadioButtonUnendlich", "", {plus + "1,5707963267949"},
         {plus + "π/2 ≈ 1,5707963267949"}},
        {"ln(ln(x))/ln(x)", "RadioButtonUnendlich", "", {plus + "0"}, {}},
        {"1/3+10^(-12)+1/ln(x)", "RadioButtonGrenzwert", "0",
         {"Der rechte Grenzwert für x gegen 0 beträgt 0,333333333334333",
          "Der linke Grenzwert für x gegen 0 existiert nicht"},
         {"Der rechte Grenzwert für x gegen 0 beträgt 1000000000003/3000000000000",
          "Der linke Grenzwert für x gegen 0 existiert nicht"}},
        {"e^(1/x^2)", "RadioButtonGrenzwert", "0",
         {"Die Funktionswerte streben für x gegen 0 von beiden Seiten gegen plus unendlich"}, {}},
        {"(2^x+3^x)^(1/x)", "RadioButtonUnendlich", "", {plus + "3"}, {}},
        {"x-ln(e^x+1)", "RadioButtonUnendlich", "", {plus + "0"}, {}},
        {"(1+1/x)^(x^2)/e^x", "RadioButtonUnendlich", "", {plus + "0,606530659712633"},
         {plus + "e^(-1/2) ≈ 0,606530659712633"}},
        // other units
        {"(e^(10^(-9)*x)-1)/x", "RadioButtonGrenzwert", "0", {beide + "0 beträgt 10^(-9)"},
         {beide + "0 beträgt 1/1000000000"}},
        {"sin(10^12*x)/x", "RadioButtonGrenzwert", "0", {beide + "0 beträgt 1000000000000"}, {}},
        {"x*(sqrt(x^2+10^24)-x)", "RadioButtonUnendlich", "", {plus + "5*10^23"},
         {plus + "500000000000000000000000"}},
    };
    for (const auto& f : faelle) {
        for (const bool bruch : {false, true}) {
            SCOPED_TRACE(std::string(f.term) + (bruch ? " als Bruch" : " als Dezimalzahl"));
            // The clock starts before the object is built, because the constructor does the whole
            // calculation. Started afterwards it would measure nothing.
            const auto start = RechenUhr::now();
            Grenzwert g(f.term, f.radio, f.stelle, bruch);
            // Each single run has its own time limit of one second times langsamkeit. It is an
            // EXPECT, so the result lines of a slow row are still compared.
            EXPECT_LT(RechenUhr::now() - start, std::chrono::seconds(1) * RechenUhr::langsamkeit);
            // An empty fraction list means "same as with decimals" and not "no lines expected", so
            // a row cannot ask for an empty result in the fraction format alone.
            EXPECT_THAT(g.a.ergebnisse, ElementsAreArray(bruch && !f.bruch.empty() ? f.bruch : f.dezimal));
            EXPECT_THAT(g.a.meldungen, IsEmpty());
        }
    }
}

// Terms built to mislead a reading of rounded numbers: a rule of degrees on
// the simplified tree, whose constants are rounded to 80 bits, a point
// named with the digits the lines keep, a value at the point taken for
// continuity at an edge of the domain. Each line is the proven one (SymPy
// and mpmath for the values), or says that nothing decided.
TEST(GrenzwertAufgabe, RoundedNumbersDecideNoLimit)
{
    const std::string plus = "Die Funktion strebt für x gegen plus unendlich gegen ";
    const std::string minus = "Die Funktion strebt für x gegen minus unendlich gegen ";
    const std::string beide = "Der Grenzwert (linker und rechter Grenzwert) für x gegen ";
    // This is 1+10^(-25), closer to 1 than a long double of 80 bits can tell apart. The term
    // 1/(x-lang) therefore has a pole at lang, but at 1 it has the plain value -10^25.
    const std::string lang = "1,0000000000000000000000001";
    const struct {
        // A std::string and not a pointer, because several rows join the text with lang. A const
        // char* taken from such a temporary would dangle once the row was built.
        std::string term;
        const char* radio;
        std::string stelle;
        // What matters in the first rows is the sign of a tiny factor. cos(10^(-10))-1 is about
        // -5*10^(-21), so the product with x tends to minus infinity; read as 0 it would give the
        // limit 0.
        std::vector<std::string> memo;
    } faelle[] = {
        // constants the simplifier rounds: the rule read 0*x, or a constant
        // wrong in its eleventh digit (ln(1+10^(-9)) = 9,9999999950000000003*10^(-10))
        {"(cos(10^(-10))-1)*x", "RadioButtonUnendlich", "", {plus + "minus unendlich"}},
        {"(e^(10^(-20))-1)*x", "RadioButtonUnendlich", "", {plus + "plus unendlich"}},
        {"(sqrt(1+10^(-20))-1)*x", "RadioButtonUnendlich", "", {plus + "plus unendlich"}},
        {"(1/3-0,333333333333333333333)*x", "RadioButtonUnendlich", "", {plus + "plus unendlich"}},
        {"(1/3-0,333333333333333333333)*x", "RadioButtonMinusUnendlich", "", {minus + "minus unendlich"}},
        {"ln(x*(1+10^(-9)))-ln(x)", "RadioButtonUnendlich", "", {plus + "9,999999995*10^(-10)"}},
        {"ln(x*(1+10^(-20)))-ln(x)", "RadioButtonUnendlich", "", {plus + "10^(-20)"}},
        // ordinary rules stand
        {"(x^2+1)/(3*x^2*(1/3))", "RadioButtonUnendlich", "",
         {"(x^2+1)/(3*x^2*(1/3)) strebt für x gegen plus unendlich gegen 1"}},
        // a point with more digits than the lines write is named with all
        // of them: at 1 the same term is continuous
        {"1/(x-" + lang + ")", "RadioButtonGrenzwert", lang,
         {"Die Funktionswerte streben für x gegen " + lang + " von links gegen minus unendlich",
          "Die Funktionswerte streben für x gegen " + lang + " von rechts gegen plus unendlich",
          "Die Funktion ist gebrochen rational. " + lang + " ist eine Polstelle mit Vorzeichenwechsel"}},
        {"1/(x-" + lang + ")", "RadioButtonGrenzwert", "1", {"Der Grenzwert für x gegen 1 ist -10^25"}},
        {"(x^2-" + lang + "^2)/(x-" + lang + ")", "RadioButtonGrenzwert", lang,
         {beide + lang + " beträgt 2",
          "Die Funktion ist gebrochen rational. " + lang + " ist eine hebbare Lücke mit dem (gerundeten) Lückenwert 2"}},
        {"sin(x)/(x-3,14159265358979323846)", "RadioButtonGrenzwert", "3,14159265358979323846",
         {"Die Funktionswerte streben für x gegen 3,14159265358979323846 von links gegen minus unendlich",
          "Die Funktionswerte streben für x gegen 3,14159265358979323846 von rechts gegen plus unendlich"}},
        // 1-cos(x) is 0 in 80 bits at 10^(-30): the value there, 1/2 less
        // 10^(-60)/24, is not written as 0; at 10^(-5) it is exact
        {"(1-cos(x))/x^2", "RadioButtonGrenzwert", "10^(-30)",
         {"Ob ein Grenzwert für x gegen 10^(-30) existiert, lässt sich mit den Verfahren des Programms nicht "
          "entscheiden"}},
        {"(1-cos(x))/x^2", "RadioButtonGrenzwert", "10^(-5)", {"Der Grenzwert für x gegen 10^(-5) ist 0,499999999995833"}},
        // 0^x is 0 right of 0 and has no value left of it
        {"0^x", "RadioButtonGrenzwert", "0",
         {"Der rechte Grenzwert für x gegen 0 beträgt 0", "Der linke Grenzwert für x gegen 0 existiert nicht"}},
        // a value at an edge of the domain: one side only
        {"sqrt(x)", "RadioButtonGrenzwert", "0",
         {"Der rechte Grenzwert für x gegen 0 beträgt 0", "Der linke Grenzwert für x gegen 0 existiert nicht",
          "Der Funktionswert beträgt an dieser Stelle 0"}},
        {"sqrt(1-x^2)", "RadioButtonGrenzwert", "-1",
         {"Der rechte Grenzwert für x gegen -1 beträgt 0", "Der linke Grenzwert für x gegen -1 existiert nicht",
          "Der Funktionswert beträgt an dieser Stelle 0"}},
    };
    for (const auto& f : faelle) {
        // Term, button and point are all needed in the trace: 1/(x-lang) appears with two points
        // and (1/3-0,333333333333333333333)*x with two directions.
        SCOPED_TRACE(f.term + " " + f.radio + " " + f.stelle);
        Grenzwert g(f.term, f.radio, f.stelle);
        EXPECT_THAT(g.a.ergebnisse, ElementsAreArray(f.memo));
        // The row that nothing decides must stay without a message too: its answer is a result
        // line like the others.
        EXPECT_THAT(g.a.meldungen, IsEmpty());
        // no line claims continuity in a neighbourhood of an edge
        if (f.term == "sqrt(x)") {
            // With x=-h the radicand is negative for every h>0. This step gives the reason for the
            // missing left limit, although the function has the value 0 at the point itself.
            EXPECT_THAT(g.regeln(), Contains("Von links: Der Term hat auf dieser Seite keine Werte"));
        }
    }
}

TEST(GrenzwertAufgabe, UndecidedLimitIsSaidSo)
{
    // sin(x)+cos(2*x) has no limit, but oscillating parts of two arguments
    // are not decided here; the task says so instead of guessing.
    Grenzwert g("sin(x)+cos(2*x)", "RadioButtonUnendlich");
    // The full comparison makes sure that the admission stands alone. It differs from "existiert
    // nicht", which is a claim about the term.
    EXPECT_THAT(g.a.ergebnisse, ElementsAreArray({"Ob ein Grenzwert für x gegen plus unendlich existiert, lässt "
                                                  "sich mit den Verfahren des Programms nicht entscheiden"}));
}

// A refused input gives one message and no result line, whether the term or the point is at fault.
TEST(GrenzwertAufgabe, RefusedInputs)
{
    // The point 1 is valid, so the refusal can only come from the term, which holds both x and t.
    Grenzwert zwei("x*t", "RadioButtonGrenzwert", "1");
    EXPECT_THAT(zwei.a.meldungen, ElementsAreArray({"Der Funktionsterm darf höchstens eine Variable enthalten"}));
    EXPECT_THAT(zwei.a.ergebnisse, IsEmpty());

    Grenzwert stelle("x^2", "RadioButtonGrenzwert", "1+");
    // Here the term is valid and the point is an unfinished sum. Only the number of messages is
    // fixed, not the wording.
    EXPECT_EQ(stelle.a.meldungen.size(), 1u);
    EXPECT_THAT(stelle.a.ergebnisse, IsEmpty());
    // A point that cannot be read leaves drawing switched off, unlike the rows without a limit,
    // where it stays possible.
    EXPECT_FALSE(stelle.m.analysisZeichnenMoeglich);
}

} // namespace

}  // namespace test_calcUnit_grenzwertTest
