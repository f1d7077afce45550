/*
 * Drives the step-by-step demonstrations through the main window and checks which menus, tabs and
 * buttons are locked meanwhile. The first demonstrationKlick starts a demonstration and runs the
 * given callback while a step is on show; a second click made inside that callback plays "Weiter".
 * Whatever must be seen during the demonstration is therefore checked in the callback, and
 * whatever must be restored is checked after the outer call returns. The flags demo and weiter of
 * the computing objects carry the state between the clicks.
 */
#include "qtTestFenster.h"

#include "calculus/ui/algebraTab.h"

#include "calculus/AlgebraUnit.h"
#include "linalg2d/matrixclss.h"
#include "stochastics/ui/stochastikFormular.h"

#include <QPushButton>

namespace test_DemonstrationTest {

namespace {

// Reads the state of the menus through their menu bar actions, in a fixed order. The list has
// eleven entries, the length of the vectors the tests compare with, so a menu added here changes
// those numbers too. "Beenden" and the title menu are left out because they stay usable while the
// others are locked.
std::vector<bool> menuesFrei(TForm1& f)
{
    std::vector<bool> frei;
    for (QMenu* m : {f.MenueAlgebra, f.MenueAnalysis, f.MenueTermeBestimmen, f.MenueEbene, f.MenueRaum,
                     f.MenueMatrizen, f.MenueInfo, f.MenueStochastikEins, f.menueStochastikZwei,
                     f.MenuePlanimetrie, f.menueStereometrie})
        frei.push_back(m->menuAction()->isEnabled());
    return frei;
}

} // namespace

TEST_F(ProgrammTest, DemonstrationLocksTheMenusUntilItEnds)
{
    TForm1& f = form();
    // A demonstration runs on the tab in front; the other tabs are locked.
    zeigen(f.TabSheetAlgebra);
    const auto d = f.algebraDemonstration();
    // Enabled first, so that the disabled button found after "Beenden" is a real change and not
    // the state it started in.
    f.TabSheetAlgebra->BitBtnAlgebraDemo->setEnabled(true);

    // Expectations inside the callback prove nothing if it is not run; the count of 1 after the
    // call shows that it ran exactly once.
    int schritte = 0;
    f.demonstrationKlick(d, [&] {
        // A step has been shown; the menus are locked, "Beenden" of the
        // menu bar is not.
        EXPECT_EQ(menuesFrei(f), std::vector<bool>(11, false));
        EXPECT_TRUE(f.MenueBeenden->isEnabled());
        EXPECT_TRUE(algebraMethoden->demo);
        EXPECT_FALSE(f.PageControl->isTabEnabled(f.PageControl->indexOf(f.TabSheetMatrizen)));
        EXPECT_TRUE(f.PageControl->isTabEnabled(f.PageControl->indexOf(f.TabSheetAlgebra)));
        EXPECT_FALSE(algebraMethoden->weiter);
        EXPECT_EQ(f.TabSheetAlgebra->BitBtnAlgebraDemo->text(), QStringLiteral("Weiter"));

        // "Weiter": the next step is released and the stop button appears.
        f.demonstrationKlick(d, {});
        EXPECT_TRUE(algebraMethoden->weiter);
        EXPECT_TRUE(f.TabSheetAlgebra->BitBtnAlgebraBerechne->isEnabled());
        EXPECT_EQ(f.TabSheetAlgebra->BitBtnAlgebraBerechne->text(), QStringLiteral("Beenden"));
        ++schritte;
        // Reset by hand, so that the true found after "Beenden" was set by the stop itself and is
        // not left over from "Weiter".
        algebraMethoden->weiter = false;

        // "Beenden": the demonstration ends instead of a computation.
        EXPECT_TRUE(f.demonstrationBeendenKlick(d));
        EXPECT_FALSE(algebraMethoden->demo);
        EXPECT_TRUE(algebraMethoden->weiter);
        EXPECT_FALSE(f.TabSheetAlgebra->BitBtnAlgebraDemo->isEnabled());
    });
    EXPECT_EQ(schritte, 1);
    EXPECT_EQ(menuesFrei(f), std::vector<bool>(11, true));
    EXPECT_TRUE(f.PageControl->isTabEnabled(f.PageControl->indexOf(f.TabSheetMatrizen)));
    EXPECT_EQ(f.TabSheetAlgebra->BitBtnAlgebraDemo->text(), QStringLiteral("Demonstration"));
    EXPECT_TRUE(f.TabSheetAlgebra->BitBtnAlgebraDemo->isEnabled());
    EXPECT_EQ(f.TabSheetAlgebra->BitBtnAlgebraBerechne->text(), QStringLiteral("Berechne"));
    EXPECT_TRUE(f.TabSheetAlgebra->BitBtnAlgebraBerechne->isEnabled());
    // The stop buttons of the tabs not shown yet are free once they are.
    zeigen(f.TabSheetMatrizen);
    zeigen(f.TabSheetStochastikEins);
    EXPECT_TRUE(f.TabSheetMatrizen->BitBtnMatrixBerechne->isEnabled());
    EXPECT_TRUE(f.TabSheetStochastikEins->BitBtnStochastikZeichne->isEnabled());

    // Outside a demonstration the compute button computes.
    EXPECT_FALSE(f.demonstrationBeendenKlick(d));
}

TEST_F(ProgrammTest, StochasticsDemonstrationSetsTheStopHint)
{
    TForm1& f = form();
    zeigen(f.TabSheetStochastikEins);
    const auto d = f.stochastikDemonstration();
    f.demonstrationKlick(d, [&] {
        // The inner click is needed because the stop button gets its text only with "Weiter", not
        // with the start.
        f.demonstrationKlick(d, {});
        EXPECT_EQ(f.TabSheetStochastikEins->BitBtnStochastikZeichne->text(), QStringLiteral("Beenden"));
        EXPECT_EQ(f.TabSheetStochastikEins->BitBtnStochastikZeichne->toolTip(), QStringLiteral("Demonstration beenden"));
    });
    // The button returns to the text of its own tab, which differs from the "Berechne" of the
    // algebra tab.
    EXPECT_EQ(f.TabSheetStochastikEins->BitBtnStochastikZeichne->text(), QStringLiteral("Berechne-Zeichne"));
}

TEST_F(ProgrammTest, ClosingTheWindowEndsAWaitingDemonstration)
{
    TForm1& f = form();
    f.show();
    zeigen(f.TabSheetMatrizen);
    bool beendet = false;
    f.demonstrationKlick(f.matrixDemonstration(), [&] {
        f.close();
        // Read at once after close(), while the outer click is still running, so its own clean-up
        // cannot supply the result. The pair matches what the stop button leaves behind: demo
        // cleared, and weiter set to release the waiting step.
        beendet = !matrizenRechnungGlobal->demo && matrizenRechnungGlobal->weiter;
    });
    EXPECT_TRUE(beendet);
}

TEST_F(ProgrammTest, MenuLockingAndUnlocking)
{
    TForm1& f = form();
    zeigen(f.TabSheetAlgebra);
    f.menueEnable(false, true);
    EXPECT_EQ(menuesFrei(f), std::vector<bool>(11, false));
    EXPECT_TRUE(f.MenueTitel->isEnabled());
    // The two calls pass opposite values. The menus follow the first argument, while the compute
    // button is locked here although the menus are free again.
    f.menueEnable(true, false);
    EXPECT_EQ(menuesFrei(f), std::vector<bool>(11, true));
    EXPECT_FALSE(f.TabSheetAlgebra->BitBtnAlgebraBerechne->isEnabled());
}

TEST_F(ProgrammTest, BeendenStopsTheDemonstrationWindow)
{
    // Without the window nothing is made for it.
    form().MenueBeendenClick();
    EXPECT_EQ(FormStochastik, nullptr);
    // Calling the function makes the window, whereas the variable FormStochastik above is only
    // read. The check for nullptr therefore has to come before this line.
    TFormStochastik* fenster = formStochastik();
    ASSERT_NE(fenster, nullptr);
    form().MenueBeendenClick();
    EXPECT_TRUE(fenster->abbruch);
}

}  // namespace test_DemonstrationTest
