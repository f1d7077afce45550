#pragma once

#include "stereometry/stereometrieUnit.h"

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TKegelMethoden : public TStereometrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TZylinderMethoden : public TStereometrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TKegelStumpfMethoden : public TStereometrieMethoden {};

// The long-lived instances, created by the main window at start-up.
extern TKegelMethoden* kegelMethoden;
extern TZylinderMethoden* zylinderMethoden;
extern TKegelStumpfMethoden* kegelStumpfMethoden;
