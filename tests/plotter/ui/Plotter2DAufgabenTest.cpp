// Sequences of tasks through the analysis tab and the plotter window: each
// task that draws starts the plotter clean, so that "Rück" goes back only
// within the task and never brings a step of the task before.

#include "tests/calculus/ui/analysisTabFixture.h"

#include "calculus/analysisPlotterPartner.h"
#include "plotter/graphElemente.h"

#include <QPushButton>
#include <QScrollBar>

#include <gmock/gmock.h>

#include <string>
#include <tuple>

namespace test_Plotter2DAufgabenTest {

namespace {

int graphenDerArt(TFormPlotter2D& p, TAlgorithmenArt art)
{
    int n = 0;
    for (int i = 0; i < p.graphListe.count(); ++i)
        if (auto* g = dynamic_cast<TTermTreeGraph*>(p.graphListe.getElemN(i)))
            n += g->algorithmenArt == art ? 1 : 0;
    return n;
}

class PlotterAufgabenfolge : public AnalysisTabTest {
protected:
    void SetUp() override
    {
        AnalysisTabTest::SetUp();
        plotter.partnerSetzen(&partner);
        tab.show();
    }
    void TearDown() override
    {
        tab.hide();
        plotter.partnerSetzen(nullptr);
        AnalysisTabTest::TearDown();
    }
    template <class T>
    T* imPlotter(const char* name)
    {
        T* w = plotter.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPushButton* rueck() { return imPlotter<QPushButton>("BitBtnEinSchrittZurueck"); }
    QPushButton* vor() { return imPlotter<QPushButton>("BitBtnEinschrittVor"); }
    std::string newtonFeld() { return imPlotter<TLabeledEdit>("LabeledEditNewton")->text().toStdString(); }

    // Newton for x^3-3x at 3, drawn, and "Weiter" twice.
    void newton()
    {
        menuePunkt("Newton");
        tippen("LabeledEditFunktion", "x^3-3x");
        tippen("LabeledEditStelle", "3");
        klick("BitBtnAnalysisZeichne");
        ASSERT_THAT(recorder.meldungen, ::testing::IsEmpty());
        auto* weiter = imPlotter<QPushButton>("BitBtnNewtonWeiter");
        ASSERT_TRUE(weiter->isEnabled());
        weiter->click();
        weiter->click();
        ASSERT_EQ(plotter.rueckSchritte(), 2);
        ASSERT_TRUE(rueck()->isEnabled());
    }
    // "Plotter f(x)" with the term, drawn.
    void plotterFx(const char* term)
    {
        menuePunkt("Plotterfx");
        tippen("LabeledEditFunktion", term);
        klick("BitBtnAnalysisZeichne");
        ASSERT_THAT(recorder.meldungen, ::testing::IsEmpty());
    }
    // The state of a plotter that has just drawn its first task.
    void wieFrisch()
    {
        EXPECT_EQ(plotter.rueckSchritte(), 0);
        EXPECT_EQ(plotter.vorSchritte(), 0);
        EXPECT_FALSE(rueck()->isEnabled());
        EXPECT_FALSE(vor()->isEnabled());
        EXPECT_FALSE(imPlotter<QGroupBox>("GroupBoxNewton")->isVisibleTo(&plotter));
        EXPECT_FALSE(imPlotter<QPushButton>("BitBtnNewtonWeiter")->isEnabled());
        EXPECT_EQ(newtonFeld(), "");
    }
    TAnalysisPlotterPartner partner{methoden, nullptr};
};

} // namespace

// The case of the report: after the Newton steps, a new graph starts a new
// history; "Rück" clicked anyway brings no Newton step back and keeps the
// new graph (the Newton curve stays drawn, its demonstration ended).
TEST_F(PlotterAufgabenfolge, ANewTaskForgetsTheNewtonSteps)
{
    newton();
    plotterFx("x^4-2x^2");
    wieFrisch();
    ASSERT_EQ(graphenDerArt(plotter, TAlgorithmenArt::normal), 1);
    const int graphen = plotter.graphListe.count();
    plotter.BitBtnEinSchrittZurueckClick();
    EXPECT_EQ(plotter.graphListe.count(), graphen);
    EXPECT_EQ(graphenDerArt(plotter, TAlgorithmenArt::normal), 1);
    EXPECT_EQ(newtonFeld(), "");
    EXPECT_FALSE(imPlotter<QPushButton>("BitBtnNewtonWeiter")->isEnabled());
}

// Within a task "Rück" and "Vor" still work: a zoom of the new graph is
// undone and redone, and no further back than the task's start.
TEST_F(PlotterAufgabenfolge, BackAndForwardStayWithinTheTask)
{
    newton();
    plotterFx("x^4-2x^2");
    imPlotter<QToolButton>("SpeedButtonXYHinein")->click();
    ASSERT_EQ(plotter.rueckSchritte(), 1);
    rueck()->click();
    EXPECT_EQ(plotter.rueckSchritte(), 0);
    EXPECT_FALSE(rueck()->isEnabled());
    EXPECT_TRUE(vor()->isEnabled());
    EXPECT_EQ(graphenDerArt(plotter, TAlgorithmenArt::normal), 1);
    vor()->click();
    EXPECT_EQ(plotter.rueckSchritte(), 1);
    EXPECT_EQ(graphenDerArt(plotter, TAlgorithmenArt::normal), 1);
}

// The other orders: Newton after a zoomed plot, Newton after Newton, and a
// family whose bar steps are its own history.
TEST_F(PlotterAufgabenfolge, EveryOrderOfTasksStartsClean)
{
    plotterFx("x^2");
    imPlotter<QToolButton>("SpeedButtonXYHinein")->click();
    ASSERT_EQ(plotter.rueckSchritte(), 1);
    menuePunkt("Newton");
    tippen("LabeledEditFunktion", "x^2-2");
    tippen("LabeledEditStelle", "1");
    klick("BitBtnAnalysisZeichne");
    EXPECT_EQ(plotter.rueckSchritte(), 0);
    EXPECT_FALSE(rueck()->isEnabled());
    EXPECT_EQ(newtonFeld(), "1,5");

    // Newton after Newton: the new demonstration starts at its own first
    // step, and its steps alone are the history.
    newton();
    EXPECT_EQ(plotter.rueckSchritte(), 2);
    rueck()->click();
    rueck()->click();
    EXPECT_FALSE(rueck()->isEnabled());
    EXPECT_EQ(graphenDerArt(plotter, TAlgorithmenArt::newtonDemo), 1);

    menuePunkt("PlotterKurvenschar");
    tippen("LabeledEditFunktionSchar", "a*x^2");
    parameterZeile("-2", "2", "1");
    klick("BitBtnAnalysisZeichne");
    ASSERT_THAT(recorder.meldungen, ::testing::IsEmpty());
    wieFrisch();
    imPlotter<QScrollBar>("ScrollBarSchar1")->setValue(1);
    EXPECT_EQ(plotter.rueckSchritte(), 1);
    rueck()->click();
    EXPECT_FALSE(rueck()->isEnabled());
    EXPECT_EQ(newtonFeld(), "");
}

// Drawing the same task again keeps the view the pupil zoomed to; the next
// task starts from its own view, with the graphs kept from before drawn in
// it, and the task before that once more from its own.
TEST_F(PlotterAufgabenfolge, OnlyTheSameTaskKeepsTheZoom)
{
    auto ansicht = [this] {
        const TDrawTermtree& t = plotter.ansicht();
        return std::tuple(t.x0, t.y0, t.xLaenge, t.yLaenge);
    };
    newton();
    const auto newtonAnsicht = ansicht();
    plotter.BitBtnSchliessenClick();
    plotterFx("x^3");
    const auto eigene = ansicht();
    imPlotter<QToolButton>("SpeedButtonXYHinein")->click();
    imPlotter<QToolButton>("SpeedButtonYHinaus")->click();
    const auto gezoomt = ansicht();
    ASSERT_NE(gezoomt, eigene);
    plotterFx("x^2");
    EXPECT_EQ(ansicht(), gezoomt);
    EXPECT_EQ(graphenDerArt(plotter, TAlgorithmenArt::normal), 2);

    newton();
    EXPECT_EQ(ansicht(), newtonAnsicht);
    EXPECT_EQ(graphenDerArt(plotter, TAlgorithmenArt::normal), 2);
    imPlotter<QToolButton>("SpeedButtonXYHinaus")->click();
    plotterFx("x^3");
    EXPECT_EQ(ansicht(), eigene);
}

} // namespace test_Plotter2DAufgabenTest
