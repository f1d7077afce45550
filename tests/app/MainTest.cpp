/*
 * Checks the assembled main window: the order of its menus and tabs, what is enabled before a task
 * is chosen, the secondary windows, and what activating a tab changes. Widgets are reached in two
 * ways, by object name through finde and by the public members of form(), so a renamed object
 * breaks a lookup here although everything still compiles. The tests trigger actions, click
 * buttons or call the activation methods, then read the widget states back. Where a result could
 * already hold beforehand, a test first sets the opposite, so that the check proves a change.
 */
#include "qtTestFenster.h"

#include "calculus/ui/algebraTab.h"
#include "calculus/ui/analysisTab.h"

#include "app/UnitAbout.h"
#include "calculus/analysisUnit.h"
#include "graphs/ui/BaumFormular.h"
#include "plane/ui/r2Tab.h"
#include "plane/ui/zweiDFormular.h"
#include "view3d/ui/r3Tab.h"
#include "platform/ui/spinedit.h"
#include "stereometry/platonUnit.h"
#include "plotter/ui/Plotter2D.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikFormular.h"
#include "view3d/ui/dreiDFormular.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <string>
#include <vector>

namespace test_MainTest {

// Order matters as much as presence here: the menu texts are compared as a whole vector, so a
// missing, additional or swapped entry fails the same comparison.
TEST_F(ProgrammTest, MenuBarAndTabsInTheirOrder)
{
    std::vector<std::string> menues;
    for (QAction* a : form().menuBar()->actions())
        menues.push_back(a->text().toStdString());
    // The caption "Menü:" is itself an entry of the bar and holds the first place, so "Algebra"
    // has index 1 and "Beenden" index 12.
    EXPECT_EQ(menues, (std::vector<std::string>{
                          "Menü:", "Algebra", "Analysis", "Funktionsterme bestimmen",
                          "Geometrie der Ebene", "Geometrie des Raumes", "Matrizen", "Stochastik I",
                          "Stochastik II", "Planimetrie", "Stereometrie", "Info", "Beenden"}));

    auto* info = finde<QMenu>("MenueInfo");
    // The size is asserted, not merely expected, because the next two lines index the list; with
    // fewer than two actions they would read past its end.
    ASSERT_EQ(info->actions().size(), 2);
    EXPECT_EQ(info->actions()[0]->text(), QStringLiteral("Hilfe"));
    EXPECT_EQ(info->actions()[1]->text(), QStringLiteral("Autor"));

    auto* pc = finde<QTabWidget>("PageControl");
    // Object name and visible text are paired by tab position. The two differ on purpose in
    // places, as with "TabSheetR2" and "Tab Ebene", so both are checked.
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"TabsheetStart", "Tab Startseite"},
        {"TabSheetAlgebra", "Tab Algebra"},
        {"TabSheetAnalysis", "Tab Analysis"},
        {"TabSheetTermeBestimmen", "Tab Funktionsterme bestimmen"},
        {"TabSheetR2", "Tab Ebene"},
        {"TabSheetR3", "Tab Raum"},
        {"TabSheetMatrizen", "Tab Matrizen"},
        {"TabSheetStochastikEins", "Tab Stochastik I"},
        {"TabSheetStochastikZwei", "Tab Stochastik II"},
        {"TabSheetPlanimetrie", "Tab Planimetrie"},
        {"TabSheetStereometrie", "Tab Stereometrie"}};
    // The loop below uses the tab index for erwartet too, so a surplus tab has to stop the test
    // here before erwartet[i] leaves the vector.
    ASSERT_EQ(pc->count(), static_cast<int>(erwartet.size()));
    for (int i = 0; i < pc->count(); ++i) {
        EXPECT_EQ(pc->widget(i)->objectName().toStdString(), erwartet[i].first);
        EXPECT_EQ(pc->tabText(i).toStdString(), erwartet[i].second);
    }
    // Adding or reordering pages can move the current index; this pins the start page as the one
    // the user meets.
    EXPECT_EQ(pc->currentWidget()->objectName(), QStringLiteral("TabsheetStart"));
}

TEST_F(ProgrammTest, StartState)
{
    TForm1& f = form();
    EXPECT_EQ(f.objectName(), QStringLiteral("Form1"));
    EXPECT_TRUE(f.windowTitle().isEmpty());
    EXPECT_EQ(f.size(), QSize(1265, 784));

    // Nothing can be computed before a menu item has chosen a task; the
    // buttons that clear an input, save or open a sample grid, a data series, a chi-square table or Fisher's table, print or
    // copy a memo, and the one that opens the data entry stay usable. Each
    // tab is looked at first, as a user does before pressing its buttons.
    for (int i = 0; i < f.PageControl->count(); ++i)
        zeigen(f.PageControl->widget(i));
    // The loop ends on the last tab, so the start page is brought back before the start state is
    // examined.
    zeigen(f.TabsheetStart);
    // Names the exceptions by parts of the object name. The comparison is case-sensitive, which is
    // why "BitBtnWertepaare" and "BitBtnWertePaare" both appear. A new button that is usable at
    // start needs a name matching one of these patterns or an entry of its own.
    const auto nebenKnopf = [](const QString& name) {
        return name.contains(QLatin1String("Loeschen")) || name.endsWith(QLatin1String("Drucken")) ||
               name.endsWith(QLatin1String("Kopieren")) || name.startsWith(QLatin1String("BitBtnZufallsmatrix")) ||
               name.startsWith(QLatin1String("BitBtnStichprobe")) || name.startsWith(QLatin1String("BitBtnFisher")) ||
               name.startsWith(QLatin1String("BitBtnChiUnabhaengig")) || name.startsWith(QLatin1String("BitBtnChiAnpassung")) ||
               name == QLatin1String("BitBtnDateneingabe") || name == QLatin1String("BitBtnSpeichernDatenreihe") ||
               name == QLatin1String("BitBtnOeffnenDatenreihe") ||
               name.startsWith(QLatin1String("BitBtnWertepaare")) || name.startsWith(QLatin1String("BitBtnWertePaare"));
    };
    // findChildren searches the whole widget tree, so buttons nested in group boxes on any tab are
    // covered. Push buttons whose name does not begin with "BitBtn" are passed over.
    for (QPushButton* b : f.findChildren<QPushButton*>()) {
        if (b->objectName().startsWith(QLatin1String("BitBtn")) && !nebenKnopf(b->objectName())) {
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        }
    }
    // The file actions are locked like the buttons: there is no task yet whose data could be saved
    // or opened.
    for (const char* name : {"AlgebraSpeichern", "AlgebraOeffnen", "AnalysisSpeichern", "AnalysisOeffnen",
                             "Wertepaarespeichern", "Wertepaareoeffnen", "Matrixspeichern", "Matrixoeffnen"})
        EXPECT_FALSE(finde<QAction>(name)->isEnabled()) << name;
    for (QToolButton* b : f.findChildren<QToolButton*>()) {
        if (b->objectName().startsWith(QLatin1String("SpeedButton"))) {
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        }
    }
    for (const char* name : {"Hilfe", "Autor", "MenueBeenden"})
        EXPECT_TRUE(finde<QAction>(name)->isEnabled()) << name;

    // isHidden asks for the widget's own hidden flag, whereas isVisible would also be false merely
    // because the main window is not on screen.
    EXPECT_TRUE(finde<QLineEdit>("EditZellinhalt")->isHidden());
    EXPECT_EQ(finde<QLabel>("LabelR2Menue")->text(), QStringLiteral("Bitte Menüpunkt auswählen"));
    EXPECT_EQ(finde<QLabel>("LabelStartseite")->text(), QStringLiteral("Bitte Menüpunkt (oberste Zeile) auswählen"));
    EXPECT_TRUE(finde<QLabel>("LabelStartseite")->font().bold());

    EXPECT_FALSE(f.eingabeFehler);
    EXPECT_EQ(algebraMethoden->berechnungAlgebra, TBerechnungAlgebra::keineBerechnungAlgebra);
    EXPECT_EQ(analysisMethoden->berechnungAnalysis, TBerechnungAnalysis::keineBerechnungAnalysis);
    EXPECT_EQ(f.TabSheetR3->berechnungR3, TBerechnungR3::keineBerechnungR3);
    EXPECT_EQ(f.TabSheetPlanimetrie->berechnungPlanimetrie, TBerechnungPlanimetrie::keineBerechnungPlanimetrie);
    // These two fields start at the enumerator with value 0, unlike the two further down whose
    // idle value stands at a higher number.
    EXPECT_EQ(static_cast<int>(f.TabSheetStochastikEins->berechnungStochastik), 0);
    EXPECT_EQ(static_cast<int>(f.TabSheetStochastikZwei->berechnungStatistik), 0);
    // Pins the number behind the idle enumerator, 54 here and 67 for the R3 tab. Inserting an
    // enumerator before it shifts the number and fails here, even though the comparison by name
    // above still holds.
    EXPECT_EQ(static_cast<int>(analysisMethoden->berechnungAnalysis), 54);
    EXPECT_EQ(static_cast<int>(f.TabSheetR3->berechnungR3), 67);

    zeigen(f.TabSheetAnalysis);
    // The start value lies halfway up to the maximum of 10000; the correction test further down
    // relies on the same maximum.
    EXPECT_EQ(f.TabSheetAnalysis->SpinEditTeilintervalle->value(), 5000);
    EXPECT_EQ(f.TabSheetAnalysis->SpinEditTeilintervalle->maxValue(), 10000);

    // The trailing slash is part of the contract, since file names are appended to pfad directly,
    // as the next line does.
    EXPECT_TRUE(f.pfad.endsWith(QLatin1Char('/')));
    EXPECT_EQ(f.hilfeDatei, f.pfad + QStringLiteral("Quadrivo_Hilfe.chm"));
    EXPECT_NE(analysisMethoden, nullptr);
    EXPECT_NE(platonMethoden, nullptr);
}

TEST_F(ProgrammTest, OtherWindowsExistHiddenWithTheirCaptions)
{
    // The accessor calls in this list are evaluated while the vector is built, so the windows
    // exist before the first check. Their objects are looked at in the loop, not shown.
    const std::vector<std::tuple<QWidget*, std::string, std::string>> fenster = {
        {aboutBox(), "AboutBox", "Info"},
        // The 3D window names its projection from its creation on.
        {form3D(), "Form3D", "3D - Zeichnung (Parallelprojektion) - bei Bewegung des Betrachters"},
        {form2D(), "Form2D", "Geometrie-Zeichenblatt"},
        {formPlotter2D(), "FormPlotter2D", "2D-Plotter"},
        {formStochastik(), "FormStochastik", "Stochastik-Demonstrationen"},
        {formBaum(), "FormBaum", "Wahrscheinlichkeitsbaum/Übergangsgraph: Erzeugung und Prüfung "}};
    for (const auto& [w, name, titel] : fenster) {
        // Asserted first, because the following lines dereference the pointer.
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->objectName().toStdString(), name);
        EXPECT_EQ(w->windowTitle().toStdString(), titel);
        EXPECT_FALSE(w->isVisible()) << name;
    }
    EXPECT_EQ(Form1, &form());
}

// A spin edit of a tab corrects its text when it is left: a text that is no
// whole number becomes the minimum, a number out of range the nearer bound.
TEST_F(ProgrammTest, SpinEditTeilintervalleCorrectedWhenLeft)
{
    // The tab is brought up before its spin edit is used, as a user would have to do.
    zeigen(form().TabSheetAnalysis);
    TSpinEdit* spin = form().TabSheetAnalysis->SpinEditTeilintervalle;
    // Pairs of typed text and text after leaving. With bounds 2 and 10000, "20000" drops to
    // "10000" and "-7" and "1" rise to "2"; "abc" and the empty text are no numbers and give "2"
    // as well. The values on the bounds stay untouched.
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"20000", "10000"}, {"abc", "2"}, {"", "2"}, {"-7", "2"}, {"1", "2"},
        {"7", "7"},         {"10000", "10000"}, {"2", "2"}};
    for (const auto& [eingabe, ergebnis] : faelle) {
        SCOPED_TRACE(eingabe);
        spin->setText(QString::fromUtf8(eingabe));
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        // sendEvent delivers at once and does not take the event over, so an event on the stack is
        // fine and the corrected text can be read on the next line. postEvent would need a heap
        // object and a running event loop.
        QCoreApplication::sendEvent(spin, &weg);
        EXPECT_EQ(spin->text().toStdString(), ergebnis);
    }
}

TEST_F(ProgrammTest, AutorShowsAndReshowsTheAboutBox)
{
    finde<QAction>("Autor")->trigger();
    EXPECT_TRUE(aboutBox()->isVisible());
    // Being non-modal lets trigger() return while the box is open; a modal box run in its own loop
    // would hold the test at that call.
    EXPECT_FALSE(aboutBox()->isModal());
    // The second trigger meets a box that is already open, the third one a box that was closed by
    // its button; both must leave it visible.
    finde<QAction>("Autor")->trigger();
    EXPECT_TRUE(aboutBox()->isVisible());
    aboutBox()->BitBtnSchliessen->click();
    EXPECT_FALSE(aboutBox()->isVisible());
    finde<QAction>("Autor")->trigger();
    EXPECT_TRUE(aboutBox()->isVisible());
}

TEST_F(ProgrammTest, TabActivationShowsTheTabAndEnablesItsButtons)
{
    TForm1& f = form();
    // Hides the tab beforehand, so the visibility check below proves that the activation itself
    // makes it visible again.
    f.PageControl->setTabVisible(f.PageControl->indexOf(f.TabSheetR2), false);
    f.tabSheetR2Aktivieren();
    EXPECT_EQ(f.PageControl->currentWidget(), f.TabSheetR2);
    EXPECT_TRUE(f.PageControl->isTabVisible(f.PageControl->indexOf(f.TabSheetR2)));
    EXPECT_FALSE(f.EditZellinhalt->isHidden());
    EXPECT_EQ(f.EditZellinhalt->text(), QStringLiteral("Nach Anklicken einer Matrixzelle wird hier deren Inhalt angezeigt:"));
    EXPECT_TRUE(f.TabSheetR2->BitBtnR2Berechne->isEnabled());
    EXPECT_TRUE(f.TabSheetR2->BitBtnR2Zeichne->isEnabled());
    EXPECT_TRUE(f.TabSheetR2->BitBtnR2Loesungsweg->isEnabled());

    f.tabSheetR3Aktivieren();
    EXPECT_EQ(f.PageControl->currentWidget(), f.TabSheetR3);
    EXPECT_TRUE(f.TabSheetR3->BitBtnR3Berechne->isEnabled());
    // Unlike the plane tab above, activating this tab leaves the worked-solution button locked
    // while the compute button is released.
    EXPECT_FALSE(f.TabSheetR3->BitBtnR3Loesungsweg->isEnabled());

    f.tabSheetMatrixAktivieren();
    EXPECT_TRUE(f.TabSheetMatrizen->Matrixspeichern->isEnabled());
    EXPECT_TRUE(f.TabSheetMatrizen->SpeedButtonMatrixOeffnen->isEnabled());
    // Activation alone releases the file functions of the matrix tab but not its computation.
    EXPECT_FALSE(f.TabSheetMatrizen->BitBtnMatrixBerechne->isEnabled());

    f.tabSheetStochastikEinsAktivieren();
    // Both stochastics tabs share one demonstration window. This flag is switched by the
    // activation, true for the first tab and false for the second, so the order of the two calls
    // is what the check depends on.
    EXPECT_TRUE(formStochastik()->stochastikRoutine);
    f.tabSheetStochastikZweiAktivieren();
    EXPECT_FALSE(formStochastik()->stochastikRoutine);
}

TEST_F(ProgrammTest, ValuePairFilesOnlyForTheTasksWithValuePairs)
{
    TForm1& f = form();
    // The first four tasks work on value pairs and therefore get the file functions; the last two
    // end the run with false, which shows that a previously enabled state is taken back.
    const std::vector<std::pair<TBerechnungFunktionen, bool>> faelle = {
        {TBerechnungFunktionen::berechnePolynom, true},
        {TBerechnungFunktionen::berechneAnpassung, true},
        {TBerechnungFunktionen::berechneSplines, true},
        {TBerechnungFunktionen::berechneBezier, true},
        {TBerechnungFunktionen::berechneTaylor, false},
        {TBerechnungFunktionen::berechneDgl, false}};
    for (const auto& [aufgabe, wertepaare] : faelle) {
        // The enumeration is scoped and has no text form of its own, so the trace shows its
        // number.
        SCOPED_TRACE(static_cast<int>(aufgabe));
        // Enabled by hand first; otherwise the check that activation locks the drawing button
        // could pass without anything having happened.
        f.BitBtnTermeBestimmenZeichne->setEnabled(true);
        // The task must be stored before the activation, which reads it to decide about the file
        // functions.
        f.berechnungFunktionen = aufgabe;
        f.tabsheetTermeBestimmenAktivieren();
        EXPECT_TRUE(f.BitBtnTermeBestimmenBerechne->isEnabled());
        EXPECT_FALSE(f.BitBtnTermeBestimmenZeichne->isEnabled());
        // The menu actions and the speed buttons are separate objects offering the same function,
        // so each of the four is compared.
        EXPECT_EQ(f.Wertepaarespeichern->isEnabled(), wertepaare);
        EXPECT_EQ(f.Wertepaareoeffnen->isEnabled(), wertepaare);
        EXPECT_EQ(f.SpeedButtonWertepaareSpeichern->isEnabled(), wertepaare);
        EXPECT_EQ(f.SpeedButtonWertepaareOeffnen->isEnabled(), wertepaare);
    }
}

}  // namespace test_MainTest
