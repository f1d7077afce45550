#include "linalg2d/vektorR2clss.h"

#include <gtest/gtest.h>
