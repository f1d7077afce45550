#include "stochastics/statistikUnit.h"

void TStatistikMethoden::objekteStatistikEntfernenUndLoeschen() {}

TStatistikMethoden* statistikMethoden = nullptr;
