/*
 * Checks that the rewarded ad button shows one face at a time, loading, no connection or watch,
 * depending on the network and on whether a video is loaded. The fixture builds the button and its
 * faces under a screen object and links them before the button wakes. Tests about loading set the
 * latency first, then call Build() for the ad service, then create the button. The remaining tests
 * cover the caption without its icon and a copied button.
 */
#include "ads/RewardedAdButton.h"

#include "engine/platform/AdsMediationSdk.h"
#include "engine/platform/Reachability.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using State = RewardedAdButton::State;

class RewardedAdButtonTest : public AdsTest {
 protected:
  RewardedAdButton& Button(bool hideAdIcon = false, bool activeScreen = true) {
    // A separate parent lets a test hide the whole screen without touching the button's own active
    // flag.
    Engine::GameObject* screen = Engine::GameObject::Create("Screen");
    Engine::GameObject* object = Engine::GameObject::Create("RewardedAdButton", screen);
    object->AddComponent<Engine::RectTransform>();
    loading = Engine::GameObject::Create("Loading", object);
    noConnection = Engine::GameObject::Create("NoConnection", object);
    Engine::GameObject* watch = Engine::GameObject::Create("Watch", object);
    watch->AddComponent<Engine::RectTransform>();
    watchButton = watch->AddComponent<Engine::UI::Button>();
    Engine::GameObject* caption = Engine::GameObject::Create("Caption", watch);
    caption->AddComponent<Engine::RectTransform>();
    icon = Engine::GameObject::Create("Icon", watch);
    // Scene links are in place before the component wakes, as in a loaded scene.
    object->SetActive(false);
    RewardedAdButton* button = object->AddComponent<RewardedAdButton>();
    button->WatchButton = watchButton;
    button->_loadingObject = loading;
    button->_noConnectionObject = noConnection;
    button->_videoIcon = icon;
    button->_watchText = caption->AddComponent<Engine::UI::Label>();
    button->_hideAdIcon = hideAdIcon;
    object->SetActive(true);
    app.Step();
    // Hidden only after a frame has run, so the button has already woken and started by then.
    if (!activeScreen) { screen->SetActive(false); }
    return *button;
  }
  // Reads the object's own flag and not its parents', so a face can count as shown even while its
  // screen is hidden.
  bool Shows(Engine::GameObject* face) const { return face->ActiveSelf(); }

  Engine::GameObject* loading = nullptr;
  Engine::GameObject* noConnection = nullptr;
  Engine::GameObject* icon = nullptr;
  Engine::UI::Button* watchButton = nullptr;
};

TEST_F(RewardedAdButtonTest, ShowsExactlyOneFaceFromTheNetworkAndTheVideo) {
  // With 3 seconds of latency the first check comes before any video has loaded, and the 5 seconds
  // stepped later are enough for one to arrive.
  scenario.LoadLatencySeconds = 3.0f;
  Build();
  RewardedAdButton& button = Button();
  EXPECT_EQ(button.UpdateAdButtonState(), State::Loading);
  EXPECT_TRUE(Shows(loading));
  EXPECT_FALSE(Shows(noConnection));
  EXPECT_FALSE(Shows(watchButton->GetGameObject()));
  // The ad service's load-state message refreshes it by itself.
  Seconds(5.0f);
  EXPECT_TRUE(Shows(watchButton->GetGameObject()));
  EXPECT_FALSE(Shows(loading));
  // Network lost while a video is loaded.
  Engine::Reachability::SetOnline(false);
  // The missing network wins over the loaded video, so the watch face has to give way.
  EXPECT_EQ(button.UpdateAdButtonState(), State::NoInternet);
  EXPECT_TRUE(Shows(noConnection));
  EXPECT_FALSE(Shows(watchButton->GetGameObject()));
  EXPECT_FALSE(Shows(loading));
}

TEST_F(RewardedAdButtonTest, AButtonOnAHiddenScreenStillRefreshes) {
  scenario.LoadLatencySeconds = 3.0f;
  Build();
  Button(false, false);
  // Nothing calls UpdateAdButtonState here; the change of face must come from the load-state
  // message reaching a button whose screen is inactive.
  Seconds(5.0f);
  EXPECT_TRUE(Shows(watchButton->GetGameObject()));
  EXPECT_FALSE(Shows(loading));
}

TEST_F(RewardedAdButtonTest, WithoutTheIconTheCaptionFillsTheButtonWithItsMargins) {
  RewardedAdButton& button = Button(true);
  EXPECT_FALSE(Shows(icon));
  auto* caption = dynamic_cast<Engine::RectTransform*>(button._watchText->GetTransform());
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->AnchorMin(), (Engine::Vector2{0.0f, 0.0f}));
  EXPECT_EQ(caption->AnchorMax(), (Engine::Vector2{1.0f, 1.0f}));
  // With the anchors on the parent's corners the offsets act as margins: 25 at the left and
  // bottom, 25 at the right (negative because it points inwards) and none at the top.
  EXPECT_EQ(caption->OffsetMin(), (Engine::Vector2{25.0f, 25.0f}));
  EXPECT_EQ(caption->OffsetMax(), (Engine::Vector2{-25.0f, 0.0f}));
  button.SetWatchText("1/3");
  EXPECT_EQ(button._watchText->GetText(), "1/3");
}

}  // namespace

namespace {

TEST_F(RewardedAdButtonTest, ACopyMadeWithItsRowSwitchesItsOwnFaces) {
  scenario.LoadLatencySeconds = 3.0f;
  Build();
  RewardedAdButton& original = Button();
  original.UpdateAdButtonState();
  // Copies the button's object together with its children, so the copy's links must point to its
  // own faces and not to the original's.
  auto* copy = Engine::GameObject::Instantiate(&original, nullptr);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->_loadingObject, nullptr);
  EXPECT_NE(copy->_loadingObject, loading);
  EXPECT_NE(copy->WatchButton, watchButton);
  Engine::Reachability::SetOnline(false);
  // Only the copy is updated after the network goes. Had it shared links with the original, this
  // call would have switched the original from loading to no connection.
  EXPECT_EQ(copy->UpdateAdButtonState(), State::NoInternet);
  EXPECT_TRUE(copy->_noConnectionObject->ActiveSelf());
  EXPECT_FALSE(copy->_loadingObject->ActiveSelf());
  // The original keeps what it showed.
  EXPECT_TRUE(Shows(loading));
  EXPECT_FALSE(Shows(noConnection));
  Engine::Reachability::SetOnline(true);
}

}  // namespace
