// Seeded random systems of typed decimals, fractions, decimals of 18 to 40
// digits and elements whose exact values differ below their rounding,
// regular and singular, consistent and not: the engine's rank, determinant,
// regularity, inverse and solution count against a fraction-free
// elimination on Boost's integers, written apart from the engine.

#include "linalg2d/matrixclss.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>
#include <optional>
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

// zwanzigBisVierzig: 20 to 40 significant digits, 1 to 10 before the comma.
// gleicheRundung: one of two 18-digit decimals, 10^(-30) more, less or
// neither: the elements of a matrix round to two 80-bit values, their
// exact values differ.
// z / n as typed: with langeDezimalen a decimal where n is a power of ten
// (a sum of long decimals is typed so), else a fraction.
std::string bruchText(const Ganz& z, const Ganz& n, bool langeDezimalen)
{
    if (!langeDezimalen)
        return "(" + ziffern(z) + ")/" + ziffern(n);
    Ganz p = 1;
    int stellen = 0;
    while (p < n) {
        p *= 10;
        ++stellen;
    }
    if (p == n)
        return dezimalText(z, stellen);
    return "(" + ziffern(z) + ")/" + ziffern(n);
}

enum class Art { dezimal, bruch, bruchMillion, achtzehnStellen, zwanzigBisVierzig, gleicheRundung };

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
    case Art::zwanzigBisVierzig: {
        const int stellen = std::uniform_int_distribution<int>(20, 40)(zufall);
        Ganz z = std::uniform_int_distribution<int>(1, 9)(zufall);
        for (int i = 1; i < stellen; ++i)
            z = z * 10 + std::uniform_int_distribution<int>(0, 9)(zufall);
        if (std::uniform_int_distribution<int>(0, 1)(zufall) == 1)
            z = -z;
        const int nachKomma = stellen - std::uniform_int_distribution<int>(1, 10)(zufall);
        return {dezimalText(z, nachKomma), z, zehnHoch(nachKomma)};
    }
    case Art::gleicheRundung: {
        const Ganz basis = std::uniform_int_distribution<int>(0, 1)(zufall) == 0 ? Ganz("123456789012345678")
                                                                                 : Ganz("-987654321098765432");
        const Ganz z = basis * zehnHoch(15) + std::uniform_int_distribution<int>(-1, 1)(zufall);
        return {dezimalText(z, 30), z, zehnHoch(30)};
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

// The elements as the tab reads them: the values, carrying their exact
// values.
TVektorRN gelesen(const std::vector<Element>& zeile)
{
    TVektorRN v;
    std::vector<std::optional<mpq_class>> q;
    for (const Element& e : zeile) {
        long double x = 0;
        q.emplace_back();
        EXPECT_TRUE(TMatrixMethoden::zahlLesen(e.text, x, &q.back())) << e.text;
        v.push_back(x);
    }
    exakteMatrix::anhaengen(v, std::move(q));
    return v;
}

}  // namespace

TEST(MatrixBruchEigenschaften, VerdictsOnTypedRationalsAreExact)
{
    std::mt19937 zufall(94);
    int singulaer = 0;
    int widerspruch = 0;
    for (Art art : {Art::dezimal, Art::bruch, Art::bruchMillion, Art::achtzehnStellen, Art::zwanzigBisVierzig,
                     Art::gleicheRundung})
        for (std::size_t n = 2; n <= 6; ++n)
            for (int versuch = 0; versuch < 12; ++versuch) {
                SCOPED_TRACE("kind " + std::to_string(static_cast<int>(art)) + ", n " + std::to_string(n) +
                             ", case " + std::to_string(versuch));
                const bool lang = art == Art::zwanzigBisVierzig || art == Art::gleicheRundung;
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
                        s.text = bruchText(s.zaehler, s.nenner, lang);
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
                    v[i] = {bruchText(z, nn, lang), z, nn};
                }

                TMatrizenRechnung engine;
                TMatrix m;
                const TVektorRN rechts = gelesen(v);
                std::vector<std::vector<Element>> erweitert = a;
                for (std::size_t i = 0; i < n; ++i) {
                    m.push_back(gelesen(a[i]));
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
