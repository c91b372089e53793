/*
 * Empty test that passes whenever the tools test binary builds.
 */
#include <gtest/gtest.h>
TEST(Tools, Builds) {}
