#include "app/Main.h"
#include "app/Programm.h"

#include <QApplication>

// The main block: the application, the windows in start-up order, the
// event loop.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TProgrammFenster fenster;
    fenster.hauptfenster().show();
    return QApplication::exec();
}
