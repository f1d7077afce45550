/*
 * Moves worked solutions between a list, a plain-text memo and the printer. Filling joins the
 * list's elements with line breaks into one text, and printing splits the memo's current text at
 * the same breaks, so the printer gets what the memo holds and not the list.
 */
#include "core/ui/loesungsWeg.h"

#include "core/baseClss.h"
#include "core/Utils.h"
#include "core/listClss.h"
#include "platform/services.h"
#include "platform/ui/memoZeilen.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextCursor>

void loesungsWegAusgabe(QPlainTextEdit* memo, TListe& l)
{
    memo->clear();
    QStringList zeilen;
    l.reset();
    while (!l.endpos()) {
        if (const auto* zeile = dynamic_cast<const TString*>(l.getElem()))
            zeilen.push_back(QString::fromStdString(zeile->getValue()));
        else
            zeilen.push_back(QString());
        l.advance();
    }
    memo->setPlainText(zeilen.join(QLatin1Char('\n')));
    memoAnfangZeigen(memo);
}

QPlainTextEdit* ausgabeMemo(QWidget* parent, const char* name)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    memoUmbruchSetzen(memo);
    return memo;
}

void memoAnfangZeigen(QPlainTextEdit* memo)
{
    memo->moveCursor(QTextCursor::Start);
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->minimum());
    memo->horizontalScrollBar()->setValue(memo->horizontalScrollBar()->minimum());
}

void memoDrucken(const QPlainTextEdit* memo)
{
    if (!dienste().druckerEinrichten())
        return;
    std::vector<std::string> zeilen;
    const QString text = memo->toPlainText();
    // Splitting an empty string would still give one empty piece; with this test an empty memo
    // hands zeilenDrucken an empty vector instead of one blank line.
    if (!text.isEmpty())
        for (const QString& z : text.split(QLatin1Char('\n')))
            zeilen.push_back(z.toStdString());
    zeilenDrucken(zeilen);
}
