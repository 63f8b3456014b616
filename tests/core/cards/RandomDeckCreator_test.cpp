/*
 * Checks that a seed deals the same 52 cards on each run and on each build. A deal starts from the
 * ascending deck and swaps each position with a partner drawn from a small linear generator,
 * computed in single precision. Listed deals fix exact results, and a second dealing routine with
 * one rounding rule changed shows how much hangs on that arithmetic. The end covers how a seed
 * number is chosen.
 */
#include "core/cards/RandomDeckCreator.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

struct DealCase {
  std::int64_t seed;
  std::array<int, 52> order;
};

// Seed 0 can be followed by hand: the first draw is 11, so positions 0 and 11 change places and
// card 12 comes first. The next draw is 35 from position 1, which brings 37 from position 36.
constexpr DealCase kListedDeals[] = {
    {0, {12, 37, 30, 39, 44, 9, 24, 45, 51, 33, 19, 4,  38, 25, 2,  20, 15, 7,  3,  10, 8,  21, 31, 48, 47, 40,
         18, 49, 43, 32, 1,  6, 35, 14, 11, 26, 29, 23, 16, 28, 27, 41, 5,  22, 36, 34, 52, 50, 17, 13, 46, 42}},
    {1, {14, 29, 20, 50, 41, 12, 48, 39, 42, 32, 43, 40, 21, 30, 26, 31, 17, 19, 36, 52, 2, 51, 46, 37, 13, 47,
         3,  6,  8,  24, 28, 35, 49, 16, 34, 22, 15, 11, 10, 4,  33, 5,  23, 25, 38, 7,  1, 18, 45, 27, 9,  44}},
    {399998, {19, 47, 30, 16, 32, 20, 5,  43, 25, 37, 50, 6,  11, 7, 22, 49, 44, 17, 4,  28, 31, 34, 33, 23, 45, 38,
              3,  26, 27, 15, 48, 41, 13, 40, 12, 2,  8,  46, 39, 9, 14, 18, 51, 42, 10, 36, 35, 21, 29, 1,  52, 24}},
    // Double-precision arithmetic would put 4 at position 6 of this one.
    {93017, {44, 28, 16, 38, 9,  43, 39, 48, 27, 20, 29, 33, 6,  17, 35, 40, 25, 49, 31, 19, 21, 10, 46, 32, 8, 5,
             30, 7,  3,  51, 13, 42, 37, 1,  45, 41, 18, 2,  14, 50, 23, 12, 26, 15, 11, 34, 24, 47, 36, 52, 4, 22}},
};

TEST(RandomDeckCreatorTest, ListedSeedsDealExactly) {
  for (const DealCase& deal : kListedDeals) {
    SCOPED_TRACE(deal.seed);
    std::vector<int> expected(deal.order.begin(), deal.order.end());
    EXPECT_EQ(RandomDeckCreator::GetShuffledDeck(deal.seed), expected);
  }
}

TEST(RandomDeckCreatorTest, SeedsThatDifferByMultiplesOf400000DealAlike) {
  // The seed is reduced modulo 400000 before use. The last two offsets can pass the 32-bit range,
  // for example 2147200000 + 399998, so the reduction has to be done in 64 bits; LL keeps the last
  // product from overflowing.
  constexpr std::int64_t kOffsets[] = {400000, 800000, 4000000, 2147200000, 400000LL * 1000000};
  for (const DealCase& deal : kListedDeals) {
    std::vector<int> expected(deal.order.begin(), deal.order.end());
    for (std::int64_t offset : kOffsets) {
      SCOPED_TRACE(testing::Message() << deal.seed << " + " << offset);
      EXPECT_EQ(RandomDeckCreator::GetShuffledDeck(deal.seed + offset), expected);
    }
  }
}

TEST(RandomDeckCreatorTest, EveryDealIsAPermutationAndRepeatable) {
  for (std::int64_t seed = 0; seed < 399999; seed += 7919) {
    SCOPED_TRACE(seed);
    std::vector<int> deck = RandomDeckCreator::GetShuffledDeck(seed);
    EXPECT_EQ(deck, RandomDeckCreator::GetShuffledDeck(seed));
    // Sorting a true permutation restores the ascending deck, so a lost or doubled card would show
    // here.
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(deck, RandomDeckCreator::GetOriginalDeck());
  }
}

TEST(RandomDeckCreatorTest, OriginalDeckIsAscending) {
  std::vector<int> deck = RandomDeckCreator::GetOriginalDeck();
  ASSERT_EQ(deck.size(), 52u);
  for (int i = 0; i < 52; ++i) { EXPECT_EQ(deck[static_cast<std::size_t>(i)], i + 1); }
}

TEST(RandomDeckCreatorTest, GeneratorStepsAndEndValues) {
  // First step from state 0: (0 * 9301 + 49297) % 233280 = 49297.
  std::int64_t state = 0;
  int value = RandomDeckCreator::SeededRandom(state, 0, 51);
  EXPECT_EQ(state, 49297);
  EXPECT_EQ(value, 11);  // 49297 / 233280 * 51 = 10.777..., rounded to 11
  // The partner always lies in min..max, ends included.
  std::int64_t walk = 12345;
  bool sawMin = false, sawMax = false;
  for (int k = 0; k < 20000; ++k) {
    // The range is the one for position 40, which may draw itself or any later card. walk is
    // updated by the call, so each round takes the next step of the generator.
    int v = RandomDeckCreator::SeededRandom(walk, 40, 51);
    ASSERT_GE(v, 40);
    ASSERT_LE(v, 51);
    sawMin |= v == 40;
    sawMax |= v == 51;
  }
  EXPECT_TRUE(sawMin);
  EXPECT_TRUE(sawMax);
}

// The deal with one rounding rule changed: double-precision arithmetic, or the final rounding
// with halves to even.
enum class Variant { DoublePrecision, HalvesToEven };

// A second copy of the deal that must match the real one in all but the rounding under test, or
// the difference counts below would mean nothing.
std::vector<int> DealWith(std::int64_t seed, Variant variant) {
  std::int64_t state = seed % 400000;
  std::vector<int> deck = RandomDeckCreator::GetOriginalDeck();
  // The last card has no later partner, so 51 steps are enough.
  for (int i = 0; i < 51; ++i) {
    // The 64-bit state matters in the first step: 399999 * 9301 is about 3.7 billion, beyond a
    // signed 32-bit int.
    state = (state * 9301 + 49297) % 233280;
    int j;
    if (variant == Variant::DoublePrecision) {
      const double q = static_cast<double>(state) / 233280.0;
      j = i + static_cast<int>(std::round(q * static_cast<double>(51 - i)));
    } else {
      const float q = static_cast<float>(state) / 233280.0f;
      const float p = q * static_cast<float>(51 - i);
      // In the default rounding mode nearbyint turns 2.5 into 2, where std::round gives 3.
      // Widening p to double is exact, so only the treatment of halves differs.
      j = i + static_cast<int>(std::nearbyint(static_cast<double>(p)));
    }
    std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(j)]);
  }
  return deck;
}

// Over all 400 000 seeds, double precision changes exactly 6 deals and halves to even exactly
// 410: a build whose arithmetic drifts from single precision shows up here even when the listed
// seeds still deal right.
TEST(RandomDeckCreatorTest, EverySeedDependsOnTheExactRounding) {
  int doubleDiffers = 0;
  int halvesToEvenDiffers = 0;
  // Seeds repeat after 400000, so this loop covers each distinct starting value.
  for (std::int64_t seed = 0; seed < 400000; ++seed) {
    const std::vector<int> deck = RandomDeckCreator::GetShuffledDeck(seed);
    doubleDiffers += DealWith(seed, Variant::DoublePrecision) != deck;
    halvesToEvenDiffers += DealWith(seed, Variant::HalvesToEven) != deck;
  }
  EXPECT_EQ(doubleDiffers, 6);
  EXPECT_EQ(halvesToEvenDiffers, 410);
}

TEST(RandomDeckCreatorTest, ExplicitSeedsAreReturnedUnchanged) {
  EXPECT_EQ(RandomDeckCreator::GetSeedNumber(7), 7);
  EXPECT_EQ(RandomDeckCreator::GetSeedNumber(0), 0);
  // A negative seed is not in itself a request for a random one; the test below makes that request
  // with -1.
  EXPECT_EQ(RandomDeckCreator::GetSeedNumber(-20240105), -20240105);
}

TEST(RandomDeckCreatorTest, RandomSeedsStayBelow399999) {
  for (int k = 0; k < 2000; ++k) {
    int seed = RandomDeckCreator::GetSeedNumber(-1);
    ASSERT_GE(seed, 0);
    // The draw leaves out 399999, although the dealing code accepts that seed.
    ASSERT_LT(seed, 399999);
  }
}

}  // namespace
