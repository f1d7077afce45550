#pragma once

// What a test does on a tab as its user does, by the controls' object
// names: type into a labelled edit, click a button, read an edit and the
// lines of a memo.

#include "platform/ui/labelededit.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabBedienung {

inline void tippen(QWidget& tab, const char* name, const std::string& text)
{
    auto* e = tab.findChild<TLabeledEdit*>(QLatin1String(name));
    ASSERT_NE(e, nullptr) << name;
    e->edit()->setText(QString::fromStdString(text));
}

inline void klick(QWidget& tab, const char* name)
{
    auto* b = tab.findChild<QAbstractButton*>(QLatin1String(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

inline std::string feld(const QWidget& tab, const char* name)
{
    auto* e = tab.findChild<TLabeledEdit*>(QLatin1String(name));
    return e != nullptr ? e->text().toStdString() : std::string("<fehlt>");
}

inline std::vector<std::string> zeilen(const QWidget& tab, const char* memoName)
{
    std::vector<std::string> z;
    auto* m = tab.findChild<QPlainTextEdit*>(QLatin1String(memoName));
    if (m == nullptr || m->toPlainText().isEmpty())
        return z;
    for (const QString& s : m->toPlainText().split(QLatin1Char('\n')))
        z.push_back(s.toStdString());
    return z;
}

} // namespace tabBedienung
