#pragma once

// Whether a counted win shows the win offer before the end screen. The ads layer implements it; the
// game scene's builder hands it to the board (GameServices). Without one every win shows the end
// screen at once. Main thread only.
class IWinOffer {
 public:
  virtual ~IWinOffer() = default;

  virtual bool ShouldShowWinOffer() = 0;
};
