#pragma once

// The plotter's partner routines that the analysis object provides: the
// definition gaps of a rational curve, and the steps of its demonstrations
// (the family bars, Newton's "Weiter", the dragged secant) with what the
// main window shows beside the family panel. Every other routine goes to
// the next partner (or keeps the plotter's default when there is none).

#include "plotter/plotterGraphen.h"

class TDiffMethoden;

class TAnalysisPlotterPartner : public TPlotterPartnerKette {
public:
    // Neither the analysis object nor the next partner is owned; both must
    // outlive this partner. naechster may be nullptr.
    TAnalysisPlotterPartner(TDiffMethoden& analysis, TPlotterPartner* naechster)
        : TPlotterPartnerKette(naechster), analysis(analysis)
    {
    }

    // The algebraic gaps as TExtended positions, ascending; nullptr when
    // there are none.
    std::unique_ptr<TSortListe> definitionsLuecken(TDiffTermTree& tree) override;

    TAnpassenAnzeige anpassenAnzeige() const override;
    std::vector<TParameter> scharParameter() const override;
    void scharWertSetzen(TPlotterGraphen& p, int nummer, long double wert) override;
    void newtonWeiter(TPlotterGraphen& p) override;
    bool sekanteVerschieben(TPlotterGraphen& p, long double fest, long double x, long double& y) override;

private:
    TDiffMethoden& analysis;
};
