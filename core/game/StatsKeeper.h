#pragma once

#include "core/game/GameEndStats.h"

#include <string_view>

// The player's lifetime statistics per draw mode, in the preferences. Every write picks the
// draw-1 or draw-3 key by the draw mode at the moment of the write.
class StatsKeeper {
 public:
  static StatsKeeper& Instance();

  // A game got its first move: the bests flags clear and games played grows by one.
  void RecordGamePlay();
  void RecordPlayTime(int duration);
  // A win: total time, the three bests (ties count; a stored 0 is no best yet) and games won.
  void RecordCompletedGame(int duration, int score, int moveCount);
  const GameEndStats& GetGameEndStats() const { return gameEndStats; }
  // All twelve statistics back to 0.
  void Reset();

  // Fixed draw-1 and draw-3 readers for the statistics popup.
  int GamesWon() const;
  int GamesPlayed() const;
  int BestScore() const;
  int LeastMoves() const;
  int BestTime() const;
  int TotalTime() const;
  int GamesWon3() const;
  int GamesPlayed3() const;
  int BestScore3() const;
  int LeastMoves3() const;
  int BestTime3() const;
  int TotalTime3() const;

  // The key of the current draw mode.
  static std::string_view GamePlayedAmountStatKey();
  static std::string_view GameWonAmountStatKey();
  static std::string_view TotalDurationStatKey();
  static std::string_view BestDurationStatKey();
  static std::string_view BestScoreStatKey();
  static std::string_view BestMoveCountStatKey();

 private:
  StatsKeeper() = default;

  GameEndStats gameEndStats;
};
