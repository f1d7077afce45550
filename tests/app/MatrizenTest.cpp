// The matrix tab in the main window, driven by objectName: a task from the
// menu, a demonstration that locks the menus and the other tabs and is
// ended by closing the window, and pictures of the tab.

#include "programmMitDiensten.h"

#include "calculus/ui/algebraTab.h"

#include "linalg2d/matrixclss.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

class MatrizenTest : public ProgrammMitDienstenTest {
protected:
    void menue(const char* eintrag) { finde<QAction>(eintrag)->trigger(); }
    void klick(const char* knopf) { finde<QPushButton>(knopf)->click(); }
    void eingeben(const char* gitter, const std::vector<std::vector<const char*>>& zeilen)
    {
        TStringGrid* g = finde<TStringGrid>(gitter);
        for (std::size_t r = 0; r < zeilen.size(); ++r)
            for (std::size_t c = 0; c < zeilen[r].size(); ++c)
                g->setCells(static_cast<int>(c) + 1, static_cast<int>(r) + 1, QString::fromUtf8(zeilen[r][c]));
    }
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
    menue("MultiplikationAv");
    finde<TSpinEdit>("SpinEditMatrix1Zeilen")->setValue(2);
    finde<TSpinEdit>("SpinEditMatrix1Spalten")->setValue(2);
    eingeben("StringGridMatrix1", {{"1", "2"}, {"3", "4"}});
    eingeben("StringGridEingabeVektorRN", {{"1"}, {"1"}});
    bool gesperrt = false;
    recorder.beimWarten = [&](int n) {
        if (n != 1)
            return;
        gesperrt = !f.MenueMatrizen->isEnabled() && !f.MenueAlgebra->isEnabled() &&
                   !f.PageControl->isTabEnabled(f.PageControl->indexOf(f.TabSheetAlgebra)) &&
                   f.PageControl->isTabEnabled(f.PageControl->indexOf(f.TabSheetMatrizen));
        f.close();
    };
    klick("BitBtnMatrixDemo");
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(recorder.anzahlWarten, 1);
    EXPECT_FALSE(matrizenRechnungGlobal->demo);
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
    eingeben("StringGridMatrix1", {{"1", "1", "1", "6"}, {"1", "2", "3", "14"}, {"2", "1", "1", "7"}});
    recorder.beimWarten = [&](int n) {
        klick("BitBtnMatrixDemo");
        if (n == 3)
            bild("quadrivo_matrix_gauss_demo.png");
    };
    klick("BitBtnMatrixDemo");

    menue("RegulaereMarkowKette");
    finde<TSpinEdit>("SpinEditMatrix1Spalten")->setValue(3);
    eingeben("StringGridMatrix1", {{"0", "0", "0"}, {"0,5", "0", "0"}, {"0,5", "1", "0"}});
    klick("BitBtnMatrixBerechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    bild("quadrivo_matrix_markow.png");
    form().hide();
}
