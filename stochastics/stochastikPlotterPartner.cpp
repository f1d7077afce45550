/*
 * Forwards the plotter's requests to the stochastics object and copies its last normal
 * distribution data into the plotter's record, computing nothing itself.
 */
#include "stochastics/stochastikPlotterPartner.h"

#include "stochastics/stochastikUnit.h"

#include "core/Utils.h"

std::string TStochastikPlotterPartner::numerischeIntegrationZeichnen(TDiffTermTree& tree,
                                                                     const TIntervall& intervall,
                                                                     TColor farbe)
{
    std::string fehlertext;
    // The callee reports through the reference, so an empty result means that no error was set.
    stochastik.numerischeIntegrationZeichnen(tree, intervall, farbe, fehlertext);
    return fehlertext;
}

long double TStochastikPlotterPartner::glockenKurvenInhalt(long double erwartung, long double standard,
                                                           long double von, long double bis)
{
    return stochastik.glockenKurvenInhalt(erwartung, standard, von, bis);
}

bool TStochastikPlotterPartner::normalDaten(TNormalDaten& d)
{
    d.normalIntervall = stochastik.normalIntervall;
    d.erwartungswert = stochastik.erwartungswert;
    d.merkeArt = stochastik.merkeArt;
    // An unset callback is skipped by the short circuit and leaves the flag false; otherwise the
    // flag tells whether the text could be read.
    d.tabErwartungswertGelesen =
        tabErwartungswert && strToFloatOderTerm(tabErwartungswert(), d.tabErwartungswert);
    return true;
}
