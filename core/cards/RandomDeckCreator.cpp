#include "core/cards/RandomDeckCreator.h"

#include "engine/random/Random.h"

#include <cfloat>
#include <cmath>
#include <utility>

// Extended-precision float evaluation would deal other cards for some seeds.
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must be evaluated in its own precision");

int RandomDeckCreator::GetSeedNumber(int requestedSeed) {
  if (requestedSeed == -1) { return Engine::Random::Range(0, MaxSeedNumberExclusive); }
  return requestedSeed;
}

std::vector<int> RandomDeckCreator::GetShuffledDeck(std::int64_t seedNumber) {
  std::int64_t state = seedNumber % 400000;
  std::vector<int> deck = GetOriginalDeck();
  for (int i = 0; i < 51; ++i) {
    int j = SeededRandom(state, i, 51);
    std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(j)]);
  }
  return deck;
}

std::vector<int> RandomDeckCreator::GetOriginalDeck() {
  std::vector<int> deck;
  deck.reserve(52);
  for (int rawIndex = 1; rawIndex <= 52; ++rawIndex) { deck.push_back(rawIndex); }
  return deck;
}

int RandomDeckCreator::SeededRandom(std::int64_t& state, int min, int max) {
  state = (state * 9301 + 49297) % 233280;
  // Each statement rounds to single precision; the named floats keep the compiler from
  // carrying a wider intermediate across them.
  const float quotient = static_cast<float>(state) / 233280.0f;
  const float product = quotient * static_cast<float>(max - min);
  // std::round rounds exact halves away from zero, which the deal relies on.
  return min + static_cast<int>(std::round(static_cast<double>(product)));
}
