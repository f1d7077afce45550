#include "linalg2d/MatrixUnit.h"

void TMatrixMethoden::ObjekteMatrixEntfernenUndLoeschen() {}

TMatrixMethoden* matrixMethoden = nullptr;
