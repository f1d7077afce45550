#pragma once

#include "calculus/diffUnit.h"

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TAnalysisMethoden : public TDiffMethoden {};

// The long-lived instances, created by the main window at start-up.
extern TAnalysisMethoden* analysisMethoden;
