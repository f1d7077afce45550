#pragma once

#include "planimetry/planimetrieUnit.h"

// Stand-in until its own subsystem is built: it holds only what the main
// window's start-up and shared operations use of it.
class TKreisMethoden : public TPlanimetrieMethoden {};

// Stand-in until its own subsystem is built: it holds only what the main
// window's start-up and shared operations use of it.
class TKreisRingMethoden : public TPlanimetrieMethoden {};

// Stand-in until its own subsystem is built: it holds only what the main
// window's start-up and shared operations use of it.
class TKreisSektorMethoden : public TPlanimetrieMethoden {};

// Stand-in until its own subsystem is built: it holds only what the main
// window's start-up and shared operations use of it.
class TKreisSegmentMethoden : public TPlanimetrieMethoden {};

// Stand-in until its own subsystem is built: it holds only what the main
// window's start-up and shared operations use of it.
class TKreisZonenMethoden : public TPlanimetrieMethoden {};

// Stand-in until its own subsystem is built: it holds only what the main
// window's start-up and shared operations use of it.
class TEllipsenMethoden : public TPlanimetrieMethoden {};

// The long-lived instances, created by the main window at start-up.
extern TKreisMethoden* kreisMethoden;
extern TKreisRingMethoden* kreisRingMethoden;
extern TKreisSektorMethoden* kreisSektorMethoden;
extern TKreisSegmentMethoden* kreisSegmentMethoden;
extern TKreisZonenMethoden* kreisZonenMethoden;
extern TEllipsenMethoden* ellipsenMethoden;
