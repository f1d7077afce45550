/*
 * Defines the global pointer calculator1, which starts out as null.
 */
#include "stochastics/calcunit1.h"

TCalculator1* calculator1 = nullptr;
