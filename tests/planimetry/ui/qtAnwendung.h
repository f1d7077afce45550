#pragma once

#include <QApplication>

// The one application of the test program, created on first use. A
// QApplication, so that the tab's widgets and the sketches' text both work.
inline void qtAnwendung()
{
    static int argc = 1;
    static char name[] = "test_planimetry_ui";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}
