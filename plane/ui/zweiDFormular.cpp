#include "plane/ui/zweiDFormular.h"

TForm2D* Form2D = nullptr;

TForm2D::TForm2D(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form2D"));
    setWindowTitle(QStringLiteral("Geometrie-Zeichenblatt"));
}

TForm2D::~TForm2D() = default;
