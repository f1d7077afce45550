// Polynomial equations: the coefficients of a polynomial, the closed
// solvers of the polynomial kinds reached through solve, the trial search,
// splitting off linear factors and Cardano's formulas.

#include "symbolic/solvetermclss.h"

#include "solvetermclssTestHilfe.h"

#include "core/baseClss.h"
#include "platform/numbertext.h"
#include "platform/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace test_solvetermclss_polynomTest {

namespace {

using P = TSolveTermTreePruefer;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Zeilen = std::vector<std::string>;
using Ordnungen = std::vector<std::pair<long double, std::int64_t>>;
constexpr TZahlDarstellung bruch = TZahlDarstellung::alsBruch;

// (value, multiplicity) pairs compared within 1e-9.
void ordnungenVergleichen(TListe& liste, const Ordnungen& erwartet)
{
    const Ordnungen ist = ordnungen(liste);
    ASSERT_EQ(ist.size(), erwartet.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(ist[i].first), static_cast<double>(erwartet[i].first),
                    1e-9);
        EXPECT_EQ(ist[i].second, erwartet[i].second) << "bei " << static_cast<double>(ist[i].first);
    }
}

// --- coefficients ------------------------------------------------------------------------

TEST(KoeffizientenBestimmen, DegreeAndCoefficientsFromTheLowestPowerUp)
{
    struct Fall {
        const char* term;
        bool polynom;
        int grad;
        koeffArray koeff;
    };
    const Fall faelle[] = {
        {"2*x^3-4*x+1", true, 3, {1, -4, 0, 2}},
        {"x^3", true, 3, {0, 0, 0, 1}},
        {"x", true, 1, {0, 1}},
        {"5", true, 0, {5}},
        {"(x+1)^3", true, 3, {1, 3, 3, 1}},
        {"x^4-x", true, 4, {0, -1, 0, 0, 1}},
        {"0,5*x^2+pi", true, 2, {3.14159265358979323846L, 0, 0.5L}},
        {"x^2,5", false, 0, {}},
        {"sin(x)+x", false, 0, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        TOption option;
        option.hypErsetzen = true;
        auto t = gebaut(f.term, option);
        koeffArray koeff;
        int grad = -1;
        EXPECT_EQ(P::koeffizienten(*t, t->root, koeff, grad), f.polynom);
        EXPECT_EQ(t->option, option);
        if (!f.polynom)
            continue;
        EXPECT_EQ(grad, f.grad);
        ASSERT_EQ(koeff.size(), f.koeff.size());
        for (std::size_t i = 0; i < koeff.size(); ++i)
            EXPECT_NEAR(static_cast<double>(koeff[i]), static_cast<double>(f.koeff[i]), 1e-15)
                << "x^" << i;
    }
}

// --- solve: the polynomial kinds --------------------------------------------------------

struct Gleichung {
    const char* text;
    Ordnungen loesungen;
    // Lines the worked solution must hold (in this order).
    Zeilen zeilen;
};

void gleichungenPruefen(const std::vector<Gleichung>& faelle)
{
    for (const Gleichung& g : faelle) {
        SCOPED_TRACE(g.text);
        RandomSeed(1);
        auto t = gebaut(g.text);
        t->solve(false, bruch);
        EXPECT_TRUE(t->noError()) << t->getErrorText();
        ordnungenVergleichen(t->ordnungsliste, g.loesungen);
        const Zeilen z = zeilen(t->solveRegelliste);
        auto von = z.begin();
        for (const std::string& erwartet : g.zeilen) {
            const auto gefunden = std::find(von, z.end(), erwartet);
            EXPECT_NE(gefunden, z.end()) << "fehlt (in dieser Folge): " << erwartet;
            if (gefunden != z.end())
                von = gefunden + 1;
        }
    }
}

TEST(PolynomGleichung, LinearAndPowerEquations)
{
    gleichungenPruefen({
        {"-6+3*x=0", {{2, 1}},
         {"Lösen der linearen Gleichung 3*x-6=0", "Die Lösung der linearen Gleichung ist 2"}},
        {"x^3-8=0", {{2, 1}},
         {"Lösen der Potenzgleichung x^3=8", "Ziehen der 3. Wurzel aus 8",
          "Das (angenäherte) Ergebnis ist: 2"}},
        {"x^3+8=0", {{-2, 1}},
         {"Lösen der Potenzgleichung x^3=-8", "Ziehen der 3. Wurzel aus 8",
          "Das (angenäherte) Ergebnis ist: 2",
          "Wegen des negativen Potenzwertes ist die Lösung der Gleichung: -2"}},
        {"x^4=16", {{-2, 1}, {2, 1}},
         {"Lösen der Potenzgleichung x^4=16", "Da der Exponent 4 eine gerade Zahl ist,",
          "gibt es eine weitere Lösung: -2"}},
        {"x^4+16=0", {},
         {"Lösen der Potenzgleichung x^4+16=0 durch Auflösen nach x^4:", "x^4=-16",
          "Da der Exponent keine ungerade Zahl ist und das Ergebnis negativ ist, gibt es keine "
          "Lösung"}},
    });
}

TEST(PolynomGleichung, QuadraticEquationsByThePqFormula)
{
    gleichungenPruefen({
        {"x^2-3*x+2=0", {{1, 1}, {2, 1}},
         {"Lösen der quadratischen Gleichung x^2-3*x+2=0:",
          "Anwenden der p,q-Formel mit p=-3 und q=2",
          "Die Diskriminante hat den Wert 1/4, also gibt es 2 Lösungen,", "nämlich: 2 und 1"}},
        {"x^2-2*x+1=0", {{1, 2}},
         {"Die Diskriminante hat den Wert 0, so dass es nur die Lösung 1 gibt"}},
        {"x^2+1=0", {},
         {"Da die Diskriminante (-1) negativ ist,", "hat die quadratische Gleichung keine Lösung"}},
        // decimal commas, and a leading coefficient other than 1
        {"0,5*x^2-1,5*x+1=0", {{1, 1}, {2, 1}},
         {"Division durch 1/2 und Anwenden der p,q-Formel mit p=-3 und q=2"}},
        // (b/2)^2 - c comes out a few units of the last digit below 0
        {"x^2-1,8*x+0,81=0", {{0.9L, 2}},
         {"Die Diskriminante hat den Wert 0, so dass es nur die Lösung 9/10 gibt"}},
    });
}

// A zero far smaller than the other came from -p/2 +- the root of the
// discriminant as the difference of two nearly equal numbers (x^2+10^10*x+1
// gave 0), and the check then dropped both zeros. Both zeros within 1e-9 of
// their size, in both number forms.
TEST(PolynomGleichung, AZeroFarSmallerThanTheOtherKeepsItsDigits)
{
    struct Fall {
        const char* gleichung;
        std::vector<long double> loesungen; // ascending
    };
    const Fall faelle[] = {
        {"x^2+10^10*x+1=0", {-1e10L, -1e-10L}},
        {"x^2-10^8*x+1=0", {1e-8L, 1e8L}},
        {"x^2+10^5*x+1=0", {-99999.99999L, -1.0000000001e-5L}},
        // a tiny leading coefficient: p and q are large, the zeros ordinary
        {"10^(-6)*x^2+x+1=0", {-999998.999999L, -1.000001000002L}},
        // the same in the substituted quadratic
        {"x^4-10^8*x^2+1=0", {-1e4L, -1e-4L, 1e-4L, 1e4L}},
        // ordinary quadratics
        {"x^2-3*x+2=0", {1, 2}},
        {"2*x^2+3*x-5=0", {-2.5L, 1}},
    };
    for (const Fall& f : faelle)
        for (const TZahlDarstellung zd : {bruch, TZahlDarstellung::alsDezimalZahl}) {
            SCOPED_TRACE(std::string(f.gleichung) +
                         (zd == bruch ? " als Bruch" : " als Dezimalzahl"));
            RandomSeed(1);
            auto t = gebaut(f.gleichung);
            t->solve(false, zd);
            EXPECT_TRUE(t->noError()) << t->getErrorText();
            const Ordnungen ist = ordnungen(t->ordnungsliste);
            ASSERT_EQ(ist.size(), f.loesungen.size());
            for (std::size_t i = 0; i < ist.size(); ++i) {
                EXPECT_LE(std::fabs(ist[i].first - f.loesungen[i]),
                          1e-9L * std::fabs(f.loesungen[i]))
                    << static_cast<double>(ist[i].first);
                EXPECT_EQ(ist[i].second, 1);
            }
            const Zeilen z = zeilen(t->solveRegelliste);
            EXPECT_EQ(std::find(z.begin(), z.end(), "Daher entfällt 0 als Lösung"), z.end());
        }
    // The worked lines keep the formula; the zeros they name are the right ones.
    gleichungenPruefen({
        {"x^2+10^10*x+1=0", {{-1e10L, 1}, {-1e-10L, 1}},
         {"Anwenden der p,q-Formel mit p=10000000000 und q=1",
          "Die Diskriminante hat den Wert 2,5*10^19, also gibt es 2 Lösungen,",
          "nämlich: -10^(-10) und -10000000000"}},
        {"x^4-10^8*x^2+1=0", {{-1e4L, 1}, {-1e-4L, 1}, {1e-4L, 1}, {1e4L, 1}},
         {"Da die Diskriminante positiv ist, hat die quadratische Gleichung zwei Lösungen: "
          "z=100000000 und z=10^(-8)"}},
    });
}

// The partial fractions take their linear factors from these zeros: with
// the zero 0 for -10^-10 they came out twice the term near that zero.
TEST(PolynomGleichung, PartialFractionsOverAZeroFarSmallerThanTheOther)
{
    auto t = gebaut("1/(x^2+10^10*x+1)");
    const PartialBrueche p = partialBrueche(*t);
    EXPECT_TRUE(t->noError()) << t->getErrorText();
    EXPECT_EQ(p.art, TZerlegungsArt::zaehlerKonstantNennerZwei);
    ASSERT_NE(p.s1, nullptr);
    ASSERT_NE(p.s2, nullptr);
    for (long double x : {1e-10L, -3e-10L, 0.25L, -2e10L}) {
        const long double soll = t->treeValue(t->root, x);
        const long double ist = t->treeValue(p.s1.get(), x) + t->treeValue(p.s2.get(), x);
        EXPECT_LE(std::fabs(ist - soll), 1e-9L * std::fabs(soll)) << static_cast<double>(x);
    }
}

// The same in the solver for equations with a parameter, where the
// parameter drops out and p and q are numbers: the formula stays in the
// lines, the solution is the zero's value.
TEST(PolynomGleichung, WithAParameterAZeroFarSmallerThanTheOtherKeepsItsDigits)
{
    struct Fall {
        const char* gleichung;
        std::vector<long double> loesungen;
        const char* zeile;
    };
    const Fall faelle[] = {
        {"x^2+10^10*x+1=a-a", {-1e-10L, -1e10L}, "2. Lösung: -5000000000-sqrt(2,5*10^19)"},
        {"x^2-3*x+2=a-a", {2, 1}, "1. Lösung: 2"},
        // e^x = 10^-8 was lost as e^x = 0
        {"e^(2*x)-10^8*e^x+1=a-a", {-8 * std::log(10.0L), 8 * std::log(10.0L)},
         "Bilden des natürlichen Logarithmus auf beiden Seiten der Gleichung"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        auto t = gebaut(f.gleichung);
        t->loesungsVariable = 'x';
        t->parameter = 'a';
        t->solve(true, bruch);
        EXPECT_TRUE(t->noError()) << t->getErrorText();
        const Zeilen loesungen = zeilen(t->paramLoesungsListe);
        ASSERT_EQ(loesungen.size(), f.loesungen.size());
        for (std::size_t i = 0; i < loesungen.size(); ++i) {
            TSimpTermTree w(loesungen[i], TOption{});
            w.build();
            EXPECT_LE(std::fabs(w.treeValue() - f.loesungen[i]),
                      1e-9L * std::fabs(f.loesungen[i]))
                << loesungen[i];
        }
        EXPECT_THAT(zeilen(t->solveRegelliste), testing::Contains(f.zeile));
    }
}

TEST(PolynomGleichung, BiquadraticEquationsBySubstitution)
{
    gleichungenPruefen({
        {"x^4-5*x^2+4=0", {{-2, 1}, {-1, 1}, {1, 1}, {2, 1}},
         {"Durch Substitution z=x^2 erhält man eine quadratische Gleichung:", "z^2-5z+4=0",
          "Anwenden der p,q-Formel mit p=-5 und q=4",
          "Da die Diskriminante positiv ist, hat die quadratische Gleichung zwei Lösungen: z=4 "
          "und z=1",
          "Rücksubstitution mit der 1. Lösung: x^2=4", "bzw. x^2-4=0",
          "Rücksubstitution mit der 2. Lösung: x^2=1"}},
        {"x^4-3*x^2-4=0", {{-2, 1}, {2, 1}}, {"z^2-3z-4=0"}},
        {"x^4+5*x^2+4=0", {},
         {"Die biquadratische Gleichung hat keine Lösung, ",
          "da die quadratische Gleichung keine Lösung hat"}},
        {"x^4-2*x^2+1=0", {{-1, 2}, {1, 2}},
         {"Da die Diskriminante 0 ist, hat die quadratische Gleichung die Lösung: z=1",
          "Rücksubstitution mit der Lösung: x^2=1"}},
        // the variable x takes the letter z, any other the letter x
        {"t^4-5*t^2+4=0", {{-2, 1}, {-1, 1}, {1, 1}, {2, 1}},
         {"Durch Substitution x=t^2 erhält man eine quadratische Gleichung:", "x^2-5x+4=0"}},
    });
}

TEST(PolynomGleichung, OtherPolynomialsByTheTrialSearch)
{
    gleichungenPruefen({
        {"x^3-6*x^2+11*x-6=0", {{1, 1}, {2, 1}, {3, 1}},
         {"Lösen einer Polynomgleichung: Durch Probieren wird versucht, ",
          "eine Lösung (mit der Schrittweite 0,5) im Bereich von -50 bis 50 zu finden",
          "Es wurde die Lösung 1 gefunden", "Daher wird eine Polynomdivision mit x-1 durchgeführt",
          "Das Ergebnis ist der Term x^2-5*x+6", "nämlich: 3 und 2"}},
        {"x^4-x^3-7*x^2+x+6=0", {{-2, 1}, {-1, 1}, {1, 1}, {3, 1}},
         {"Es wurde die Lösung -2 gefunden", "Durch Probieren wird versucht, ",
          "eine weitere Lösung im Bereich von -2 bis 50 zu finden",
          "Es wurde die Lösung -1 gefunden"}},
        {"2*x^3-x^2-2*x+1=0", {{-1, 1}, {0.5L, 1}, {1, 1}}, {"Es wurde die Lösung -1 gefunden"}},
        {"x^3-3*x^2+3*x-1=0", {{1, 3}}, {"Es wurde die Lösung 1 gefunden"}},
        // roots of the rest that are not on the grid still come from its solver
        {"x^3-x^2-2*x+2=0", {{-std::sqrt(2.0L), 1}, {1, 1}, {std::sqrt(2.0L), 1}},
         {"Es wurde die Lösung 1 gefunden"}},
        // decimal coefficients with terms of 10^4 and more: a grid point is a
        // zero within the rounding of the terms there
        {"0,3*x^3-11,4*x^2-672,375*x+25935=0", {{-47.5L, 1}, {40, 1}, {45.5L, 1}}, {}},
        {"1,7*x^3-166,6*x^2+4122,075*x-2019,6=0", {{0.5L, 1}, {48, 1}, {49.5L, 1}}, {}},
        {"0,1*x^3-4,85*x^2-245,025*x+11883,7125=0", {{-49.5L, 1}, {48.5L, 1}, {49.5L, 1}}, {}},
    });
}

TEST(PolynomGleichung, ATrialSearchWithoutARootSaysSoAndIsNoEmptySolutionSet)
{
    auto t = gebaut("x^3+x+1=0");
    t->solve(false, bruch);
    EXPECT_EQ(t->solveTermTreeError.number, TSolveTermTree::fehlerKeineNullstelleGefunden);
    EXPECT_EQ(t->getErrorText(), "Durch Probieren wurde keine Nullstelle gefunden - die "
                                 "Gleichung kann mit diesem Verfahren nicht gelöst werden");
    EXPECT_TRUE(t->loesungsListe.empty());
    const Zeilen z = zeilen(t->solveRegelliste);
    ASSERT_GE(z.size(), 4u);
    EXPECT_THAT(Zeilen(z.end() - 4, z.end()),
                ElementsAre("Durch Probieren wurde keine Nullstelle gefunden - ",
                            "daher werden keine weiteren Verfahren eingesetzt",
                            "Falls es sich um ein Polynom 3. Grades handelt, wählen Sie den "
                            "Menüpunkt",
                            "\"Kubische Gleichung mit Cardano lösen\"."));
}

// A polynomial equation of a degree the trial search or the division by
// the factor of a root it found refuses says so: no quotient of
// polynomials is typed, so the refusal is not that of a division's
// degrees, at every scale; one degree lower is still solved, and a typed
// division keeps its own refusal.
TEST(PolynomGleichung, ADegreeAboveTheSearchLimitIsRefusedForItsDegree)
{
    const std::string text = "Der Grad des Polynoms ist größer als 21 - die Gleichung kann mit diesem "
                             "Verfahren (Probieren und Polynomdivision) nicht gelöst werden";
    for (const char* gleichung : {"x^25+x-2=0", "x^22+x-2=0", "10^(-9)*x^25+10^(-9)*x-2*10^(-9)=0",
                                  "10^12*x^25+10^12*x-2*10^12=0"}) {
        SCOPED_TRACE(gleichung);
        auto t = gebaut(gleichung);
        t->solve(false, bruch);
        EXPECT_EQ(t->solveTermTreeError.number, TSolveTermTree::fehlerPolynomGradZuHoch);
        EXPECT_EQ(t->getErrorText(), text);
        for (const std::string& z : zeilen(t->solveRegelliste))
            EXPECT_EQ(z.find("Nennergrad"), std::string::npos) << z;
    }
    auto t = gebaut("x^21+x-2=0");
    t->solve(false, bruch);
    EXPECT_TRUE(t->noError()) << t->getErrorText();
    EXPECT_THAT(werte(t->loesungsListe), ElementsAre(1.0L));

    auto division = gebaut("x^23/(x^2+1)");
    division->polynomDivision(true);
    EXPECT_EQ(division->solveTermTreeError.number, TSolveTermTree::fehlerGradDifferenz);
}

TEST(PolynomGleichung, AConstantLeftAfterCancellingIsNotSearchedForRoots)
{
    auto t = gebaut("x^2-x^2+3=0");
    t->solve(false, bruch);
    EXPECT_EQ(t->solveTermTreeError.number, TSolveTermTree::fehlerNichtLoesbar);
}

// For random polynomials with whole roots (degree 1 to 4, typed multiplied
// out) the solution set is the set of the roots.
TEST(PolynomGleichung, SolutionSetOfRandomPolynomialsWithWholeRootsIsTheirRoots)
{
    std::mt19937 zufall(17);
    std::uniform_int_distribution<int> wurzel(-6, 6);
    std::uniform_int_distribution<int> grad(1, 4);
    std::uniform_int_distribution<int> fuehrend(1, 3);
    for (int fall = 0; fall < 150; ++fall) {
        const int n = grad(zufall);
        std::vector<long double> k = {static_cast<long double>(fuehrend(zufall))};
        std::set<int> wurzeln;
        for (int i = 0; i < n; ++i) {
            const int r = wurzel(zufall);
            wurzeln.insert(r);
            // k := k * (x - r), k[i] the coefficient of x^i
            std::vector<long double> neu(k.size() + 1, 0);
            for (std::size_t j = 0; j < k.size(); ++j) {
                neu[j + 1] += k[j];
                neu[j] -= r * k[j];
            }
            k = neu;
        }
        std::string text;
        for (std::size_t j = k.size(); j-- > 0;) {
            if (k[j] == 0)
                continue;
            if (!text.empty() && k[j] > 0)
                text += "+";
            text += allgemeinerZahlText(k[j]) + "*x^" + allgemeinerZahlText(static_cast<long double>(j));
        }
        text += "=0";
        SCOPED_TRACE(text);
        RandomSeed(1);
        auto t = gebaut(text);
        t->solve(false, bruch);
        EXPECT_TRUE(t->noError()) << t->getErrorText();
        const std::vector<long double> w = werte(t->loesungsListe);
        ASSERT_EQ(w.size(), wurzeln.size());
        auto r = wurzeln.begin();
        for (long double x : w)
            EXPECT_NEAR(static_cast<double>(x), *r++, 1e-9);
    }
}

// --- factor mode and the linear factors ------------------------------------------------

TEST(PolynomGleichung, FactorModeGivesTheProductOfLinearFactors)
{
    struct Fall {
        const char* term;
        const char* faktoren;
    };
    const Fall faelle[] = {
        {"-6+3*x", "3*(x-2)"},
        {"2-3*x+x^2", "(x-2)*(x-1)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto baum = gebaut("x=0");
        TSolveTermTree& t = *baum;
        TBinTreeNode* n = knotenAus(f.term);
        P::untersuche(t, n, false);
        EXPECT_TRUE(P::faktorenErmittelt(t));
        EXPECT_EQ(t.getterm(n, bruch), f.faktoren);
        delete n;
    }
}

TEST(LinearfaktorAbspalten, DividesByTheFactorOfTheRoot)
{
    auto baum = gebaut("x=0");
    TSolveTermTree& t = *baum;
    TBinTreeNode* F = nullptr;
    TBinTreeNode* R = knotenAus("-1+x^3");
    P::linearfaktorAbspalten(t, F, R, true, 1);
    ASSERT_NE(R, nullptr);
    EXPECT_EQ(t.getterm(F, bruch), "x-1");
    EXPECT_EQ(t.getterm(R, bruch), "x^2+x+1");
    EXPECT_THAT(zeilen(t.solveRegelliste),
                ElementsAre("Es wurde die Lösung 1 gefunden",
                            "Daher wird eine Polynomdivision mit x-1 durchgeführt",
                            "Die einzelnen Lösungsschritte einer Polynomdivision werden hier "
                            "nicht angezeigt, sondern nur bei Wahl des entsprechenden "
                            "Menüpunktes.",
                            "Das Ergebnis ist der Term x^2+x+1"));
    // a second factor goes in front of the first
    P::linearfaktorAbspalten(t, F, R, false, 0);
    EXPECT_EQ(t.getterm(F, bruch), "x*(x-1)");
    delete F;
    delete R;
}

TEST(LinearfaktorAbspalten, ADegreeTooHighEndsTheSplitting)
{
    auto baum = gebaut("x=0");
    TSolveTermTree& t = *baum;
    TBinTreeNode* F = nullptr;
    TBinTreeNode* R = knotenAus("x^23-1");
    P::linearfaktorAbspalten(t, F, R, true, 1);
    EXPECT_EQ(R, nullptr);
    EXPECT_TRUE(t.exponentenFehler);
    EXPECT_EQ(t.solveTermTreeError.number, TSolveTermTree::fehlerPolynomGradZuHoch);
    const Zeilen z = zeilen(t.solveRegelliste);
    ASSERT_GE(z.size(), 2u);
    EXPECT_EQ(z[z.size() - 2], "Der Grad des Polynoms ist größer als 21 - die Gleichung kann mit "
                               "diesem Verfahren (Probieren und Polynomdivision) nicht gelöst werden");
    EXPECT_EQ(z.back(), "Daher wird keine Polynomdivision durchgeführt");
    delete F;
}

// The token texts of a tree, node for node.
std::string knotenFolge(const TBinTreeNode* b)
{
    if (b == nullptr)
        return "nil";
    const std::string& t = TTermTree::knotenText(b);
    if (b->left == nullptr && b->right == nullptr)
        return t;
    return "(" + t + " " + knotenFolge(b->left) + " " + knotenFolge(b->right) + ")";
}

// linearfaktorAbspalten takes the quotient of a polynomial in normal form
// with exact coefficients straight from the coefficients; it must be the
// tree the long division leaves, node for node, for the roots of random
// polynomials (whole and half roots, degrees 1 to 9, with and without a
// factor that has no root, under random switches) and for numbers that are
// no root. The direct way makes no draw of the random generator (the
// simplifier's passes do), which shows that it was taken.
TEST(LinearfaktorAbspalten, TheQuotientFromTheCoefficientsIsTheLongDivisionsOne)
{
    std::mt19937 zufall(23);
    auto wahl = [&zufall](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    const long double fuehrend[] = {1, -1, 2, -3, 0.5L, 4};
    int faelle = 0;
    int direkt = 0;
    for (int fall = 0; fall < 250; ++fall) {
        const std::string x = wahl(3) == 0 ? "t" : "x";
        std::vector<long double> k = {fuehrend[wahl(6)]};
        std::vector<long double> wurzeln;
        const int n = 1 + wahl(8);
        for (int i = 0; i < n; ++i) {
            long double r = static_cast<long double>(wahl(17) - 8);
            if (wahl(4) == 0)
                r += 0.5L;
            wurzeln.push_back(r);
            std::vector<long double> neu(k.size() + 1, 0);
            for (std::size_t j = 0; j < k.size(); ++j) {
                neu[j + 1] += k[j];
                neu[j] -= r * k[j];
            }
            k = neu;
        }
        if (wahl(4) == 0) { // times x^2 + x + 3
            std::vector<long double> neu(k.size() + 2, 0);
            for (std::size_t j = 0; j < k.size(); ++j) {
                neu[j] += 3 * k[j];
                neu[j + 1] += k[j];
                neu[j + 2] += k[j];
            }
            k = neu;
        }
        std::string text;
        for (std::size_t j = 0; j < k.size(); ++j) {
            if (k[j] == 0)
                continue;
            if (!text.empty() && k[j] > 0)
                text += "+";
            text += allgemeinerZahlText(k[j]) + "*" + x + "^" +
                    allgemeinerZahlText(static_cast<long double>(j));
        }
        const unsigned bits = zufall() % 64;
        TOption o;
        o.binomAufloesen = bits & 1;
        o.ergebnisTeilFaktorisieren = bits & 2;
        o.hypErsetzen = bits & 4;
        o.trigPythagorasAnwenden = bits & 8;
        o.quotientInProduktVerwandeln = bits & 16;
        o.ausmultiplizieren = true;
        auto baum = gebaut<TSolveTermTree>(text, o);
        TSolveTermTree& t = *baum;
        t.simplify();
        t.option.ausmultiplizieren = (bits & 32) != 0;
        ASSERT_TRUE(t.noError()) << text;

        wurzeln.push_back(static_cast<long double>(wahl(9)) + 0.5L); // no root, mostly
        wurzeln.push_back(1.0L / 3);
        for (const long double x0 : wurzeln) {
            SCOPED_TRACE(text + " durch " + x + "-" + allgemeinerZahlText(x0));
            ++faelle;
            TBinTreeNode* F = nullptr;
            TBinTreeNode* R = t.root->copy();
            RandomSeed(5);
            P::linearfaktorAbspalten(t, F, R, false, x0);
            const long double danach = Random();
            RandomSeed(5);
            if (Random() == danach)
                ++direkt;
            const bool fehlerfrei = t.noError();

            TBinTreeNode* L = new TBinTreeNode(nullptr, x, nullptr);
            if (x0 != 0)
                L = new TBinTreeNode(TSimpTermTree::zahlBlatt(-x0), "+", L);
            TBinTreeNode* rest = nullptr;
            TBinTreeNode* Q = nullptr;
            RandomSeed(5);
            P::polynomDividieren(t, t.root, L, rest, Q);
            EXPECT_EQ(knotenFolge(R), knotenFolge(Q));
            EXPECT_EQ(fehlerfrei, t.noError());
            t.resetError();
            t.solveRegelliste.clear();
            delete F;
            delete R;
            delete L;
            delete rest;
            delete Q;
        }
    }
    // Whole and half roots of these polynomials are split directly.
    EXPECT_GT(direkt, faelle / 2);
}

// The simplifier leaves 7*x^2-6*x^2 apart in the second step of this
// division; that summand is divided in a step of its own instead of being
// dropped as a residue of rounding, so the trial search finds all roots.
TEST(PolynomGleichung, ATrialSearchDividesExactlyWhereTheSimplifierLeavesEqualPowersApart)
{
    auto t = gebaut("x^3+7*x^2-6*x-72=0");
    t->solve(false, bruch);
    EXPECT_TRUE(t->noError()) << t->getErrorText();
    ordnungenVergleichen(t->ordnungsliste, {{-6, 1}, {-4, 1}, {3, 1}});
}

TEST(Diskriminante, ZeroUpToTheRoundingOfItsTerms)
{
    TSolveTermTree t("x=0", TOption{});
    EXPECT_EQ(P::diskriminante(t, 2, -3, 1), 0.25L);
    EXPECT_EQ(P::diskriminante(t, 1, 0, 1), -1);
    EXPECT_EQ(P::diskriminante(t, 1, -2, 1), 0);
    const long double b = -1.8L;
    const long double c = 0.81L;
    ASSERT_LT((b / 2) * (b / 2) - c, 0) << "the case must be negative by rounding";
    EXPECT_EQ(P::diskriminante(t, c, b, 1), 0);
    // a small negative value of small coefficients stays negative
    EXPECT_LT(P::diskriminante(t, 1e-20L, 0, 1), 0);
}

// --- Cardano ------------------------------------------------------------------------------

TEST(Cardano, RootsInTheReverseOrderOfComputation)
{
    struct Fall {
        long double a, b, c, d;
        bool doppelte;
        std::vector<long double> wurzeln;
        const char* rZeile;
    };
    const Fall faelle[] = {
        {1, 0, -7, 6, true, {2, 1, -3}, "Im vorliegenden Fall gilt r=-3,7037037037037"},
        {1, -3, 3, -1, true, {1, 1, 1}, "Im vorliegenden Fall gilt r=0"},
        {1, -3, 3, -1, false, {1}, "Im vorliegenden Fall gilt r=0"},
        {1, -4, 5, -2, true, {1, 1, 2}, "Im vorliegenden Fall gilt r=0"},
        {1, -4, 5, -2, false, {1, 2}, "Im vorliegenden Fall gilt r=0"},
        {1, 0, 1, 1, true, {-0.682327803828019327369483739711L},
         "Im vorliegenden Fall gilt r=0,287037037037037"},
        {2, 0, -14, 12, true, {2, 1, -3}, "Im vorliegenden Fall gilt r=-3,7037037037037"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.b));
        TSolveTermTree t("x=0", TOption{});
        TListe* liste = nullptr;
        t.cardano(nullptr, f.a, f.b, f.c, f.d, f.doppelte, liste);
        ASSERT_NE(liste, nullptr);
        const std::unique_ptr<TListe> halter(liste);
        const std::vector<long double> w = werte(*liste);
        ASSERT_EQ(w.size(), f.wurzeln.size());
        for (std::size_t i = 0; i < w.size(); ++i)
            EXPECT_NEAR(static_cast<double>(w[i]), static_cast<double>(f.wurzeln[i]), 1e-12);
        const Zeilen z = zeilen(t.solveRegelliste);
        EXPECT_EQ(z.back(), f.rZeile);
    }
}

// Cubics at small scales (SymPy: the zeros of (x-a)(x-2a)(x-3a) and the
// real zero 6*10^(-15)*(1-36*10^(-30)+...) of x^3+x-6*10^(-15)): p, q and r
// are 0 only within the rounding of the parts they are formed from, and
// u-v, which nearly cancels, is polished on the cubic itself.
TEST(Cardano, SmallScaleRootsKeepTheirDigits)
{
    struct Fall {
        long double a, b, c, d;
        std::vector<long double> wurzeln; // ascending
    };
    const Fall faelle[] = {
        {1, -6e-5L, 1.1e-9L, -6e-15L, {1e-5L, 2e-5L, 3e-5L}},
        {1, -6e-13L, 1.1e-25L, -6e-39L, {1e-13L, 2e-13L, 3e-13L}},
        {1, 0, 1, -6e-15L, {6e-15L}},
        {1, -3e-5L, 3e-10L, -1e-15L, {1e-5L, 1e-5L, 1e-5L}},
        // one-decimal data at 1, years and 10^4
        {1, -0.6L, 0.11L, -0.006L, {0.1L, 0.2L, 0.3L}},
        {1, -6000, 12000000, -8000000000.0L, {2000, 2000, 2000}},
        {1, -6003, 12012002, -8012004000.0L, {2000, 2001, 2002}},
        {1, -30000.3L, 300006000, -1000030000000.0L, {10000, 10000, 10000.3L}},
        {1, -6000.3L, 12001200.03L, -8001200060.001L, {2000.1L, 2000.1L, 2000.1L}},
        {1, -0.3L, 0.03L, -0.001L, {0.1L, 0.1L, 0.1L}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.d));
        TSolveTermTree t("x=0", TOption{});
        TListe* liste = nullptr;
        t.cardano(nullptr, f.a, f.b, f.c, f.d, true, liste);
        ASSERT_NE(liste, nullptr);
        const std::unique_ptr<TListe> halter(liste);
        std::vector<long double> w = werte(*liste);
        std::sort(w.begin(), w.end());
        ASSERT_EQ(w.size(), f.wurzeln.size());
        for (std::size_t i = 0; i < w.size(); ++i)
            EXPECT_NEAR(static_cast<double>(w[i] / f.wurzeln[i]), 1.0, 1e-6);
    }
}

TEST(Cardano, TheExplanationLines)
{
    TSolveTermTree t("x=0", TOption{});
    TListe* liste = nullptr;
    t.cardano(nullptr, 1, 0, -7, 6, true, liste);
    delete liste;
    EXPECT_THAT(zeilen(t.solveRegelliste),
                ElementsAre("Um die Formeln von Cardano anwenden zu können, muss die Gleichung",
                            "auf die Form ax^3+bx^2+cx+d=0 gebracht werden.",
                            "Es gilt a=1, b=0, c=-7, d=6",
                            "Mit der Substitution x=z-b/(3a) fällt das quadratische Glied weg.",
                            "Dadurch ergibt sich die reduzierte kubische Gleichung z^3+pz+q=0",
                            "mit p=-7 und q=6.", "Mit r=(q/2)^2+(p/3)^3,",
                            "u=(-q/2+sqrt(r))^(1/3) und v=(q/2+sqrt(r))^(1/3)",
                            "ergibt sich die Lösung z=u-v für r>0.",
                            "Ist r=0, so ist z1=-2*(q/2)^(1/3) und z2=(q/2)^(1/3),",
                            "wobei z2 doppelt vorkommt.",
                            "Die Lösungen x der Gleichung erhält man aus x=z-b/(3a).",
                            "Der Fall r<0 führt auf drei verschiedene Lösungen,",
                            "was hier nicht erläutert wird, da dazu komplexe Zahlen benötigt "
                            "werden.",
                            "Im vorliegenden Fall gilt r=-3,7037037037037"));
}

TEST(Cardano, KubischLoesenReadsTheCoefficientsAndOnlySolvesCubics)
{
    auto t = gebaut("(x-1)*(x^2+x-6)");
    int grad = -1;
    TListe* liste = nullptr;
    t->kubischLoesen(t->root, grad, liste);
    EXPECT_EQ(grad, 3);
    ASSERT_NE(liste, nullptr);
    std::vector<long double> w = werte(*liste);
    delete liste;
    std::sort(w.begin(), w.end());
    ASSERT_EQ(w.size(), 3u);
    EXPECT_NEAR(static_cast<double>(w[0]), -3, 1e-12);
    EXPECT_NEAR(static_cast<double>(w[1]), 1, 1e-12);
    EXPECT_NEAR(static_cast<double>(w[2]), 2, 1e-12);

    for (const char* term : {"x^2+1", "x^4-x", "sin(x)"}) {
        SCOPED_TRACE(term);
        auto u = gebaut(term);
        TListe* unberuehrt = nullptr;
        u->kubischLoesen(u->root, grad, unberuehrt);
        EXPECT_NE(grad, 3);
        EXPECT_EQ(unberuehrt, nullptr);
    }
}

} // namespace

}  // namespace test_solvetermclss_polynomTest
