// The tests for normality and the probability paper of tab Stochastik II,
// driven by objectName with the demonstration window and a plotter: the
// class controls, "Berechne", "Berechne-Zeichne" and the demonstrations.

#include "stochastics/ui/statistikTab.h"

#include "calculus/analysisUnit.h"
#include "linalg2d/punktRecords.h"
#include "platform/ui/stringgrid.h"
#include "plotter/graphElemente.h"
#include "plotter/ui/Plotter2D.h"
#include "stochastics/stochastikPlotterPartner.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/ui/calcUnit1_statistik.h"
#include "stochastics/ui/stochastikFormular.h"
#include "stochastikTabHilfen.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ChiNormalTabTest : public StochastikTabFixture {
protected:
    void SetUp() override
    {
        StochastikTabFixture::SetUp();
        form = std::make_unique<TFormStochastik>();
        FormStochastik = form.get();
        plotter.partnerSetzen(&partner);
        tab.statistikSetzen(&statistik);
        tab.stochastikSetzen(&stochastik);
        tab.aufgabenSetzen(&aufgaben);
        tab.plotterSetzen(&plotter, &analysis);
        tab.menueFuellen(&menue);
        tab.inhaltAufbauen();
    }
    void TearDown() override
    {
        FormStochastik = nullptr;
        StochastikTabFixture::TearDown();
    }
    QWidget& seite() override { return tab; }

    void waehlen(const char* name)
    {
        QAction* a = menue.findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    void klick(const char* name) { finde<QAbstractButton>(name)->click(); }
    bool sichtbar(const char* name) { return finde<QWidget>(name)->isVisibleTo(&tab); }

    // The values with their counts into the sample grid.
    void daten(std::initializer_list<std::pair<const char*, int>> zeilen)
    {
        spin("SpinEditStichprobexy", static_cast<int>(zeilen.size()));
        auto* g = finde<TStringGrid>("StringGridStichprobexy");
        int r = 1;
        for (const auto& [wert, anzahl] : zeilen) {
            g->setCells(1, r, QString::fromUtf8(wert));
            g->setCells(2, r, QString::number(anzahl));
            ++r;
        }
    }

    std::unique_ptr<TFormStochastik> form;
    TStatistikMethoden statistik;
    TStochastikMethoden stochastik;
    TAnalysisMethoden analysis;
    TCalculator1Statistik aufgaben;
    TUmgebungProtokoll umgebung;
    TStochastikPlotterPartner partner{stochastik};
    TFormPlotter2D plotter;
    QMenu menue;
    TStatistikTab tab{umgebung};
};

TEST_F(ChiNormalTabTest, ClassControlsFollowTheMode)
{
    auto* wert = finde<TSpinEdit>("SpinEditTestAufNormalverteilung");
    auto* label = finde<QLabel>("LabelTestaufNormalverteilung");
    EXPECT_TRUE(finde<QRadioButton>("RadioButtonDurchschnittAnzahl")->isChecked());
    EXPECT_EQ(wert->value(), 5);

    wert->setMaxValue(100);
    wert->setValue(80);
    finde<QRadioButton>("RadioButtonKlassenanzahl")->click();
    EXPECT_EQ(label->text(), QStringLiteral("Anzahl von Klassen (3 bis 50)"));
    EXPECT_EQ(wert->value(), 50);
    EXPECT_EQ(wert->minValue(), 3);
    wert->setValue(3);

    finde<QRadioButton>("RadioButtonKlassenBreite")->click();
    EXPECT_EQ(label->text(), QStringLiteral("Breite einer Klasse angeben"));
    EXPECT_TRUE(wert->isHidden());
    EXPECT_FALSE(finde<QWidget>("EditKlassenBreite")->isHidden());

    finde<QRadioButton>("RadioButtonDurchschnittAnzahl")->click();
    EXPECT_EQ(label->text(), QStringLiteral("Durchschnittliche Anzahl von Daten pro Klasse (5 bis 100)"));
    EXPECT_EQ(wert->value(), 5);
    EXPECT_EQ(wert->maxValue(), 100);
    EXPECT_FALSE(wert->isHidden());
    EXPECT_TRUE(finde<QWidget>("EditKlassenBreite")->isHidden());
}

} // namespace
