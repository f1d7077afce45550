/*
 * Sets up a tab's frame at once but postpones its controls until the tab is first shown or
 * inhaltAufbauen() is called. Icons and steps requested before then wait in two lists and are
 * worked off after inhaltErstellen() returns, icons first. The flags aufgebaut and aufbauLaeuft
 * decide whether a request is queued or carried out at once.
 */
#include "platform/ui/aufgabenSeite.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

TAufgabenSeite::TAufgabenSeite(const char* name, const char* labelName, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(name));
    auto* spalte = new QVBoxLayout(this);
    kopf = new QHBoxLayout;
    label = new QLabel(QStringLiteral("Bitte Menüpunkt auswählen"), this);
    label->setObjectName(QLatin1String(labelName));
    QFont fett = label->font();
    fett.setBold(true);
    label->setFont(fett);
    kopf->addWidget(label, 1);
    spalte->addLayout(kopf);
    inhaltsBereich = new QWidget(this);
    spalte->addWidget(inhaltsBereich, 1);
    knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    spalte->addLayout(knoepfe);
}

QToolButton* TAufgabenSeite::schnellKnopf(const char* name, QStyle::StandardPixmap bild,
                                          const QString& hinweis)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    // The style's icons are loaded when the tab is built, not at start.
    if (aufgebaut)
        b->setIcon(style()->standardIcon(bild));
    else
        offeneBilder.emplace_back(b, bild);
    b->setToolTip(hinweis);
    b->setAutoRaise(true);
    kopf->addWidget(b);
    return b;
}

QPushButton* TAufgabenSeite::tabKnopf(const char* name, const QString& text)
{
    auto* b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    b->setEnabled(false);
    // The stretch stays the last item, so count() - 1 is the place just before it: with two
    // buttons count() is 3 and the new one goes in at index 2.
    knoepfe->insertWidget(knoepfe->count() - 1, b);
    return b;
}

void TAufgabenSeite::inhaltAufbauen()
{
    if (aufgebaut)
        return;
    // Set first: a tab that shows or arranges itself while it builds does
    // not start over.
    aufgebaut = true;
    aufbauLaeuft = true;
    inhaltErstellen();
    aufbauLaeuft = false;
    // A button deleted before the build has left a null QPointer and is skipped.
    for (const auto& [knopf, bild] : offeneBilder)
        if (knopf)
            knopf->setIcon(style()->standardIcon(bild));
    offeneBilder.clear();
    const auto schritte = std::move(offeneSchritte);
    offeneSchritte.clear();
    for (const auto& [name, schritt] : schritte)
        schritt();
}

void TAufgabenSeite::nachAufbau(const char* name, std::function<void()> schritt)
{
    // While inhaltErstellen() runs, some controls may not exist yet, so a step given then is
    // queued too.
    if (aufgebaut && !aufbauLaeuft) {
        schritt();
        return;
    }
    for (auto& [n, s] : offeneSchritte)
        if (std::strcmp(n, name) == 0) {
            // The replacement keeps the place of the earlier step in the running order.
            s = std::move(schritt);
            return;
        }
    // Only the pointer is stored, so name must stay valid until the build, as a string literal
    // does.
    offeneSchritte.emplace_back(name, std::move(schritt));
}

void TAufgabenSeite::setVisible(bool visible)
{
    if (visible)
        inhaltAufbauen();
    QWidget::setVisible(visible);
}
