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
    void tippen(const char* name, const std::string& text)
    {
        auto* e = tab.findChild<TLabeledEdit*>(QLatin1String(name));
        ASSERT_NE(e, nullptr) << name;
        e->edit()->setText(QString::fromStdString(text));
    }
    void klick(const char* name)
    {
        auto* b = tab.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    std::string feld(const char* name) const
    {
        auto* e = tab.findChild<TLabeledEdit*>(QLatin1String(name));
        return e != nullptr ? e->text().toStdString() : std::string("<fehlt>");
    }
    std::vector<std::string> zeilen(const char* memoName) const
    {
        std::vector<std::string> z;
        auto* m = tab.findChild<QPlainTextEdit*>(QLatin1String(memoName));
        if (m == nullptr || m->toPlainText().isEmpty())
            return z;
        for (const QString& s : m->toPlainText().split(QLatin1Char('\n')))
            z.push_back(s.toStdString());
        return z;
    }
    QPushButton* knopf(const char* name) const { return tab.findChild<QPushButton*>(QLatin1String(name)); }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TAlgebraMethoden methoden;
    TCalculator aufgaben;
    TAlgebraUmgebungProtokoll umgebung;
    QMenu menue;
    TAlgebraTab tab{umgebung};
};
