// What start-up builds: the main window opens with the start page, and
// each task tab builds its controls when it is first shown, by a click on
// its tab or by a menu item that arranges it.

#include "qtTestFenster.h"

#include "calculus/ui/algebraTab.h"
#include "calculus/ui/analysisTab.h"
#include "core/baseClss.h"
#include "core/listClss.h"
#include "linalg2d/vektorR2clss.h"
#include "space/vektorR3clss.h"
#include "linalg2d/ui/matrixTab.h"
#include "plane/ui/r2Tab.h"
#include "planimetry/ui/planimetrieTab.h"
#include "stereometry/ui/stereometrieTab.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikTab.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <string>
#include <vector>

namespace test_StartTest {

namespace {

// A task tab with its name and the name of one control it builds.
struct TSeite {
    TAufgabenSeite* seite;
    const char* name;
    const char* steuerelement;
};

} // namespace

// The main window as the program shows it at start.
class StartTest : public ProgrammTest {
protected:
    void SetUp() override
    {
        ProgrammTest::SetUp();
        form().show();
        QCoreApplication::processEvents();
    }

    std::vector<TSeite> aufgabenSeiten()
    {
        TForm1& f = form();
        return {{f.TabSheetAlgebra, "TabSheetAlgebra", "LabeledEditAlgebraEingabeTerm1"},
                {f.TabSheetAnalysis, "TabSheetAnalysis", "LabeledEditFunktion"},
                {f.TabSheetR2, "TabSheetR2", "BitBtnR2Berechne"},
                {f.TabSheetMatrizen, "TabSheetMatrizen", "StringGridMatrix1"},
                {f.TabSheetStochastikEins, "TabSheetStochastikEins", "GroupBoxBinomial"},
                {f.TabSheetStochastikZwei, "TabSheetStochastikZwei", "StringGridBayes"},
                {f.TabSheetPlanimetrie, "TabSheetPlanimetrie", "stringgridDreiecksEingabe"},
                {f.TabSheetStereometrie, "TabSheetStereometrie", "StringGridStereometrieEingabe"}};
    }
};

// Only the start page is built; the task tabs are their bare frames, and
// the menus are complete.
TEST_F(StartTest, StartBuildsNoTabBeyondTheVisibleOne)
{
    EXPECT_EQ(form().PageControl->currentWidget(), form().TabsheetStart);
    for (const TSeite& s : aufgabenSeiten()) {
        SCOPED_TRACE(s.name);
        EXPECT_FALSE(s.seite->inhaltAufgebaut());
        EXPECT_EQ(form().findChild<QWidget*>(QLatin1String(s.steuerelement)), nullptr);
        EXPECT_TRUE(s.seite->inhalt()->findChildren<QWidget*>().isEmpty());
        EXPECT_TRUE(s.seite->findChildren<QPushButton*>().isEmpty());
    }
    for (const char* punkt : {"Primfaktorzerlegung", "KreissektorR2", "LoesungvonAxvGauss", "Binomialverteilung",
                              "TestvonFisher", "TrKreissektor", "StWuerfel"})
        EXPECT_NE(form().findChild<QAction*>(QLatin1String(punkt)), nullptr) << punkt;
}

// A click on a tab builds that tab alone; its controls are there and shown
// as before, with the task label waiting for a menu item.
TEST_F(StartTest, ShowingATabBuildsItsControls)
{
    for (const TSeite& s : aufgabenSeiten()) {
        SCOPED_TRACE(s.name);
        zeigen(s.seite);
        EXPECT_TRUE(s.seite->inhaltAufgebaut());
        EXPECT_TRUE(s.seite->isVisible());
        EXPECT_NE(s.seite->findChild<QWidget*>(QLatin1String(s.steuerelement)), nullptr);
        EXPECT_EQ(s.seite->aufgabenLabel()->text(), QStringLiteral("Bitte Menüpunkt auswählen"));
        // Every control not hidden on purpose, itself or in its group, is on
        // screen.
        for (QWidget* w : s.seite->findChildren<QWidget*>())
            EXPECT_EQ(w->isVisible(), w->isVisibleTo(s.seite)) << w->objectName().toStdString();
    }
    // Looking again builds nothing anew.
    const auto anzahl = form().TabSheetAlgebra->findChildren<QWidget*>().size();
    zeigen(form().TabsheetStart);
    zeigen(form().TabSheetAlgebra);
    EXPECT_EQ(form().TabSheetAlgebra->findChildren<QWidget*>().size(), anzahl);
}

// Building a tab on its first showing touches nothing outside it: the
// worked solutions of the other tabs stay.
TEST_F(StartTest, ShowingATabKeepsTheOtherTabsSolutions)
{
    ASSERT_NE(euklidGeoR2, nullptr);
    euklidGeoR2->geoListe.insertLast(new TString("Schritt"));
    euklidGeoR3Global->geoListe.insertLast(new TString("Schritt"));
    for (const TSeite& s : aufgabenSeiten())
        zeigen(s.seite);
    EXPECT_EQ(euklidGeoR2->geoListe.count(), 1u);
    EXPECT_EQ(euklidGeoR3Global->geoListe.count(), 1u);
}

// A menu item builds its tab before it arranges it; the other tabs stay
// unbuilt.
TEST_F(StartTest, MenuItemBuildsItsTabBeforeArrangingIt)
{
    finde<QAction>("TrKreissektor")->trigger();
    TPlanimetrieTab* tab = form().TabSheetPlanimetrie;
    EXPECT_TRUE(tab->inhaltAufgebaut());
    EXPECT_EQ(form().PageControl->currentWidget(), tab);
    EXPECT_EQ(tab->LabelPlanimetrieMenue->text(), QStringLiteral("Berechnung von Kreissektorgrößen"));
    EXPECT_TRUE(tab->BitBtnPlanimetrieBerechne->isEnabled());
    EXPECT_TRUE(tab->ImagePlanimetrie->isVisible());
    for (const TSeite& s : aufgabenSeiten()) {
        if (s.seite != tab) {
            EXPECT_FALSE(s.seite->inhaltAufgebaut()) << s.name;
        }
    }
}

// The end of a task that can be demonstrated frees the stop buttons of the
// other demonstrating tabs. A tab not shown yet is not built for that (its
// first computation would pay for the others); it has its button free once
// it is built.
TEST_F(StartTest, DemonstrableTaskBuildsNoOtherTab)
{
    TForm1& f = form();
    finde<QAction>("MultiplikationAB")->trigger();
    TMatrixTab* matrizen = f.TabSheetMatrizen;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            matrizen->StringGridMatrix1->setCells(c, r, QString::number(r == c ? 2 : 0));
            matrizen->StringGridMatrix2->setCells(c, r, QString::number(r + c));
        }
    matrizen->BitBtnMatrixBerechne->click();
    EXPECT_EQ(matrizen->StringGridErgebnisMatrix->cells(3, 2), QStringLiteral("10"));
    EXPECT_TRUE(matrizen->BitBtnMatrixDemo->isEnabled());
    for (const TSeite& s : aufgabenSeiten())
        EXPECT_EQ(s.seite->inhaltAufgebaut(), s.seite == matrizen) << s.name;

    finde<QAction>("Primfaktorzerlegung")->trigger();
    TAlgebraTab* algebra = f.TabSheetAlgebra;
    algebra->LabeledEditAlgebraEingabeTerm1->setText(QStringLiteral("360"));
    algebra->BitBtnAlgebraBerechne->click();
    EXPECT_EQ(algebra->LabeledEditAlgebraErgebnisterm1->text(), QStringLiteral("360=2^3*3^2*5"));
    EXPECT_FALSE(f.TabSheetStochastikEins->inhaltAufgebaut());

    zeigen(f.TabSheetStochastikEins);
    EXPECT_TRUE(f.TabSheetStochastikEins->BitBtnStochastikZeichne->isEnabled());
    EXPECT_TRUE(matrizen->BitBtnMatrixBerechne->isEnabled());
    EXPECT_TRUE(algebra->BitBtnAlgebraBerechne->isEnabled());
}

// A picture on a tab takes the room the window has; the window keeps its
// size and the buttons at the bottom stay where they are.
TEST_F(StartTest, WindowKeepsItsSizeWhenATabShowsAPicture)
{
    const QSize groesse = form().size();
    ASSERT_EQ(groesse, QSize(1265, 784));
    finde<QAction>("Dreiecksgroessen")->trigger();
    QCoreApplication::processEvents();
    QPushButton* berechne = form().TabSheetPlanimetrie->BitBtnPlanimetrieBerechne;
    const QPoint knopf = berechne->mapTo(&form(), QPoint(0, 0));
    for (const char* punkt : {"TrKreisring", "TrKreissektor", "TrKreissegment", "TrKreiszone", "Dreiecksgroessen"}) {
        SCOPED_TRACE(punkt);
        finde<QAction>(punkt)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(form().size(), groesse);
        EXPECT_EQ(berechne->mapTo(&form(), QPoint(0, 0)), knopf);
    }
    auto* bild = finde<QLabel>("ImagePlanimetrie");
    finde<QAction>("TrKreissektor")->trigger();
    QCoreApplication::processEvents();
    // The picture is shown, at most as large as its file.
    EXPECT_GT(bild->height(), 0);
    EXPECT_LE(bild->height(), bild->pixmap().height());
    for (const char* punkt : {"KreissegmentR2", "KreissektorR2", "KreiszoneR2"}) {
        SCOPED_TRACE(punkt);
        finde<QAction>(punkt)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(form().size(), groesse);
    }
}

}  // namespace test_StartTest
