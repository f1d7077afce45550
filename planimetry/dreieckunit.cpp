#include "planimetry/dreieckunit.h"

TDreiecksMethoden* dreiecksMethoden = nullptr;
