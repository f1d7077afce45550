/*
 * Writes a worked solution as styled blocks through a separate cursor at the end of the document,
 * so text already there stays and a second call adds its lines below.
 */
#include "core/ui/loesungswegRichEdit.h"

#include "core/baseClss.h"
#include "core/listClss.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <string>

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
    // An empty document already has one block, which takes the first line; inserting a block there
    // too would leave an extra blank line on top.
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
        // An empty line leaves letzte alone, so several in a row keep one style. A lone "&" is not
        // empty: it becomes a blank heading line and switches letzte to kopf.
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
