#pragma once

#include "stereometry/kegelZylinderUnit.h"
#include "stereometry/kugelunit.h"
#include "stereometry/platonUnit.h"
#include "stereometry/prismenUnit.h"
#include "stereometry/pyramidenUnit.h"
#include "stereometry/quaderUnit.h"
#include "stereometry/rStumpfUnit.h"
#include "stereometry/rpyramidenUnit.h"
#include "stereometry/stereometrieUnit.h"

// The fifteen solid calculators of the stereometry tab (not owned; the main
// window creates them once and hands them to the tab).
struct TStereometrieKoerper {
    TWuerfelMethoden* wuerfel = nullptr;
    TQuaderMethoden* quader = nullptr;
    TPrismenMethoden* prisma = nullptr;
    TPyramidenMethoden* pyramide = nullptr;
    TRPyramidenMethoden* rPyramide = nullptr;
    TPyramidenStumpfMethoden* pyramidenStumpf = nullptr;
    TRStumpfMethoden* rStumpf = nullptr;
    TZylinderMethoden* zylinder = nullptr;
    TKegelMethoden* kegel = nullptr;
    TKegelStumpfMethoden* kegelStumpf = nullptr;
    TKugelMethoden* kugel = nullptr;
    TKugelSegmentMethoden* kugelSegment = nullptr;
    TKugelSektorMethoden* kugelSektor = nullptr;
    TKugelZonenMethoden* kugelZone = nullptr;
    TPlatonMethoden* platon = nullptr;

    // All fifteen in the order of TBerechnungStereometrie.
    TStereometrieRechner alle() const
    {
        return {wuerfel, quader,   prisma, pyramide,     rPyramide,    pyramidenStumpf,
                rStumpf, zylinder, kegel,  kegelStumpf,  kugel,        kugelSegment,
                kugelSektor, kugelZone, platon};
    }

    // The calculator of a solid; nullptr for no solid.
    TStereometrieMethoden* rechner(TBerechnungStereometrie koerper) const
    {
        if (koerper == TBerechnungStereometrie::keineBerechnungStereometrie)
            return nullptr;
        return alle()[static_cast<std::size_t>(koerper)];
    }
};
