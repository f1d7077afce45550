#pragma once

#include "stereometry/stereometrieUnit.h"

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TKugelMethoden : public TStereometrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TKugelSegmentMethoden : public TStereometrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TKugelSektorMethoden : public TStereometrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TKugelZonenMethoden : public TStereometrieMethoden {};

// The long-lived instances, created by the main window at start-up.
extern TKugelMethoden* kugelMethoden;
extern TKugelSegmentMethoden* kugelSegmentMethoden;
extern TKugelSektorMethoden* kugelSektorMethoden;
extern TKugelZonenMethoden* kugelZonenMethoden;
