#pragma once

#include "stereometry/stereometrieUnit.h"

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TPyramidenMethoden : public TStereometrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TPyramidenStumpfMethoden : public TStereometrieMethoden {};

// The long-lived instances, created by the main window at start-up.
extern TPyramidenMethoden* pyramidenMethoden;
extern TPyramidenStumpfMethoden* pyramidenStumpfMethoden;
