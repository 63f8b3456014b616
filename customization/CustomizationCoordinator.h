#pragma once

// What the deck and the background coordinators share: the catalogue of an experiment merged into
// the player's item states, one use of durability per game started with a themed item, the switch
// away from a drained item between games, refills by rewarded videos and rewards, the choice made
// on the customization screen applied when it closes, the settings highlight and the analytics.
// Each kind supplies the item in use and how it is selected.
//
// Reward keys are drawn from the whole catalogue, active entries or not; granting durability to a
// catalogue key without a state makes its state first. A key outside the catalogue, and a refill
// of a key without a state, log and change nothing.

#include "core/board/BusListeners.h"
#include "core/board/DeckType.h"
#include "core/bus/SolitaireTaskType.h"
#include "customization/BackgroundType.h"
#include "customization/CustomizationItemState.h"
#include "customization/CustomizationProgressKeeper.h"
#include "engine/runtime/Component.h"
#include "ui/RewardedVideoTarget.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class CustomizationWarningLevel { High = 0, Normal = 1, Low = 2 };

class CustomizationCoordinator : public Engine::Component {
 public:
  struct Names {
    const char* logName;            // "Deck", "Background"
    const char* experiment;         // "Ruzaruvi_DeckCustomization"
    const char* catalogueVariable;  // "decks"
    const char* tutorialVariable;   // "tutorialDeck"
    const char* backupKey;          // "DeckCustomizationBackupData"
    const char* favoriteKey;        // "DeckCustomizationFavoriteDeck"
    const char* everUsedKey;        // "DeckCustomizationEverUsedBefore"
    const char* tappedKey;          // "DeckCustomizationButtonTapped"
    const char* tapNumberKey;       // "DeckCustomizationButtonTapNumber"
    const char* newItemsKey;        // "DeckCustomizationNewDecksAvailable"
    const char* analyticsPrefix;    // "deck:"
    std::string_view drainedMessage;
    std::string_view notDrainedMessage;
    std::string_view durabilityIncreasedMessage;
    std::string_view rewardedWatchedMessage;
    std::string_view watchAdMessage;
    std::string_view panelHiddenMessage;
    std::string_view updateTypeMessage;
    SolitaireTaskType drainCheckTask;
    SolitaireTaskType drainedTask;
    RewardedVideoTarget target;
    bool isDeck;
    std::string_view newsMessage;       // "DeckCustomizationThemedDeckNewsAvailable" (key)
    std::string_view panelShowMessage;  // "DeckCustomizationPanelShow"
    const char* newItemTerm;            // "DCNewDeckAvailableContent"
    const char* drainedTerm;            // "DCDeckDurabilityContent"
  };
  static constexpr const char* HighlightCountKey = "DeckCustomizationButtonHighlightCount";
  static constexpr const char* FirstTimePopUpShowedKey = "CustomizationFirstTimePopUpShowed";

  explicit CustomizationCoordinator(Names names, std::unique_ptr<CustomizationProgressKeeper> keeper);
  ~CustomizationCoordinator() override;

  void Awake() override;
  void OnDestroy() override;

  std::optional<std::vector<CustomizationItemData>> Catalogue;
  CustomizationProgressKeeper& ProgressKeeper() { return *_keeper; }
  const std::vector<CustomizationItemState>* States() const {
    return _keeper->Progress ? &*_keeper->Progress : nullptr;
  }

  std::string TutorialKey;
  std::string DrainedKey;
  std::string KeyForRewardedFlow;

  bool IsAvailable() const { return Catalogue.has_value(); }
  // Normal items are always usable; a themed key needs a state with durability left.
  bool CanUse(bool themed, const std::string& key);
  void DidUse(bool themed, const std::string& key);
  void AddAmount(const std::string& key, int amount);
  void AddTutorialAmount(const std::string& key);
  // A uniformly drawn catalogue key; "" without a catalogue.
  std::string GetRandomKey();
  std::string GetFavoriteKey() const;
  // False when no video could be started (none ready, or the ad service declined).
  bool StartRewardedAdFlow(const std::string& key);
  void FinishRewardedAdFlow();
  int GetRewardedDurability();
  std::string GetRewardProgress();
  int GetNewFlagCount() const;
  CustomizationWarningLevel GetWarningLevel() const;
  std::string GetCurrentButtonScenario() const;
  void ViewShown();
  bool IsCustomized() const { return InUseThemed(); }
  void SendUseEvent(const std::string& key, bool automatic);
  // The screen was opened on this coordinator's tab by a tap on the tab.
  void SendCustomizationPanelSeenFromTabEvent() const;

  // The screen's pending choice.
  bool WaitingSelectionExist = false;
  bool WaitingThemed = false;
  std::string WaitingKey;

  // The item in use.
  virtual bool InUseThemed() const = 0;
  virtual std::string InUseKey() const = 0;

 protected:
  virtual void SelectThemed(const std::string& key) = 0;
  // The normal item: the deck of the card-size setting, the default background.
  virtual void SelectNormal() = 0;
  virtual std::string DefaultAnalyticsKey() const = 0;
  virtual void OnExperimentVariables() {}
  virtual void AfterGameStart() {}
  // The choice of a normal item from the screen, applied when it differs from the one in use.
  virtual bool ApplyNormalChoice() = 0;
  // The state of the key in use before a merge removes it: switch to the normal item.
  virtual void SwitchAwayBeforeRemoval() = 0;

  void StartStep();
  void OnExperimentsAvailable();
  void OnGameStart();
  void OnPanelHidden();
  void OnNewItemSelected();
  void OnActionPopupWatchAd();
  void OnSwitchDone();
  // The between-games notices: a new item of a catalogue merge (the deck side announces each key,
  // the background side one notice for a whole merge), and the item found drained at a game start.
  void ShowNewItemTooltip(std::string key);
  void ShowDrainedTooltip();
  void NotShowDrainedTooltip();
  void TooltipEvent(int state, const char* name) const;
  std::optional<int> ExperimentInt(const char* variable) const;
  std::optional<std::string> ExperimentText(const char* variable) const;
  void Event(const char* name, std::vector<std::string> arguments) const;
  CustomizationItemState* StateForGrant(const std::string& key);

  Names _names;
  std::unique_ptr<CustomizationProgressKeeper> _keeper;
  BusListeners _listeners;
  BusListeners _switchListener;
  int _initializedSubscription = 0;
  bool _newItemNoticeInProgress = false;

 private:
  // Opens the customization screen on this kind's tab, from anywhere but the settings sheet.
  void ShowCustomizationPanel();
};
