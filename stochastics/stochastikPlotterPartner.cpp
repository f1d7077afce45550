#include "stochastics/stochastikPlotterPartner.h"

#include "stochastics/stochastikUnit.h"

std::string TStochastikPlotterPartner::numerischeIntegrationZeichnen(TDiffTermTree& tree,
                                                                     const TIntervall& intervall,
                                                                     TColor farbe)
{
    std::string fehlertext;
    stochastik.numerischeIntegrationZeichnen(tree, intervall, farbe, fehlertext);
    return fehlertext;
}
