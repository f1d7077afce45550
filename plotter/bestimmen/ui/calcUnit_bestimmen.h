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
    void calcTaylor(TBestimmenTab& tab);
    void zeichneTaylor(TBestimmenTab& tab);
    void calcDgl(TBestimmenTab& tab);
    void zeichneDgl(TBestimmenTab& tab);
    // fall 1: the given points (x(k); y(k)); 2: the extreme points, 3: the
    // inflection points of a family.
    void calcOrtslinie(TBestimmenTab& tab, int fall);
    void zeichneOrtsLinie(TBestimmenTab& tab);
    void calcSpirale(TBestimmenTab& tab);
    void zeichneSpirale(TBestimmenTab& tab);
    void zeichneBezier(TBestimmenTab& tab);
    void zeichneKlothoide(TBestimmenTab& tab);
    void calcKlothoidenKleeblatt(TBestimmenTab& tab);
    void zeichneKlothoidenKleeblatt(TBestimmenTab& tab);

private:
    // The grid's pairs, or false after the reader's message.
    bool gitterLesen(TBestimmenTab& tab, TStringGrid* g, TMatrix& m);
};
