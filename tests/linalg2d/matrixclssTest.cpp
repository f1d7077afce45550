/*
 * Checks the engine's small building blocks: the zero test, sums and differences, inserting and
 * removing rows and columns, conversions and text output. Each test creates its own engine and
 * compares short literals exactly, which works because the matrix entries are whole numbers. The
 * row swap changes its argument in place, while insertions and removals hand back their result.
 */
#include "linalg2d/matrixclss.h"

#include "matrixTestHilfen.h"

namespace test_matrixclssTest {

TEST(MatrixKern, istNullVektor)
{
    TMatrizenRechnung engine;
    EXPECT_TRUE(engine.istNullVektor(TVektorRN{}));
    EXPECT_TRUE(engine.istNullVektor(TVektorRN{0, -0.0L}));
    // No tolerance applies: even 1e-17 counts as different from zero.
    EXPECT_FALSE(engine.istNullVektor(TVektorRN{1e-17L, 0}));
    EXPECT_FALSE(engine.istNullVektor(TVektorRN{2e-16L, 0}));
}

TEST(MatrixKern, SumsRefuseMismatchedSizes)
{
    TMatrizenRechnung engine;
    // Both operands hold six elements, so the shape must be compared, not the element count; an
    // empty matrix signals the refusal.
    EXPECT_TRUE(engine.matrixSumme({{1, 2, 3}, {4, 5, 6}}, {{1, 2}, {3, 4}, {5, 6}}).empty());
    EXPECT_TRUE(engine.matrixDifferenz({{1, 2}}, {{1, 2}, {3, 4}}).empty());
    EXPECT_EQ(engine.matrixDifferenz({{5, 7}, {1, 1}}, {{1, 2}, {3, 4}}), (TMatrix{{4, 5}, {-2, -3}}));
    EXPECT_EQ(engine.vektorDifferenz(TVektorRN{1, 2}, TVektorRN{3, 5}), (TVektorRN{-2, -3}));
}

TEST(MatrixKern, RowsAndColumns)
{
    TMatrizenRechnung engine;
    EXPECT_EQ(engine.spalteEinfuegen({}, {1, 2, 3}, 0), (TMatrix{{1}, {2}, {3}}));
    // An index equal to the column count appends.
    EXPECT_EQ(engine.spalteEinfuegen({{1, 2}, {3, 4}}, {5, 6}, 2), (TMatrix{{1, 2, 5}, {3, 4, 6}}));

    const TMatrix vierZeilen{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    TIndexMenge menge;
    // Indices count from 0. Index 3 lies beyond the three columns used below and has no effect
    // there.
    menge.set(1).set(3);
    EXPECT_EQ(engine.zeilenEntfernen(vierZeilen, menge), (TMatrix{{2, 2}, {4, 4}}));
    EXPECT_EQ(engine.spaltenEntfernen({{1, 2, 3}, {4, 5, 6}}, menge), (TMatrix{{2}, {5}}));

    EXPECT_EQ(engine.transPonierteMatrix({{1, 2, 3}, {4, 5, 6}}), (TMatrix{{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_TRUE(engine.transPonierteMatrix({}).empty());

    TMatrix m{{1, 2}, {3, 4}};
    engine.tauscheZeile(m, 0, 1);
    EXPECT_EQ(m, (TMatrix{{3, 4}, {1, 2}}));
    EXPECT_EQ(engine.matrixSpalteToVektor(m, 1), (TVektorRN{4, 2}));
    EXPECT_EQ(engine.einheitsMatrix(2), (TMatrix{{1, 0}, {0, 1}}));
}

TEST(MatrixKern, Conversions)
{
    TMatrizenRechnung engine;
    EXPECT_EQ(engine.vektorRNToVektorR3({1, 2}), (TVektorR3{1, 2, 0}));
    // Four components are not cut to the first three: only the first one survives.
    EXPECT_EQ(engine.vektorRNToVektorR3({1, 2, 3, 4}), (TVektorR3{1, 0, 0}));
    EXPECT_EQ(engine.vektorRNToVektorR2({1, 2, 3}), (TVektorR2{1, 2}));
    EXPECT_EQ(engine.vektorenR2ToMatrix({1, 2}, {3, 4}), (TMatrix{{1, 3}, {2, 4}}));
    EXPECT_EQ(engine.vektorenR3ToMatrix({1, 2, 3}, {4, 5, 6}, {7, 8, 9}),
              (TMatrix{{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}));
}

TEST(MatrixKern, TextForms)
{
    TMatrizenRechnung engine;
    EXPECT_EQ(engine.vektorRnToStr({1.5L, 2}, 2), "(1,50;  2)");
    EXPECT_EQ(engine.vektorRnToStr({}, 2), "(");
    EXPECT_EQ(engine.vektorRnToStr({}), "(");
    EXPECT_EQ(engine.vektorRnToStr({0.25L, -3}), "(0,25; -3)");

    std::string s;
    // The text brackets a negative factor: 1*3+(-2)*4 = 3-8 = -5.
    EXPECT_EQ(engine.skalarProdukt({1, -2}, {3, 4}, s), -5);
    EXPECT_EQ(s, "(1; -2)*(3; 4)=1*3+(-2)*4=-5");
}

}  // namespace test_matrixclssTest
