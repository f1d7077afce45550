#pragma once

class QTextEdit;
class TListe;

// Appends a worked solution to the rich edit of a geometry tab: an empty
// line, the heading "Erläuterung des Lösungsweges:" and every line of the
// list; a line that begins with "&" is a heading, written without the "&"
// in red, bold, size 12, any other line in black, regular, size 10 (an
// empty line keeps the style of the line before). The edit is scrolled to
// its first line.
void loesungswegZeigen(QTextEdit* richEdit, TListe& l);
