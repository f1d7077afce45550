#include "plotter/bestimmenUnit.h"

void TBestimmenMethoden::alleStringGridBestimmenInit() {}

void TBestimmenMethoden::objekteBestimmenEntfernenUndLoeschen() {}

TBestimmenMethoden* bestimmenMethoden = nullptr;
