// The reference: a minimal Qt program showing one empty main window.
#include "fensterZeigen.h"

#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.resize(1265, 784);
    return zeigenUndBeenden(fenster);
}
