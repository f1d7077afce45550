#pragma once

#include "platform/ui/steuerelemente.h"

#include <QString>
#include <qnamespace.h>

class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

// The controls that the two view windows, the drawing sheet and the
// plotter, build alike: push buttons with a hint, the small tool buttons
// of zoom and pan, arrow buttons, radio buttons and the corner edits of a
// typed window. Each control gets its object name.
namespace ansichtsSteuerelemente {

using steuerelemente::benannt;
using steuerelemente::radio;

// A push button; the hint, when given, is its tool tip.
QPushButton* knopf(QWidget* parent, const char* name, const QString& text, const QString& hinweis = {});

// A small tool button of at least 28 x 24 pixels with its hint.
QToolButton* schnellKnopf(QWidget* parent, const char* name, const QString& text, const QString& hinweis);

// A small tool button that shows an arrow instead of a text.
QToolButton* pfeilKnopf(QWidget* parent, const char* name, Qt::ArrowType pfeil, const QString& hinweis);

// An edit of one corner of a typed window, holding "0" at first.
QLineEdit* ecke(QWidget* parent, const char* name);

} // namespace ansichtsSteuerelemente
