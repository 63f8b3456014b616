#pragma once

// The engine-wide random source (xorshift128, seeded from the clock at start-up, seedable for tests).
// Main thread only, like the game code that draws from it.

#include <cstdint>

namespace Engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  // Uniform in [minInclusive, maxExclusive); min itself when the range is empty or reversed.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform in [min, max], both ends included.
  static float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1].
  static float Value();
  static uint32_t NextUInt();
};

}  // namespace Engine
