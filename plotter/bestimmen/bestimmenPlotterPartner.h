#pragma once

// The plotter's partner routines of the function determination: it draws
// the Bezier curves, clothoids and spirals of the graph list and keeps the
// state they are drawn with (the spiral last computed, its demonstration
// flag, the cloverleaf's lanes). Every other routine goes to the next
// partner.

#include "plotter/bestimmen/bestimmenKurven.h"
#include "plotter/plotterGraphen.h"

#include <functional>

class TBestimmenPlotterPartner : public TPlotterPartnerKette {
public:
    // Neither the plotter nor the next partner is owned; both must outlive
    // this partner. naechster may be nullptr.
    TBestimmenPlotterPartner(TPlotterGraphen& plotter, TPlotterPartner* naechster)
        : TPlotterPartnerKette(naechster), plotter(&plotter)
    {
    }
    // A partner whose plotter is set later, when that plotter is made; it
    // draws nothing before.
    explicit TBestimmenPlotterPartner(TPlotterPartner* naechster) : TPlotterPartnerKette(naechster) {}
    void plotterSetzen(TPlotterGraphen* p) { plotter = p; }

    bool bezierKurveZeichnen(TDrawTermtree& ansicht, TListe& punkte, TColor farbe) override;
    bool klothoideZeichnen(TDrawTermtree& ansicht, const TKlothoide& kl) override;
    void spiraleZeichnen(TDrawTermtree& ansicht, const TSpirale& sp, bool log) override;
    bool spiraleLogarithmisch() const override { return logarithmisch ? logarithmisch() : true; }
    TSpirale* aktuelleSpirale() override { return &sp; }
    bool spiraldemo() const override { return demo; }
    void spiraldemoSetzen(bool an) override { demo = an; }

    // The spiral last computed.
    TSpirale sp;
    // The spiral kind chosen on the tab (the redraw draws spirals in it).
    std::function<bool()> logarithmisch;
    bestimmenKurven::TKleeblattZustand kleeblatt;

private:
    TPlotterGraphen* plotter = nullptr;
    bool demo = false;
};
