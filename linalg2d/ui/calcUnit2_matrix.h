#pragma once

#include "linalg2d/matrixclss.h"

class TMatrixTab;

// The matrix tasks of the task holder calculator2, each run by the matrix
// tab's "Berechne": a task reads the tab's grids through the controller
// (an invalid cell ends it, the reader has reported it), computes with the
// matrix engine and writes the results into the tab's result grids and
// edits. The tasks hold no state; the tab hands them itself.
class TCalculator2Matrix {
public:
    // Runs the task of the tab's berechnungMatrix (none for the interactive
    // Gauss method and when no task is chosen).
    void matrixAufgabe(TMatrixTab& tab);

    // Arithmetic and linear systems.
    void calcMatrixMalMatrix(TMatrixTab& tab);
    void calcMatrixMalVektor(TMatrixTab& tab);
    void calcMatrixPotenz(TMatrixTab& tab);
    void calcPotenzMalPotenz(TMatrixTab& tab);
    void calcPotenzMalVektor(TMatrixTab& tab);
    void calcGaussAV(TMatrixTab& tab);
    void calcGaussErweitertAV(TMatrixTab& tab);
    void calcGaussVerfahren(TMatrixTab& tab);
    void calcDeterminante(TMatrixTab& tab);
    void calcTransponiert(TMatrixTab& tab);
    void calcAdjungiert(TMatrixTab& tab);
    void calcInverseMatrix(TMatrixTab& tab);
    void calcXVektorCramer(TMatrixTab& tab);
    void calcPotenzXVektorCramer(TMatrixTab& tab);
    void calcXVektorInvers(TMatrixTab& tab);
    void calcXVektorGauss(TMatrixTab& tab);
    void calcPotenzXVektorGauss(TMatrixTab& tab);

    // Markov chains and input-output models.
    void calcStationaer(TMatrixTab& tab);
    void calcStationaerAnfang(TMatrixTab& tab);
    void calcGenerationen(TMatrixTab& tab);
    void calcGrenzMatrix(TMatrixTab& tab);
    void calcMarkow(TMatrixTab& tab);
    void calcNettoOutput(TMatrixTab& tab);
    void calcBruttoOutput(TMatrixTab& tab);

private:
    // The outcome of xVektorGauss and, for 2 x 2 and 3 x 3 systems, its
    // geometric interpretation.
    void gaussLoesungAusgeben(TMatrixTab& tab, const TMatrix& a, const TVektorRN& v, bool nichtErmittelt,
                              int loesungsdim, const TVektorRN& x);
    void gaussTriangular(TMatrixTab& tab, bool diagonal);
    void xVektorCramerAusgeben(TMatrixTab& tab, const TMatrix& a, const TVektorRN& v);
};
