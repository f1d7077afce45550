/*
 * Takes conditions on a polynomial through the whole chain: they become a linear system, the
 * system is solved, and coefficients and worked solution are compared as German text. A condition
 * is a derivative order in one list and a pair of x and value in the row of the same index, so
 * both lists must stay in step. Coefficients run from the highest power down. Two helpers build a
 * system and demand a unique solution; the last test runs the chain backwards from seeded random
 * polynomials.
 */
#include "plotter/bestimmen/bestimmenRechnung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace test_bestimmenPolynomTest {

namespace {

using R = TBestimmenRechnung;

struct TSystem {
    TMatrix m;
    TVektorRN v;
};

// Order 1 with the row {2, 0} means f'(2)=0 and at degree 3 gives the matrix row {12, 4, 1, 0}.
// With sym set, just the powers of the same parity as grad are unknowns, so degree 4 needs three
// conditions, not five.
TSystem system(int grad, bool sym, const TVektorRN& ordnungen, const TMatrix& bed)
{
    TSystem s;
    R::bedingungsSystemErzeugen(grad, sym, s.v, s.m, ordnungen, bed);
    return s;
}

// Uses EXPECT because ASSERT does not compile in a function that returns a value. After a failure
// l.x still goes back to the caller, so a caller that indexes it checks the size first.
TVektorRN eindeutig(const TSystem& s)
{
    const auto l = R::loesen(s.m, s.v);
    EXPECT_FALSE(l.cramer);
    EXPECT_EQ(l.loesungsdim, 0);
    EXPECT_FALSE(l.nichtErmittelt);
    return l.x;
}

TEST(BestimmenPolynom, KubischMitBedingungenBeiNullUndZwei)
{
    // The first two conditions give d=0 and c=0; 8a+4b=4 and 12a+4b=0 then leave a=-1 and b=3.
    const TMatrix bed{{0, 0}, {0, 0}, {2, 4}, {2, 0}};
    const TVektorRN ord{0, 1, 0, 1};
    const TSystem s = system(3, false, ord, bed);
    EXPECT_EQ(s.m[0], (TVektorRN{0, 0, 0, 1}));
    EXPECT_EQ(s.m[1], (TVektorRN{0, 0, 1, 0}));
    EXPECT_EQ(s.m[3], (TVektorRN{12, 4, 1, 0}));
    EXPECT_EQ(R::koeffizientenVektorToStr(3, eindeutig(s)), "-x^3+3*x^2");

    std::vector<std::string> weg;
    R::bedingungenLoesungsweg(3, false, ord, s.m, bed, weg);
    const std::vector<std::string> kopf{
        "Die allgemeine Form eines (nicht symmetrischen) Polynoms vom Grad 3 lautet:", "f(x)=ax^3+bx^2+cx+d",
        "Die 1. und die 2. Ableitung lauten:", "f'(x)=3ax^2+2bx+c", "f''(x)=6ax+2b",
        "Die 1. Bedingung f(0)=0 führt auf die Gleichung:", "0a+0b+0c+1d=0",
        "Die 2. Bedingung f'(0)=0 führt auf die Gleichung:", "0a+0b+1c+0d=0",
        "Die 3. Bedingung f(2)=4 führt auf die Gleichung:", "8a+4b+2c+1d=4"};
    // Eleven lines are compared and five more follow. The size is asserted because begin()+11
    // would run past the end of a shorter list.
    ASSERT_EQ(weg.size(), kopf.size() + 5);
    EXPECT_EQ(std::vector<std::string>(weg.begin(), weg.begin() + static_cast<long>(kopf.size())), kopf);
    EXPECT_EQ(weg.back(), "Für eine schrittweise Demonstration des Lösungsverfahrens muss der Button \"Übertragen\" "
                          "gedrückt werden.");
}

TEST(BestimmenPolynom, SymmetrischeFormen)
{
    // Degree 4, axis symmetry: three unknowns for x^4, x^2, x^0.
    const TMatrix bed{{0, 2}, {1, 0}, {1, 0}};
    // f(0)=2 gives c=2; a+b=-2 and 4a+2b=0 then give a=2 and b=-4.
    const TVektorRN ord{0, 0, 1};
    const TSystem s = system(4, true, ord, bed);
    EXPECT_EQ(s.m[0], (TVektorRN{0, 0, 1}));
    EXPECT_EQ(s.m[2], (TVektorRN{4, 2, 0}));
    EXPECT_EQ(R::koeffizientenVektorToStr(4, eindeutig(s)), "2*x^4-4*x^2+2");
    std::vector<std::string> weg;
    R::bedingungenLoesungsweg(4, true, ord, s.m, bed, weg);
    EXPECT_EQ(weg[0], "Die allgemeine Form eines achsensymmetrischen Polynoms vom Grad 4 lautet:");
    EXPECT_EQ(weg[1], "f(x)=ax^4+bx^2+c");
    EXPECT_EQ(weg[3], "f'(x)=4ax^3+2bx");
    EXPECT_EQ(weg[4], "f''(x)=12ax^2+2b");

    weg.clear();
    R::bedingungenLoesungsweg(5, true, TVektorRN{0, 0, 0}, system(5, true, {0, 0, 0}, {{1, 1}, {2, 1}, {3, 1}}).m,
                              {{1, 1}, {2, 1}, {3, 1}}, weg);
    EXPECT_EQ(weg[0], "Die allgemeine Form eines punktsymmetrischen Polynoms vom Grad 5 lautet:");
    EXPECT_EQ(weg[1], "f(x)=ax^5+bx^3+cx");
    EXPECT_EQ(weg[3], "f'(x)=5ax^4+3bx^2+c");
    EXPECT_EQ(weg[4], "f''(x)=20ax^3+6bx");

    // Point symmetry at x = 0: f(0) gives no information, f'(0) the linear
    // coefficient.
    const TSystem p = system(3, true, {0, 1}, {{0, 0}, {0, 5}});
    EXPECT_EQ(p.m[0], (TVektorRN{0, 0}));
    EXPECT_EQ(p.m[1], (TVektorRN{0, 1}));

    weg.clear();
    R::bedingungenLoesungsweg(1, false, {0, 0}, system(1, false, {0, 0}, {{-1, 2}, {1, 3}}).m, {{-1, 2}, {1, 3}}, weg);
    EXPECT_EQ((std::vector<std::string>(weg.begin(), weg.begin() + 6)),
              (std::vector<std::string>{"Die allgemeine Form eines Polynoms vom Grad 1 lautet:", "f(x)=ax+b",
                                        "Die 1. Ableitung lautet:", "f'(x)=a",
                                        "Die 1. Bedingung f(-1)=2 führt auf die Gleichung:", "(-1)a+1b=2"}));
}

TEST(BestimmenPolynom, Widersprueche)
{
    // The clash needs equal order and equal x: f(1)=2 and f(1)=5 collide, while f'(3)=0 between
    // them does not matter.
    EXPECT_EQ(R::widerspruch({0, 1, 0}, {{1, 2}, {3, 0}, {1, 5}}),
              "Die 1. Bedingung und die 3. Bedingung widersprechen sich");
    // Same x, other order: no contradiction; the same value twice neither.
    EXPECT_EQ(R::widerspruch({0, 1, 0}, {{1, 2}, {1, 5}, {1, 2}}), "");
}

TEST(BestimmenPolynom, OrdnungUeberDemGradGibtNullzeile)
{
    // Order 2 at degree 1 (a .ste file can ask for it): a zero row at x = 0
    // and elsewhere, nothing written beside the matrix, no unique solution.
    for (long double x : {0.0L, 3.0L}) {
        // The first equation reads 0a+0b=1, which no a and b fulfil.
        const TSystem s = system(1, false, {2, 0}, {{x, 1}, {1, 1}});
        ASSERT_EQ(s.m.size(), 2U);
        EXPECT_EQ(s.m[0], (TVektorRN{0, 0}));
        const auto l = R::loesen(s.m, s.v);
        EXPECT_TRUE(l.loesungsdim != 0 || l.nichtErmittelt || l.cramer);
    }
}

TEST(BestimmenPolynom, KoeffizientenTexte)
{
    // No symmetry flag is passed: the length of v decides. Three entries at degree 5 stand for
    // x^5, x^3 and x, while three entries at degree 2 are the full form.
    struct Fall {
        int grad;
        TVektorRN v;
        TZahlDarstellung d;
        const char* text;
    };
    const Fall faelle[] = {
        {2, {1, 0, -1}, TZahlDarstellung::alsDezimalZahl, "x^2-1"},
        {2, {0, 0, 0}, TZahlDarstellung::alsDezimalZahl, "0"},
        {1, {0.5L, 0}, TZahlDarstellung::alsBruch, "1/2*x"},
        {0, {0.5L}, TZahlDarstellung::alsBruch, "1/2"},
        {1, {0.5L, 0}, TZahlDarstellung::alsDezimalZahl, "0,5*x"},
        {3, {-1, 0, -1, 1}, TZahlDarstellung::alsDezimalZahl, "-x^3-x+1"},
        {5, {2, -1, 1}, TZahlDarstellung::alsDezimalZahl, "2*x^5-x^3+x"},
        {4, {-3, 0, 2}, TZahlDarstellung::alsDezimalZahl, "-3*x^4+2"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(R::koeffizientenVektorToStr(f.grad, f.v, f.d), f.text) << f.text;
    // Symmetric input comes back as a full vector: 2x^5-x^3+x gives 10x^4-3x^2+1 with zeros for
    // the missing powers.
    EXPECT_EQ(R::ableitungsKoeffizienten(5, {2, -1, 1}), (TVektorRN{10, 0, -3, 0, 1}));
}

// Conditions at x of 10^-60 are no conditions at 0, and a coefficient of
// 10^60 or 10^-60 is written like any other.
TEST(BestimmenPolynom, WinzigeStellenUndKoeffizienten)
{
    // The line through both points has slope 10^60 and constant 0. If such x counted as 0, both
    // rows would be {0, 1} and the system singular.
    const TSystem s = system(1, false, {0, 0}, {{1e-60L, 1}, {2e-60L, 2}});
    EXPECT_EQ(s.m[0], (TVektorRN{1e-60L, 1}));
    EXPECT_EQ(s.m[1], (TVektorRN{2e-60L, 1}));
    const TVektorRN x = eindeutig(s);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_LE(std::fabs(x[0] - 1e60L), 1e-15L * 1e60L);
    EXPECT_LE(std::fabs(x[1]), 1e-15L);
    for (const long double a : {1e-60L, -1e-60L, 1e60L}) {
        const std::string text = R::koeffizientenVektorToStr(1, {a, 0});
        EXPECT_NE(text, "0") << static_cast<double>(a);
        EXPECT_NE(text.find("*x"), std::string::npos) << text;
    }
}

TEST(BestimmenPolynom, BedingungenEinesZufallspolynomsGebenEsZurueck)
{
    std::mt19937 zufall(54);
    for (int runde = 0; runde < 60; ++runde) {
        const int grad = 1 + runde % 7;
        TVektorRN k(static_cast<std::size_t>(grad + 1));
        // The cast comes before the subtraction: in unsigned arithmetic 3-5 would wrap to a huge
        // number.
        for (auto& c : k)
            c = static_cast<long double>(static_cast<int>(zufall() % 11) - 5);
        auto wert = [&](long double x, int d) {
            long double s = 0;
            for (int i = 0; i <= grad; ++i) {
                const int p = grad - i;
                // Besides saving work this keeps pow from a negative exponent at x=0, where
                // infinity times the factor 0 would give NaN.
                if (p < d)
                    continue;
                long double f = 1;
                for (int j = 0; j < d; ++j)
                    f *= static_cast<long double>(p - j);
                s += k[static_cast<std::size_t>(i)] * f * std::pow(x, static_cast<long double>(p - d));
            }
            return s;
        };
        // Hermite conditions: at each point the orders 0, 1, ... in turn.
        TMatrix bed;
        TVektorRN ord;
        int x = -3;
        while (static_cast<int>(bed.size()) <= grad) {
            const int anzahl = 1 + static_cast<int>(zufall() % 3);
            // Orders without gaps at distinct x make the system uniquely solvable; the size bound
            // can cut a point short so that exactly grad+1 conditions result.
            for (int d = 0; d < anzahl && static_cast<int>(bed.size()) <= grad && d <= grad; ++d) {
                bed.push_back({static_cast<long double>(x), wert(x, d)});
                ord.push_back(d);
            }
            ++x;
        }
        const TVektorRN l = eindeutig(system(grad, false, ord, bed));
        ASSERT_EQ(l.size(), k.size());
        for (std::size_t i = 0; i < k.size(); ++i)
            EXPECT_NEAR(static_cast<double>(l[i]), static_cast<double>(k[i]), 1e-9) << "Grad " << grad;
    }
}

} // namespace

}  // namespace test_bestimmenPolynomTest
