#pragma once

// The themed-deck feature on the object tagged "MainBoard": the catalogue of the experiment
// "Ruzaruvi_DeckCustomization", the durability of the deck in use, the switch away from a drained
// deck between games, rewarded refills and the customization screen's choice. The art itself is
// DeckCustomizationManager's.

#include "core/board/DeckType.h"
#include "customization/CustomizationCoordinator.h"
#include "engine/runtime/Handle.h"

class DeckCustomizationCoordinator : public CustomizationCoordinator {
 public:
  static constexpr const char* Tag = "MainBoard";
  static constexpr const char* Experiment = "Ruzaruvi_DeckCustomization";

  DeckCustomizationCoordinator();

  static DeckCustomizationCoordinator* MainCoordinator();

  void Awake() override;
  void Start() override;

  std::string& TutorialDeckKey() { return TutorialKey; }
  DeckType WaitingDeckTypeSelection = DeckType::NormalBig;

  bool CanUseDeck(DeckType type, const std::string& key) { return CanUse(type == DeckType::Themed, key); }
  void DidUseDeck(DeckType type, const std::string& key) { DidUse(type == DeckType::Themed, key); }
  std::string GetRandomDeckKey() { return GetRandomKey(); }
  std::string GetFavoriteDeckKey() const { return GetFavoriteKey(); }
  void DeckViewShown() { ViewShown(); }
  // The catalogue of the experiment reply, when experiments have arrived.
  std::optional<std::vector<DeckData>> GetDeckDataFromExperiment() const;

  bool InUseThemed() const override;
  std::string InUseKey() const override;

 protected:
  void SelectThemed(const std::string& key) override;
  void SelectNormal() override;
  std::string DefaultAnalyticsKey() const override;
  bool ApplyNormalChoice() override;
  void SwitchAwayBeforeRemoval() override;

 private:
  void OnDeckUseTapped(DeckType type, std::string key);
  static Engine::Handle<DeckCustomizationCoordinator>& Cached();
};
