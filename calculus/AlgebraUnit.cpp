#include "calculus/AlgebraUnit.h"

void TAlgebraMethoden::objekteAlgebraEntfernenUndLoeschen() {}

TAlgebraMethoden* algebraMethoden = nullptr;
