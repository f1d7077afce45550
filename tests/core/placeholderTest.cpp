/*
 * A single test that passes as soon as the test program builds and runs.
 */
#include <gtest/gtest.h>

TEST(Core, BuildsAndLinks) { SUCCEED(); }
