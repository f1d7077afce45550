#include "graphs/ui/BaumFormular.h"

TFormBaum* FormBaum = nullptr;

TFormBaum::TFormBaum(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormBaum"));
    setWindowTitle(QStringLiteral("Wahrscheinlichkeitsbaum/Übergangsgraph: Erzeugung und Prüfung "));
}

TFormBaum::~TFormBaum() = default;
