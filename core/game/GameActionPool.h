#pragma once

#include "core/game/GameAction.h"

#include <deque>
#include <memory>
#include <vector>

// Recycles the board's move records so that a move does not allocate. The pool owns every
// record; a record handed out stays valid for the run, and returns to the pool with the next
// ReleaseAllGameActions (new game, replay, win, shuffle) unless released earlier. Main thread only,
// like the board that is its one user: no lock, since nothing reaches the pool from another thread.
class GameActionPool {
 public:
  // A cleared record.
  static GameAction* GetGameAction();
  static void ReleaseGameAction(GameAction* gameAction);
  static void ReleaseAllGameActions();
  static void CleanUp(GameAction* gameAction);

  static std::size_t AvailableCount();
  static std::size_t InUseCount();

 private:
  struct Lists {
    std::deque<std::unique_ptr<GameAction>> storage;
    std::deque<GameAction*> available;
    std::vector<GameAction*> inUse;
  };
  static Lists& Pool();
  static void Release(Lists& pool, GameAction* gameAction);
};
