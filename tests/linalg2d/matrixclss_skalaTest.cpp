// Determinants, ranks, inverses and linear systems of the data a pupil
// types, at every scale: random matrices of one- and two-decimal numbers
// times 1e-6, 1e-3, 1 and 1e6, regular and with dependent rows or columns,
// and systems with fraction entries. The expected answers come from exact
// integer arithmetic (fraction-free elimination in 128 bits); no verdict
// may be wrong, and every determinant lies within 1e-9 of the exact one.

#include "linalg2d/matrixclss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "matrixTestHilfen.h"

namespace test_matrixclss_skalaTest {

namespace {

using Ganz = __int128;
using GanzeMatrix = std::vector<std::vector<Ganz>>;

// Rank and (square) determinant by Bareiss' fraction-free elimination; every
// intermediate value is a minor of the matrix, so it stays exact while
// Hadamard's bound fits in 127 bits.
struct Bareiss {
    int rang = 0;
    Ganz determinante = 0;
};

Bareiss bareiss(GanzeMatrix a)
{
    const std::size_t n = a.size();
    const std::size_t c = n == 0 ? 0 : a[0].size();
    Bareiss b;
    Ganz vorher = 1;
    bool negativ = false;
    std::size_t zeile = 0;
    for (std::size_t k = 0; k < c && zeile < n; ++k) {
        std::size_t p = zeile;
        while (p < n && a[p][k] == 0)
            ++p;
        if (p == n)
            continue;
        if (p != zeile) {
            std::swap(a[p], a[zeile]);
            negativ = !negativ;
        }
        for (std::size_t i = zeile + 1; i < n; ++i) {
            for (std::size_t j = k + 1; j < c; ++j)
                a[i][j] = (a[zeile][k] * a[i][j] - a[i][k] * a[zeile][j]) / vorher;
            a[i][k] = 0;
        }
        vorher = a[zeile][k];
        ++zeile;
    }
    b.rang = static_cast<int>(zeile);
    if (n == c && b.rang == static_cast<int>(n))
        b.determinante = negativ ? -vorher : vorher;
    return b;
}

// The rank over the rationals as the larger rank modulo two primes: a rank
// modulo p is never above the true rank and falls below it only when p
// divides every largest non-zero minor. Unlike the elimination above, it
// cannot overflow for the augmented matrices, whose minors exceed 64 bits.
int rangModulo(const GanzeMatrix& a, std::int64_t p)
{
    const std::size_t n = a.size();
    const std::size_t c = n == 0 ? 0 : a[0].size();
    std::vector<std::vector<std::int64_t>> r(n, std::vector<std::int64_t>(c));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < c; ++j) {
            const Ganz m = a[i][j] % p;
            r[i][j] = static_cast<std::int64_t>(m < 0 ? m + p : m);
        }
    const auto mal = [p](std::int64_t x, std::int64_t y) {
        return static_cast<std::int64_t>(static_cast<Ganz>(x) * y % p);
    };
    const auto inverses = [&](std::int64_t x) {
        std::int64_t ergebnis = 1;
        for (std::int64_t k = p - 2; k > 0; k >>= 1, x = mal(x, x))
            if (k & 1)
                ergebnis = mal(ergebnis, x);
        return ergebnis;
    };
    std::size_t zeile = 0;
    for (std::size_t k = 0; k < c && zeile < n; ++k) {
        std::size_t q = zeile;
        while (q < n && r[q][k] == 0)
            ++q;
        if (q == n)
            continue;
        std::swap(r[q], r[zeile]);
        const std::int64_t inv = inverses(r[zeile][k]);
        for (std::size_t i = zeile + 1; i < n; ++i) {
            const std::int64_t f = mal(r[i][k], inv);
            for (std::size_t j = k; j < c; ++j)
                r[i][j] = (r[i][j] - mal(f, r[zeile][j]) + p) % p;
        }
        ++zeile;
    }
    return static_cast<int>(zeile);
}

int rangExakt(const GanzeMatrix& a)
{
    return std::max(rangModulo(a, 2305843009213693951LL), rangModulo(a, 2147483647LL));
}

long double zehnHoch(int e)
{
    long double p = 1;
    for (int i = 0; i < (e < 0 ? -e : e); ++i)
        p *= 10;
    return e < 0 ? 1 / p : p;
}

// The nearest 80-bit value of the decimal k * 10^e, as the number reader
// gives it.
long double dezimal(Ganz k, int e)
{
    const auto x = static_cast<long double>(static_cast<std::int64_t>(k));
    return e >= 0 ? x * zehnHoch(e) : x / zehnHoch(-e);
}

TMatrix alsMatrix(const GanzeMatrix& a, int e)
{
    TMatrix m;
    for (const auto& zeile : a) {
        m.emplace_back();
        for (Ganz k : zeile)
            m.back().push_back(dezimal(k, e));
    }
    return m;
}

// A random matrix of whole numbers (the decimals times 10^stellen) of rank
// n, or with one row or one column a whole-numbered combination of two
// others.
enum class Art { regulaer, abhaengigeZeile, abhaengigeSpalte };

GanzeMatrix zufallsGanz(std::mt19937& zufall, std::size_t n, int stellen, Art art)
{
    const Ganz grenze = stellen == 1 ? 99 : 999;
    std::uniform_int_distribution<int> wert(-static_cast<int>(grenze), static_cast<int>(grenze));
    GanzeMatrix a(n, std::vector<Ganz>(n));
    for (auto& zeile : a)
        for (Ganz& x : zeile)
            x = wert(zufall);
    if (art != Art::regulaer && n >= 3) {
        std::uniform_int_distribution<std::size_t> index(0, n - 1);
        std::uniform_int_distribution<int> faktor(-2, 2);
        const std::size_t k = index(zufall);
        const std::size_t i = (k + 1) % n;
        const std::size_t j = (k + 2) % n;
        const Ganz f1 = faktor(zufall);
        const Ganz f2 = faktor(zufall) | 1;
        for (std::size_t t = 0; t < n; ++t) {
            if (art == Art::abhaengigeZeile)
                a[k][t] = f1 * a[i][t] + f2 * a[j][t];
            else
                a[t][k] = f1 * a[t][i] + f2 * a[t][j];
        }
    }
    return a;
}

}  // namespace

TEST(MatrixSkala, DecimalMatricesAtEveryScale)
{
    std::mt19937 zufall(91);
    int regulaere = 0;
    int singulaere = 0;
    for (int skala : {-6, -3, 0, 6})
        for (int stellen : {1, 2})
            for (Art art : {Art::regulaer, Art::abhaengigeZeile, Art::abhaengigeSpalte})
                for (std::size_t n = 2; n <= 5; ++n)
                    for (int versuch = 0; versuch < 3; ++versuch) {
                        const GanzeMatrix g = zufallsGanz(zufall, n, stellen, art);
                        const int e = skala - stellen;
                        // The decimals as the tab reads them when they are typed.
                        const TMatrix m = alsGetippt(alsMatrix(g, e));
                        const Bareiss exakt = bareiss(g);
                        SCOPED_TRACE("scale 1e" + std::to_string(skala) + ", " + std::to_string(stellen) +
                                     " decimals, n " + std::to_string(n) + ", kind " +
                                     std::to_string(static_cast<int>(art)));
                        TMatrizenRechnung engine;
                        // The determinant: exactly 0, or within 1e-9 of the exact value.
                        const long double d = engine.determinante(m);
                        const long double soll = static_cast<long double>(static_cast<std::int64_t>(
                                                     exakt.determinante)) *
                                                 zehnHoch(e * static_cast<int>(n));
                        if (exakt.determinante == 0)
                            EXPECT_EQ(d, 0);
                        else
                            EXPECT_LE(std::fabs(d - soll), 1e-9L * std::fabs(soll)) << double(d) << " " << double(soll);
                        EXPECT_EQ(engine.rang(m), exakt.rang);
                        EXPECT_EQ(engine.regulaer(m), exakt.determinante != 0);
                        // The inverse exists exactly for a regular matrix.
                        const TMatrix inverse = engine.inverseMatrix(m);
                        EXPECT_EQ(engine.errortext, "");
                        EXPECT_EQ(inverse.empty(), exakt.determinante == 0);
                        for (std::size_t j = 0; j < inverse.size(); ++j) {
                            TVektorRN spalte(n);
                            TVektorRN einheit(n, 0.0L);
                            einheit[j] = 1;
                            for (std::size_t i = 0; i < n; ++i)
                                spalte[i] = inverse[i][j];
                            EXPECT_TRUE(loestSystem(m, spalte, einheit, 1e-9L)) << "column " << j;
                        }
                        (exakt.determinante == 0 ? singulaere : regulaere) += 1;

                        // Systems: v = m * (1; -2; 3; ...) is consistent; one
                        // more unit in a component of v makes a singular
                        // system inconsistent.
                        GanzeMatrix erweitert = g;
                        for (std::size_t i = 0; i < n; ++i) {
                            Ganz summe = 0;
                            for (std::size_t k = 0; k < n; ++k)
                                summe += g[i][k] * static_cast<Ganz>(k % 2 == 0 ? k + 1 : -(k + 1));
                            erweitert[i].push_back(summe);
                        }
                        for (int stoerung = 0; stoerung < 2; ++stoerung) {
                            if (stoerung == 1)
                                for (auto& zeile : erweitert)
                                    zeile.back() += 1;
                            const int rangE = rangExakt(erweitert);
                            TVektorRN v;
                            for (const auto& zeile : erweitert)
                                v.push_back(dezimal(zeile.back(), e));
                            v = alsGetippt(v);
                            int dim = 99;
                            bool offen = true;
                            const TVektorRN x = engine.xVektorGauss(m, v, dim, offen);
                            EXPECT_EQ(engine.errortext, "");
                            EXPECT_EQ(dim, rangE > exakt.rang ? -1 : static_cast<int>(n) - exakt.rang)
                                << "disturbed " << stoerung;
                            if (dim >= 0) {
                                EXPECT_FALSE(offen);
                                EXPECT_TRUE(loestSystem(m, x, v, 1e-9L));
                            }
                            // The Gauss-Jordan form of (m | v): as many
                            // non-zero rows as (m | v) has rank, the solution
                            // in the last column when m is regular.
                            const TMatrix mv = alsGetippt(alsMatrix(erweitert, e));
                            const TMatrix s = engine.diagonalVerfahren(mv);
                            EXPECT_EQ(engine.errortext, "");
                            int nichtNull = 0;
                            for (const TVektorRN& zeile : s)
                                nichtNull += engine.istNullVektor(zeile) ? 0 : 1;
                            EXPECT_EQ(nichtNull, rangE);
                            if (exakt.determinante != 0 && s.size() == n) {
                                TVektorRN loesung;
                                for (const TVektorRN& zeile : s)
                                    loesung.push_back(zeile.back());
                                EXPECT_TRUE(loestSystem(m, loesung, v, 1e-9L));
                            }
                        }
                    }
    EXPECT_GT(regulaere, 100);
    EXPECT_GT(singulaere, 50);
}

namespace {

// Exact fractions p / q, q > 0, in lowest terms.
struct Bruch {
    Ganz p = 0;
    Ganz q = 1;
};

Ganz ggT(Ganz a, Ganz b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const Ganz r = a % b;
        a = b;
        b = r;
    }
    return a;
}

Bruch gekuerzt(Ganz p, Ganz q)
{
    if (q < 0) {
        p = -p;
        q = -q;
    }
    const Ganz g = ggT(p, q);
    return g == 0 ? Bruch{0, 1} : Bruch{p / g, q / g};
}

Bruch operator+(Bruch a, Bruch b)
{
    return gekuerzt(a.p * b.q + b.p * a.q, a.q * b.q);
}

Bruch operator*(Bruch a, Bruch b)
{
    return gekuerzt(a.p * b.p, a.q * b.q);
}

long double wert(Bruch b)
{
    return static_cast<long double>(static_cast<std::int64_t>(b.p)) /
           static_cast<long double>(static_cast<std::int64_t>(b.q));
}

// The rank of a matrix of fractions: each row times the common multiple of
// its denominators.
int rang(const std::vector<std::vector<Bruch>>& a)
{
    GanzeMatrix g;
    for (const auto& zeile : a) {
        Ganz vielfaches = 1;
        for (const Bruch& b : zeile)
            vielfaches = vielfaches / ggT(vielfaches, b.q) * b.q;
        g.emplace_back();
        for (const Bruch& b : zeile)
            g.back().push_back(b.p * (vielfaches / b.q));
    }
    return rangExakt(g);
}

}  // namespace

TEST(MatrixSkala, FractionSystems)
{
    std::mt19937 zufall(4146);
    std::uniform_int_distribution<int> zaehler(-9, 9);
    std::uniform_int_distribution<int> nenner(1, 9);
    std::uniform_int_distribution<int> kleinerNenner(1, 6);
    std::uniform_int_distribution<int> faktor(-2, 2);
    int familien = 0;
    for (std::size_t n = 3; n <= 6; ++n)
        for (int versuch = 0; versuch < 25; ++versuch) {
            SCOPED_TRACE("n " + std::to_string(n) + ", case " + std::to_string(versuch));
            std::vector<std::vector<Bruch>> a(n, std::vector<Bruch>(n));
            for (auto& zeile : a)
                for (Bruch& b : zeile)
                    b = gekuerzt(zaehler(zufall), nenner(zufall));
            // Every other case: the last row a combination of the first two.
            const bool abhaengig = versuch % 2 == 1;
            if (abhaengig) {
                const Bruch f1{faktor(zufall), 1};
                const Bruch f2{faktor(zufall) | 1, 1};
                for (std::size_t k = 0; k < n; ++k)
                    a[n - 1][k] = f1 * a[0][k] + f2 * a[1][k];
            }
            std::vector<Bruch> x0(n);
            for (Bruch& b : x0)
                b = gekuerzt(zaehler(zufall), kleinerNenner(zufall));
            std::vector<Bruch> v(n);
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t k = 0; k < n; ++k)
                    v[i] = v[i] + a[i][k] * x0[k];
            const int rangA = rang(a);
            TMatrix m(n, TVektorRN(n));
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t k = 0; k < n; ++k)
                    m[i][k] = wert(a[i][k]);
            for (int stoerung = 0; stoerung < (abhaengig ? 2 : 1); ++stoerung) {
                TVektorRN rechts;
                for (const Bruch& b : v)
                    rechts.push_back(wert(b));
                // One more unit in the dependent equation: no solution.
                if (stoerung == 1)
                    rechts[n - 1] = wert(v[n - 1] + Bruch{1, 1});
                TMatrizenRechnung engine;
                EXPECT_EQ(engine.rang(m), rangA);
                int dim = 99;
                bool offen = true;
                const TVektorRN x = engine.xVektorGauss(m, rechts, dim, offen);
                EXPECT_EQ(engine.errortext, "");
                const int soll = stoerung == 1 ? -1 : static_cast<int>(n) - rangA;
                EXPECT_EQ(dim, soll) << "disturbed " << stoerung;
                if (dim >= 0) {
                    EXPECT_FALSE(offen);
                    EXPECT_TRUE(loestSystem(m, x, rechts, 1e-9L));
                }
                if (soll == 0) {
                    for (std::size_t k = 0; k < n && k < x.size(); ++k)
                        EXPECT_NEAR(static_cast<double>(x[k]), static_cast<double>(wert(x0[k])),
                                    1e-9 * (1 + std::fabs(static_cast<double>(wert(x0[k])))));
                }
                familien += soll > 0 ? 1 : 0;
            }
        }
    EXPECT_GT(familien, 30);
}


// Elements of very different size, one of them a root (inexact), the others
// typed exactly: A = (sqrt(2)*t 1; sqrt(2)*t 1+10^(-9)) and its transpose
// (1 sqrt(2)*t; 1+10^(-9) sqrt(2)*t), v = (1; 2). The determinant is
// +-sqrt(2)*t*10^(-9), far below the terms it is made of; it is neither 0
// nor lost to cancellation, and the system has the one solution below.
// References from 60-digit arithmetic (mpmath).
TEST(MatrixSkala, MixedSizesWithARootKeepDeterminantAndSolutionAtEveryScale)
{
    struct Fall {
        bool transponiert;
        long double t;
        long double det;
        long double x1;
        long double x2;
    };
    const Fall faelle[] = {
        {false, 1e-9L, 1.414213562373095048801689e-18L, -707106780479440743.2142968L, 1e9L},
        {false, 1.0L, 1.414213562373095048801689e-9L, -707106780.4794407432142968L, 1e9L},
        {false, 1e6L, 0.001414213562373095048801689L, -707.1067804794407432142968L, 1e9L},
        {false, 1e9L, 1.414213562373095048801689L, -0.7071067804794407432142968L, 1e9L},
        {true, 1e-9L, -1.414213562373095048801689e-18L, 1e9L, -707106780479440743.2142968L},
        {true, 1.0L, -1.414213562373095048801689e-9L, 1e9L, -707106780.4794407432142968L},
        {true, 1e6L, -0.001414213562373095048801689L, 1e9L, -707.1067804794407432142968L},
        {true, 1e12L, -1414.213562373095048801689L, 1e9L, -0.0007071067804794407432142968L},
    };
    const mpq_class einsPlus(1000000001, 1000000000);
    auto nah = [](long double ist, long double soll) { return std::fabs(ist - soll) <= 1e-17L * std::fabs(soll); };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << (f.transponiert ? "transposed, " : "") << "t = " << double(f.t));
        const long double w = std::sqrt(2.0L) * f.t;
        TVektorRN z1{w, 1};
        TVektorRN z2{w, gerundet(einsPlus)};
        exakteMatrix::anhaengen(z1, {std::nullopt, mpq_class(1)});
        exakteMatrix::anhaengen(z2, {std::nullopt, einsPlus});
        TMatrix m{z1, z2};
        if (f.transponiert) {
            TVektorRN s1{1, w};
            TVektorRN s2{gerundet(einsPlus), w};
            exakteMatrix::anhaengen(s1, {mpq_class(1), std::nullopt});
            exakteMatrix::anhaengen(s2, {einsPlus, std::nullopt});
            m = {s1, s2};
        }
        const TVektorRN v = alsGetippt(TVektorRN{1, 2});

        TMatrizenRechnung engine;
        const long double d = engine.determinante(m);
        EXPECT_TRUE(nah(d, f.det)) << double(d);
        EXPECT_TRUE(engine.regulaer(m));

        int dim = 99;
        bool offen = true;
        const TVektorRN gauss = engine.xVektorGauss(m, v, dim, offen);
        EXPECT_EQ(dim, 0);
        EXPECT_FALSE(offen);
        TLoesung loesung = TLoesung::keineLoesung;
        const TVektorRN cramer = engine.xVektorCramer(m, v, loesung);
        EXPECT_EQ(loesung, TLoesung::eineLoesung);
        const TVektorRN invers = engine.xVektorInvers(m, v, loesung);
        EXPECT_EQ(loesung, TLoesung::eineLoesung);
        for (const TVektorRN* x : {&gauss, &cramer, &invers}) {
            const char* name = x == &gauss ? "Gauss" : x == &cramer ? "Cramer" : "inverse";
            ASSERT_EQ(x->size(), 2u) << name;
            EXPECT_TRUE(nah((*x)[0], f.x1)) << name << ": " << double((*x)[0]);
            EXPECT_TRUE(nah((*x)[1], f.x2)) << name << ": " << double((*x)[1]);
        }

        const TMatrix inverse = engine.inverseMatrix(m);
        EXPECT_EQ(engine.errortext, "");
        ASSERT_EQ(inverse.size(), 2u);
        // A^-1 = (d -b; -c a) / det.
        const long double a = m[0][0];
        const long double b = m[0][1];
        const long double c = m[1][0];
        const long double e = m[1][1];
        EXPECT_TRUE(nah(inverse[0][0], e / f.det)) << double(inverse[0][0]);
        EXPECT_TRUE(nah(inverse[0][1], -b / f.det)) << double(inverse[0][1]);
        EXPECT_TRUE(nah(inverse[1][0], -c / f.det)) << double(inverse[1][0]);
        EXPECT_TRUE(nah(inverse[1][1], a / f.det)) << double(inverse[1][1]);
    }
}

// The same mixed sizes where the determinant is 0 in truth and only the
// rounding of the root leaves a remainder: (sqrt(2)*t 2*t; t sqrt(2)*t) and a
// root row beside twice itself are singular at every scale; a miss of
// 10^(-9) of the root's size is not.
TEST(MatrixSkala, MixedSizesWithARootAreSingularOnlyWhenTheyAre)
{
    for (const long double t : {1e-9L, 1.0L, 1e6L, 1e12L}) {
        SCOPED_TRACE(testing::Message() << "t = " << double(t));
        const long double w = std::sqrt(2.0L) * t;
        TVektorRN z1{w, 2 * t};
        TVektorRN z2{t, w};
        exakteMatrix::anhaengen(z1, {std::nullopt, getipptWert(2 * t)});
        exakteMatrix::anhaengen(z2, {getipptWert(t), std::nullopt});
        TMatrizenRechnung engine;
        EXPECT_EQ(engine.determinante({z1, z2}), 0.0L);
        EXPECT_FALSE(engine.regulaer({z1, z2}));
        EXPECT_TRUE(engine.inverseMatrix({z1, z2}).empty());

        const long double wurzel3 = std::sqrt(3.0L) * t;
        TVektorRN r1{w, 1, wurzel3};
        TVektorRN r2{2 * w, 2, 2 * wurzel3};
        exakteMatrix::anhaengen(r1, {std::nullopt, mpq_class(1), std::nullopt});
        exakteMatrix::anhaengen(r2, {std::nullopt, mpq_class(2), std::nullopt});
        TVektorRN r3 = alsGetippt(TVektorRN{1, 5, 7});
        EXPECT_EQ(engine.determinante({r1, r2, r3}), 0.0L);
        // The last element missed by 10^(-9) of its size.
        TVektorRN r2daneben{2 * w, 2, 2 * wurzel3 * (1 + 1e-9L)};
        exakteMatrix::anhaengen(r2daneben, {std::nullopt, mpq_class(2), std::nullopt});
        EXPECT_NE(engine.determinante({r1, r2daneben, r3}), 0.0L);
    }
}

}  // namespace test_matrixclss_skalaTest
