#include "plane/R2Unit.h"

void TR2Methoden::alleStringGridR2Init() {}

void TR2Methoden::ObjekteR2EntfernenUndLoeschen() {}

TR2Methoden* r2Methoden = nullptr;
