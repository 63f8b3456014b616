/*
 * Installs the implementations that the card core reaches through its own interfaces, in two
 * steps. Install sets the global ones and needs no scene objects; Connect fills in the fields of a
 * board, its tableaus and the camera, so these must exist by then.
 */
#include "app/scenes/CoreSeams.h"

#include "ads/GameWinOfferLink.h"
#include "core/aids/AidsOutlets.h"
#include "core/board/Board.h"
#include "core/board/SolitaireCamera.h"
#include "core/board/Tableau.h"
#include "core/cards/IDeckArt.h"
#include "customization/DeckCustomizationArt.h"
#include "customization/DeckCustomizationManager.h"
#include "daily_challenge/GameDailyChallengeLink.h"
#include "operations/GameOperationsLink.h"
#include "shell/main/MainCanvasPlaceholders.h"

#include <memory>

namespace CoreSeams {

void Install() {
  IDeckArt::Install(std::make_shared<DeckCustomizationArt>(DeckCustomizationManager::Instance()));
  auto daily = std::make_shared<GameDailyChallengeLink>();
  // The lambda shares ownership of the link, which keeps it alive as long as the outlet holds the
  // function.
  AidsOutlets::Current().endDailyChallengeFlow = [daily] { daily->EndFlow(); };
}

void Connect(Board& board, SolitaireCamera& camera) {
  board.services.operations = std::make_shared<GameOperationsLink>();
  board.services.dailyChallenge = std::make_shared<GameDailyChallengeLink>();
  board.services.winOffer = std::make_shared<GameWinOfferLink>();
  // One placeholders object is shared by the camera and every tableau, so they all work with the
  // same instance.
  auto placeholders = std::make_shared<MainCanvasPlaceholders>();
  camera._placeholders = placeholders;
  for (Tableau* tableau : board.tableaus) { tableau->_placeholders = placeholders; }
}

}  // namespace CoreSeams
