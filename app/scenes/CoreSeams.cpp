#include "app/scenes/CoreSeams.h"

#include "core/cards/IDeckArt.h"
#include "customization/DeckCustomizationArt.h"
#include "customization/DeckCustomizationManager.h"

#include <memory>

namespace CoreSeams {

void Install() {
  IDeckArt::Install(std::make_shared<DeckCustomizationArt>(DeckCustomizationManager::Instance()));
}

}  // namespace CoreSeams
