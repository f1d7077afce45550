#pragma once

#include "planimetry/planimetrieUnit.h"

// Stand-in until its own subsystem is built: it holds only what the main
// window's start-up and shared operations use of it.
class TVierecksMethoden : public TPlanimetrieMethoden {
public:
    // The kind chosen by the tab's radio buttons; it decides the grid rows.
    TVierecksArt vierecksArt = TVierecksArt::quadrat;
};

// The long-lived instances, created by the main window at start-up.
extern TVierecksMethoden* vierecksMethoden;
