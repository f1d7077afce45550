/*
 * Checks the algebra and number theory tasks end to end: typed text goes in, and the German result
 * lines, messages and worked steps come out. A test picks a task with waehle, either builds the
 * typed term with baue or writes the text fields of tab directly, lets the calculator c work on
 * the task state m, and then compares what tab has recorded. Results are read from tab.memo and
 * the result fields, refusals from tab.meldungen, the reasoning from m.loesungsweg(). Most tests
 * are tables of cases run through one loop, so the order choose, build, calculate, compare matters
 * in each pass. The expected texts are compared literally, including decimal commas and the number
 * of digits.
 */
#include "algebraFixture.h"

#include <gmock/gmock.h>

namespace test_calcUnitTest {

using B = TBerechnungAlgebra;
using ::testing::ElementsAreArray;

namespace {

// Runs the solver that belongs to the task held in m, so waehle and baue must have come first. It
// returns void because the fatal gtest assertions inside need that. Such a failure leaves only
// this function: the calling loop goes on and compares tab.memo all the same.
void aufgabe(TCalculator& c, TAlgebraMethoden& m)
{
    switch (m.berechnungAlgebra) {
    case B::berechneGleichungLoesen: c.calcGleichungloesen(m); break;
    case B::berechneCardano: c.calcCardano(m); break;
    case B::berechneUngleichungLoesen: c.calcUngleichungloesen(m); break;
    // This is the only task here that needs a step before the solver: it has to be settled which
    // letter is solved for and which one is the parameter. The braces are needed because a
    // variable is declared inside a case label.
    case B::berechneParameterLoesen: {
        // As the compute handler does: the solution variable is x.
        bool mitParameter = true;
        ASSERT_TRUE(m.variableUndParameter(*m.termTree, "x", mitParameter));
        c.calcParameterGleichungLoesen(m);
        break;
    }
    // A task without a branch above fails the test instead of passing with an unchanged output, so
    // a new equation task needs its own case here.
    default: FAIL() << "keine Gleichungsaufgabe";
    }
}

// The number theory counterpart of aufgabe. No term is built beforehand: the tests put the typed
// text into the fields of tab, and the calculations take their input from there.
void zahlAufgabe(TCalculator& c, TAlgebraMethoden& m)
{
    switch (m.berechnungAlgebra) {
    case B::berechnePrimZerlegung: c.calcPrimfaktoren(m); break;
    case B::berechneGgtKgV: c.calcGgtkgV(m); break;
    case B::berechneTeiler: c.calcTeiler(m); break;
    // Stands for berechnePrim, the primes in an interval. Any other task ends up here as well,
    // without a failure, so a new number task must get its own case above.
    default: c.calcPrimzahlen(m); break;
    }
}

} // namespace

// One table covers four tasks, with every case going through the same loop and differing only in
// its task, input and expected lines.
TEST_F(AlgebraFixture, EquationsAndInequalitiesGiveTheirResultLines)
{
    // Some rows in numbers: squaring sqrt(x+3)=x-3 gives x^2-7x+6=0 with the roots 1 and 6, but 1
    // leads to 2=-2, so only 6 may be listed. For (x+1)/(x-1)>2 the difference of the sides is
    // (3-x)/(x-1), positive for 1<x<3. For 2/(x+1)<=1 it is (1-x)/(x+1), which gives x<-1 or x>=1,
    // the gap -1 excluded and the zero 1 included.
    const struct {
        B b;
        const char* eingabe;
        // The complete output in its order, headings included. A zero admitted by the equals sign
        // has a line of its own, even where a neighbouring range already includes it.
        std::vector<std::string> memo;
    } faelle[] = {
        {B::berechneGleichungLoesen, "x^2-5x+6=0", {"Folgende 2 Lösungen wurden ermittelt:", "2", "3"}},
        {B::berechneGleichungLoesen, "x^2=4", {"Folgende 2 Lösungen wurden ermittelt:", "-2", "2"}},
        {B::berechneGleichungLoesen, "sqrt(x+3)=x-3", {"Folgende Lösung wurde ermittelt:", "6"}},
        {B::berechneGleichungLoesen, "x^2+1", {"Keine Gleichung vorhanden"}},
        {B::berechneCardano, "x^3-6x^2+11x-6=0",
         {"Die Gleichung hat folgende (angenäherte) Lösungen:", "3", "2", "1"}},
        {B::berechneCardano, "x^2=1", {"Es liegt keine kubische Gleichung vor"}},
        {B::berechneCardano, "x^3", {"Keine Gleichung vorhanden"}},
        {B::berechneUngleichungLoesen, "(x-1)/(x+2)>0",
         {"Die Ungleichung ist für Werte kleiner als -2 erfüllt", "Die Ungleichung ist für Werte größer als 1 erfüllt"}},
        {B::berechneUngleichungLoesen, "x^2>4",
         {"Die Ungleichung ist für Werte kleiner als -2 erfüllt", "Die Ungleichung ist für Werte größer als 2 erfüllt"}},
        {B::berechneUngleichungLoesen, "x^2>=4",
         {"Die Ungleichung ist für Werte kleiner oder gleich -2 erfüllt",
          "Die Ungleichung ist (wegen des Gleichheitszeichens) für 2 erfüllt",
          "Die Ungleichung ist für Werte größer oder gleich 2 erfüllt"}},
        {B::berechneUngleichungLoesen, "x^2<0", {"Die Ungleichung ist niemals erfüllt"}},
        {B::berechneUngleichungLoesen, "x^2<=0", {"Die Ungleichung ist (wegen des Gleichheitszeichens) für 0 erfüllt"}},
        {B::berechneUngleichungLoesen, "1/x>0", {"Die Ungleichung ist für Werte größer als 0 erfüllt"}},
        {B::berechneUngleichungLoesen, "x^2+1>0", {"Die Ungleichung ist immer erfüllt"}},
        {B::berechneUngleichungLoesen, "sqrt(x)<0", {"Die Ungleichung ist niemals erfüllt"}},
        {B::berechneUngleichungLoesen, "x<>3",
         {"Die Ungleichung ist für alle Zahlen erfüllt, die weder Definitionslücken noch Lösungen der zugehörigen "
          "Gleichung sind.",
          "Somit ist die Ungleichung für alle Zahlen erfüllt, die von der/den nachfolgenden Zahl/en verschieden "
          "sind: 3;"}},
        // Boundaries closer together than the offset of the outer test points.
        {B::berechneUngleichungLoesen, "(x-1)*(x-1,0005)>0",
         {"Die Ungleichung ist für Werte kleiner als 1 erfüllt",
          "Die Ungleichung ist für Werte größer als 1,0005 erfüllt"}},
        {B::berechneUngleichungLoesen, "(x-1)*(x-1,0005)<0",
         {"Die Ungleichung ist für Werte größer als 1 und kleiner als 1,0005 erfüllt"}},
        // A zero and a gap 10^(-17) apart are two places, as 1 and 2 are.
        {B::berechneUngleichungLoesen, "x/(x-2*10^(-17))<=0",
         {"Die Ungleichung ist (wegen des Gleichheitszeichens) für 0 erfüllt",
          "Die Ungleichung ist für Werte größer oder gleich 0 und kleiner als 2*10^(-17) erfüllt"}},
        {B::berechneUngleichungLoesen, "(x-10^(-17))/(x-2*10^(-17))>0",
         {"Die Ungleichung ist für Werte kleiner als 10^(-17) erfüllt",
          "Die Ungleichung ist für Werte größer als 2*10^(-17) erfüllt"}},
        {B::berechneUngleichungLoesen, "x/(x-0,0002)<=0",
         {"Die Ungleichung ist (wegen des Gleichheitszeichens) für 0 erfüllt",
          "Die Ungleichung ist für Werte größer oder gleich 0 und kleiner als 0,0002 erfüllt"}},
        // Fractions against a number: the simplified side is a sum with a
        // fraction until it is brought to one fraction.
        {B::berechneUngleichungLoesen, "(x+1)/(x-1)>2",
         {"Die Ungleichung ist für Werte größer als 1 und kleiner als 3 erfüllt"}},
        {B::berechneUngleichungLoesen, "1/x<1",
         {"Die Ungleichung ist für Werte kleiner als 0 erfüllt", "Die Ungleichung ist für Werte größer als 1 erfüllt"}},
        {B::berechneUngleichungLoesen, "(2x-1)/(x+3)>=1",
         {"Die Ungleichung ist für Werte kleiner als -3 erfüllt",
          "Die Ungleichung ist (wegen des Gleichheitszeichens) für 4 erfüllt",
          "Die Ungleichung ist für Werte größer oder gleich 4 erfüllt"}},
        {B::berechneUngleichungLoesen, "x/(x-2)<=3",
         {"Die Ungleichung ist für Werte kleiner als 2 erfüllt",
          "Die Ungleichung ist (wegen des Gleichheitszeichens) für 3 erfüllt",
          "Die Ungleichung ist für Werte größer oder gleich 3 erfüllt"}},
        {B::berechneUngleichungLoesen, "(x-2)/(x+1)>1", {"Die Ungleichung ist für Werte kleiner als -1 erfüllt"}},
        {B::berechneUngleichungLoesen, "2/(x+1)<=1",
         {"Die Ungleichung ist für Werte kleiner als -1 erfüllt",
          "Die Ungleichung ist (wegen des Gleichheitszeichens) für 1 erfüllt",
          "Die Ungleichung ist für Werte größer oder gleich 1 erfüllt"}},
        // numerator x^2+2x+2 without a zero
        {B::berechneUngleichungLoesen, "(x^2-4)/(x+3)>-2", {"Die Ungleichung ist für Werte größer als -3 erfüllt"}},
        // (x-1)^2/x: the double zero 1 splits the range without a change of sign
        {B::berechneUngleichungLoesen, "x+1/x>2",
         {"Die Ungleichung ist für Werte größer als 0 und kleiner als 1 erfüllt",
          "Die Ungleichung ist für Werte größer als 1 erfüllt"}},
        {B::berechneUngleichungLoesen, "1/(x-1)+1/(x+1)<0",
         {"Die Ungleichung ist für Werte kleiner als -1 erfüllt",
          "Die Ungleichung ist für Werte größer als 0 und kleiner als 1 erfüllt"}},
        {B::berechneUngleichungLoesen, "(x+1)/(x-1)<>2",
         {"Die Ungleichung ist für alle Zahlen erfüllt, die weder Definitionslücken noch Lösungen der zugehörigen "
          "Gleichung sind.",
          "Somit ist die Ungleichung für alle Zahlen erfüllt, die von der/den nachfolgenden Zahl/en verschieden "
          "sind: 1;3;"}},
        // Equations with the parameter a.
        {B::berechneParameterLoesen, "x/a=1",
         {"Folgende Lösung wurde ermittelt:", "a",
          "Es wird nicht untersucht, für welche Werte des Parameters a Lösungen existieren",
          "Sollten beim Lösen Quadrierungen vorgenommen worden sein - z.B. bei Wurzeltermen -, so liegen keine "
          "Äquivalenzumformungen vor und die errechneten Terme kommen als Lösungen u.U. nicht in Betracht"}},
        {B::berechneParameterLoesen, "x+a=x+a", {"Die Gleichung ist (in ihrem Definitionsbereich) allgemeingültig"}},
        {B::berechneParameterLoesen, "(x+a)^2=x^2+2a*x+a^2",
         {"Die Gleichung ist (in ihrem Definitionsbereich) allgemeingültig"}},
    };
    // The cases share the fixture's c, m and tab, so each pass has to choose its task and build
    // its term anew before it calculates.
    for (const auto& f : faelle) {
        // Names the input in failure messages; the line number alone would be the same for every
        // row.
        SCOPED_TRACE(f.eingabe);
        waehle(f.b);
        // A term that cannot be built ends the whole test here, since the solver would otherwise
        // work on a tree that does not belong to this case.
        ASSERT_TRUE(baue(f.eingabe));
        aufgabe(c, m);
        // ElementsAreArray demands the same number of lines in the same order, so an additional
        // line fails just as a missing one does.
        EXPECT_THAT(tab.memo, ElementsAreArray(f.memo));
        // In the equation and cubic tasks even "Keine Gleichung vorhanden" is a result line and
        // not a message. The inequality task reports the like as a message, which
        // InequalityRefusals checks.
        EXPECT_TRUE(tab.meldungen.empty());
    }
}

// The equation task says what holds beyond the solutions listed: an
// equation that holds in its domain names the places it leaves out, and
// solutions that pile up about a pole are endlessly many, the listed ones
// some of them.
TEST_F(AlgebraFixture, EquationResultsSayNoMoreThanIsTrue)
{
    // The last row expects a single line: e^x is positive for every x, so ln(e^x) is defined on
    // the whole line and there is nothing to name as left out. For x/x the place is 0, for
    // sqrt(x)^2 it is everything below 0.
    const struct {
        const char* eingabe;
        std::vector<std::string> memo;
    } faelle[] = {
        {"x/x=1", {"Die Gleichung ist in ihrem Definitionsbereich allgemeingültig", "Sie gilt für alle x mit x≠0"}},
        {"sqrt(x)^2=x",
         {"Die Gleichung ist in ihrem Definitionsbereich allgemeingültig", "Sie gilt für alle x mit x≥0"}},
        {"ln(e^x)=x", {"Die Gleichung ist in ihrem Definitionsbereich allgemeingültig"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        waehle(B::berechneGleichungLoesen);
        ASSERT_TRUE(baue(f.eingabe));
        aufgabe(c, m);
        EXPECT_THAT(tab.memo, ElementsAreArray(f.memo));
    }
    waehle(B::berechneGleichungLoesen);
    // The zeros are the x with 1/(x-2) = pi/2 + k*pi, that is x = 2 + 2/((2k+1)*pi). They crowd
    // together at 2 as k grows, so no list can be complete.
    ASSERT_TRUE(baue("cos(1/(x-2))=0"));
    aufgabe(c, m);
    // Must be fatal: front() and back() on an empty vector are undefined.
    ASSERT_FALSE(tab.memo.empty());
    // The equation has no such number of its own; 202 is how many solutions the solver lists
    // before it stops. A change to its search near a pole can change this number while the closing
    // line below stays right.
    EXPECT_EQ(tab.memo.front(), "Folgende 202 Lösungen wurden ermittelt:");
    EXPECT_EQ(tab.memo.back(), "Es gibt unendlich viele weitere Lösungen: sie häufen sich bei x=2 - siehe Lösungsweg");
}

// An inequality that holds wherever its terms are defined says so of its
// domain and names what that leaves out, read as the equation task reads
// it, at every scale; one defined everywhere keeps the plain answer, and
// R = 0 in the domain never meets < , > or <>.
TEST_F(AlgebraFixture, InequalityThatHoldsInItsDomainNamesWhatItLeavesOut)
{
    // The answer for a restricted domain. It is followed by a second line that states the domain,
    // whereas "immer erfüllt" without the domain stands alone.
    const std::string imBereich = "Die Ungleichung ist in ihrem Definitionsbereich immer erfüllt";
    // Two similar wordings must be kept apart. "nie" is expected where both sides agree wherever
    // they are defined, as in x/x<1; "niemals" where the difference is not 0 but has the wrong
    // sign, as in x/x<0 with the constant 1.
    const std::string nie = "Die Ungleichung ist nie erfüllt";
    // The same shape is repeated with 10^(-9) and 10^12 so that a fixed absolute tolerance would
    // show up: it would merge places at the small scale or vanish at the large one. The domain is
    // written as a condition where single points would not do, as cos(x)≠0 for tan(x), which
    // leaves out endlessly many places.
    const std::vector<TUngleichung> faelle = {
        {"x/x<=1", {imBereich, "Sie gilt für alle x mit x≠0"}},
        {"x/x>=1", {imBereich, "Sie gilt für alle x mit x≠0"}},
        {"x^2/x>=x", {imBereich, "Sie gilt für alle x mit x≠0"}},
        {"(10^(-9)*x)/(10^(-9)*x)<=1", {imBereich, "Sie gilt für alle x mit x≠0"}},
        {"(x-10^(-9))/(x-10^(-9))<=1", {imBereich, "Sie gilt für alle x mit x≠10^(-9)"}},
        {"(x-10^12)/(x-10^12)<=1", {imBereich, "Sie gilt für alle x mit x≠1000000000000"}},
        // the sign test between the gaps finds every range true
        {"(x-1)/(x-1)>0", {imBereich, "Sie gilt für alle x mit x≠1"}},
        {"(x-10^(-9))/(x-10^(-9))>0", {imBereich, "Sie gilt für alle x mit x≠10^(-9)"}},
        {"(x-10^12)/(x-10^12)>0", {imBereich, "Sie gilt für alle x mit x≠1000000000000"}},
        {"sqrt(x)^2>=x", {imBereich, "Sie gilt für alle x mit x≥0"}},
        {"ln(x)<=ln(x)", {imBereich, "Sie gilt für alle x mit x>0"}},
        {"tan(x)<=sin(x)/cos(x)", {imBereich, "Sie gilt für alle x mit cos(x)≠0"}},
        // defined everywhere
        {"x^2+1>0", {"Die Ungleichung ist immer erfüllt"}},
        {"ln(e^x)<=x", {"Die Ungleichung ist immer erfüllt"}},
        // R = 0 wherever it is defined
        {"x/x<1", {nie}},
        {"x/x>1", {nie}},
        {"x/x<>1", {nie}},
        {"(x-10^12)/(x-10^12)<1", {nie}},
        {"sqrt(x)^2>x", {nie}},
        {"x-x<0", {nie}},
        {"x/x<0", {"Die Ungleichung ist niemals erfüllt"}},
    };
    ungleichungenPruefen(faelle);
    // Calculates one case of the table again on its own, so that the worked solution read below
    // belongs to x/x<=1 and not to the last row.
    waehle(B::berechneUngleichungLoesen);
    ASSERT_TRUE(baue("x/x<=1"));
    aufgabe(c, m);
    // Looks only for the concluding sentence and leaves the number and wording of the other steps
    // open.
    EXPECT_THAT(m.loesungsweg(),
                ::testing::Contains("Die Ungleichung ist also für alle x mit x≠0 erfüllt (ihr Definitionsbereich)"));
}

// Cardano's roots are written as the solver's result lines: rounded once to
// the digits shown, a rational one typed with more digits than 80 bits hold
// with all of them; a number solution beside a parameter keeps its typed
// digits, and one that shares its 80-bit value with another is listed too.
TEST_F(AlgebraFixture, CardanoAndParameterSolutionsKeepTheirDigits)
{
    // The heading is the same for one root and for three, since the cubic task does not count its
    // roots in it.
    const std::string cardano = "Die Gleichung hat folgende (angenäherte) Lösungen:";
    // Both notes are expected after the solutions of each parameter equation below, in this order.
    const std::string hinweise[] = {
        "Es wird nicht untersucht, für welche Werte des Parameters a Lösungen existieren",
        "Sollten beim Lösen Quadrierungen vorgenommen worden sein - z.B. bei Wurzeltermen -, so liegen keine "
        "Äquivalenzumformungen vor und die errechneten Terme kommen als Lösungen u.U. nicht in Betracht"};
    // With s = 1+10^(-20) the long cubic is (x-s)^2*(x+2s): 3s^2 and 2s^3 written out give exactly
    // the typed coefficients, so s appears twice and -2s once. The cubic task repeats a double
    // root, while the parameter task lists the double zero of (x-1)^2*(x-a) once. The quadratic
    // factor in the row with three solutions is (x-1)*(x-1-2*10^(-20)): two different zeros that
    // look equal in 80 bits and must both be listed.
    const struct {
        B b;
        const char* eingabe;
        std::vector<std::string> memo;
    } faelle[] = {
        {B::berechneCardano, "x^3-2=0", {cardano, "1,25992104989487"}},
        {B::berechneCardano, "x^3-0,000000000000000000000000027=0", {cardano, "3*10^(-9)"}},
        {B::berechneCardano, "x^3-2000000000000000000000000000000000000=0", {cardano, "1259921049894,87"}},
        // roots s*(1 -+ 10^(-10)) and -2s, distinct only beyond 80 bits in the
        // coefficients
        {B::berechneCardano, "x^3-3,00000000000000000003*x+2=0", {cardano, "1,0000000001", "0,9999999999", "-2"}},
        // (x-1,00000000000000000001)*(x^2+1) multiplied out: its rational root
        {B::berechneCardano, "x^3-1,00000000000000000001*x^2+x-1,00000000000000000001=0",
         {cardano, "1,00000000000000000001"}},
        {B::berechneCardano,
         "x^3-3,0000000000000000000600000000000000000003*x+"
         "2,000000000000000000060000000000000000000600000000000000000002=0",
         {cardano, "1,00000000000000000001", "1,00000000000000000001", "-2,00000000000000000002"}},
        {B::berechneParameterLoesen, "(x-1,00000000000000000002)*(x-a)=0",
         {"Folgende 2 Lösungen wurden ermittelt:", "1,00000000000000000002", "a", hinweise[0], hinweise[1]}},
        {B::berechneParameterLoesen, "(x^2-2,00000000000000000002*x+1,00000000000000000002)*(x-a)=0",
         {"Folgende 3 Lösungen wurden ermittelt:", "1", "1,00000000000000000002", "a", hinweise[0],
          hinweise[1]}},
        {B::berechneParameterLoesen, "(x-1)^2*(x-a)=0",
         {"Folgende 2 Lösungen wurden ermittelt:", "1", "a", hinweise[0], hinweise[1]}},
    };
    // Both tasks can share the loop because aufgabe picks the solver and, for the parameter rows,
    // fixes x as the variable first.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        waehle(f.b);
        ASSERT_TRUE(baue(f.eingabe));
        aufgabe(c, m);
        EXPECT_THAT(tab.memo, ElementsAreArray(f.memo));
        EXPECT_TRUE(tab.meldungen.empty());
    }
}

// "Term vereinfachen" keeps an arc function of a periodic function, which
// is its argument only on part of the line (arcsin(sin(3)) is pi-3); the
// solver then finds every solution in its interval, and an equation that
// holds on part of the line only is not called an identity.
TEST_F(AlgebraFixture, ArcFunctionsOfPeriodicFunctionsAreNotCancelled)
{
    // Only the first three stay as typed. arcosh(cosh(x)) equals abs(x) on the whole line, so it
    // may be replaced, and sin(arcsin(x)) is x wherever arcsin is defined.
    const struct {
        const char* eingabe;
        const char* vereinfacht;
    } terme[] = {
        {"arcsin(sin(x))", "arcsin(sin(x))"},
        {"arccos(cos(x))", "arccos(cos(x))"},
        {"arctan(tan(x))", "arctan(tan(x))"},
        {"arcosh(cosh(x))", "abs(x)"},
        {"sin(arcsin(x))", "x"},
    };
    // This task returns the simplified term as text, so the rewriting can be checked apart from
    // any solver.
    waehle(B::berechneTermbaum);
    for (const auto& f : terme) {
        SCOPED_TRACE(f.eingabe);
        // aufbauen is called directly here because its return value is what is being checked; the
        // second argument names the field the text is taken to come from.
        EXPECT_EQ(m.aufbauen(f.eingabe, "LabeledEditAlgebraEingabeTerm1"), f.vereinfacht);
        EXPECT_TRUE(tab.meldungen.empty());
    }

    // From here on the effect on the equation solver is checked. If arcsin(sin(x)) were shortened
    // to x, the equation below would become x=0,5 and lose its second solution.
    waehle(B::berechneGleichungLoesen);
    ASSERT_TRUE(baue("arcsin(sin(x))=0,5"));
    aufgabe(c, m);
    // 0,5 and pi-0,5
    EXPECT_THAT(tab.memo, ElementsAreArray({"Folgende 2 Lösungen wurden ermittelt:", "0,5", "2,64159265358979"}));

    // Both hold on a stretch only: the first for x from -pi/2 to pi/2, the second for x from 0 to
    // pi. What the solver lists for them is left open; it just must not claim more than that.
    for (const char* gleichung : {"arcsin(sin(x))=x", "arccos(cos(x))-x=0"}) {
        SCOPED_TRACE(gleichung);
        ASSERT_TRUE(baue(gleichung));
        aufgabe(c, m);
        // Searching for the one word rules out every wording of the claim, with and without the
        // mention of the domain.
        for (const std::string& zeile : tab.memo)
            EXPECT_EQ(zeile.find("allgemeingültig"), std::string::npos) << zeile;
    }
}

// The simplified left side may be defined where the terms as typed are not
// (sqrt(x)^2 is x, x/x is 1): the ranges are those of the domain
// of the typed terms, bounds included where the inequality holds there; a
// solution of the associated equation outside it is no solution. The gaps
// of the right side are gaps too (1<1/x, x>1/(x-2)). At every scale.
TEST_F(AlgebraFixture, InequalityRangesLieInTheDomainOfBothSides)
{
    // Needed for the two rows in which the difference of the sides is 0 on the domain; the others
    // answer with ranges.
    const std::string imBereich = "Die Ungleichung ist in ihrem Definitionsbereich immer erfüllt";
    // For sqrt(x-1)^2<=3 the domain is x>=1 and the difference is x-4, so the range runs from 1 to
    // 4 with both ends. For x>1/(x-2) the zeros are those of x^2-2x-1, 1-√2 and 1+√2, with the gap
    // 2 between them. Numbers show up to 15 significant digits without closing zeros:
    // 2,41421356237310 is printed as 2,4142135623731.
    const std::vector<TUngleichung> faelle = {
        {"(sqrt(x))^2<1", {"Die Ungleichung ist für Werte größer oder gleich 0 und kleiner als 1 erfüllt"}},
        {"(sqrt(10^9*x))^2<1",
         {"Die Ungleichung ist für Werte größer oder gleich 0 und kleiner als 10^(-9) erfüllt"}},
        {"(sqrt(x-10^12))^2<1",
         {"Die Ungleichung ist für Werte größer oder gleich 1000000000000 und kleiner als 1000000000001 erfüllt"}},
        {"sqrt(x-1)^2<=3",
         {"Die Ungleichung ist für Werte größer oder gleich 1 und kleiner oder gleich 4 erfüllt",
          "Die Ungleichung ist (wegen des Gleichheitszeichens) für 4 erfüllt"}},
        // x = -1 solves x+1 = 0 but lies outside the domain
        {"(sqrt(x))^2>=-1", {"Die Ungleichung ist für Werte größer oder gleich 0 erfüllt"}},
        {"(sqrt(x))^2>-1", {"Die Ungleichung ist für Werte größer oder gleich 0 erfüllt"}},
        {"(sqrt(x))^2<-1", {"Die Ungleichung ist niemals erfüllt"}},
        {"sqrt(x)^2-x>=0", {imBereich, "Sie gilt für alle x mit x≥0"}},
        {"x/x>=1", {imBereich, "Sie gilt für alle x mit x≠0"}},
        {"1<1/x", {"Die Ungleichung ist für Werte größer als 0 und kleiner als 1 erfüllt"}},
        {"1<10^(-9)/x", {"Die Ungleichung ist für Werte größer als 0 und kleiner als 10^(-9) erfüllt"}},
        {"1<10^12/x", {"Die Ungleichung ist für Werte größer als 0 und kleiner als 1000000000000 erfüllt"}},
        {"x>1/(x-2)",
         {"Die Ungleichung ist für Werte größer als -0,414213562373095 und kleiner als 2 erfüllt",
          "Die Ungleichung ist für Werte größer als 2,4142135623731 erfüllt"}},
    };
    ungleichungenPruefen(faelle);
    // A separate run, so that m holds the steps of this one inequality when they are read.
    waehle(B::berechneUngleichungLoesen);
    ASSERT_TRUE(baue("(sqrt(x))^2<1"));
    aufgabe(c, m);
    // The order and the remaining steps are ignored. The point -0,001 is the bound 0 less the
    // offset 0,001 of the outer test points; the root is undefined there, so that piece is
    // rejected because of the domain and not because of a false statement.
    EXPECT_THAT(m.loesungsweg(),
                ::testing::IsSupersetOf({"Damit ergibt sich folgende Liste von Lücken, Nullstellen und Grenzen des "
                                         "Definitionsbereichs:",
                                         "Da -0,001 nicht im Definitionsbereich der Ungleichung liegt, ist sie für "
                                         "Werte kleiner als 0 nicht erfüllt"}));
}

// <> holds wherever the sides are defined and differ: where the domain has
// a bound of its own the answer lists its ranges (sqrt(x)^2<>1 holds for
// x≥0 but 1), where it has gaps only it names the places left out; R = 0
// in the whole domain never meets <>. At every scale.
TEST_F(AlgebraFixture, InequalityUnequalRespectsTheDomainOfBothSides)
{
    // First of the two lines given when only single points are left out. The second one, below,
    // lists those points.
    const std::string alle = "Die Ungleichung ist für alle Zahlen erfüllt, die weder Definitionslücken noch "
                             "Lösungen der zugehörigen Gleichung sind.";
    // Gaps and solutions follow in one ascending list, each closed by a semicolon, so "0;1;" for
    // 1/x<>1 is the gap 0 and the solution 1.
    const std::string ausser = "Somit ist die Ungleichung für alle Zahlen erfüllt, die von der/den nachfolgenden "
                               "Zahl/en verschieden sind: ";
    // In sqrt(x)^2<>-1 the associated equation has the solution -1, but it lies outside x>=0 and
    // so must not split the range. In x/x<>2 the sides are never equal, and only the gap 0 remains
    // in the list.
    const std::vector<TUngleichung> faelle = {
        {"sqrt(x)^2<>1",
         {"Die Ungleichung ist für Werte größer oder gleich 0 und kleiner als 1 erfüllt",
          "Die Ungleichung ist für Werte größer als 1 erfüllt"}},
        {"sqrt(10^9*x)^2<>1",
         {"Die Ungleichung ist für Werte größer oder gleich 0 und kleiner als 10^(-9) erfüllt",
          "Die Ungleichung ist für Werte größer als 10^(-9) erfüllt"}},
        {"sqrt(x-10^12)^2<>1",
         {"Die Ungleichung ist für Werte größer oder gleich 1000000000000 und kleiner als 1000000000001 erfüllt",
          "Die Ungleichung ist für Werte größer als 1000000000001 erfüllt"}},
        {"sqrt(x)^2<>-1", {"Die Ungleichung ist für Werte größer oder gleich 0 erfüllt"}},
        {"1/x<>1", {alle, ausser + "0;1;"}},
        {"1<>10^(-9)/x", {alle, ausser + "0;10^(-9);"}},
        {"x/x<>2", {alle, ausser + "0;"}},
        {"sqrt(x)^2<>x", {"Die Ungleichung ist nie erfüllt"}},
    };
    ungleichungenPruefen(faelle);
}

// A zero of R on an irrational bound of the domain (±√2 for sqrt(x^2-2))
// belongs to it by the kind of the bound, not by the side its rounded
// value falls on: where a radicand is 0 the terms are defined, where an
// argument of ln is 0 they are not.
TEST_F(AlgebraFixture, InequalityZerosOnIrrationalBoundsOfTheDomain)
{
    // sqrt(x^2-2)<=0 can hold only where the root is 0, which is at the two bounds, so the answer
    // is a list of values without a range. sqrt(2-x^2)*x>=0 is defined from -√2 to √2: the product
    // is negative between -√2 and 0, which leaves -√2 as a single point beside the range from 0 to
    // √2. The last two rows move the same bounds to √2*10^(-9) and √2*10^12.
    const std::vector<TUngleichung> faelle = {
        {"sqrt(x^2-2)>=0",
         {"Die Ungleichung ist für Werte kleiner oder gleich -1,4142135623731 erfüllt",
          "Die Ungleichung ist für Werte größer oder gleich 1,4142135623731 erfüllt"}},
        {"sqrt(x^2-2)<=0",
         {"Die Ungleichung ist für folgende Werte erfüllt:", "-1,4142135623731", "1,4142135623731"}},
        {"sqrt(2-x^2)*x>=0",
         {"Die Ungleichung ist (wegen des Gleichheitszeichens) für -1,4142135623731 erfüllt",
          "Die Ungleichung ist (wegen des Gleichheitszeichens) für 0 erfüllt",
          "Die Ungleichung ist für Werte größer oder gleich 0 und kleiner oder gleich 1,4142135623731 erfüllt"}},
        // no solution of R = 0: the bound alone splits the line
        {"sqrt(x-1)+1>0", {"Die Ungleichung ist für Werte größer oder gleich 1 erfüllt"}},
        {"sqrt(x^2-2*10^(-18))>=0",
         {"Die Ungleichung ist für Werte kleiner oder gleich -1,4142135623731*10^(-9) erfüllt",
          "Die Ungleichung ist für Werte größer oder gleich 1,4142135623731*10^(-9) erfüllt"}},
        {"sqrt(x^2-2*10^24)>=0",
         {"Die Ungleichung ist für Werte kleiner oder gleich -1414213562373,1 erfüllt",
          "Die Ungleichung ist für Werte größer oder gleich 1414213562373,1 erfüllt"}},
    };
    ungleichungenPruefen(faelle);
}

// Sides whose difference is of no kind the sign test handles, yet 0
// wherever it is defined (ln(x^2)-2*ln(x) is 0 for every x>0), are decided
// on their domain; a near identity is no identity and stays refused.
TEST_F(AlgebraFixture, InequalityOfSidesEqualInTheirDomain)
{
    // Expected for >= and <=, since a difference of 0 satisfies both wherever the terms are
    // defined.
    const std::string imBereich = "Die Ungleichung ist in ihrem Definitionsbereich immer erfüllt";
    // Expected for > and <>, which a difference of 0 never satisfies.
    const std::string nie = "Die Ungleichung ist nie erfüllt";
    // ln(x^2) alone is defined for every x but 0, ln(x) only for x>0. The domain is what both
    // allow, hence x>0 and not x≠0; with a shift b it becomes x>b. The bound 1/3 is printed with
    // 15 digits.
    const std::vector<TUngleichung> faelle = {
        {"ln(x^2)-2ln(x)>=0", {imBereich, "Sie gilt für alle x mit x>0"}},
        {"ln(x^2)>=2*ln(x)", {imBereich, "Sie gilt für alle x mit x>0"}},
        {"ln(x^2)-2ln(x)<=0", {imBereich, "Sie gilt für alle x mit x>0"}},
        {"ln(x^2)-2ln(x)>0", {nie}},
        {"ln(x^2)-2ln(x)<>0", {nie}},
        {"ln((10^(-9)*x)^2)-2*ln(10^(-9)*x)>=0", {imBereich, "Sie gilt für alle x mit x>0"}},
        // the square of a shifted x, multiplied out before the proof
        {"ln((x-10^(-9))^2)-2ln(x-10^(-9))>=0", {imBereich, "Sie gilt für alle x mit x>10^(-9)"}},
        {"ln((x-1)^2)-2ln(x-1)>=0", {imBereich, "Sie gilt für alle x mit x>1"}},
        {"ln((x-10^12)^2)>=2*ln(x-10^12)", {imBereich, "Sie gilt für alle x mit x>1000000000000"}},
        {"ln((x-1/3)^2)-2ln(x-1/3)<=0", {imBereich, "Sie gilt für alle x mit x>0,333333333333333"}},
        {"ln((x-10^12)^2)-2ln(x-10^12)>0", {nie}},
        {"ln((x-1/3)^2)<>2ln(x-1/3)", {nie}},
    };
    ungleichungenPruefen(faelle);
    // In the first two the factor differs from 2 by 10^(-20), in the third the shift differs by
    // 10^(-8) beside 10^12. The difference is then small but not 0, so a proof by rounded values
    // would wrongly accept them.
    for (const char* fast : {"ln(x^2)-2,00000000000000000001*ln(x)>=0",
                             "ln((x-1)^2)-2,00000000000000000001*ln(x-1)>=0",
                             "ln((x-10^12)^2)-2*ln(x-1000000000000,00000001)>=0"}) {
        SCOPED_TRACE(fast);
        waehle(B::berechneUngleichungLoesen);
        ASSERT_TRUE(baue(fast));
        // Cleared after building, so that the comparison below sees only what the calculation
        // itself reports.
        tab.meldungen.clear();
        aufgabe(c, m);
        EXPECT_THAT(tab.meldungen, ElementsAreArray({"Die Ungleichung enthält unzulässige Terme"}));
        // A refusal must not leave half a result behind: either the memo has lines or there is a
        // message.
        EXPECT_TRUE(tab.memo.empty());
    }
}

// A bound of the domain that only leaves out a point (the zero of the
// argument of ln((x-b)^2), here as e^(ln((x-b)^2))) is a gap by its kind,
// also 10^(-12) of its size beside the bound of a radicand: the point is
// never counted to a range it is tested with. <> lists the ranges where
// the domain has a bound of its own, also one that solves R = 0.
TEST_F(AlgebraFixture, InequalityGapBesideABoundOfTheDomain)
{
    // The first factor is (x-l)^2+1 where it is defined, so it is at least 1 and the product can
    // be 0 only through the root, at the bound. That makes the bound the single solution of <=0,
    // while the gap l, where ln would get 0, lies a little to the right of it.
    const struct {
        const char* eingabe;
        // The zero of the radicand, which is also the only solution.
        const char* grenze;
        // The point left out, written as the program prints it, because it is searched for as text
        // in the steps.
        const char* luecke;
    } faelle[] = {
        {"(e^(ln((x-2)^2))+1)*sqrt(x-1)<=0", "1", "2"},
        {"(e^(ln((x-1-10^(-12))^2))+1)*sqrt(x-1)<=0", "1", "1,000000000001"},
        {"(e^(ln((x-10^12-1)^2))+1)*sqrt(x-10^12)<=0", "1000000000000", "1000000000001"},
        {"(e^(ln((x-10^(-9)-10^(-21))^2))+1)*sqrt(x-10^(-9))<=0", "10^(-9)", "1,000000000001*10^(-9)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const std::string g = f.grenze;
        const std::string l = f.luecke;
        waehle(B::berechneUngleichungLoesen);
        ASSERT_TRUE(baue(f.eingabe));
        tab.meldungen.clear();
        aufgabe(c, m);
        // One line and no range: to the right of the bound the product is positive on both sides
        // of the gap.
        EXPECT_THAT(tab.memo, ElementsAreArray({"Die Ungleichung ist (wegen des Gleichheitszeichens) für " + g +
                                                " erfüllt"}));
        const std::vector<std::string> weg = m.loesungsweg();
        // This heading names gaps and zeros but no bounds of the domain. In these cases the bound
        // is itself a zero of the product, unlike the bound 0 of (sqrt(x))^2<1, whose heading
        // mentions bounds too.
        EXPECT_THAT(weg, ::testing::Contains("Damit ergibt sich folgende Liste von Lücken bzw. Nullstellen:"));
        // Every step is searched, also those about pieces where the inequality does not hold,
        // because a range that includes the gap would be wrong there as well.
        for (const std::string& zeile : weg) {
            EXPECT_EQ(zeile.find("kleiner oder gleich " + l), std::string::npos) << zeile;
            EXPECT_EQ(zeile.find("größer oder gleich " + l), std::string::npos) << zeile;
        }
        EXPECT_THAT(tab.meldungen, ::testing::IsEmpty());
    }

    // The ranges begin with "größer als 1" although 1 belongs to the domain, because the product
    // is 0 there and <> excludes it. In sqrt(x-1)*x/x the gap 0 lies outside x>=1 and leaves no
    // trace. The last row asks for >0 and gets the same ranges as <>0, since the product is never
    // negative.
    const std::vector<TUngleichung> ungleich = {
        {"(e^(ln((x-2)^2))+1)*sqrt(x-1)<>0",
         {"Die Ungleichung ist für Werte größer als 1 und kleiner als 2 erfüllt",
          "Die Ungleichung ist für Werte größer als 2 erfüllt"}},
        {"(e^(ln((x-1-10^(-12))^2))+1)*sqrt(x-1)<>0",
         {"Die Ungleichung ist für Werte größer als 1 und kleiner als 1,000000000001 erfüllt",
          "Die Ungleichung ist für Werte größer als 1,000000000001 erfüllt"}},
        {"sqrt(x-1)*x/x<>0", {"Die Ungleichung ist für Werte größer als 1 erfüllt"}},
        {"(x-1)*sqrt(x-1)*(x-2)/(x-2)<>0",
         {"Die Ungleichung ist für Werte größer als 1 und kleiner als 2 erfüllt",
          "Die Ungleichung ist für Werte größer als 2 erfüllt"}},
        {"(e^(ln((x-1-10^(-12))^2))+1)*sqrt(x-1)>0",
         {"Die Ungleichung ist für Werte größer als 1 und kleiner als 1,000000000001 erfüllt",
          "Die Ungleichung ist für Werte größer als 1,000000000001 erfüllt"}},
    };
    ungleichungenPruefen(ungleich);
}

// The zeros -2 and 2 cut the line into three pieces, each decided at one point: 0,001 outside the
// outer zeros, giving -2,001 and 2,001, and the middle 0 between them. The rejected middle piece
// includes both ends, because 4>4 is false as well.
TEST_F(AlgebraFixture, InequalityWorkedSolutionTestsEachPiece)
{
    waehle(B::berechneUngleichungLoesen);
    ASSERT_TRUE(baue("x^2>4"));
    c.calcUngleichungloesen(m);
    const std::vector<std::string> schritte = m.loesungsweg();
    // Covers the three opening steps and the three closing ones that are read below; with fewer,
    // the indices or end() - 3 would leave the vector.
    ASSERT_GE(schritte.size(), 6u);
    EXPECT_EQ(schritte[0], "");
    EXPECT_EQ(schritte[1], "Definitionslücken existieren nicht oder konnten nicht bestimmt werden");
    EXPECT_EQ(schritte[2], "Nun werden die Lösungen der ggf. vereinfachten zugehörigen Gleichung bestimmt");
    // Taken from the end, so the steps that solve the associated equation in between may change in
    // number.
    const std::vector<std::string> ende(schritte.end() - 3, schritte.end());
    EXPECT_THAT(ende, ElementsAreArray({
                          "Da sich für -2,001 eine wahre Aussage ergibt, ist die Ungleichung für Werte kleiner als "
                          "-2 erfüllt",
                          "Da sich für 0 keine wahre Aussage ergibt, ist die Ungleichung für Werte größer oder "
                          "gleich -2 und kleiner oder gleich 2 nicht erfüllt",
                          "Da sich für 2,001 eine wahre Aussage ergibt, ist die Ungleichung für Werte größer als 2 "
                          "erfüllt",
                      }));
}

// Inputs the inequality task must turn down with exactly one message and without any result line.
TEST_F(AlgebraFixture, InequalityRefusals)
{
    // The first row has no relation sign at all. The other two are inequalities, but sin(x) beside
    // 1/x and 2^x do not belong to the kinds of term the sign test can handle.
    const struct {
        const char* eingabe;
        const char* meldung;
    } faelle[] = {
        {"x^2+1", "Keine Ungleichung vorhanden"},
        // also as one fraction, (x*sin(x)+1)/x, of no admissible kind
        {"sin(x)+1/x>0", "Die Ungleichung enthält unzulässige Terme"},
        {"2^x>3", "Die Ungleichung enthält unzulässige Terme"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        waehle(B::berechneUngleichungLoesen);
        ASSERT_TRUE(baue(f.eingabe));
        // Must come before the calculation, because every row is compared with a list of exactly
        // one message.
        tab.meldungen.clear();
        c.calcUngleichungloesen(m);
        EXPECT_THAT(tab.meldungen, ElementsAreArray({f.meldung}));
        EXPECT_TRUE(tab.memo.empty());
    }
}

// Needs no fixture, as the three functions are static and depend on their arguments alone. They
// supply the points at which an inequality is tried, so a point that falls on a zero or beyond the
// next one would decide the wrong piece.
TEST(Pruefpunkte, StayInsideTheirPieceAlsoForHugeValues)
{
    // The large values show why a fixed step is not enough: in 80-bit numbers the neighbours of
    // 10^20 are 8 apart, so 10^20-0,001 is 10^20 again. The step therefore has to grow with the
    // size of x. Zero is included because a purely relative step would vanish there.
    for (long double x : {0.0L, 1.0L, -3.5L, 1e20L, -1e25L}) {
        SCOPED_TRACE(static_cast<double>(x));
        EXPECT_LT(TCalculator::vorPunkt(x), x);
        EXPECT_GT(TCalculator::nachPunkt(x), x);
    }
    // For moderate values the offset is exactly 0,001, and the worked solutions print it, as in
    // -2,001.
    EXPECT_EQ(TCalculator::vorPunkt(2), 2 - 0.001L);
    // Between two boundaries the midpoint is used. From 1 the outer offset would lead to 1,001 and
    // jump over 1,0005.
    EXPECT_EQ(TCalculator::zwischenPunkt(1, 1.0005L), 1.00025L);
}

// The equation is (x-a)^2=1 with the solutions a+1 and a-1. Only their number is checked here and
// not how they are written.
TEST_F(AlgebraFixture, EquationWithParameter)
{
    waehle(B::berechneParameterLoesen);
    ASSERT_TRUE(baue("x^2-2a*x+a^2-1=0"));
    bool mitParameter = true;
    // Called directly and not through aufgabe, so that the parameter found can be looked at before
    // the solver runs.
    ASSERT_TRUE(m.variableUndParameter(*m.termTree, "x", mitParameter));
    // With x named as the variable, the one other letter in the equation is recorded in the tree
    // as the parameter.
    EXPECT_EQ(m.termTree->parameter, 'a');
    c.calcParameterGleichungLoesen(m);
    // Must be fatal, because the index size() - 2 below would wrap around on an empty memo.
    ASSERT_GE(tab.memo.size(), 3u);
    EXPECT_EQ(tab.memo[0], "Folgende 2 Lösungen wurden ermittelt:");
    // Counted from the end: the two notes close the output, whatever number of solutions precedes
    // them.
    EXPECT_EQ(tab.memo[tab.memo.size() - 2],
              "Es wird nicht untersucht, für welche Werte des Parameters a Lösungen existieren");
}

// The rows are refused for different reasons: no name given, a name of two letters, a letter that
// does not occur, and a second parameter b beside a. The equations themselves can all be built.
TEST_F(AlgebraFixture, SolutionVariableAndParameterAreChecked)
{
    const struct {
        const char* eingabe;
        const char* variable;
        const char* meldung;
    } faelle[] = {
        {"x^2=a", "", "Es wurde keine Lösungs- bzw. Funktionsvariable angegeben"},
        {"x^2=a", "xy", "Unzulässige Lösungs- bzw. Funktionsvariablenbezeichnung"},
        {"y^2=a", "x",
         "Die festgelegte Lösungs- bzw. Funktionsvariable kommt im eingegebenen Term/in der eingegebenen Gleichung "
         "nicht vor"},
        {"x^2=a+b", "x", "Im Term müssen genau eine Lösungs- bzw. Funktionsvariable und genau ein Parameter vorkommen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        waehle(B::berechneParameterLoesen);
        ASSERT_TRUE(baue(f.eingabe));
        // Cleared after building, so only the message of the variable check counts.
        tab.meldungen.clear();
        bool mitParameter = true;
        // The false result tells the caller not to start the solver, and aufgabe relies on it in
        // the same way.
        EXPECT_FALSE(m.variableUndParameter(*m.termTree, f.variable, mitParameter));
        EXPECT_THAT(tab.meldungen, ElementsAreArray({f.meldung}));
    }
}

// ---- Number theory ----

TEST_F(AlgebraFixture, PrimeFactorsGcdAndDivisors)
{
    // Worked rows: 6*(10^8+7) and 4*(10^8+7) share 2*(10^8+7)=200000014, and their smallest common
    // multiple is 12*(10^8+7)=1200000084. For 10^9+1 and 10^9-1 the gcd is 1 and the multiple is
    // the full product 10^18-1, all 18 digits of it. In the last gcd row 6*1E2 is 600 and 1,5e1*2
    // is 30.
    const struct {
        B b;
        // The two input fields. Depending on the task, the second one holds the other number, the
        // upper end of an interval or nothing.
        const char* eins;
        const char* zwei;
        std::string ergebnis1;
        std::string ergebnis2;
        // The layout counts as well: divisors come four to a line with two tabs between them and
        // without 1 and the number itself, primes eight to a line with one tab. Tasks that answer
        // only in the result fields expect no lines.
        std::vector<std::string> memo;
    } faelle[] = {
        {B::berechnePrimZerlegung, "360", "", "360=2^3*3^2*5", "", {}},
        {B::berechnePrimZerlegung, "2", "", "2=2", "", {}},
        {B::berechnePrimZerlegung, "3", "", "3 ist eine Primzahl", "", {}},
        {B::berechnePrimZerlegung, "1024", "", "1024=2^10", "", {}},
        {B::berechnePrimZerlegung, "9", "", "9=3^2", "", {}},
        {B::berechnePrimZerlegung, "77", "", "77=7*11", "", {}},
        {B::berechnePrimZerlegung, "999999999999989", "", "999999999999989 ist eine Primzahl", "", {}},
        // Numbers of 16 and more digits keep all of them.
        {B::berechnePrimZerlegung, "10^15", "", "1000000000000000=2^15*5^15", "", {}},
        // Typed terms are read exactly up to the bound.
        {B::berechnePrimZerlegung, "10^15-1", "", "999999999999999=3^3*31*37*41*271*2906161", "", {}},
        {B::berechnePrimZerlegung, "2*(10^15-3)/2", "", "999999999999997=599*2131*3733*209861", "", {}},
        {B::berechneGgtKgV, "6*(10^8+7)", "4*(10^8+7)", "200000014", "1200000084", {}},
        {B::berechneGgtKgV, "84", "126", "42", "252", {}},
        {B::berechneGgtKgV, "12", "18", "6", "36", {}},
        {B::berechneGgtKgV, "1000000001", "999999999", "1", "999999999999999999", {}},
        // E notation is a number inside a term as well.
        {B::berechneGgtKgV, "6*1E2", "1,5e1*2", "30", "600", {}},
        {B::berechneTeiler, "36", "", "", "", {"2\t\t3\t\t4\t\t6", "9\t\t12\t\t18"}},
        {B::berechneTeiler, "2", "", "", "", {"2 ist eine Primzahl"}},
        {B::berechnePrim, "2", "2", "Im angegebenen Intervall gibt es 1 Primzahl/en", "", {"2"}},
        {B::berechnePrim, "90", "96", "Im angegebenen Intervall gibt es 0 Primzahl/en", "", {}},
        {B::berechnePrim, "2", "30", "Im angegebenen Intervall gibt es 10 Primzahl/en", "",
         {"2\t3\t5\t7\t11\t13\t17\t19", "23\t29"}},
    };
    for (const auto& f : faelle) {
        // The std::string is needed because two C strings cannot be joined with +.
        SCOPED_TRACE(std::string(f.eins) + " " + f.zwei);
        waehle(f.b);
        // Both fields are written in every pass, the second one even when it is empty, so that no
        // input of the previous row remains.
        tab.texte["LabeledEditAlgebraEingabeTerm1"] = f.eins;
        tab.texte["LabeledEditAlgebraEingabeTerm2"] = f.zwei;
        zahlAufgabe(c, m);
        // The two result names differ in the case of their letter t, Ergebnisterm1 and
        // ErgebnisTerm2; keep them as they are written here.
        EXPECT_EQ(tab.text("LabeledEditAlgebraErgebnisterm1"), f.ergebnis1);
        EXPECT_EQ(tab.text("LabeledEditAlgebraErgebnisTerm2"), f.ergebnis2);
        EXPECT_THAT(tab.memo, ElementsAreArray(f.memo));
        EXPECT_TRUE(tab.meldungen.empty());
    }
}

// Covers the limits of each task: 10^15 for factors and gcd, 2147483647 for divisors, 10^6 for an
// interval of primes. A double near 10^15 moves in steps of 0,125, so 10^15-0,0001 would turn into
// 10^15 and pass. This is why such input has to be judged by its exact value.
TEST_F(AlgebraFixture, NumberTheoryRefusesBadInput)
{
    // Whole in 80 bits, but not whole, and too large to be read exactly.
    static const std::string fastEins = "1," + std::string(98, '0') + "1^20000";
    const struct {
        B b;
        // Only a pointer is kept, so a string such as fastEins has to live as long as the table
        // does.
        const char* eins;
        const char* zwei;
        std::string meldung;
    } faelle[] = {
        {B::berechnePrimZerlegung, "1", "",
         "Es darf nur eine natürliche Zahl größer als 1 und nicht größer als 10^15 eingegeben werden"},
        {B::berechnePrimZerlegung, "2,5", "",
         "Es darf nur eine natürliche Zahl größer als 1 und nicht größer als 10^15 eingegeben werden"},
        {B::berechnePrimZerlegung, "a", "",
         "Die Eingabe bei \"Zu zerlegende natürliche Zahl\" darf keine Variable enthalten"},
        {B::berechnePrim, "2", "1000001",
         "Bis muss eine natürliche Zahl nicht kleiner als von und nicht größer als 10^6 sein"},
        {B::berechnePrim, "1", "10", "Von muss eine natürliche Zahl größer als 1 und nicht größer als 10^6 sein"},
        // Not whole, though binary arithmetic rounds it to a whole number.
        {B::berechnePrimZerlegung, "10^15-0,0001", "",
         "Es darf nur eine natürliche Zahl größer als 1 und nicht größer als 10^15 eingegeben werden"},
        {B::berechnePrimZerlegung, "999999999999999+0,00001", "",
         "Es darf nur eine natürliche Zahl größer als 1 und nicht größer als 10^15 eingegeben werden"},
        {B::berechnePrimZerlegung, "999999999999999,5", "",
         "Es darf nur eine natürliche Zahl größer als 1 und nicht größer als 10^15 eingegeben werden"},
        {B::berechnePrimZerlegung, "10^15+1/3", "",
         "Es darf nur eine natürliche Zahl größer als 1 und nicht größer als 10^15 eingegeben werden"},
        // Just above the bound, in any form.
        {B::berechnePrimZerlegung, "1000000000000001", "",
         "Es darf nur eine natürliche Zahl größer als 1 und nicht größer als 10^15 eingegeben werden"},
        {B::berechnePrimZerlegung, "10^15+1", "",
         "Es darf nur eine natürliche Zahl größer als 1 und nicht größer als 10^15 eingegeben werden"},
        {B::berechneGgtKgV, "10^15+1", "5",
         "Es darf im ersten Feld nur eine natürliche Zahl nicht größer als 10^15 eingegeben werden"},
        {B::berechneTeiler, "2^31-1/2", "",
         "Es darf nur eine natürliche Zahl größer als 1 und nicht größer als 2147483647 eingegeben werden"},
        {B::berechneTeiler, "2147483648", "",
         "Es darf nur eine natürliche Zahl größer als 1 und nicht größer als 2147483647 eingegeben werden"},
        {B::berechnePrimZerlegung, fastEins.c_str(), "",
         "Es darf nur eine natürliche Zahl größer als 1 und nicht größer als 10^15 eingegeben werden"},
        {B::berechneGgtKgV, fastEins.c_str(), "6",
         "Es darf im ersten Feld nur eine natürliche Zahl nicht größer als 10^15 eingegeben werden"},
        {B::berechneGgtKgV, "12", "0",
         "Es darf im zweiten Feld nur eine natürliche Zahl nicht größer als 10^15 eingegeben werden"},
        {B::berechneGgtKgV, "1000000000000000", "999999999999999",
         "Es können nicht alle signifikanten Ziffern des Produkts der beiden Zahlen bestimmt werden, deshalb wird "
         "das kgV nicht berechnet"},
    };
    // The last row must stay last, because the check after the loop reads the result it leaves
    // behind. Its numbers 10^15 and 10^15-1 are neighbours and so have the gcd 1, while their
    // product has about 30 digits.
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.eins) + " " + f.zwei);
        waehle(f.b);
        // Here the messages are cleared before the fields are filled; no term is built in between,
        // so nothing else can add one.
        tab.meldungen.clear();
        tab.texte["LabeledEditAlgebraEingabeTerm1"] = f.eins;
        tab.texte["LabeledEditAlgebraEingabeTerm2"] = f.zwei;
        zahlAufgabe(c, m);
        EXPECT_THAT(tab.meldungen, ElementsAreArray({f.meldung}));
    }
    // The gcd of a too large product is shown all the same.
    EXPECT_EQ(tab.text("LabeledEditAlgebraErgebnisterm1"), "1");
}

// Runs the step by step mode to its end, with each wait answered at once, and checks the number of
// stops as well as the text.
TEST_F(AlgebraFixture, PrimeFactorDemonstrationWaitsForEachStep)
{
    waehle(B::berechnePrimZerlegung);
    tab.texte["LabeledEditAlgebraEingabeTerm1"] = "360";
    m.demo = true;
    // Stands in for the user pressing on: it is called at each wait and sets the flag that lets
    // the demonstration continue. Nothing else in this test sets it.
    dienste.beimWarten = [this](int) { m.weiter = true; };
    c.calcPrimfaktoren(m);
    EXPECT_EQ(dienste.anzahlWarten, 4); // 2^3, 3^2, 5 and the end
    EXPECT_EQ(tab.text("LabeledEditAlgebraErgebnisterm1"), "360=2^3*3^2*5");
    // Covers the indices 0 to 2 and makes sure that back() is a line after them.
    ASSERT_GE(tab.memo.size(), 4u);
    // 360 is 8*45, so 2 divides it three times and 45 remains. The final line quotes the root of
    // this 45 and not that of 360.
    EXPECT_EQ(tab.memo[0], "360 kann 3-mal ganzzahlig durch 2 dividiert werden.");
    EXPECT_EQ(tab.memo[1], "Also enthält 360 den Faktor 2^3");
    EXPECT_EQ(tab.memo[2], "360 wird durch 2^3 geteilt. Man erhält: 45");
    EXPECT_EQ(tab.memo.back(),
              "Das Verfahren wird beendet, da die auszuprobierenden Teiler die Grenze von sqrt(45)=6,70820393249937 "
              "überschritten haben.");
}

// Ending the demonstration must stop the explanation but not the calculation. 84 mod 126 is 84,
// then 126 mod 84 is 42, and 84 mod 42 is 0: the gcd is 42 and the multiple 84*126/42=252,
// although only the first of these steps is shown.
TEST_F(AlgebraFixture, EndedDemonstrationStopsWaitingAndStillGivesTheResult)
{
    waehle(B::berechneGgtKgV);
    tab.texte["LabeledEditAlgebraEingabeTerm1"] = "84";
    tab.texte["LabeledEditAlgebraEingabeTerm2"] = "126";
    m.demo = true;
    // "Beenden" (or closing the window) at the first wait.
    dienste.beimWarten = [this](int) { m.demonstrationBeenden(); };
    c.calcGgtkgV(m);
    // Exactly one wait: after the end has been asked for, the remaining steps must run through
    // without stopping.
    EXPECT_EQ(dienste.anzahlWarten, 1);
    EXPECT_THAT(tab.memo, ElementsAreArray({"Es wird der Rest bei der ganzzahligen Division von 84 und 126 bestimmt.",
                                            "Da der Rest 84 ist, wird das Verfahren mit 126 und 84 fortgesetzt."}));
    EXPECT_EQ(tab.text("LabeledEditAlgebraErgebnisterm1"), "42");
    EXPECT_EQ(tab.text("LabeledEditAlgebraErgebnisTerm2"), "252");
}

// ---- Terms ----

TEST_F(AlgebraFixture, ParseErrorIsShownWithThePlaceSelected)
{
    waehle(B::berechneTermbaum);
    // The plus sign has no right operand. baue returns false and also reports the error, so the
    // caller needs no message of its own.
    EXPECT_FALSE(baue("x^2+"));
    ASSERT_EQ(tab.meldungen.size(), 1u);
    // rfind with position 0 tests whether the message begins with this text; the place and the
    // reason after it are left open.
    EXPECT_EQ(tab.meldungen[0].rfind("(Fehler) an der Stelle ", 0), 0u) << tab.meldungen[0];
    // One error selects one place in one field; the size must be certain before the entry is read.
    ASSERT_EQ(tab.auswahl.size(), 1u);
    EXPECT_EQ(std::get<0>(tab.auswahl[0]), "LabeledEditAlgebraEingabeTerm1");
    EXPECT_EQ(std::get<2>(tab.auswahl[0]), 3);
}

TEST_F(AlgebraFixture, TermTasksShowTheirPartsOrRefuse)
{
    // An empty meldung marks a row that must succeed. In the first row the numerator is
    // (x+1)*(x+2), so the division comes out even and the second field says that no fractional
    // part exists. The refused rows leave the result fields unchecked.
    const struct {
        B b;
        const char* eingabe;
        std::string eins;
        std::string zwei;
        std::string meldung;
    } faelle[] = {
        {B::berechneDivision, "(x^2+3x+2)/(x+1)", "x+2", "Es existiert kein gebrochen rationaler Anteil", ""},
        {B::berechneDivision, "x/(x^2+1)", "", "", "Der Zählergrad darf nicht kleiner als der Nennergrad sein"},
        {B::berechneDivision, "sin(x)", "", "", "Der Term ist nicht gebrochen rational"},
        {B::berechnePartialBruch, "1/(x^3-x)", "", "", "Der Nennergrad muss 2 sein"},
        {B::berechneFaktorisieren, "x^2-1", "(x-1)*(x+1)", "", ""},
        {B::berechneFaktorisieren, "1/x+1/(x+1)", "", "",
         "Eine Zerlegung wird nur für ganz oder gebrochen rationale (Produkt-)Terme durchgeführt - (keine Summen "
         "von gebrochen rationalen Termen)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        waehle(f.b);
        // Cleared before building, unlike in the inequality tests, so a message raised while the
        // term is built would also fail the row.
        tab.meldungen.clear();
        ASSERT_TRUE(baue(f.eingabe));
        // These tasks are methods of m itself and not of the calculator. The default branch serves
        // the factorising rows, so a row for another task needs a case of its own.
        switch (f.b) {
        case B::berechneDivision: m.division(); break;
        case B::berechnePartialBruch: m.partialZerlegung(); break;
        default: m.faktorisieren(false); break;
        }
        // Splits the rows into results and refusals, so a row cannot expect both.
        if (f.meldung.empty()) {
            EXPECT_TRUE(tab.meldungen.empty());
            EXPECT_EQ(tab.text("LabeledEditAlgebraErgebnisterm1"), f.eins);
            EXPECT_EQ(tab.text("LabeledEditAlgebraErgebnisTerm2"), f.zwei);
        } else {
            EXPECT_THAT(tab.meldungen, ElementsAreArray({f.meldung}));
        }
    }
}

// The order of the two tasks matters: the field for the solution variable is first shown for the
// parameter task and must then be hidden again by the next choice, which a test of the second task
// alone would not reveal.
TEST_F(AlgebraFixture, TaskSetUpShowsItsControls)
{
    waehle(B::berechneParameterLoesen);
    EXPECT_TRUE(tab.sichtbar("LabeledEditLoesungsVariable"));
    EXPECT_FALSE(tab.sichtbar("GroupBoxAlgebraZahlAusgabeWahl"));
    EXPECT_EQ(tab.beschriftungen["LabeledEditAlgebraEingabeTerm1"], "Eingabe Gleichung");
    waehle(B::berechneTermbaum);
    EXPECT_FALSE(tab.sichtbar("LabeledEditLoesungsVariable"));
    // Checked by name in a loop, with the name added to the failure message because all four share
    // one line.
    for (const char* n : {"ImageAlgebra", "GroupBoxTermAuswahl", "GroupBoxOptionenAlgebra", "BitBtnAlgebraDemo"})
        EXPECT_TRUE(tab.sichtbar(n)) << n;
    // The button for clearing the tree must be inactive at this point, when the task has been
    // chosen but no term has been built yet.
    EXPECT_FALSE(tab.aktivitaet["BitBtnTermBaumLoeschen"]);
}

}  // namespace test_calcUnitTest

