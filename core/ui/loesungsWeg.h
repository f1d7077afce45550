#pragma once

class QPlainTextEdit;
class QWidget;
class TListe;

// Shows the lines of a worked solution, first to last, as plain text, and
// scrolls the memo to its first line; the list's cursor ends behind the
// last line. An element that is no text line shows as an empty line.
void loesungsWegAusgabe(QPlainTextEdit* memo, TListe& l);

// A read-only output memo named name. Its lines do not wrap, so that no
// formula or number is broken; the memo scrolls sideways instead.
QPlainTextEdit* ausgabeMemo(QWidget* parent, const char* name);

// Scrolls a memo back to its first line after it has been filled.
void memoAnfangZeigen(QPlainTextEdit* memo);
// "Drucken" of a memo: the printer set-up dialog and, when confirmed, the
// memo's lines as printed text lines.
void memoDrucken(const QPlainTextEdit* memo);
