#include <gtest/gtest.h>
TEST(Leer, Y) {}
