#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow hauptfenster;
    hauptfenster.setObjectName(QStringLiteral("Form1"));
    hauptfenster.setWindowTitle(QStringLiteral("Quadrivo"));
    hauptfenster.resize(1000, 700);
    hauptfenster.show();
    return app.exec();
}
