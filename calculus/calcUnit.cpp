#include "calculus/calcUnit.h"

TCalculator* calculator = nullptr;
