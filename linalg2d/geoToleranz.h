#pragma once

// The tolerance words of the geometry engines, for 80-bit values: the
// program's one rule of core/toleranz.h under the name the geometry code
// uses (geoToleranz::istNull, gleich, vergleiche, aufloesung).
//   zero     |x| <= 1e-16
//   equal    |a - b| <= max(min(|a|, |b|) * 1e-16, 1e-16)
//   compared equal when equal as above, otherwise less or greater by value
//            (a NaN after every number)
// ("exact" comparisons are the plain operators.)

#include "core/toleranz.h"

namespace geoToleranz = toleranz;
