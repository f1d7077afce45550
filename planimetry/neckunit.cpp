#include "planimetry/neckunit.h"

TNEcksMethoden* nEcksMethoden = nullptr;
