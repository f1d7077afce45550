#include "stereometry/kugelunit.h"

TKugelMethoden* kugelMethoden = nullptr;
TKugelSegmentMethoden* kugelSegmentMethoden = nullptr;
TKugelSektorMethoden* kugelSektorMethoden = nullptr;
TKugelZonenMethoden* kugelZonenMethoden = nullptr;
