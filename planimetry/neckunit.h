#pragma once

#include "planimetry/planimetrieUnit.h"

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TNEcksMethoden : public TPlanimetrieMethoden {};

// The long-lived instances, created by the main window at start-up.
extern TNEcksMethoden* nEcksMethoden;
