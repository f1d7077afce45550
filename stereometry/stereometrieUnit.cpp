#include "stereometry/stereometrieUnit.h"

void TStereometrieMethoden::objekteStereometrieEntFernenUndLoeschen() {}

TWuerfelMethoden* wuerfelMethoden = nullptr;
TQuaderMethoden* quaderMethoden = nullptr;
TPrismenMethoden* prismenMethoden = nullptr;
