// Decisions of the linear solver, the inverse, the determinant and the rank
// on the matrices a pupil types: decimals with small elements, whole numbers
// with large ones, exactly singular matrices. The expected values are exact
// fractions.

#include "linalg2d/matrixclss.h"

#include <cmath>
#include <random>

#include "linalg2d/exakteMatrix.h"
#include "matrixTestHilfen.h"

namespace test_matrixclss_exaktTest {

namespace {

::testing::AssertionResult istInverse(const TMatrix& m, const TMatrix& inverse)
{
    if (inverse.size() != m.size())
        return ::testing::AssertionFailure() << "inverse with " << inverse.size() << " rows";
    for (std::size_t j = 0; j < m.size(); ++j) {
        TVektorRN spalte(m.size());
        TVektorRN e(m.size(), 0.0L);
        e[j] = 1;
        for (std::size_t i = 0; i < m.size(); ++i)
            spalte[i] = inverse[i][j];
        if (auto r = loestSystem(m, spalte, e); !r)
            return r << " in column " << j;
    }
    return ::testing::AssertionSuccess();
}

// The 4 x 4 system with elements 0,002 to 0,096 (determinant -8,128242e-6,
// condition about 27).
const TMatrix kleineDezimalen{{0.096L, -0.083L, -0.034L, -0.069L},
                              {0.027L, 0.095L, 0.016L, 0.021L},
                              {0.067L, -0.002L, -0.046L, -0.075L},
                              {0.025L, -0.092L, 0, 0.011L}};
const TVektorRN kleineDezimalenRechts{-9, 5, -1, -2};
const TVektorRN kleineDezimalenLoesung{1607000.0L / 150523, 240805000.0L / 4064121, -1777068500.0L / 4064121,
                                       1176463000.0L / 4064121};

// Whole numbers up to 2,2e6 whose first row is 3 times the fourth (the
// expansion in 80 bits gives -65536).
const TMatrix dreifacheZeile{{-1907520, -1425120, -2201373, -558465},
                             {-149360, 894933, 396584, 778604},
                             {-899795, -669376, -355802, 898273},
                             {-635840, -475040, -733791, -186155}};

// 8 x 8 hundredths of rank 7: the last row is row 1 - 2 * row 2 + 0,3 * row 3
// (the expansion in 80 bits gives 6,7e-11).
const TMatrix rangSieben{{-5.12L, 2.14L, 1.15L, -7.32L, -2.42L, 8.76L, 2.37L, -0.29L},
                         {2.82L, 1.9L, -8.65L, 2.41L, -9.73L, 8.62L, 7.16L, -0.39L},
                         {-4.68L, 1.29L, -5.2L, -6.07L, 4.69L, -0.36L, 1.08L, 7.14L},
                         {1.26L, -0.24L, -1.86L, 3.09L, 7.64L, -6.91L, -5.25L, 3.01L},
                         {-6.89L, 7.78L, 8.97L, 0.72L, -2.01L, 5.19L, -9.68L, 3.76L},
                         {5.92L, -8.68L, -6.73L, 5.53L, 9.61L, 2.11L, -9.12L, -3.83L},
                         {5.98L, -9.36L, 6.87L, 7.73L, -4.48L, -0.31L, 2.19L, 4.73L},
                         {-12.164L, -1.273L, 16.89L, -13.961L, 18.447L, -8.588L, -11.626L, 2.632L}};

// A random decimal with the given number of decimals, |x| <= grenze.
long double dezimal(std::mt19937& zufall, int grenze, int stellen)
{
    std::uniform_int_distribution<int> ganz(-grenze, grenze);
    long double teiler = 1;
    for (int i = 0; i < stellen; ++i)
        teiler *= 10;
    return static_cast<long double>(ganz(zufall)) / teiler;
}

}  // namespace

TEST(MatrixExakt, RegularSystemWithSmallDecimals)
{
    TMatrizenRechnung engine;
    int dim = 99;
    bool offen = true;
    const TVektorRN x = engine.xVektorGauss(kleineDezimalen, kleineDezimalenRechts, dim, offen);
    EXPECT_EQ(dim, 0);
    EXPECT_FALSE(offen);
    erwarteVektor(x, kleineDezimalenLoesung, 1e-12);

    EXPECT_NEAR(double(engine.determinante(kleineDezimalen)), -8.128242e-6, 1e-18);
    EXPECT_EQ(engine.rang(kleineDezimalen), 4);
    const TMatrix inverse = engine.inverseMatrix(kleineDezimalen);
    EXPECT_TRUE(istInverse(kleineDezimalen, inverse));
    EXPECT_EQ(engine.errortext, "");

    TLoesung loesung = TLoesung::keineLoesung;
    erwarteVektor(engine.xVektorInvers(kleineDezimalen, kleineDezimalenRechts, loesung), kleineDezimalenLoesung,
                  1e-12);
    EXPECT_EQ(loesung, TLoesung::eineLoesung);
    erwarteVektor(engine.xVektorCramer(kleineDezimalen, kleineDezimalenRechts, loesung), kleineDezimalenLoesung,
                  1e-12);

    // Gauss-Jordan of (A | v) ends with the solution in the last column.
    TMatrix erweitert = kleineDezimalen;
    for (std::size_t i = 0; i < 4; ++i)
        erweitert[i].push_back(kleineDezimalenRechts[i]);
    const TMatrix d = engine.diagonalVerfahren(erweitert);
    EXPECT_EQ(engine.errortext, "");
    ASSERT_EQ(d.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(double(d[i][4]), double(kleineDezimalenLoesung[i]), 1e-12) << i;
}

TEST(MatrixExakt, ExactlySingularMatrices)
{
    TMatrizenRechnung engine;
    const struct {
        const char* name;
        TMatrix m;
        int rang;
    } faelle[] = {
        {"whole numbers, a row three times another", dreifacheZeile, 3},
        {"8 x 8 hundredths of rank 7", rangSieben, 7},
        {"tenths, a row a tenth of another",
         {{0.1L, 0.2L, 0.3L}, {1, 2, 3}, {0.7L, -0.4L, 0.9L}},
         2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(engine.determinante(f.m), 0.0L);
        EXPECT_EQ(engine.rang(f.m), f.rang);
        EXPECT_FALSE(engine.regulaer(f.m));
        EXPECT_TRUE(engine.inverseMatrix(f.m).empty());
        EXPECT_EQ(engine.errortext, "");
        TLoesung loesung = TLoesung::eineLoesung;
        engine.xVektorCramer(f.m, TVektorRN(f.m.size(), 1.0L), loesung);
        EXPECT_EQ(loesung, TLoesung::keineOderUnendlichViele);

        // All ones on the right: inconsistent with the dependent row.
        int dim = 99;
        bool offen = false;
        engine.xVektorGauss(f.m, TVektorRN(f.m.size(), 1.0L), dim, offen);
        EXPECT_EQ(dim, -1);
        // The right side of a solution: a family with one free unknown.
        TVektorRN v(f.m.size(), 0.0L);
        for (std::size_t i = 0; i < f.m.size(); ++i)
            for (std::size_t k = 0; k < f.m.size(); ++k)
                v[i] += f.m[i][k] * static_cast<long double>(k % 3);
        engine.xVektorGauss(f.m, v, dim, offen);
        EXPECT_EQ(dim, static_cast<int>(f.m.size()) - f.rang);
    }
}

TEST(MatrixExakt, IllConditionedWholeNumbers)
{
    // Determinant -1: a regular matrix, however close to a singular one.
    const TMatrix m = alsGetippt(TMatrix{{10000000001.0L, 10000000000.0L}, {10000000000.0L, 9999999999.0L}});
    TMatrizenRechnung engine;
    EXPECT_EQ(engine.determinante(m), -1.0L);
    EXPECT_EQ(engine.rang(m), 2);
    erwarteMatrix(engine.diagonalVerfahren(m), {{1, 0}, {0, 1}}, 0);
    EXPECT_EQ(engine.errortext, "");
    erwarteMatrix(engine.inverseMatrix(m), {{-9999999999.0L, 10000000000.0L}, {10000000000.0L, -10000000001.0L}}, 1e-6);
    int dim = 99;
    bool offen = true;
    // x = (1; -1) exactly.
    erwarteVektor(engine.xVektorGauss(m, alsGetippt(TVektorRN{1, 1}), dim, offen), {1, -1}, 1e-9);
    EXPECT_EQ(dim, 0);
}

// Random well-conditioned decimal matrices of the tab's sizes: the unique
// solution satisfies the system, the inverse times the matrix is the
// identity. Exactly singular ones (a row a combination of two others): the
// determinant is 0, no unique solution, no inverse.
TEST(MatrixExakt, RandomDecimalMatrices)
{
    std::mt19937 zufall(41);
    TMatrizenRechnung engine;
    for (int n = 2; n <= 9; ++n)
        for (int versuch = 0; versuch < 12; ++versuch) {
            SCOPED_TRACE("n " + std::to_string(n) + ", try " + std::to_string(versuch));
            const int stellen = versuch % 2 == 0 ? 3 : 2;
            TMatrix m(static_cast<std::size_t>(n), TVektorRN(static_cast<std::size_t>(n)));
            TVektorRN v(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) {
                for (int k = 0; k < n; ++k)
                    m[i][k] = dezimal(zufall, 100, stellen);
                // diagonally dominant: well conditioned
                m[i][i] += (m[i][i] < 0 ? -1 : 1) * static_cast<long double>(n) / (stellen == 3 ? 10 : 1);
                v[i] = dezimal(zufall, 10, 0);
            }
            int dim = 99;
            bool offen = true;
            const TVektorRN x = engine.xVektorGauss(m, v, dim, offen);
            EXPECT_EQ(dim, 0);
            EXPECT_FALSE(offen);
            EXPECT_TRUE(loestSystem(m, x, v));
            EXPECT_TRUE(istInverse(m, engine.inverseMatrix(m)));
            EXPECT_EQ(engine.rang(m), n);

            if (n < 3)
                continue;
            TMatrix s = m;
            for (int k = 0; k < n; ++k)
                s[static_cast<std::size_t>(n - 1)][k] = m[0][k] - 3 * m[1][k];
            EXPECT_EQ(engine.determinante(s), 0.0L);
            EXPECT_FALSE(engine.regulaer(s));
            EXPECT_TRUE(engine.inverseMatrix(s).empty());
            EXPECT_EQ(engine.rang(s), n - 1);
            engine.xVektorGauss(s, v, dim, offen);
            EXPECT_NE(dim, 0);
        }
}

TEST(MatrixExakt, ExactValuesAreTheOnesTheRowsCarry)
{
    int r = -1;
    long double d = 1;
    // 0,2 carries no exact value: not decided here.
    TMatrix m = matrixMitTexten({{"0,1", "0,2"}, {"0,3", "0,6"}});
    m[0].exakt = {};
    EXPECT_FALSE(exakteMatrix::rang(m, r));
    EXPECT_TRUE(exakteMatrix::rang(matrixMitTexten({{"0,1", "0,2"}, {"0,3", "0,6"}}), r));
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(exakteMatrix::determinante(matrixMitTexten({{"1E-9", "0"}, {"0", "1E-9"}}), d));
    EXPECT_EQ(d, gerundet(mpq_class(1, 1000000000) * mpq_class(1, 1000000000)));
    EXPECT_TRUE(exakteMatrix::rang(matrixMitTexten({{"1/3", "1"}, {"1", "3"}}), r));
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(exakteMatrix::determinante(matrixMitTexten({{"1E20", "0"}, {"0", "1"}}), d));
    EXPECT_EQ(d, 1e20L);
    // Exactness comes from what was typed: whole numbers without a word
    // from their row are no more exact than roots are (a cos(10^(-10))
    // rounds to a whole 1).
    EXPECT_FALSE(exakteMatrix::rang({{2, 4}, {3, 6}}, r));
    EXPECT_TRUE(exakteMatrix::rang(alsGetippt(TMatrix{{2, 4}, {3, 6}}), r));
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(exakteMatrix::rang(TMatrix{zeileMitTexten({"1/3", "1"}), {std::sqrt(2.0L), 3}}, r));
    EXPECT_FALSE(exakteMatrix::determinante({{std::sqrt(2.0L), 0}, {0, 1}}, d));
    // A whole 80-bit value whose typed text is not whole is the text's value.
    EXPECT_TRUE(exakteMatrix::determinante(matrixMitTexten({{"1234567890,000000000001", "2"}, {"617283945", "1"}}), d));
    EXPECT_EQ(d, 1e-12L);
    // A row that says an element has no exact value makes it inexact, whole
    // or not.
    TVektorRN zeile{2, 4};
    exakteMatrix::anhaengen(zeile, {std::nullopt, mpq_class(4)});
    EXPECT_FALSE(exakteMatrix::rang({zeile, {3, 6}}, r));
    // Two texts that round to one 80-bit value keep their own values.
    EXPECT_TRUE(exakteMatrix::determinante(matrixMitTexten({{"0,1000000000000000000001", "1"}, {"0,1", "1"}}), d));
    EXPECT_EQ(d, gerundet(mpq_class("1/10000000000000000000000")));
    // A value changed after the fact is no longer exact by its old value.
    TMatrix geaendert = matrixMitTexten({{"0,1", "0,2"}, {"0,3", "0,6"}});
    geaendert[0][1] = 0.25L;
    EXPECT_FALSE(exakteMatrix::rang(geaendert, r));
}

TEST(MatrixExakt, ColumnOperationsMoveExactValuesWithTheirElements)
{
    // Two texts with one 80-bit value in one row: a column swap, removal or
    // insertion must keep each element's own exact value.
    TMatrizenRechnung engine;
    const TMatrix m = matrixMitTexten({{"0,1", "0,1000000000000000000001", "1"}, {"2", "3", "5"}});
    ASSERT_EQ(m[0][0], m[0][1]);
    const TMatrix ohne = engine.spalteEntfernen(m, 0);
    EXPECT_EQ(*exakteMatrix::wert(ohne[0], 0), mpq_class("1000000000000000000001/10000000000000000000000"));
    const TMatrix t = engine.transPonierteMatrix(m);
    EXPECT_EQ(*exakteMatrix::wert(t[1], 0), mpq_class("1000000000000000000001/10000000000000000000000"));
    EXPECT_EQ(*exakteMatrix::wert(t[0], 0), mpq_class(1, 10));
    const TVektorRN spalte = engine.matrixSpalteToVektor(m, 1);
    EXPECT_EQ(*exakteMatrix::wert(spalte, 0), mpq_class("1000000000000000000001/10000000000000000000000"));
    const TMatrix eingefuegt = engine.spalteEinfuegen(m, zeileMitTexten({"1/3", "7"}), 1);
    EXPECT_EQ(*exakteMatrix::wert(eingefuegt[0], 1), mpq_class(1, 3));
    EXPECT_EQ(*exakteMatrix::wert(eingefuegt[0], 2), mpq_class("1000000000000000000001/10000000000000000000000"));
}

}  // namespace test_matrixclss_exaktTest
