#include <QApplication>
#include <QMainWindow>

#include "core/baseClss.h"
#include "core/listClss.h"
#include "core/treeclss.h"
#include "platform/ui/qtservices.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installiereQtDienste();
    registriereBasisKlassen();
    registriereListenKlassen();
    registriereBaumKlassen();

    QMainWindow hauptfenster;
    hauptfenster.setObjectName(QStringLiteral("Form1"));
    hauptfenster.setWindowTitle(QStringLiteral("Quadrivo"));
    hauptfenster.resize(1000, 700);
    hauptfenster.show();
    return app.exec();
}
