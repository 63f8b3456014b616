#pragma once

// Which personal bests the last win set; cleared at the first move of the next game.
struct GameEndStats {
  bool IsBestDuration = false;
  bool IsBestScore = false;
  bool IsBestMoveCount = false;

  friend bool operator==(const GameEndStats&, const GameEndStats&) = default;
};
