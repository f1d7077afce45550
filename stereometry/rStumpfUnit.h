#pragma once

#include "stereometry/stereometrieUnit.h"

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TRStumpfMethoden : public TStereometrieMethoden {};

// The long-lived instances, created by the main window at start-up.
extern TRStumpfMethoden* rStumpfMethoden;
