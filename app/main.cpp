#include "app/Main.h"
#include "app/Programm.h"
#include "platform/ui/qtservices.h"

#include <QApplication>

// The main block: the application with Qt's German dialog texts and its
// services, the registered classes, the main window (the other windows
// are made when first needed), the event loop.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installiereQtDienste();
    qtTexteDeutschLaden();
    programmKlassenRegistrieren();

    TProgrammFenster fenster;
    fenster.hauptfenster().show();
    return QApplication::exec();
}
