/*
 * Fits the shared customization flow to decks: the constructor hands the base class its names and
 * events, and the overrides turn themed or normal choices into calls on DeckCustomizationManager,
 * which holds the deck in use. A tap on a deck is only stored in the Waiting fields;
 * ApplyNormalChoice later puts a stored normal choice into effect. MainCoordinator finds the
 * scene's instance by tag and can return null, so callers check it.
 */
#include "customization/DeckCustomizationCoordinator.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/Setting.h"
#include "core/game/SettingsManager.h"
#include "customization/DeckCustomizationManager.h"
#include "engine/runtime/GameObject.h"
#include "operations/ICustomizationOperations.h"

using Events = SolitaireMessengerEvents;

// The values are matched by position, so their order must follow Names. Several neighbours are
// plain strings, and two of them swapped would still compile.
DeckCustomizationCoordinator::DeckCustomizationCoordinator()
    : CustomizationCoordinator(Names{"Deck",
                                     Experiment,
                                     "decks",
                                     "tutorialDeck",
                                     "DeckCustomizationBackupData",
                                     "DeckCustomizationFavoriteDeck",
                                     "DeckCustomizationEverUsedBefore",
                                     "DeckCustomizationButtonTapped",
                                     "DeckCustomizationButtonTapNumber",
                                     "DeckCustomizationNewDecksAvailable",
                                     "deck:",
                                     Events::DeckCustomizationThemedDeckDrained,
                                     Events::DeckCustomizationThemedDeckNotDrained,
                                     Events::DailyMissionDeckDurabilityIncreased,
                                     Events::DeckCustomizationRewardedAdWatched,
                                     Events::DeckCustomizationActionPopupWatchAd,
                                     Events::DeckCustomizationDeckPanelHidden,
                                     Events::DeckCustomizationUpdateDeckType,
                                     SolitaireTaskType::DeckDrainCheck,
                                     SolitaireTaskType::DeckDrained,
                                     RewardedVideoTarget::DeckCustomization,
                                     true,
                                     Events::DeckCustomizationThemedDeckNewsAvailable,
                                     Events::DeckCustomizationPanelShow,
                                     "DCNewDeckAvailableContent",
                                     "DCDeckDurabilityContent"},
                               std::make_unique<DeckCustomizationProgressKeeper>()) {}

Engine::Handle<DeckCustomizationCoordinator>& DeckCustomizationCoordinator::Cached() {
  static Engine::Handle<DeckCustomizationCoordinator> cached;
  return cached;
}

DeckCustomizationCoordinator* DeckCustomizationCoordinator::MainCoordinator() {
  Engine::Handle<DeckCustomizationCoordinator>& cached = Cached();
  // A search that finds no tagged object or component leaves the handle empty, so the next call
  // searches again instead of remembering the miss.
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<DeckCustomizationCoordinator>() : nullptr;
  }
  return cached.Get();
}

void DeckCustomizationCoordinator::Awake() {
  CustomizationCoordinator::Awake();
  _listeners.Add(Events::DeckCustomizationDeckUseTapped,
                 Callback<DeckType, std::string>(this, &DeckCustomizationCoordinator::OnDeckUseTapped));
}

void DeckCustomizationCoordinator::Start() {
  // The manager subscribes to asset updates here, before StartStep can lead to a deck being
  // selected.
  DeckCustomizationManager::Instance().Initialize();
  StartStep();
}

void DeckCustomizationCoordinator::OnDeckUseTapped(DeckType type, std::string key) {
  // Nothing is applied yet. A second tap before the choice is used overwrites the first.
  WaitingSelectionExist = true;
  WaitingDeckTypeSelection = type;
  WaitingThemed = type == DeckType::Themed;
  WaitingKey = std::move(key);
}

std::optional<std::vector<DeckData>> DeckCustomizationCoordinator::GetDeckDataFromExperiment() const {
  ICustomizationOperations& operations = ICustomizationOperations::Current();
  // No experiments yet and no value for the variable both give nullopt, which differs from a
  // catalogue that was read but holds no decks.
  if (!operations.IsExperimentsAvailable()) { return std::nullopt; }
  const auto text = operations.GetVariableValueForExperiment(Experiment, "decks");
  return text ? CustomizationJson::ReadCatalogue(*text, "decks") : std::nullopt;
}

bool DeckCustomizationCoordinator::InUseThemed() const {
  // deckType turns Themed only once the art is accepted. After refused art this answers false and
  // InUseKey is empty, although the preference still stores the chosen key.
  return DeckCustomizationManager::Instance().deckType == DeckType::Themed;
}

std::string DeckCustomizationCoordinator::InUseKey() const {
  return DeckCustomizationManager::Instance().DeckKey;
}

void DeckCustomizationCoordinator::SelectThemed(const std::string& key) {
  DeckCustomizationManager::Instance().SelectDeck(DeckType::Themed, key);
}

void DeckCustomizationCoordinator::SelectNormal() {
  DeckCustomizationManager::Instance().SelectDeck(DeckCustomizationManager::NormalDeckOfSetting(), "");
}

std::string DeckCustomizationCoordinator::DefaultAnalyticsKey() const {
  return SettingsManager::Instance().GetSetting(Setting::SmallCards) ? "DefaultSmall" : "DefaultBig";
}

bool DeckCustomizationCoordinator::ApplyNormalChoice() {
  DeckCustomizationManager& manager = DeckCustomizationManager::Instance();
  // The result tells the caller whether the deck changed: with NormalBig in use, a waiting
  // NormalSmall is selected and gives true, and repeating it gives false. A normal type must be
  // waiting, since the key passed on is empty.
  if (WaitingDeckTypeSelection == manager.deckType) { return false; }
  manager.SelectDeck(WaitingDeckTypeSelection, "");
  return true;
}

void DeckCustomizationCoordinator::SwitchAwayBeforeRemoval() {
  // The normal deck takes effect at once, without loading art, so it is already in use when the
  // event goes out.
  SelectNormal();
  SendUseEvent("", false);
}
