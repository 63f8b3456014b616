#pragma once

#include <vector>

// One tableau of the board snapshot: its face-down cards bottom first, then its face-up run from
// the lowest card.
struct GameShadowTableau {
  std::vector<int> closeCards;
  std::vector<int> openCards;

  friend bool operator==(const GameShadowTableau&, const GameShadowTableau&) = default;
};
