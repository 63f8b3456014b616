/*
 * The tests seed the generator through InitState before they draw, since its static calls share
 * one state. They pin down the ends of int and float ranges and the repeatability of a seed.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Engine::Random;

TEST(Random, IntRangeIsHalfOpenAndCoversEveryValue) {
  Random::InitState(1234);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 7u);
  // An equal or reversed pair gives back the first argument, so no empty range reaches a modulo.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  // This span is 4294967295, too wide for a signed 32-bit difference.
  int big = Random::Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(big, INT32_MAX);
}

TEST(Random, FloatRangeIncludesBothEnds) {
  Random::InitState(99);
  for (int i = 0; i < 2000; ++i) {
    float v = Random::Range(0.25f, 0.75f);
    ASSERT_GE(v, 0.25f);
    ASSERT_LE(v, 0.75f);
  }
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 20; ++i) { v.push_back(Random::Range(0, 1000000)); }
    return v;
  };
  Random::InitState(42);
  auto a = draw();
  Random::InitState(42);
  auto b = draw();
  Random::InitState(43);
  auto c = draw();
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
