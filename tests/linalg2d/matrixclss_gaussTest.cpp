#include "linalg2d/matrixclss.h"

#include <random>
#include <string>
#include <vector>

#include "core/exakteZahl.h"
#include "linalg2d/exakteMatrix.h"
#include "matrixTestHilfen.h"
#include "zeilenUmformungText.h"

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
        "Ersetze die 3. Zeile durch die Differenz des 3-fachen der 1. Zeile und des 2-fachen der 3. Zeile, "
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
        "Ersetze die 2. Zeile durch die Differenz des 3-fachen der 1. Zeile und des 2-fachen der 2. Zeile, "
        "damit an der Stelle (2/1) das Element 0 steht",
        "Zu einer oberen Dreiecksmatrix umgeformt",
        // (2; 4) - 2*(0; 2) = (2; 0)
        "Ersetze die 1. Zeile durch die Differenz der 1. Zeile und des 2-fachen der 2. Zeile, damit an der "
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
    EXPECT_EQ(text, "Ersetze die 2. Zeile durch die Summe des 3-fachen der 1. Zeile und des 2-fachen der 2. Zeile, "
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
    EXPECT_EQ(text, "Ersetze die 2. Zeile durch die Summe des 3-fachen der 1. Zeile und des 2*10^(-9)-fachen der 2. "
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

// Typed data, the demonstration ended at its first stop, a row operation
// whose factors were chosen for the hand calculation: that operation and
// the rest run in the plain mode, and the triangle is the one computed
// without a demonstration (the ended step gave (0 -7) for (0 -1/3)).
TEST_F(MatrixDemo, EndedAtARowOperationOfTypedDataGivesThePlainTriangle)
{
    const TMatrix faelle[] = {
        matrixMitTexten({{"2", "3"}, {"3", "5"}}),
        matrixMitTexten({{"0,5", "1", "2"}, {"1,5", "-2", "0,25"}, {"4", "3", "1"}}),
    };
    for (const TMatrix& m : faelle) {
        engine.demo = false;
        const TMatrix ohne = engine.gaussVerfahren(m);
        int ersterSchritt = 0;
        beimHalt = [&] {
            ersterSchritt = engine.schritt;
            engine.demo = false;
        };
        engine.demo = true;
        const TMatrix beendet = engine.gaussVerfahren(m);
        engine.demo = false;
        beimHalt = nullptr;
        EXPECT_EQ(engine.errortext, "");
        EXPECT_EQ(ersterSchritt, 2);
        erwarteMatrix(beendet, ohne);
    }
}

// The tableau a stop shows, as exact values: those the engine carries on
// exact data, else the binary values of the 80-bit elements.
TBruchTableau tableau(const TMatrix& m)
{
    if (std::optional<exakteMatrix::TBruchMatrix> q = exakteMatrix::alsBrueche(m))
        return *q;
    TBruchTableau t;
    for (const TVektorRN& zeile : m) {
        t.emplace_back();
        for (long double x : zeile)
            t.back().push_back(binaerwert(x));
    }
    return t;
}

// Every stop of a demonstration: its step, text and tableau.
struct DemoHalt {
    int schritt;
    std::string text;
    TBruchTableau tableau;
};

// The row operation of a step, done as its text says on the tableau shown,
// gives the tableau shown at the next stop: for the row operations on
// whole-numbered, decimal and fractional data and for the swaps, in the
// Gauss, Gauss-Jordan and inverse demonstrations. Whole numbers agree
// exactly; elsewhere factors are written with 15 digits.
class MatrixDemoText : public MatrixDemo {
protected:
    std::vector<DemoHalt> halte;
    // What was seen, so that the cases that matter are known to be there.
    int umgekehrt = 0;  // differences with the replaced row first
    int negativePivots = 0;
    int spaltenVersetzt = 0;  // steps 7
    int tausche = 0;

    void SetUp() override
    {
        MatrixDemo::SetUp();
        beimHalt = [this] {
            halte.push_back({engine.schritt, engine.getLoesungsSchrittGauss(), tableau(engine.ausgabeMatrix)});
        };
    }

    void pruefeHalte(double relativ)
    {
        for (std::size_t i = 0; i < halte.size(); ++i) {
            const DemoHalt& h = halte[i];
            if (h.schritt != 1 && h.schritt != 2 && h.schritt != 7)
                continue;
            SCOPED_TRACE("stop " + std::to_string(i + 1));
            ASSERT_LT(i + 1, halte.size());
            EXPECT_TRUE(beschriebeneUmformung(h.text, h.tableau, halte[i + 1].tableau, relativ));
            const std::optional<TZeilenUmformung> u = zeilenUmformungLesen(h.text);
            ASSERT_TRUE(u);
            if (u->tausch) {
                ++tausche;
                continue;
            }
            if (u->differenz && u->zeile1 == u->ersetzt)
                ++umgekehrt;
            if (h.schritt == 7)
                ++spaltenVersetzt;
            const int pivot = u->zeile1 == u->ersetzt ? u->zeile2 : u->zeile1;
            if (sgn(h.tableau[static_cast<std::size_t>(pivot)][static_cast<std::size_t>(u->stelleSpalte)]) < 0)
                ++negativePivots;
        }
        halte.clear();
    }

    // The three demonstrations on a system A|v (the inverse on A).
    void alleDemonstrationen(const TMatrix& av, double relativ)
    {
        engine.demo = true;
        engine.gaussVerfahren(av);
        ASSERT_EQ(engine.errortext, "");
        pruefeHalte(relativ);
        engine.demo = true;
        engine.diagonalVerfahren(av);
        ASSERT_EQ(engine.errortext, "");
        pruefeHalte(relativ);
        TMatrix a = av;
        for (TVektorRN& zeile : a) {
            // The row without its last element, exact values kept.
            std::vector<std::optional<mpq_class>> q = exakteMatrix::werte(zeile);
            zeile.pop_back();
            q.pop_back();
            exakteMatrix::anhaengen(zeile, std::move(q));
        }
        engine.demo = true;
        engine.inverseMatrix(a);
        pruefeHalte(relativ);
        engine.demo = false;
    }
};

TEST_F(MatrixDemoText, EveryRowOperationGivesTheRowShownNext)
{
    enum class Art { ganz, ganzGetippt, dezimal, dezimalGetippt, bruch };
    std::mt19937 zufall(117);
    auto ganz = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    for (Art art : {Art::ganz, Art::ganzGetippt, Art::dezimal, Art::dezimalGetippt, Art::bruch})
        for (int n = 3; n <= 4; ++n)
            for (int versuch = 0; versuch < 8; ++versuch) {
                SCOPED_TRACE("kind " + std::to_string(int(art)) + ", n " + std::to_string(n) + ", system " +
                             std::to_string(versuch));
                std::vector<std::vector<std::string>> texte(static_cast<std::size_t>(n));
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j <= n; ++j) {
                        // Every other system starts with a negative pivot.
                        const bool negativ = i == 0 && j == 0 && versuch % 2 == 0;
                        const int z = negativ ? ganz(-9, -1) : ganz(-9, 9);
                        std::string t;
                        switch (art) {
                        case Art::ganz:
                        case Art::ganzGetippt:
                            t = std::to_string(z);
                            break;
                        case Art::dezimal:
                        case Art::dezimalGetippt: {
                            const int d = ganz(0, 9);
                            t = (z < 0 || (z == 0 && ganz(0, 1) == 1) ? "-" : "") + std::to_string(std::abs(z)) +
                                "," + std::to_string(d);
                            break;
                        }
                        case Art::bruch:
                            t = std::to_string(z) + "/" + std::to_string(ganz(2, 9));
                            break;
                        }
                        texte[static_cast<std::size_t>(i)].push_back(t);
                    }
                TMatrix av = matrixMitTexten(texte);
                const bool getippt = art == Art::ganzGetippt || art == Art::dezimalGetippt || art == Art::bruch;
                if (!getippt)
                    for (TVektorRN& zeile : av)
                        zeile.exakt = {};
                const bool ganzzahlig = art == Art::ganz || art == Art::ganzGetippt;
                alleDemonstrationen(av, ganzzahlig ? 0.0 : 1e-13);
            }
    EXPECT_GT(umgekehrt, 50);
    EXPECT_GT(negativePivots, 50);
    EXPECT_GT(tausche, 0);
}

// Zeros in the pivot column: the column right of it, forward and back,
// with each order of the operands.
TEST_F(MatrixDemoText, StepsOneColumnToTheRight)
{
    const TMatrix faelle[] = {
        {{0, -1, 2, 3}, {0, 2, 1, 0}, {0, 3, -1, 4}},
        {{0, 2, 2, 3}, {0, -3, 1, 0}, {0, 1, -1, 4}},
        {{1, 0, 3, 4}, {0, 0, 2, 1}, {0, 0, 0, 3}},
        {{1, 0, 3, 4}, {0, 0, -2, 1}, {0, 0, 0, 3}},
        {{-1, 0, 3, 4}, {0, 0, 2, 1}, {0, 0, 5, 3}},
    };
    for (const TMatrix& m : faelle) {
        engine.demo = true;
        engine.gaussVerfahren(m);
        pruefeHalte(0);
        engine.demo = true;
        engine.diagonalVerfahren(m);
        pruefeHalte(0);
    }
    engine.demo = false;
    EXPECT_GT(spaltenVersetzt, 4);
    EXPECT_GT(umgekehrt, 0);
}

// The row operations as recorded text: the minuend first, every multiple in
// the genitive.
TEST_F(MatrixDemo, RowOperationTexts)
{
    const struct {
        const char* name;
        TMatrix m;
        bool diagonal;
        std::vector<std::string> zeilen;
    } faelle[] = {
        // -2*(-1; 2 | 3) + (-2; 1 | 0) = (0; -3 | -6)
        {"negative pivot", {{-1, 2, 3}, {-2, 1, 0}}, false,
         {"Ersetze die 2. Zeile durch die Differenz der 2. Zeile und des 2-fachen der 1. Zeile, damit an der "
          "Stelle (2/1) das Element 0 steht"}},
        // 4,1*(0,1; 2) - 0,1*(4,1; 0) = (0; 8,2)
        {"decimals", {{0.1L, 2}, {4.1L, 0}}, false,
         {"Ersetze die 2. Zeile durch die Differenz des 4,1-fachen der 1. Zeile und des 0,1-fachen der 2. Zeile, "
          "damit an der Stelle (2/1) das Element 0 steht"}},
        // back: -3*(0; 2 | 1) + 2*(1; 3 | 0) = (2; 0 | -3)
        {"back elimination", {{1, 3, 0}, {0, 2, 1}}, true,
         {"Zu einer oberen Dreiecksmatrix umgeformt",
          "Ersetze die 1. Zeile durch die Differenz des 2-fachen der 1. Zeile und des 3-fachen der 2. Zeile, "
          "damit an der Stelle (1/2) das Element 0 steht"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<std::string> texte;
        beimHalt = [&] {
            if (engine.schritt == 2 || engine.schritt == 3 || engine.schritt == 7)
                texte.push_back(engine.getLoesungsSchrittGauss());
        };
        engine.demo = true;
        if (f.diagonal) {
            engine.diagonalVerfahren(f.m);
        } else {
            engine.gaussVerfahren(f.m);
            texte.pop_back();
        }
        EXPECT_EQ(texte, f.zeilen);
    }
}

}  // namespace test_matrixclss_gaussTest
