#pragma once

// The head labels of the geometry grids, shared by the main window and the
// geometry tabs.

class QChar;
class QString;
class TStringGrid;

namespace gitterBeschriftung {

// Column heads "x", "y" (and "z" with three columns) of a centre grid.
void mittelpunkt(TStringGrid* sGrid);
// A point grid: column heads "x", "y" (and "z" with four columns); with one
// point row the name itself; with two rows "M", "S" for "MS", "A", "B" for
// "A", else the name followed by 1 and 2; with three or more rows "A", "B",
// "C" for "A", "M", "S1", "S2" for "MS", else the name followed by the row
// number.
void punkte(TStringGrid* sGrid, const QString& bezeichnung);
// A vector grid: row heads "x", "y" ("z") or, unless xyz, "a", "b" ("c");
// column heads by the letter and the column count.
void vektoren(TStringGrid* sGrid, QChar buchstabe, bool xyz);
// Column heads "a", "b", "c" (and "d", "e" with four or five columns).
void koordinaten(TStringGrid* sGrid);
// Column heads "Parameter", "Von", "Bis", "Schrittweite" of a parameter
// grid; with nummern also the row heads "1.", "2.", ... in column 0.
void parameter(TStringGrid* sGrid, bool nummern);
// The numbers 1, 2, ... in column 0 of the data rows (the pieces of a
// piecewise function).
void abschnittNummern(TStringGrid* sGrid);

} // namespace gitterBeschriftung
