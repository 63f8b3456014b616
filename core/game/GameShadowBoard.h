#pragma once

#include "core/game/GameShadowFoundation.h"
#include "core/game/GameShadowTableau.h"

#include <vector>

// The snapshot of the board in the saved game: the four foundations and seven tableaus in the
// board's holder order. Every list runs bottom card first (the last stock entry is drawn next);
// together they hold each raw index 1 to 52 once. Field order is the order of the saved JSON keys.
struct GameShadowBoard {
  std::vector<int> stock;
  std::vector<int> talon;
  std::vector<GameShadowFoundation> foundations;
  std::vector<GameShadowTableau> tableaus;

  friend bool operator==(const GameShadowBoard&, const GameShadowBoard&) = default;
};
