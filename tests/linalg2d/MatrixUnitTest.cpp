// The matrix tab's controller on the engine side: reading grids with their
// messages, writing results, the back-substitution text and the Markov
// hints.

#include "linalg2d/MatrixUnit.h"

#include "core/exakteZahl.h"
#include "linalg2d/exakteMatrix.h"
#include "linalg2d/matrixclss.h"

#include "platform/services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace test_MatrixUnitTest {

namespace {

// A grid of plain cells.
struct TTestGitter : TMatrixGitter {
    int zeilen = 1;
    int spalten = 1;
    // Keyed by (column, row), the argument order of the grid interface. Only written cells have an
    // entry.
    std::map<std::pair<int, int>, std::string> zellen;
    // Takes the (column, row) last passed to zelleWaehlen. The pair (-1, -1) means that no cell
    // was selected, since the data cells start at (1, 1).
    std::pair<int, int> gewaehlt{-1, -1};

    // Takes the column count before the row count, both including row 0 and column 0. The data are
    // listed row by row and start at cell (1, 1), so a 2x2 matrix needs a 3x3 grid.
    TTestGitter(int s, int z, std::vector<std::vector<std::string>> daten = {}) : zeilen(z), spalten(s)
    {
        for (std::size_t r = 0; r < daten.size(); ++r)
            for (std::size_t c = 0; c < daten[r].size(); ++c)
                zellen[{static_cast<int>(c) + 1, static_cast<int>(r) + 1}] = daten[r][c];
    }
    int rowCount() const override { return zeilen; }
    int colCount() const override { return spalten; }
    std::string cells(int col, int row) const override
    {
        // Looks the cell up with find because operator[] would insert an entry and cannot be used
        // in a const method. Unwritten cells, such as those in row 0 and column 0, read as empty
        // text.
        const auto it = zellen.find({col, row});
        return it == zellen.end() ? std::string() : it->second;
    }
    void setCells(int col, int row, const std::string& text) override { zellen[{col, row}] = text; }
    void zelleWaehlen(int col, int row) override { gewaehlt = {col, row}; }
};

class MatrixUnitTest : public ::testing::Test {
protected:
    void SetUp() override { vorher = installiereDienste(&recorder); }
    // The previous services go back in before the fixture, and the recorder with it, is destroyed,
    // so no pointer to a dead recorder stays installed.
    void TearDown() override { installiereDienste(vorher); }
    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TMatrixMethoden mm;
};

} // namespace

TEST_F(MatrixUnitTest, ReadsNumbersAndConstantTermsAndRefusesTheFirstBadCellColumnByColumn)
{
    TTestGitter g(3, 3, {{"1", "2/3"}, {"sqrt(4)", "-1,5"}});
    TMatrix m;
    ASSERT_TRUE(mm.tryStringGridToMatrix(g, 1, m));
    // Divided in long double because the comparison below is exact: a quotient rounded to double
    // would differ from the value read for "2/3".
    const long double zweiDrittel = 2.0L / 3.0L;
    EXPECT_EQ(m, (TMatrix{{1, zweiDrittel}, {2, -1.5L}}));

    struct Fall {
        std::vector<std::vector<std::string>> daten;
        int nummer;
        std::string meldung;
        // Given as (column, row), while the message names the row first: cell {3, 1} belongs to
        // "Feld(1;3)".
        std::pair<int, int> zelle;
    };
    // The first grid has two bad cells, "x+1" in row 1, column 3 and the empty one in row 2,
    // column 2. Column 2 is read before column 3, so the empty cell is reported. Number 0 leaves
    // the matrix unnumbered in the message.
    const std::vector<Fall> faelle{
        {{{"1", "2", "x+1"}, {"1", "", "1"}}, 1, "Ungültige Eingabe im Feld(2;2) - 2. Zeile und 2. Spalte - der 1. Matrix", {2, 2}},
        {{{"1", "2", "x+1"}, {"1", "2", "1"}}, 0, "Ungültige Eingabe im Feld(1;3) - 1. Zeile und 3. Spalte - der Matrix", {3, 1}},
    };
    for (const Fall& f : faelle) {
        // The recorder lives through the whole loop, so without clearing it the second case would
        // also see the message of the first.
        recorder.meldungen.clear();
        TTestGitter bad(4, 3, f.daten);
        // Starts out filled, so that the check for emptiness shows that a failed read discards the
        // old contents.
        TMatrix m2{{9}};
        EXPECT_FALSE(mm.tryStringGridToMatrix(bad, f.nummer, m2));
        EXPECT_TRUE(m2.empty());
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{f.meldung});
        EXPECT_EQ(bad.gewaehlt, f.zelle);
    }
}

TEST_F(MatrixUnitTest, CountsMustBePositiveWholeNumbersBelowTheBound)
{
    struct Fall {
        std::string anzahl;
        std::string meldung;
    };
    // An empty message marks the case that must succeed. There the counts 3, 1, 1 and 1 of the
    // four rows add up to the expected total of 6.
    const std::vector<Fall> faelle{
        {"3", ""},
        {"2,5", "Fehler in Zeile 1 der 1. Matrix: Die Anzahl muss eine positive ganze Zahl sein"},
        {"0", "Fehler in Zeile 1 der 1. Matrix: Die Anzahl muss eine positive ganze Zahl sein"},
        {"600000000", "Fehler in Zeile 1 der 1. Matrix: Die Anzahl muss kleiner als 536870911 sein."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        recorder.meldungen.clear();
        TTestGitter g(3, 5, {{"1", f.anzahl}, {"2", "1"}, {"3", "1"}, {"4", "1"}});
        TMatrix m;
        long double gesamt = 0;
        EXPECT_EQ(mm.tryStringGridToMatrix(g, 1, m, gesamt), f.meldung.empty());
        if (f.meldung.empty())
            EXPECT_EQ(gesamt, 6);
        else
            EXPECT_EQ(recorder.meldungen, std::vector<std::string>{f.meldung});
    }
}

TEST_F(MatrixUnitTest, FrequencyTableKeepsTheExactValuesOfItsValues)
{
    // Values 10^(-20) apart are told apart by the statistics only when the
    // reader keeps what was typed.
    TTestGitter g(3, 4, {{"0,00000000000000000001", "1"}, {"0,00000000000000000002", "1"}, {"5", "1"}});
    TMatrix m;
    long double gesamt = 0;
    ASSERT_TRUE(mm.tryStringGridToMatrix(g, 0, m, gesamt));
    // Row index 1 and column index 0 address the second value. It is compared as an exact
    // fraction, not as a rounded floating-point number.
    EXPECT_EQ(exakteMatrix::wert(m[1], 0), exakterBruch("0,00000000000000000002"));
    TMatrizenRechnung r;
    // Each of the three values occurs once, so the median is the middle one, 2*10^(-20). It comes
    // back rounded, hence the rounded fraction on the other side.
    EXPECT_EQ(r.median(m), gerundet(*exakterBruch("0,00000000000000000002")));
}

TEST_F(MatrixUnitTest, VectorReaderNamesTheRow)
{
    TTestGitter g(2, 4, {{"1"}, {"a"}, {"3"}});
    TVektorRN v;
    EXPECT_FALSE(mm.tryStringGridToVektorRN(g, 0, v));
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Ungültige Eingabe im Feld(2) des Eingabevektors"});
    // The message names only the row, but the selected cell is a (column, row) pair: column 1, row
    // 2.
    EXPECT_EQ(g.gewaehlt, std::make_pair(1, 2));
}

TEST_F(MatrixUnitTest, BackSubstitutionText)
{
    // The last column is the right-hand side. Row 2 gives 2*b=2, so b=1, and row 1 then gives
    // a+1=3, so a=2.
    EXPECT_EQ(TMatrixMethoden::weitererLoesungsTextGaussDemo({{1, 1, 3}, {0, 2, 2}}),
              (std::vector<std::string>{
                  "Aus der letzten Matrixzeile ergibt sich:", "2*b=2", "Daraus lässt sich b berechnen: b=1",
                  "Setzt man diesen Wert in die Gleichung ein, die sich aus der vorletzten Matrixzeile ergibt, so "
                  "erhält man:",
                  "1*a+(1)=3", "Hieraus lässt sich a berechnen: a=2"}));
    // With three unknowns the text solves the last two rows, c=1 and b=1, in six lines and ends
    // with a seventh that leaves the remaining row to the reader.
    const auto drei = TMatrixMethoden::weitererLoesungsTextGaussDemo({{1, 1, 1, 3}, {0, 1, 1, 2}, {0, 0, 2, 2}});
    ASSERT_EQ(drei.size(), 7u);
    EXPECT_EQ(drei[1], "2*c=2");
    EXPECT_EQ(drei.back(), "Das Verfahren wird nun für die restliche/-n Matrixzeile/-n analog fortgesetzt.");
    EXPECT_EQ(TMatrixMethoden::weitererLoesungsTextGaussDemo({{1, 1, 3}, {0, 0, 2}}),
              std::vector<std::string>{"Da die letzte Matrixzeile bis auf das letzte Element 0 ist, gibt es keine Lösung."});
    EXPECT_EQ(TMatrixMethoden::weitererLoesungsTextGaussDemo({{1, 1, 3}, {0, 0, 0}}),
              std::vector<std::string>{"Da die letzte Matrixzeile eine Nullzeile ist, gibt es unendlich viele Lösungen."});
    // A zero last row below a contradicting row: no solution.
    EXPECT_EQ(TMatrixMethoden::weitererLoesungsTextGaussDemo({{1, 1, 1, 1}, {0, 0, 0, -1}, {0, 0, 0, 0}}),
              std::vector<std::string>{"Da die 2. Matrixzeile bis auf das letzte Element 0 ist, gibt es keine Lösung."});
    EXPECT_EQ(TMatrixMethoden::weitererLoesungsTextGaussDemo({{0, 0, 1}, {0, 0, 0}}),
              std::vector<std::string>{"Da die 1. Matrixzeile bis auf das letzte Element 0 ist, gibt es keine Lösung."});
    // The row above without a pivot in its column: no division by 0, and the
    // equation 0*c+y=w holds for no c or for every c.
    struct OhnePivot {
        TMatrix m;
        // Left empty where the printed numbers are inexact; the loop then checks only the
        // conclusion.
        std::string vorletzteZeile;
        std::string schluss;
    };
    const long double pi = 3.14159265358979323846L;
    // The last row yields d, and the row above has 0 in the column of c. In the first case d=1
    // turns that row into 0*c+1=1, true for every c. In the second d=0.5 gives 0*c+0.5=1, true for
    // none.
    const OhnePivot ohnePivot[] = {
        {{{1, 1, 1, 1, 1}, {0, 0, 0, 1, 1}, {0, 0, 0, 2, 2}},
         "0*c+(1)=1", "Diese Gleichung ist für jedes c erfüllt, c ist frei wählbar."},
        {{{1, 1, 1, 1, 1}, {0, 0, 0, 1, 1}, {0, 0, 0, 2, 1}},
         "0*c+(0,5)=1", "Diese Gleichung ist für kein c erfüllt, daher gibt es keine Lösung."},
        // inexact entries at a tiny scale: the rest of the rounding is no
        // contradiction
        {{{1e-12L, 1e-12L, 1e-12L, 1e-12L, 1e-12L},
          {0, 0, 0, 3 * pi * 1e-12L, pi * 1e-12L},
          {0, 0, 0, 3 * std::sqrt(2.0L) * 1e-12L, std::sqrt(2.0L) * 1e-12L}},
         "", "Diese Gleichung ist für jedes c erfüllt, c ist frei wählbar."},
    };
    for (const OhnePivot& f : ohnePivot) {
        const auto text = TMatrixMethoden::weitererLoesungsTextGaussDemo(f.m);
        // Stops the test here if the text is too short, because the lines at index 4 and 5 are
        // read next.
        ASSERT_GE(text.size(), 6u);
        if (!f.vorletzteZeile.empty()) {
            EXPECT_EQ(text[4], f.vorletzteZeile);
        }
        EXPECT_EQ(text[5], f.schluss);
        // A division by the zero pivot would show up as "INF" in the text, so every line is
        // searched for it.
        for (const std::string& zeile : text)
            EXPECT_EQ(zeile.find("INF"), std::string::npos) << zeile;
    }
}

TEST_F(MatrixUnitTest, MarkovHintsNameTheEditorsButtons)
{
    // Argument 4 yields the hints for the generations and argument 5, below, those for the Markov
    // chain. The sizes are asserted first because single lines are then picked by index.
    const auto gen = TMatrixMethoden::markowtext(4);
    ASSERT_EQ(gen.size(), 7u);
    EXPECT_EQ(gen[3], "\"Stochastik I - Baum/Übergangsgraph erstellen\"");
    EXPECT_EQ(gen[4], "Nach Fertigstellung wählen Sie den Radiobutton Generationen, drücken den Button \"Verwenden\" und dann ");
    EXPECT_EQ(gen.back(), "Nach Eingabe der erforderlichen Daten drücken Sie den Button \"Berechne\".");
    const auto kette = TMatrixMethoden::markowtext(5);
    ASSERT_EQ(kette.size(), 11u);
    EXPECT_EQ(kette[8], "Nach Fertigstellung wählen Sie den Radiobutton \"Markow-Kette\",");
}

}  // namespace test_MatrixUnitTest
