// Build tool: paints the explanation pictures of the circle parts and
// writes them as ring.jpg, sektor.jpg, segment.jpg and zone.jpg into the
// folder given on the command line. Text needs a QGuiApplication; the
// build runs it on the offscreen platform.

#include "planimetry/ui/erklaerBilder.h"

#include <QGuiApplication>
#include <QString>

#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "Aufruf: " << argv[0] << " ZIELORDNER\n";
        return 2;
    }
    std::string fehler;
    if (!erklaerBilderSchreiben(QString::fromLocal8Bit(argv[1]), fehler)) {
        std::cerr << fehler << '\n';
        return 1;
    }
    return 0;
}
