#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

// Shows the window and returns as soon as the display has exposed it
// (at most 10 s); the exit status tells whether it was shown.
inline int zeigenUndBeenden(QWidget& fenster)
{
    fenster.show();
    QElapsedTimer uhr;
    uhr.start();
    while (!(fenster.windowHandle() && fenster.windowHandle()->isExposed())) {
        if (uhr.elapsed() > 10000)
            return 1;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return 0;
}
