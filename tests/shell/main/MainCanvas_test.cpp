/*
 * Posts bus messages to the main canvas and to the loading cover and reads what they change on
 * screen. The first fixture wires a canvas with a toolbar, seven buttons and a toast, whose state
 * follows the messages as they arrive. The second has a cover that is shown from the start and
 * lifts when the updates it waits for have come, or at once when an ad flow ends without result.
 * Listeners attached by a test or fixture are removed again before the app goes.
 */
#include "shell/main/MainCanvas.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/platform/ScreenState.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/main/LoadingScreen.h"
#include "shell/main/SafeAreaToolbar.h"
#include "ui/SafeAreaCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using E = SolitaireMessengerEvents;

class MainCanvasTest : public ::testing::Test {
 protected:
  MainCanvasTest() {
    app = std::make_unique<Engine::Application>();
    GameObject* screen = GameObject::Create("ScreenCanvas");
    screen->SetTag(MainCanvas::Tag);
    screen->AddComponent<RectTransform>();
    screen->AddComponent<Engine::UI::Canvas>();
    screen->AddComponent<Engine::UI::CanvasScaler>();
    screen->AddComponent<SafeAreaCanvas>();
    GameObject* bar = GameObject::Create("Toolbar", screen);
    auto* barRect = bar->AddComponent<RectTransform>();
    // The bar spans the bottom edge: a width delta of 0 between anchors 0 and 1 means the parent's
    // full width. With the pivot on the lower edge, added height extends upwards.
    barRect->SetAnchorMin({0, 0});
    barRect->SetAnchorMax({1, 0});
    barRect->SetPivot({0.5f, 0});
    barRect->SetSizeDelta({0, 120});
    toolbar = bar->AddComponent<SafeAreaToolbar>();
    toolbarImage = bar->AddComponent<Engine::UI::Image>();
    // The order fixes the indices used for the wiring below and the digits of Interactable.
    for (const char* name : {"Undo", "Play", "Hint", "Shuffle", "Daily", "Settings", "AutoWin"}) {
      GameObject* o = GameObject::Create(name, bar);
      o->AddComponent<RectTransform>();
      o->AddComponent<Engine::UI::Image>();
      buttons.push_back(o->AddComponent<Engine::UI::Button>());
    }
    GameObject* toastObject = GameObject::Create("Toast", screen);
    toastObject->AddComponent<RectTransform>();
    toastText = toastObject->AddComponent<Engine::UI::Label>();
    toastObject->SetActive(false);
    canvas = screen->AddComponent<MainCanvas>();
    canvas->_undoButton = buttons[0];
    canvas->_playButton = buttons[1];
    canvas->_hintButton = buttons[2];
    canvas->_shuffleButton = buttons[3];
    canvas->_dailyButton = buttons[4];
    canvas->_settingsButton = buttons[5];
    canvas->_autoWinButton = buttons[6];
    canvas->_toolbars = {toolbar};
    canvas->_toolbarBackgrounds = {toolbarImage};
    // Auto-win is not on offer at the start of a game, so its button begins hidden and tests that
    // need it show it themselves.
    buttons[6]->GetGameObject()->SetActive(false);
    canvas->_toast = toastObject;
    canvas->_toastText = toastText;
    app->Step();
  }
  ~MainCanvasTest() override { app.reset(); }

  // Which of the seven buttons take taps, in fixture order.
  std::string Interactable() {
    // One digit per button: "0000011" means that only Settings and AutoWin take taps.
    std::string s;
    for (auto* b : buttons) { s += b->IsInteractable() ? '1' : '0'; }
    return s;
  }
  void Post(std::string_view name) { SolitaireMessenger::Broadcast<>(name); }

  std::unique_ptr<Engine::Application> app;
  MainCanvas* canvas = nullptr;
  SafeAreaToolbar* toolbar = nullptr;
  Engine::UI::Image* toolbarImage = nullptr;
  Engine::UI::Label* toastText = nullptr;
  std::vector<Engine::UI::Button*> buttons;
};

TEST_F(MainCanvasTest, TheFiveGameButtonsFollowTheLatestAnimationOrQueueMessage) {
  buttons[6]->GetGameObject()->SetActive(true);
  struct Step {
    std::string_view message;
    const char* after;
  };
  const Step steps[] = {
      {E::CardTargetAnimationDidStart, "0000011"},
      // The queue starts while a card flies: still off.
      {E::TaskQueueActivated, "0000011"},
      // No counting: the card landing switches them on although the queue still runs.
      {E::CardTargetAnimationDidFinish, "1111111"},
      {E::CardWinAnimationDidStart, "0000011"},
      {E::CardWinAnimationDidFinish, "1111111"},
      {E::TaskQueueActivated, "0000011"},
      {E::TaskQueueDeactivated, "1111111"},
  };
  // The steps share one canvas and build on each other, so their order is part of the test. The
  // latest message decides, whatever was started before it.
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.message));
    Post(step.message);
    EXPECT_EQ(Interactable(), step.after);
  }
}

TEST_F(MainCanvasTest, TheAutoWinButtonShowsWhileTheGameCanFinishItself) {
  EXPECT_FALSE(buttons[6]->GetGameObject()->ActiveSelf());
  for (std::string_view hide :
       {E::AutoWinClicked, E::AutoWinEnded, E::GameWon, E::NewGameClicked, E::ReplayGameClicked}) {
    SCOPED_TRACE(std::string(hide));
    // Posted afresh in each pass, because the hiding message of the previous pass took the button
    // away.
    Post(E::AutoWinAvailable);
    EXPECT_TRUE(buttons[6]->GetGameObject()->ActiveSelf());
    Post(hide);
    EXPECT_FALSE(buttons[6]->GetGameObject()->ActiveSelf());
  }
}

TEST_F(MainCanvasTest, FourColourValuesTintTheToolbarAndFewerRestoreItsDefault) {
  // The values are red, green, blue and alpha from 0 to 255, so an alpha of 51 becomes 51 / 255 =
  // 0.2.
  SolitaireMessenger::Broadcast<std::vector<int>>(E::UpdateToolbarColor, {255, 0, 0, 51});
  EXPECT_EQ(toolbarImage->GetColor(), (Engine::Color{1, 0, 0, 0.2f}));
  // Without the fourth value the red is not applied in part; the toolbar goes back to its default
  // colour as a whole.
  SolitaireMessenger::Broadcast<std::vector<int>>(E::UpdateToolbarColor, {255, 0, 0});
  EXPECT_EQ(toolbarImage->GetColor(), canvas->_defaultColor);
}

TEST_F(MainCanvasTest, TheHintToastNumbersTheHintsShown) {
  // The pair holds the number of the hint shown and the total. Its type is written out because
  // braces alone give the template nothing to deduce from.
  SolitaireMessenger::Broadcast<std::pair<int, int>>(E::PresentingHint, {2, 3});
  EXPECT_TRUE(toastText->GetGameObject()->ActiveSelf());
  EXPECT_EQ(toastText->GetText(), "Hint 2 of 3");
  Post(E::PresentingHintEnded);
  EXPECT_FALSE(toastText->GetGameObject()->ActiveSelf());
}

TEST_F(MainCanvasTest, TheToolbarGrowsByTheBottomInsetOncePerLayout) {
  // The profile is copied, changed and set back as a whole, so its other values stay as they were.
  Engine::DeviceProfile profile = app->Screen().Profile();
  profile.insets.bottom = 30;
  app->Screen().SetProfile(profile);
  canvas->UpdateLayout();
  // The repeated call must not add the inset again: the height is 120 + 40 = 160, not 200.
  canvas->UpdateLayout();
  app->Step();
  // 540 pixels across: the canvas scale is clamped to 0.75, so 30 pixels are 40 units.
  EXPECT_FLOAT_EQ(toolbar->GetRectTransform()->GetRect().height, 160);
  int layoutUpdates = 0;
  // The callback is kept in a variable because removing it needs the same one that was added. It
  // writes to a local counter, so it has to be gone from the bus before the test returns.
  Callback<> count(&layoutUpdates, [&layoutUpdates] { ++layoutUpdates; });
  SolitaireMessenger::AddListener(E::LayoutUpdated, count);
  canvas->UpdateLayout();
  EXPECT_EQ(layoutUpdates, 0) << "posted at the end of the frame";
  app->Step();
  EXPECT_EQ(layoutUpdates, 1);
  SolitaireMessenger::RemoveListener(E::LayoutUpdated, count);
}

class LoadingScreenTest : public ::testing::Test {
 protected:
  LoadingScreenTest() {
    app = std::make_unique<Engine::Application>();
    GameObject* o = GameObject::Create("LoadingScreen");
    o->AddComponent<RectTransform>();
    background = o->AddComponent<Engine::UI::Image>();
    cover = o->AddComponent<LoadingScreen>();
    cover->_background = background;
    // Attached after the cover has been made, so the counters start at zero with the cover already
    // shown.
    SolitaireMessenger::AddListener(E::LoadingScreenActivated, activated);
    SolitaireMessenger::AddListener(E::LoadingScreenHidden, hidden);
  }
  ~LoadingScreenTest() override {
    // Removed while the app still exists, so that nothing posted during its end reaches the
    // counters.
    SolitaireMessenger::RemoveListener(E::LoadingScreenActivated, activated);
    SolitaireMessenger::RemoveListener(E::LoadingScreenHidden, hidden);
    app.reset();
  }
  std::unique_ptr<Engine::Application> app;
  Engine::UI::Image* background = nullptr;
  LoadingScreen* cover = nullptr;
  // Declared before the callbacks, which take the addresses of these counters as their owners and
  // are set up in member order.
  int activations = 0, hides = 0;
  Callback<> activated{&activations, [this] { ++activations; }};
  Callback<> hidden{&hides, [this] { ++hides; }};
};

TEST_F(LoadingScreenTest, TheStartCoverLiftsOnceDeckAndBackgroundAreApplied) {
  // One of the two updates is not enough: the start cover waits for the deck and the background,
  // in this test with the deck first.
  SolitaireMessenger::Broadcast<>(E::DeckCustomizationUpdateDeckType);
  EXPECT_TRUE(cover->IsShown());
  SolitaireMessenger::Broadcast<>(E::BackgroundCustomizationUpdateBackgroundType);
  EXPECT_FALSE(cover->IsShown());
  EXPECT_EQ(hides, 1);
  // Both updates have arrived by now, so a further check finds the conditions met; only the hidden
  // state keeps it from posting again.
  cover->CheckOperations();
  EXPECT_EQ(hides, 1) << "an already hidden cover posts nothing";
}

TEST_F(LoadingScreenTest, AVideoCoverWaitsOnlyForWhatItWasAskedFor) {
  // A failed ad lifts the start cover although neither update has come, which leaves the test with
  // a hidden cover and one hide counted.
  SolitaireMessenger::Broadcast<>(E::RewardedAdFailedToPlay);
  ASSERT_EQ(hides, 1);
  // The first flag asks to wait for the deck, the second for the background. With true and false
  // the background update changes nothing and the deck update lifts the cover.
  cover->ActivateLoadingScreen(LoadingScreenTheme::TranslucentBlack, true, false);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(background->GetColor(), (Engine::Color{0, 0, 0, 200.0f / 255.0f}));
  SolitaireMessenger::Broadcast<>(E::BackgroundCustomizationUpdateBackgroundType);
  EXPECT_TRUE(cover->IsShown());
  SolitaireMessenger::Broadcast<>(E::DeckCustomizationUpdateDeckType);
  EXPECT_FALSE(cover->IsShown());
  // Now both are awaited, yet closing the ad without a reward lifts the cover at once, since no
  // update will follow from it.
  cover->ActivateLoadingScreen(LoadingScreenTheme::Red, true, true);
  SolitaireMessenger::Broadcast<>(E::RewardedAdClosedWithoutReward);
  EXPECT_FALSE(cover->IsShown());
  // One hide for the failed ad, one for the deck update and one for the closed ad.
  EXPECT_EQ(hides, 3);
  // A flow that could not start takes the cover away without waiting.
  cover->ActivateLoadingScreen(LoadingScreenTheme::TranslucentBlack, true, false);
  cover->Hide();
  EXPECT_FALSE(cover->IsShown());
  EXPECT_EQ(hides, 4);
}

}  // namespace
