#include "app/scenes/CoreSeams.h"

#include "core/board/Board.h"
#include "core/board/SolitaireCamera.h"
#include "core/board/Tableau.h"
#include "core/cards/IDeckArt.h"
#include "customization/DeckCustomizationArt.h"
#include "customization/DeckCustomizationManager.h"
#include "shell/main/MainCanvasPlaceholders.h"

#include <memory>

namespace CoreSeams {

void Install() {
  IDeckArt::Install(std::make_shared<DeckCustomizationArt>(DeckCustomizationManager::Instance()));
}

void Connect(Board& board, SolitaireCamera& camera) {
  auto placeholders = std::make_shared<MainCanvasPlaceholders>();
  camera._placeholders = placeholders;
  for (Tableau* tableau : board.tableaus) { tableau->_placeholders = placeholders; }
}

}  // namespace CoreSeams
