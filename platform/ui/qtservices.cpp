#include "platform/ui/qtservices.h"
