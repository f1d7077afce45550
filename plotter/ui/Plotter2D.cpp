#include "plotter/ui/Plotter2D.h"

TFormPlotter2D* FormPlotter2D = nullptr;

TFormPlotter2D::TFormPlotter2D(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormPlotter2D"));
    setWindowTitle(QStringLiteral("2D-Plotter"));
}

TFormPlotter2D::~TFormPlotter2D() = default;
