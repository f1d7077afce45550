// The matrix tab driven through its widgets: a task per family, the
// interactive Gauss method with its one step back, the demonstrations
// stepped through and ended mid-way, and the sizing of the grids.

#include "matrixTabFixture.h"

#include "core/Utils.h"
#include "core/eingabeZahl.h"
#include "core/exakteZahl.h"
#include "linalg2d/MatrixUnit.h"
#include "linalg2d/exakteMatrix.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "tests/linalg2d/zeilenUmformungText.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

// Drives a matrix tab through its own widgets and checks what it shows. A typical test triggers a
// task's action, sets the sizes, fills the input grids with eingeben, presses BitBtnMatrixBerechne
// and compares grids, edits and memos. The order matters, because choosing a task or a size
// reshapes the grids. Refusals arrive in recorder.meldungen, which grows until a test clears it,
// so checks look at the last entry or clear first. Demonstrations run inside the click that starts
// them; recorder.beimWarten is called at their stops and presses the buttons from there.
std::vector<std::string> MatrixTabTest::zeilen(const QPlainTextEdit* memo)
{
    std::vector<std::string> z;
    const QString text = memo->toPlainText();
    // Splitting an empty QString gives a list with one empty string. The early return makes an
    // empty memo zero lines, so that a test can tell it from a memo that holds one blank line.
    if (text.isEmpty())
        return z;
    for (const QString& s : text.split(QLatin1Char('\n')))
        z.push_back(s.toStdString());
    return z;
}

namespace test_matrixTabTest {

namespace {

// The operations of the interactive method are started by clicking line edits, and QLineEdit has
// no click() as buttons have. Both halves of a left click are therefore sent directly; sendEvent
// delivers them before it returns, so the effect can be checked in the next statement.
void klicken(QWidget* w)
{
    const QPointF p(5, 5);
    QMouseEvent druck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // In Qt the last button argument is the state after the event: the press reports the left
    // button held, the release reports none, although the left button caused both.
    QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QApplication::sendEvent(w, &los);
}

} // namespace

TEST_F(MatrixTabTest, ConstructsStandaloneWithItsMenu)
{
    EXPECT_EQ(tab.objectName(), QStringLiteral("TabSheetMatrizen"));
    // Save, open, separator and the five sub-menus.
    EXPECT_EQ(menue.actions().size(), 8);
    EXPECT_EQ(menue.actions()[0], tab.Matrixspeichern);
    // Nothing can be saved before a task is chosen. The same action is enabled once
    // MultiplikationAB has been triggered below.
    EXPECT_FALSE(tab.Matrixspeichern->isEnabled());
    int aufgabenPunkte = 0;
    // findChildren searches recursively, so the sub-menus are found wherever they hang below the
    // menu. The sum counts all their actions, and a separator or a nested sub-menu would count as
    // one too.
    for (QMenu* m : menue.findChildren<QMenu*>())
        aufgabenPunkte += static_cast<int>(m->actions().size());
    EXPECT_EQ(aufgabenPunkte, 25);
    // Every clearing button reads "Löschen", spelled out.
    for (QAbstractButton* b : tab.findChildren<QAbstractButton*>())
        EXPECT_FALSE(b->text().contains(QStringLiteral("Loeschen"))) << b->objectName().toStdString();

    tab.MultiplikationAB->trigger();
    // One trigger has to bring the tab to the front once: a second activation would make the list
    // longer and fail the comparison.
    EXPECT_EQ(umgebung.aktiviert, std::vector<QWidget*>{&tab});
    EXPECT_TRUE(tab.Matrixspeichern->isEnabled());
    EXPECT_EQ(tab.LabelMatrixMenue->text(), QStringLiteral("Multiplikation zweier Matrizen"));
    // isVisibleTo asks whether the widget would show if the tab did. isVisible would be false for
    // all children as long as the tab itself is not on screen.
    EXPECT_TRUE(tab.GroupBoxMatrix2->isVisibleTo(&tab));
    EXPECT_TRUE(tab.BitBtnMatrixDemo->isVisibleTo(&tab));
}

// Covers the size coupling of the two factors, the arithmetic with a fraction as input, and the
// refusal when the sizes are forced apart.
TEST_F(MatrixTabTest, ProductOfTwoMatrices)
{
    tab.MultiplikationAB->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(2);
    tab.SpinEditMatrix1Spalten->setValue(3);
    tab.SpinEditMatrix2Spalten->setValue(2);
    // Row 0 and column 0 of the grids are headers, so 4 rows are 3 data rows. Matrix 2 has no row
    // count set here: it takes the 3 columns of matrix 1.
    ASSERT_EQ(tab.StringGridMatrix2->rowCount(), 4);
    eingeben(tab.StringGridMatrix1, {{"1", "2", "3"}, {"0", "1/2", "-1"}});
    eingeben(tab.StringGridMatrix2, {{"1", "0"}, {"2", "1"}, {"0", "4"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    // Row 1: 1*1+2*2+3*0 = 5 and 1*0+2*1+3*4 = 14. Row 2: 1/2*2 = 1 and 1/2*1-1*4 = -3,5. Typed
    // fractions are evaluated, and results are written with a decimal comma.
    EXPECT_EQ(lesen(tab.StringGridErgebnisMatrix), (std::vector<std::vector<std::string>>{{"5", "14"}, {"1", "-3,5"}}));

    // Incompatible sizes are refused and nothing is written.
    tab.SpinEditMatrix2Spalten->setValue(2);
    // The size edits keep the factors compatible, so the mismatch is made on the grid itself: 2
    // data rows against the 3 columns of matrix 1.
    tab.StringGridMatrix2->setRowCount(3);
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Die Spaltenanzahl der ersten Matrix stimmt nicht mit der "
                                                           "Zeilenanzahl der zweiten Matrix überein"});
    // The 5 and 14 of the previous run must be gone. A refused calculation that left them standing
    // would look like a result for the new input.
    EXPECT_EQ(lesen(tab.StringGridErgebnisMatrix), (std::vector<std::vector<std::string>>{{"", ""}, {"", ""}}));
}

// Runs a chain of tasks: the inverse, its check as a product, and again the inverse, this time for
// a matrix that has none.
TEST_F(MatrixTabTest, InverseThenCheckGivesTheUnitMatrix)
{
    tab.InversevonA->trigger();
    tab.SpinEditMatrix1Spalten->setValue(2);
    // For a square task the column count sets the rows as well: 2 columns give 2 data rows and the
    // header.
    ASSERT_EQ(tab.StringGridMatrix1->rowCount(), 3);
    eingeben(tab.StringGridMatrix1, {{"2", "1"}, {"1", "1"}});
    tab.BitBtnMatrixBerechne->click();
    // The determinant is 2*1-1*1 = 1, so the inverse is ((1; -1); (-1; 2)) without any rounding,
    // and the texts can be compared literally.
    EXPECT_EQ(lesen(tab.StringGridErgebnisMatrix), (std::vector<std::vector<std::string>>{{"1", "-1"}, {"-1", "2"}}));
    EXPECT_TRUE(tab.BitBtnProbeMatrix->isVisibleTo(&tab));

    // The check button turns the tab into the product task and moves the result into matrix 2,
    // while matrix 1 keeps the input. The calculation itself waits for the next click.
    tab.BitBtnProbeMatrix->click();
    EXPECT_EQ(tab.berechnungMatrix, TBerechnungMatrix::berechneMatrixMalMatrix);
    EXPECT_EQ(lesen(tab.StringGridMatrix2), (std::vector<std::vector<std::string>>{{"1", "-1"}, {"-1", "2"}}));
    tab.BitBtnMatrixBerechne->click();
    // 2*1+1*(-1) = 1, 2*(-1)+1*2 = 0, 1*1+1*(-1) = 0 and 1*(-1)+1*2 = 1.
    EXPECT_EQ(lesen(tab.StringGridErgebnisMatrix), (std::vector<std::vector<std::string>>{{"1", "0"}, {"0", "1"}}));

    // A singular matrix has no inverse.
    tab.InversevonA->trigger();
    // The determinant is 1*4-2*2 = 0.
    eingeben(tab.StringGridMatrix1, {{"1", "2"}, {"2", "4"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(recorder.meldungen.back(), "Es existiert keine inverse Matrix, weil die Determinante den Wert 0 hat");
}

TEST_F(MatrixTabTest, DeterminantAndRank)
{
    tab.DeterminantevonA->trigger();
    eingeben(tab.StringGridMatrix1, {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "10"}});
    tab.BitBtnMatrixBerechne->click();
    // Expanded along row 1: 1*(50-48)-2*(40-42)+3*(32-35) = 2+4-9 = -3. With 9 in place of the 10
    // the matrix would be singular, so the rank of 3 rests on that one element.
    EXPECT_EQ(tab.LabeledEditDeterminante->text(), QStringLiteral("-3"));
    EXPECT_EQ(tab.LabeledEditRang->text(), QStringLiteral("3"));
    // An invalid cell: its message, and the flag of the main window.
    tab.StringGridMatrix1->setCells(2, 2, QStringLiteral("x+1"));
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(recorder.meldungen,
              std::vector<std::string>{"Ungültige Eingabe im Feld(2;2) - 2. Zeile und 2. Spalte - der Matrix"});
    EXPECT_TRUE(umgebung.eingabeFehler.back());
    // The -3 of the valid run has to disappear when the input can no longer be read.
    EXPECT_TRUE(tab.LabeledEditDeterminante->text().isEmpty());
}

// Goes through the outcomes of a 2 x 2 system one after the other on the same tab: one solution,
// one free unknown, none. Each run also has to replace the texts and visible groups of the run
// before.
TEST_F(MatrixTabTest, GaussSystemsWithTheirInterpretation)
{
    tab.LoesungvonAxvGauss->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(2);
    tab.SpinEditMatrix1Spalten->setValue(2);
    // The right side follows the row count of the matrix: 2 equations and the header.
    ASSERT_EQ(tab.StringGridEingabeVektorRN->rowCount(), 3);

    // x + y = 2, x - y = 0: one point.
    eingeben(tab.StringGridMatrix1, {{"1", "1"}, {"1", "-1"}});
    eingeben(tab.StringGridEingabeVektorRN, {{"2"}, {"0"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(lesen(tab.StringGridErgebnisVektorRN), (std::vector<std::vector<std::string>>{{"1"}, {"1"}}));
    EXPECT_TRUE(tab.GroupBoxGeometrischeInterpretation->isVisibleTo(&tab));
    const auto memo = zeilen(tab.MemoGeometrischeInterpretation);
    // The sentence is looked for anywhere in the memo, so lines before or after it are not fixed
    // by this test. The line itself has to match completely.
    EXPECT_NE(std::find(memo.begin(), memo.end(), "Die beiden Geraden schneiden sich in einem Punkt."), memo.end());
    // The flag stands for a system of 2 equations in 2 unknowns; its counterpart dreiQuadratisch
    // is checked below after the change to 3 x 3.
    EXPECT_TRUE(methoden.zweiQuadratisch);

    // A zero row: one free unknown, the other equation's line in
    // parameter form, the particular solution with the free unknown 1.
    eingeben(tab.StringGridMatrix1, {{"0", "0"}, {"1", "1"}});
    eingeben(tab.StringGridEingabeVektorRN, {{"0"}, {"2"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(tab.EditMatrixErgebnis->text(), QStringLiteral("Eine Variable frei wählbar"));
    EXPECT_EQ(tab.EditMatrixErgebnis2->text(), QStringLiteral("Eine von unendlich vielen Lösungen (s.o.)"));
    // With y = 1 as the free unknown, x + y = 2 leaves x = 1.
    EXPECT_EQ(lesen(tab.StringGridErgebnisVektorRN), (std::vector<std::vector<std::string>>{{"1"}, {"1"}}));
    EXPECT_TRUE(tab.GroupBoxLoesungGaussgeradeR2->isVisibleTo(&tab));
    // The line x + y = 2: its point lies on it, its direction along it.
    const long double ox = wert(tab.StringGridLoesungGaussGeradeR2, 1, 1);
    // Grid access is column first, then row: column 1 holds the point and column 2 the direction,
    // with x in row 1 and y in row 2. Many points and directions describe the same line, so the
    // test checks the equation and not the numbers.
    const long double oy = wert(tab.StringGridLoesungGaussGeradeR2, 1, 2);
    const long double rx = wert(tab.StringGridLoesungGaussGeradeR2, 2, 1);
    const long double ry = wert(tab.StringGridLoesungGaussGeradeR2, 2, 2);
    EXPECT_NEAR(static_cast<double>(ox + oy), 2.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(rx + ry), 0.0, 1e-12);
    // The zero vector would pass rx + ry = 0 as well, but it describes no line.
    EXPECT_NE(rx, 0);
    const auto memo2 = zeilen(tab.MemoGeometrischeInterpretation);
    EXPECT_NE(std::find(memo2.begin(), memo2.end(), "Da die Matrix eine Nullzeile enthält, liegt nur eine Gerade vor."),
              memo2.end());

    // Parallel lines: no solution.
    eingeben(tab.StringGridMatrix1, {{"1", "1"}, {"1", "1"}});
    eingeben(tab.StringGridEingabeVektorRN, {{"1"}, {"3"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(tab.EditMatrixErgebnis->text(), QStringLiteral("Keine Lösung"));

    // "Übertragen" to the space tab is not there yet and says so.
    tab.SpinEditMatrix1Zeilen->setValue(3);
    tab.SpinEditMatrix1Spalten->setValue(3);
    // The rows are multiples of x + y + z = 1, and so is the right side. The system is solvable
    // with two free unknowns, which gives the interpretation button something to transfer.
    eingeben(tab.StringGridMatrix1, {{"1", "1", "1"}, {"2", "2", "2"}, {"3", "3", "3"}});
    eingeben(tab.StringGridEingabeVektorRN, {{"1"}, {"2"}, {"3"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_TRUE(methoden.dreiQuadratisch);
    tab.BitBtnInterpretation->click();
    EXPECT_EQ(recorder.meldungen.back(), "Die Übertragung auf die Geometrie des Raumes ist hier nicht möglich");
}

namespace {

// Compares whole lines, not parts of them. A sentence that ends with a comma in the memo must be
// given with that comma.
bool enthaelt(const std::vector<std::string>& zeilen, const std::string& z)
{
    return std::find(zeilen.begin(), zeilen.end(), z) != zeilen.end();
}

} // namespace

// Each system below is a position of three planes. The checks pair the text in the memo with the
// groups shown beside it, because a line group left over from the previous system would contradict
// the new sentence.
TEST_F(MatrixTabTest, ThreeByThreeSystemsAsPlanesOfSpace)
{
    tab.LoesungvonAxvGauss->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(3);
    tab.SpinEditMatrix1Spalten->setValue(3);
    ASSERT_EQ(tab.StringGridEingabeVektorRN->rowCount(), 4);
    // Enters a system, calculates and returns the memo as a copy, so a later run does not change
    // what was read. v is given flat and turned into a grid of one column here.
    const auto loesen = [&](const std::vector<std::vector<std::string>>& a, const std::vector<std::string>& v) {
        eingeben(tab.StringGridMatrix1, a);
        eingeben(tab.StringGridEingabeVektorRN, {{v[0]}, {v[1]}, {v[2]}});
        tab.BitBtnMatrixBerechne->click();
        return zeilen(tab.MemoGeometrischeInterpretation);
    };
    // The line of the grid (point and direction) lies in the plane of each
    // row: a*o = d and a*r = 0.
    const auto geradeInEbenen = [&](const std::vector<std::array<long double, 4>>& ebenen) {
        const TStringGrid* g = tab.StringGridLoesungGaussGeradeR3;
        const std::array<long double, 3> o{wert(g, 1, 1), wert(g, 1, 2), wert(g, 1, 3)};
        const std::array<long double, 3> r{wert(g, 2, 1), wert(g, 2, 2), wert(g, 2, 3)};
        // A direction of zeros would satisfy a*r = 0 for any plane, so the sum of the amounts must
        // be clearly above 0.
        EXPECT_GT(std::fabs(static_cast<double>(r[0])) + std::fabs(static_cast<double>(r[1])) +
                      std::fabs(static_cast<double>(r[2])),
                  0.1);
        for (const auto& e : ebenen) {
            EXPECT_NEAR(static_cast<double>(e[0] * o[0] + e[1] * o[1] + e[2] * o[2] - e[3]), 0.0, 1e-12);
            EXPECT_NEAR(static_cast<double>(e[0] * r[0] + e[1] * r[1] + e[2] * r[2]), 0.0, 1e-12);
        }
    };

    // A unique system: one common point, no line.
    auto memo = loesen({{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}, {"1", "2", "3"});
    EXPECT_TRUE(enthaelt(memo, "Die drei Ebenen haben genau einen gemeinsamen Punkt."));
    EXPECT_TRUE(tab.GroupBoxGeometrischeInterpretation->isVisibleTo(&tab));
    EXPECT_FALSE(tab.GroupBoxLoesungGaussGeradeR3->isVisibleTo(&tab));

    // Three distinct planes through the z axis.
    memo = loesen({{"1", "0", "0"}, {"0", "1", "0"}, {"1", "1", "0"}}, {"0", "0", "0"});
    EXPECT_EQ(tab.EditMatrixErgebnis->text(), QStringLiteral("Eine Variable frei wählbar"));
    EXPECT_TRUE(tab.GroupBoxLoesungGaussGeradeR3->isVisibleTo(&tab));
    EXPECT_FALSE(tab.GroupBoxLoesungGaussEbene->isVisibleTo(&tab));
    EXPECT_TRUE(enthaelt(memo, "Die drei Ebenen schneiden sich in einer Geraden,"));
    geradeInEbenen({{1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}});

    // Two equal planes and a third across them; numbers that round.
    memo = loesen({{"0,3", "0,3", "0,3"}, {"1", "1", "1"}, {"11", "1", "1"}}, {"0,9", "3", "1422"});
    EXPECT_EQ(tab.EditMatrixErgebnis->text(), QStringLiteral("Eine Variable frei wählbar"));
    EXPECT_TRUE(enthaelt(memo, "Die drei Ebenen schneiden sich in einer Geraden,"));
    // Two planes suffice here, because the first row describes the same plane as the second.
    geradeInEbenen({{1, 1, 1, 3}, {11, 1, 1, 1422}});

    // A zero row leaves two planes.
    memo = loesen({{"1", "0", "0"}, {"0", "0", "0"}, {"0", "1", "0"}}, {"1", "0", "2"});
    EXPECT_TRUE(enthaelt(memo, "Da die Matrix eine Nullzeile enthält, liegen nur zwei Ebenen vor."));
    EXPECT_TRUE(enthaelt(memo, "Diese beiden Ebenen schneiden sich in einer Geraden."));
    EXPECT_FALSE(enthaelt(memo, "Die drei Ebenen schneiden sich in einer Geraden,"));
    geradeInEbenen({{1, 0, 0, 1}, {0, 1, 0, 2}});
    // The particular solution has the free unknown z = 1.
    EXPECT_EQ(lesen(tab.StringGridErgebnisVektorRN), (std::vector<std::vector<std::string>>{{"1"}, {"2"}, {"1"}}));

    // Two zero rows: the one plane z = 2 in parameter form.
    memo = loesen({{"0", "0", "0"}, {"0", "0", "2"}, {"0", "0", "0"}}, {"0", "4", "0"});
    EXPECT_EQ(tab.EditMatrixErgebnis->text(), QStringLiteral("2 Variablen frei wählbar"));
    EXPECT_EQ(tab.EditMatrixErgebnis2->text(), QStringLiteral("Eine von unendlich vielen Lösungen (s.o.)"));
    EXPECT_TRUE(tab.GroupBoxLoesungGaussEbene->isVisibleTo(&tab));
    EXPECT_FALSE(tab.GroupBoxLoesungGaussGeradeR3->isVisibleTo(&tab));
    // Read by columns: the point (0; 0; 2) and the directions (1; 0; 0) and (0; 1; 0). 2z = 4
    // gives z = 2, and x and y are free.
    EXPECT_EQ(lesen(tab.StringGridLoesungGaussEbene),
              (std::vector<std::vector<std::string>>{{"0", "1", "0"}, {"0", "0", "1"}, {"2", "0", "0"}}));
    EXPECT_TRUE(enthaelt(memo, "Da die Matrix zwei Nullzeilen enthält, liegt nur eine Ebene vor."));
    EXPECT_TRUE(enthaelt(memo, "Die Lösung des Systems ist dann genau diese Ebene."));

    // Three proportional equations: the first plane x + y + z = 1, named
    // as the same plane three times rather than as zero rows.
    memo = loesen({{"1", "1", "1"}, {"2", "2", "2"}, {"3", "3", "3"}}, {"1", "2", "3"});
    EXPECT_EQ(tab.EditMatrixErgebnis->text(), QStringLiteral("2 Variablen frei wählbar"));
    // x = 1 - y - z. With y = z = 0 this is the point (1; 0; 0); y adds the direction (-1; 1; 0)
    // and z the direction (-1; 0; 1).
    EXPECT_EQ(lesen(tab.StringGridLoesungGaussEbene),
              (std::vector<std::vector<std::string>>{{"1", "-1", "-1"}, {"0", "1", "0"}, {"0", "0", "1"}}));
    EXPECT_TRUE(enthaelt(memo, "Die drei Ebenen sind identisch."));
    // Elimination turns rows 2 and 3 into zero rows, but the text has to speak of the matrix as
    // typed, which has none.
    EXPECT_FALSE(enthaelt(memo, "Da die Matrix zwei Nullzeilen enthält, liegt nur eine Ebene vor."));
    EXPECT_EQ(memo.back(), "Alternativ können Sie auch den Button \"Übertragen\" betätigen.");

    // No common point.
    memo = loesen({{"1", "0", "0"}, {"1", "0", "0"}, {"0", "1", "0"}}, {"0", "1", "0"});
    EXPECT_EQ(tab.EditMatrixErgebnis->text(), QStringLiteral("Keine Lösung"));
    EXPECT_FALSE(tab.GroupBoxLoesungGaussGeradeR3->isVisibleTo(&tab));
}

// Coefficients of very different size: the line and the plane of the
// solution set are constructed from the typed values and rounded once.
// Each case: the rows, v, the exact point the grid shows and a multiple of
// the direction (a line), or the plane's point and directions.
TEST_F(MatrixTabTest, SolutionSetOfMixedMagnitudesIsShownFromTheTypedValues)
{
    tab.LoesungvonAxvGauss->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(3);
    tab.SpinEditMatrix1Spalten->setValue(3);
    const std::string e12 = "0,000000000001", e24 = "0,000000000000000000000001";
    // The third row of the first case is the sum of the other two, so its last coefficient has to
    // be typed as 10^-12 + 10^-24 with all its digits. Losing the last digit would make the rows
    // independent.
    const std::string e12e24 = "0,000000000001000000000001", e20 = "0,00000000000000000001";
    const struct {
        const char* name;
        std::vector<std::vector<std::string>> a;
        std::vector<std::string> v;
        // The exact direction, scaled so that its z component is 1. In the last case y + z = 1
        // gives y = -1 for each step of z, and x + 10^12 y = 10^12 then gives x = 10^12.
        std::array<long double, 3> richtung;
    } faelle[] = {
        // x + 10^-24 z = 1, y + 10^-12 z = 2 and their sum
        {"10^-24 und 10^-12", {{"1", "0", e24}, {"0", "1", e12}, {"1", "1", e12e24}}, {"1", "2", "3"},
         {-1e-24L, -1e-12L, 1}},
        // normals 10^-20 apart that still differ: x = 1, y = 10^20, z free
        {"fast parallele Normalen", {{"1", "0", "0"}, {"1", e20, "0"}, {"2", e20, "0"}}, {"1", "2", "3"}, {0, 0, 1}},
        // 10^12 beside 1: x + 10^12 y = 10^12, y + z = 1 and their sum
        {"10^12 neben 1", {{"1", "1000000000000", "0"}, {"0", "1", "1"}, {"1", "1000000000001", "1"}},
         {"1000000000000", "1", "1000000000001"}, {1e12L, -1, 1}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        eingeben(tab.StringGridMatrix1, f.a);
        eingeben(tab.StringGridEingabeVektorRN, {{f.v[0]}, {f.v[1]}, {f.v[2]}});
        tab.BitBtnMatrixBerechne->click();
        const auto memo = zeilen(tab.MemoGeometrischeInterpretation);
        // For the direction (0; 0; 1) this test leaves the wording of the memo open and checks the
        // numbers alone.
        if (f.richtung[0] != 0 || f.richtung[1] != 0) {
            EXPECT_TRUE(enthaelt(memo, "Die drei Ebenen schneiden sich in einer Geraden,"));
        }
        // The numbers below are read from this grid, so the test stops here if it is hidden: what
        // it holds would not belong to this case.
        ASSERT_TRUE(tab.GroupBoxLoesungGaussGeradeR3->isVisibleTo(&tab));
        const TStringGrid* g = tab.StringGridLoesungGaussGeradeR3;
        std::array<long double, 3> o{}, r{};
        for (std::size_t i = 0; i < 3; ++i) {
            o[i] = wert(g, 1, static_cast<int>(i) + 1);
            r[i] = wert(g, 2, static_cast<int>(i) + 1);
        }
        // the direction is a multiple of the exact one in every shown digit
        ASSERT_NE(r[2], 0);
        for (std::size_t i = 0; i < 3; ++i) {
            // The bound is relative to the expected component: -10^-24 may be off by 10^-38, and
            // an expected 0 allows nothing but 0. An absolute bound such as 10^-12 would accept 0
            // in place of the small components.
            EXPECT_LE(std::fabs(r[i] / r[2] - f.richtung[i]), std::fabs(f.richtung[i]) * 1e-14L) << i;
        }
        // the point satisfies each typed equation to the digits shown: the
        // residue against the size of its terms
        const auto zahl = [](std::string t) {
            std::replace(t.begin(), t.end(), ',', '.');
            return std::strtold(t.c_str(), nullptr);
        };
        for (std::size_t z = 0; z < 3; ++z) {
            // summe starts at minus the right side and ends as the residue of the equation;
            // groesse adds up the amounts of the same terms. A right side of 10^12 alone allows a
            // residue of 0,01, while an equation with terms near 1 must hold to about 10^-14.
            long double summe = -zahl(f.v[z]), groesse = std::fabs(zahl(f.v[z]));
            for (std::size_t s = 0; s < 3; ++s) {
                summe += zahl(f.a[z][s]) * o[s];
                groesse += std::fabs(zahl(f.a[z][s]) * o[s]);
            }
            EXPECT_LE(std::fabs(summe), groesse * 1e-14L) << z;
        }
    }
}

// Two free unknowns with coefficients of very different size: the plane
// shown is the typed equation's, its point satisfies that equation and its
// directions lie in the plane, each in every shown digit against the size of
// its terms, and they span a plane.
TEST_F(MatrixTabTest, SolutionPlaneOfMixedMagnitudesIsShownFromTheTypedValues)
{
    tab.LoesungvonAxvGauss->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(3);
    tab.SpinEditMatrix1Spalten->setValue(3);
    const std::string e12 = "0,000000000001", e24 = "0,000000000000000000000001";
    const std::string e12x2 = "0,000000000002", e24x2 = "0,000000000000000000000002";
    const std::string e12x3 = "0,000000000003", e24x3 = "0,000000000000000000000003";
    // Each case has one plane hidden in three rows, as multiples or beside zero rows, and deutung
    // is the sentence that tells these apart. The largest coefficient stands at z, x and y in
    // turn, so no fixed position can serve as the pivot.
    const struct {
        const char* name;
        std::vector<std::vector<std::string>> a;
        std::vector<std::string> v;
        const char* deutung;
    } faelle[] = {
        {"10^-24 x + 10^-12 y + z = 5, dreimal", {{e24, e12, "1"}, {e24x2, e12x2, "2"}, {e24x3, e12x3, "3"}},
         {"5", "10", "15"}, "Die drei Ebenen sind identisch."},
        {"x + 10^-12 y + 10^-24 z = 7 und zwei Nullzeilen", {{"0", "0", "0"}, {"1", e12, e24}, {"0", "0", "0"}},
         {"0", "7", "0"}, "Da die Matrix zwei Nullzeilen enthält, liegt nur eine Ebene vor."},
        {"10^-12 x + y + 10^-24 z = 10^12, zweimal, und eine Nullzeile",
         {{e12, "1", e24}, {"0", "0", "0"}, {e12x2, "2", e24x2}},
         {"1000000000000", "0", "2000000000000"}, "Diese beiden Ebenen sind identisch."},
    };
    // Same conversion as in the test before: decimal comma to point, then the value with full long
    // double precision.
    const auto zahl = [](std::string t) {
        std::replace(t.begin(), t.end(), ',', '.');
        return std::strtold(t.c_str(), nullptr);
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        eingeben(tab.StringGridMatrix1, f.a);
        eingeben(tab.StringGridEingabeVektorRN, {{f.v[0]}, {f.v[1]}, {f.v[2]}});
        tab.BitBtnMatrixBerechne->click();
        EXPECT_EQ(tab.EditMatrixErgebnis->text(), QStringLiteral("2 Variablen frei wählbar"));
        EXPECT_TRUE(enthaelt(zeilen(tab.MemoGeometrischeInterpretation), f.deutung));
        // The nine numbers below come from this grid and mean nothing for the case if it is not
        // shown.
        ASSERT_TRUE(tab.GroupBoxLoesungGaussEbene->isVisibleTo(&tab));
        const TStringGrid* g = tab.StringGridLoesungGaussEbene;
        // Stored by column, unlike the grid texts: spalte[0] is the point, spalte[1] and spalte[2]
        // are the two directions.
        std::array<std::array<long double, 3>, 3> spalte{};
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                spalte[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = wert(g, c + 1, r + 1);
        // the first non-zero row is the plane
        std::size_t z = 0;
        // The loop has no upper bound and relies on a row that is not zero. The second case stops
        // at row index 1, the other two at 0.
        while (zahl(f.a[z][0]) == 0 && zahl(f.a[z][1]) == 0 && zahl(f.a[z][2]) == 0)
            ++z;
        const std::array<long double, 3> n{zahl(f.a[z][0]), zahl(f.a[z][1]), zahl(f.a[z][2])};
        const long double d = zahl(f.v[z]);
        // n*o = d, n*u = 0, n*v = 0, each against its terms
        for (std::size_t c = 0; c < 3; ++c) {
            // The right side belongs to the point alone: n*o = d for column 0, while the
            // directions must give 0.
            long double summe = c == 0 ? -d : 0, groesse = c == 0 ? std::fabs(d) : 0;
            for (std::size_t i = 0; i < 3; ++i) {
                summe += n[i] * spalte[c][i];
                groesse += std::fabs(n[i] * spalte[c][i]);
            }
            // Zero vectors as directions would give a residue of 0 against a bound of 0 and pass
            // the next check. Their terms add up to 0 and fail here.
            EXPECT_GT(groesse, 0) << c;
            EXPECT_LE(std::fabs(summe), groesse * 1e-14L) << c;
        }
        // u x v is a multiple of the normal, not 0
        const auto& u = spalte[1];
        const auto& v = spalte[2];
        // The cross product of the directions is perpendicular to both, so it must be parallel to
        // the normal. It would be 0 if the directions were parallel and spanned a line only.
        const std::array<long double, 3> k{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                           u[0] * v[1] - u[1] * v[0]};
        const auto kleinerImBetrag = [](long double a, long double b) { return std::fabs(a) < std::fabs(b); };
        // Both vectors are divided by the component in which the normal is largest: index 2, 0 and
        // 1 in the three cases. Their lengths and signs differ freely, and these quotients remove
        // that difference.
        const auto groesste = static_cast<std::size_t>(std::max_element(n.begin(), n.end(), kleinerImBetrag) - n.begin());
        ASSERT_NE(k[groesste], 0);
        for (std::size_t i = 0; i < 3; ++i) {
            // Relative to each component again: beside a largest component of 1, the coefficient
            // 10^-24 has to come back to within 10^-38.
            EXPECT_LE(std::fabs(k[i] / k[groesste] - n[i] / n[groesste]), std::fabs(n[i] / n[groesste]) * 1e-14L) << i;
        }
    }
}

// Walks through the stochastic tasks and the two output tasks on one tab. In the transition
// matrices columns are the states left and rows the states reached, so the columns have to sum to
// 1.
TEST_F(MatrixTabTest, MarkovAndInputOutputTasks)
{
    tab.StationaereVerteilung->trigger();
    EXPECT_EQ(zeilen(tab.MemoStochastischeMatrizen), TMatrixMethoden::markowtext(1));
    tab.SpinEditMatrix1Spalten->setValue(2);
    // The stationary vector satisfies x = 0,9x + 0,5y, so x = 5y. With x + y = 1 this is (5/6;
    // 1/6).
    eingeben(tab.StringGridMatrix1, {{"0,9", "0,5"}, {"0,1", "0,5"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_NEAR(static_cast<double>(wert(tab.StringGridErgebnisVektorRN, 1, 1)), 5.0 / 6, 1e-12);
    EXPECT_NEAR(static_cast<double>(wert(tab.StringGridErgebnisVektorRN, 1, 2)), 1.0 / 6, 1e-12);

    // The second column sums to 0,6 + 0,5 = 1,1, while the first is still correct.
    eingeben(tab.StringGridMatrix1, {{"0,5", "0,6"}, {"0,5", "0,5"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(recorder.meldungen.back(), "Die Matrix darf nur nicht negative Koeffizienten enthalten und die "
                                         "Koeffizientensumme muss in jeder Spalte 1 sein");

    // A periodic chain has no limit matrix: the engine's text is shown.
    tab.GrenzmatrixStochastisch->trigger();
    // The matrix swaps the two states. Its powers alternate between itself and the unit matrix and
    // approach nothing.
    eingeben(tab.StringGridMatrix1, {{"0", "1"}, {"1", "0"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(recorder.meldungen.back(), TMatrizenRechnung::keineGrenzMatrix);
    // The unit matrix has a limit, itself, although it has many stationary distributions. A
    // missing limit must not be concluded from an ambiguous stationary vector.
    eingeben(tab.StringGridMatrix1, {{"1", "0"}, {"0", "1"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(lesen(tab.StringGridErgebnisMatrix), (std::vector<std::vector<std::string>>{{"1", "0"}, {"0", "1"}}));
    // A loyal chain converges slowly, but it converges.
    eingeben(tab.StringGridMatrix1, {{"0,99", "0,01"}, {"0,01", "0,99"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(lesen(tab.StringGridErgebnisMatrix), (std::vector<std::vector<std::string>>{{"0,5", "0,5"}, {"0,5", "0,5"}}));
    // Two such chains side by side: several stationary distributions, and
    // the powers converge to the limit of each block, however slowly.
    recorder.meldungen.clear();
    tab.SpinEditMatrix1Spalten->setValue(4);
    eingeben(tab.StringGridMatrix1, {{"0,99", "0,01", "0", "0"}, {"0,01", "0,99", "0", "0"}, {"0", "0", "0,99", "0,01"},
                                     {"0", "0", "0,01", "0,99"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{});
    EXPECT_EQ(lesen(tab.StringGridErgebnisMatrix),
              (std::vector<std::vector<std::string>>{{"0,5", "0,5", "0", "0"},
                                                     {"0,5", "0,5", "0", "0"},
                                                     {"0", "0", "0,5", "0,5"},
                                                     {"0", "0", "0,5", "0,5"}}));
    tab.SpinEditMatrix1Spalten->setValue(2);

    // An absorbing chain, named by the states of a handed-over graph.
    tab.RegulaereMarkowKetteClick();
    // Column 1 leads from Start to Mitte and to Ziel with 0,5 each, column 2 from Mitte to Ziel.
    // The empty column of Ziel marks it as a state that is not left. The call brings its own size,
    // as the next check shows.
    tab.uebergangsMatrixUebernehmen({{"0", "0", "0"}, {"0,5", "0", "0"}, {"0,5", "1", "0"}}, {"Start", "Mitte", "Ziel"});
    EXPECT_EQ(tab.SpinEditMatrix1Spalten->value(), 3);
    tab.BitBtnMatrixBerechne->click();
    // Each result begins with an empty line, the memo's first line too.
    EXPECT_EQ(zeilen(tab.MemoMarkowAusgabe),
              (std::vector<std::string>{"", "Die Wahrscheinlichkeit, vom Startzustand 1 (Start) zum Randzustand 3 (Ziel) zu gelangen, beträgt 1",
                                        "", "Die mittlere Weglänge vom Startzustand 1 (Start) bis zum Rand beträgt 1,5000"}));
    // Typing into the matrix makes the names meaningless: no brackets.
    tab.StringGridMatrix1->setCells(1, 1, QStringLiteral("0,0"));
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(zeilen(tab.MemoMarkowAusgabe)[1],
              "Die Wahrscheinlichkeit, vom Startzustand 1 zum Randzustand 3 zu gelangen, beträgt 1");

    // Half of the walks end in state 4, the others circle between 2 and 3.
    tab.SpinEditMatrix1Spalten->setValue(4);
    // From state 1 half go to 2 and half to 4. Columns 2 and 3 send each other everything, so that
    // half never arrives, and no finite mean length exists for the walk to the rim.
    eingeben(tab.StringGridMatrix1, {{"0", "0", "0", "0"}, {"0,5", "0", "1", "0"}, {"0", "1", "0", "0"}, {"0,5", "0", "0", "0"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(zeilen(tab.MemoMarkowAusgabe),
              (std::vector<std::string>{"", "Die Wahrscheinlichkeit, vom Startzustand 1 zum Randzustand 4 zu gelangen, beträgt 0,5000",
                                        "", "Die mittlere Weglänge vom Startzustand 1 bis zum Rand ist unendlich, weil der "
                                            "Rand nicht mit Sicherheit erreicht wird"}));
    tab.SpinEditMatrix1Spalten->setValue(3);

    tab.NettoOutputClick();
    tab.SpinEditMatrix1Spalten->setValue(2);
    // Producing one unit of the second good uses 0,2 of the first: of 100 and 50 units, 100 -
    // 0,2*50 = 90 and 50 remain.
    eingeben(tab.StringGridMatrix1, {{"0", "0,2"}, {"0", "0"}});
    eingeben(tab.StringGridEingabeVektorRN, {{"100"}, {"50"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(lesen(tab.StringGridErgebnisVektorRN), (std::vector<std::vector<std::string>>{{"90"}, {"50"}}));
    tab.BruttoOutputClick();
    // The reverse question with the same table: a net output of (90; 50) needs 50 of the second
    // good and 90 + 0,2*50 = 100 of the first. The input is typed again because the task has
    // changed.
    eingeben(tab.StringGridMatrix1, {{"0", "0,2"}, {"0", "0"}});
    eingeben(tab.StringGridEingabeVektorRN, {{"90"}, {"50"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(lesen(tab.StringGridErgebnisVektorRN), (std::vector<std::vector<std::string>>{{"100"}, {"50"}}));
}

// Each row operation writes into the input grid itself and keeps one copy for the step back. The
// test follows that copy: what creates it, what must leave it alone, and what makes it invalid.
TEST_F(MatrixTabTest, InteractiveGaussWithOneStepBack)
{
    tab.Gaussverfahreninteraktiv->trigger();
    EXPECT_FALSE(tab.BitBtnMatrixBerechne->isVisibleTo(&tab));
    tab.SpinEditMatrix1Spalten->setValue(3);
    // The row count follows from the columns here: 3 columns, of which the last is the right side,
    // make 2 equations and the header row.
    ASSERT_EQ(tab.StringGridMatrix1->rowCount(), 3);
    // Every row operand is bounded by the two rows.
    EXPECT_EQ(tab.SpinEditGaussInteraktivDiv->maxValue(), 2);
    EXPECT_EQ(tab.SpinEditGaussInteraktivSub2->maxValue(), 2);
    eingeben(tab.StringGridMatrix1, {{"1", "2", "3"}, {"2", "1", "0"}});
    const auto anfang = lesen(tab.StringGridMatrix1);

    // Add row 2 to row 2: row 2 doubles.
    tab.SpinEditGaussInteraktivAdd1->setValue(2);
    tab.SpinEditGaussInteraktivAdd2->setValue(2);
    klicken(tab.EditGaussInteraktivAdd);
    EXPECT_EQ(lesen(tab.StringGridMatrix1), (std::vector<std::vector<std::string>>{{"1", "2", "3"}, {"4", "2", "0"}}));
    const auto verdoppelt = lesen(tab.StringGridMatrix1);

    // A refused divisor changes nothing, not even the copy for the step back.
    tab.EditGaussInteraktivDividend->setText(QStringLiteral("0"));
    klicken(tab.EditGaussInteraktivDiv);
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Ungültige Eingabe beim Dividenden"});
    EXPECT_EQ(lesen(tab.StringGridMatrix1), verdoppelt);
    // Neither is a row multiplied by 0 (the equation would be lost) nor a
    // row that leaves the number range.
    for (const char* faktor : {"0", "0,0"}) {
        // Cleared in each round, so the check after the loop sees the message of the last factor
        // alone.
        recorder.meldungen.clear();
        tab.EditGaussInteraktivFaktor->setText(QString::fromLatin1(faktor));
        tab.SpinEditGaussInteraktivMul->setValue(1);
        klicken(tab.EditGaussInteraktivMul);
        EXPECT_EQ(lesen(tab.StringGridMatrix1), verdoppelt) << faktor;
    }
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Ungültige Eingabe beim Faktor"});
    tab.EditGaussInteraktivFaktor->setText(QStringLiteral("1e4000"));
    // Factor and element are both 1e4000, and their product 10^8000 lies beyond the largest 80-bit
    // number, near 10^4932.
    tab.StringGridMatrix1->setCells(1, 1, QStringLiteral("1e4000"));
    recorder.meldungen.clear();
    klicken(tab.EditGaussInteraktivMul);
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{zahlBereichMeldung});
    // Cells are addressed as column, row, so this is the 2 of the first row. It must be unchanged:
    // the row is refused as a whole and not multiplied up to the bad cell.
    EXPECT_EQ(tab.StringGridMatrix1->cells(2, 1), QStringLiteral("2"));
    // Puts the grid back to the state held in verdoppelt, which the step back after the swap is
    // compared with.
    tab.StringGridMatrix1->setCells(1, 1, QStringLiteral("1"));
    recorder.meldungen.clear();

    tab.SpinEditGaussInteraktivTausch1->setValue(1);
    tab.SpinEditGaussInteraktivTausch2->setValue(2);
    klicken(tab.EditGaussInteraktivTausch);
    EXPECT_EQ(lesen(tab.StringGridMatrix1), (std::vector<std::vector<std::string>>{{"4", "2", "0"}, {"1", "2", "3"}}));
    EXPECT_TRUE(tab.BitBtnGaussInteraktivZurueck->isEnabled());
    tab.BitBtnGaussInteraktivZurueck->click();
    EXPECT_EQ(lesen(tab.StringGridMatrix1), verdoppelt);
    // There is one copy only. Once it has been used the button has nothing more to restore.
    EXPECT_FALSE(tab.BitBtnGaussInteraktivZurueck->isEnabled());

    // Multiply by a constant term and subtract.
    tab.EditGaussInteraktivFaktor->setText(QStringLiteral("1/2"));
    tab.SpinEditGaussInteraktivMul->setValue(2);
    klicken(tab.EditGaussInteraktivMul);
    tab.SpinEditGaussInteraktivSub1->setValue(2);
    tab.SpinEditGaussInteraktivSub2->setValue(1);
    klicken(tab.EditGaussInteraktivSub);
    EXPECT_EQ(lesen(tab.StringGridMatrix1), (std::vector<std::vector<std::string>>{{"1", "2", "3"}, {"1", "-1", "-3"}}));
    EXPECT_NE(lesen(tab.StringGridMatrix1), anfang);

    // The step back is for the matrix of its size and task only: after a
    // resize it would restore a part of the old matrix.
    ASSERT_TRUE(tab.BitBtnGaussInteraktivZurueck->isEnabled());
    tab.SpinEditMatrix1Spalten->setValue(4);
    EXPECT_FALSE(tab.BitBtnGaussInteraktivZurueck->isEnabled());
    eingeben(tab.StringGridMatrix1, {{"1", "2", "3", "4"}, {"1", "-1", "-3", "0"}, {"0", "0", "1", "1"}});
    // Any accepted operation will do here. It creates a new copy, so that the change of task below
    // has something to discard.
    klicken(tab.EditGaussInteraktivSub);
    ASSERT_TRUE(tab.BitBtnGaussInteraktivZurueck->isEnabled());
    // The way leads to another task and back to the same one. The copy must not come back with it.
    tab.DeterminantevonA->trigger();
    tab.Gaussverfahreninteraktiv->trigger();
    EXPECT_FALSE(tab.BitBtnGaussInteraktivZurueck->isEnabled());
}

// The demonstration runs inside the click that starts it, so whatever can be observed during a
// stop is checked from the callback, and the checks after that click describe the state when it
// has ended.
TEST_F(MatrixTabTest, ProductDemonstrationSteppedThrough)
{
    tab.MultiplikationAB->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(2);
    tab.SpinEditMatrix1Spalten->setValue(2);
    tab.SpinEditMatrix2Spalten->setValue(2);
    eingeben(tab.StringGridMatrix1, {{"1", "2"}, {"3", "4"}});
    eingeben(tab.StringGridMatrix2, {{"5", "6"}, {"7", "8"}});
    std::vector<std::string> schritte;
    recorder.beimWarten = [&](int) {
        EXPECT_EQ(tab.BitBtnMatrixDemo->text(), QStringLiteral("Weiter"));
        // The last report to the main window is (false, true) during a stop and (true, true) after
        // the end, so the first value is the one that the demonstration switches.
        EXPECT_EQ(umgebung.menues.back(), std::make_pair(false, true));
        EXPECT_EQ(tab.StringGridMatrix1->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Nothing may resize, empty or reload the grids the steps are shown in.
        for (QWidget* w : std::initializer_list<QWidget*>{tab.SpinEditMatrix1Zeilen, tab.SpinEditMatrix1Spalten,
                                                          tab.SpinEditMatrix2Spalten, tab.BitBtnZufallsmatrix2,
                                                          tab.BitBtnLoeschenMatrix1, tab.SpeedButtonMatrixOeffnen})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(tab.StringGridMatrix2->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The click comes before the memo is read: it releases the stop and brings up the step
        // line, and from then on the calculate button reads "Beenden". Reading first would not
        // give the step that belongs to this stop.
        tab.BitBtnMatrixDemo->click();
        EXPECT_EQ(tab.BitBtnMatrixBerechne->text(), QStringLiteral("Beenden"));
        schritte.push_back(zeilen(tab.MemoMatrix).at(0));
    };
    tab.BitBtnMatrixDemo->click();
    // One stop per element of the product (the engine may stop once more
    // at the end).
    ASSERT_GE(schritte.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Row times column: 1*5+2*7 = 19, 1*6+2*8 = 22, 3*5+4*7 = 43, 3*6+4*8 = 50. Only the end
        // of each line is compared, so the way the products are written out stays open.
        const std::string ende = std::vector<std::string>{"=19", "=22", "=43", "=50"}[i];
        EXPECT_TRUE(schritte[i].ends_with(ende)) << schritte[i];
    }
    EXPECT_EQ(lesen(tab.StringGridErgebnisMatrix), (std::vector<std::vector<std::string>>{{"19", "22"}, {"43", "50"}}));
    EXPECT_EQ(zeilen(tab.MemoMatrix), std::vector<std::string>{"Fertig"});
    EXPECT_EQ(tab.BitBtnMatrixDemo->text(), QStringLiteral("Demonstration"));
    EXPECT_EQ(tab.BitBtnMatrixBerechne->text(), QStringLiteral("Berechne"));
    EXPECT_EQ(umgebung.menues.back(), std::make_pair(true, true));
    EXPECT_FALSE(rechnung.demo);
    // During the stops the grids were read-only. This and the following checks make sure that the
    // tab can be used again, since a lock left behind would outlast the demonstration.
    EXPECT_NE(tab.StringGridMatrix1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_NE(tab.StringGridMatrix2->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(tab.SpinEditMatrix1Spalten->isEnabled());
    EXPECT_TRUE(tab.SpeedButtonMatrixOeffnen->isEnabled());
}

// Runs the same demonstration twice: once stepped through to collect the memo at each stop, once
// ended at the first stop.
TEST_F(MatrixTabTest, GaussDemonstrationExplainsTheBackSubstitutionAndEndsMidWay)
{
    tab.GaussverfahrenAV->trigger();
    tab.SpinEditMatrix1Spalten->setValue(3);
    // x + y = 3 and x + 3y = 5. The difference gives -2y = -2, so y = 1 and x = 2, which the memo
    // calls a.
    eingeben(tab.StringGridMatrix1, {{"1", "1", "3"}, {"1", "3", "5"}});
    std::vector<std::vector<std::string>> memos;
    recorder.beimWarten = [&](int) {
        // Read before the click, unlike in the product demonstration: the memo is wanted as it
        // stands at the stop, with the lines built up so far.
        memos.push_back(zeilen(tab.MemoMatrix));
        tab.BitBtnMatrixDemo->click();
    };
    tab.BitBtnMatrixDemo->click();
    ASSERT_FALSE(memos.empty());
    // The back substitution fills the memo over several lines. The first stop that shows its
    // opening line must already end with the value of a.
    const auto mitRueckwaerts = std::find_if(memos.begin(), memos.end(), [](const auto& m) {
        return std::find(m.begin(), m.end(), "Aus der letzten Matrixzeile ergibt sich:") != m.end();
    });
    ASSERT_NE(mitRueckwaerts, memos.end());
    EXPECT_EQ(mitRueckwaerts->back(), "Hieraus lässt sich a berechnen: a=2");
    // Row 2 becomes row 1 minus row 2: (1-1; 1-3; 3-5) = (0; -2; -2).
    EXPECT_EQ(lesen(tab.StringGridErgebnisMatrix), (std::vector<std::vector<std::string>>{{"1", "1", "3"}, {"0", "-2", "-2"}}));

    // Ended at the first stop: no further stop, the result complete, the
    // step memos empty, the buttons as before.
    recorder.anzahlWarten = 0;
    recorder.beimWarten = [&](int n) {
        // Two clicks at one stop: the first releases it, after which the calculate button reads
        // "Beenden", and the second one ends the demonstration.
        if (n == 1) {
            tab.BitBtnMatrixDemo->click();
            tab.BitBtnMatrixBerechne->click();
        }
    };
    tab.BitBtnMatrixDemo->click();
    EXPECT_EQ(recorder.anzahlWarten, 1);
    EXPECT_EQ(lesen(tab.StringGridErgebnisMatrix), (std::vector<std::vector<std::string>>{{"1", "1", "3"}, {"0", "-2", "-2"}}));
    EXPECT_EQ(tab.BitBtnMatrixDemo->text(), QStringLiteral("Demonstration"));
    EXPECT_EQ(tab.BitBtnMatrixBerechne->text(), QStringLiteral("Berechne"));
    EXPECT_TRUE(tab.BitBtnMatrixDemo->isEnabled());
}

// The inverse is demonstrated on the matrix with the unit matrix attached, which needs twice the
// columns. The test checks the limit this sets, the wide grid during the steps and the way back.
TEST_F(MatrixTabTest, InverseDemonstrationWidensTheResultGrid)
{
    tab.InversevonA->trigger();
    tab.SpinEditMatrix1Spalten->setValue(5);
    tab.BitBtnMatrixDemo->click();
    EXPECT_EQ(recorder.meldungen,
              std::vector<std::string>{"Bei der Demonstration sind maximal 4 Matrixspalten möglich - bitte ändern"});
    // The refusal must come before the demonstration mode is switched on, or must switch it off
    // again; otherwise the next plain calculation would run as a demonstration.
    EXPECT_FALSE(rechnung.demo);

    tab.SpinEditMatrix1Spalten->setValue(4);
    eingeben(tab.StringGridMatrix1, {{"2", "0", "0", "0"}, {"0", "1", "0", "0"}, {"0", "0", "4", "0"}, {"0", "0", "0", "1"}});
    bool breit = false;
    recorder.beimWarten = [&](int) {
        // 9 columns are the header, 4 of the matrix and 4 of the unit matrix. breit is overwritten
        // at each stop, so the check afterwards speaks of the last one.
        breit = tab.StringGridErgebnisMatrix->colCount() == 9 &&
                tab.GroupBoxMatrixErgebnis->title() == QStringLiteral("Eingabematrix mit angehängter Einheitsmatrix");
        tab.BitBtnMatrixDemo->click();
    };
    tab.BitBtnMatrixDemo->click();
    EXPECT_TRUE(breit);
    // Back to the 4 columns of the inverse and the header. Its first element is 1/2, shown as 0,5.
    EXPECT_EQ(tab.StringGridErgebnisMatrix->colCount(), 5);
    EXPECT_EQ(tab.GroupBoxMatrixErgebnis->title(), QStringLiteral("Ergebnismatrix"));
    EXPECT_EQ(tab.StringGridErgebnisMatrix->cells(1, 1), QStringLiteral("0,5"));
}

// A size edit or a change of task reshapes several grids at once. The numbers below are grid
// counts with the header included, while the size edits count the data rows and columns.
TEST_F(MatrixTabTest, GridsFollowTheTask)
{
    // The augmented matrix of Gauss: 9 rows leave 8 rows and 9 columns.
    tab.TransponierteMatrix->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(9);
    tab.SpinEditMatrix1Spalten->setValue(4);
    // The transposed 9 x 4 matrix has 4 rows and 9 columns, which the result grid shows as 5 and
    // 10.
    EXPECT_EQ(tab.StringGridErgebnisMatrix->colCount(), 10);
    EXPECT_EQ(tab.StringGridErgebnisMatrix->rowCount(), 5);
    tab.GaussverfahrenAV->trigger();
    // n equations need n + 1 columns, the last for v. 9 rows would need 10 columns, so both
    // numbers are brought down together to 8 rows and 9 columns.
    EXPECT_EQ(tab.StringGridMatrix1->rowCount(), 9);
    EXPECT_EQ(tab.StringGridMatrix1->colCount(), 10);
    EXPECT_EQ(tab.SpinEditMatrix1Zeilen->value(), 8);
    EXPECT_EQ(tab.StringGridMatrix1->cells(9, 0), QStringLiteral("Vekt. v"));
    // Four columns make three equations.
    tab.SpinEditMatrix1Spalten->setValue(4);
    EXPECT_EQ(tab.StringGridMatrix1->rowCount(), 4);
    EXPECT_EQ(tab.StringGridErgebnisMatrix->colCount(), 5);
    EXPECT_EQ(tab.SpinEditMatrix1Zeilen->value(), 3);

    // Typing in progress is ignored.
    tab.SpinEditMatrix1Spalten->setText(QStringLiteral("1"));
    EXPECT_EQ(tab.StringGridMatrix1->colCount(), 5);

    // The systems with a power of A keep A square and v as long as A: a
    // 2 x 3 matrix under a negative power was read past its rows.
    for (QAction* aufgabe : {tab.LoesungxvonPAxvCramer, tab.LoesungxvonPAxvGauss}) {
        SCOPED_TRACE(aufgabe->objectName().toStdString());
        aufgabe->trigger();
        // The size goes to 2 first, so that the step to 3 is a real change whatever size the
        // previous task left behind.
        tab.SpinEditMatrix1Spalten->setValue(2);
        tab.SpinEditMatrix1Spalten->setValue(3);
        EXPECT_EQ(tab.StringGridMatrix1->rowCount(), 4);
        EXPECT_EQ(tab.StringGridMatrix1->colCount(), 4);
        EXPECT_EQ(tab.StringGridEingabeVektorRN->rowCount(), 4);
        eingeben(tab.StringGridMatrix1, {{"2", "1", "0"}, {"1", "1", "0"}, {"0", "0", "1"}});
        eingeben(tab.StringGridEingabeVektorRN, {{"1"}, {"0"}, {"0"}});
        // A negative exponent means that the system is solved by the positive power. A^2 begins
        // with the column (2*2+1*1; 1*2+1*1; 0) = (5; 3; 0), and that is the solution for the
        // right side (1; 0; 0).
        tab.SpinEditPotenz->setValue(-2);
        recorder.meldungen.clear();
        tab.BitBtnMatrixBerechne->click();
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{});
        // A^-2 x = (1; 0; 0) gives x = A^2 (1; 0; 0).
        EXPECT_EQ(lesen(tab.StringGridErgebnisVektorRN),
                  (std::vector<std::vector<std::string>>{{"5"}, {"3"}, {"0"}}));
        tab.SpinEditMatrix1Spalten->setValue(2);
    }

    // Random digits fill only the data cells.
    tab.BitBtnZufallsmatrix1->click();
    // One character between 0 and 9 in each data cell: an empty cell, a sign or a second digit
    // would fail.
    for (const auto& zeile : lesen(tab.StringGridMatrix1))
        for (const std::string& z : zeile)
            EXPECT_TRUE(z.size() == 1 && z[0] >= '0' && z[0] <= '9') << z;
    // Column 0 holds the row numbers. Had the random digits started there, the label of row 1
    // would usually be another digit.
    EXPECT_EQ(tab.StringGridMatrix1->cells(0, 1), QStringLiteral("1"));
}

TEST_F(MatrixTabTest, ResultsAreShownWhole)
{
    // Long numbers widen their column instead of being cut to "6,...".
    tab.MultiplikationAB->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(2);
    tab.SpinEditMatrix1Spalten->setValue(2);
    tab.SpinEditMatrix2Spalten->setValue(2);
    eingeben(tab.StringGridMatrix1, {{"1/3", "2"}, {"1", "1"}});
    eingeben(tab.StringGridMatrix2, {{"19", "1"}, {"0", "1"}});
    tab.BitBtnMatrixBerechne->click();
    // 1/3*19 + 2*0 = 6,333..., shown with 15 digits. It is asserted first, because the widths
    // below prove nothing with a short text.
    ASSERT_EQ(tab.StringGridErgebnisMatrix->cells(1, 1), QStringLiteral("6,33333333333333"));
    for (TStringGrid* g : {tab.StringGridErgebnisMatrix, tab.StringGridMatrix1})
        for (int c = 1; c < g->colCount(); ++c)
            for (int r = 1; r < g->rowCount(); ++r)
                EXPECT_GE(g->columnWidth(c), g->fontMetrics().horizontalAdvance(g->cells(c, r))) << c << ";" << r;
    // An emptied grid narrows again.
    tab.BitBtnLoeschenMatrixErgebnis->click();
    // A width in pixels that the long number above does not fit into, so the column cannot have
    // kept its size.
    EXPECT_LT(tab.StringGridErgebnisMatrix->columnWidth(1), 70);

    // In the main window's first size the operations of the interactive
    // method show their whole captions and the row numbers their digit.
    tab.Gaussverfahreninteraktiv->trigger();
    tab.resize(1090, 640);
    // Qt works out the layout when the widget is shown and its events are handled. Without show()
    // and processEvents() the widths below would be those of widgets not yet laid out.
    tab.show();
    QApplication::processEvents();
    for (QLineEdit* e : {tab.EditGaussInteraktivMul, tab.EditGaussInteraktivDiv, tab.EditGaussInteraktivAdd,
                         tab.EditGaussInteraktivSub, tab.EditGaussInteraktivTausch})
        EXPECT_GT(e->width(), e->fontMetrics().horizontalAdvance(e->text())) << e->objectName().toStdString();
    for (TSpinEdit* s : {tab.SpinEditGaussInteraktivMul, tab.SpinEditGaussInteraktivDiv, tab.SpinEditGaussInteraktivAdd1,
                         tab.SpinEditGaussInteraktivSub1, tab.SpinEditGaussInteraktivTausch1})
        EXPECT_GE(s->width(), 40) << s->objectName().toStdString();
    // The number of generations and its label side by side.
    tab.GenerationenClick();
    // The change of task shows other widgets, and their layout is again done in the event loop.
    // The same holds for the last task in this test.
    QApplication::processEvents();
    EXPECT_GE(tab.LabelPotenz->width(), tab.LabelPotenz->sizeHint().width());
    // "-1000" stands for the widest entry, with the sign and four digits.
    EXPECT_GE(tab.SpinEditPotenz->width(), tab.SpinEditPotenz->fontMetrics().horizontalAdvance(QStringLiteral("-1000")));

    // Sentences wrap at the memo's width instead of running out of sight.
    for (QPlainTextEdit* m : {tab.MemoMatrix, tab.MemoVektor, tab.MemoMarkowAusgabe, tab.MemoStochastischeMatrizen,
                              tab.MemoGeometrischeInterpretation})
        EXPECT_EQ(m->lineWrapMode(), QPlainTextEdit::WidgetWidth) << m->objectName().toStdString();
    // Rank and determinant alone keep their labels beside their edits.
    tab.DeterminantevonA->trigger();
    QApplication::processEvents();
    // A box that is higher than its size hint has been stretched, and its labels and edits would
    // drift apart with it.
    EXPECT_LE(tab.GroupBoxRangDeterminante->height(), tab.GroupBoxRangDeterminante->sizeHint().height());
}

TEST_F(MatrixTabTest, ResultsOutsideTheNumberRangeAreRefused)
{
    // A result beyond the 80-bit range is refused; a typed amount beyond
    // 10^300 already is, by the reader of the cells.
    struct Fall {
        const char* name;
        QAction* aufgabe;
        std::vector<std::vector<std::string>> a, b, v;
        int potenz;
        std::string meldung;
    };
    // The text for an overflow inside a calculation, as opposed to zahlBereichMeldung.
    const std::string ueberlauf = "Zahlbereichsüberschreitung im Algorithmus";
    // In A*v the products near 10^4300 still fit an 80-bit number and would cancel, but the typed
    // 1e4000 is refused already. In the power all inputs are readable; 10^300 multiplied by itself
    // leaves the range after 17 factors, which is why that case has the other text.
    const std::vector<Fall> faelle{
        {"A*B", tab.MultiplikationAB, {{"1e4000", "1e4000"}, {"1", "1"}}, {{"1e4000", "1"}, {"-1e4000", "1"}}, {}, 5,
         zahlBereichMeldung},
        {"A*v", tab.MultiplikationAv, {{"1e300", "1e300"}, {"1", "1"}}, {}, {{"1e4000"}, {"-1e4000"}}, 5,
         zahlBereichMeldung},
        {"power", tab.PotenzvonA, {{"1e300", "1"}, {"1", "1"}}, {}, {}, 1000, ueberlauf},
        {"net output", tab.NettoOutput, {{"0", "1e4000"}, {"0", "0"}}, {}, {{"1e4000"}, {"1e4000"}}, 5,
         zahlBereichMeldung},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        recorder.meldungen.clear();
        f.aufgabe->trigger();
        // The sizes and the exponent are set for all tasks alike, including those that use only
        // some of them, so that the cases need no branches. Grids without data get an empty table.
        tab.SpinEditMatrix1Zeilen->setValue(2);
        tab.SpinEditMatrix1Spalten->setValue(2);
        tab.SpinEditMatrix2Spalten->setValue(2);
        tab.SpinEditPotenz->setValue(f.potenz);
        eingeben(tab.StringGridMatrix1, f.a);
        eingeben(tab.StringGridMatrix2, f.b);
        eingeben(tab.StringGridEingabeVektorRN, f.v);
        tab.BitBtnMatrixBerechne->click();
        // Exactly one message: a second one for the same calculation would fail as well.
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{f.meldung});
        // The grids may not show inf or nan, nor part of a result, nor the numbers of the case
        // before.
        for (TStringGrid* g : {tab.StringGridErgebnisMatrix, tab.StringGridErgebnisVektorRN})
            for (const auto& zeile : lesen(g))
                for (const std::string& z : zeile)
                    EXPECT_EQ(z, "");
        EXPECT_TRUE(tab.EditMatrixErgebnis->text().isEmpty());
    }
    recorder.meldungen.clear();
    tab.DeterminantevonA->trigger();
    eingeben(tab.StringGridMatrix1, {{"1e4000", "1e4000"}, {"1e4000", "-1e4000"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{zahlBereichMeldung});
    EXPECT_TRUE(tab.LabeledEditDeterminante->text().isEmpty());

    // Terms with a step beyond the range get the range message as well;
    // numbers whose exact values have too many digits their own.
    const std::string lang = "0,4729" + std::string(2100, '3');
    // Far longer than the text before. Both must end with the same message.
    const std::string sehrLang = "0,4729" + std::string(100000, '3');
    // The first two terms have harmless values, 0 and 10-7 = 3, but pass through 1E5000 on the
    // way. 1,0001^20000 is only about 7,39, yet its exact value has 80000 decimals. Size and
    // number of digits are therefore separate limits with separate messages.
    for (const auto& [zelle, meldung] : std::vector<std::pair<std::string, std::string>>{
             {"1E5000*0", zahlBereichMeldung},
             {"1E5000/1E4999-7", zahlBereichMeldung},
             {"10^(10^9)", zahlBereichMeldung},
             {"2^100000", zahlBereichMeldung},
             {"1,0001^20000", zahlStellenMeldung},
             {"1,00000000000000000001^20000", zahlStellenMeldung},
             {lang, zahlStellenMeldung},
             {sehrLang, zahlStellenMeldung}}) {
        // The longest cell has more than 100000 characters, so the trace shows its beginning only.
        SCOPED_TRACE(zelle.substr(0, 20));
        recorder.meldungen.clear();
        eingeben(tab.StringGridMatrix1, {{zelle, "1"}, {"1", "2"}});
        tab.BitBtnMatrixBerechne->click();
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{meldung});
        EXPECT_TRUE(tab.LabeledEditDeterminante->text().isEmpty());
    }
}

TEST_F(MatrixTabTest, EliminationsShowNoRoundingRemainders)
{
    // Dependent rows cancel to zero rows, not to 1,084*10^(-19).
    struct Fall {
        const char* name;
        QAction* aufgabe;
        std::vector<std::vector<std::string>> a;
        std::vector<std::string> letzteZeile;
    };
    // In these matrices row 1 + row 3 = 2 * row 2, as in 1 + 9 = 2*5 or 0,1 + 0,7 = 2*0,4. The
    // decimals have no exact binary value, so rounded arithmetic can leave a remainder where a 0
    // belongs.
    const std::vector<Fall> faelle{
        {"1..16", tab.GaussverfahrenfuerA,
         {{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"9", "10", "11", "12"}, {"13", "14", "15", "16"}},
         {"0", "0", "0", "0"}},
        {"decimals", tab.GaussverfahrenfuerA,
         {{"0,1", "0,2", "0,3"}, {"0,4", "0,5", "0,6"}, {"0,7", "0,8", "0,9"}}, {"0", "0", "0"}},
        {"augmented", tab.GaussverfahrenAV,
         {{"1", "2", "3", "4", "1"}, {"5", "6", "7", "8", "2"}, {"9", "10", "11", "12", "3"}, {"13", "14", "15", "16", "4"}},
         {"0", "0", "0", "0", "0"}},
        {"diagonal", tab.Diagonalverfahren,
         {{"0,1", "0,2", "0,3", "1"}, {"0,4", "0,5", "0,6", "1"}, {"0,7", "0,8", "0,9", "1"}}, {"0", "0", "0", "0"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.aufgabe->trigger();
        tab.SpinEditMatrix1Zeilen->setValue(static_cast<int>(f.a.size()));
        // The columns are set last. For the tasks with a right side they also fix the number of
        // rows, which the size check after the calculation confirms.
        tab.SpinEditMatrix1Spalten->setValue(static_cast<int>(f.a[0].size()));
        eingeben(tab.StringGridMatrix1, f.a);
        tab.BitBtnMatrixBerechne->click();
        const auto t = lesen(tab.StringGridErgebnisMatrix);
        ASSERT_EQ(t.size(), f.a.size());
        // Only the last row is fixed; how the rows above are scaled is left to the method.
        EXPECT_EQ(t.back(), f.letzteZeile);
    }
}

TEST_F(MatrixTabTest, SmallDecimalsAgreeOnDeterminantRankAndInverse)
{
    // Rows of size 1e-5: the determinant 5,5689*10^(-18) is no zero beside
    // rank 3 and an inverse.
    const std::vector<std::vector<std::string>> a{{"0,0000063", "-0,0000032", "-0,0000003"},
                                                  {"0,00002093", "0,00000325", "0,00001203"},
                                                  {"-0,0000032", "-0,0000034", "-0,0000045"}};
    tab.DeterminantevonA->trigger();
    eingeben(tab.StringGridMatrix1, a);
    tab.BitBtnMatrixBerechne->click();
    // Shown as mantissa*10^(exponent).
    const std::string text = tab.LabeledEditDeterminante->text().toStdString();
    // The scientific form is required here, because the value is far too small for plain digits.
    // For "5,5689*10^(-18)" the mark is at 6; skipping its 5 characters and dropping the closing
    // bracket leaves "-18".
    const std::size_t mal = text.find("*10^(");
    ASSERT_NE(mal, std::string::npos) << text;
    long double mantisse = 0;
    long double exponent = 0;
    ASSERT_TRUE(zahlAusText(text.substr(0, mal), mantisse)) << text;
    ASSERT_TRUE(zahlAusText(text.substr(mal + 5, text.size() - mal - 6), exponent)) << text;
    // The products in the determinant reach about 178*10^(-18) and cancel down to 5,5689*10^(-18).
    // The tolerance is below a thousandth of that, so 0 could not pass.
    EXPECT_NEAR(static_cast<double>(mantisse * std::pow(10.0L, exponent)), 5.5689e-18, 2e-21) << text;
    EXPECT_EQ(tab.LabeledEditRang->text(), QStringLiteral("3"));

    tab.InversevonA->trigger();
    eingeben(tab.StringGridMatrix1, a);
    tab.BitBtnMatrixBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    // The inverse times the matrix is the unit matrix.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            long double summe = 0;
            for (int k = 0; k < 3; ++k) {
                long double x = 0;
                ASSERT_TRUE(zahlAusText(a[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)], x));
                // The element (i; j) of inverse times matrix: the grid is read at column k and row
                // i, the typed matrix at row k and column j. The tolerance of 1e-9 leaves room for
                // the rounding of the displayed inverse.
                summe += wert(tab.StringGridErgebnisMatrix, k + 1, i + 1) * x;
            }
            EXPECT_NEAR(static_cast<double>(summe), i == j ? 1.0 : 0.0, 1e-9) << i << " " << j;
        }
}

// The fractions have large denominators and most have no finite decimal form. Rounded, v would
// miss the column space by a little, and the system would look unsolvable.
TEST_F(MatrixTabTest, ConsistentFractionSystemHasAFreeUnknown)
{
    // Column 4 depends on the others; v lies in the column space.
    const std::vector<std::vector<std::string>> a{
        {"-4/7", "5/9", "6/7", "-1768/441", "1/3", "-5/7"}, {"1/9", "-7/9", "3/7", "23/21", "-1", "3/7"},
        {"1/3", "-4/7", "-2", "109/49", "8/3", "-1"},        {"6/7", "1/3", "-8/3", "338/147", "5/9", "-1"},
        {"1/7", "1/3", "-5/3", "6275/1323", "4/3", "8/9"},   {"8/7", "1/3", "-1/3", "1109/441", "1/7", "5/7"}};
    const std::vector<std::vector<std::string>> v{{"-98963/4410"}, {"-131/45"},       {"16713/490"},
                                                  {"13373/490"},   {"288349/6615"}, {"23812/2205"}};
    tab.LoesungvonAxvGauss->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(6);
    tab.SpinEditMatrix1Spalten->setValue(6);
    eingeben(tab.StringGridMatrix1, a);
    eingeben(tab.StringGridEingabeVektorRN, v);
    tab.BitBtnMatrixBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(tab.EditMatrixErgebnis->text(), QStringLiteral("Eine Variable frei wählbar"));
    EXPECT_EQ(tab.EditMatrixErgebnis2->text(), QStringLiteral("Eine von unendlich vielen Lösungen (s.o.)"));
    // The particular solution shown satisfies every equation.
    for (std::size_t i = 0; i < 6; ++i) {
        long double summe = 0;
        long double groesse = 0;
        for (std::size_t k = 0; k < 6; ++k) {
            long double x = 0;
            ASSERT_TRUE(strToFloatOderTerm(a[i][k], x));
            // The factor is the displayed value, so what is checked is the solution the user reads
            // and not an internal one.
            const long double t = x * wert(tab.StringGridErgebnisVektorRN, 1, static_cast<int>(k) + 1);
            summe += t;
            groesse += std::fabs(t);
        }
        long double rechts = 0;
        ASSERT_TRUE(strToFloatOderTerm(v[i][0], rechts));
        // The residue is measured against the size of its terms. An absolute bound would be too
        // strict for large terms and too loose for small ones.
        EXPECT_LE(std::fabs(summe - rechts), 1e-9L * (groesse + std::fabs(rechts))) << "row " << i;
    }

    // The same matrix: rank 5.
    tab.GaussverfahrenfuerA->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(6);
    tab.SpinEditMatrix1Spalten->setValue(6);
    eingeben(tab.StringGridMatrix1, a);
    tab.BitBtnMatrixBerechne->click();
    // 6 columns less the one free unknown found above. Both tasks have to judge the same matrix
    // alike.
    EXPECT_EQ(tab.LabeledEditRang2->text(), QStringLiteral("5"));
}

// The value of a determinant as shown (plain or mantissa*10^(exponent)).
long double angezeigt(const QString& q)
{
    const std::string text = q.toStdString();
    const std::size_t mal = text.find("*10^(");
    // "10^(" is also contained in "*10^(", so the branch for a mantissa has to be tried first.
    // What then remains is a bare power of ten such as "-10^(-12)".
    const std::size_t hoch = text.find("10^(");
    long double mantisse = 1;
    long double exponent = 0;
    if (mal != std::string::npos) {
        EXPECT_TRUE(zahlAusText(text.substr(0, mal), mantisse)) << text;
        EXPECT_TRUE(zahlAusText(text.substr(mal + 5, text.size() - mal - 6), exponent)) << text;
    } else if (hoch != std::string::npos) {
        // A bare power has an implied mantissa of 1, and only its sign is written. For "-10^(-12)"
        // the mark is at 1; skipping its 4 characters and dropping the bracket leaves "-12".
        mantisse = hoch > 0 && text[0] == '-' ? -1 : 1;
        EXPECT_TRUE(zahlAusText(text.substr(hoch + 4, text.size() - hoch - 5), exponent)) << text;
    } else {
        // Plain text without an exponent: the exponent stays 0 and the factor below is 1.
        EXPECT_TRUE(zahlAusText(text, mantisse)) << text;
    }
    return mantisse * std::pow(10.0L, exponent);
}

TEST_F(MatrixTabTest, EighteenDigitDecimalKeepsItsValue)
{
    // 3000 * 333,333333333333333 - 10^6 = -10^(-12): not 1000/3.
    tab.DeterminantevonA->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(2);
    tab.SpinEditMatrix1Spalten->setValue(2);
    eingeben(tab.StringGridMatrix1, {{"3000", "1000000"}, {"1", "333,333333333333333"}});
    tab.BitBtnMatrixBerechne->click();
    // The allowed error is 10^-12 of the expected value. Had the decimal been taken for 1000/3,
    // the determinant would be 0 and the rank 1.
    EXPECT_NEAR(static_cast<double>(angezeigt(tab.LabeledEditDeterminante->text())), -1e-12, 1e-24)
        << tab.LabeledEditDeterminante->text().toStdString();
    EXPECT_EQ(tab.LabeledEditRang->text(), QStringLiteral("2"));
}

// Roots and pi have no exact fraction, so here a remainder can be judged only by its size. The
// test moves that size up and down and asks for the same verdict.
TEST_F(MatrixTabTest, RootsAndPiAreJudgedAgainstTheSizeOfTheirRows)
{
    tab.DeterminantevonA->trigger();
    // Row 2 is row 1 / 3; a rounding remainder must not become a pivot.
    eingeben(tab.StringGridMatrix1, {{"pi", "2*pi", "1"}, {"pi/3", "2*pi/3", "1/3"}, {"sqrt(2)", "1", "0"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(tab.LabeledEditDeterminante->text(), QStringLiteral("0"));
    EXPECT_EQ(tab.LabeledEditRang->text(), QStringLiteral("2"));
    // Row 3 = 3 * row 1, at every scale; with its last element changed a
    // little the matrix is regular.
    for (const char* skala : {"0,001", "1", "10", "1000"})
        for (const bool singulaer : {true, false}) {
            const std::string s = skala;
            const std::string z3 = singulaer ? "3" : "3,001";
            eingeben(tab.StringGridMatrix1,
                     {{s + "*sqrt(2)", s + "*sqrt(3)", s + "*sqrt(5)"},
                      {s + "*sqrt(7)", s + "*sqrt(11)", s + "*sqrt(13)"},
                      {"3*" + s + "*sqrt(2)", "3*" + s + "*sqrt(3)", z3 + "*" + s + "*sqrt(5)"}});
            tab.BitBtnMatrixBerechne->click();
            SCOPED_TRACE(s + (singulaer ? " singular" : " regular"));
            // Compares two truth values: the text has to be "0" for the singular matrix and
            // something else for the regular one.
            EXPECT_EQ(tab.LabeledEditDeterminante->text() == QStringLiteral("0"), singulaer)
                << tab.LabeledEditDeterminante->text().toStdString();
            EXPECT_EQ(tab.LabeledEditRang->text(), singulaer ? QStringLiteral("2") : QStringLiteral("3"));
        }
}

TEST_F(MatrixTabTest, SingularFractionMatrixScaledByAMillionHasNoInverse)
{
    // Row 3 = row 1 + row 2, fractions with denominators near 1000, times 10^6.
    const std::vector<std::vector<std::string>> a{
        {"1000000/997", "-3000000/991", "5000000/983"},
        {"2000000/977", "7000000/971", "-1000000/967"},
        {"1000000/997+2000000/977", "-3000000/991+7000000/971", "5000000/983-1000000/967"}};
    tab.InversevonA->trigger();
    eingeben(tab.StringGridMatrix1, a);
    tab.BitBtnMatrixBerechne->click();
    // Calling back() on an empty vector is undefined, so the test stops here if no message came.
    ASSERT_FALSE(recorder.meldungen.empty());
    EXPECT_EQ(recorder.meldungen.back(), "Es existiert keine inverse Matrix, weil die Determinante den Wert 0 hat");
    tab.DeterminantevonA->trigger();
    eingeben(tab.StringGridMatrix1, a);
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(tab.LabeledEditDeterminante->text(), QStringLiteral("0"));
    EXPECT_EQ(tab.LabeledEditRang->text(), QStringLiteral("2"));
}

// Several tasks are run on numbers whose decisive digits lie below the precision of an 80-bit
// value. The tasks have to carry the typed decimals as fractions next to the rounded numbers, or
// these results could not come out.
TEST_F(MatrixTabTest, TypedNumbersCarryTheirExactValuesBeyondTheirRounding)
{
    tab.DeterminantevonA->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(2);
    tab.SpinEditMatrix1Spalten->setValue(2);
    // The first element's 80-bit value is whole; two texts of the second
    // matrix round to one 80-bit value.
    const struct {
        std::vector<std::vector<std::string>> a;
        long double det;
    } faelle[] = {
        {{{"1234567890,000000000001", "2"}, {"617283945", "1"}}, 1e-12L},
        {{{"0,1000000000000000000001", "1"}, {"0,1", "1"}}, 1e-22L},
    };
    for (const auto& f : faelle) {
        eingeben(tab.StringGridMatrix1, f.a);
        tab.BitBtnMatrixBerechne->click();
        const QString d = tab.LabeledEditDeterminante->text();
        // Dividing by the expected value turns the check into a relative one, the same for 10^-12
        // and 10^-22. A determinant of 0 gives 0 and fails.
        EXPECT_NEAR(static_cast<double>(angezeigt(d) / f.det), 1.0, 1e-12) << d.toStdString();
        EXPECT_EQ(tab.LabeledEditRang->text(), QStringLiteral("2"));
    }

    // Near 10^9 a miss of 10^(-11) is below the rounding of the elements.
    // A regular matrix whose rounded elements are singular has its inverse
    // 100 * ((10^9; -10^9); (-10^9; 10^9 + 10^(-11))).
    tab.InversevonA->trigger();
    // The determinant is 10^9 * 10^-11 = 0,01, which explains the factor 100 in the inverse. In
    // 80-bit arithmetic all four elements would be equal and the determinant 0.
    eingeben(tab.StringGridMatrix1, {{"1000000000,00000000001", "1000000000"}, {"1000000000", "1000000000"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    // The last element is 10^11 + 10^-9. The addition is beyond the digits compared, so 10^11
    // stands for it.
    const long double inverse[2][2] = {{1e11L, -1e11L}, {-1e11L, 1e11L}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_NEAR(static_cast<double>(wert(tab.StringGridErgebnisMatrix, j + 1, i + 1) / inverse[i][j]), 1.0,
                        1e-14);

    // The solution by the inverse is computed exactly as well: (0; 10^(-9)).
    tab.LoesungxvonAxvInvers->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(2);
    tab.SpinEditMatrix1Spalten->setValue(2);
    eingeben(tab.StringGridMatrix1, {{"1000000000,00000000001", "1000000000"}, {"1000000000", "1000000000"}});
    // With the inverse above, x1 = 100*(10^9-10^9) = 0 and x2 = 100*(-10^9+10^9+10^-11) = 10^-9.
    // The 0 has to be exact, because it is compared as text.
    eingeben(tab.StringGridEingabeVektorRN, {{"1"}, {"1"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(tab.StringGridErgebnisVektorRN->cells(1, 1), QStringLiteral("0"));
    EXPECT_NEAR(static_cast<double>(angezeigt(tab.StringGridErgebnisVektorRN->cells(1, 2)) / 1e-9L), 1.0, 1e-12)
        << tab.StringGridErgebnisVektorRN->cells(1, 2).toStdString();

    // A singular matrix with a right side that misses the column space by
    // 10^(-11): no solution.
    tab.LoesungvonAxvGauss->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(2);
    tab.SpinEditMatrix1Spalten->setValue(2);
    // The second row is twice the first, so the right side has to be doubled as well. It misses
    // 2*10^9 by 10^-11, which an 80-bit number of that size cannot hold.
    eingeben(tab.StringGridMatrix1, {{"1000000000", "1000000001"}, {"2000000000", "2000000002"}});
    eingeben(tab.StringGridEingabeVektorRN, {{"1000000000"}, {"2000000000,00000000001"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(tab.EditMatrixErgebnis->text(), QStringLiteral("Keine Lösung"));
    // Only the right side is typed again, now without the miss, and the same matrix becomes
    // solvable. This shows that the verdict above came from that last digit.
    eingeben(tab.StringGridEingabeVektorRN, {{"1000000000"}, {"2000000000"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(tab.EditMatrixErgebnis->text(), QStringLiteral("Eine Variable frei wählbar"));

    // 6 x 6: 10^9 in every element, the diagonal 1 to 6 more, misses of
    // k * 10^(-11); the right side is the product with (1; -2; 3; -1; 2; 1)
    // as typed fractions. The solution shown is that vector.
    const int x[6] = {1, -2, 3, -1, 2, 1};
    std::vector<std::vector<std::string>> a(6);
    std::vector<std::vector<std::string>> v(6);
    for (int i = 0; i < 6; ++i) {
        // The right side is summed up as an exact fraction. In floating point it would be slightly
        // off and belong to another solution.
        mpq_class summe = 0;
        for (int j = 0; j < 6; ++j) {
            // Spreads the digits 0 to 4 over the matrix. For i = 0, j = 1 this is 3, and the
            // element reads 1000000000,00000000003; on the diagonal i + 1 is added to the whole
            // part.
            const int k = (i * 7 + j * 3) % 5;
            const std::string text = std::to_string(1000000000 + (i == j ? i + 1 : 0)) + ",0000000000" + std::to_string(k);
            a[static_cast<std::size_t>(i)].push_back(text);
            summe += *exakterBruch(text) * x[j];
        }
        // Typed as numerator/denominator, so the cell carries the sum without rounding to some
        // number of decimals.
        v[static_cast<std::size_t>(i)].push_back(summe.get_num().get_str() + "/" + summe.get_den().get_str());
    }
    tab.SpinEditMatrix1Zeilen->setValue(6);
    tab.SpinEditMatrix1Spalten->setValue(6);
    eingeben(tab.StringGridMatrix1, a);
    eingeben(tab.StringGridEingabeVektorRN, v);
    tab.BitBtnMatrixBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(lesen(tab.StringGridErgebnisVektorRN),
              (std::vector<std::vector<std::string>>{{"1"}, {"-2"}, {"3"}, {"-1"}, {"2"}, {"1"}}));
}

// Two readers look at a cell: one evaluates it as a term to a rounded number, the other gives an
// exact fraction. The transposition shows the values without calculating with them, and zahlLesen
// is then called directly.
TEST_F(MatrixTabTest, CellsAreReadByTheTermReaderAndExactOnlyWhereBothReadersAgree)
{
    // Each cell shows the term reader's value; the exact reader adds its
    // digits only where it reads the same number.
    tab.TransponierteMatrix->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(2);
    tab.SpinEditMatrix1Spalten->setValue(2);
    eingeben(tab.StringGridMatrix1, {{"2*1E-20", "2*1E-20"}, {"1/3", "123456789012,345678901"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    long double term = 0;
    ASSERT_TRUE(strToFloatOderTerm("2*1E-20", term));
    // Transposing moves the first row into the first column, so both copies of the term are at
    // column 1, in rows 1 and 2.
    for (const auto& [c, r] : {std::pair{1, 1}, std::pair{1, 2}}) {
        const long double shown = wert(tab.StringGridErgebnisMatrix, c, r);
        EXPECT_NEAR(static_cast<double>(shown / term), 1.0, 1e-13) << c << " " << r;
    }
    EXPECT_EQ(lesen(tab.StringGridErgebnisMatrix)[0][1], "0,333333333333333");

    long double x = 0;
    std::optional<mpq_class> q;
    // The third argument receives the exact fraction where there is one. The rounded x could not
    // show the last digit of this number.
    ASSERT_TRUE(TMatrixMethoden::zahlLesen("0,1000000000000000000001", x, &q));
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(*q, mpq_class("1000000000000000000001/10000000000000000000000"));
    // q still holds the fraction from the call before, so this also shows whether it is replaced
    // or emptied.
    ASSERT_TRUE(TMatrixMethoden::zahlLesen("2*1E-20", x, &q));
    EXPECT_EQ(x, term);
    // The expected outcome depends on the term reader. If its value lies clearly away from
    // 2*10^-20, the readers disagree and no fraction may be given; if it agrees, either outcome is
    // accepted.
    if (std::fabs(term - 2e-20L) > 1e-35L) {
        EXPECT_FALSE(q.has_value());
    }
    ASSERT_TRUE(TMatrixMethoden::zahlLesen("sqrt(2)", x, &q));
    EXPECT_FALSE(q.has_value());
}

// The form in the result grid and the rank beside it must not contradict each other: the number of
// non-zero rows has to be the rank.
TEST_F(MatrixTabTest, GaussFormShownIsTheExactEliminationAndAgreesWithTheRank)
{
    tab.GaussverfahrenfuerA->trigger();
    // Three rows of 15-digit decimals, the third the sum of the others.
    tab.SpinEditMatrix1Zeilen->setValue(3);
    tab.SpinEditMatrix1Spalten->setValue(5);
    // The third row is an exact decimal sum, as in 0,123456789012345 + 0,271828182845904 =
    // 0,395284971858249. The binary values are rounded one by one and need not add up.
    eingeben(tab.StringGridMatrix1, {{"0,123456789012345", "1,23456789012345", "12,3456789012345", "-0,987654321098765", "3,14159265358979"},
                                     {"0,271828182845904", "-5,77215664901532", "0,707106781186547", "1,41421356237309", "-2,23606797749978"},
                                     {"0,395284971858249", "-4,53758875889187", "13,052785682421047", "0,426559241274325", "0,90552467609001"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(tab.LabeledEditRang2->text(), QStringLiteral("2"));
    const auto t = lesen(tab.StringGridErgebnisMatrix);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[2], (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    // The counterpart to the zero row: rank 2 needs a second row that is not cancelled as well.
    EXPECT_NE(t[1], (std::vector<std::string>{"0", "0", "0", "0", "0"}));

    // Fractions: row 2 is 2/3 of row 1 (rank 2); 10^(-9) more in one
    // element makes the matrix regular, with three non-zero rows.
    tab.SpinEditMatrix1Spalten->setValue(3);
    eingeben(tab.StringGridMatrix1, {{"1/3", "2/7", "5/11"}, {"2/9", "4/21", "10/33"}, {"1/13", "1/17", "1/19"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(tab.LabeledEditRang2->text(), QStringLiteral("2"));
    // The added 10^-9 is far above rounding error but small beside the elements. It must survive
    // the elimination and raise the rank to 3.
    eingeben(tab.StringGridMatrix1, {{"1/3", "2/7", "5/11"}, {"2/9", "4/21", "10/33+1/1000000000"}, {"1/13", "1/17", "1/19"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(tab.LabeledEditRang2->text(), QStringLiteral("3"));
    for (const auto& zeile : lesen(tab.StringGridErgebnisMatrix))
        EXPECT_NE(zeile, (std::vector<std::string>{"0", "0", "0"}));

    // Whole numbers keep their form.
    eingeben(tab.StringGridMatrix1, {{"2", "1", "1"}, {"4", "3", "3"}, {"8", "7", "9"}});
    tab.BitBtnMatrixBerechne->click();
    // Row 2 is row 1 - row 2/2 = (0; -0,5; -0,5). Row 3 becomes row 1 - row 3/4 = (0; -0,75;
    // -1,25) and then row 2 - 2/3 of that, which leaves -1/2 + 5/6 = 1/3. The text fixes this
    // direction of subtraction and the scaling.
    EXPECT_EQ(lesen(tab.StringGridErgebnisMatrix),
              (std::vector<std::vector<std::string>>{{"2", "1", "1"}, {"0", "-0,5", "-0,5"}, {"0", "0", "0,333333333333333"}}));
    EXPECT_EQ(tab.LabeledEditRang2->text(), QStringLiteral("3"));
}

// The first half calls the engine directly, because the value itself is in question; the second
// half asks the tab for the rank of the same matrix.
TEST_F(MatrixTabTest, TinyDiagonalHasANonZeroDeterminantBesideRankTwo)
{
    // diag(10^(-101); 10^(-101)): the determinant 10^(-202) is computed
    // exactly and is not 0. (How the number text writes values below
    // 10^(-200) is the number text's matter.)
    TMatrizenRechnung r;
    TMatrix m(2, TVektorRN(2, 0.0L));
    std::optional<mpq_class> q0;
    std::optional<mpq_class> q1;
    long double x = 0;
    ASSERT_TRUE(TMatrixMethoden::zahlLesen("1E-101", x, &q0));
    m[0][0] = x;
    m[1][1] = x;
    // The rounded elements are set first and the exact fractions then attached to each row. A row
    // needs one fraction per element, so the zeros are given explicitly too.
    exakteMatrix::anhaengen(m[0], {q0, mpq_class(0)});
    exakteMatrix::anhaengen(m[1], {mpq_class(0), q0});
    const long double d = r.determinante(m);
    EXPECT_GT(d, 0);
    // 10^-202 still fits a double, but the quotient is what is compared: an absolute tolerance
    // would accept 0.
    EXPECT_NEAR(static_cast<double>(d / 1e-202L), 1.0, 1e-15);
    EXPECT_EQ(r.rang(m), 2);
    // An empty matrix is the engine's answer when there is no inverse, so this agrees with the
    // determinant above 0 and the rank of 2.
    EXPECT_FALSE(r.inverseMatrix(m).empty());

    tab.DeterminantevonA->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(2);
    tab.SpinEditMatrix1Spalten->setValue(2);
    eingeben(tab.StringGridMatrix1, {{"1E-101", "0"}, {"0", "1E-101"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(tab.LabeledEditRang->text(), QStringLiteral("2"));
}

// Stepped through with "Weiter", each demonstration shows a step line and
// the tableau it applies to; the row operation the line describes, done on
// the tableau shown, gives the tableau shown with the next step.
TEST_F(MatrixTabTest, DemonstrationStepsDescribeTheTableauShownNext)
{
    // relativ is the tolerance for comparing two tableaus: 0 demands equality, 1e-12 allows for
    // cells that are shown rounded.
    struct Fall {
        const char* name;
        QAction* aufgabe;
        std::vector<std::vector<std::string>> a;
        double relativ;
    };
    // Negative numbers in the first column bring negative factors and so the signs and brackets of
    // the step lines into play. The last column is the right side; the inverse uses the same three
    // columns without it.
    const std::vector<std::vector<std::string>> ganzAv{
        {"-1", "2", "1", "3"}, {"-2", "1", "3", "0"}, {"3", "-1", "2", "1"}};
    const std::vector<std::vector<std::string>> dezimalAv{{"-2,5", "1,2", "0,3", "4", "1"},
                                                         {"1,5", "-0,7", "2", "-3,1", "0"},
                                                         {"4,1", "0,1", "-1,5", "2,2", "-2"},
                                                         {"-0,5", "3,3", "1", "0,9", "6,5"}};
    const std::vector<Fall> faelle{
        {"Gauss, whole", tab.GaussverfahrenAV, ganzAv, 0},
        {"diagonal, whole", tab.Diagonalverfahren, ganzAv, 0},
        {"inverse, whole", tab.InversevonA, {{"-1", "2", "1"}, {"-2", "1", "3"}, {"3", "-1", "2"}}, 0},
        {"Gauss, decimals", tab.GaussverfahrenAV, dezimalAv, 1e-12},
        {"diagonal, decimals", tab.Diagonalverfahren, dezimalAv, 1e-12},
        {"inverse, fractions", tab.InversevonA,
         {{"-1/3", "2/5", "1", "0"}, {"1/2", "-1/4", "3/7", "2"}, {"2/3", "1/9", "-5/2", "1/6"},
          {"0", "3/4", "1/8", "-1/5"}},
         1e-12},
    };
    // Count what was really compared. The checks at the end need them, because a step line that
    // cannot be read is skipped and not reported.
    int umformungen = 0;
    int umgekehrt = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.aufgabe->trigger();
        const int n = static_cast<int>(f.a.size());
        tab.SpinEditMatrix1Zeilen->setValue(n);
        tab.SpinEditMatrix1Spalten->setValue(static_cast<int>(f.a[0].size()));
        ASSERT_EQ(lesen(tab.StringGridMatrix1).size(), f.a.size());
        eingeben(tab.StringGridMatrix1, f.a);
        std::vector<std::string> texte;
        std::vector<TBruchTableau> tableaus;
        // Set anew for each case, because it fills that case's own lists. The click comes first,
        // as in the product demonstration: after it the step line and its tableau are on display.
        recorder.beimWarten = [&](int) {
            tab.BitBtnMatrixDemo->click();
            const std::vector<std::string> memo = zeilen(tab.MemoMatrix);
            // An empty memo is stored as an empty text, so that texte and tableaus keep the same
            // length and index i means the same stop in both.
            texte.push_back(memo.empty() ? std::string() : memo[0]);
            TBruchTableau t;
            for (const auto& zeile : lesen(tab.StringGridErgebnisMatrix)) {
                t.emplace_back();
                for (const std::string& zelle : zeile) {
                    // The cells are read back as fractions, so the row operation can be repeated
                    // without adding rounding of its own. An unreadable cell is reported and
                    // counted as 0, which keeps the row at its full width.
                    const std::optional<mpq_class> q = exakterBruch(zelle);
                    EXPECT_TRUE(q) << zelle;
                    t.back().push_back(q ? *q : mpq_class(0));
                }
            }
            tableaus.push_back(std::move(t));
        };
        tab.BitBtnMatrixDemo->click();
        // Stops the test if the demonstration has not ended, since the lists could then be
        // incomplete.
        ASSERT_EQ(tab.BitBtnMatrixDemo->text(), QStringLiteral("Demonstration"));
        // Each stop is paired with its successor, and the last one has none. i + 1 is compared
        // because size() - 1 would wrap around for an empty list.
        for (std::size_t i = 0; i + 1 < texte.size(); ++i) {
            // Lines that describe no row operation give no value and are passed over.
            const std::optional<TZeilenUmformung> u = zeilenUmformungLesen(texte[i]);
            if (!u)
                continue;
            SCOPED_TRACE("step " + std::to_string(i + 1));
            EXPECT_TRUE(beschriebeneUmformung(texte[i], tableaus[i], tableaus[i + 1], f.relativ));
            ++umformungen;
            // A difference whose first operand is the replaced row. It is counted apart, because
            // mixing up the order of a difference changes the sign of the whole row.
            if (u->differenz && u->zeile1 == u->ersetzt)
                ++umgekehrt;
        }
    }
    // Lower bounds and no exact counts: the steps may change a little, but a reader that
    // recognised hardly any line would let the loop pass with nothing compared.
    EXPECT_GT(umformungen, 30);
    EXPECT_GT(umgekehrt, 5);
}

}  // namespace test_matrixTabTest
