#include "view3d/ui/dreiDFormular.h"

TForm3D* Form3D = nullptr;

TForm3D::TForm3D(QWidget* parent) : QWidget(parent, Qt::Window), szene(std::make_unique<T3DGeometrie>())
{
    setObjectName(QStringLiteral("Form3D"));
    setWindowTitle(QStringLiteral("3D - Zeichnung (bei Bewegung des Betrachters)"));
    geometrie3D = szene.get();
}

TForm3D::~TForm3D() = default;
