/*
 * Checks the interface through which screens ask for rewarded videos, and the watch button that
 * depends on it, first without an ad service and then with one whose video takes time to load. The
 * fixture supplies the service once Build() is called, and the button is wired by hand in place of
 * a scene.
 */
#include "ads/AdSdkRewardedAds.h"

#include "engine/platform/AdsMediationSdk.h"
#include "engine/platform/Reachability.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ads/AdsTestSupport.h"
#include "ui/RewardedAdButton.h"

#include <gtest/gtest.h>

namespace {

using State = RewardedAdButton::State;

// The screens and the features below the ads see the real rewarded videos through the installed seam.
using AdSdkRewardedAdsTest = AdsTest;

// The object is inactive while its children are created and assigned, so the button is enabled
// only when everything it switches between exists. Activating it earlier would let it start with
// empty references.
RewardedAdButton& WatchButton() {
  Engine::GameObject* object = Engine::GameObject::Create("RewardedAdButton");
  object->AddComponent<Engine::RectTransform>();
  object->SetActive(false);
  auto* button = object->AddComponent<RewardedAdButton>();
  button->_loadingObject = Engine::GameObject::Create("Loading", object);
  button->_noConnectionObject = Engine::GameObject::Create("NoConnection", object);
  Engine::GameObject* watch = Engine::GameObject::Create("Watch", object);
  watch->AddComponent<Engine::RectTransform>();
  button->WatchButton = watch->AddComponent<Engine::UI::Button>();
  object->SetActive(true);
  return *button;
}

TEST_F(AdSdkRewardedAdsTest, WithoutTheHelperNoVideoIsReadyAndNoneStarts) {
  EXPECT_FALSE(IRewardedAds::IsReady(true));
  EXPECT_FALSE(IRewardedAds::Show(RewardedVideoTarget::Hint));
  EXPECT_EQ(WatchButton().UpdateAdButtonState(), State::Loading);
}

TEST_F(AdSdkRewardedAdsTest, ALoadedVideoRefreshesTheButtonAndStartsForItsTarget) {
  scenario.LoadLatencySeconds = 3.0f;
  Build();
  RewardedAdButton& button = WatchButton();
  EXPECT_EQ(button.UpdateAdButtonState(), State::Loading);
  EXPECT_FALSE(IRewardedAds::IsReady(false));
  Seconds(5.0f);
  EXPECT_TRUE(IRewardedAds::IsReady(false));
  // Nothing calls UpdateAdButtonState() after the wait, so the button must have switched from
  // loading to watch by itself when the video arrived, after 3 of the 5 s.
  EXPECT_TRUE(button.WatchButton->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(button._loadingObject->ActiveSelf());
  const int shown = Engine::AdsMediationSdk::CountCalls("ShowRewardedVideo");
  EXPECT_TRUE(IRewardedAds::Show(RewardedVideoTarget::DailyMission));
  EXPECT_EQ(Engine::AdsMediationSdk::CountCalls("ShowRewardedVideo"), shown + 1);
}

}  // namespace
