#pragma once

// The plotter's partner routines that the stochastics object provides: the
// running integral of a density (kind numerisch). The other routines keep
// the plotter's defaults.

#include "plotter/plotterGraphen.h"

class TStochastikMethoden;

class TStochastikPlotterPartner : public TPlotterPartner {
public:
    // The stochastics object is not owned and must outlive the partner.
    explicit TStochastikPlotterPartner(const TStochastikMethoden& stochastik) : stochastik(stochastik) {}

    std::string numerischeIntegrationZeichnen(TDiffTermTree& tree, const TIntervall& intervall,
                                              TColor farbe) override;

private:
    const TStochastikMethoden& stochastik;
};
