#pragma once

#include <QLatin1String>
#include <QString>

#include <initializer_list>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;
class TLabeledEdit;
class TSpinEdit;

// Small builders for the controls of a tab's layout: each creates one
// control under its object name and sets the few properties the layouts
// give it.
namespace steuerelemente {

template <class T>
T* benannt(T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

template <class T>
T* benannt(T* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

QGroupBox* gruppe(QWidget* parent, const char* name, const QString& titel);

QCheckBox* ankreuzen(QWidget* parent, const char* name, const QString& text, bool an = false);

// A check box without a parent yet, to be placed by zeichenGruppe.
QCheckBox* box(const char* name, const QString& text, bool an = false);

// A drawing-option group "Zeichnen Auswahl": its check boxes one below the
// other.
QGroupBox* zeichenGruppe(QWidget* parent, const char* name, std::initializer_list<QCheckBox*> boxen);

QPlainTextEdit* memo(QWidget* parent, const char* name);

TSpinEdit* spin(QWidget* parent, const char* name, int min, int max, int wert);

TLabeledEdit* edit(QWidget* parent, const char* name, const QString& beschriftung, const QString& text,
                   bool nurLesen = false);

// A horizontal scroll bar over 0 … max.
QScrollBar* balken(QWidget* parent, const char* name, int max, int position, const QString& hinweis);

QLabel* beschriftung(QWidget* parent, const char* name, const QString& text);

QRadioButton* radio(QWidget* parent, const char* name, const QString& text, bool an = false);

QPushButton* knopf(QWidget* parent, const char* name, const QString& text, bool aktiv = true);

} // namespace steuerelemente
