#include "planimetry/kreisUnit.h"

TKreisMethoden* kreisMethoden = nullptr;
TKreisRingMethoden* kreisRingMethoden = nullptr;
TKreisSektorMethoden* kreisSektorMethoden = nullptr;
TKreisSegmentMethoden* kreisSegmentMethoden = nullptr;
TKreisZonenMethoden* kreisZonenMethoden = nullptr;
TEllipsenMethoden* ellipsenMethoden = nullptr;
