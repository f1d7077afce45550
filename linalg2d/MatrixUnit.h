#pragma once

// The task chosen on the matrix tab; keineBerechnungMatrix until a menu
// item has chosen one.
enum class TBerechnungMatrix {
    berechneMatrixMalMatrix, berechneMatrixMalVektor, berechneGaussAv,
    berechneGaussAvInteraktiv, berechneInverseMatrix, berechnePotenz, berechnePotenzMalPotenz,
    berechneXVektorCramer, berechneXVektorInvers, berechneXVektorGauss,
    berechneDiagonalverfahren, berechneGaussverfahren, berechneDeterminante,
    berechnePotenzMalVektor, berechnePotenzXVektorCramer, berechnePotenzXVektorGauss,
    berechneTransponiert, berechneAdjungiert, berechneStationaer, berechneStationaerMitAnfang,
    berechneGrenzMatrix, berechneGenerationen, berechneMarkow, berechneNetto, berechneBrutto,
    keineBerechnungMatrix
};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TMatrixMethoden {
public:
    // Nothing to hide or clear yet: the tab's task controls come with its tab.
    void ObjekteMatrixEntfernenUndLoeschen();
};

// The long-lived instances, created by the main window at start-up.
extern TMatrixMethoden* matrixMethoden;
