/*
 * Sets the captions of a button with three faces and switches between the faces by the network
 * state and the readiness of a video. Awake sets the texts and subscribes to the load-state event
 * but picks no face; that happens in UpdateAdButtonState, called by the owner or through the
 * event.
 */
#include "ui/RewardedAdButton.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "engine/platform/Reachability.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectRemap.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/IRewardedAds.h"

void RewardedAdButton::Awake() {
  if (_watchText) { _watchText->SetText(Engine::Localization::Translate("Watch")); }
  if (_loadingText) { _loadingText->SetText(Engine::Localization::Translate("CustomizationLoading")); }
  if (_noConnectionText) { _noConnectionText->SetText(Engine::Localization::Translate("CustomizationNoConnection")); }
  _listeners.Add(SolitaireMessengerEvents::RewardedAdLoadStateUpdated,
                 Callback<>(this, &RewardedAdButton::OnLoadStateUpdated));
  if (_hideAdIcon) {
    if (_videoIcon) { _videoIcon->SetActive(false); }
    if (_watchText) {
      if (auto* caption = dynamic_cast<Engine::RectTransform*>(_watchText->GetTransform())) {
        // The caption now fills its parent, less 25 units at the left, right and bottom: a parent
        // of 200 by 100 leaves 150 by 75.
        caption->SetAnchorMin({0.0f, 0.0f});
        caption->SetAnchorMax({1.0f, 1.0f});
        caption->SetOffsetMin({25.0f, 25.0f});
        caption->SetOffsetMax({-25.0f, 0.0f});
      }
    }
  }
  if (WatchButton) {
    WatchButton->OnClick().AddListener([] { Logger::Info("Rewarded Ad Watch Button Clicked"); });
  }
}

void RewardedAdButton::DescribeReferences(Engine::References& refs) {
  refs.Required("WatchButton", WatchButton);
  refs.Required("_loadingObject", _loadingObject);
  refs.Required("_noConnectionObject", _noConnectionObject);
  refs.Optional("_videoIcon", _videoIcon);
  refs.Required("_loadingText", _loadingText);
  refs.Required("_noConnectionText", _noConnectionText);
  refs.Required("_watchText", _watchText);
}

// The callback is bound to this object, so it must leave the bus before the object goes.
void RewardedAdButton::OnDestroy() {
  _listeners.RemoveAll();
}

RewardedAdButton::State RewardedAdButton::UpdateAdButtonState() {
  State state = State::Loading;
  // The network is tested first, so even with a video ready the button shows no connection while
  // offline.
  if (!Engine::Reachability::IsOnline()) {
    state = State::NoInternet;
  } else if (IRewardedAds::IsReady(false)) {
    state = State::Ready;
  }
  if (_noConnectionObject) { _noConnectionObject->SetActive(state == State::NoInternet); }
  if (_loadingObject) { _loadingObject->SetActive(state == State::Loading); }
  if (WatchButton) { WatchButton->GetGameObject()->SetActive(state == State::Ready); }
  return state;
}

// Replaces the caption set in Awake, so a text given before Awake is overwritten.
void RewardedAdButton::SetWatchText(std::string_view content) {
  if (_watchText) { _watchText->SetText(content); }
}
