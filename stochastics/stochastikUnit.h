#pragma once

// The task chosen on tab Stochastik I; keineBerechnungStochastik (the first
// value) until a menu item has chosen one.
enum class TBerechnungStochastik {
    keineBerechnungStochastik, berechneGalton, berechneZufall, berechneBinomial,
    berechneBinomialInvers, berechneHyperGeometrisch, berechneHypergeometrischInvers,
    berechneGeometrisch, berechneGeometrischInvers, berechneNegativBinomial,
    berechneNegativBinomialInvers, berechneVollstaendig, berechneVollstaendigInvers,
    berechnePoisson, berechnePoissonInvers, berechneNormal, berechneNormalInvers,
    berechneLogistisch, berechneLogistischInvers, berechneCauchy, berechneCauchyInvers,
    berechneExponential, berechneExponentialInvers, berechneChiQuadrat,
    berechneChiQuadratInvers, berechneStudent, berechneStudentInvers, berechneKonfidenz,
    berechneKombinatorik, berechneBaumGraph, berechneBaumToDualBaumfeldTafel,
    berechnefeldTafelToBaumDualBaum, berechneKombinationBaumVierfeld,
    berechneBaumWahrscheinlichkeiten, berechnexDatenreihe, berechnexyDatenReihe
};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TStochastikMethoden {
public:
    // The demonstration protocol: a demonstration runs, the user asked for
    // the next step.
    bool demo = false;
    bool weiter = false;

    // Nothing to hide or clear yet: the tab's task controls come with its tab.
    void objekteStochastikEntfernenUndLoeschen();
};

// The long-lived instances, created by the main window at start-up.
extern TStochastikMethoden* stochastikMethoden;
