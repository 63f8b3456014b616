#pragma once

// Shows hints on the board. No hint is ever shown before hints are offered, so there is nothing
// to cancel yet.
class HintCoordinator {
 public:
  static void StartHint() {}
  static void CancelHintAnimations() {}
  static void CancelCurrentHintsWithAdPopup(bool /*showAdPopup*/) {}
};
