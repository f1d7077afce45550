#include "platform/valuestream.h"
