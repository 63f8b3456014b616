#include "core/cards/RandomDeckCreator.h"

#include "core/game/Deck.h"
#include "engine/random/Random.h"

#include <algorithm>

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
  // A negative remainder would drive the generator below zero and the swap outside the deck; any seed must
  // give some full deck, and seeds of 0 and more keep the deals they always had.
  std::int64_t state = seedNumber % 400000;
  if (state < 0) { state += 400000; }
  std::vector<int> deck = GetOriginalDeck();
  const int last = Deck::CardCount - 1;
  for (int i = 0; i < last; ++i) {
    int j = std::clamp(SeededRandom(state, i, last), i, last);
    std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(j)]);
  }
  return deck;
}

std::vector<int> RandomDeckCreator::GetOriginalDeck() {
  std::vector<int> deck;
  deck.reserve(Deck::CardCount);
  for (int rawIndex = 1; rawIndex <= Deck::CardCount; ++rawIndex) { deck.push_back(rawIndex); }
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
