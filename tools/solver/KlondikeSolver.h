#pragma once

#include <cstdint>
#include <vector>

// Decides whether a seeded deal can be won, playing it exactly as the game deals and plays it: the
// deck order of the seed, seven piles of 1 to 7 cards with the top one face up, the rest of the deck
// as the stock (the first card after the piles drawn first), one or three cards per stock tap, a tap
// on the empty stock turning the waste over and drawing at once, unlimited passes, and the game's
// move rules (builds down in alternate colours, kings on empty piles, foundations up by suit from the
// ace, runs move together, foundation tops may come back down).
//
// The search sees every card (a win found is a sequence of legal moves, so "Won" is a proof). It is a
// depth-first search over positions with a table of positions already seen and a limit of positions;
// a card that can never be needed on the piles again goes to its foundation at once. "Exhausted"
// means every position reachable with the solver's moves was searched without a win; moves it never
// tries are a tableau run moved that neither turns up a card, empties a pile, nor frees a card for a
// foundation, so "Exhausted" is not a proof of a lost deal in every case.
class KlondikeSolver {
 public:
  enum class Outcome { Won, Exhausted, Undecided };

  struct Result {
    Outcome outcome = Outcome::Undecided;
    std::uint64_t positions = 0;
  };

  // The deck of a seed, as the game deals it.
  static std::vector<int> DeckOfSeed(int seed);
  // deck: raw indices in deal order; draw3: three cards per stock tap.
  static Result Solve(const std::vector<int>& deck, bool draw3, std::uint64_t positionLimit);
};
