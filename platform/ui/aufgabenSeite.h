#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QToolButton>
#include <QStyle>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QToolButton;

// The frame of a task tab: the bold task label with the speed buttons
// beside it on top, the tab's content area in the middle and its buttons
// in a row at the bottom. A tab class derives from it and fills inhalt().
//
// A tab class builds its controls in inhaltErstellen(), which runs once,
// when the tab is first shown or when inhaltAufbauen() is called (a menu
// item arranging the tab calls it first); until then the tab is only its
// frame, so that a window with many tabs starts quickly.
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

    // Calls the tab's handler on every click of the button (T is the tab's
    // own class).
    template <class T>
    void beimKlick(QAbstractButton* knopf, void (T::*handler)())
    {
        T* tab = static_cast<T*>(this);
        connect(knopf, &QAbstractButton::clicked, this, [tab, handler] { (tab->*handler)(); });
    }

    // Builds the tab's controls unless they stand already.
    void inhaltAufbauen();
    bool inhaltAufgebaut() const { return aufgebaut; }
    // True while inhaltErstellen() runs: the tab's fresh controls are set
    // up, and nothing outside the tab is to be touched.
    bool imAufbau() const { return aufbauLaeuft; }

    // Runs schritt on the tab's controls: at once when they stand, else
    // right after they are built, so that a tab is not built for a setting
    // it may never show. A step given again under the same name before the
    // tab is built replaces the earlier one.
    void nachAufbau(const char* name, std::function<void()> schritt);

    // Builds the controls before the tab becomes visible for the first time.
    void setVisible(bool visible) override;

protected:
    // The tab's own controls; run once by inhaltAufbauen().
    virtual void inhaltErstellen() {}

private:
    bool aufgebaut = false;
    bool aufbauLaeuft = false;
    QLabel* label = nullptr;
    QHBoxLayout* kopf = nullptr;
    QWidget* inhaltsBereich = nullptr;
    QHBoxLayout* knoepfe = nullptr;
    // The speed buttons made before the tab was built, with their icons.
    std::vector<std::pair<QPointer<QToolButton>, QStyle::StandardPixmap>> offeneBilder;
    // The steps waiting for the controls, by name.
    std::vector<std::pair<const char*, std::function<void()>>> offeneSchritte;
};
