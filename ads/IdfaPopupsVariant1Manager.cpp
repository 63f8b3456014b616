/*
 * Runs the consent flow that consists of the system prompt alone. ActivateFlow subscribes to game
 * starts and to the prompt's appearance, and registers a callback for the player's answer; game
 * starts queue a task which that callback completes. Whether the player is new, fixed in
 * ActivateFlow, decides if the queue is involved at all. Preferences carry the completed mark and
 * a pending request across runs.
 */
#include "ads/IdfaPopupsVariant1Manager.h"

#include "ads/ATTrackingHelper.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "operations/IAdsOperations.h"

#include <string>

namespace {
const char* StatusName(ATTrackingStatus status) {
  switch (status) {
    case ATTrackingStatus::Authorized:
      return "Authorized";
    case ATTrackingStatus::Denied:
      return "Denied";
    case ATTrackingStatus::NotDetermined:
      return "NotDetermined";
    case ATTrackingStatus::Restricted:
      return "Restricted";
    case ATTrackingStatus::UnsupportedVersion:
      return "UnsupportedVersion";
  }
  // Reached only by a value outside the listed enumerators, which is then reported as undecided.
  return "NotDetermined";
}
}  // namespace

void IdfaPopupsVariant1Manager::Awake() {
  using Keys = SolitairePlayerPrefsKeys;
  if (Engine::Preferences::GetInt(Keys::IdfaVariant1OfflineProgress) == 1) {
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ShouldHideBannerAd);
    ATTrackingHelper::RequestTrackingAuthorization();
    // Cleared after the request, so the next Awake does not ask again unless the flag is set to 1
    // anew.
    Engine::Preferences::SetInt(Keys::IdfaVariant1OfflineProgress, 0);
  }
}

void IdfaPopupsVariant1Manager::OnDestroy() {
  _listeners.RemoveAll();
  // The callback captures this, so it must not outlive the component; an id of 0 means none was
  // registered.
  if (_trackingListener) { ATTrackingHelper::RemoveRequestTrackingResultCallback(_trackingListener); }
}

bool IdfaPopupsVariant1Manager::ShoulShowPopup() const {
  const bool completed = Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::IdfaVariant1CompletedFinal) == 1;
  return !completed && OSVersionSupported();
}

void IdfaPopupsVariant1Manager::ActivateFlow() {
  _listeners.Add(SolitaireMessengerEvents::NewGameClicked, Callback<>(this, &IdfaPopupsVariant1Manager::OnGameStart));
  _listeners.Add(SolitaireMessengerEvents::ReplayGameClicked,
                 Callback<>(this, &IdfaPopupsVariant1Manager::OnGameStart));
  _listeners.Add(SolitaireMessengerEvents::IdfaNativePopupShown,
                 Callback<>(this, &IdfaPopupsVariant1Manager::OnNativePopupShown));
  _isNewUser = IAdsOperations::AdsOperations().GetDistinctDaysSinceInstall() <= 0;
  if (_isNewUser) {
    ShoulShowPopup();
  } else {
    // Set when at least one day has passed since installation, whatever the name suggests;
    // OnGameStart does nothing without it.
    _newUserFlowShouldBeActivated = true;
  }
  _trackingListener = ATTrackingHelper::AddRequestTrackingResultCallback([this](ATTrackingStatus status) {
    Logger::Info(std::string("NativeAlert Response: ") + StatusName(status));
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ShouldShowBannerAd);
    // OnGameStart queues a task only for players who are not new, so only they have one to
    // complete.
    if (!_isNewUser) {
      if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
        queue->TaskCompleted(SolitaireTaskType::IdfaPopup);
      }
    }
    IAdsOperations::AdsOperations().SendEvent(
        "SendIdfaPopupEvent", {"native", StatusName(status), "", "Variant1", _isNewUser ? "true" : "false", "0"});
  });
}

void IdfaPopupsVariant1Manager::OnGameStart() {
  if (!_newUserFlowShouldBeActivated) { return; }
  ShoulShowPopup();
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
    queue->PassTask({SolitaireTaskType::IdfaPopup, nullptr});
  }
}

void IdfaPopupsVariant1Manager::OnNativePopupShown() {
  Logger::Info("Native Popup Shown");
  // Marked when the prompt appears, not when it is answered.
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::IdfaVariant1CompletedFinal, 1);
  IAdsOperations::AdsOperations().SendEvent(
      "SendIdfaPopupEvent", {"mimic_popup", "seen", "", "Variant1", _isNewUser ? "true" : "false", "0"});
}
