#pragma once

// A coloured segment as a list element: what the analysis and stochastics
// pages hand to the plotter to draw over a graph.

#include "core/baseClss.h"
#include "linalg2d/figurRecordsR2.h"
#include "platform/canvas.h"
#include "platform/color.h"

// Segments have no order: two compare 0 when all four coordinates agree
// within 1e-50, any other pair (and another class) 2.
class TTFarbStreckeR2 : public TBase {
public:
    TTFarbStreckeR2(const TPunktePaarR2& str, TColor f, TPenStyle sty)
        : strecke(str), farbe(f), style(sty) {}

    TPunktePaarR2 strecke;
    TColor farbe = clBlack;
    TPenStyle style = TPenStyle::psSolid;

    const char* className() const override { return "TTFarbStreckeR2"; }
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TTFarbStreckeR2* copy() const override;
};
