/*
 * Creates Qt controls in their starting state. Each builder passes the new widget through benannt,
 * which sets the object name and hands the same pointer back, then applies the remaining settings.
 * No state is kept between calls. A parent passed in owns the control; box makes one without a
 * parent, which belongs to the caller until zeichenGruppe takes it over.
 */
#include "platform/ui/steuerelemente.h"

#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/memoZeilen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace steuerelemente {

QGroupBox* gruppe(QWidget* parent, const char* name, const QString& titel)
{
    return benannt(new QGroupBox(titel, parent), name);
}

QCheckBox* ankreuzen(QWidget* parent, const char* name, const QString& text, bool an)
{
    auto* c = benannt(new QCheckBox(text, parent), name);
    c->setChecked(an);
    return c;
}

QCheckBox* box(const char* name, const QString& text, bool an)
{
    return ankreuzen(nullptr, name, text, an);
}

QGroupBox* zeichenGruppe(QWidget* parent, const char* name, std::initializer_list<QCheckBox*> boxen)
{
    auto* g = gruppe(parent, name, QStringLiteral("Zeichnen Auswahl"));
    auto* spalte = new QVBoxLayout(g);
    for (QCheckBox* c : boxen) {
        // The group becomes the owner here; the order of the list is the order from top to bottom.
        c->setParent(g);
        spalte->addWidget(c);
    }
    return g;
}

QPlainTextEdit* memo(QWidget* parent, const char* name)
{
    auto* m = benannt(new QPlainTextEdit(parent), name);
    memoUmbruchSetzen(m);
    return m;
}

TSpinEdit* spin(QWidget* parent, const char* name, int min, int max, int wert)
{
    auto* s = benannt(new TSpinEdit(parent), name);
    // The bounds go in before the value, because setValue holds it within them: for a range of 0
    // to 500, a value of 200 set first would be cut to the default maximum of 100.
    s->setMinValue(min);
    s->setMaxValue(max);
    s->setValue(wert);
    return s;
}

TLabeledEdit* edit(QWidget* parent, const char* name, const QString& beschriftung, const QString& text,
                   bool nurLesen)
{
    auto* e = benannt(new TLabeledEdit(beschriftung, parent), name);
    e->setText(text);
    e->edit()->setReadOnly(nurLesen);
    return e;
}

QScrollBar* balken(QWidget* parent, const char* name, int max, int position, const QString& hinweis)
{
    auto* b = benannt(new QScrollBar(Qt::Horizontal, parent), name);
    // The range comes first here too: a new scroll bar ends at 99 and would clip a larger
    // position.
    b->setRange(0, max);
    b->setValue(position);
    b->setToolTip(hinweis);
    return b;
}

QLabel* beschriftung(QWidget* parent, const char* name, const QString& text)
{
    return benannt(new QLabel(text, parent), name);
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& text, bool an)
{
    auto* r = benannt(new QRadioButton(text, parent), name);
    r->setChecked(an);
    return r;
}

QPushButton* knopf(QWidget* parent, const char* name, const QString& text, bool aktiv)
{
    auto* b = benannt(new QPushButton(text, parent), name);
    b->setEnabled(aktiv);
    return b;
}

} // namespace steuerelemente
