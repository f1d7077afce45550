// The windows beside the main window are made when a task first needs one,
// not at start: each comes with its objectName, hidden until its task shows
// it, and the others stay unmade.

#include "programmMitDiensten.h"

#include "app/UnitAbout.h"
#include "calculus/ui/analysisTab.h"
#include "graphs/ui/BaumFormular.h"
#include "plane/ui/zweiDFormular.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "plotter/ui/Plotter2D.h"
#include "stochastics/ui/stochastikFormular.h"
#include "view3d/ui/dreiDFormular.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

namespace test_NebenfensterTest {

namespace {

// The windows while they exist, in the order of the rows below.
std::vector<QWidget*> nebenfenster()
{
    return {FormPlotter2D, Form2D, Form3D, FormStochastik, FormBaum, AboutBox};
}

} // namespace

class NebenfensterTest : public ProgrammMitDienstenTest {
protected:
    void klick(const char* name) { finde<QPushButton>(name)->click(); }
    void menue(const char* name) { finde<QAction>(name)->trigger(); }
    // A rhombus of side 5 and angle 60° as a parallelogram.
    void rauteEingeben()
    {
        menue("Vierecksgroessen");
        finde<QRadioButton>("RadioButtonParallelogramm")->click();
        auto* eingabe = finde<TStringGrid>("StringGridVierecksEingabe");
        eingabe->setCells(1, 0, QStringLiteral("5"));
        eingabe->setCells(1, 1, QStringLiteral("5"));
        eingabe->setCells(1, 6, QStringLiteral("60"));
    }
};

// Showing the main window, choosing tasks and computing (without drawing)
// make no other window.
TEST_F(NebenfensterTest, StartAndComputingMakeNoOtherWindow)
{
    form().show();
    QCoreApplication::processEvents();
    for (QWidget* w : nebenfenster())
        EXPECT_EQ(w, nullptr);

    menue("Nullstellen");
    finde<TLabeledEdit>("LabeledEditFunktion")->setText(QStringLiteral("x^2-4"));
    klick("BitBtnAnalysisBerechne");
    rauteEingeben();
    klick("BitBtnPlanimetrieBerechne");
    menue("StWuerfel");
    finde<TStringGrid>("StringGridStereometrieEingabe")->setCells(1, 2, QStringLiteral("sqrt(12)"));
    klick("BitBtnStereometrieBerechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    for (QWidget* w : nebenfenster())
        EXPECT_EQ(w, nullptr);
}

// Each row's task makes its window, and only that one; a second request
// gets the same window.
TEST_F(NebenfensterTest, EachWindowIsMadeWhenItsTaskFirstNeedsIt)
{
    struct TFall {
        const char* name;
        std::function<void()> aufgabe;
        std::function<QWidget*()> zugriff;
    };
    const std::vector<TFall> faelle = {
        {"FormPlotter2D",
         [this] {
             menue("Nullstellen");
             finde<TLabeledEdit>("LabeledEditFunktion")->setText(QStringLiteral("x^2-4"));
             klick("BitBtnAnalysisZeichne");
         },
         [] { return formPlotter2D(); }},
        {"Form2D",
         [this] {
             rauteEingeben();
             klick("BitBtnPlanimetrieZeichne");
         },
         [] { return form2D(); }},
        {"Form3D",
         [this] {
             menue("StWuerfel");
             finde<TStringGrid>("StringGridStereometrieEingabe")->setCells(1, 2, QStringLiteral("sqrt(12)"));
             klick("BitBtnStereometrieZeichne");
         },
         [] { return form3D(); }},
        {"FormStochastik", [this] { menue("Binomialverteilung"); }, [] { return formStochastik(); }},
        {"FormBaum", [this] { menue("Baumerstellen"); }, [] { return formBaum(); }},
        {"AboutBox", [this] { menue("Autor"); }, [] { return aboutBox(); }},
    };
    form().show();
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const TFall& f = faelle[i];
        SCOPED_TRACE(f.name);
        f.aufgabe();
        EXPECT_TRUE(recorder.meldungen.empty());
        const std::vector<QWidget*> da = nebenfenster();
        for (std::size_t j = 0; j < da.size(); ++j)
            EXPECT_EQ(da[j] != nullptr, j <= i) << faelle[j].name;
        ASSERT_NE(da[i], nullptr);
        EXPECT_EQ(da[i]->objectName().toStdString(), f.name);
        EXPECT_EQ(f.zugriff(), da[i]);
        da[i]->hide();
    }
}

}  // namespace test_NebenfensterTest
