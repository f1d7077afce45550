#include "view3d/R3Unit.h"

void TR3Methoden::alleStringGridR3Init() {}

void TR3Methoden::ObjekteR3EntfernenUndLoeschen() {}

TR3Methoden* r3Methoden = nullptr;
