#pragma once

#include "planimetry/dreieckunit.h"
#include "planimetry/kreisUnit.h"
#include "planimetry/neckunit.h"
#include "planimetry/planimetrieUnit.h"
#include "planimetry/viereckunit.h"

// The nine figure calculators of the planimetry tab (not owned; the main
// window creates them once and hands them to the tab).
struct TPlanimetrieFiguren {
    TDreiecksMethoden* dreieck = nullptr;
    TVierecksMethoden* viereck = nullptr;
    TNEcksMethoden* nEck = nullptr;
    TKreisMethoden* kreis = nullptr;
    TKreisRingMethoden* kreisRing = nullptr;
    TKreisSektorMethoden* kreisSektor = nullptr;
    TKreisSegmentMethoden* kreisSegment = nullptr;
    TKreisZonenMethoden* kreisZonen = nullptr;
    TEllipsenMethoden* ellipse = nullptr;

    // All nine in the order of TBerechnungPlanimetrie.
    TPlanimetrieRechner alle() const
    {
        return {dreieck, viereck, nEck, kreis, kreisRing, kreisSektor, kreisSegment, kreisZonen, ellipse};
    }

    // The calculator of a figure; nullptr for no figure.
    TPlanimetrieMethoden* rechner(TBerechnungPlanimetrie figur) const
    {
        if (figur == TBerechnungPlanimetrie::keineBerechnungPlanimetrie)
            return nullptr;
        return alle()[static_cast<std::size_t>(figur)];
    }
};
