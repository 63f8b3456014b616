#pragma once

#include <cstdint>
#include <vector>

// The seeded shuffle. Every ordinary game is identified by its seed and the whole deal follows
// from it, on every device and every build: replays, restores and reserved next seeds depend on
// that. Every step of the generator below is therefore fixed down to the precision of each float
// operation; the game layer is compiled without fused multiply-add (-ffp-contract=off) and never
// with fast-math, and the two float operations are kept in single precision on purpose.
class RandomDeckCreator {
 public:
  // Own deals use seeds 0 to 399 998.
  static constexpr int MaxSeedNumberExclusive = 399999;

  // -1 asks for a uniformly random seed from 0 to 399 998; any other value is returned as is.
  static int GetSeedNumber(int requestedSeed);

  static std::vector<int> GetShuffledDeck(std::int64_t seedNumber);
  static std::vector<int> GetOriginalDeck();

  // Advances the state one step and returns a value from min to max, both ends included.
  static int SeededRandom(std::int64_t& state, int min, int max);
};
