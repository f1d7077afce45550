#pragma once

// Reading the number grids of the statistics and stochastics tabs: the
// tables of the chi-square tests, the samples and data series. Every grid
// names a cell it refuses in the same way, and so do the grids read by
// their own checks (trees, four- and six-field tables, random devices,
// Bayes): a number beyond the range of typed numbers (1E5000, 1E-5000) or
// with too many digits to compute exactly gets the program's message for
// it after the cell's place, "Fehler in der 2. Zeile und 1. Spalte: Der
// Betrag einer Zahl muss ...".

#include "core/eingabeZahl.h"
#include "linalg2d/matrixclss.h"

#include <string>

class TMatrixGitter;

// The place of a cell (rows and columns counted from 1) at the head of a
// message: "Fehler in der 2. Zeile und 1. Spalte", with " der 2. Matrix"
// for the second of several grids (nummer > 0).
std::string zellenOrt(int zeile, int spalte, int nummer = 0);

// The message for a cell refused with lesung: ort + ": " + the range or
// digits message where the text is a number beyond the range or one with
// too many digits; sonst where it is no number at all.
std::string zellenMeldung(TEingabeLesung lesung, const std::string& ort, const std::string& sonst);
// The same for a cell whose text getipptLesen (stochastics/getippteZahl.h)
// refused: the reading of the tab's number reader decides.
std::string unlesbareZelleMeldung(const std::string& text, const std::string& ort, const std::string& sonst);
// The message for a cell whose check failed: unlesbareZelleMeldung where
// getipptLesen refuses the text, sonst where it reads it (and the value is
// outside the cell's interval).
std::string zellenFeldMeldung(const std::string& text, const std::string& ort, const std::string& sonst);

// Reads the data cells from (1, 1), column by column. The first
// exakteSpalten columns are read with their exact values, which go with
// each row (linalg2d/exakteMatrix.h) for the statistics' verdicts: a number
// with too many digits for its exact value is refused there. The other
// columns are computed with 80-bit values: a number with many digits is
// taken rounded. At the first cell that is no number, or a number beyond
// the range, the cell is selected, the message names it (zellenMeldung;
// for no number "Ungültige Eingabe im Feld(2;1) - 2. Zeile und 1. Spalte -
// der Matrix", "der 2. Matrix" for nummer 2), m is emptied: false. nummer
// 0 is the tab's one grid, n > 0 the n-th of several.
bool gitterLesen(TMatrixGitter& g, int nummer, int exakteSpalten, TMatrix& m);
// Every column with its exact values.
bool gitterLesen(TMatrixGitter& g, int nummer, TMatrix& m);
// A frequency table: every column with its exact values, then the second
// column as positive whole counts, whose sum goes to gesamtAnz; a count
// that is none is refused with its row named.
bool haeufigkeitenLesen(TMatrixGitter& g, int nummer, TMatrix& m, long double& gesamtAnz);
// Column 1 of a sample with its exact values (ties and ranks are decided on
// them); a refused cell as in gitterLesen.
bool stichprobenSpalteLesen(TMatrixGitter& g, int nummer, TVektorRN& v);
