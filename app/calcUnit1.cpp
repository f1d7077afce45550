/*
 * Defines the global pointer calculator1, null until an instance is assigned.
 */
#include "app/calcUnit1.h"

TCalculator1* calculator1 = nullptr;
