#pragma once

// The supply of easy-to-win deals: a list of winnable seeds handed out one per game while the
// flow is active.
class EasyToWinManager {
 public:
  static EasyToWinManager& Instance();

  // The next new game is an easy-to-win game.
  bool IsWinnableHandFlowActive = false;

  // The seed of the next easy-to-win game; -1 while no seed list is loaded.
  int GetNextSeed();

  void ResetForTests() { *this = EasyToWinManager(); }

 private:
  EasyToWinManager() = default;
};
