/*
 * Builds Qt controls that get their object name through benannt and belong to the given parent
 * widget, which deletes them.
 */
#include "platform/ui/ansichtsSteuerelemente.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace ansichtsSteuerelemente {

QPushButton* knopf(QWidget* parent, const char* name, const QString& text, const QString& hinweis)
{
    auto* b = benannt(new QPushButton(text, parent), name);
    // Without a hint the button's tool tip is left untouched.
    if (!hinweis.isEmpty())
        b->setToolTip(hinweis);
    return b;
}

QToolButton* schnellKnopf(QWidget* parent, const char* name, const QString& text, const QString& hinweis)
{
    auto* b = benannt(new QToolButton(parent), name);
    b->setText(text);
    b->setToolTip(hinweis);
    b->setMinimumSize(28, 24);
    return b;
}

QToolButton* pfeilKnopf(QWidget* parent, const char* name, Qt::ArrowType pfeil, const QString& hinweis)
{
    // Name, hint and minimum size come from schnellKnopf; the text stays empty because the arrow
    // takes its place.
    auto* b = schnellKnopf(parent, name, QString(), hinweis);
    b->setArrowType(pfeil);
    return b;
}

QLineEdit* ecke(QWidget* parent, const char* name)
{
    auto* e = benannt(new QLineEdit(QStringLiteral("0"), parent), name);
    e->setMinimumWidth(120);
    return e;
}

} // namespace ansichtsSteuerelemente
