// The transforming solvers reached through solve: root equations
// (squaring with the check), cleared denominators, power equations with
// equal exponents, exponential and logarithmic equations; and zerlegen.

#include "symbolic/solvetermclss.h"

#include "solvetermclssTestHilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace test_solvetermclss_umformenTest {

namespace {

using P = TSolveTermTreePruefer;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Zeilen = std::vector<std::string>;
// Every solve and getterm in these tests gets this number form, because the expected terms and
// step lines are compared as exact text.
constexpr TZahlDarstellung bruch = TZahlDarstellung::alsBruch;

// Plain copies of what one solve leaves in the tree, so a test can look at the result without
// holding the tree.
struct Geloest {
    std::vector<long double> loesungen;
    int fehler = 0;
    Zeilen zeilen;
    bool quadriert = false;
};

// Builds the equation, solves it and copies the results out. The braces fill Geloest by position,
// so their order must follow the order of its fields.
Geloest loesen(const std::string& gleichung)
{
    auto t = gebaut(gleichung);
    t->solve(false, bruch);
    return {werte(t->loesungsListe), t->solveTermTreeError.number, zeilen(t->solveRegelliste),
            P::quadriert(*t)};
}

// One table row. Leaving out the third value demands a solve without error, so an empty list alone
// means "solved, and there is no solution"; a row that expects a failure names the error number as
// well.
struct Fall {
    const char* gleichung;
    std::vector<long double> loesungen;
    int fehler = 0;
};

// Solutions are compared index by index, so a row must list them in the order in which solve
// leaves them, for example -1/3 before 1.
void pruefen(const Fall& f)
{
    SCOPED_TRACE(f.gleichung);
    const Geloest g = loesen(f.gleichung);
    EXPECT_EQ(g.fehler, f.fehler);
    // A fatal check, since the loop below indexes both vectors. It leaves only this function, so
    // the remaining rows of a table still run.
    ASSERT_EQ(g.loesungen.size(), f.loesungen.size());
    for (std::size_t i = 0; i < g.loesungen.size(); ++i)
        EXPECT_NEAR(static_cast<double>(g.loesungen[i]), static_cast<double>(f.loesungen[i]), 1e-9);
}

} // namespace

// --- roots and denominators --------------------------------------------------------------

TEST(Wurzelgleichung, SolutionSets)
{
    // Several rows gain a false root by squaring. x+sqrt(x)-6=0 leads to x=(6-x)^2 with the roots
    // 4 and 9, but 9+3-6 is 6, so only 4 stays. sqrt(x+2)=x leads to x^2-x-2=0 with 2 and -1, and
    // -1 fails because a root is not negative.
    const Fall faelle[] = {
        {"sqrt(x+3)=x-3", {6}},
        {"x+sqrt(x)-6=0", {4}},
        {"sqrt(x+1)=0", {-1}},
        {"sqrt(x)+sqrt(x+5)=5", {4}},
        {"sqrt(2*x+1)=sqrt(x+4)", {3}},
        {"(x+1)^0,5=2", {3}},
        {"sqrt(x)=-2", {}},
        {"sqrt(x+2)=x", {2}},
    };
    for (const Fall& f : faelle)
        pruefen(f);
}

TEST(Wurzelgleichung, SquaringIsShownAndTheExtraneousRootDroppedWithALine)
{
    // Squaring gives x^2-6*x+9=x+3, so x^2-7*x+6=0 with the roots 1 and 6. For x=1 the sides are 2
    // and -2, for x=6 both are 3.
    const Geloest g = loesen("sqrt(x+3)=x-3");
    EXPECT_TRUE(g.quadriert);
    // IsSupersetOf ignores order and further lines: each text must occur, but its place among the
    // steps is not fixed here.
    EXPECT_THAT(g.zeilen, IsSupersetOf({
                              "Auf beiden Seiten wird -sqrt(x+3) addiert und die Gleichung wird "
                              "umgeformt.",
                              "Man erhält: -x+3=-sqrt(x+3)",
                              "Beide Seiten werden quadriert: (-x+3)^2=(-sqrt(x+3))^2",
                              "Da das Quadrieren keine Äquivalenzumformung ist, muss eine Probe "
                              "durchgeführt werden.",
                              "1 ist keine Lösung von sqrt(x+3)=x-3",
                              "Daher entfällt 1 als Lösung",
                              "6 erfüllt die Gleichung sqrt(x+3)=x-3",
                          }));
    // A root alone on the left is squared at once, nothing is moved.
    const Geloest allein = loesen("sqrt(x+1)=0");
    EXPECT_TRUE(allein.quadriert);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test.
    EXPECT_TRUE(std::none_of(allein.zeilen.begin(), allein.zeilen.end(), [](const std::string& z) {
        return z.rfind("Auf beiden Seiten wird", 0) == 0;
    }));
}

// Only the squaring flag is checked here, not the solutions. The exponents 0,5 and (1/2) must both
// count as a root, while 0,25 must not lead to squaring.
TEST(Wurzelgleichung, RootTermsAreSqrtOrTheExponentOneHalf)
{
    struct Teil {
        const char* term;
        bool wurzel;
    };
    for (const Teil& t : {Teil{"x+(x+1)^0,5=5", true}, Teil{"x+(x+1)^(1/2)=5", true},
                          Teil{"x+(x+1)^0,25=5", false}}) {
        SCOPED_TRACE(t.term);
        EXPECT_EQ(loesen(t.term).quadriert, t.wurzel);
    }
}

TEST(NennerBeseitigen, DenominatorsAreClearedAndTheirZerosExcluded)
{
    // The first row becomes 2*x=x^2-1, hence 1-sqrt(2) and 1+sqrt(2); the second becomes
    // 2*x+1=x^2+x. In the third the cleared equation gives x=2, which is a zero of the
    // denominator, so nothing remains.
    const Fall faelle[] = {
        {"1/(x-1)+1/(x+1)=1", {1 - std::sqrt(2.0L), 1 + std::sqrt(2.0L)}},
        {"1/x+1/(x+1)=1", {(1 - std::sqrt(5.0L)) / 2, (1 + std::sqrt(5.0L)) / 2}},
        {"x/(x-2)=2/(x-2)", {}},
        {"3/(x+2)=1", {1}},
    };
    for (const Fall& f : faelle)
        pruefen(f);
    const Geloest g = loesen("1/(x-1)+1/(x+1)=1");
    EXPECT_THAT(g.zeilen, Contains("mit (x-1)*(x+1) und Kürzen:"));
    // x = 2 makes a denominator 0: the check removes it with its reason.
    EXPECT_THAT(loesen("x/(x-2)=2/(x-2)").zeilen, Contains("einer Division durch 0"));
}

// --- power equations with equal exponents -------------------------------------------------

TEST(Potenzgleichung, EqualExponentsOnBothSides)
{
    // An even exponent allows two cases: x+1=2*x gives 1 and x+1=-2*x gives -1/3. The odd exponent
    // 3 allows one, x+1=2*x. With factors 3 and -5 the left side is never negative and the right
    // never positive, and they are not 0 for the same x. In the last row the 5 on both sides must
    // drop out first.
    const Fall faelle[] = {
        {"(x+1)^2=(2*x)^2", {-1.0L / 3, 1}},
        {"(x+1)^3=8*x^3", {1}},
        {"3*(x+1)^2=-5*x^2", {}},
        {"(x-1)^2+5=(2*x+1)^2+5", {-2, 0}},
    };
    for (const Fall& f : faelle)
        pruefen(f);
}

TEST(Potenzgleichung, TheLinesOfTheCases)
{
    const Geloest gleich = loesen("(x+1)^2=(2*x)^2");
    EXPECT_THAT(gleich.zeilen,
                IsSupersetOf({"Es handelt sich um eine Potenzgleichung",
                              "Da die Vorfaktoren gleich und die Exponenten gleich und gerade sind,",
                              "müssen die Basen bis auf das Vorzeichen gleich sein."}));
    const Geloest verschieden = loesen("3*(x+1)^2=-5*x^2");
    EXPECT_THAT(verschieden.zeilen,
                IsSupersetOf({"Da die Exponenten gerade sind und die Vorfaktoren verschiedenes "
                              "Vorzeichen haben,",
                              "gibt es keine Lösung"}));
    // An equation recognised as having no solution is a result and not an error, unlike the
    // exponential rows that expect fehlerNichtLoesbar.
    EXPECT_EQ(verschieden.fehler, 0);
}

TEST(Potenzgleichung, FactorsTakenIntoTheBases)
{
    // 8*u^3 = -27*v^3: the signs differ, so the minus goes to the right base.
    auto t = gebaut("x=0");
    // The tree for x=0 is only a host: the step under test is called directly on a separate node,
    // so the variable is set by hand and the step list emptied, which leaves only the lines of
    // this call.
    t->loesungsVariable = 'x';
    TBinTreeNode* e = knotenAus("8*x^3=-27*(x+1)^3");
    t->solveRegelliste.clear();
    P::potenzgleichungLoesen(*t, e);
    // The cube roots of 8 and 27 are 2 and 3, so both factors move into the bases and the exponent
    // 3 disappears.
    EXPECT_EQ(t->getterm(e, bruch), "2*x=-3*(x+1)");
    EXPECT_THAT(zeilen(t->solveRegelliste),
                Contains("Die Vorfaktoren werden mit 1/3 potenziert und unter Berücksichtigung"));
    // The node was made by the test and is freed here, after its last use in getterm.
    delete e;
}

// --- exponential and logarithmic equations ----------------------------------------------

TEST(Exponentialgleichung, SolutionSetsAndErrors)
{
    const long double ln3 = std::log(3.0L);
    // Rows with e^x on both sides reduce to a linear equation: 3*e^x=e^(2*x) gives x+ln(3)=2*x, so
    // x=ln(3). The last row is quadratic in e^x with the values 1 and 2, hence 0 and ln(2). Where
    // e^x would have to be negative, the error number is expected along with the empty list.
    const Fall faelle[] = {
        {"2^x=8", {3}},
        {"pi^x=2", {std::log(2.0L) / std::log(3.14159265358979323846L)}},
        {"1,5^x=2,25", {2}},
        {"e^x+1=0", {}, TSolveTermTree::fehlerNichtLoesbar},
        {"2*e^(x+1)=6", {ln3 - 1}},
        {"3*e^x=e^(2*x)", {ln3}},
        {"e^x=3*e^(2*x)", {-ln3}},
        {"2*e^x=-3*e^(2*x)", {}, TSolveTermTree::fehlerNichtLoesbar},
        {"2^(x+1)=3^x", {std::log(2.0L) / std::log(1.5L)}},
        {"e^(2*x)-3*e^x+2=0", {0, std::log(2.0L)}},
    };
    for (const Fall& f : faelle)
        pruefen(f);
    EXPECT_THAT(loesen("2^x=8").zeilen, Contains("bzw. x=3"));
    EXPECT_THAT(loesen("e^x+1=0").zeilen,
                Contains("Da die rechte Seite nicht positiv ist, gibt es keine Lösung"));
    // 1,09861228866811 is ln(3), the factor 3 after taking logarithms.
    EXPECT_THAT(loesen("3*e^x=e^(2*x)").zeilen,
                Contains("Nach Umformung ergibt sich: x+1,09861228866811=2*x"));
}

TEST(Logarithmusgleichung, SolutionSets)
{
    const long double e2 = std::exp(2.0L);
    // 2*ln(x)=ln(x+2) leads to x^2=x+2 with 2 and -1, and -1 is dropped because ln(-1) is
    // undefined. In ln(x^2+1)=ln(5) both -2 and 2 stay, as the argument is 5 for each.
    const Fall faelle[] = {
        {"ln(x)=2", {e2}},
        {"ln(x+1)=2", {e2 - 1}},
        {"2*ln(x)=ln(x+2)", {2}},
        {"ln(x)+ln(x-1)=ln(6)", {3}},
        {"-2*ln(x)=-2*ln(2*x-3)", {3}},
        {"3*ln(2*x)=6", {e2 / 2}},
        {"ln(x^2+1)=ln(5)", {-2, 2}},
        // ln(x^2) and ln(x*(x-1)) are defined for negative x as well
        {"ln(x^2)=0", {-1, 1}},
        {"ln(x^2)=2", {-std::exp(1.0L), std::exp(1.0L)}},
        {"ln(x*(x-1))=ln(2)", {-1, 2}},
        {"sqrt(x*(x+1))=sqrt(2)", {-2, 1}},
    };
    for (const Fall& f : faelle)
        pruefen(f);
    EXPECT_THAT(loesen("2*ln(x)=ln(x+2)").zeilen,
                IsSupersetOf({"ln(x^2)=ln(x+2)", "Also ergibt sich: x^2=x+2"}));
    EXPECT_THAT(loesen("-2*ln(x)=-2*ln(2*x-3)").zeilen,
                Contains("die Gleichung wird mit -1 multipliziert"));
    // -2 solves x*(x-1) = 6 but not the equation: ln(-2) is undefined.
    EXPECT_THAT(loesen("ln(x)+ln(x-1)=ln(6)").zeilen,
                Contains("einem nicht positiven Logarithmusargument"));
}

TEST(Logarithmusgleichung, TheShiftByANegativeNumberReadsAsAnAddition)
{
    // log10(x)-2 = 0 is 0,434...*ln(x)-2 = 0: 2 is added, not -2 subtracted.
    const Zeilen z = loesen("log10(x)-2=0").zeilen;
    // Only the start of the line is compared, so the further digits of 1/ln(10) do not matter.
    EXPECT_THAT(z, Contains(testing::StartsWith("Durch Addition von 2 und Division durch 0,434")));
    for (const std::string& zeile : z) {
        EXPECT_EQ(zeile.find("Subtraktion von -"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("Division mit"), std::string::npos) << zeile;
    }
    EXPECT_THAT(loesen("log10(x)+2=0").zeilen,
                Contains(testing::StartsWith("Durch Subtraktion von 2 und Division durch 0,434")));
}

// --- factorising ---------------------------------------------------------------------------

TEST(Zerlegen, TermsToTheirFactors)
{
    struct Z {
        const char* term;
        const char* ergebnis;
        int fehler;
    };
    // The quotient keeps the common factor x+2 above and below: factorising does not cancel. x^2+1
    // has no real zeros, so the term stays and an error is set, whereas the plain number 7 stays
    // without one.
    const Z faelle[] = {
        {"x^2-1", "(x-1)*(x+1)", 0},
        {"x^2-1=0", "(x-1)*(x+1)=0", 0},
        {"2*x^3-2*x", "2*x*(x-1)*(x+1)", 0},
        {"(x^2-4)/(x^2+3*x+2)", "(x-2)*(x+2)/((x+1)*(x+2))", 0},
        {"x^2+1", "x^2+1", TSolveTermTree::fehlerKeineZerlegung},
        {"7", "7", 0},
    };
    for (const Z& f : faelle) {
        SCOPED_TRACE(f.term);
        TOption option;
        option.hypErsetzen = true;
        auto t = gebaut(f.term, option);
        t->zerlegen(true);
        EXPECT_EQ(t->getterm(false, bruch), f.ergebnis);
        EXPECT_EQ(t->solveTermTreeError.number, f.fehler);
        // zerlegen must leave the caller's switches as they were, also in the row that ends with
        // an error.
        EXPECT_EQ(t->option, option);
    }
}

TEST(Zerlegen, TheWorkedLines)
{
    auto zahl = gebaut("7");
    zahl->zerlegen(true);
    // ElementsAre allows no further line, so a number gets this remark and nothing else.
    EXPECT_THAT(zeilen(zahl->solveRegelliste),
                ElementsAre("Entfällt, da es sich um eine Zahl oder eine Konstante handelt."));

    auto gleichung = gebaut("x^2-1=0");
    gleichung->zerlegen(true);
    const Zeilen g = zeilen(gleichung->solveRegelliste);
    // front and back need a list that is not empty, so the test stops here otherwise.
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(g.front(), "Faktorisieren der linken Gleichungsseite");
    // The closing line equates the left side with its factors; the "=0" of the equation is not
    // part of it.
    EXPECT_EQ(g.back(), "x^2-1=(x-1)*(x+1)");

    auto quotient = gebaut("(x^2-4)/(x^2+3*x+2)");
    quotient->zerlegen(true);
    const Zeilen q = zeilen(quotient->solveRegelliste);
    EXPECT_EQ(q.front(), "Faktorisieren des Zählers:");
    EXPECT_THAT(q, Contains("Faktorisieren des Nenners:"));
    EXPECT_EQ(q.back(), "(x^2-4)/(x^2+3*x+2)=(x-2)*(x+2)/((x+1)*(x+2))");

    auto keine = gebaut("x^2+1");
    keine->zerlegen(true);
    EXPECT_EQ(zeilen(keine->solveRegelliste).back(), "Es konnten keine Nullstellen bestimmt werden.");
}

}  // namespace test_solvetermclss_umformenTest
