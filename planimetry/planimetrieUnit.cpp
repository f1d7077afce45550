#include "planimetry/planimetrieUnit.h"

void TPlanimetrieMethoden::objekteplanimetrieEntFernenUndLoeschen() {}
