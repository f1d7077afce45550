#pragma once

#include "linalg2d/matrixclss.h"

#include <string>

class TIntTermTree;
class TListe;
class TMatrixGitter;

// The task chosen on the function-determination tab;
// keineBerechnungFunktionen until a menu item has chosen one.
enum class TBerechnungFunktionen {
    berechnePolynom, berechneOrtslinie, berechneAnpassung, berechneSplines, berechneTaylor,
    berechneBezier, berechneSpirale, berechneKlothoide, berechneKlothoidenKleeblatt,
    berechneDgl, keineBerechnungFunktionen
};

// So far it holds what the main window's start-up and shared operations
// use of it, and the value-pair helpers that the analysis page shares with
// the function determination.
class TBestimmenMethoden {
public:
    // Labels the tab's grids once at start-up; the grids come with the tab.
    void alleStringGridBestimmenInit();

    // Nothing to hide or clear yet: the tab's task controls come with its tab.
    void objekteBestimmenEntfernenUndLoeschen();

    // Reads columns 0 and 1 of every data row (numbers with a decimal comma
    // or terms without variables) into a matrix of two columns, column by
    // column. On the first cell that does not convert (an empty one too) the
    // cell is selected, the message names it and the answer is false; the
    // matrix then holds what was read so far. The caller sets the main
    // window's input-error flag.
    static bool tryStringGridToMatrix(TMatrixGitter& sg, TMatrix& matrix);
    // One row (y, t(x)) per point (TTPunkt) of l in list order; (y, y) where
    // t is undefined.
    static TMatrix abweichungsMatrix(TIntTermTree& t, TListe& l);
    // The sum of the squared deviations and the correlation coefficient of
    // such a matrix as decimal texts; the correlation is "1" when the
    // matrix engine cannot compute it.
    static void abweichungUndKorrelation(const TMatrix& m, std::string& abweichungen,
                                         std::string& korrelation);
};

// The long-lived instances, created by the main window at start-up.
extern TBestimmenMethoden* bestimmenMethoden;
