#pragma once

// The shuffle aid's state that the board reads: the two blockers set while a shuffle rearranges
// the cards (none runs before the aid is offered) and the draws counted since the last recycle.
class ShuffleManager {
 public:
  static inline bool ShuffleRunningButtonBlocker = false;
  static inline bool ShuffleRunningCardBlocker = false;
  static inline int FollowingCardDrawAmount = 0;

  static void NewGameStarted() { FollowingCardDrawAmount = 0; }
};
