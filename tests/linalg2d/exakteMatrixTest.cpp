// The exact rank, determinant, reduced row echelon form and school
// elimination on rationals (linalg2d/exakteMatrix.h) against a plain
// elimination on GMP's rationals written here, step by step as the
// header describes it: seeded matrices of every shape up to 7 columns,
// with whole numbers, small and 12-digit fractions, zero rows and columns,
// dependent rows and columns, and the cases where the school method finds
// no pivot on the diagonal.

#include "linalg2d/exakteMatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

namespace test_exakteMatrixTest {

using exakteMatrix::TBruchMatrix;
using exakteMatrix::TBruchVektor;

namespace referenz {

std::size_t spalten(const TBruchMatrix& m)
{
    return m.empty() ? 0 : m[0].size();
}

// Gauss-Jordan: the first row with an element in the column is the pivot
// row, divided by its pivot; the column cleared in every other row.
std::vector<std::size_t> stufenForm(TBruchMatrix& m)
{
    std::vector<std::size_t> pivotSpalten;
    std::size_t r = 0;
    for (std::size_t j = 0; j < spalten(m) && r < m.size(); ++j) {
        std::size_t p = r;
        while (p < m.size() && m[p][j] == 0)
            ++p;
        if (p == m.size())
            continue;
        std::swap(m[p], m[r]);
        const mpq_class pivot = m[r][j];
        for (mpq_class& x : m[r])
            x /= pivot;
        for (std::size_t i = 0; i < m.size(); ++i) {
            const mpq_class f = m[i][j];
            if (i != r && f != 0)
                for (std::size_t k = 0; k < spalten(m); ++k)
                    m[i][k] -= f * m[r][k];
        }
        pivotSpalten.push_back(j);
        ++r;
    }
    return pivotSpalten;
}

mpq_class determinante(TBruchMatrix m)
{
    mpq_class d = 1;
    for (std::size_t j = 0; j < m.size(); ++j) {
        std::size_t p = j;
        while (p < m.size() && m[p][j] == 0)
            ++p;
        if (p == m.size())
            return 0;
        if (p != j) {
            std::swap(m[p], m[j]);
            d = -d;
        }
        d *= m[j][j];
        for (std::size_t i = j + 1; i < m.size(); ++i) {
            const mpq_class f = m[i][j] / m[j][j];
            for (std::size_t k = j; k < m.size(); ++k)
                m[i][k] -= f * m[j][k];
        }
    }
    return d;
}

// The school method: the diagonal element is the pivot (a row swap only
// where it is 0), row j becomes p - (p[e] / r[e]) * r, the column to the
// right tried where the pivot column has none; the rows that are zero
// without the last column go to the end; where that leaves more non-zero
// rows than the rank, the row echelon form with the pivot searched in
// every column.
void schulElimination(TBruchMatrix& m)
{
    const std::size_t n = m.size();
    const std::size_t c = spalten(m);
    auto kombinieren = [&](std::size_t k, std::size_t j, std::size_t e) {
        const mpq_class q = m[k][e] / m[j][e];
        for (std::size_t x = 0; x < c; ++x)
            m[j][x] = m[k][x] - q * m[j][x];
    };
    for (std::size_t k = 0; k + 1 < n && k < c; ++k) {
        if (m[k][k] == 0)
            for (std::size_t s = k + 1; s < n; ++s)
                if (m[s][k] != 0) {
                    std::swap(m[k], m[s]);
                    break;
                }
        for (std::size_t j = k + 1; j < n; ++j) {
            if (m[j][k] != 0)
                kombinieren(k, j, k);
            else if (k + 1 < c && m[k][k] == 0 && m[j][k + 1] != 0 && m[k][k + 1] != 0)
                kombinieren(k, j, k + 1);
        }
    }
    auto nullOhneLetzte = [](const TBruchVektor& z) {
        return std::all_of(z.begin(), z.empty() ? z.end() : z.end() - 1, [](const mpq_class& x) { return x == 0; });
    };
    std::stable_partition(m.begin(), m.end(), [&](const TBruchVektor& z) { return !nullOhneLetzte(z); });
    const auto nichtNull = std::count_if(m.begin(), m.end(), [](const TBruchVektor& z) {
        return std::any_of(z.begin(), z.end(), [](const mpq_class& x) { return x != 0; });
    });
    TBruchMatrix kopie = m;
    if (static_cast<std::size_t>(nichtNull) == stufenForm(kopie).size())
        return;
    std::size_t r = 0;
    for (std::size_t j = 0; j < c && r < n; ++j) {
        std::size_t p = r;
        while (p < n && m[p][j] == 0)
            ++p;
        if (p == n)
            continue;
        std::swap(m[p], m[r]);
        for (std::size_t i = r + 1; i < n; ++i) {
            const mpq_class q = m[i][j] / m[r][j];
            for (std::size_t x = 0; x < c; ++x)
                m[i][x] -= q * m[r][x];
        }
        ++r;
    }
}

}  // namespace referenz

namespace {

// A seeded matrix of one of several kinds (see the file's head).
TBruchMatrix zufallsMatrix(std::mt19937_64& zufall, int fall)
{
    std::uniform_int_distribution<std::size_t> groesse(1, 6);
    const std::size_t n = groesse(zufall);
    const std::size_t c = groesse(zufall) + (fall % 3 == 0 ? 0 : 1);
    std::uniform_int_distribution<int> klein(-9, 9);
    std::uniform_int_distribution<long long> gross(-999999999999LL, 999999999999LL);
    auto element = [&]() -> mpq_class {
        switch (fall % 4) {
        case 0: return klein(zufall) * (klein(zufall) > 2 ? 1 : 0);  // many zeros
        case 1: return klein(zufall);
        case 2: {
            mpq_class q(klein(zufall), 1 + std::abs(klein(zufall)));
            q.canonicalize();
            return q;
        }
        default: {
            mpq_class q(mpz_class(std::to_string(gross(zufall))),
                        mpz_class(std::to_string(1 + std::abs(gross(zufall)))));
            q.canonicalize();
            return q;
        }
        }
    };
    TBruchMatrix m(n, TBruchVektor(c));
    for (TBruchVektor& zeile : m)
        for (mpq_class& x : zeile)
            x = element();
    if (n > 2 && fall % 5 == 0)
        for (std::size_t k = 0; k < c; ++k)
            m[n - 1][k] = 3 * m[0][k] - m[1][k] / 7;
    if (c > 2 && fall % 7 == 0)
        for (TBruchVektor& zeile : m)
            zeile[1] = zeile[0] * mpq_class(2, 3);
    if (fall % 11 == 0)
        for (TBruchVektor& zeile : m)
            zeile[0] = 0;
    if (n > 1 && fall % 13 == 0)
        m[0].assign(c, 0);
    return m;
}

std::string text(const TBruchMatrix& m)
{
    std::string t;
    for (const TBruchVektor& zeile : m) {
        for (const mpq_class& x : zeile)
            t += x.get_str() + " ";
        t += "; ";
    }
    return t;
}

}  // namespace

TEST(ExakteMatrix, AgreesWithThePlainEliminationOnRationals)
{
    std::mt19937_64 zufall(2024);
    for (int fall = 0; fall < 1500; ++fall) {
        const TBruchMatrix m = zufallsMatrix(zufall, fall);
        SCOPED_TRACE(text(m));

        TBruchMatrix ist = m;
        TBruchMatrix soll = m;
        EXPECT_EQ(exakteMatrix::stufenForm(ist), referenz::stufenForm(soll));
        EXPECT_EQ(ist, soll);
        EXPECT_EQ(exakteMatrix::rang(m), referenz::stufenForm(soll).size());
        if (m.size() == m[0].size()) {
            EXPECT_EQ(exakteMatrix::determinante(m), referenz::determinante(m));
        }

        ist = m;
        soll = m;
        exakteMatrix::schulElimination(ist);
        referenz::schulElimination(soll);
        EXPECT_EQ(ist, soll);
        if (HasFailure())
            return;
    }
}

TEST(ExakteMatrix, SchoolMethodWithoutPivotOnTheDiagonal)
{
    // No pivot in column 0: the rows are combined in column 1; then one in
    // column 2 only, which leaves two non-zero rows for rank 1 and the row
    // echelon form takes over; a negative determinant and pivots that are
    // the whole row's size.
    const std::vector<TBruchMatrix> faelle = {
        {{0, 1, 2}, {0, 3, 4}, {0, 5, 7}},
        {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}},
        {{0, 2, 0}, {1, 0, 0}, {0, 0, -3}},
        {{mpq_class(1, 3), mpq_class(2, 3)}, {mpq_class(1, 2), 1}},
    };
    for (const TBruchMatrix& m : faelle) {
        SCOPED_TRACE(text(m));
        TBruchMatrix ist = m;
        TBruchMatrix soll = m;
        exakteMatrix::schulElimination(ist);
        referenz::schulElimination(soll);
        EXPECT_EQ(ist, soll);
        ist = m;
        soll = m;
        EXPECT_EQ(exakteMatrix::stufenForm(ist), referenz::stufenForm(soll));
        EXPECT_EQ(ist, soll);
        EXPECT_EQ(exakteMatrix::determinante(m), referenz::determinante(m));
    }
    EXPECT_EQ(exakteMatrix::determinante({{0, 2, 0}, {1, 0, 0}, {0, 0, -3}}), 6);
}

}  // namespace test_exakteMatrixTest
