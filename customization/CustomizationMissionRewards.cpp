/*
 * Forwards each mission call to whichever coordinator MainCoordinator returns at that moment. When
 * it returns null, key requests give an empty string and grants are skipped without any signal to
 * the caller. Install registers a shared instance through the base class's own Install.
 */
#include "customization/CustomizationMissionRewards.h"

#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/DeckCustomizationCoordinator.h"

std::string CustomizationMissionRewards::GetRandomDeckKey() {
  DeckCustomizationCoordinator* decks = DeckCustomizationCoordinator::MainCoordinator();
  return decks ? decks->GetRandomDeckKey() : std::string();
}

std::string CustomizationMissionRewards::GetRandomBackgroundKey() {
  BackgroundCustomizationCoordinator* backgrounds = BackgroundCustomizationCoordinator::MainCoordinator();
  // An empty result has two causes: no coordinator, or a coordinator whose catalogue has not been
  // set.
  return backgrounds ? backgrounds->GetRandomKey() : std::string();
}

void CustomizationMissionRewards::AddDeckAmount(const std::string& key, int amount) {
  if (DeckCustomizationCoordinator* decks = DeckCustomizationCoordinator::MainCoordinator()) {
    decks->AddAmount(key, amount);
  }
}

void CustomizationMissionRewards::AddBackgroundAmount(const std::string& key, int amount) {
  if (BackgroundCustomizationCoordinator* backgrounds = BackgroundCustomizationCoordinator::MainCoordinator()) {
    backgrounds->AddAmount(key, amount);
  }
}

void CustomizationMissionRewards::Install() {
  IDailyMissionCustomization::Install(std::make_shared<CustomizationMissionRewards>());
}
