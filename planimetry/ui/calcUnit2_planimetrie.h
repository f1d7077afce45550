#pragma once

class TPlanimetrieTab;

// The planimetry tasks of the task holder calculator2: one per figure,
// each run by the tab's "Berechne". A task reads the figure's input grid,
// solves, fills the output grid (and for the triangle the second solution)
// and, on a failure the solver has not reported yet, says so and shows the
// worked solution. The tasks hold no state; the tab hands them itself and,
// through it, the figure calculators.
class TCalculator2Planimetrie {
public:
    void calcplanimetrieDreieck(TPlanimetrieTab& tab);
    void calcplanimetrieViereck(TPlanimetrieTab& tab);
    void calcplanimetrieNEck(TPlanimetrieTab& tab);
    void calcplanimetrieKreis(TPlanimetrieTab& tab);
    void calcplanimetrieKreisRing(TPlanimetrieTab& tab);
    void calcplanimetrieKreisSektor(TPlanimetrieTab& tab);
    void calcplanimetrieKreisSegment(TPlanimetrieTab& tab);
    void calcplanimetrieKreisZone(TPlanimetrieTab& tab);
    void calcplanimetrieEllipse(TPlanimetrieTab& tab);
};
