#pragma once

// The function-determination tab on its own, without the main window: the
// window's part comes through a recording stand-in; the tasks are the real
// ones.

#include "plotter/bestimmen/ui/bestimmenTab.h"
#include "plotter/bestimmen/ui/calcUnit_bestimmen.h"

#include "calculus/analysisUnit.h"
#include "platform/services.h"
#include "plotter/ui/Plotter2D.h"
#include "platform/ui/stringgrid.h"
#include "tests/core/ui/tabUmgebungProtokoll.h"
#include "tests/platform/ui/qtAnwendung.h"
#include "tests/platform/ui/tabBedienung.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class BestimmenTabTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtAnwendung(); }
    void SetUp() override
    {
        vorher = installiereDienste(&recorder);
        tab.bereicheSetzen(nullptr, &aufgaben);
        tab.menueFuellen(&menue);
        tab.dateiWahl = [this](bool, bool) { return std::optional<std::string>(datei); };
    }
    void TearDown() override { installiereDienste(vorher); }

    void menuePunkt(const char* name)
    {
        auto* a = menue.findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    void klick(const char* name) { tabBedienung::klick(tab, name); }
    std::string feld(const char* name) const { return tabBedienung::feld(tab, name); }
    template <class T = QWidget>
    T* w(const char* name) const
    {
        T* e = tab.element<T>(name);
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    void zellen(const char* grid, const std::vector<std::pair<std::string, std::string>>& werte)
    {
        auto* g = w<TStringGrid>(grid);
        for (std::size_t r = 0; r < werte.size(); ++r) {
            g->setCells(0, static_cast<int>(r) + 1, QString::fromStdString(werte[r].first));
            g->setCells(1, static_cast<int>(r) + 1, QString::fromStdString(werte[r].second));
        }
    }
    std::string zelle(const char* grid, int c, int r) const { return w<TStringGrid>(grid)->cells(c, r).toStdString(); }
    bool sichtbar(const char* name) const { return !w(name)->isHidden(); }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TCalculatorBestimmen aufgaben;
    TTabUmgebungProtokoll umgebung;
    QMenu menue;
    TBestimmenTab tab{umgebung};
    QTemporaryDir ordner;
    std::string datei = ordner.filePath(QStringLiteral("daten")).toStdString();
};

// The tab with the analysis methods and the plotter window that the fits
// and curve families draw into.
class BestimmenMitPlotterTest : public BestimmenTabTest {
protected:
    void SetUp() override
    {
        BestimmenTabTest::SetUp();
        tab.bereicheSetzen(&analysis, &aufgaben);
        tab.fensterSetzen(&plotter);
    }

    // The locus task typed in: the family, the points of the kind art (its
    // radio button) and the parameter from von to 2 in steps of 1; the
    // messages and graphs before are cleared.
    void ortslinieEingeben(const char* familie, const char* art = "RadioButtonExtrempunkte",
                           const char* von = "-2")
    {
        menuePunkt("Ortslinie");
        w<QRadioButton>(art)->click();
        w<TLabeledEdit>("LabeledEditEingabeParameterFunktion")->setText(QString::fromUtf8(familie));
        auto* g = w<TStringGrid>("StringGridOrtslinie");
        g->setCells(1, 1, QString::fromUtf8(von));
        g->setCells(2, 1, QStringLiteral("2"));
        g->setCells(3, 1, QStringLiteral("1"));
        recorder.meldungen.clear();
        plotter.graphListe.clear();
    }

    TAnalysisMethoden analysis;
    TFormPlotter2D plotter;
};
