/*
 * Launches the whole game from given preferences and plays it by scripted taps, to check the aids
 * as a player meets them: the toolbar's hint and shuffle buttons, the new game menu's entries, the
 * action popup and the easy-to-win hands. Results are read from the scene's objects and from the
 * preferences the game writes back. The preferences must be chosen before the launch, since they
 * decide what the menu offers and how many aids are left.
 */
#include "core/aids/HintCoordinator.h"
#include "core/aids/ShuffleCoordinator.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "shell/main/CanvasActions.h"
#include "shell/toolbar/ToolbarActionPopup.h"
#include "shell/toolbar/ToolbarPopupOutlets.h"

#include "tests/app/RunningGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Scene paths, used both to look objects up and inside the tap scripts, so a renamed object in the
// scene breaks both.
const std::string Toolbar = "ScreenCanvas/Toolbar/Buttons/";
const std::string Menu = "ScreenCanvas/NewGameMenu/Container/Panel/";
const std::string Controls = "ScreenCanvas/ActionPopup/Bubble/Controls/";

// Preferences of a fresh install plus the given integers.
std::string PrefsWith(const std::string& ints) {
  // The argument is pasted into the JSON as it is, so it must be comma-separated "name":number
  // pairs; an empty string gives an empty object.
  return R"({"int":{)" + ints + R"(},"float":{},"string":{}})";
}

class AidsInTheRunningGameTest : public RunningGameTest {
 protected:
  const char* FolderPrefix() const override { return "aids-running-game-test"; }

  static Engine::GameObject* Object(const std::string& path) { return Engine::GameObject::Find(path); }
  // A missing object counts as inactive, so an expected false would also hold for a mistyped path.
  // Tests should pair it with something expected to be active.
  static bool Active(const std::string& path) {
    Engine::GameObject* o = Object(path);
    return o != nullptr && o->ActiveInHierarchy();
  }
};

TEST_F(AidsInTheRunningGameTest, TheHintAndShuffleButtonsJumpAndSettleBack) {
  Launch();
  struct Case {
    const char* button;
    std::function<void()> jump;
  };
  const Case cases[] = {
      {"Hint", [] { HintCoordinator::MainCoordinator()->JumpButton(); }},
      {"Shuffle", [] { ShuffleCoordinator::MainCoordinator()->JumpButton(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Engine::GameObject* button = Object(Toolbar + c.button);
    ASSERT_NE(button, nullptr);
    // The resting height is read before the jump and is the reference for both the rise and the
    // return.
    const float rest = button->GetTransform()->Position().y;
    c.jump();
    // Twelve frames are 0.2 s at 60 frames a second, the top of the jump; the 60 after that leave
    // a full second to settle.
    app->StepFrames(12);
    EXPECT_GT(button->GetTransform()->Position().y, rest + 0.001f) << "up by half its height in 0.2 s";
    app->StepFrames(60);
    EXPECT_NEAR(button->GetTransform()->Position().y, rest, 0.0001f) << "and back";
  }
}

TEST_F(AidsInTheRunningGameTest, TheMenuShowsEasyToWinOnlyWhileTheFeatureIsOnAndThePromotionWhileItRuns) {
  struct Case {
    const char* what;
    std::string ints;
    bool easyToWin;
    bool promotion;
  };
  const Case cases[] = {
      {"a fresh install: the feature is off", "", false, false},
      {"the promotion on at the last experiment reply", R"("BrindlowCrossPromoActive":1)", false, true},
      // Last: once on, the feature stays on for the rest of the process, as for the rest of a run.
      {"the feature on at the last experiment reply", R"("EasyToWinActive":1)", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Launch(PrefsWith(c.ints));
    Play("tap " + Toolbar + "Play\nwait 1\n");
    // New game is always expected, which proves that the menu opened; otherwise a menu that failed
    // to open would pass as one hiding its other entries.
    EXPECT_TRUE(Active(Menu + "NewGame"));
    EXPECT_EQ(Active(Menu + "EasyToWin"), c.easyToWin);
    EXPECT_EQ(Active(Menu + "CrossPromo"), c.promotion);
    // Each case needs a fresh launch within one test, so the fixture is torn down and set up by
    // hand. The SetUp after the last case is needed too, because GoogleTest calls TearDown once
    // more at the end.
    TearDown();
    SetUp();
  }
}

TEST_F(AidsInTheRunningGameTest, ATapOnTheMenusPromotionOpensTheSiblingGamesStorePage) {
  Launch(PrefsWith(R"("BrindlowCrossPromoActive":1)"));
  // The list of opened links is static and outlives a test, so it is emptied for the count of 1 to
  // mean this tap alone.
  Engine::UrlOpener::ClearOpened();
  Play("tap " + Toolbar + "Play\nwait 1\ntap " + Menu + "CrossPromo\nwait 1\n");
  const std::vector<std::string> opened = Engine::UrlOpener::Opened();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], Engine::Settings::Get(CanvasActions::CrossPromoLinkSetting));
}

TEST_F(AidsInTheRunningGameTest, AShuffleFromTheToolbarCountsForAttribution) {
  Launch(PrefsWith(R"("ShuffleRemainingAmount":3)"));
  Play("tap " + Toolbar + "Shuffle\nwait 4\n");
  // One shuffle is spent, 3 to 2, and both attribution counters go from unset to 1 with it.
  EXPECT_EQ(Engine::Preferences::GetInt("ShuffleRemainingAmount"), 2);
  EXPECT_EQ(Engine::Preferences::GetInt("AttributionShuffleCount"), 1);
  EXPECT_EQ(Engine::Preferences::GetInt("AttributionShuffle5DailyCount"), 1);
}

TEST_F(AidsInTheRunningGameTest, TheActionPopupOffersTheControlsOfItsContent) {
  Launch();
  // The popup's object is hidden until it shows; the outlets that the aids call it through hold it.
  Engine::GameObject* outlets = Object("ToolbarPopupOutlets");
  ASSERT_NE(outlets, nullptr);
  ToolbarActionPopup* popup = outlets->GetComponent<ToolbarPopupOutlets>()->_actionPopup.Get();
  ASSERT_NE(popup, nullptr);
  using Content = ToolbarActionPopupContent;
  struct Case {
    Content content;
    bool watch;
    bool action;
  };
  const Case cases[] = {
      {Content::Hint, true, false},
      {Content::Shuffle, true, false},
      {Content::DeckNewItem, false, true},
      {Content::DeckDrained, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.content));
    // Hint and shuffle are shown by content alone, while the deck popups also take a text and two
    // callbacks, empty here because no button is tapped.
    if (c.content == Content::Hint || c.content == Content::Shuffle) {
      popup->ShowPopup(c.content);
    } else {
      popup->ShowPopup(
          c.content, "text", [] {}, [] {});
    }
    app->StepFrames(40);
    EXPECT_EQ(Active(Controls + "Watch"), c.watch);
    EXPECT_EQ(Active(Controls + "Action"), c.action);
    if (c.watch) {
      // One face at a time: the watch button while a video is ready, else why there is none.
      int faces = 0;
      // Each active face adds 1, so a sum of 0 would mean an empty control and 2 or more
      // overlapping faces.
      for (const char* face : {"Button", "Loading", "NoConnection"}) { faces += Active(Controls + "Watch/" + face); }
      EXPECT_EQ(faces, 1);
    }
    // The same popup object serves every case, so it is dismissed and given a few frames before
    // the next content is shown.
    popup->DismissPopup(false);
    app->StepFrames(5);
  }
}

TEST_F(AidsInTheRunningGameTest, TheLastEasyToWinHandStartsTheTimerAndSchedulesTheReminder) {
  Launch(PrefsWith(R"("EasyToWinActive":1,"EasyToWinRemainingHandAmount":1,"EasyToWinTimeLimit":30)"));
  Play("tap " + Toolbar + "Play\nwait 1\ntap " + Menu + "EasyToWin\nwait 3\n");
  // The default of -1 tells a stored 0 from a missing value, so this passes only if the game
  // really wrote the spent hand.
  EXPECT_EQ(Engine::Preferences::GetInt("EasyToWinRemainingHandAmount", -1), 0);
  EXPECT_NE(Engine::Preferences::GetInt("EasyToWinTimerStartSeconds"), 0) << "the refill's timer runs";
  EXPECT_NE(Engine::Preferences::GetInt("EasyToWinAndroidNotificationIdentifier"), 0)
      << "the reminder of the refill is scheduled";
}

}  // namespace
