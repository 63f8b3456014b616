/*
 * Puts the chosen background on the table and announces it, with its colours, through broadcasts.
 * A selection stores its key, asks for the sprite and finishes when the sprite arrives; a running
 * number tells late answers of older selections from the current one. If the art fails, the
 * default table is shown while the stored key stays. The rest keeps counters, mostly in the
 * preferences, that decide when the first-time popup or a tooltip is due, against limits taken
 * from the experiment.
 */
#include "customization/BackgroundCustomizationCoordinator.h"

#include "core/board/DeviceMeasurements.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "customization/BackgroundCustomizationManager.h"
#include "customization/ContentManager.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"

#include <cmath>
#include <optional>
#include <vector>

using Events = SolitaireMessengerEvents;
using Prefs = Engine::Preferences;

// The base class receives this feature's names by position. Many neighbours have the same type, so
// two swapped entries would still compile and silently use the wrong preference or event.
BackgroundCustomizationCoordinator::BackgroundCustomizationCoordinator()
    : CustomizationCoordinator(Names{"Background",
                                     Experiment,
                                     "backgrounds",
                                     "tutorialBackground",
                                     "BackgroundCustomizationBackupData",
                                     "BackgroundCustomizationFavoriteBackground",
                                     "BackgroundCustomizationEverUsedBefore",
                                     "BackgroundCustomizationButtonTapped",
                                     "BackgroundCustomizationButtonTapNumber",
                                     "BackgroundCustomizationNewBackgroundsAvailable",
                                     "background:",
                                     Events::BackgroundCustomizationThemedBackgroundDrained,
                                     Events::BackgroundCustomizationThemedBackgroundNotDrained,
                                     Events::DailyMissionBackgroundDurabilityIncreased,
                                     Events::BackgroundCustomizationRewardedAdWatched,
                                     Events::BackgroundCustomizationActionPopupWatchAd,
                                     Events::BackgroundCustomizationBackgroundPanelHidden,
                                     Events::BackgroundCustomizationUpdateBackgroundType,
                                     SolitaireTaskType::BackgroundDrainCheck,
                                     SolitaireTaskType::BackgroundDrained,
                                     RewardedVideoTarget::BackgroundCustomization,
                                     false,
                                     Events::BackgroundCustomizationThemedBackgroundNewsAvailable,
                                     Events::BackgroundCustomizationPanelShow,
                                     "BackgroundCustomizationNewBackgroundAvailableContent",
                                     "BackgroundCustomizationDrainedContent"},
                               std::make_unique<BackgroundCustomizationProgressKeeper>()) {}

Engine::Handle<BackgroundCustomizationCoordinator>& BackgroundCustomizationCoordinator::Cached() {
  static Engine::Handle<BackgroundCustomizationCoordinator> cached;
  return cached;
}

// Looks the object up by tag while the handle is empty. The result is null when no object has the
// tag or it lacks this component.
BackgroundCustomizationCoordinator* BackgroundCustomizationCoordinator::MainCoordinator() {
  Engine::Handle<BackgroundCustomizationCoordinator>& cached = Cached();
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<BackgroundCustomizationCoordinator>() : nullptr;
  }
  return cached.Get();
}

void BackgroundCustomizationCoordinator::DescribeReferences(Engine::References& refs) {
  refs.Required("_table", _table);
  refs.Required("_defaultSprite", _defaultSprite);
}

void BackgroundCustomizationCoordinator::Awake() {
  CustomizationCoordinator::Awake();
  _listeners.Add(
      Events::BackgroundCustomizationBackgroundUseTapped,
      Callback<BackgroundType, std::string>(this, &BackgroundCustomizationCoordinator::OnBackgroundUseTapped));
}

void BackgroundCustomizationCoordinator::Start() {
  BackgroundCustomizationManager::Instance().Initialize();
  StartStep();
}

// Only records the tapped choice as waiting; nothing is selected or stored here.
void BackgroundCustomizationCoordinator::OnBackgroundUseTapped(BackgroundType type, std::string key) {
  WaitingSelectionExist = true;
  WaitingBgTypeSelection = type;
  WaitingThemed = type == BackgroundType::Themed;
  WaitingKey = std::move(key);
}

// For a 512 pixel sprite at 100 pixels per unit on a 1280 pixel screen, r is 2.5: a tablet gets 3
// repeats, other devices 2. At 200 pixels per unit the width counts as 256 and r is 5.
float BackgroundCustomizationCoordinator::FitFactor(float spriteWidth, float pixelsPerUnit, float scaleFactor,
                                                    float screenWidth, bool tablet) {
  const float w = spriteWidth / (pixelsPerUnit / 100.0f) * scaleFactor;
  // Written as negated comparisons so that NaN also ends here, along with zero and negative
  // widths.
  if (!(w > 0.0f) || !(screenWidth > 0.0f)) { return 1.0f; }
  const float r = screenWidth / w;
  const float c = tablet ? std::ceil(r) : std::nearbyint(r);
  // A sprite much wider than the screen, say r = 0.4, rounds to 0 off tablets and is raised to one
  // repeat.
  return std::max(c, 1.0f);
}

void BackgroundCustomizationCoordinator::Fit(const Engine::Render::SpritePtr& sprite) {
  if (!sprite) { return; }
  const float screenWidth = static_cast<float>(Engine::Screen::Width());
  const float c =
      FitFactor(sprite->Width(), sprite->PixelsPerUnit(), 1.0f, screenWidth, DeviceMeasurements::IsTablet());
  const float w = sprite->Width() / (sprite->PixelsPerUnit() / 100.0f);
  // Holds the repeated width relative to the screen, not the repeat count: 512 pixels on a 1080
  // pixel screen repeat twice, giving 1024 / 1080, about 0.95.
  PixelsPerUnitMultiplier = screenWidth > 0 ? w * c / screenWidth : 1.0f;
}

void BackgroundCustomizationCoordinator::SelectBackground(BackgroundType type, const std::string& key) {
  // Each call takes a new number, default selections included, so a sprite still on its way for an
  // earlier choice is ignored when it arrives.
  const int selection = ++_selection;
  if (type == BackgroundType::Themed) {
    const CustomizationItemState* state = _keeper->GetState(key);
    if (!state) {
      Logger::Error("Background: no item " + key + " to select");
      return;
    }
    // Copied before the request and the broadcasts, so the colours do not depend on the keeper's
    // state staying unchanged while other code runs.
    const std::vector<int> scoreboard = state->scoreboardRGB;
    const std::vector<int> toolbar = state->toolbarRGBA;
    // Stored before the art is requested, so the choice survives a failed load.
    Prefs::SetString(CurrentKeyPref, key);
    SelectedBackgroundType = BackgroundType::Themed;
    SelectedBackgroundKey = key;
    BackgroundCustomizationManager::Instance().GetBackgroundSprite(
        key, [this, key, selection](Engine::Render::SpritePtr sprite) {
          if (selection != _selection) { return; }
          if (!sprite) {
            // The choice stays stored; the default table stands in until good art arrives.
            Logger::Error("Background: the art of " + key + " cannot be used (" +
                          ContentManager::FailureOf(BackgroundCustomizationManager::BackgroundsRemoteKey) +
                          "); the default table stands in until it arrives");
            ++_selection;  // the themed colours of the request are not sent
            // If the failure comes after SelectBackground has returned, the themed colours are
            // already out; the empty lists broadcast here replace them.
            ShowDefault();
            return;
          }
          if (_table) { _table->SetSprite(sprite); }
          // The fit is computed before the broadcast, so listeners that read
          // PixelsPerUnitMultiplier get the value for this sprite.
          Fit(sprite);
          Logger::Info("Background: Selected Background Themed with Key " + key);
          SolitaireMessenger::Broadcast<>(Events::BackgroundCustomizationUpdateBackgroundType);
        });
    // A sprite missing from a held atlas has already fallen back to the default inside the request;
    // its colours then stay the default ones.
    if (selection != _selection) { return; }
    // These do not wait for the sprite: when the load takes time, the colours change before the
    // table does.
    SolitaireMessenger::Broadcast<std::vector<int>>(Events::UpdateScoreboardColor, scoreboard);
    SolitaireMessenger::Broadcast<std::vector<int>>(Events::UpdateToolbarColor, toolbar);
    return;
  }
  // An empty key stores the default as the choice. ShowDefault alone would leave the earlier key
  // in place.
  Prefs::SetString(CurrentKeyPref, "");
  ShowDefault();
  Logger::Info("Background: Selected Background Default");
}

void BackgroundCustomizationCoordinator::ShowDefault() {
  if (_table && _defaultSprite) { _table->SetSprite(_defaultSprite); }
  // The selection fields change before the broadcasts, so a listener asking InUseThemed or
  // InUseKey already sees the default.
  SelectedBackgroundType = BackgroundType::Default;
  SelectedBackgroundKey.clear();
  SolitaireMessenger::Broadcast<>(Events::BackgroundCustomizationUpdateBackgroundType);
  SolitaireMessenger::Broadcast<std::vector<int>>(Events::UpdateScoreboardColor, {});
  SolitaireMessenger::Broadcast<std::vector<int>>(Events::UpdateToolbarColor, {});
}

// A missing variable becomes 0, which differs from the initial -1. For ftuMaxLaterCount, -1 means
// no limit while 0 blocks the popup from the start; for the tooltip counts, -1 switches the
// tooltip off while 0 makes it due at every check.
void BackgroundCustomizationCoordinator::OnExperimentVariables() {
  _neverUsedTooltipCount = ExperimentInt("neverUsedTooltipCount").value_or(0);
  _consecutiveNotUsedTooltipCount = ExperimentInt("consecutiveNotUsedTooltipCount").value_or(0);
  _ftuPopUpShowAfter = ExperimentInt("ftuPopUpShowAfter").value_or(0);
  _ftuMaxLaterCount = ExperimentInt("ftuMaxLaterCount").value_or(0);
}

// Both checks read FirstTimePopUpShowedKey: the popup can be due only until it is 1, the tooltip
// only from then on.
void BackgroundCustomizationCoordinator::AfterGameStart() {
  CheckFirstTimePopUp();
  CheckCustomizationTooltip();
}

void BackgroundCustomizationCoordinator::CheckCustomizationTooltip() {
  if (Prefs::GetInt(FirstTimePopUpShowedKey) != 1) { return; }
  const bool deckUsed = Prefs::GetInt("DeckCustomizationEverUsedBefore") == 1;
  const bool backgroundUsed = Prefs::GetInt("BackgroundCustomizationEverUsedBefore") == 1;
  if (deckUsed && backgroundUsed) {
    const DeckCustomizationCoordinator* deck = DeckCustomizationCoordinator::MainCoordinator();
    // A themed deck or a themed background is enough to break the row of games without one.
    if ((deck && deck->InUseThemed()) || InUseThemed()) {
      Prefs::SetInt(ConsecutiveNotUsedCountKey, 0);
      return;
    }
    if (_consecutiveNotUsedTooltipCount == -1) { return; }
    int count = Prefs::GetInt(ConsecutiveNotUsedCountKey) + 1;
    // With a limit of 3, the first two games store 1 and 2; the third reaches the limit, takes a
    // tooltip turn and stores 0.
    if (count >= _consecutiveNotUsedTooltipCount) {
      const int type = Prefs::GetInt(ConsecutiveTooltipTypeKey);
      if (type != 0) { SolitaireMessenger::Broadcast<>(Events::DeckCustomizationThemedDeckTooltip); }
      Prefs::SetInt(ConsecutiveTooltipTypeKey, (type + 1) % 2);
      count = 0;
    }
    Prefs::SetInt(ConsecutiveNotUsedCountKey, count);
    return;
  }
  // This count lives in the component, not in the preferences, so it starts from 0 with each new
  // coordinator.
  _neverUsedGameCount += 1;
  if (_neverUsedTooltipCount == -1 || _neverUsedGameCount < _neverUsedTooltipCount) { return; }
  _neverUsedGameCount = 0;
  if (!deckUsed && !backgroundUsed) {
    if (!_isBackgroundTooltipTurn) { SolitaireMessenger::Broadcast<>(Events::DeckCustomizationThemedDeckTooltip); }
    _isBackgroundTooltipTurn = !_isBackgroundTooltipTurn;
  } else if (backgroundUsed) {
    SolitaireMessenger::Broadcast<>(Events::DeckCustomizationThemedDeckTooltip);
  }
}

void BackgroundCustomizationCoordinator::CheckFirstTimePopUp() {
  if (Prefs::GetInt(FirstTimePopUpShowedKey) == 1 || _firstTimeShownInCurrentSession) {
    FirstTimeShouldShow = false;
    return;
  }
  // The number of postponements is capped: with a cap of 2, the popup stops being due once the
  // stored count is 2. A cap of -1 skips this test.
  if (_ftuMaxLaterCount != -1 && Prefs::GetInt("CustomizationFirstTimeCurrentLaterCount") >= _ftuMaxLaterCount) {
    FirstTimeShouldShow = false;
    return;
  }
  const int games = Prefs::GetInt("CustomizationTotalGameCount") + 1;
  // With ftuPopUpShowAfter at 3, the first two games are stored as 1 and 2 and the third makes the
  // popup due. That third game is not stored, so the count stays at 2 and the next check is due
  // again unless an earlier test stops it. At -1, games are still counted but the popup is not
  // due.
  if (_ftuPopUpShowAfter == -1 || games < _ftuPopUpShowAfter) {
    FirstTimeShouldShow = false;
    Prefs::SetInt("CustomizationTotalGameCount", games);
    return;
  }
  // Set before the broadcast, so listeners can already read it.
  FirstTimeShouldShow = true;
  SolitaireMessenger::Broadcast<>(Events::CustomizationFirstTimePopUpShouldBeShown);
}

// Looser than the test in CheckFirstTimePopUp: a single postponement counts as showed here,
// although the popup may still become due again.
bool BackgroundCustomizationCoordinator::IsCustomizationFirstTimePopUpShowed() const {
  return Prefs::GetInt(FirstTimePopUpShowedKey) == 1 || Prefs::GetInt("CustomizationFirstTimeCurrentLaterCount") > 0;
}

// The result tells whether anything changed; with the default already in use, nothing is stored or
// broadcast.
bool BackgroundCustomizationCoordinator::ApplyNormalChoice() {
  if (SelectedBackgroundType != BackgroundType::Themed) { return false; }
  SelectBackground(BackgroundType::Default, "");
  return true;
}

void BackgroundCustomizationCoordinator::SwitchAwayBeforeRemoval() {
  // Sent first, while the themed background is still the selected one; after SelectBackground,
  // InUseKey is empty.
  SendUseEvent("", true);
  SelectBackground(BackgroundType::Default, "");
}

void BackgroundCustomizationCoordinator::SendPreviewTappedEvent(const std::string& key) {
  const std::string customized = IsCustomized() ? "true" : "false";
  // An empty key stands for the default background, reported as not new. A key the keeper does not
  // know sends no event.
  if (key.empty()) { return Event("SendPreviewTappedEvent", {customized, "Default", "false"}); }
  if (const CustomizationItemState* state = _keeper->GetState(key)) {
    Event("SendPreviewTappedEvent", {customized, key, state->isNew ? "true" : "false"});
  }
}
