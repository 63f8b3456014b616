#pragma once

// The daily challenge's single manager.
class DailyChallengeManager {
 public:
  static DailyChallengeManager& Instance();

  // The current or next game is a daily-challenge game.
  bool IsDailyChallengeFlowActive = false;

 private:
  DailyChallengeManager() = default;
};
