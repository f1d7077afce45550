#pragma once

// Small steps the matrix tasks share: reading the tab's inputs, reporting
// the engine's error text, writing results.

#include "linalg2d/matrixclss.h"

#include <QString>

class TMatrixTab;
class TStringGrid;

namespace matrixAufgabenHilfen {

// Reads a matrix grid (matrixNummer as in the reader's message) and sets
// the main window's input-error flag; false after the reader's message.
// Every number read is noted in the engine's table of exact inputs.
bool matrixLesen(TMatrixTab& tab, TStringGrid* grid, int matrixNummer, TMatrix& m);
// The input vector v (number 0).
bool vektorLesen(TMatrixTab& tab, TVektorRN& v);
// When the engine's errortext is set: an overflow is reported as
// "Zahlbereichsüberschreitung im Algorithmus", any other text (a power or a
// chain that does not converge) as it is; true then.
bool fehlerGemeldet(const TMatrizenRechnung& r);
// When errortext is set it is shown unchanged; true then.
bool textGemeldet(const TMatrizenRechnung& r);
// A result with an infinite or undefined element (the 80-bit range was
// left) is reported as "Zahlbereichsüberschreitung im Algorithmus"; true
// then.
bool ueberlaufGemeldet(const TVektorRN& v);
bool ueberlaufGemeldet(const TMatrix& m);
// Writes the matrix into the grid; false, with nothing written, after an
// overflow message.
bool matrixZeigen(TMatrixTab& tab, const TMatrix& m, TStringGrid* grid);
// Into the result vector grid; false as above.
bool vektorZeigen(TMatrixTab& tab, const TVektorRN& v);
// The eliminated matrix as shown: elements without an exact value that are
// zero within the rounding of the elimination (TMatrizenRechnung::
// tableauNull against groessen, the sizes of m's rows that the elimination
// gave) are shown as 0, at every scale. Elements that carry their exact
// value stand as they are.
TMatrix ohneRundungsreste(TMatrix m, const std::vector<long double>& groessen);
QString ganzText(int n);
// Hides the three solution groups of the Gauss tasks.
void loesungsGruppenVerbergen(TMatrixTab& tab);

} // namespace matrixAufgabenHilfen
