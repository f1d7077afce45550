/*
 * Stacks the caption over the edit without outer margins and directs the keyboard focus to the
 * edit.
 */
#include "platform/ui/labelededit.h"

#include <QLabel>
#include <QVBoxLayout>

TLabeledEdit::TLabeledEdit(const QString& beschriftung, QWidget* parent)
    : QWidget(parent), label(new QLabel(beschriftung, this)), zeile(new QLineEdit(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(label);
    layout->addWidget(zeile);
    // A mnemonic in the caption focuses the edit.
    label->setBuddy(zeile);
    setFocusProxy(zeile);
}
