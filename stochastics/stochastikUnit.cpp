#include "stochastics/stochastikUnit.h"

void TStochastikMethoden::objekteStochastikEntfernenUndLoeschen() {}

TStochastikMethoden* stochastikMethoden = nullptr;
