#pragma once

#include "planimetry/planimetrieUnit.h"

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TKreisMethoden : public TPlanimetrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TKreisRingMethoden : public TPlanimetrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TKreisSektorMethoden : public TPlanimetrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TKreisSegmentMethoden : public TPlanimetrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TKreisZonenMethoden : public TPlanimetrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TEllipsenMethoden : public TPlanimetrieMethoden {};

// The long-lived instances, created by the main window at start-up.
extern TKreisMethoden* kreisMethoden;
extern TKreisRingMethoden* kreisRingMethoden;
extern TKreisSektorMethoden* kreisSektorMethoden;
extern TKreisSegmentMethoden* kreisSegmentMethoden;
extern TKreisZonenMethoden* kreisZonenMethoden;
extern TEllipsenMethoden* ellipsenMethoden;
