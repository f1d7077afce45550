// The matrix tab in the main window, driven by objectName: a task from the
// menu, a demonstration that locks the menus and the other tabs and is
// ended by closing the window, pictures of the tab, and a solved system
// handed over to the plane-geometry tab.

#include "programmMitDiensten.h"

#include "calculus/ui/algebraTab.h"
#include "plane/ui/r2Tab.h"
#include "view3d/ui/r3Tab.h"

#include "linalg2d/matrixclss.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <string>
#include <utility>
#include <vector>

namespace test_MatrizenTest {

namespace {

// Drives the matrix tab by object names with the recorder in place of the real services. Messages
// and waits end up in the recorder, so a demonstration can be answered by a callback instead of a
// person.
class MatrizenTest : public ProgrammMitDienstenTest {
protected:
    void menue(const char* eintrag) { finde<QAction>(eintrag)->trigger(); }
    void klick(const char* knopf) { finde<QPushButton>(knopf)->click(); }
    // Fills a grid from its first value cell on. Row 0 and column 0 are left alone, and setCells
    // takes the column before the row: the text zeilen[0][1] goes to cell (2, 1). The grid must
    // already have the wanted size; this helper does not resize it.
    void eingeben(const char* gitter, const std::vector<std::vector<const char*>>& zeilen)
    {
        TStringGrid* g = finde<TStringGrid>(gitter);
        for (std::size_t r = 0; r < zeilen.size(); ++r)
            for (std::size_t c = 0; c < zeilen[r].size(); ++c)
                g->setCells(static_cast<int>(c) + 1, static_cast<int>(r) + 1, QString::fromUtf8(zeilen[r][c]));
    }
    // Writes a picture of the main window to the temporary directory. The assertion inside leaves
    // this helper alone, not the calling test.
    void bild(const char* name)
    {
        form().show();
        const QImage b = form().grab().toImage();
        ASSERT_FALSE(b.isNull());
        EXPECT_TRUE(b.save(QDir::temp().filePath(QString::fromLatin1(name))));
    }
};

} // namespace

TEST_F(MatrizenTest, DeterminantThroughTheMainWindow)
{
    menue("DeterminantevonA");
    TForm1& f = form();
    EXPECT_EQ(f.PageControl->currentWidget(), f.TabSheetMatrizen);
    EXPECT_EQ(finde<QLabel>("LabelMatrixMenue")->text(), QStringLiteral("Bestimmung der Determinante einer quadratischen Matrix"));
    // Expanding along the first row gives 2*(3*2-2*1) - 0 + 1*(1*1-3*1) = 8 - 2 = 6. The
    // determinant is not zero, so the rank is the full 3.
    eingeben("StringGridMatrix1", {{"2", "0", "1"}, {"1", "3", "2"}, {"1", "1", "2"}});
    klick("BitBtnMatrixBerechne");
    EXPECT_EQ(finde<TLabeledEdit>("LabeledEditDeterminante")->text(), QStringLiteral("6"));
    EXPECT_EQ(finde<TLabeledEdit>("LabeledEditRang")->text(), QStringLiteral("3"));
    EXPECT_FALSE(f.eingabeFehler);
}

TEST_F(MatrizenTest, ClosingTheWindowEndsTheDemonstrationCleanly)
{
    TForm1& f = form();
    f.show();
    // The task is chosen before the sizes, and the sizes before the values, so that the cells
    // exist when they are filled.
    menue("MultiplikationAv");
    finde<TSpinEdit>("SpinEditMatrix1Zeilen")->setValue(2);
    finde<TSpinEdit>("SpinEditMatrix1Spalten")->setValue(2);
    // With this matrix and the vector (1, 1) the product is (1+2, 3+4) = (3, 7); the second
    // component is checked at the end.
    eingeben("StringGridMatrix1", {{"1", "2"}, {"3", "4"}});
    eingeben("StringGridEingabeVektorRN", {{"1"}, {"1"}});
    bool gesperrt = false;
    // The callback runs inside the click on the demonstration button, at the moment the
    // demonstration waits for the user. It captures locals by reference, which holds because that
    // click returns before they go out of scope.
    recorder.beimWarten = [&](int n) {
        if (n != 1)
            return;
        // The locks have to be read in here, since they are lifted again by the time the click
        // returns. The matrix tab itself must stay enabled while another tab is locked.
        gesperrt = !f.MenueMatrizen->isEnabled() && !f.MenueAlgebra->isEnabled() &&
                   !f.PageControl->isTabEnabled(f.PageControl->indexOf(f.TabSheetAlgebra)) &&
                   f.PageControl->isTabEnabled(f.PageControl->indexOf(f.TabSheetMatrizen));
        // Closing must release the waiting demonstration. If it did not, further waits would
        // follow and the count below would exceed 1.
        f.close();
    };
    klick("BitBtnMatrixDemo");
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(recorder.anzahlWarten, 1);
    EXPECT_FALSE(matrizenRechnungGlobal->demo);
    // Row 2 holds the 7 although the demonstration was broken off at its first wait, so ending it
    // early still leaves the complete result in the grid.
    EXPECT_EQ(finde<TStringGrid>("StringGridErgebnisVektorRN")->cells(1, 2), QStringLiteral("7"));
    EXPECT_EQ(finde<QPushButton>("BitBtnMatrixDemo")->text(), QStringLiteral("Demonstration"));
    EXPECT_TRUE(f.MenueMatrizen->isEnabled());
    EXPECT_TRUE(f.PageControl->isTabEnabled(f.PageControl->indexOf(f.TabSheetAlgebra)));
}

// Pictures for looking at the layout (written to the temporary directory).
TEST_F(MatrizenTest, PicturesAfterAGaussStepAndAMarkovTask)
{
    menue("GaussverfahrenAV");
    finde<TSpinEdit>("SpinEditMatrix1Spalten")->setValue(4);
    // With the last column taken as the right-hand side, the rows are met by (1|2|3): 1+2+3 = 6,
    // 1+4+9 = 14 and 2+2+3 = 7.
    eingeben("StringGridMatrix1", {{"1", "1", "1", "6"}, {"1", "2", "3", "14"}, {"2", "1", "1", "7"}});
    // Answers each wait by pressing the demonstration button again, which moves the demonstration
    // on. The picture is taken at the third wait, when some steps have already changed the
    // display.
    recorder.beimWarten = [&](int n) {
        klick("BitBtnMatrixDemo");
        if (n == 3)
            bild("quadrivo_matrix_gauss_demo.png");
    };
    klick("BitBtnMatrixDemo");

    menue("RegulaereMarkowKette");
    finde<TSpinEdit>("SpinEditMatrix1Spalten")->setValue(3);
    // The values are typed with a decimal comma, the notation the input grids read.
    eingeben("StringGridMatrix1", {{"0", "0", "0"}, {"0,5", "0", "0"}, {"0,5", "1", "0"}});
    klick("BitBtnMatrixBerechne");
    // Covers both tasks of this test, because the recorder was not cleared between them.
    EXPECT_TRUE(recorder.meldungen.empty());
    bild("quadrivo_matrix_markow.png");
    form().hide();
}

namespace {

// A 2x2 system solved by Gauss on the matrix tab, ready for "Übertragen":
// 0,5 x + y = 2 and x - y = 1, which meet in (2|1).
class UebertragenTest : public MatrizenTest {
protected:
    // Leaves the matrix tab in the state the handover starts from. It writes both grids
    // completely, so a cell spoiled by an earlier pass is restored by calling it again.
    void zweiMalZweiLoesen()
    {
        menue("LoesungvonAxvGauss");
        finde<TSpinEdit>("SpinEditMatrix1Zeilen")->setValue(2);
        finde<TSpinEdit>("SpinEditMatrix1Spalten")->setValue(2);
        eingeben("StringGridMatrix1", {{"0,5", "1"}, {"1", "-1"}});
        eingeben("StringGridEingabeVektorRN", {{"2"}, {"1"}});
        klick("BitBtnMatrixBerechne");
        // Messages from earlier actions count here too, so a test that provokes one has to clear
        // the recorder before calling this helper again.
        ASSERT_TRUE(recorder.meldungen.empty());
        // The group with the handover button appears after a system has been solved; without it,
        // pressing that button would test nothing a user can reach.
        ASSERT_FALSE(finde<QGroupBox>("GroupBoxGeometrischeInterpretation")->isHidden());
    }
    // Row 1 of a line's coefficient grid: a, b, c.
    static std::vector<QString> koeffizienten(const TStringGrid* g)
    {
        return {g->cells(0, 1), g->cells(1, 1), g->cells(2, 1)};
    }
};

} // namespace

TEST_F(UebertragenTest, TwoByTwoSystemBecomesTwoLinesOnThePlaneTab)
{
    TForm1& f = form();
    TR2Tab* ebene = f.TabSheetR2;
    // The plane tab was left on another task with line 1 in parameter form.
    menue("GeradeDurchZweiPunkte2");
    ebene->gerade[0].vektoren->click();
    ASSERT_TRUE(ebene->gerade[0].koordinatenGrid->isHidden());

    zweiMalZweiLoesen();
    klick("BitBtnInterpretation");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(f.PageControl->currentWidget(), ebene);
    EXPECT_EQ(ebene->berechnungR2, TBerechnungR2::berechneZweiGeradenR2);
    EXPECT_EQ(finde<QLabel>("LabelR2Menue")->text(),
              QStringLiteral("Schnitt, Abstand, Winkel und Winkelhalbierende zwischen zwei Geraden"));
    // A line takes one matrix row as a and b and the matching vector component as c, so row (0,5
    // 1) with component 2 becomes 0,5 | 1 | 2. The texts are compared as typed.
    const std::vector<QString> g1{QStringLiteral("0,5"), QStringLiteral("1"), QStringLiteral("2")};
    const std::vector<QString> g2{QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("1")};
    for (const auto& [n, erwartet] : {std::pair{0, g1}, std::pair{1, g2}}) {
        const TR2Tab::TGeradenEingabe& g = ebene->gerade[n];
        EXPECT_TRUE(g.koordinaten->isChecked()) << n;
        EXPECT_FALSE(g.koordinatenGrid->isHidden()) << n;
        EXPECT_TRUE(g.vektorenGrid->isHidden()) << n;
        EXPECT_EQ(koeffizienten(g.koordinatenGrid), erwartet) << n;
    }
    // The matrix tab keeps its system.
    EXPECT_EQ(finde<TStringGrid>("StringGridMatrix1")->cells(1, 1), QStringLiteral("0,5"));
    EXPECT_EQ(finde<TStringGrid>("StringGridErgebnisVektorRN")->cells(1, 1), QStringLiteral("2"));

    // Computes on the plane tab from the cells just handed over. The point (2|1) satisfies both
    // lines: 0,5*2 + 1 = 2 and 2 - 1 = 1.
    klick("BitBtnR2Berechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    TStringGrid* punkte = finde<TStringGrid>("StringGridR2ErgebnisPunkte");
    EXPECT_EQ(punkte->cells(1, 1), QStringLiteral("2"));
    EXPECT_EQ(punkte->cells(2, 1), QStringLiteral("1"));
}

TEST_F(UebertragenTest, RefusedInputsHandNothingOver)
{
    struct TFall {
        const char* gitter;
        int spalte;
        int zeile;
        std::string meldung;
    };
    // One bad cell in the matrix and one in the vector, since they are reported with different
    // texts: the matrix message names row and column, the vector message a single index.
    for (const TFall& fall : std::vector<TFall>{
             {"StringGridMatrix1", 2, 2, "Ungültige Eingabe im Feld(2;2) - 2. Zeile und 2. Spalte - der 1. Matrix"},
             {"StringGridEingabeVektorRN", 1, 2, "Ungültige Eingabe im Feld(2) des Eingabevektors"}}) {
        SCOPED_TRACE(fall.gitter);
        zweiMalZweiLoesen();
        // The cell is spoiled after solving, so the handover has to read the grids anew and cannot
        // rely on the solution found before.
        finde<TStringGrid>(fall.gitter)->setCells(fall.spalte, fall.zeile, QStringLiteral("x+1"));
        klick("BitBtnInterpretation");
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{fall.meldung});
        EXPECT_EQ(form().PageControl->currentWidget(), form().TabSheetMatrizen);
        EXPECT_TRUE(form().eingabeFehler);
        // The idle task shows that the refusal came before the plane tab was switched to its
        // two-line task.
        EXPECT_EQ(form().TabSheetR2->berechnungR2, TBerechnungR2::keineBerechnungR2);
        // The plane tab, looked at, holds no line.
        zeigen(form().TabSheetR2);
        EXPECT_EQ(koeffizienten(form().TabSheetR2->gerade[0].koordinatenGrid),
                  (std::vector<QString>{QString(), QString(), QString()}));
        // Messages accumulate in the recorder, and zweiMalZweiLoesen asserts that there are none.
        recorder.meldungen.clear();
    }

    // The grids grown to 3x3 after the 2x2 system was solved.
    zweiMalZweiLoesen();
    // The system now in the grids is valid in itself but was not the one solved. The size check
    // must use the current grids and refuse it, whereas a 3x3 system that has been solved goes to
    // the space tab, as the next test shows.
    finde<TSpinEdit>("SpinEditMatrix1Zeilen")->setValue(3);
    finde<TSpinEdit>("SpinEditMatrix1Spalten")->setValue(3);
    eingeben("StringGridMatrix1", {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}});
    eingeben("StringGridEingabeVektorRN", {{"1"}, {"1"}, {"1"}});
    klick("BitBtnInterpretation");
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{
                                      "Übertragen lässt sich nur ein System mit einer 2x2-Matrix und einem Vektor mit 2 Komponenten"});
    EXPECT_EQ(form().PageControl->currentWidget(), form().TabSheetMatrizen);
}

TEST_F(UebertragenTest, ThreeByThreeSystemBecomesThreePlanes)
{
    menue("LoesungvonAxvGauss");
    finde<TSpinEdit>("SpinEditMatrix1Zeilen")->setValue(3);
    finde<TSpinEdit>("SpinEditMatrix1Spalten")->setValue(3);
    // The fraction "1/2" is kept in the grid as text; the expected planes below contain it in the
    // same spelling, not as 0,5.
    eingeben("StringGridMatrix1", {{"1", "2", "0"}, {"0", "1", "0"}, {"0", "0", "1/2"}});
    eingeben("StringGridEingabeVektorRN", {{"1"}, {"2"}, {"3"}});
    klick("BitBtnMatrixBerechne");
    ASSERT_FALSE(finde<QGroupBox>("GroupBoxGeometrischeInterpretation")->isHidden());
    klick("BitBtnInterpretation");
    EXPECT_TRUE(recorder.meldungen.empty());
    TR3Tab& raum = *form().TabSheetR3;
    EXPECT_EQ(form().PageControl->currentWidget(), &raum);
    EXPECT_EQ(raum.berechnungR3, TBerechnungR3::berechneDreiEbenenR3);
    EXPECT_EQ(raum.LabelR3Menue->text(), QStringLiteral("Schnitt von drei Ebenen"));
    // Plane n is row n of the matrix followed by component n of the vector, so the second plane
    // reads 0 | 1 | 0 | 2.
    const std::vector<std::vector<QString>> erwartet = {
        {"1", "2", "0", "1"}, {"0", "1", "0", "2"}, {"0", "0", "1/2", "3"}};
    for (std::size_t n = 0; n < 3; ++n) {
        EXPECT_TRUE(raum.ebene[n].koordinaten->isChecked());
        std::vector<QString> zellen;
        // The four coefficients start in column 0 of row 1, without the label column that the
        // matrix grids have.
        for (int c = 0; c < 4; ++c)
            zellen.push_back(raum.ebene[n].koordinatenGrid->cells(c, 1));
        EXPECT_EQ(zellen, erwartet[n]) << n;
    }
}

}  // namespace test_MatrizenTest
