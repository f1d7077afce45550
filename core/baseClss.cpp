#include "core/baseClss.h"
