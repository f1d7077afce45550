#include "linalg2d/matrixclss.h"

#include <string>
#include <vector>

#include "matrixTestHilfen.h"

namespace test_matrixclss_gaussTest {

TEST(MatrixGauss, ForwardEliminationCases)
{
    const struct {
        const char* name;
        TMatrix m;
        TMatrix dreieck;
    } faelle[] = {
        {"swap first", {{0, 1, 2}, {3, 4, 5}}, {{3, 4, 5}, {0, 1, 2}}},
        // plain mode: q = -2/3, (2; 4) - 2/3*(3; 5)
        {"plain quotient", {{2, 4}, {3, 5}}, {{2, 4}, {0, 4 - 10.0L / 3}}},
        // the column to the right: (0;2;1) + (-2/4)*(0;4;3)
        {"column shift", {{0, 2, 1}, {0, 4, 3}}, {{0, 2, 1}, {0, 0, -0.5L}}},
        {"zero row moved to the end", {{1, 2, 3, 4}, {2, 4, 6, 8}, {0, 0, 1, 1}},
         {{1, 2, 3, 4}, {0, 0, 1, 1}, {0, 0, 0, 0}}},
        // without the last column both lower rows are zero rows: no move
        {"zero rows already at the end", {{1, 2, 3}, {0, 0, 0}, {0, 0, 1}}, {{1, 2, 3}, {0, 0, 0}, {0, 0, 1}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TMatrizenRechnung engine;
        erwarteMatrix(engine.gaussVerfahren(f.m), f.dreieck);
        EXPECT_EQ(engine.errortext, "");
    }
}

TEST(MatrixGauss, Rank)
{
    const struct {
        TMatrix m;
        int rang;
    } faelle[] = {
        {{{1, 2, 3}, {2, 4, 6}}, 1},
        {{{1, 2, 3, 4}, {2, 4, 6, 8}, {0, 0, 1, 1}}, 2},
        {{{0, 0, 1}, {0, 0, 1}}, 1},
        {{{1, 2}, {3, 4}}, 2},
        {{{0, 0}, {0, 0}}, 0},
        {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 2},
    };
    for (const auto& f : faelle) {
        TMatrizenRechnung engine;
        EXPECT_EQ(engine.rang(f.m), f.rang);
    }
}

TEST(MatrixGauss, DiagonalVerfahren)
{
    TMatrizenRechnung engine;
    EXPECT_EQ(engine.diagonalVerfahren({{2, 4, 6}, {1, 3, 5}}), (TMatrix{{1, 0, -1}, {0, 1, 2}}));
    EXPECT_FALSE(engine.multiplikativ);
    // A zero diagonal element leaves its row as it is.
    EXPECT_EQ(engine.diagonalVerfahren({{1, 2}, {2, 4}}), (TMatrix{{1, 2}, {0, 0}}));
}

// Factors whose product leaves the 64-bit integers are taken as the plain
// quotient for that step instead of failing: the values are far inside the
// range of the numbers.
TEST(MatrixGauss, LargeElementsNeedNoIntegerFactors)
{
    TMatrizenRechnung engine;
    const TMatrix m{{3e10L, 1e10L, 1}, {1e10L, 2e10L, 2}};
    const TMatrix r = engine.diagonalVerfahren(m);
    EXPECT_EQ(engine.errortext, "");
    erwarteMatrix(r, {{1, 0, 0}, {0, 1, 1e-10L}}, 1e-25);
    EXPECT_FALSE(engine.multiplikativ);
}

TEST_F(MatrixDemo, ForwardEliminationStepTexts)
{
    std::vector<std::string> texte;
    std::vector<TMatrix> matrizen;
    beimHalt = [&] {
        texte.push_back(engine.getLoesungsSchrittGauss());
        matrizen.push_back(engine.ausgabeMatrix);
    };
    engine.demo = true;
    const TMatrix t = engine.gaussVerfahren({{0, 1, 2}, {2, 4, 6}, {3, 5, 9}});
    const std::vector<std::string> erwartet = {
        "Tausche die 1. Zeile und die 2. Zeile, damit an der Stelle (1/1) ein von 0 verschiedenes Element steht",
        "Ersetze die 3. Zeile durch die Differenz des 3-fachen der 1. Zeile und dem 2-fachen der 3. Zeile, "
        "damit an der Stelle (3/1) das Element 0 steht",
        "Ersetze die 3. Zeile durch die Differenz des 2-fachen der 2. Zeile und der 3. Zeile, damit an der "
        "Stelle (3/2) das Element 0 steht",
        "Zu einer oberen Dreiecksmatrix umgeformt",
    };
    EXPECT_EQ(texte, erwartet);
    // the published matrix is the one before the step
    EXPECT_EQ(matrizen[0], (TMatrix{{0, 1, 2}, {2, 4, 6}, {3, 5, 9}}));
    EXPECT_EQ(matrizen[2], (TMatrix{{2, 4, 6}, {0, 1, 2}, {0, 2, 0}}));
    EXPECT_EQ(t, (TMatrix{{2, 4, 6}, {0, 1, 2}, {0, 0, 4}}));
}

TEST_F(MatrixDemo, GaussJordanStepTexts)
{
    std::vector<std::string> texte;
    beimHalt = [&] { texte.push_back(engine.getLoesungsSchrittGauss()); };
    engine.demo = true;
    const TMatrix r = engine.diagonalVerfahren({{2, 4}, {3, 5}});
    const std::vector<std::string> erwartet = {
        "Ersetze die 2. Zeile durch die Differenz des 3-fachen der 1. Zeile und dem 2-fachen der 2. Zeile, "
        "damit an der Stelle (2/1) das Element 0 steht",
        "Zu einer oberen Dreiecksmatrix umgeformt",
        "Ersetze die 1. Zeile durch die Differenz des 2-fachen der 2. Zeile und der 1. Zeile, damit an der "
        "Stelle (1/2) das Element 0 steht",
        "Die Zeilen werden ggf. dividiert, um die Diagonalelemente auf 1 zu setzen",
        "Fertig",
    };
    EXPECT_EQ(texte, erwartet);
    EXPECT_EQ(r, (TMatrix{{1, 0}, {0, 1}}));
}

// Pivot 2 over -3: both factors negative; the text shows them positive and
// the row operation uses the positive ones.
TEST_F(MatrixDemo, TwoNegativeFactorsBecomeASum)
{
    std::string text;
    beimHalt = [&] {
        if (engine.schritt == 2)
            text = engine.getLoesungsSchrittGauss();
    };
    engine.demo = true;
    const TMatrix t = engine.gaussVerfahren({{2, 1}, {-3, 1}});
    EXPECT_EQ(text, "Ersetze die 2. Zeile durch die Summe des 3-fachen der 1. Zeile und dem 2-fachen der 2. Zeile, "
                    "damit an der Stelle (2/1) das Element 0 steht");
    EXPECT_EQ(t, (TMatrix{{2, 1}, {0, 5}}));
}

// A tiny factor is written in the power-of-ten form, as every shown number.
TEST_F(MatrixDemo, TinyFactorsInThePowerOfTenForm)
{
    std::string text;
    beimHalt = [&] {
        if (engine.schritt == 2)
            text = engine.getLoesungsSchrittGauss();
    };
    engine.demo = true;
    engine.gaussVerfahren({{2e-9L, 1}, {-3, 1}});
    EXPECT_EQ(text, "Ersetze die 2. Zeile durch die Summe des 3-fachen der 1. Zeile und dem 2*10^(-9)-fachen der 2. "
                    "Zeile, damit an der Stelle (2/1) das Element 0 steht");
}

TEST_F(MatrixDemo, ZeroRowsMovedWithStepEight)
{
    std::vector<int> schritte;
    beimHalt = [&] { schritte.push_back(engine.schritt); };
    engine.demo = true;
    engine.gaussVerfahren({{1, 2, 3, 4}, {2, 4, 6, 8}, {0, 0, 1, 1}});
    EXPECT_EQ(schritte, (std::vector<int>{2, 8, 3}));
    engine.schritt = 8;
    EXPECT_EQ(engine.getLoesungsSchrittGauss(), "Nullzeilen der Matrix kommen an das \"Matrixende\"");
}

TEST_F(MatrixDemo, BeendenFinishesWithoutFurtherStops)
{
    beimHalt = [&] { engine.demo = false; };
    const TMatrix r = [&] {
        engine.demo = true;
        return engine.diagonalVerfahren({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
    }();
    EXPECT_EQ(recorder.anzahlWarten, 1);
    EXPECT_FALSE(engine.weiter);
    erwarteMatrix(r, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
}

}  // namespace test_matrixclss_gaussTest
