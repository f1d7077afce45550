#pragma once

#include "linalg2d/matrixclss.h"

class TFormStochastik;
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

    // The tree and table tasks ("Berechne-Zeichne"): tree into dual tree
    // and table, table into tree and dual tree, tree entries with a
    // four-field table; step by step under the demonstration.
    void calcBaumToDualBaumfeldtafel(TStochastikTab& tab);
    void calcfeldtafelToBaumDualBaum(TStochastikTab& tab);
    void calcKombinationBaumVierfeld(TStochastikTab& tab);
    // The two-event tree solver: the sixteen quantities from three.
    void calcBaumWahrscheinlichkeiten(TStochastikTab& tab);

    // The drawing tasks ("Berechne-Zeichne", after a successful task): copy
    // the tab's parameters into the stochastics object, show and label the
    // distribution's group of the demonstration window, set its controls
    // and choose the scale level, which draws the histogram.
    void zeichneBinomialVerteilung(TStochastikTab& tab, TFormStochastik& form);
    void zeichneBinomialInvers(TStochastikTab& tab, TFormStochastik& form);
    void zeichneHypergeometrischeVerteilung(TStochastikTab& tab, TFormStochastik& form);
    void zeichneHypergeometrischInvers(TStochastikTab& tab, TFormStochastik& form);
    void zeichneGeometrischeVerteilung(TStochastikTab& tab, TFormStochastik& form);
    void zeichneGeometrischInvers(TStochastikTab& tab, TFormStochastik& form);
    void zeichneNegativBinomialVerteilung(TStochastikTab& tab, TFormStochastik& form);
    void zeichneNegativBinomialInvers(TStochastikTab& tab, TFormStochastik& form);
    void zeichneVollstaendigeSerie(TStochastikTab& tab, TFormStochastik& form);
    void zeichneVollstaendigeSerieInvers(TStochastikTab& tab, TFormStochastik& form);
    void zeichnePoissonVerteilung(TStochastikTab& tab, TFormStochastik& form);
    void zeichnePoissoninvers(TStochastikTab& tab, TFormStochastik& form);

    // The continuous distributions (stochastics/stetigeAufgaben.h): the
    // forward and inverse tasks leave the density (and the distribution
    // function where the term engine has one) in the analysis object; the
    // drawings hand them to the plotter. And the confidence intervals.
    void calcNormal(TStochastikTab& tab);
    void calcLogistisch(TStochastikTab& tab);
    void calcCauchy(TStochastikTab& tab);
    void calcExponential(TStochastikTab& tab);
    void calcChiQuadrat(TStochastikTab& tab);
    void calcStudent(TStochastikTab& tab);
    void calcNormalInvers(TStochastikTab& tab);
    void calcLogistischInvers(TStochastikTab& tab);
    void calcCauchyInvers(TStochastikTab& tab);
    void calcExponentialInvers(TStochastikTab& tab);
    void calcChiQuadratInvers(TStochastikTab& tab);
    void calcStudentInvers(TStochastikTab& tab);
    void calcKonfidenz(TStochastikTab& tab);
    void zeichneNormalVerteilung(TStochastikTab& tab);
    void zeichneLogistischCauchyVerteilung(TStochastikTab& tab);
    void zeichneExponentialverteilung(TStochastikTab& tab);
    void zeichneChiQuadratVerteilung(TStochastikTab& tab);
    void zeichneStudentVerteilung(TStochastikTab& tab);
    // The density left by an inverse normal, logistic, Cauchy or t task,
    // with its bound: right of von ("Rechtsseitig"), else left of bis.
    void zeichneStetigInvers(TStochastikTab& tab);
private:
    void feldTafelAuswerten(TStochastikTab& tab, const TMatrix& m);
};
