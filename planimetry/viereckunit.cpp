#include "planimetry/viereckunit.h"

TVierecksMethoden* vierecksMethoden = nullptr;
