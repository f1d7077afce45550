#pragma once

class TStochastikTab;

// The tasks of tab Stochastik I of the task holder calculator1: one per
// discrete distribution and its inverse, and combinatorics, each run by
// the tab's "Berechne". A task reads the tab's controls, lets the task
// engine (stochastics/diskreteAufgaben.h) check and compute, moves the
// probability scroll bars, and fills the result edits and memo or shows
// the message of the first failing check (the outputs then stay empty).
// The tasks hold no state; the tab hands them itself and, through it,
// the stochastics object.
class TCalculator1Stochastik {
public:
    void calcBinomial(TStochastikTab& tab);
    void calcBinomialInvers(TStochastikTab& tab);
    void calcHyperGeometrisch(TStochastikTab& tab);
    void calcHyperGeometrischInvers(TStochastikTab& tab);
    void calcGeometrisch(TStochastikTab& tab);
    void calcGeometrischInvers(TStochastikTab& tab);
    void calcNegativBinomial(TStochastikTab& tab);
    void calcNegativBinomialInvers(TStochastikTab& tab);
    void calcPoisson(TStochastikTab& tab);
    void calcPoissonInvers(TStochastikTab& tab);
    void calcVollstaendig(TStochastikTab& tab);
    void calcVollstaendigInvers(TStochastikTab& tab);
    void calcKombinatorik(TStochastikTab& tab);
};
