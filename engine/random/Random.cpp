/*
 * Draws all numbers from one process-wide xorshift state, seeded from the clocks on first use and
 * overwritten by InitState. Both Range overloads and Value advance it through NextUInt, so a
 * repeated seed gives the same results only for the same sequence of calls.
 */
#include "engine/random/Random.h"

#include <chrono>

namespace Engine {

namespace {

struct State {
  uint32_t x, y, z, w;
};

State Seeded(uint32_t seed) {
  // The same constants spread a small seed over all four words.
  State s{};
  s.x = seed;
  s.y = s.x * 1812433253u + 1u;
  s.z = s.y * 1812433253u + 1u;
  s.w = s.z * 1812433253u + 1u;
  // Xorshift never leaves an all-zero state; it would return 0 for ever.
  if ((s.x | s.y | s.z | s.w) == 0) { s.w = 1; }
  return s;
}

State& TheState() {
  static State s = Seeded(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                                std::chrono::system_clock::now().time_since_epoch().count()));
  return s;
}

}  // namespace

void Random::InitState(uint32_t seed) {
  TheState() = Seeded(seed);
}

uint32_t Random::NextUInt() {
  State& s = TheState();
  uint32_t t = s.x ^ (s.x << 11);
  s.x = s.y;
  s.y = s.z;
  s.z = s.w;
  s.w = s.w ^ (s.w >> 19) ^ (t ^ (t >> 8));
  return s.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) { return minInclusive; }
  // Widened before subtracting, as the span can exceed an int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t r;
  // With span 10 the limit is 4294967290: the six draws from there up would favour remainders 0 to
  // 5.
  do { r = NextUInt(); } while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Value() {
  // 24 bits over [0, 2^24 - 1] reach both 0 and 1 exactly.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  float t = Value();
  return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace Engine
