#pragma once

class QString;
class TLabeledEdit;

// True, with the message "Der Term darf nicht =,< oder > enthalten", when s
// holds "=", "<" or ">": the edit gets the focus and the offending
// character is selected with its neighbours. False without a message
// otherwise.
bool enthaeltRelationsZeichen(const QString& s, TLabeledEdit* labEdit);
