#pragma once

// The function-determination tasks of the task holder: each runs one task
// of the tab's "Berechne" or draw button on the tab handed in. They read
// the tab's grids (an invalid cell has been reported when they return
// early), compute with TBestimmenRechnung, write the results into the tab
// and set its bestimmenZeichnenMoeglich when the result can be drawn.

#include "linalg2d/matrixclss.h"

class TBestimmenTab;
class TStringGrid;

class TCalculatorBestimmen {
public:
    void calcFunktionsgleichung(TBestimmenTab& tab, bool symmetrisch);
    void zeichneBestimmung(TBestimmenTab& tab);
    void calcAnpassung(TBestimmenTab& tab);
    void zeichneAnpassung(TBestimmenTab& tab);
    void calcSplines(TBestimmenTab& tab);
    void zeichneSplines(TBestimmenTab& tab);

private:
    // The grid's pairs, or false after the reader's message.
    bool gitterLesen(TBestimmenTab& tab, TStringGrid* g, TMatrix& m);
};
