#pragma once

// The analysis tab on its own, without the main window: what it needs of
// the window comes through a recording stand-in; the controller, the tasks
// and the plotter window are the real ones.

#include "calculus/analysisUnit.h"
#include "calculus/calcUnit.h"
#include "calculus/diffUnit.h"
#include "calculus/ui/analysisTab.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "plotter/ui/Plotter2D.h"
#include "tests/core/ui/tabUmgebungProtokoll.h"
#include "tests/platform/ui/qtAnwendung.h"
#include "tests/platform/ui/tabBedienung.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A recorder that lets a test act while a search processes events.
class TDiensteMitEreignis : public TDiensteRecorder {
public:
    std::function<void()> beimVerarbeiten;
    void nachrichtenVerarbeiten() override
    {
        TDiensteRecorder::nachrichtenVerarbeiten();
        if (beimVerarbeiten)
            beimVerarbeiten();
    }
};

class AnalysisTabTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtAnwendung(); }

    void SetUp() override
    {
        vorher = installiereDienste(&recorder);
        tab.bereicheSetzen(&methoden, &aufgaben);
        tab.fensterSetzen(&plotter, nullptr);
        tab.menueFuellen(&menue);
    }
    void TearDown() override
    {
        installiereDienste(vorher);
        plotter.hide();
    }

    QAction* aktion(const char* name)
    {
        return menue.findChild<QAction*>(QLatin1String(name));
    }
    // The user's actions, by objectName.
    void menuePunkt(const char* name)
    {
        QAction* a = aktion(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    void tippen(const char* name, const std::string& text) { tabBedienung::tippen(tab, name, text); }
    void klick(const char* name) { tabBedienung::klick(tab, name); }
    std::string feld(const char* name) const { return tabBedienung::feld(tab, name); }
    std::string beschriftung(const char* name) const
    {
        auto* e = tab.findChild<TLabeledEdit*>(QLatin1String(name));
        return e != nullptr ? e->editLabel()->text().toStdString() : std::string("<fehlt>");
    }
    std::vector<std::string> zeilen(const char* memoName) const { return tabBedienung::zeilen(tab, memoName); }
    bool sichtbar(const char* name) const
    {
        auto* w = tab.findChild<QWidget*>(QLatin1String(name));
        return w != nullptr && w->isVisibleTo(&tab);
    }
    TStringGrid* gitter(const char* name) const { return tab.findChild<TStringGrid*>(QLatin1String(name)); }
    // The first row of the parameter grid of a family or a fit: from, to
    // and step of its parameter.
    void parameterZeile(const char* von, const char* bis, const char* schritt)
    {
        TStringGrid* g = gitter("StringGridParameter");
        g->setCells(1, 1, QString::fromUtf8(von));
        g->setCells(2, 1, QString::fromUtf8(bis));
        g->setCells(3, 1, QString::fromUtf8(schritt));
    }
    std::string zelle(const char* name, int spalte, int zeile) const
    {
        return gitter(name)->cells(spalte, zeile).toStdString();
    }

    TDiensteMitEreignis recorder;
    TDienste* vorher = nullptr;
    TAnalysisMethoden methoden;
    TCalculator aufgaben;
    TTabUmgebungProtokoll umgebung;
    TFormPlotter2D plotter;
    QMenu menue;
    TAnalysisTab tab{umgebung};
};
