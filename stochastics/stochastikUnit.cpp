/*
 * Defines the shared object's pointer, initially null, and a constructor that calls Randomize.
 */
#include "stochastics/stochastikUnit.h"

#include "platform/random.h"

TStochastikMethoden::TStochastikMethoden()
{
    Randomize();
}

TStochastikMethoden::~TStochastikMethoden() = default;

TStochastikMethoden* stochastikMethoden = nullptr;
