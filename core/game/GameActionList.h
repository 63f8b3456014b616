#pragma once

#include "core/game/GameAction.h"

#include <vector>

// The move log of the running game, oldest first.
struct GameActionList {
  std::vector<GameAction> gameActions;

  friend bool operator==(const GameActionList&, const GameActionList&) = default;
};
