/*
 * Checks, after a fixed seed, that integer ranges exclude their upper bound while float ranges
 * accept reversed bounds.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(MathTest, RandomRangesFollowTheGameEngineRules) {
  Random::Seed(7);
  for (int i = 0; i < 1000; ++i) {
    int v = Random::Range(2, 5);
    EXPECT_GE(v, 2);
    EXPECT_LT(v, 5);
    float f = Random::Range(3.0f, 1.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 3.0f);
  }
  // An empty or reversed integer range yields its first argument.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(4, 1), 4);
}
