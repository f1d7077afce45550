#pragma once

class TStereometrieTab;

// The stereometry tasks of the task holder calculator2: one per solid, each
// run by the tab's "Berechne". A task reads the input grid into its solid's
// calculator, shows a refused input in the message box, solves, and fills
// the output grid; a success allows the drawing. The tasks hold no state;
// the tab hands them itself and, through it, the solid calculators.
class TCalculator2Stereometrie {
public:
    void calcStereometrieWuerfel(TStereometrieTab& tab);
    void calcStereometrieQuader(TStereometrieTab& tab);
    void calcStereometriePrisma(TStereometrieTab& tab);
    void calcStereometriePyramide(TStereometrieTab& tab);
    void calcStereometrieRPyramide(TStereometrieTab& tab);
    void calcStereometriePyramidenStumpf(TStereometrieTab& tab);
    void calcStereometrieRStumpf(TStereometrieTab& tab);
    void calcStereometrieZylinder(TStereometrieTab& tab);
    void calcStereometrieKegel(TStereometrieTab& tab);
    void calcStereometrieKegelStumpf(TStereometrieTab& tab);
    void calcStereometrieKugel(TStereometrieTab& tab);
    void calcStereometrieKugelSegment(TStereometrieTab& tab);
    void calcStereometrieKugelSektor(TStereometrieTab& tab);
    void calcStereometrieKugelZone(TStereometrieTab& tab);
    void calcStereometriePlaton(TStereometrieTab& tab);
};
