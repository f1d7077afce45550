#pragma once

#include <QApplication>

// The one application of the test program, created on first use.
inline void qtAnwendung()
{
    static int argc = 1;
    static char name[] = "test_stochastics_ui";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}
