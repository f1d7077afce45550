// Seeded random systems of typed decimals, fractions and 18-digit decimals,
// regular and singular, consistent and not: the engine's rank, determinant,
// regularity, inverse and solution count against a fraction-free
// elimination on Boost's integers, written apart from the engine.

#include "linalg2d/matrixclss.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "linalg2d/MatrixUnit.h"
#include "matrixTestHilfen.h"

namespace test_matrixclss_bruchEigenschaftenTest {

namespace {

using Ganz = boost::multiprecision::cpp_int;

// A typed element: its text and its value zaehler / nenner.
struct Element {
    std::string text;
    Ganz zaehler;
    Ganz nenner = 1;
};

Ganz zehnHoch(int k)
{
    Ganz p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

std::string ziffern(const Ganz& z)
{
    return z.str();
}

// The decimal text of z / 10^stellen with a comma.
std::string dezimalText(Ganz z, int stellen)
{
    const bool negativ = z < 0;
    if (negativ)
        z = -z;
    std::string s = ziffern(z);
    if (stellen > 0) {
        while (static_cast<int>(s.size()) <= stellen)
            s.insert(s.begin(), '0');
        s.insert(s.end() - stellen, ',');
    }
    return negativ ? "-" + s : s;
}

enum class Art { dezimal, bruch, bruchMillion, achtzehnStellen };

Element zufallsElement(std::mt19937& zufall, Art art)
{
    std::uniform_int_distribution<int> klein(-999, 999);
    switch (art) {
    case Art::dezimal: {
        const int stellen = std::uniform_int_distribution<int>(1, 2)(zufall);
        const Ganz z = klein(zufall);
        return {dezimalText(z, stellen), z, zehnHoch(stellen)};
    }
    case Art::bruch:
    case Art::bruchMillion: {
        const Ganz z = std::uniform_int_distribution<int>(-1000, 1000)(zufall);
        const Ganz n = std::uniform_int_distribution<int>(1, 1000)(zufall);
        if (art == Art::bruch)
            return {ziffern(z) + "/" + ziffern(n), z, n};
        return {ziffern(z) + "000000/" + ziffern(n), z * 1000000, n};
    }
    case Art::achtzehnStellen: {
        // 18 significant digits, three before the comma.
        std::uniform_int_distribution<long long> gross(-999999999999999999LL, 999999999999999999LL);
        const Ganz z = gross(zufall);
        return {dezimalText(z, 15), z, zehnHoch(15)};
    }
    }
    return {};
}

// The rank and, for a square matrix, the determinant of the rational matrix
// given as numerators and denominators: every row multiplied by the product
// of its denominators, then Bareiss' fraction-free elimination.
struct Ergebnis {
    int rang = 0;
    Ganz detZaehler = 0;
    Ganz detNenner = 1;
};

Ergebnis referenz(const std::vector<std::vector<Element>>& m)
{
    const std::size_t n = m.size();
    const std::size_t c = m.empty() ? 0 : m[0].size();
    std::vector<std::vector<Ganz>> a(n, std::vector<Ganz>(c));
    Ganz nenner = 1;
    for (std::size_t i = 0; i < n; ++i) {
        Ganz zeilenNenner = 1;
        for (const Element& e : m[i])
            zeilenNenner *= e.nenner;
        for (std::size_t j = 0; j < c; ++j)
            a[i][j] = m[i][j].zaehler * (zeilenNenner / m[i][j].nenner);
        nenner *= zeilenNenner;
    }
    Ergebnis r;
    Ganz vorher = 1;
    int vorzeichen = 1;
    std::size_t zeile = 0;
    for (std::size_t j = 0; j < c && zeile < n; ++j) {
        std::size_t p = zeile;
        while (p < n && a[p][j] == 0)
            ++p;
        if (p == n)
            continue;
        if (p != zeile) {
            std::swap(a[p], a[zeile]);
            vorzeichen = -vorzeichen;
        }
        for (std::size_t i = zeile + 1; i < n; ++i) {
            for (std::size_t k = j + 1; k < c; ++k)
                a[i][k] = (a[zeile][j] * a[i][k] - a[i][j] * a[zeile][k]) / vorher;
            a[i][j] = 0;
        }
        vorher = a[zeile][j];
        ++zeile;
    }
    r.rang = static_cast<int>(zeile);
    if (n == c && r.rang == static_cast<int>(n)) {
        r.detZaehler = vorzeichen * a[n - 1][n - 1];
        r.detNenner = nenner;
    }
    return r;
}

long double naeherung(const Ganz& z, const Ganz& n)
{
    return static_cast<long double>(z) / static_cast<long double>(n);
}

// The element as the tab reads and notes it.
long double gelesen(TMatrizenRechnung& engine, const Element& e)
{
    long double x = 0;
    EXPECT_TRUE(TMatrixMethoden::zahlLesen(e.text, x, &engine.exakteEingaben)) << e.text;
    return x;
}

}  // namespace

TEST(MatrixBruchEigenschaften, VerdictsOnTypedRationalsAreExact)
{
    std::mt19937 zufall(94);
    int singulaer = 0;
    int widerspruch = 0;
    for (Art art : {Art::dezimal, Art::bruch, Art::bruchMillion, Art::achtzehnStellen})
        for (std::size_t n = 2; n <= 6; ++n)
            for (int versuch = 0; versuch < 12; ++versuch) {
                SCOPED_TRACE("kind " + std::to_string(static_cast<int>(art)) + ", n " + std::to_string(n) +
                             ", case " + std::to_string(versuch));
                std::vector<std::vector<Element>> a(n, std::vector<Element>(n));
                for (auto& zeile : a)
                    for (auto& e : zeile)
                        e = zufallsElement(zufall, art);
                // Every second case singular: one row the sum of two others
                // (as typed fractions), or a copy for n = 2.
                if (versuch % 2 == 1) {
                    const std::size_t z = n - 1;
                    for (std::size_t j = 0; j < n; ++j) {
                        const Element& x = a[0][j];
                        const Element& y = a[n > 2 ? 1 : 0][j];
                        Element s;
                        s.zaehler = n > 2 ? x.zaehler * y.nenner + y.zaehler * x.nenner : x.zaehler;
                        s.nenner = n > 2 ? x.nenner * y.nenner : x.nenner;
                        s.text = "(" + ziffern(s.zaehler) + ")/" + ziffern(s.nenner);
                        a[z][j] = s;
                    }
                }
                // The right side: a combination of the columns (consistent),
                // or for a singular matrix one more unit in its last
                // component (mostly inconsistent).
                std::vector<Element> v(n);
                for (std::size_t i = 0; i < n; ++i) {
                    Ganz z = 0;
                    Ganz nn = 1;
                    for (std::size_t k = 0; k < n; ++k) {
                        const int f = static_cast<int>(k % 3) - 1;
                        z = z * a[i][k].nenner + f * a[i][k].zaehler * nn;
                        nn *= a[i][k].nenner;
                    }
                    if (versuch % 4 == 3 && i + 1 == n)
                        z += nn;
                    v[i] = {"(" + ziffern(z) + ")/" + ziffern(nn), z, nn};
                }

                TMatrizenRechnung engine;
                TMatrix m(n, TVektorRN(n));
                TVektorRN rechts(n);
                std::vector<std::vector<Element>> erweitert = a;
                for (std::size_t i = 0; i < n; ++i) {
                    for (std::size_t j = 0; j < n; ++j)
                        m[i][j] = gelesen(engine, a[i][j]);
                    rechts[i] = gelesen(engine, v[i]);
                    erweitert[i].push_back(v[i]);
                }
                const Ergebnis soll = referenz(a);
                const Ergebnis sollErweitert = referenz(erweitert);
                singulaer += soll.rang < static_cast<int>(n);
                widerspruch += sollErweitert.rang > soll.rang;

                EXPECT_EQ(engine.rang(m), soll.rang);
                const long double d = engine.determinante(m);
                if (soll.detZaehler == 0) {
                    EXPECT_EQ(d, 0);
                } else {
                    const long double exakt = naeherung(soll.detZaehler, soll.detNenner);
                    EXPECT_LE(std::fabs(d - exakt), 4 * 0x1p-64L * std::fabs(exakt)) << double(d);
                }
                EXPECT_EQ(engine.regulaer(m), soll.detZaehler != 0);
                EXPECT_EQ(engine.inverseMatrix(m).empty(), soll.detZaehler == 0);
                int dim = 99;
                bool offen = true;
                const TVektorRN x = engine.xVektorGauss(m, rechts, dim, offen);
                EXPECT_EQ(engine.errortext, "");
                EXPECT_EQ(dim, sollErweitert.rang > soll.rang ? -1 : static_cast<int>(n) - soll.rang);
                if (dim == 0) {
                    // The unique solution is (-1; 0; 1; -1; ...), each component
                    // rounded once.
                    ASSERT_EQ(x.size(), n);
                    for (std::size_t k = 0; k < n; ++k)
                        EXPECT_EQ(x[k], static_cast<long double>(static_cast<int>(k % 3) - 1)) << "component " << k;
                }
                if (dim > 0) {
                    EXPECT_FALSE(offen);
                }
            }
    EXPECT_GT(singulaer, 80);
    EXPECT_GT(widerspruch, 20);
}

}  // namespace test_matrixclss_bruchEigenschaftenTest
