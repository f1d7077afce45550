#include "stereometry/platonUnit.h"

TPlatonMethoden* platonMethoden = nullptr;
