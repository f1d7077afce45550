#pragma once

#include "stereometry/stereometrieUnit.h"

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TQuaderMethoden : public TStereometrieMethoden {};
