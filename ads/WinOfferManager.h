#pragma once

#include "core/platform/Singleton.h"

// The win offer's state. No win offer is configured yet, so a won game never opens it.
class WinOfferManager : public Singleton<WinOfferManager> {
 public:
  // After a won game: whether the win offer opens instead of the end screen.
  bool ShouldShowWinOffer() const { return false; }

 private:
  friend class Singleton<WinOfferManager>;
  WinOfferManager() = default;
};
