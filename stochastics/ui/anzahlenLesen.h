#pragma once

// Reading the counts of a task from its spin edits. A spin edit corrects
// its text only when it is left, so "Berechne" can be reached (by a
// shortcut or the default button) while a count is empty, no number or
// out of range; a task reads its counts through anzahlenLesen instead of
// value().

#include <initializer_list>

class TSpinEdit;

// A count of a task: its spin edit, the name the message gives it, and
// where the value goes.
struct TAnzahlEingabe {
    TSpinEdit* edit;
    const char* name;
    int* wert;
};

// Reads every count as a whole number within its edit's limits. At the
// first that is not, shows "\"name\" muss eine ganze Zahl von a bis b
// sein", puts the focus on its edit and answers false.
bool anzahlenLesen(std::initializer_list<TAnzahlEingabe> eingaben);
