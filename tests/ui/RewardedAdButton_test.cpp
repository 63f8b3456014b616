/*
 * Checks which of its three faces a RewardedAdButton shows: loading, no connection or the watch
 * button. The fixture installs a fake IRewardedAds, sets the network state and builds the button's
 * object tree by hand. A test changes the network or the video, then either calls
 * UpdateAdButtonState or lets the load-state message reach the button, and looks at which face is
 * active. The messenger, the reachability flag and the installed ads are reached through static
 * calls, so the fixture sets them up before each test and clears the messenger and the ads
 * afterwards.
 */
#include "ui/RewardedAdButton.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/platform/Reachability.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/IRewardedAds.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using State = RewardedAdButton::State;

// The ads as the button sees them: a video that is ready or not, loaded by the test.
class TestRewardedAds final : public IRewardedAds {
 public:
  // The answer is the same for forced and cached questions, so these tests do not tell the two
  // apart.
  bool IsRewardedAdReady(bool /*force*/) override { return ready; }
  bool ShouldShowRewardedAd(RewardedVideoTarget /*target*/) override { return false; }
  bool ShouldShowWinOffer() override { return false; }

  bool ready = false;
};

class RewardedAdButtonTest : public ::testing::Test {
 protected:
  RewardedAdButtonTest() {
    // Drops listeners an earlier test may have left, which would otherwise still receive this
    // test's broadcasts.
    SolitaireMessenger::ClearRegistrations();
    Engine::Reachability::SetOnline(true);
    IRewardedAds::Install(ads);
  }
  ~RewardedAdButtonTest() override {
    IRewardedAds::Install(nullptr);
    SolitaireMessenger::ClearRegistrations();
  }

  // The ad service's video finishes loading: it tells every listener that the load state changed.
  void VideoLoads() {
    // Set before the broadcast, so a listener that asks during the message already gets true.
    ads->ready = true;
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::RewardedAdLoadStateUpdated);
    app.Step();
  }

  // Builds Screen > RewardedAdButton > Loading, NoConnection and Watch, with the caption and icon
  // under Watch, and keeps the faces in the fixture for Shows. A second call overwrites those
  // pointers, so they describe the latest button only.
  RewardedAdButton& Button(bool hideAdIcon = false, bool activeScreen = true) {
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
    // The screen is hidden only after the button has been active for a frame, so the button has
    // had its chance to start listening. Its own active flag stays set.
    if (!activeScreen) { screen->SetActive(false); }
    return *button;
  }
  // Reads the face's own flag and not its parents', so it still answers under a hidden screen.
  bool Shows(Engine::GameObject* face) const { return face->ActiveSelf(); }

  Engine::Application app;
  std::shared_ptr<TestRewardedAds> ads = std::make_shared<TestRewardedAds>();
  Engine::GameObject* loading = nullptr;
  Engine::GameObject* noConnection = nullptr;
  Engine::GameObject* icon = nullptr;
  Engine::UI::Button* watchButton = nullptr;
};

// Walks through the three states in turn: online without a video, online with one, then offline
// with the video still ready. The last step shows that a missing network outranks a loaded video.
TEST_F(RewardedAdButtonTest, ShowsExactlyOneFaceFromTheNetworkAndTheVideo) {
  RewardedAdButton& button = Button();
  EXPECT_EQ(button.UpdateAdButtonState(), State::Loading);
  EXPECT_TRUE(Shows(loading));
  EXPECT_FALSE(Shows(noConnection));
  EXPECT_FALSE(Shows(watchButton->GetGameObject()));
  // The ad service's load-state message refreshes it by itself.
  VideoLoads();
  EXPECT_TRUE(Shows(watchButton->GetGameObject()));
  EXPECT_FALSE(Shows(loading));
  // Network lost while a video is loaded.
  Engine::Reachability::SetOnline(false);
  EXPECT_EQ(button.UpdateAdButtonState(), State::NoInternet);
  EXPECT_TRUE(Shows(noConnection));
  EXPECT_FALSE(Shows(watchButton->GetGameObject()));
  EXPECT_FALSE(Shows(loading));
}

// The load-state message must reach a button whose parent is inactive; otherwise the screen would
// open on a stale loading face.
TEST_F(RewardedAdButtonTest, AButtonOnAHiddenScreenStillRefreshes) {
  Button(false, false);
  VideoLoads();
  EXPECT_TRUE(Shows(watchButton->GetGameObject()));
  EXPECT_FALSE(Shows(loading));
}

TEST_F(RewardedAdButtonTest, WithoutTheIconTheCaptionFillsTheButtonWithItsMargins) {
  RewardedAdButton& button = Button(true);
  EXPECT_FALSE(Shows(icon));
  // The label's transform comes back as the base type, and anchors and offsets need the
  // RectTransform.
  auto* caption = dynamic_cast<Engine::RectTransform*>(button._watchText->GetTransform());
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->AnchorMin(), (Engine::Vector2{0.0f, 0.0f}));
  EXPECT_EQ(caption->AnchorMax(), (Engine::Vector2{1.0f, 1.0f}));
  // With the anchors stretched to the whole button, the offsets are the margins: 25 on the left,
  // bottom and right, none at the top.
  EXPECT_EQ(caption->OffsetMin(), (Engine::Vector2{25.0f, 25.0f}));
  EXPECT_EQ(caption->OffsetMax(), (Engine::Vector2{-25.0f, 0.0f}));
  button.SetWatchText("1/3");
  EXPECT_EQ(button._watchText->GetText(), "1/3");
}

}  // namespace

namespace {

TEST_F(RewardedAdButtonTest, ACopyMadeWithItsRowSwitchesItsOwnFaces) {
  RewardedAdButton& original = Button();
  original.UpdateAdButtonState();
  auto* copy = Engine::GameObject::Instantiate(&original, nullptr);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->_loadingObject, nullptr);
  // The copy's links must point at its own children. Were they still the original's, refreshing
  // the copy would switch the faces of the row it was made from.
  EXPECT_NE(copy->_loadingObject, loading);
  EXPECT_NE(copy->WatchButton, watchButton);
  Engine::Reachability::SetOnline(false);
  // Only the copy is refreshed after the network goes, so the original is expected to stay on its
  // loading face.
  EXPECT_EQ(copy->UpdateAdButtonState(), State::NoInternet);
  EXPECT_TRUE(copy->_noConnectionObject->ActiveSelf());
  EXPECT_FALSE(copy->_loadingObject->ActiveSelf());
  // The original keeps what it showed.
  EXPECT_TRUE(Shows(loading));
  EXPECT_FALSE(Shows(noConnection));
  Engine::Reachability::SetOnline(true);
}

}  // namespace
