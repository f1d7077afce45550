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

// The number of lines the memo holds (an empty memo holds none, one whose
// empty first line is marked holds that line).
int memoZeilenZahl(QPlainTextEdit* memo);

// Whether a line of the memo from line ab (counted from 0) on shows a value
// under 0,01 with its significant digits ("0,00123", "2,5*10^(-9)"), as the
// reports with two decimals write a value that the decimals would show as 0.
bool memoZeigtZiffernUnterHundertstel(QPlainTextEdit* memo, int ab);

// A report with two decimals has written its lines; kopf is the number of
// the line below its heading line that states the decimals, which follows
// the line naming the figure. Where the report's lines show a value with
// its digits instead, a line that says so goes in as line kopf, lest the
// heading be false.
void ziffernHinweisEinfuegen(QPlainTextEdit* memo, int kopf);

// Inserts zeile as line nummer (counted from 0) of the memo; the lines from
// there on move down. A nummer past the end appends it.
void memoZeileEinfuegen(QPlainTextEdit* memo, int nummer, const QString& zeile);
