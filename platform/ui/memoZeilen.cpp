#include "platform/ui/memoZeilen.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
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

int memoZeilenZahl(QPlainTextEdit* memo)
{
    QTextDocument* d = memo->document();
    if (d->isEmpty())
        return d->firstBlock().userState() == leereErsteZeile ? 1 : 0;
    return d->blockCount();
}

bool memoZeigtZiffernUnterHundertstel(QPlainTextEdit* memo, int ab)
{
    // A number with two decimals never has a digit after "0,00" nor a
    // negative power of ten: these are the digits of a small value.
    static const QRegularExpression ziffern(QStringLiteral("0,00[0-9]|10\\^\\(-"));
    for (QTextBlock b = memo->document()->findBlockByNumber(ab < 0 ? 0 : ab); b.isValid(); b = b.next())
        if (b.text().contains(ziffern))
            return true;
    return false;
}

void memoZeileEinfuegen(QPlainTextEdit* memo, int nummer, const QString& zeile)
{
    QTextDocument* d = memo->document();
    if (nummer >= memoZeilenZahl(memo)) {
        memoZeileAnhaengen(memo, zeile);
        return;
    }
    // Before line nummer: a new block at its start takes the text, the old
    // line moves down.
    QTextCursor c(d->findBlockByNumber(nummer < 0 ? 0 : nummer));
    c.movePosition(QTextCursor::StartOfBlock);
    c.insertText(zeile);
    c.insertBlock();
}

void ziffernHinweisEinfuegen(QPlainTextEdit* memo, int kopf)
{
    if (memoZeigtZiffernUnterHundertstel(memo, kopf - 2))
        memoZeileEinfuegen(memo, kopf, QStringLiteral("Werte, die dabei 0 ergäben, mit 3 gültigen Ziffern"));
}
