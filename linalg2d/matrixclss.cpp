#include "linalg2d/matrixclss.h"

TMatrizenRechnung* matrizenRechnungGlobal = nullptr;
