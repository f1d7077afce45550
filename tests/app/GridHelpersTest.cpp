/*
 * Checks the helpers that label, clear and colour the grids of the main window, show a clicked
 * cell and refuse relation signs in a term. Most tests build a bare TStringGrid, set its size,
 * pass it to a helper and read the cells back as text. The size has to be set before the
 * labelling, because the helpers are not told the number of points or vectors and can take it only
 * from the grid. Cells are addressed column first, then row.
 */
#include "qtTestFenster.h"

#include "platform/ui/gitterBeschriftung.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/stringgrid.h"

#include <QImage>
#include <QLineEdit>

#include <string>
#include <vector>

namespace test_GridHelpersTest {

namespace {

// Both ends of the range are included, and a range with bis below von gives an empty list.
std::vector<std::string> spalte(const TStringGrid& g, int col, int von, int bis)
{
    std::vector<std::string> texte;
    for (int row = von; row <= bis; ++row)
        texte.push_back(g.cells(col, row).toStdString());
    return texte;
}

std::vector<std::string> zeile(const TStringGrid& g, int row, int von, int bis)
{
    std::vector<std::string> texte;
    for (int col = von; col <= bis; ++col)
        texte.push_back(g.cells(col, row).toStdString());
    return texte;
}

} // namespace

TEST_F(ProgrammTest, PointGridRowHeads)
{
    struct Fall {
        int zeilen;
        int spalten;
        const char* name;
        std::vector<std::string> koepfe;   // rows 1..zeilen-1 of column 0
        std::vector<std::string> spaltenKoepfe; // row 0 from column 1
    };
    // The sizes include the head row and head column, so 12 rows give Q1 to Q11. A single point
    // keeps its bare name, several are numbered. "A" counts through the letters instead, and "MS"
    // puts M first and numbers the S only when there is more than one: 3 rows give M, S and 4 rows
    // give M, S1, S2. A fourth column adds z.
    const std::vector<Fall> faelle = {
        {2, 3, "P", {"P"}, {"x", "y"}},
        {3, 3, "P", {"P1", "P2"}, {"x", "y"}},
        {3, 3, "MS", {"M", "S"}, {"x", "y"}},
        {3, 4, "A", {"A", "B"}, {"x", "y", "z"}},
        {5, 3, "P", {"P1", "P2", "P3", "P4"}, {"x", "y"}},
        {4, 3, "A", {"A", "B", "C"}, {"x", "y"}},
        {4, 4, "MS", {"M", "S1", "S2"}, {"x", "y", "z"}},
        {12, 3, "Q", {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "Q9", "Q10", "Q11"}, {"x", "y"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + " " + std::to_string(f.zeilen));
        TStringGrid g;
        g.setRowCount(f.zeilen);
        g.setColCount(f.spalten);
        form().stringGridPunkteInit(&g, QString::fromUtf8(f.name));
        EXPECT_EQ(spalte(g, 0, 1, f.zeilen - 1), f.koepfe);
        EXPECT_EQ(zeile(g, 0, 1, f.spalten - 1), f.spaltenKoepfe);
    }
}

TEST_F(ProgrammTest, VectorGridHeads)
{
    struct Fall {
        int spalten;
        char buchstabe;
        std::vector<std::string> koepfe;
    };
    // The letter and the number of columns choose the heads together. 'R' with 3 columns gives a
    // position and one direction, with 4 a position and two directions; with 5 no such naming
    // applies and the heads are simply numbered R1 to R4.
    const std::vector<Fall> faelle = {
        {2, 'V', {"Richt"}}, {2, 'N', {"Normal"}}, {2, 'S', {"S"}},
        {3, 'V', {"Richt1", "Richt2"}}, {3, 'R', {"Ort", "Richt"}}, {3, 'H', {"Ort", "Normal"}},
        {3, 'S', {"S1", "S2"}}, {3, 'N', {"N1", "N2"}},
        {4, 'R', {"Ort", "Richt1", "Richt2"}}, {4, 'S', {"Ort (A)", "Spann1", "Spann2"}},
        {4, 'V', {"V1", "V2", "V3"}}, {5, 'R', {"R1", "R2", "R3", "R4"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.buchstabe) + " " + std::to_string(f.spalten));
        TStringGrid g;
        g.setColCount(f.spalten);
        g.setRowCount(4);
        form().stringGridVektorenInit(&g, QChar(f.buchstabe), true);
        EXPECT_EQ(zeile(g, 0, 1, f.spalten - 1), f.koepfe);
        EXPECT_EQ(spalte(g, 0, 1, 3), (std::vector<std::string>{"x", "y", "z"}));
    }
    TStringGrid g;
    g.setColCount(6);
    g.setRowCount(3);
    // With false as the last argument the column heads stay empty even for 'V', and the rows are
    // lettered a, b instead of x, y, z.
    form().stringGridVektorenInit(&g, QChar('V'), false);
    EXPECT_EQ(zeile(g, 0, 1, 5), (std::vector<std::string>(5, "")));
    EXPECT_EQ(spalte(g, 0, 1, 2), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ProgrammTest, ClickedCellShownAfterThePrompt)
{
    TStringGrid g;
    g.setColCount(3);
    g.setRowCount(3);
    form().gitterAnschliessen(&g, TForm1::TGitterFarbe::koepfe, true);
    g.setCells(1, 2, QStringLiteral("2,5"));
    const QString prompt = QStringLiteral("Nach Anklicken einer Matrixzelle wird hier deren Inhalt angezeigt: ");

    // Qt's cellClicked passes the row first, while setCells takes the column first. So (2, 1) here
    // is the cell filled above, and (1, 2) below is an empty one, for which only the prompt
    // remains.
    emit g.cellClicked(2, 1);
    EXPECT_EQ(form().EditZellinhalt->text(), prompt + QStringLiteral("2,5"));
    emit g.cellClicked(1, 2);
    EXPECT_EQ(form().EditZellinhalt->text(), prompt);
}

TEST_F(ProgrammTest, FilledHeadCellsAreMoneyGreen)
{
    const QColor gruen(192, 220, 192);
    // Grabs the painted viewport and returns the colour of one pixel of the cell, so the test sees
    // what is really drawn and not a stored property.
    auto farbeIn = [](TStringGrid& g, int col, int row) {
        const QImage bild = g.viewport()->grab().toImage();
        const QRect r = g.visualItemRect(g.item(row, col) ? g.item(row, col) : nullptr);
        // Four pixels inside the right edge and halfway down the row, to miss both the grid line
        // and the short text at the left.
        const int x = g.columnViewportPosition(col) + g.columnWidth(col) - 4;
        const int y = g.rowViewportPosition(row) + g.rowHeight(row) / 2;
        (void)r;
        // On a scaled display the grab has more pixels than the viewport has units, so the
        // position is converted: at double scale x = 96 is read at pixel 192.
        return bild.pixelColor(x * bild.width() / g.viewport()->width(), y * bild.height() / g.viewport()->height());
    };

    // A 3 x 3 grid, large enough that every cell shows in the grab.
    auto dreiMalDrei = [](TStringGrid& g) {
        g.resize(400, 200);
        g.setColCount(3);
        g.setRowCount(3);
    };

    TStringGrid g;
    dreiMalDrei(g);
    form().gitterAnschliessen(&g, TForm1::TGitterFarbe::koepfe, false);
    // The texts are set after the grid was connected, so the colour has to follow later changes of
    // the cells.
    g.setCells(1, 0, QStringLiteral("x"));
    g.setCells(0, 1, QStringLiteral("P1"));
    g.setCells(1, 1, QStringLiteral("3"));
    EXPECT_EQ(farbeIn(g, 1, 0), gruen);  // head with text
    EXPECT_EQ(farbeIn(g, 0, 1), gruen);
    EXPECT_NE(farbeIn(g, 2, 0), gruen);  // empty head
    EXPECT_NE(farbeIn(g, 1, 1), gruen);  // data cell

    TStringGrid zweiFeste;
    dreiMalDrei(zweiFeste);
    // Lying in a fixed column is not enough for the colour: with two fixed columns and no fixed
    // row, the filled cells (0, 0) and (1, 1) both stay without the green.
    zweiFeste.setFixedCols(2);
    zweiFeste.setFixedRows(0);
    form().gitterAnschliessen(&zweiFeste, TForm1::TGitterFarbe::koepfe, false);
    zweiFeste.setCells(0, 0, QStringLiteral("a"));
    zweiFeste.setCells(1, 1, QStringLiteral("b"));
    EXPECT_NE(farbeIn(zweiFeste, 0, 0), gruen);
    EXPECT_NE(farbeIn(zweiFeste, 1, 1), gruen);

    TStringGrid alle;
    dreiMalDrei(alle);
    form().gitterAnschliessen(&alle, TForm1::TGitterFarbe::alleZellen, false);
    alle.setCells(2, 2, QStringLiteral("7"));
    // In this mode a data cell turns green too, but still only when it holds text.
    EXPECT_EQ(farbeIn(alle, 2, 2), gruen);
    EXPECT_NE(farbeIn(alle, 1, 2), gruen);
}

TEST_F(ProgrammTest, ParameterAndPieceGridsAreLabelled)
{
    TStringGrid parameter;
    parameter.setColCount(4);
    parameter.setRowCount(4);
    // The second argument decides whether the rows are numbered; the heads in row 0 are written
    // either way.
    gitterBeschriftung::parameter(&parameter, true);
    EXPECT_EQ(zeile(parameter, 0, 0, 3),
              (std::vector<std::string>{"Parameter", "Von", "Bis", "Schrittweite"}));
    EXPECT_EQ(spalte(parameter, 0, 1, 3), (std::vector<std::string>{"1.", "2.", "3."}));

    // The locus grid takes the heads only.
    TStringGrid ortslinie;
    ortslinie.setColCount(4);
    ortslinie.setRowCount(2);
    gitterBeschriftung::parameter(&ortslinie, false);
    EXPECT_EQ(zeile(ortslinie, 0, 0, 3),
              (std::vector<std::string>{"Parameter", "Von", "Bis", "Schrittweite"}));
    EXPECT_TRUE(ortslinie.cells(0, 1).isEmpty());

    TStringGrid nummern;
    nummern.setColCount(1);
    nummern.setRowCount(11);
    // These numbers carry no dot, unlike those of the parameter grid, and the head row stays
    // empty: 11 rows give 1 to 10.
    gitterBeschriftung::abschnittNummern(&nummern);
    EXPECT_EQ(spalte(nummern, 0, 1, 10),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_TRUE(nummern.cells(0, 0).isEmpty());
}

TEST_F(ProgrammTest, GridClearingKeepsTheHeads)
{
    TStringGrid g;
    g.setColCount(3);
    g.setRowCount(3);
    form().stringGridXYInit(&g);
    g.setCells(0, 1, QStringLiteral("1."));
    g.setCells(1, 1, QStringLiteral("5"));
    g.setCells(2, 2, QStringLiteral("6"));
    // Row 0 and column 0 both count as heads: "x", "y" and the "1." survive, while 5 and 6 are
    // removed.
    form().stringGridLoeschen(&g);
    EXPECT_EQ(zeile(g, 0, 0, 1), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(g.cells(0, 1), QStringLiteral("1."));
    EXPECT_TRUE(g.cells(1, 1).isEmpty());
    EXPECT_TRUE(g.cells(2, 2).isEmpty());
}

TEST_F(ProgrammTest, RelationSignsAreRefusedWithTheirPlaceSelected)
{
    struct Fall {
        const char* term;
        bool abgelehnt;
        int start;
        const char* auswahl;
    };
    // The selection covers the sign with its neighbour on each side, as far as there is one. In
    // "x^2<4" the sign is at index 3, so the selection starts at 2 and reads "2<4"; in "=x"
    // nothing stands before the sign and it starts at 0. In "x>=1" the first sign found is ">",
    // whose right neighbour is "=".
    const std::vector<Fall> faelle = {
        {"x^2<4", true, 2, "2<4"},
        {"=x", true, 0, "=x"},
        {"x>=1", true, 0, "x>="},
        {"x^2+1", false, 0, ""},
    };
    TLabeledEdit edit;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        edit.setText(QString::fromUtf8(f.term));
        // Clears what the previous case selected, so that the last case can show that an accepted
        // term is left without a selection.
        edit.edit()->deselect();
        EXPECT_EQ(form().enthaeltRelationsZeichen(edit.text(), &edit), f.abgelehnt);
        if (f.abgelehnt) {
            EXPECT_EQ(edit.edit()->selectionStart(), f.start);
            EXPECT_EQ(edit.edit()->selectedText().toStdString(), f.auswahl);
        } else {
            EXPECT_FALSE(edit.edit()->hasSelectedText());
        }
    }
}

}  // namespace test_GridHelpersTest
