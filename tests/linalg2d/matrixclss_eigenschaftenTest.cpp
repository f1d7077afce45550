// Properties of the matrix engine on random integer matrices of the matrix
// tab's sizes.

#include "linalg2d/matrixclss.h"

#include <cmath>
#include <random>

#include "matrixTestHilfen.h"

namespace test_matrixclss_eigenschaftenTest {

namespace {

// Fills the matrix row by row with whole numbers from -betrag to betrag, both ends included. The
// generator is passed by reference and moves on with every element, so an added, removed or
// reordered call changes all later matrices of the same test.
TMatrix zufallsMatrix(std::mt19937& zufall, std::size_t zeilen, std::size_t spalten, int betrag)
{
    std::uniform_int_distribution<int> wert(-betrag, betrag);
    TMatrix m(zeilen, TVektorRN(spalten));
    for (auto& zeile : m)
        for (auto& x : zeile)
            x = wert(zufall);
    return m;
}

// m*x = v within a relative bound on the terms.
void erwarteLoesung(const TMatrix& m, const TVektorRN& x, const TVektorRN& v)
{
    // Ends only this helper on a mismatch, before x is indexed; m needs at least one row.
    ASSERT_EQ(x.size(), m[0].size());
    for (std::size_t i = 0; i < m.size(); ++i) {
        // Starting at -v[i] leaves the residual of the equation in summe.
        long double summe = -v[i];
        // The bound grows with the terms, since large ones may cancel; the 1 keeps it above zero
        // when all terms vanish. For 2*3 + 1*(-1) = 5 groesse is 5+1+6+1 = 13, so 1.3e-11 is
        // allowed.
        long double groesse = std::fabs(v[i]) + 1;
        for (std::size_t k = 0; k < x.size(); ++k) {
            summe += m[i][k] * x[k];
            groesse += std::fabs(m[i][k] * x[k]);
        }
        EXPECT_LE(double(std::fabs(summe)), 1e-12 * double(groesse)) << "equation " << i;
    }
}

}  // namespace

TEST(MatrixEigenschaften, InverseTimesMatrixIsTheIdentity)
{
    std::mt19937 zufall(3);
    for (std::size_t n = 2; n <= 9; ++n)
        for (int versuch = 0; versuch < 10; ++versuch) {
            SCOPED_TRACE(n);
            TMatrizenRechnung engine;
            const TMatrix a = zufallsMatrix(zufall, n, n, 9);
            const TMatrix inverse = engine.inverseMatrix(a);
            EXPECT_EQ(engine.errortext, "");
            // A singular draw is no error: errortext stays empty and the empty matrix alone
            // reports it.
            if (engine.determinante(a) == 0) {
                EXPECT_TRUE(inverse.empty());
                continue;
            }
            erwarteMatrix(engine.multiplikation(a, inverse), engine.einheitsMatrix(static_cast<int>(n)), 1e-12);
            erwarteMatrix(engine.multiplikation(inverse, a), engine.einheitsMatrix(static_cast<int>(n)), 1e-12);
        }
}

TEST(MatrixEigenschaften, DeterminantOfAProduct)
{
    std::mt19937 zufall(5);
    for (std::size_t n = 2; n <= 9; ++n)
        for (int versuch = 0; versuch < 5; ++versuch) {
            TMatrizenRechnung engine;
            // For n = 9 no row is longer than sqrt(9*3*3) = 9, so each determinant is at most 9^9,
            // about 3.9e8, and their product about 1.5e17.
            const TMatrix a = zufallsMatrix(zufall, n, n, 3);
            const TMatrix b = zufallsMatrix(zufall, n, n, 3);
            // integer products below 2^64: the expansion is exact
            EXPECT_EQ(engine.determinante(engine.multiplikation(a, b)),
                      engine.determinante(a) * engine.determinante(b))
                << n;
        }
}

// Every solution xVektorGauss reports satisfies the system, for regular,
// rank-deficient and rectangular systems alike.
TEST(MatrixEigenschaften, EverySolutionFoundSolvesTheSystem)
{
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> groesse(1, 9);
    int eindeutig = 0;
    int familien = 0;
    int keine = 0;
    for (int versuch = 0; versuch < 600; ++versuch) {
        const std::size_t zeilen = static_cast<std::size_t>(groesse(zufall));
        const std::size_t spalten = static_cast<std::size_t>(groesse(zufall));
        TMatrix a = zufallsMatrix(zufall, zeilen, spalten, 4);
        // rank-deficient systems: some rows copied or zero, some columns zero
        if (versuch % 3 == 1 && zeilen > 1)
            a[zeilen - 1] = a[0];
        // Can coincide with the copied row, as for versuch 7. Both changes must come before v is
        // computed, or a*x would belong to another matrix.
        if (versuch % 5 == 2)
            for (auto& zeile : a)
                zeile[0] = 0;
        TVektorRN v(zeilen);
        if (versuch % 2 == 0) {
            // consistent: v = a*x for an integer x
            const TMatrix x = zufallsMatrix(zufall, spalten, 1, 3);
            for (std::size_t i = 0; i < zeilen; ++i)
                for (std::size_t k = 0; k < spalten; ++k)
                    v[i] += a[i][k] * x[k][0];
        } else {
            v = zufallsMatrix(zufall, 1, zeilen, 5)[0];
        }
        TMatrizenRechnung engine;
        // Start values no result should keep: if the engine never set the dimension, every system
        // would count as a family and the other two counters would stay 0.
        int loesungsdim = 99;
        bool nichtErmittelt = true;
        const TVektorRN x = engine.xVektorGauss(a, v, loesungsdim, nichtErmittelt);
        ASSERT_EQ(engine.errortext, "");
        if (loesungsdim < 0) {
            ++keine;
            continue;
        }
        loesungsdim == 0 ? ++eindeutig : ++familien;
        // A solvable system may come back without a determined vector; it is counted, but there is
        // no x to check.
        if (!nichtErmittelt) {
            SCOPED_TRACE(versuch);
            erwarteLoesung(a, x, v);
        }
    }
    // the draws reach every kind of outcome
    EXPECT_GT(eindeutig, 50);
    // Guards the test itself: a new seed, size or range must not leave one outcome almost untried.
    EXPECT_GT(familien, 50);
    EXPECT_GT(keine, 50);
}

}  // namespace test_matrixclss_eigenschaftenTest
