#include "platform/classregistry.h"
