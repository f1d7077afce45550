#pragma once

class TPlanimetrieTab;

// The main window's task holder for the plane-geometry, matrix, planimetry
// and stereometry tabs; one program-wide instance. It holds no state of its
// own: each task reads its tab's controls, runs the engine and shows the
// result.
class TCalculator2 {
public:
    // The planimetry tasks, one per figure, each run by the tab's
    // "Berechne": read the figure's input grid, solve, fill the output grid
    // (and for the triangle the second solution), and on a failure that the
    // solver has not reported yet say so and show the worked solution.
    // They live with the planimetry tab (planimetry/ui/calcUnit2_planimetrie.cpp).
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

// The long-lived instances, created by the main window at start-up.
extern TCalculator2* calculator2;
