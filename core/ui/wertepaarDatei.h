#pragma once

// The value-pair file (.wrt) of a two-column grid, shared by the analysis
// and the function-determination tabs, and the file dialog of the tabs'
// data files.

#include <optional>
#include <string>

class QString;
class QWidget;
class TSpinEdit;
class TStringGrid;

// The system's open or save dialog with one filter ("Wertepaare (*.wrt)")
// and its extension; the chosen file, nullopt when cancelled.
std::optional<std::string> datenDateiWahl(QWidget* parent, const QString& filter, const QString& endung,
                                          const QString& objektName, bool speichern);

// Writes the two cells of every data row; shows the message and answers
// false when the file cannot be written.
bool wertepaareSpeichern(const TStringGrid& g, const std::string& datei);

// Reads the file into the grid: the spin edit takes the number of pairs
// (at most its maximum) and its onChange sizes the grid, then the cells are
// filled. A broken file changes nothing and shows its message; false then.
bool wertepaareOeffnen(TStringGrid& g, TSpinEdit& anzahl, const std::string& datei);
