#pragma once

class QPlainTextEdit;
class QString;

// The output memos: how their lines wrap and how a line is added.

// Long lines wrap at the memo's width, at word boundaries only (never
// inside a number or a word, as the default wrapping does when a word does
// not fit); a word wider than the memo is scrolled to.
void memoUmbruchSetzen(QPlainTextEdit* memo);

// Adds the line at the end of the memo. Unlike appendPlainText it keeps an
// empty first line: appending an empty line to an empty memo changes
// nothing visible, so the memo marks it and the next line goes below it.
void memoZeileAnhaengen(QPlainTextEdit* memo, const QString& zeile);
