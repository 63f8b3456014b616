/*
 * Manages which item of one kind, deck or background as _names says, is worn and how much use it
 * has left. An experiment reply brings the catalogue, the keeper merges it into the stored states,
 * and the start step puts the stored choice back on once content is ready. A game start counts one
 * use, or replaces an item that is used up by way of the task queue. Choices made in the panel
 * wait in the Waiting fields until it closes, while rewarded videos and grants refill items.
 */
#include "customization/CustomizationCoordinator.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/log/Logger.h"
#include "customization/ContentManager.h"
#include "customization/CustomizationShowSource.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/resources/Localization.h"
#include "operations/ICustomizationOperations.h"
#include "ui/IRewardedAds.h"

#include <algorithm>
#include <charconv>
#include <memory>

using Events = SolitaireMessengerEvents;
namespace Prefs = Engine;

// The keeper must not be null: Awake and the methods after it use it unchecked.
CustomizationCoordinator::CustomizationCoordinator(Names names, std::unique_ptr<CustomizationProgressKeeper> keeper)
    : _names(names), _keeper(std::move(keeper)) {}

CustomizationCoordinator::~CustomizationCoordinator() {
  // The subscribed action holds this object's address, so it has to be taken out before the object
  // goes.
  if (_initializedSubscription) { ContentManager::UnsubscribeOnInitialized(_initializedSubscription); }
}

void CustomizationCoordinator::Awake() {
  // Lets the coordinator leave the item it is wearing while that item's state still exists.
  _keeper->BeforeRemoving = [this](const std::string& key) {
    if (InUseThemed() && InUseKey() == key) { SwitchAwayBeforeRemoval(); }
  };
  // The catalogue saved by the last good reply serves until a new one arrives. An unreadable one
  // is reported and deleted, so the next start does not stumble over it again, and Catalogue stays
  // empty.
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
  _listeners.Add(_names.newsMessage, Callback<std::string>(this, &CustomizationCoordinator::ShowNewItemTooltip));
  _listeners.Add(_names.drainedMessage, Callback<>(this, &CustomizationCoordinator::ShowDrainedTooltip));
  _listeners.Add(_names.notDrainedMessage, Callback<>(this, &CustomizationCoordinator::NotShowDrainedTooltip));
}

// A switch that has not been confirmed yet may still have its own listener, so both lists are
// emptied.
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

// Tells a missing variable from a bad one: missing gives no value, so the caller's fallback
// applies, while unreadable text gives 0. "12" gives 12; "12a", an empty text and a number too
// large for an int give 0.
std::optional<int> CustomizationCoordinator::ExperimentInt(const char* variable) const {
  const auto text = ExperimentText(variable);
  if (!text) { return std::nullopt; }
  int value = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // from_chars stops at the first character it cannot use, so the end is compared as well;
  // otherwise "12a" would pass as 12.
  if (ec != std::errc() || end != text->data() + text->size()) { return 0; }
  return value;
}

// Without a catalogue or a stored key the normal look is chosen at once. A themed choice waits
// until the content system is initialised.
void CustomizationCoordinator::StartStep() {
  if (!Catalogue) { return SelectNormal(); }
  const std::string key = Prefs::Preferences::GetString(_names.isDeck ? "DeckCustomizationCurrentDeckKey"
                                                                      : "BackgroundCustomizationCurrentBackgroundKey");
  if (key.empty()) { return SelectNormal(); }
  // The state is looked up when this runs, not when it is made, since a new catalogue may remove
  // the item while initialisation is pending.
  auto selectStored = [this, key] {
    if (_keeper->GetState(key)) {
      SelectThemed(key);
    } else {
      SelectNormal();
    }
  };
  // An initialisation that finished before this start step would never be announced again.
  if (ContentManager::System().IsInitialized()) { return selectStored(); }
  // A repeated start step replaces its earlier subscription, so the selection is not run twice.
  if (_initializedSubscription) { ContentManager::UnsubscribeOnInitialized(_initializedSubscription); }
  _initializedSubscription = ContentManager::SubscribeOnInitialized(selectStored);
}

void CustomizationCoordinator::OnExperimentsAvailable() {
  TutorialKey = ExperimentText(_names.tutorialVariable).value_or("");
  // A reply without this variable stores 0, so the fallback of 5 used when the count is read
  // matters only until a reply has been handled.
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
  // Stored only after the text has been parsed, so a bad reply cannot overwrite a good backup.
  Prefs::Preferences::SetString(_names.backupKey, text);
  _keeper->UpdateProgress(*Catalogue);
}

// The normal look is never used up. A themed key without a state counts as not usable, so the next
// game start switches away from it.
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

// Decides once per game start whether the worn item can serve. If it can, its use is counted at
// once; if not, a replacement is chosen here, but put on only when the queue runs the check task.
void CustomizationCoordinator::OnGameStart() {
  SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue();
  const SolitaireTaskType checkType = _names.drainCheckTask;
  if (CanUse(InUseThemed(), InUseKey())) {
    DidUse(InUseThemed(), InUseKey());
    SolitaireMessenger::Broadcast<>(_names.notDrainedMessage);
    if (queue) {
      // The check task is passed even though there is nothing to switch, and it completes itself
      // as soon as it runs.
      queue->PassTask(SolitaireTask{checkType, [checkType] {
                                      if (auto* q = SolitaireTaskQueue::MainTaskQueue()) {
                                        q->TaskCompleted(checkType);
                                      }
                                    }});
    }
  } else {
    // Kept before the switch changes InUseKey: OnActionPopupWatchAd later offers the video for
    // this item.
    DrainedKey = InUseKey();
    std::string next;
    if (const auto* states = States()) {
      for (const CustomizationItemState& state : *states) {
        // The first state with durability left wins, not the one with the most: with 0, 0, 3 and 5
        // left, the third is taken. If none has any, next stays empty and the normal look follows.
        if (state.RemainingDurability() > 0) {
          next = state.key;
          break;
        }
      }
    }
    auto switchAway = [this, next] {
      // The listener goes in before the selection, so the update message is not missed if it is
      // sent during that call. Clearing the list first prevents a second listener from an earlier
      // switch.
      _switchListener.RemoveAll();
      _switchListener.Add(_names.updateTypeMessage, Callback<>(this, &CustomizationCoordinator::OnSwitchDone));
      if (!next.empty()) {
        SelectThemed(next);
        // The game now starting is charged to the replacement, and before the event is sent, so
        // the event reads the state after this use.
        DidUse(true, next);
        SendUseEvent(next, true);
        // The waiting choice moves along, so whoever reads it sees the replacement and not the
        // item that ran out.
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
    // Sent after the switch has been passed or carried out, so the notice's task is handed to the
    // queue behind the check task.
    SolitaireMessenger::Broadcast<>(_names.drainedMessage);
  }
  AfterGameStart();
}

// State 0 reports that the notice is shown, 1 that it closed after a click, and 2 that it closed
// without one.
void CustomizationCoordinator::TooltipEvent(int state, const char* name) const {
  Event("SendCustomizationTooltipResponseEvent",
        {_names.isDeck ? "true" : "false", IsCustomized() ? "true" : "false", std::to_string(state), name});
}

void CustomizationCoordinator::ShowCustomizationPanel() {
  SolitaireMessenger::Broadcast<>(Events::SettingsOpen);
  SolitaireMessenger::Broadcast<>(Events::ShouldHideBannerAd);
  SolitaireMessenger::Broadcast<CustomizationShowSource>(_names.panelShowMessage, CustomizationShowSource::Other);
}

// Fills the place in the queue that ShowDrainedTooltip would take, with an empty task because this
// game has no notice to show.
void CustomizationCoordinator::NotShowDrainedTooltip() {
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
    queue->PassTask(SolitaireTask{_names.drainedTask, nullptr});
  }
}

// Shows the notice as a queue task that is completed only when the notice closes. Without a queue
// there is no notice.
void CustomizationCoordinator::ShowDrainedTooltip() {
  SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue();
  if (!queue) { return; }
  const SolitaireTaskType type = _names.drainedTask;
  queue->PassTask(
      SolitaireTask{type, [this, type] {
                      TooltipEvent(0, "drained");
                      // Shared by the two callbacks, which outlive this function: the click sets
                      // it, and the closing one reads it to report 1 or 2.
                      auto clicked = std::make_shared<bool>(false);
                      ICustomizationOperations::Current().ShowNotice(
                          _names.isDeck ? ICustomizationOperations::Notice::DeckDrained
                                        : ICustomizationOperations::Notice::BackgroundDrained,
                          Engine::Localization::Translate(_names.drainedTerm),
                          [this, clicked, type] {
                            TooltipEvent(*clicked ? 1 : 2, "drained");
                            if (auto* q = SolitaireTaskQueue::MainTaskQueue()) { q->TaskCompleted(type); }
                          },
                          [this, clicked] {
                            *clicked = true;
                            Event("SendCustomizationPanelSeenFromTooltipEvent",
                                  {_names.isDeck ? "true" : "false", IsCustomized() ? "true" : "false", "drained"});
                            ShowCustomizationPanel();
                          });
                    }});
}

void CustomizationCoordinator::ShowNewItemTooltip(std::string key) {
  SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue();
  if (!queue) { return; }
  // The background notice does not name the item, so a second one would say the same and is
  // skipped while the first is pending. Deck notices carry the key and are queued one by one.
  if (!_names.isDeck) {
    if (_newItemNoticeInProgress) { return; }
    _newItemNoticeInProgress = true;
  }
  queue->AddAction([this, key] {
    TooltipEvent(0, "new");
    auto clicked = std::make_shared<bool>(false);
    const std::string term = Engine::Localization::Translate(_names.newItemTerm);
    ICustomizationOperations::Current().ShowNotice(
        _names.isDeck ? ICustomizationOperations::Notice::DeckNewItem
                      : ICustomizationOperations::Notice::BackgroundNewItem,
        _names.isDeck ? Engine::Localization::FormatText(term, {key}) : term,
        [this, clicked] {
          if (_names.isDeck) {
            TooltipEvent(*clicked ? 1 : 2, "new");
            if (auto* q = SolitaireTaskQueue::MainTaskQueue()) { q->CompleteActiveAction(); }
            return;
          }
          if (auto* q = SolitaireTaskQueue::MainTaskQueue()) { q->CompleteActiveAction(); }
          TooltipEvent(*clicked ? 1 : 2, "new");
          // Cleared only when the notice closes, so a request that comes while it waits in the
          // queue or stands on screen is dropped.
          _newItemNoticeInProgress = false;
        },
        [this, clicked] {
          *clicked = true;
          Event("SendCustomizationPanelSeenFromTooltipEvent",
                {_names.isDeck ? "true" : "false", IsCustomized() ? "true" : "false", "new"});
          ShowCustomizationPanel();
        });
  });
}

// Works once per switch: the listener takes itself out, so a selection made later in the panel
// does not complete the check task again.
void CustomizationCoordinator::OnSwitchDone() {
  _switchListener.RemoveAll();
  if (auto* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->TaskCompleted(_names.drainCheckTask); }
}

// Applies the choice made in the panel when it closes. Nothing happens if no choice is waiting.
void CustomizationCoordinator::OnPanelHidden() {
  if (!WaitingSelectionExist) { return; }
  // Cleared before anything is applied, so a second hidden message does not apply the same choice
  // again.
  WaitingSelectionExist = false;
  if (!WaitingThemed) {
    if (ApplyNormalChoice()) { SendUseEvent("", false); }
    return;
  }
  // Choosing the item already worn costs no use and sends no event.
  if (InUseThemed() && InUseKey() == WaitingKey) { return; }
  const CustomizationItemState* state = _keeper->GetState(WaitingKey);
  if (!state) {
    Logger::Error(std::string(_names.logName) + ": no item " + WaitingKey + " to select");
    return;
  }
  // A copy, so the steps below agree on one key even if selecting changes WaitingKey.
  const std::string key = WaitingKey;
  SelectThemed(key);
  // Applying a choice counts a use of its own, apart from the one counted at a game start.
  DidUse(true, key);
  SendUseEvent(key, false);
  // Only an item unlocked by videos or a grant becomes the favourite. The state is fetched again
  // after the selection instead of relying on the earlier pointer.
  if (const CustomizationItemState* chosen = _keeper->GetState(key); chosen && chosen->adUnlocked) {
    Prefs::Preferences::SetString(_names.favoriteKey, key);
  }
}

void CustomizationCoordinator::OnNewItemSelected() {
  // Wearing an item ends its "new" mark. The mark is cleared and saved before the broadcast, so a
  // listener that calls GetNewFlagCount gets the lowered number.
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
  // The loading screen is taken down here only when the video did not start.
  if (!StartRewardedAdFlow(DrainedKey)) { operations.HideLoadingScreen(); }
}

bool CustomizationCoordinator::StartRewardedAdFlow(const std::string& key) {
  // Must be set before the events, because GetRewardProgress finds the item through it.
  // FinishRewardedAdFlow reads it again later, so it outlasts this call.
  KeyForRewardedFlow = key;
  const std::string type = _names.analyticsPrefix + key;
  Event("SendAdWatchClicked", {type, "", GetRewardProgress()});
  // A video that is not ready is reported and answered with false, which the caller uses to clean
  // up.
  if (!IRewardedAds::IsReady(true)) {
    Event("SendAdNotStarted", {type, "Loading", ""});
    return false;
  }
  Event("SendAdStarted", {type, "", GetRewardProgress()});
  return IRewardedAds::Show(_names.target);
}

// Credits one watched video to the item the flow was started for. The watched message goes out
// whether or not this video completed the unlock.
void CustomizationCoordinator::FinishRewardedAdFlow() {
  const std::string key = KeyForRewardedFlow;
  CustomizationItemState* state = _keeper->GetState(key);
  if (!state) {
    Logger::Error(std::string(_names.logName) + ": rewarded video for unknown item " + key);
    return;
  }
  Logger::Info(std::string(_names.logName) + ": Rewarded Watched " + key);
  state->watchedAdAmount += 1;
  // With a limit of 3, the third video gives the item its full durability back and the count
  // starts again at 0. With a limit of 1, each video does so.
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
  // An item that ran out is put on again after its video. DrainedKey is then cleared whichever
  // item was watched for, so a later video does not select the old one.
  if (DrainedKey == key) { SelectThemed(key); }
  DrainedKey.clear();
}

int CustomizationCoordinator::GetRewardedDurability() {
  const CustomizationItemState* state = _keeper->GetState(KeyForRewardedFlow);
  return state ? state->durabilityLimit : 0;
}

// After one video of three the text is "1/3"; a key without a state gives an empty text.
std::string CustomizationCoordinator::GetRewardProgress() {
  const CustomizationItemState* state = _keeper->GetState(KeyForRewardedFlow);
  return state ? std::to_string(state->watchedAdAmount) + "/" + std::to_string(state->unlockLimit) : "";
}

CustomizationItemState* CustomizationCoordinator::StateForGrant(const std::string& key) {
  if (CustomizationItemState* state = _keeper->GetState(key)) { return state; }
  if (!Catalogue || !_keeper->Progress) { return nullptr; }
  // An entry the first merge left out (not active then) still has its place in the catalogue: a
  // reward drawn for it makes its state, as a later merge would.
  for (std::size_t i = 0; i < Catalogue->size(); ++i) {
    if ((*Catalogue)[i].key != key) { continue; }
    // The catalogue index becomes the order, so the sort moves the new state into place: appending
    // 1 to orders 0, 2, 3 gives 0, 1, 2, 3.
    _keeper->Progress->push_back(_keeper->CreateEmptyState((*Catalogue)[i], static_cast<int>(i)));
    std::stable_sort(
        _keeper->Progress->begin(), _keeper->Progress->end(),
        [](const CustomizationItemState& a, const CustomizationItemState& b) { return a.order < b.order; });
    // Looked up only now, because appending and sorting move the states and would leave an earlier
    // pointer on the wrong one.
    return _keeper->GetState(key);
  }
  return nullptr;
}

// Grants uses to an item, making its state first if the catalogue lists it without one. A key that
// is in neither place is logged and nothing changes.
void CustomizationCoordinator::AddAmount(const std::string& key, int amount) {
  CustomizationItemState* state = StateForGrant(key);
  if (!state) {
    Logger::Error(std::string(_names.logName) + ": no item " + key + " to add durability to");
    return;
  }
  SolitaireMessenger::Broadcast<>(_names.durabilityIncreasedMessage);
  if (state->CanBeUsed()) {
    // May go below zero, which stores more uses than the normal limit: 2 used and 5 granted leaves
    // -3.
    state->usedAmount -= amount;
    Logger::Info(std::to_string(amount) + " durability added to " + key);
  } else {
    // A used-up or locked item gets exactly the granted amount, whatever was counted before: a
    // limit of 10 and a grant of 3 set it to 7 used.
    state->usedAmount = state->durabilityLimit - amount;
    Logger::Info(key + " unlocked and " + std::to_string(amount) + " of durability added");
  }
  // Videos already watched towards the next unlock are given up, as the item is unlocked now.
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
  // An item that can still be used keeps its wear; only one that cannot is filled up to its full
  // limit.
  if (state->CanBeUsed()) { return; }
  state->usedAmount = 0;
  state->watchedAdAmount = 0;
  state->adUnlocked = true;
  _keeper->SaveProgress();
}

std::string CustomizationCoordinator::GetRandomKey() {
  if (!Catalogue || Catalogue->empty()) { return ""; }
  // Relies on the upper bound being left out: with 4 entries Range(0, 4) has to give 0 to 3. An
  // empty catalogue has no such index and is answered above.
  return (*Catalogue)[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(Catalogue->size())))].key;
}

std::string CustomizationCoordinator::GetFavoriteKey() const {
  return Prefs::Preferences::GetString(_names.favoriteKey);
}

int CustomizationCoordinator::GetNewFlagCount() const {
  const auto* states = States();
  if (!states) { return 0; }
  return static_cast<int>(std::count_if(states->begin(), states->end(), [](const auto& s) { return s.isNew; }));
}

// High until the entry counts as tapped, then Normal while it has been viewed too few times or new
// items are flagged, and Low after that. With a highlight count of 5, a tapped entry viewed 5
// times with nothing new is Low.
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
  // Views before the first-time pop-up do not count: they put both values back to 0, so the
  // highlighting starts afresh after it.
  if (Prefs::Preferences::GetInt(FirstTimePopUpShowedKey) == 0) {
    Prefs::Preferences::SetInt(_names.tapNumberKey, 0);
    Prefs::Preferences::SetInt(_names.tappedKey, 0);
    return;
  }
  const int n = Prefs::Preferences::GetInt(_names.tapNumberKey);
  // The background entry counts as tapped from its first view, the deck entry from its second.
  const bool viewedEnough = !_names.isDeck || n >= 1;
  // While new items are flagged, a view leaves the tapped mark alone. The flag is cleared at the
  // end of the method, so the next view can set the mark.
  if (Catalogue && viewedEnough && Prefs::Preferences::GetInt(_names.newItemsKey) == 0) {
    Prefs::Preferences::SetInt(_names.tappedKey, 1);
    SolitaireMessenger::Broadcast<>(Events::ReloadSettings);
  }
  Prefs::Preferences::SetInt(_names.tapNumberKey, n + 1);
  // Tested for equality so that the reload comes only at the view that reaches the count: with 5,
  // the fifth view, from which on GetWarningLevel no longer sees too few views.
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
  // An empty key stands for the normal look, which has no durability, so "-1" is sent in its
  // place.
  if (key.empty()) {
    Event("SendCustomizationUseEvent",
          {isDeck, customized, DefaultAnalyticsKey(), "-1", automatic ? "auto" : "free", "false"});
    return;
  }
  const CustomizationItemState* state = _keeper->GetState(key);
  // A themed key without a state sends no event.
  if (!state) { return; }
  // An automatic switch is reported as "auto" even for an item unlocked by a video; "ad" and
  // "free" tell apart the choices made in the panel.
  Event("SendCustomizationUseEvent",
        {isDeck, customized, key, std::to_string(state->RemainingDurability()),
         automatic ? "auto" : (state->adUnlocked ? "ad" : "free"), state->isNew ? "true" : "false"});
}
