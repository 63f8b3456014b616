/*
 * Runs the consent flow with the game's own popups ahead of the system prompt. ActivateFlow
 * subscribes to the popups' events and registers the callback for the prompt's answer. Accepting
 * either popup requests the prompt, and the flow then ends in that callback; rejecting the primary
 * leads to the secondary, and rejecting that one ends the flow without a prompt. Both endings
 * bring the banner back and complete the queue's active action.
 */
#include "ads/IdfaPopupsVariant2Manager.h"

#include "ads/ATTrackingHelper.h"
#include "ads/IdfaPopup.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/References.h"
#include "operations/IAdsOperations.h"

#include <string>

using Events = SolitaireMessengerEvents;

namespace {
// Acts on the queue's active action rather than on a task type, so call it only while this flow
// holds the queue.
void CompleteActiveAction() {
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->CompleteActiveAction(); }
}
}  // namespace

void IdfaPopupsVariant2Manager::DescribeReferences(Engine::References& refs) {
  // Either link may be missing from the scene, hence the null check before each use below.
  refs.Optional("_primaryPopup", _primaryPopup);
  refs.Optional("_secondaryPopup", _secondaryPopup);
}

void IdfaPopupsVariant2Manager::OnDestroy() {
  _listeners.RemoveAll();
  // The callback captures this and reaches for both popups, so it has to go before the component
  // does.
  if (_trackingListener) { ATTrackingHelper::RemoveRequestTrackingResultCallback(_trackingListener); }
}

bool IdfaPopupsVariant2Manager::ShoulShowPopup() const {
  const bool completed = Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::IdfaVariant2CompletedFinal) == 1;
  return !completed && OSVersionSupported();
}

// popupCount is 1 for the game's own popups and 0 for the system prompt. The new-user flag is set
// in ActivateFlow, so that has to run first.
void IdfaPopupsVariant2Manager::Report(std::string_view type, std::string_view action, int popupCount) const {
  IAdsOperations::AdsOperations().SendEvent(
      "SendIdfaPopupEvent", {std::string(type), std::string(action), "", "Variant2", _isNewUser ? "true" : "false",
                             std::to_string(popupCount)});
}

void IdfaPopupsVariant2Manager::ActivateFlow() {
  using Self = IdfaPopupsVariant2Manager;
  _listeners.Add(Events::IdfaPrimaryPopupShown, Callback<>(this, &Self::OnPrimaryShown));
  _listeners.Add(Events::IdfaPrimaryPopupAccepted, Callback<>(this, &Self::OnPrimaryAccepted));
  _listeners.Add(Events::IdfaPrimaryPopupRejected, Callback<>(this, &Self::OnPrimaryRejected));
  _listeners.Add(Events::IdfaSecondaryPopupShown, Callback<>(this, &Self::OnSecondaryShown));
  _listeners.Add(Events::IdfaSecondaryPopupAccepted, Callback<>(this, &Self::OnSecondaryAccepted));
  _listeners.Add(Events::IdfaSecondaryPopupRejected, Callback<>(this, &Self::OnSecondaryRejected));
  _listeners.Add(Events::IdfaNativePopupShown, Callback<>(this, &Self::OnNativeShown));
  _isNewUser = IAdsOperations::AdsOperations().GetDistinctDaysSinceInstall() <= 0;
  // The delayed step consults the show test; its second step never runs where the prompt is missing.
  ShoulShowPopup();
  _trackingListener = ATTrackingHelper::AddRequestTrackingResultCallback([this](ATTrackingStatus status) {
    static constexpr const char* names[] = {"Authorized", "Denied", "NotDetermined", "Restricted",
                                            "UnsupportedVersion"};
    // The enum value is the index, so the order of names must follow ATTrackingStatus and a new
    // status needs a new entry.
    const char* name = names[static_cast<int>(status)];
    Logger::Info(std::string("NativeAlert Response: ") + name);
    if (_primaryPopup) { _primaryPopup->Hide(false); }
    if (_secondaryPopup) { _secondaryPopup->Hide(false); }
    SolitaireMessenger::Broadcast<>(Events::ShouldShowBannerAd);
    CompleteActiveAction();
    Report("native", name, 0);
  });
}

void IdfaPopupsVariant2Manager::OnPrimaryShown() {
  Logger::Info("Primary Popup Shown");
  Report("primary", "seen", 1);
}

void IdfaPopupsVariant2Manager::OnPrimaryAccepted() {
  Logger::Info("Primary Accepted");
  Report("primary", "accept", 1);
  // The popup is not hidden here; the result callback hides it once the prompt is answered.
  ATTrackingHelper::RequestTrackingAuthorization();
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::IdfaVariant2CompletedFinal, 1);
}

void IdfaPopupsVariant2Manager::OnPrimaryRejected() {
  Logger::Info("Primary Rejected");
  if (_primaryPopup) { _primaryPopup->Hide(false); }
  if (_secondaryPopup) { _secondaryPopup->Show(); }
  // Either answer to the primary popup marks the variant completed, so what happens at the
  // secondary does not change the mark.
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::IdfaVariant2CompletedFinal, 1);
  Report("primary", "reject", 1);
}

void IdfaPopupsVariant2Manager::OnSecondaryShown() {
  Logger::Info("Secondary Popup Shown");
  Report("secondary", "seen", 1);
}

void IdfaPopupsVariant2Manager::OnSecondaryAccepted() {
  Logger::Info("Secondary Accepted");
  Report("secondary", "accept", 1);
  ATTrackingHelper::RequestTrackingAuthorization();
}

void IdfaPopupsVariant2Manager::OnSecondaryRejected() {
  Logger::Info("Secondary Rejected");
  Report("secondary", "reject", 1);
  // No prompt follows this refusal, so the closing steps of the result callback are done here
  // instead.
  SolitaireMessenger::Broadcast<>(Events::ShouldShowBannerAd);
  CompleteActiveAction();
  if (_secondaryPopup) { _secondaryPopup->Hide(false); }
}

void IdfaPopupsVariant2Manager::OnNativeShown() {
  Logger::Info("Native Popup Shown");
  Report("native", "seen", 0);
}
