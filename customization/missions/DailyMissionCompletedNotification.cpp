/*
 * Slides a banner for a finished mission into view and gives the player a limited time to collect
 * its reward. ShowNotification starts the slide-in and the timed dismissal side by side, and a tap
 * on the button stops the dismissal and lets Collect take over. Dismiss and Collect therefore
 * never both end the popup action. The two paths share the _collectable and _collectButtonTapped
 * flags, which are reset for each mission shown.
 */
#include "customization/missions/DailyMissionCompletedNotification.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/DailyMissionCoordinator.h"
#include "customization/missions/DailyMissionPersistentStore.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "operations/QTrackEvents.h"

#include <functional>

using Events = SolitaireMessengerEvents;

namespace {

// Counted from the moment the banner is shown, so it includes the slide-in; the slide-out comes on
// top.
constexpr float StaySeconds = 5.4f;

}  // namespace

// A copy is a fresh banner on the same scene references.
DailyMissionCompletedNotification::DailyMissionCompletedNotification(const DailyMissionCompletedNotification& other)
    : MissionNotificationBase(other),
      _completedText(other._completedText),
      _collectButton(other._collectButton),
      _collectButtonText(other._collectButtonText) {}

void DailyMissionCompletedNotification::DescribeReferences(Engine::References& refs) {
  MissionNotificationBase::DescribeReferences(refs);
  refs.Required("_completedText", _completedText);
  refs.Required("_collectButton", _collectButton);
  refs.Required("_collectButtonText", _collectButtonText);
}

void DailyMissionCompletedNotification::Awake() {
  SetCollectable(false);
  SetLabel(_completedText, Engine::Localization::Translate("DMCompleted"));
  SetLabel(_collectButtonText, Engine::Localization::Translate("DMCollect"));
  if (_collectButton) {
    _collectButton->OnClick().AddListener([this] { OnCollectButtonTapped(); });
  }
}

// Keeps the flag and the button's look in step; the flag alone decides in OnCollectButtonTapped,
// so the rule also holds without a button.
void DailyMissionCompletedNotification::SetCollectable(bool collectable) {
  _collectable = collectable;
  if (_collectButton) { _collectButton->SetInteractable(collectable); }
}

// The flags are reset before the routines start, because both routines rely on them and the same
// banner can be shown again for another mission.
void DailyMissionCompletedNotification::ShowNotification(const DailyMissionData& dailyMissionData) {
  _dailyMissionData = dailyMissionData;
  _collectButtonTapped = false;
  SetCollectable(false);
  Show(dailyMissionData);
  _slideIn = StartRoutine(SlideIn());
  _dismissTweener = StartRoutine(Dismiss());
}

Engine::Routine DailyMissionCompletedNotification::SlideIn() {
  const float width = Width();
  co_yield Animate(SlideSeconds, [this, width](float t) { SetPositionX(-width * (1.0f - t)); });
  SetCollectable(true);
}

// Collecting is switched off before the slide-out, so a tap on the leaving banner cannot start
// Collect while this routine is about to end the action.
Engine::Routine DailyMissionCompletedNotification::Dismiss() {
  co_yield Engine::WaitForSeconds{StaySeconds};
  SetCollectable(false);
  const float width = Width();
  co_yield Animate(SlideSeconds, [this, width](float t) { SetPositionX(-width * t); });
  Hide();
  if (!_collectButtonTapped) { CompleteActiveAction(); }
}

void DailyMissionCompletedNotification::OnCollectButtonTapped() {
  if (!_collectable || _collectButtonTapped) { return; }
  QTrackEvents::SendMissionCollectedEvent(
      _dailyMissionData.descriptionKey, false, DailyMissionCoordinator::GetAnalyticsRewardString(_dailyMissionData),
      DailyMissionPersistentStore::GetLastRecordedDayId(), _dailyMissionData.dailyMissionProgress.targetStep);
  SetCollectable(false);
  _collectButtonTapped = true;
  // Both routines move the banner; a dismissal left running would also end the popup action a
  // second time.
  if (_slideIn.IsRunning()) { StopRoutine(_slideIn); }
  if (_dismissTweener.IsRunning()) { StopRoutine(_dismissTweener); }
  StartRoutine(Collect());
}

Engine::Routine DailyMissionCompletedNotification::Collect() {
  const float from = PositionX();
  const float width = Width();
  // Starts from wherever the banner stands: with from = -100 and a width of 600, t = 0.5 gives
  // -350 and t = 1 gives -600.
  co_yield Animate(SlideSeconds, [this, from, width](float t) { SetPositionX(from + (-width - from) * t); });
  Hide();
  // The local copy keeps the rewards reference valid even if a listener shows another mission on
  // this banner during the broadcasts.
  const DailyMissionData mission = _dailyMissionData;
  SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionRewardCollected, mission);
  const std::vector<DailyMissionReward>& rewards = mission.dailyMissionRewards;
  // Without a reward or a badge to play it, nothing would ever end the popup action.
  if (rewards.empty() || SolitaireMessenger::RegistrationCount(Events::DailyMissionAccessoryUpdated) == 0) {
    CompleteActiveAction();
    co_return;
  }
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const bool last = i + 1 == rewards.size();
    // Only the last reward's callback ends the action: with two rewards, the one sent for i = 0
    // does nothing when called.
    std::function<void()> done = [last] {
      if (last) { CompleteActiveAction(); }
    };
    SolitaireMessenger::Broadcast<DailyMissionReward, std::function<void()>>(Events::DailyMissionAccessoryUpdated,
                                                                             rewards[i], done);
  }
}
