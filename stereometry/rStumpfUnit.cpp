#include "stereometry/rStumpfUnit.h"

TRStumpfMethoden* rStumpfMethoden = nullptr;
