#include "planimetry/dreieckunit.h"
