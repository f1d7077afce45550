/*
 * Edits a whole number whose only store is the text of the line edit: value() parses it afresh and
 * limits it to minWert and maxWert. Typing is not restricted, so the text may be empty or out of
 * range for a while; spinEditKorrigieren() puts it right when the focus leaves. onChange follows
 * every change of the text, onExit the end of the input.
 */
#include "platform/ui/spinedit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <charconv>
#include <string>

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

QSize TSpinEdit::sizeHint() const
{
    ensurePolished();
    const QFontMetrics fm(fontMetrics());
    int breite = 0;
    // Either limit can be the wider one, as "-100" is against "99", so both are measured.
    for (const int grenze : {minWert, maxWert})
        breite = std::max(breite, fm.horizontalAdvance(QString::number(grenze) + QLatin1Char(' ')));
    breite += 2; // room for the cursor
    const QSize inhalt(breite, lineEdit()->sizeHint().height());
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, inhalt, this);
}

QSize TSpinEdit::minimumSizeHint() const
{
    return sizeHint();
}

bool TSpinEdit::textIstGanzeZahl(int& wert) const
{
    int zahl = 0;
    if (!textAlsGanzeZahl(zahl) || zahl < minWert || zahl > maxWert)
        return false;
    wert = zahl;
    return true;
}

bool TSpinEdit::textAlsGanzeZahl(int& wert) const
{
    const std::string s = text().trimmed().toStdString();
    if (s.empty())
        return false;
    const char* anfang = s.data();
    const char* ende = s.data() + s.size();
    // from_chars does not accept a leading plus sign, so it is skipped here.
    if (*anfang == '+')
        ++anfang;
    int zahl = 0;
    const auto [rest, fehler] = std::from_chars(anfang, ende, zahl);
    // The whole text must be used up: "12a" fails on rest, a number too large for int on fehler.
    // In both cases wert stays untouched.
    if (fehler != std::errc() || rest != ende)
        return false;
    wert = zahl;
    return true;
}

int TSpinEdit::value() const
{
    int wert = 0;
    // With limits 1 and 10 the text "25" gives 10 and "abc" gives 1; getippterWert() answers 25
    // and 1.
    return textAlsGanzeZahl(wert) ? begrenzt(wert) : minWert;
}

int TSpinEdit::getippterWert() const
{
    int wert = 0;
    return textAlsGanzeZahl(wert) ? wert : minWert;
}

int TSpinEdit::begrenzt(int v) const
{
    if (v < minWert)
        return minWert;
    if (v > maxWert)
        return maxWert;
    return v;
}

void TSpinEdit::setValue(int v)
{
    char puffer[16];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, begrenzt(v));
    setText(QString::fromLatin1(puffer, static_cast<int>(ende - puffer)));
}

void TSpinEdit::begrenzeAuf(int m)
{
    maxWert = m;
    // The unlimited number is compared, since value() already respects the new maxWert and would
    // hide that the text is too large.
    if (getippterWert() > m)
        setValue(m);
}

QString TSpinEdit::text() const
{
    return lineEdit()->text();
}

void TSpinEdit::setText(const QString& text)
{
    lineEdit()->setText(text);
}

void TSpinEdit::stepBy(int steps)
{
    // Computed in long long so that large steps cannot overflow before the clamp: 9 plus one step
    // of 5 with a maximum of 10 gives 14, then 10.
    const long long neu = static_cast<long long>(value()) + static_cast<long long>(steps) * schritt;
    setValue(static_cast<int>(std::clamp<long long>(neu, minWert, maxWert)));
}

QValidator::State TSpinEdit::validate(QString&, int&) const
{
    // Any text passes, so half-typed input is not blocked.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    StepEnabled moeglich = StepNone;
    const int v = value();
    if (v < maxWert)
        moeglich |= StepUpEnabled;
    if (v > minWert)
        moeglich |= StepDownEnabled;
    return moeglich;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusOutEvent(event);
    // A context menu of the edit takes the focus only for a moment; the
    // user goes on typing afterwards.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    // Corrected before onExit, so that its handler finds a valid number in the text.
    spinEditKorrigieren(this);
    if (onExit)
        onExit();
}

void spinEditKorrigieren(TSpinEdit* edit)
{
    if (!edit)
        return;
    const int wert = edit->value();
    int zahl = 0;
    // The text is rewritten only if its number differs: "007" stays as typed when 7 is within the
    // limits.
    if (!edit->textAlsGanzeZahl(zahl) || zahl != wert)
        edit->setValue(wert);
}
