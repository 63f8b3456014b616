#pragma once

#include "core/game/IWinOffer.h"

// The board's win-offer question, answered by the win offer's one owner.
class GameWinOfferLink final : public IWinOffer {
 public:
  bool ShouldShowWinOffer() override;
};
