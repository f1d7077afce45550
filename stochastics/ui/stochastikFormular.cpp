#include "stochastics/ui/stochastikFormular.h"

TFormStochastik* FormStochastik = nullptr;

TFormStochastik::TFormStochastik(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormStochastik"));
    setWindowTitle(QStringLiteral("Stochastik-Demonstrationen"));
}

TFormStochastik::~TFormStochastik() = default;
