#include "core/treeclss.h"
