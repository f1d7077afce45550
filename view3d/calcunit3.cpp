/*
 * Defines the global pointer calculator3, which starts out as null.
 */
#include "view3d/calcunit3.h"

TCalculator3* calculator3 = nullptr;
