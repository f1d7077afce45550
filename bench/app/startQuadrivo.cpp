// Starts like the program does (application, all windows in start-up
// order, the main window shown) and ends once the main window is on screen.
#include "app/Main.h"
#include "app/Programm.h"
#include "fensterZeigen.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TProgrammFenster fenster;
    return zeigenUndBeenden(fenster.hauptfenster());
}
