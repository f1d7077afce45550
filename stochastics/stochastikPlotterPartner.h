#pragma once

// The plotter's partner routines that the stochastics object provides: the
// running integral of a density (kind numerisch), the area under the bell
// curve and what the normal distribution last computed (with the mean typed
// on the stochastics tab, read through tabErwartungswert). The other
// routines keep the plotter's defaults.

#include "plotter/plotterGraphen.h"

#include <functional>

class TStochastikMethoden;

class TStochastikPlotterPartner : public TPlotterPartner {
public:
    // The stochastics object is not owned and must outlive the partner.
    explicit TStochastikPlotterPartner(const TStochastikMethoden& stochastik) : stochastik(stochastik) {}

    std::string numerischeIntegrationZeichnen(TDiffTermTree& tree, const TIntervall& intervall,
                                              TColor farbe) override;
    long double glockenKurvenInhalt(long double erwartung, long double standard, long double von,
                                    long double bis) override;
    bool normalDaten(TNormalDaten& d) override;

    // The text of the mean on the stochastics tab; empty when not set.
    std::function<std::string()> tabErwartungswert;

private:
    const TStochastikMethoden& stochastik;
};
