#include <gtest/gtest.h>
// Placeholder until the folder has its first test; delete it then.
TEST(Placeholder, Builds) {}
