// The solver decides on typed numbers exactly and on inexact ones relative
// to what they are made of: twin roots 10^(-8) ... 10^(-12) of their size
// apart, whose discriminant is 10^(-17) ... 10^(-25) of its terms, are two
// roots at 10^(-9), at 1 and at 10^12; a check by substitution takes no
// absolute bound (sqrt(x) = -10^(-9) has no solution), and a root of an odd
// root of a polynomial is a solution though the 80-bit value of the
// polynomial there is a rounding residue.

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "solvetermclssTestHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_solvetermclss_regelTest {

namespace {

constexpr TZahlDarstellung dezimal = TZahlDarstellung::alsDezimalZahl;

// The decimal 1,0...0k (k after n-1 zeros) with the exponent e: k + 10^(-n)
// times 10^e, as typed.
std::string zahl(int ganz, int n, int e)
{
    std::string s = std::to_string(ganz) + "," + std::string(static_cast<std::size_t>(n - 1), '0') + "1";
    if (e != 0)
        s += "E" + std::to_string(e);
    return s;
}

// The value of such a decimal (the nearest 80-bit number).
long double wert(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return std::stold(text);
}

long double zehnHoch(int e)
{
    return std::pow(10.0L, static_cast<long double>(e));
}

void relativNahe(long double ist, long double soll, long double relativ, const std::string& wo)
{
    EXPECT_LE(std::fabs(ist - soll), relativ * std::fabs(soll))
        << wo << ": " << static_cast<double>(ist) << " statt " << static_cast<double>(soll);
}

std::vector<long double> geloest(const std::string& gleichung, bool& fehlerfrei)
{
    auto t = gebaut(gleichung);
    EXPECT_TRUE(t->noError()) << gleichung << ": " << t->getErrorText();
    t->solve(false, dezimal);
    fehlerfrei = t->noError();
    std::vector<long double> l = werte(t->loesungsListe);
    std::sort(l.begin(), l.end());
    return l;
}

// x^2 - (2+t)*s*x + (1+t)*s^2 = 0 with t = 10^(-n): the roots s and
// s*(1+t); the discriminant is t^2/4 of the square of the linear
// coefficient, 2,5*10^(-17) ... 2,5*10^(-25).
TEST(LoeserRegel, TwinRootsOfATypedQuadraticAreTwoAtEveryScale)
{
    for (const int e : {-9, 0, 12}) {
        for (int n = 8; n <= 12; ++n) {
            const std::string gleichung =
                "x^2-" + zahl(2, n, e) + "*x+" + zahl(1, n, 2 * e) + "=0";
            SCOPED_TRACE(gleichung);
            bool fehlerfrei = false;
            const std::vector<long double> l = geloest(gleichung, fehlerfrei);
            EXPECT_TRUE(fehlerfrei);
            ASSERT_EQ(l.size(), 2u);
            const long double s = zehnHoch(e);
            const long double s2 = s + zehnHoch(e - n);
            relativNahe(l[0], s, 1e-17L, "kleinere Lösung");
            relativNahe(l[1], s2, 1e-17L, "größere Lösung");
        }
    }
}

// The same twins 10^(-7) of their size apart inside an odd root and an
// absolute value (the zeros of a curve sketch go through these).
TEST(LoeserRegel, TwinZerosInsideACubeRootAndAnAbsoluteValue)
{
    for (const int e : {-9, 0, 12}) {
        const std::string s = e == 0 ? "1" : "1E" + std::to_string(e);
        const std::string s2 = zahl(1, 7, e);
        for (const char* aussen : {"sqrt3", "abs"}) {
            const std::string gleichung = std::string(aussen) + "((x-" + s + ")*(x-" + s2 + "))=0";
            SCOPED_TRACE(gleichung);
            bool fehlerfrei = false;
            const std::vector<long double> l = geloest(gleichung, fehlerfrei);
            EXPECT_TRUE(fehlerfrei);
            ASSERT_EQ(l.size(), 2u);
            relativNahe(l[0], zehnHoch(e), 1e-15L, "kleinere Lösung");
            relativNahe(l[1], zehnHoch(e) + zehnHoch(e - 7), 1e-15L, "größere Lösung");
        }
    }
}

// The curve sketch of sqrt3((x-1)*(x-1-10^(-9))): the zeros 1 and
// 1+10^(-9) of the function and the zero 1+5*10^(-10) of its first
// derivative as the sketch writes it (with its 15-digit coefficients).
TEST(LoeserRegel, CurveSketchOfTwinZerosInsideACubeRoot)
{
    {
        bool fehlerfrei = false;
        const std::vector<long double> l = geloest("sqrt3((x-1)*(x-1-10^(-9)))=0", fehlerfrei);
        EXPECT_TRUE(fehlerfrei);
        ASSERT_EQ(l.size(), 2u);
        relativNahe(l[0], 1, 1e-15L, "1");
        relativNahe(l[1], 1.000000001L, 1e-15L, "1+10^(-9)");
    }
    {
        const std::string ableitung =
            "(-0,666666667)/sqrt3(1,000000001-2,000000001*x+x^2)^2+0,666666666666667*x/"
            "sqrt3(1,000000001-2,000000001*x+x^2)^2=0";
        bool fehlerfrei = false;
        const std::vector<long double> l = geloest(ableitung, fehlerfrei);
        EXPECT_TRUE(fehlerfrei);
        ASSERT_EQ(l.size(), 1u);
        // 0,666666667/0,666666666666667, the zero of the derivative as written
        relativNahe(l[0], 1.0000000004999995L, 1e-15L, "Extremstelle");
    }
}

// A root of (x-s)^2*(x-s*(1+t)): the trial search finds 1 on its grid and
// the rest keeps its two zeros; Cardano's formulas give the double root and
// the single one at every scale (p and q are 10^(-18) ... of their parts,
// and exactly what they are).
TEST(LoeserRegel, DoubleRootBesideASingleOne)
{
    for (const int n : {9, 12}) {
        const std::string gleichung = "x^3-" + zahl(3, n, 0) + "*x^2+" + "3," +
                                      std::string(static_cast<std::size_t>(n - 1), '0') + "2*x-" +
                                      zahl(1, n, 0) + "=0";
        SCOPED_TRACE(gleichung);
        auto t = gebaut(gleichung);
        t->solve(false, dezimal);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        const auto o = ordnungen(t->ordnungsliste);
        ASSERT_EQ(o.size(), 2u);
        relativNahe(o[0].first, 1, 1e-17L, "doppelte Lösung");
        EXPECT_EQ(o[0].second, 2);
        relativNahe(o[1].first, 1 + zehnHoch(-n), 1e-17L, "einfache Lösung");
        EXPECT_EQ(o[1].second, 1);
    }
    for (const int e : {-9, 0, 12}) {
        for (const int n : {6, 9}) {
            // (x-s)^2*(x-s*(1+t)) = x^3 - (3+t)s x^2 + (3+2t)s^2 x - (1+t)s^3
            const long double t = zehnHoch(-n);
            const long double s = zehnHoch(e);
            const std::string zwei = "3," + std::string(static_cast<std::size_t>(n - 1), '0') + "2";
            const long double b = -wert(zahl(3, n, e));
            const long double c = wert(zwei + "E" + std::to_string(2 * e));
            const long double d = -wert(zahl(1, n, 3 * e));
            SCOPED_TRACE(std::to_string(e) + " " + std::to_string(n));
            TSolveTermTree baum("x=0", TOption{});
            TListe* liste = nullptr;
            baum.cardano(nullptr, 1, b, c, d, true, liste);
            ASSERT_NE(liste, nullptr);
            const std::unique_ptr<TListe> halter(liste);
            std::vector<long double> w = werte(*liste);
            std::sort(w.begin(), w.end());
            ASSERT_EQ(w.size(), 3u);
            relativNahe(w[0], s, 1e-15L, "doppelte Lösung");
            relativNahe(w[1], s, 1e-15L, "doppelte Lösung");
            relativNahe(w[2], s * (1 + t), 1e-15L, "einfache Lösung");
        }
    }
}

// The check by substitution has no absolute bound: sqrt(x) = -s squared
// gives x = s^2, which is no solution at any scale.
TEST(LoeserRegel, CheckBySubstitutionRejectsATinyFalseSolution)
{
    for (const char* gleichung : {"sqrt(x)+10^(-9)=0", "sqrt(x)+3*10^(-12)=0", "sqrt(x)=-1E-20",
                                  "sqrt(x)+1=0", "sqrt(x)+10^12=0"}) {
        SCOPED_TRACE(gleichung);
        bool fehlerfrei = false;
        const std::vector<long double> l = geloest(gleichung, fehlerfrei);
        EXPECT_TRUE(l.empty());
    }
    for (const int e : {-9, 0, 12}) {
        // the true solution stays
        const std::string s = e == 0 ? "1" : "1E" + std::to_string(e);
        const std::string gleichung = "sqrt(x)=" + s;
        SCOPED_TRACE(gleichung);
        bool fehlerfrei = false;
        const std::vector<long double> l = geloest(gleichung, fehlerfrei);
        ASSERT_EQ(l.size(), 1u);
        relativNahe(l[0], zehnHoch(2 * e), 1e-17L, "Lösung");
    }
}

// The second derivative of sqrt3((x-1)^2*(x-3)) as a curve sketch writes
// it is -8/(9*(x-1)^(4/3)*(x-3)^(5/3)) and has no zero. Multiplied out, its
// x^3 coefficient is the rounding residue 2^(-60) of 40/3-28/3-4, and the
// quadratic left after dividing by x-1 gives the root 1,02481911520609*10^18,
// where the terms of the equation cancel to 0 in 80 bits, as they do for
// every large x: within its rounding at the root, but so far on both sides,
// so the check by substitution rejects it. True roots, also those whose
// equation is only its rounding there, keep their place.
TEST(LoeserRegel, CheckBySubstitutionRejectsARootOfARoundingResidue)
{
    const std::string w = "sqrt3(-3*(-1+x)^2+x*(-1+x)^2)";
    const std::string n = "(-" + w + "+x*" + w + ")^2";
    const std::string zweite = "(-3,33333333333333*" + w + "/(-1+x)^2+2*x*" + w +
                               "/(-1+x)^2-10,8888888888889/" + n + "+31,1111111111111*x/" + n +
                               "-31,5555555555556*x^2/" + n + "+13,3333333333333*x^3/" + n +
                               "-2*x^4/" + n + ")/(-3+x)";
    const std::string erste = "-(3,33333333333333*x/" + w + "^2+(-x^2/" + w + "^2))+2,33333333333333/" + w + "^2";
    struct TFall {
        std::string term;
        long double stelle;
        bool loesung;
    };
    const TFall faelle[] = {
        {zweite, 1.02481911520609e18L, false},
        {zweite, 1e12L, false},
        {erste, 2.33333333333333L, true},
        {"sqrt3(x^2-2,000000001*x+1,000000001)", 1.000000001L, true},
        {"x^2-2*x+1", 1, true},
        {"sin(x)", 6.28318530717958647692L, true},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.term + " bei " + std::to_string(static_cast<double>(fall.stelle)));
        auto t = gebaut(fall.term + "=0");
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        const TBinTreeNode* links = t->root->left;
        EXPECT_TRUE(loeserRegel::nullstelleInnerhalbRundung(*t, links, fall.stelle));
        EXPECT_EQ(!loeserRegel::nullstelleUnbestimmt(*t, links, fall.stelle), fall.loesung);
    }
}

// The sign of a term at a solution, within the rounding of the solution:
// sin and ln take a value within the evaluator's zero bound for 0, and
// near pi or 1 the values at the ends of the solution's rounding are taken
// for 0 as well. sin(x)*10^20 at the 80-bit value next to pi is -5,0 and
// within its rounding anything from -22 to 12: no sign, where the values
// taken for 0 told -1 of sin(x)*10^20-1. A difference beyond that bound
// keeps its sign.
TEST(LoeserRegel, ValuesTakenForZeroKeepTheirRounding)
{
    const long double pi80 = 3.14159265358979323851281L;
    const long double eins = 1 + 0x1p-63L;
    struct TFall {
        const char* term;
        long double stelle;
        int soll;
    };
    const TFall faelle[] = {
        {"sin(x)*10^20-1", pi80, 0},
        {"tan(x)*10^20+1", pi80, 0},
        {"cos(x/2)*10^20-1", pi80, 0},
        {"ln(x)*10^20-5", eins, 0},
        {"sin(x)*10^20-10000", pi80, -1},
        {"ln(x)*10^20+10000", eins, 1},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.term);
        auto t = gebaut(std::string(fall.term) + "=0");
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        const std::optional<int> v = loeserRegel::genauesVorzeichen(*t, t->root->left, fall.stelle);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, fall.soll);
    }
}

// The rule itself: a typed value is the decimal it shows, exactly; a value
// of an operation that needs more digits is not typed.
TEST(LoeserRegel, TypedValuesAreTheirDecimals)
{
    const auto q = loeserRegel::getippterWert(1.000000001L);
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(*q, mpq_class(1000000001, 1000000000));
    EXPECT_TRUE(loeserRegel::istGetippt(2.5E-20L));
    EXPECT_TRUE(loeserRegel::istGetippt(-8001200.060001L));
    EXPECT_FALSE(loeserRegel::istGetippt(1.0L / 3));
    EXPECT_FALSE(loeserRegel::istGetippt(std::sqrt(2.0L)));
    // two typed values are the same only when equal; 1/3 and its 80-bit
    // neighbour are the same within their rounding
    EXPECT_FALSE(loeserRegel::gleich(1, 1.00000000000001L));
    EXPECT_TRUE(loeserRegel::gleich(1.0L / 3, std::nextafter(1.0L / 3, 1.0L)));
    EXPECT_EQ(loeserRegel::diskriminantenVorzeichen(1, -2.000000001L, 1.000000001L), 1);
    EXPECT_EQ(loeserRegel::diskriminantenVorzeichen(1, -2, 1), 0);
    EXPECT_EQ(loeserRegel::diskriminantenVorzeichen(1, -2, 1.00000000000001L), -1);
}

} // namespace

} // namespace test_solvetermclss_regelTest
