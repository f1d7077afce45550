#pragma once

#include <QStyle>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QToolButton;

// The frame of a task tab: the bold task label with the speed buttons
// beside it on top, the tab's content area in the middle and its buttons
// in a row at the bottom. A tab class derives from it and fills inhalt().
class TAufgabenSeite : public QWidget {
    Q_OBJECT
public:
    // name is the tab's object name, labelName that of its task label,
    // which reads "Bitte Menüpunkt auswählen" until a task is chosen.
    TAufgabenSeite(const char* name, const char* labelName, QWidget* parent = nullptr);

    QLabel* aufgabenLabel() const { return label; }
    QWidget* inhalt() const { return inhaltsBereich; }

    // A speed button in the head, after the task label and the buttons
    // before it.
    QToolButton* schnellKnopf(const char* name, QStyle::StandardPixmap bild, const QString& hinweis);
    // A button in the bottom row, after the ones before it; disabled until
    // a task is chosen.
    QPushButton* tabKnopf(const char* name, const QString& text);

private:
    QLabel* label = nullptr;
    QHBoxLayout* kopf = nullptr;
    QWidget* inhaltsBereich = nullptr;
    QHBoxLayout* knoepfe = nullptr;
};
