#pragma once

#include <QApplication>

// The one application of a test program, created on first use. A
// QApplication, so that widgets and the sketches' text both work.
inline void qtAnwendung()
{
    static int argc = 1;
    static char name[] = "quadrivo_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}
