#include "customization/CustomizationCoordinator.h"

#include "ads/AdSdkHelper.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/log/Logger.h"
#include "customization/ContentManager.h"
#include "customization/ICustomizationOperations.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"

#include <charconv>

using Events = SolitaireMessengerEvents;
namespace Prefs = Engine;

CustomizationCoordinator::CustomizationCoordinator(Names names, std::unique_ptr<CustomizationProgressKeeper> keeper)
    : _names(names), _keeper(std::move(keeper)) {}

CustomizationCoordinator::~CustomizationCoordinator() {
  if (_initializedSubscription) { ContentManager::UnsubscribeOnInitialized(_initializedSubscription); }
}

void CustomizationCoordinator::Awake() {
  _keeper->BeforeRemoving = [this](const std::string& key) {
    if (InUseThemed() && InUseKey() == key) { SwitchAwayBeforeRemoval(); }
  };
  const std::string backup = Prefs::Preferences::GetString(_names.backupKey);
  if (!backup.empty()) {
    Catalogue = CustomizationJson::ReadCatalogue(backup, _names.catalogueVariable);
    if (!Catalogue) {
      Engine::DamagedStoredValue::Report(
          _names.backupKey, backup,
          Engine::DamagedStoredValue::Problem(
              _names.backupKey, std::string("is not a readable catalogue of \"") + _names.catalogueVariable + "\""),
          "the next catalogue of the experiment replaces it");
      Prefs::Preferences::DeleteKey(_names.backupKey);
    }
  }
  _listeners.Add(Events::ExperimentsAvailable, Callback<>(this, &CustomizationCoordinator::OnExperimentsAvailable));
  _listeners.Add(Events::NewGameClicked, Callback<>(this, &CustomizationCoordinator::OnGameStart));
  _listeners.Add(Events::ReplayGameClicked, Callback<>(this, &CustomizationCoordinator::OnGameStart));
  _listeners.Add(_names.panelHiddenMessage, Callback<>(this, &CustomizationCoordinator::OnPanelHidden));
  _listeners.Add(_names.updateTypeMessage, Callback<>(this, &CustomizationCoordinator::OnNewItemSelected));
  _listeners.Add(_names.watchAdMessage, Callback<>(this, &CustomizationCoordinator::OnActionPopupWatchAd));
}

void CustomizationCoordinator::OnDestroy() {
  _listeners.RemoveAll();
  _switchListener.RemoveAll();
}

void CustomizationCoordinator::Event(const char* name, std::vector<std::string> arguments) const {
  ICustomizationOperations::Current().SendEvent(name, arguments);
}

std::optional<std::string> CustomizationCoordinator::ExperimentText(const char* variable) const {
  return ICustomizationOperations::Current().GetVariableValueForExperiment(_names.experiment, variable);
}

std::optional<int> CustomizationCoordinator::ExperimentInt(const char* variable) const {
  const auto text = ExperimentText(variable);
  if (!text) { return std::nullopt; }
  int value = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (ec != std::errc() || end != text->data() + text->size()) { return 0; }
  return value;
}

void CustomizationCoordinator::StartStep() {
  if (!Catalogue) { return SelectNormal(); }
  const std::string key = Prefs::Preferences::GetString(_names.isDeck ? "DeckCustomizationCurrentDeckKey"
                                                                      : "BackgroundCustomizationCurrentBackgroundKey");
  if (key.empty()) { return SelectNormal(); }
  auto selectStored = [this, key] {
    if (_keeper->GetState(key)) {
      SelectThemed(key);
    } else {
      SelectNormal();
    }
  };
  // An initialisation that finished before this start step would never be announced again.
  if (ContentManager::System().IsInitialized()) { return selectStored(); }
  if (_initializedSubscription) { ContentManager::UnsubscribeOnInitialized(_initializedSubscription); }
  _initializedSubscription = ContentManager::SubscribeOnInitialized(selectStored);
}

void CustomizationCoordinator::OnExperimentsAvailable() {
  TutorialKey = ExperimentText(_names.tutorialVariable).value_or("");
  Prefs::Preferences::SetInt(HighlightCountKey, ExperimentInt("buttonHighlightCount").value_or(0));
  OnExperimentVariables();
  const std::string text = ExperimentText(_names.catalogueVariable).value_or("");
  auto catalogue = CustomizationJson::ReadCatalogue(text, _names.catalogueVariable);
  if (!catalogue) {
    // A reply without a readable catalogue keeps the last one (and its stored states).
    if (!text.empty()) {
      Logger::Error(std::string(_names.logName) + ": the catalogue of the experiment is unreadable");
    }
    return;
  }
  Catalogue = std::move(catalogue);
  Prefs::Preferences::SetString(_names.backupKey, text);
  _keeper->UpdateProgress(*Catalogue);
}

bool CustomizationCoordinator::CanUse(bool themed, const std::string& key) {
  if (!themed) { return true; }
  const CustomizationItemState* state = _keeper->GetState(key);
  return state && state->CanBeUsed();
}

void CustomizationCoordinator::DidUse(bool themed, const std::string& key) {
  if (!themed) { return; }
  CustomizationItemState* state = _keeper->GetState(key);
  if (!state) { return; }
  Logger::Info(std::string(_names.logName) + ": Did Use " + key);
  state->usedAmount += 1;
  _keeper->SaveProgress();
}

void CustomizationCoordinator::OnGameStart() {
  SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue();
  const SolitaireTaskType checkType = _names.drainCheckTask;
  if (CanUse(InUseThemed(), InUseKey())) {
    DidUse(InUseThemed(), InUseKey());
    SolitaireMessenger::Broadcast<>(_names.notDrainedMessage);
    if (queue) {
      queue->PassTask(SolitaireTask{checkType, [checkType] {
                                      if (auto* q = SolitaireTaskQueue::MainTaskQueue()) {
                                        q->TaskCompleted(checkType);
                                      }
                                    }});
    }
  } else {
    DrainedKey = InUseKey();
    std::string next;
    if (const auto* states = States()) {
      for (const CustomizationItemState& state : *states) {
        if (state.RemainingDurability() > 0) {
          next = state.key;
          break;
        }
      }
    }
    auto switchAway = [this, next] {
      _switchListener.RemoveAll();
      _switchListener.Add(_names.updateTypeMessage, Callback<>(this, &CustomizationCoordinator::OnSwitchDone));
      if (!next.empty()) {
        SelectThemed(next);
        DidUse(true, next);
        SendUseEvent(next, true);
        WaitingKey = next;
        WaitingThemed = true;
      } else {
        SelectNormal();
        SendUseEvent("", true);
        WaitingKey.clear();
        WaitingThemed = false;
      }
    };
    if (queue) {
      queue->PassTask(SolitaireTask{checkType, switchAway});
    } else {
      switchAway();
    }
    SolitaireMessenger::Broadcast<>(_names.drainedMessage);
  }
  // The drained notice is the shell's toolbar popup; until it exists the turn is passed empty.
  if (queue) { queue->PassTask(SolitaireTask{_names.drainedTask, nullptr}); }
  AfterGameStart();
}

void CustomizationCoordinator::OnSwitchDone() {
  _switchListener.RemoveAll();
  if (auto* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->TaskCompleted(_names.drainCheckTask); }
}

void CustomizationCoordinator::OnPanelHidden() {
  if (!WaitingSelectionExist) { return; }
  WaitingSelectionExist = false;
  if (!WaitingThemed) {
    if (ApplyNormalChoice()) { SendUseEvent("", false); }
    return;
  }
  if (InUseThemed() && InUseKey() == WaitingKey) { return; }
  const CustomizationItemState* state = _keeper->GetState(WaitingKey);
  if (!state) {
    Logger::Error(std::string(_names.logName) + ": no item " + WaitingKey + " to select");
    return;
  }
  const std::string key = WaitingKey;
  SelectThemed(key);
  DidUse(true, key);
  SendUseEvent(key, false);
  if (const CustomizationItemState* chosen = _keeper->GetState(key); chosen && chosen->adUnlocked) {
    Prefs::Preferences::SetString(_names.favoriteKey, key);
  }
}

void CustomizationCoordinator::OnNewItemSelected() {
  if (CustomizationItemState* state = _keeper->GetState(InUseKey()); state && state->isNew) {
    state->isNew = false;
    _keeper->SaveProgress();
    SolitaireMessenger::Broadcast<>(Events::CustomizationNewAmountDidChange);
  }
  if (InUseThemed()) { Prefs::Preferences::SetInt(_names.everUsedKey, 1); }
}

void CustomizationCoordinator::OnActionPopupWatchAd() {
  ICustomizationOperations& operations = ICustomizationOperations::Current();
  operations.ActivateLoadingScreen(_names.isDeck, !_names.isDeck);
  if (!StartRewardedAdFlow(DrainedKey)) { operations.HideLoadingScreen(); }
}

bool CustomizationCoordinator::StartRewardedAdFlow(const std::string& key) {
  KeyForRewardedFlow = key;
  const std::string type = _names.analyticsPrefix + key;
  Event("SendAdWatchClicked", {type, "", GetRewardProgress()});
  if (!AdSdkHelper::IsRewardedAdReady(true)) {
    Event("SendAdNotStarted", {type, "Loading", ""});
    return false;
  }
  Event("SendAdStarted", {type, "", GetRewardProgress()});
  return AdSdkHelper::ShouldShowRewardedAd(_names.target);
}

void CustomizationCoordinator::FinishRewardedAdFlow() {
  const std::string key = KeyForRewardedFlow;
  CustomizationItemState* state = _keeper->GetState(key);
  if (!state) {
    Logger::Error(std::string(_names.logName) + ": rewarded video for unknown item " + key);
    return;
  }
  Logger::Info(std::string(_names.logName) + ": Rewarded Watched " + key);
  state->watchedAdAmount += 1;
  if (state->watchedAdAmount >= state->unlockLimit) {
    SolitaireMessenger::Broadcast<>(_names.durabilityIncreasedMessage);
    state->usedAmount = 0;
    state->watchedAdAmount = 0;
    state->adUnlocked = true;
    _keeper->SaveProgress();
  }
  if (_names.isDeck) {
    SolitaireMessenger::Broadcast<DeckType, std::string>(_names.rewardedWatchedMessage, DeckType::Themed, key);
  } else {
    SolitaireMessenger::Broadcast<BackgroundType, std::string>(_names.rewardedWatchedMessage, BackgroundType::Themed,
                                                               key);
  }
  if (DrainedKey == key) { SelectThemed(key); }
  DrainedKey.clear();
}

int CustomizationCoordinator::GetRewardedDurability() {
  const CustomizationItemState* state = _keeper->GetState(KeyForRewardedFlow);
  return state ? state->durabilityLimit : 0;
}

std::string CustomizationCoordinator::GetRewardProgress() {
  const CustomizationItemState* state = _keeper->GetState(KeyForRewardedFlow);
  return state ? std::to_string(state->watchedAdAmount) + "/" + std::to_string(state->unlockLimit) : "";
}

void CustomizationCoordinator::AddAmount(const std::string& key, int amount) {
  CustomizationItemState* state = _keeper->GetState(key);
  if (!state) {
    Logger::Error(std::string(_names.logName) + ": no item " + key + " to add durability to");
    return;
  }
  SolitaireMessenger::Broadcast<>(_names.durabilityIncreasedMessage);
  if (state->CanBeUsed()) {
    state->usedAmount -= amount;
    Logger::Info(std::to_string(amount) + " durability added to " + key);
  } else {
    state->usedAmount = state->durabilityLimit - amount;
    Logger::Info(key + " unlocked and " + std::to_string(amount) + " of durability added");
  }
  state->watchedAdAmount = 0;
  state->adUnlocked = true;
  _keeper->SaveProgress();
}

void CustomizationCoordinator::AddTutorialAmount(const std::string& key) {
  CustomizationItemState* state = _keeper->GetState(key);
  if (!state) {
    Logger::Error(std::string(_names.logName) + ": no item " + key + " to refill");
    return;
  }
  if (state->CanBeUsed()) { return; }
  state->usedAmount = 0;
  state->watchedAdAmount = 0;
  state->adUnlocked = true;
  _keeper->SaveProgress();
}

std::string CustomizationCoordinator::GetRandomKey() {
  std::vector<std::string> keys;
  if (Catalogue) {
    for (const CustomizationItemData& entry : *Catalogue) {
      if (_keeper->GetState(entry.key)) { keys.push_back(entry.key); }
    }
  }
  if (keys.empty()) { return ""; }
  return keys[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(keys.size())))];
}

std::string CustomizationCoordinator::GetFavoriteKey() const {
  return Prefs::Preferences::GetString(_names.favoriteKey);
}

int CustomizationCoordinator::GetNewFlagCount() const {
  const auto* states = States();
  if (!states) { return 0; }
  return static_cast<int>(std::count_if(states->begin(), states->end(), [](const auto& s) { return s.isNew; }));
}

CustomizationWarningLevel CustomizationCoordinator::GetWarningLevel() const {
  if (Prefs::Preferences::GetInt(_names.tappedKey) != 1) { return CustomizationWarningLevel::High; }
  if (Prefs::Preferences::GetInt(_names.tapNumberKey) < Prefs::Preferences::GetInt(HighlightCountKey, 5)) {
    return CustomizationWarningLevel::Normal;
  }
  return Prefs::Preferences::GetInt(_names.newItemsKey) == 1 ? CustomizationWarningLevel::Normal
                                                             : CustomizationWarningLevel::Low;
}

std::string CustomizationCoordinator::GetCurrentButtonScenario() const {
  switch (GetWarningLevel()) {
    case CustomizationWarningLevel::High:
      return "a";
    case CustomizationWarningLevel::Normal:
      return "b";
    case CustomizationWarningLevel::Low:
      return "c";
  }
  return "c";
}

void CustomizationCoordinator::ViewShown() {
  if (Prefs::Preferences::GetInt(FirstTimePopUpShowedKey) == 0) {
    Prefs::Preferences::SetInt(_names.tapNumberKey, 0);
    Prefs::Preferences::SetInt(_names.tappedKey, 0);
    return;
  }
  const int n = Prefs::Preferences::GetInt(_names.tapNumberKey);
  // The background entry counts as tapped from its first view, the deck entry from its second.
  const bool viewedEnough = !_names.isDeck || n >= 1;
  if (Catalogue && viewedEnough && Prefs::Preferences::GetInt(_names.newItemsKey) == 0) {
    Prefs::Preferences::SetInt(_names.tappedKey, 1);
    SolitaireMessenger::Broadcast<>(Events::ReloadSettings);
  }
  Prefs::Preferences::SetInt(_names.tapNumberKey, n + 1);
  if (n + 1 == Prefs::Preferences::GetInt(HighlightCountKey, 5)) {
    SolitaireMessenger::Broadcast<>(Events::ReloadSettings);
  }
  Prefs::Preferences::SetInt(_names.newItemsKey, 0);
}

void CustomizationCoordinator::SendCustomizationPanelSeenFromTabEvent() const {
  Event("SendCustomizationPanelSeenFromTabEvent",
        {_names.isDeck ? "true" : "false", IsCustomized() ? "true" : "false"});
}

void CustomizationCoordinator::SendUseEvent(const std::string& key, bool automatic) {
  const std::string isDeck = _names.isDeck ? "true" : "false";
  const std::string customized = IsCustomized() ? "true" : "false";
  if (key.empty()) {
    Event("SendCustomizationUseEvent",
          {isDeck, customized, DefaultAnalyticsKey(), "-1", automatic ? "auto" : "free", "false"});
    return;
  }
  const CustomizationItemState* state = _keeper->GetState(key);
  if (!state) { return; }
  Event("SendCustomizationUseEvent",
        {isDeck, customized, key, std::to_string(state->RemainingDurability()),
         automatic ? "auto" : (state->adUnlocked ? "ad" : "free"), state->isNew ? "true" : "false"});
}
