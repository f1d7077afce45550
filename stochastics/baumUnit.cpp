#include "stochastics/baumUnit.h"

TBaumMethoden* baumMethoden = nullptr;
