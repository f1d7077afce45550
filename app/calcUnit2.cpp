/*
 * Defines the global pointer calculator2, null until an instance is assigned.
 */
#include "app/calcUnit2.h"

TCalculator2* calculator2 = nullptr;
