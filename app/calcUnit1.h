#pragma once

#include "stochastics/ui/calcUnit1_statistik.h"
#include "stochastics/ui/calcUnit1_stochastik.h"

// The task holder of the stochastics tabs: a class without state whose one
// instance calculator1 runs a tab's task. Each tab defines its tasks in its
// own part; the holder puts the parts together here, where the windows are
// put together.
class TCalculator1 : public TCalculator1Stochastik, public TCalculator1Statistik {};

// The long-lived instance, created by the main window at start-up.
extern TCalculator1* calculator1;
