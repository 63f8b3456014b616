#pragma once

// Runs the shuffle aid on the board. The aid is not offered yet, so a request starts nothing.
class ShuffleCoordinator {
 public:
  static void StartShuffle() {}
};
