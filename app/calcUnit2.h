#pragma once

#include "linalg2d/ui/calcUnit2_matrix.h"
#include "plane/ui/calcUnit2_ebene.h"
#include "planimetry/ui/calcUnit2_planimetrie.h"
#include "stereometry/ui/calcUnit2_stereometrie.h"

// The task holder of the plane-geometry, matrix, planimetry and stereometry
// tabs: a class without state whose one instance calculator2 runs a tab's
// task. Each folder defines its own tasks in its own library; the holder
// puts the parts together here, where the windows are put together.
class TCalculator2 : public TCalculator2Ebene, public TCalculator2Planimetrie, public TCalculator2Matrix, public TCalculator2Stereometrie {};

// The long-lived instance, created by the main window at start-up.
extern TCalculator2* calculator2;
