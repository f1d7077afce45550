/*
 * Checks products, powers, limits, determinants, inverses and cofactors of TMatrizenRechnung on
 * small matrices whose results are known. The demonstration tests install beimHalt before they
 * switch on engine.demo; the callback then reads the engine's state at each stop, while the
 * calculation is still under way. The other tests leave demo off and judge the returned value and,
 * where it matters, errortext. A singular matrix or a missing limit shows as an empty matrix.
 * Determinants are also compared with a plain recursive expansion kept here as a reference.
 */
#include "linalg2d/matrixclss.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "matrixTestHilfen.h"

namespace test_matrixclss_produkteTest {

// A product with two result elements makes three stops: one for each element, and a last one when
// both results are in the array.
TEST_F(MatrixDemo, MatrixTimesVectorStops)
{
    std::vector<std::string> texte;
    std::vector<std::string> fertig;
    beimHalt = [&] {
        texte.push_back(engine.getLoesungsschrittMultiplikation(false));
        // The array is read from index 1. The bar between the two texts shows which of them is
        // still missing: "17|" means that only the first element is entered.
        fertig.push_back(engine.stringArray[1] + "|" + engine.stringArray[2]);
    };
    engine.demo = true;
    EXPECT_EQ(engine.multiplikation(TMatrix{{1, 2}, {3, 4}}, TVektorRN{5, 6}), (TVektorRN{17, 39}));
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0], "Es wird das Skalarprodukt aus dem 1. Zeilenvektor der Matrix und dem Eingabevektor gebildet: "
                        "(1; 2)*(5; 6)=1*5+2*6=17");
    // a text enters the array after the stop of its element
    EXPECT_EQ(fertig, (std::vector<std::string>{"|", "17|", "17|39"}));
}

TEST_F(MatrixDemo, MatrixTimesMatrixStops)
{
    std::vector<std::string> texte;
    beimHalt = [&] { texte.push_back(engine.getLoesungsschrittMultiplikation(true)); };
    engine.demo = true;
    EXPECT_EQ(engine.multiplikation(TMatrix{{1, 2}, {3, 4}}, TMatrix{{5, 6}, {7, 8}}), (TMatrix{{19, 22}, {43, 50}}));
    // Four elements and the closing stop make five. The elements are visited row by row, so
    // texte[1] belongs to row 1, column 2.
    ASSERT_EQ(texte.size(), 5u);
    EXPECT_EQ(texte[1], "Es wird das Skalarprodukt aus dem 1. Zeilenvektor der 1. Matrix und dem 2. Spaltenvektor der "
                        "2. Matrix gebildet: (1; 2)*(6; 8)=1*6+2*8=22");
    // The first index is the column and the second the row, both counted from 1: (1, 2) holds 43,
    // which stands in row 2, column 1 of the product.
    EXPECT_EQ(engine.stringMatrix(2, 2), "50");
    EXPECT_EQ(engine.stringMatrix(1, 2), "43");
}

TEST(MatrixProdukte, ProductsWithoutDemonstration)
{
    TMatrizenRechnung engine;
    EXPECT_EQ(engine.multiplikation(TMatrix{{1, 2}, {3, 4}}, TMatrix{{5, 6}, {7, 8}}), (TMatrix{{19, 22}, {43, 50}}));
    // The vector stands on the left and is taken as a row: 1*5+2*7=19 and 1*6+2*8=22. Taken as a
    // column on the right it would give 17 and 23.
    EXPECT_EQ(engine.multiplikation(TVektorRN{1, 2}, TMatrix{{5, 6}, {7, 8}}), (TVektorRN{19, 22}));
    EXPECT_TRUE(engine.multiplikation(TMatrix{}, TVektorRN{1}).empty());
    // the published state is that of the last element
    engine.multiplikation(TMatrix{{1, 2}, {3, 4}}, TMatrix{{5, 6}, {7, 8}});
    EXPECT_EQ(engine.getLoesungsschrittMultiplikation(true),
              "Es wird das Skalarprodukt aus dem 2. Zeilenvektor der 1. Matrix und dem 2. Spaltenvektor der 2. Matrix "
              "gebildet: (3; 4)*(6; 8)=3*6+4*8=50");
}

// The powers of (1 1; 0 1) are (1 n; 0 1), so the exponent can be read off at the upper right,
// also for n = -2. The matrix (1 2; 2 4) has determinant 1*4-2*2=0 and hence no negative powers:
// the result is empty and errortext says why.
TEST(MatrixProdukte, Powers)
{
    const struct {
        TMatrix m;
        int exponent;
        TMatrix ergebnis;
        const char* errortext;
    } faelle[] = {
        {{{1, 1}, {0, 1}}, 5, {{1, 5}, {0, 1}}, ""},
        {{{1, 1}, {0, 1}}, -2, {{1, -2}, {0, 1}}, ""},
        {{{1, 1}, {0, 1}}, -1, {{1, -1}, {0, 1}}, ""},
        {{{1, 1}, {0, 1}}, 0, {{1, 0}, {0, 1}}, ""},
        {{{2, 0}, {0, 3}}, 1, {{2, 0}, {0, 3}}, ""},
        {{{2, 0}, {0, 3}}, 4, {{16, 0}, {0, 81}}, ""},
        {{{1, 2}, {2, 4}}, -3, {}, TMatrizenRechnung::keineNegativePotenz},
        {{{1, 2}, {2, 4}}, -1, {}, TMatrizenRechnung::keineNegativePotenz},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.exponent);
        TMatrizenRechnung engine;
        erwarteMatrix(engine.potenzMatrix(f.m, f.exponent), f.ergebnis);
        EXPECT_EQ(engine.errortext, f.errortext);
    }
}

TEST(MatrixProdukte, LimitOfThePowers)
{
    TMatrizenRechnung engine;
    // This matrix is its own square (0.5*0.5+0.5*0.5=0.5), so the limit is the matrix itself.
    erwarteMatrix(engine.limes({{0.5L, 0.5L}, {0.5L, 0.5L}}), {{0.5L, 0.5L}, {0.5L, 0.5L}});
    // Each column adds up to 1, and the columns of the limit are the fixed vector (5/6; 1/6):
    // 0.9*5/6+0.5*1/6=5/6.
    erwarteMatrix(engine.limes({{0.9L, 0.5L}, {0.1L, 0.5L}}), {{5.0L / 6, 5.0L / 6}, {1.0L / 6, 1.0L / 6}});
    erwarteMatrix(engine.limes({{0.5L, 0}, {0, 0.5L}}), {{0, 0}, {0, 0}});
    EXPECT_EQ(engine.errortext, "");

    // Powers that alternate or cycle have no limit, also where the powers
    // 1000 and 2000 agree.
    // (1 -10^(-17); 0 1) and (1 + 10^(-17) 0; 0 1) change by 10^(-17) and
    // more with every power, far above the rounding of their elements of
    // size 1: no agreement of two powers within a fixed 10^(-16).
    for (const TMatrix& m : {TMatrix{{0, 1}, {1, 0}}, TMatrix{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, TMatrix{{2, 0}, {0, 1}},
                             matrixMitTexten({{"1", "-0,00000000000000001"}, {"0", "1"}}),
                             TMatrix{{1 + 1e-17L, 0}, {0, 1}}}) {
        // One engine serves all these matrices, so the text of the previous one must go first;
        // otherwise it could satisfy the check below.
        engine.errortext.clear();
        EXPECT_TRUE(engine.limes(m).empty());
        EXPECT_EQ(engine.errortext, TMatrizenRechnung::keinLimes);
    }
}

TEST(MatrixProdukte, DeterminantAndInverse)
{
    const struct {
        const char* name;
        TMatrix m;
        long double determinante;
        TMatrix inverse;  // without rows: none
    } faelle[] = {
        {"1x1", {{7}}, 7, {{1.0L / 7}}},
        {"2x2", {{2, 1}, {1, 1}}, 1, {{1, -1}, {-1, 2}}},
        {"singular 2x2", {{1, 2}, {2, 4}}, 0, {}},
        {"diagonal", {{2, 0, 0}, {0, 3, 0}, {0, 0, 4}}, 24, {{0.5L, 0, 0}, {0, 1.0L / 3, 0}, {0, 0, 0.25L}}},
        // Small rows, small determinant: not 0, as the inverse shows.
        {"tiny determinant", {{1e-9L, 0}, {0, 1e-9L}}, 1e-18L, {{1e9L, 0}, {0, 1e9L}}},
        {"needs a swap", {{0, 1, 2}, {1, 0, 3}, {4, -3, 8}}, -2, {{-4.5L, 7, -1.5L}, {-2, 4, -1}, {1.5L, -2, 0.5L}}},
        {"singular 3x3", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 0, {}},
        {"4x4", {{1, 1, 1, -1}, {1, 1, -1, 1}, {1, -1, 1, 1}, {-1, 1, 1, 1}}, -16,
         {{0.25L, 0.25L, 0.25L, -0.25L}, {0.25L, 0.25L, -0.25L, 0.25L}, {0.25L, -0.25L, 0.25L, 0.25L},
          {-0.25L, 0.25L, 0.25L, 0.25L}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TMatrizenRechnung engine;
        // The tolerance is relative to the expected value. For 1e-18 it is 1e-33, so a result of 0
        // fails; for a singular matrix it is 0, so the result must be exactly 0.
        EXPECT_NEAR(static_cast<double>(engine.determinante(f.m)), static_cast<double>(f.determinante),
                    1e-15 * std::fabs(static_cast<double>(f.determinante)));
        erwarteMatrix(engine.inverseMatrix(f.m), f.inverse);
        // A singular matrix is no error for inverseMatrix: the empty result is the whole answer,
        // unlike the negative powers, which set a text.
        EXPECT_EQ(engine.errortext, "");
        EXPECT_FALSE(engine.inverseBestimmen);
    }
    TMatrizenRechnung engine;
    EXPECT_EQ(engine.determinante({}), 0);
}

TEST(MatrixProdukte, CofactorsAndAdjugate)
{
    TMatrizenRechnung engine;
    EXPECT_EQ(engine.adjungierteMatrix({{1, 2}, {3, 4}}), (TMatrix{{4, -2}, {-3, 1}}));
    // The first row by hand: 1*0-4*6=-24, -(0*0-4*5)=20, 0*6-1*5=-5. The adjugate checked next is
    // the transpose of this matrix.
    EXPECT_EQ(engine.kofaktorMatrix({{1, 2, 3}, {0, 1, 4}, {5, 6, 0}}), (TMatrix{{-24, 20, -5}, {18, -15, 4}, {5, -4, 1}}));
    EXPECT_EQ(engine.adjungierteMatrix({{1, 2, 3}, {0, 1, 4}, {5, 6, 0}}),
              (TMatrix{{-24, 18, 5}, {20, -15, -4}, {-5, 4, 1}}));
}

TEST_F(MatrixDemo, InverseEndsWithStepsFiveAndSix)
{
    std::vector<int> schritte;
    std::string fuenf;
    beimHalt = [&] {
        schritte.push_back(engine.schritt);
        // The text describes the step the engine is in at the moment of the call, so it has to be
        // fetched during the stop of step 5.
        if (engine.schritt == 5)
            fuenf = engine.getLoesungsSchrittGauss();
    };
    engine.demo = true;
    EXPECT_EQ(engine.inverseMatrix({{2, 1}, {1, 1}}), (TMatrix{{1, -1}, {-1, 2}}));
    EXPECT_EQ(schritte, (std::vector<int>{2, 3, 2, 4, 5, 6}));
    EXPECT_EQ(fuenf, "Die linke Matrixhälfte ist eine Einheitsmatrix - die rechte Hälfte ist die inverse Matrix zur "
                     "Eingabematrix");
}

namespace {

// The plain recursive expansion along the first row, as a reference: the
// minor of the rows from `zeile` on and the given columns, set to 0 when
// it is within 1e-16 times the product of min(1, largest modulus) over
// those rows of m.
long double laplaceRekursiv(const TMatrix& m, std::size_t zeile, const std::vector<std::size_t>& spalten)
{
    long double grenze = 1e-16L;
    for (std::size_t r = zeile; r < m.size(); ++r) {
        long double g = 0;
        for (long double x : m[r])
            g = std::max(g, std::fabs(x));
        // The cap at 1 keeps large rows from widening the zero limit; small rows narrow it. Rows
        // with largest moduli 3 and 1e-9 give 1e-16*1*1e-9=1e-25.
        grenze *= std::min(g, 1.0L);
    }
    auto bereinigt = [grenze](long double x) { return x >= -grenze && x <= grenze ? 0.0L : x; };
    // One column is dropped for each row passed, so n equals m.size() - zeile and the minor is
    // square.
    const std::size_t n = spalten.size();
    if (n == 1)
        return bereinigt(m[zeile][spalten[0]]);
    if (n == 2)
        return bereinigt(m[zeile][spalten[0]] * m[zeile + 1][spalten[1]] -
                         m[zeile + 1][spalten[0]] * m[zeile][spalten[1]]);
    long double summe = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<std::size_t> rest = spalten;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        // The sign follows the position i among the remaining columns, not the column number: in
        // {0, 2, 3} column 2 has i = 1 and gets the minus. This needs `rest` to keep the order of
        // the columns.
        summe += (i % 2 == 0 ? 1 : -1) * m[zeile][spalten[i]] * laplaceRekursiv(m, zeile + 1, rest);
    }
    return bereinigt(summe);
}

long double laplaceRekursiv(const TMatrix& m)
{
    std::vector<std::size_t> spalten(m.size());
    for (std::size_t i = 0; i < spalten.size(); ++i)
        spalten[i] = i;
    return laplaceRekursiv(m, 0, spalten);
}

}  // namespace

// The determinant computes each minor once; it must give the plain
// expansion's value to the last bit, with its zero rule on every minor.
TEST(MatrixProdukte, DeterminantIsThePlainExpansion)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937 zufall(11);
    std::uniform_real_distribution<double> wert(-3, 3);
    for (int n = 3; n <= 7; ++n) {
        for (int versuch = 0; versuch < 5; ++versuch) {
            TMatrix m(static_cast<std::size_t>(n), TVektorRN(static_cast<std::size_t>(n)));
            // The first matrix of each size has elements of at most 3e-9, which brings the row
            // factors of the zero limit into play; the others have elements up to 3/7.
            for (auto& zeile : m)
                for (auto& x : zeile)
                    x = versuch == 0 ? wert(zufall) * 1e-9 : wert(zufall) / 7;
            TMatrizenRechnung engine;
            EXPECT_EQ(engine.determinante(m), laplaceRekursiv(m)) << n;
        }
    }
}

}  // namespace test_matrixclss_produkteTest
