// The reference: a minimal Qt program showing one empty main window of the
// program's size (ended at its first painted frame by ersterBild.cpp).
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.resize(1265, 784);
    fenster.show();
    return QApplication::exec();
}
