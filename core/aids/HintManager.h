#pragma once

// The supply of hints and the count of taps it follows. Until hints are offered, a new game and
// the board's taps are only noted.
class HintManager {
 public:
  static HintManager& Instance();

  void NewGameStarted();
  // A tap on a card or on the stock; false when the tapped card fit nowhere.
  void TappedAnyCard(bool successful);

  int SuccessfulTapCount() const { return _successfulTaps; }
  int FailedTapCount() const { return _failedTaps; }

 private:
  HintManager() = default;
  int _successfulTaps = 0;
  int _failedTaps = 0;
};
