#pragma once

#include "core/game/IGameDailyChallenge.h"
#include "core/game/IGameOperations.h"
#include "core/game/IWinOffer.h"

#include <memory>

// The features above the card core that the running game reports to and asks. The game scene's builder
// sets them on the board, which shares them with its engine and score keeper; any may be missing (tools,
// and tests of the core alone), and each interface says how the game goes on without it.
struct GameServices {
  std::shared_ptr<IGameOperations> operations;
  std::shared_ptr<IGameDailyChallenge> dailyChallenge;
  std::shared_ptr<IWinOffer> winOffer;
};
