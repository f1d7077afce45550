#pragma once

#include "app/Main.h"
#include "app/Programm.h"
#include "linalg2d/ui/matrixTab.h"
#include "planimetry/ui/planimetrieTab.h"
#include "stochastics/ui/stochastikTab.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

// Ends the application after the last test, as the program's own ends with
// main: its destructor stops the thread pools that drawing a scaled picture
// starts, so that no worker thread is still running when the process exits.
class AnwendungsEnde : public ::testing::Environment {
public:
    void TearDown() override { delete QApplication::instance(); }
};

// Creates the application once per test program and the program's windows
// afresh for every test, as the start-up does.
class ProgrammTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_app_ui";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) {
            new QApplication(argc, argv);
            ::testing::AddGlobalTestEnvironment(new AnwendungsEnde);
        }
    }

    void SetUp() override { fenster = std::make_unique<TProgrammFenster>(); }
    void TearDown() override { fenster.reset(); }

    TForm1& form() { return fenster->hauptfenster(); }

    // Brings a tab to the front as a click on its tab does; a tab builds its
    // controls when first shown.
    void zeigen(QWidget* seite) { form().PageControl->setCurrentWidget(seite); }

    template <class T>
    T* finde(const char* name)
    {
        T* w = form().findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    std::unique_ptr<TProgrammFenster> fenster;
};
