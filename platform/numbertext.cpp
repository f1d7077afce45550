#include "platform/numbertext.h"
