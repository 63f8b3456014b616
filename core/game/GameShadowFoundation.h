#pragma once

#include <vector>

// One foundation of the board snapshot, bottom card (the Ace) first.
struct GameShadowFoundation {
  std::vector<int> foundation;

  friend bool operator==(const GameShadowFoundation&, const GameShadowFoundation&) = default;
};
