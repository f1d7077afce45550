#include <gtest/gtest.h>
TEST(Leer, X) {}
