#pragma once

#include <memory>

// What operations read of the daily challenge: whether the current or next game is a daily-challenge
// game (the analytics' game type, the auto-start after a win). The daily challenge implements it and
// the game's builder installs it; until then, and in runs without it, no game is a daily-challenge
// game. Main thread only.
class IDailyChallengeFlow {
 public:
  virtual ~IDailyChallengeFlow() = default;

  virtual bool IsDailyChallengeFlowActive() = 0;

  // Replaces the installed implementation (null removes it).
  static void Install(std::shared_ptr<IDailyChallengeFlow> flow);
  // The installed implementation's answer; false while none is installed.
  static bool IsActive();
};
