#include "platform/ui/memoZeilen.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace {

// The user state of the only block of an empty memo that stands for one
// empty line already written.
constexpr int leereErsteZeile = 1;

}  // namespace

void memoUmbruchSetzen(QPlainTextEdit* memo)
{
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WordWrap);
}

void memoZeileAnhaengen(QPlainTextEdit* memo, const QString& zeile)
{
    QTextDocument* d = memo->document();
    if (!d->isEmpty()) {
        memo->appendPlainText(zeile);
        return;
    }
    QTextBlock erste = d->firstBlock();
    if (erste.userState() != leereErsteZeile) {
        if (zeile.isEmpty())
            erste.setUserState(leereErsteZeile);
        else
            memo->appendPlainText(zeile);
        return;
    }
    // The empty first line stays; the new line goes below it.
    QTextCursor c(d);
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    c.insertText(zeile);
}
