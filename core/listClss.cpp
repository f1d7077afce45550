#include "core/listClss.h"
