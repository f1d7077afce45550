#include "app/Main.h"
#include "app/Programm.h"
#include "core/baseClss.h"
#include "core/listClss.h"
#include "core/treeclss.h"
#include "graphs/graphclss.h"
#include "linalg2d/stichprobenDaten.h"
#include "platform/ui/qtservices.h"

#include <QApplication>

// The main block: the application with Qt's German dialog texts and its
// services, the windows in start-up order, the event loop.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installiereQtDienste();
    qtTexteDeutschLaden();
    registriereBasisKlassen();
    registriereListenKlassen();
    registriereBaumKlassen();
    registriereGraphKlassen();
    registriereStichprobenKlassen();

    TProgrammFenster fenster;
    fenster.hauptfenster().show();
    return QApplication::exec();
}
