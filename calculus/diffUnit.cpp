#include "calculus/diffUnit.h"

void TDiffMethoden::alleStringGridAnalysisInit() {}

void TDiffMethoden::objekteAnalysisEntfernenUndLoeschen() {}
