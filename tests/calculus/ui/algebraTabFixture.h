#pragma once

// The algebra tab on its own, without the main window: what it needs of
// the window comes through a recording stand-in; the controller and the
// tasks are the real ones.

#include "calculus/calcUnit.h"
#include "calculus/ui/algebraTab.h"
#include "platform/services.h"
#include "tests/core/ui/tabUmgebungProtokoll.h"
#include "platform/ui/labelededit.h"
#include "tests/platform/ui/qtAnwendung.h"
#include "tests/platform/ui/tabBedienung.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TAlgebraUmgebungProtokoll = TTabUmgebungProtokoll;

class AlgebraTabTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtAnwendung(); }

    void SetUp() override
    {
        vorher = installiereDienste(&recorder);
        tab.bereicheSetzen(&methoden, &aufgaben);
        tab.menueFuellen(&menue);
    }
    void TearDown() override { installiereDienste(vorher); }

    // The user's actions, by objectName.
    void menuePunkt(const char* name)
    {
        auto* a = menue.findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    void tippen(const char* name, const std::string& text) { tabBedienung::tippen(tab, name, text); }
    void klick(const char* name) { tabBedienung::klick(tab, name); }
    std::string feld(const char* name) const { return tabBedienung::feld(tab, name); }
    std::vector<std::string> zeilen(const char* memoName) const { return tabBedienung::zeilen(tab, memoName); }
    QPushButton* knopf(const char* name) const { return tab.findChild<QPushButton*>(QLatin1String(name)); }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TAlgebraMethoden methoden;
    TCalculator aufgaben;
    TAlgebraUmgebungProtokoll umgebung;
    QMenu menue;
    TAlgebraTab tab{umgebung};
};
