#include "core/ui/loesungsWeg.h"

#include "core/baseClss.h"
#include "core/Utils.h"
#include "core/listClss.h"
#include "platform/services.h"
#include "platform/ui/memoZeilen.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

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
    if (!text.isEmpty())
        for (const QString& z : text.split(QLatin1Char('\n')))
            zeilen.push_back(z.toStdString());
    zeilenDrucken(zeilen);
}

void loesungswegZeigen(QTextEdit* richEdit, TListe& l)
{
    QTextCharFormat kopf;
    kopf.setFontPointSize(12);
    kopf.setFontWeight(QFont::Bold);
    kopf.setForeground(Qt::red);
    QTextCharFormat normal;
    normal.setFontPointSize(10);
    normal.setFontWeight(QFont::Normal);
    normal.setForeground(Qt::black);
    QTextCursor c(richEdit->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat letzte = normal;
    bool erste = richEdit->document()->isEmpty();
    const auto zeileAnfuegen = [&](const QString& text, const QTextCharFormat& f) {
        if (!erste)
            c.insertBlock();
        erste = false;
        c.setCharFormat(f);
        c.insertText(text, f);
    };
    zeileAnfuegen(QString(), normal);
    zeileAnfuegen(QStringLiteral("Erläuterung des Lösungsweges:"), kopf);
    letzte = kopf;
    for (l.reset(); !l.endpos(); l.advance()) {
        const auto* s = dynamic_cast<const TString*>(l.getElem());
        const std::string z = s ? s->getValue() : std::string();
        if (z.empty()) {
            zeileAnfuegen(QString(), letzte);
        } else if (z[0] == '&') {
            zeileAnfuegen(QString::fromStdString(z.substr(1)), kopf);
            letzte = kopf;
        } else {
            zeileAnfuegen(QString::fromStdString(z), normal);
            letzte = normal;
        }
    }
    richEdit->moveCursor(QTextCursor::Start);
}
