/*
 * Shows how the menu reacts to the supply of winnable hands: an open entry with the number left,
 * or a closed one with a countdown and a video button. The fixture builds the view by hand from
 * bare objects and labels, with a settable clock behind the manager. Messages on the bus and
 * single frames then drive the view, as they would in the menu. The last test covers the
 * organizer, which closes the gap in the menu while the feature is off.
 */
#include "core/aids/EasyToWinMenuView.h"

#include "core/aids/AidsOutlets.h"
#include "core/aids/AidsRemoteConfig.h"
#include "core/aids/EasyToWinCoordinator.h"
#include "core/aids/EasyToWinCountdownText.h"
#include "core/aids/EasyToWinManager.h"
#include "core/aids/MenuOrganizer.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/aids/AidsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;

// The label gets its rectangle first, as both sit on the same object.
Engine::UI::Label* NewLabel(const char* name, GameObject* parent) {
  GameObject* o = GameObject::Create(name, parent);
  o->AddComponent<Engine::RectTransform>();
  return o->AddComponent<Engine::UI::Label>();
}

class EasyToWinMenuViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AidsTest::ResetAids();
    // Short texts of the test's own, so the expected labels do not depend on the translations
    // shipped with the game.
    Engine::Localization::Current().AddTerms(
        Engine::Localization::Current().CurrentLanguage(),
        {{"EasyToWin", "Easy"}, {"Next", "Next"}, {"WatchSkip", "Watch"}, {"CustomizationLoading", "Loading..."}});
    GameObject* board = GameObject::Create("Board");
    board->SetTag("MainBoard");
    board->AddComponent<EasyToWinCoordinator>()->LoadSeeds("1\n2\n");
    EasyToWinManager::Instance().nowSeconds = [this] { return now; };
    // Stored values take the place of a remote configuration: a refill is three hands after two
    // minutes.
    Engine::Preferences::SetInt("EasyToWinReward", 3);
    Engine::Preferences::SetInt("EasyToWinTimeLimit", 2);

    GameObject* root = GameObject::Create("Menu");
    // The object stays inactive until the fields are filled, so the view and its countdown become
    // active only when fully wired.
    root->SetActive(false);
    view = root->AddComponent<EasyToWinMenuView>();
    view->_openView = GameObject::Create("Open", root);
    view->_closeView = GameObject::Create("Close", root);
    view->_loadingParent = GameObject::Create("Loading", root);
    view->_watchParent = GameObject::Create("Watch", root);
    view->_openTitleText = NewLabel("OpenTitle", root);
    view->_loadingAdText = NewLabel("LoadingText", root);
    countdown = GameObject::Create("Countdown", root)->AddComponent<EasyToWinCountdownText>();
    countdown->_countdownText = NewLabel("CountdownText", root);
    view->_easyToWinCountdownText = countdown;
    root->SetActive(true);
  }
  // A test may leave the process offline, and the shared reset does not touch that, so it is
  // undone here.
  void TearDown() override {
    Engine::Reachability::SetOnline(true);
    AidsTest::ResetAids();
  }

  Engine::Application app;
  EasyToWinMenuView* view = nullptr;
  EasyToWinCountdownText* countdown = nullptr;
  std::int64_t now = 1'800'000'000;
};

TEST_F(EasyToWinMenuViewTest, ClosedEntryCountsDownThenGrantsTheRefillAndOpens) {
  Engine::Preferences::SetInt("EasyToWinRemainingHandAmount", 0);
  // Two minutes are 120 seconds; a start 30 seconds ago leaves 90. The cast is fine because the
  // clock's value is below the int limit of 2147483647.
  EasyToWinManager::Instance().SetEasyToWinTimerStartSeconds(static_cast<int>(now) - 30);  // 90 s left
  int finished = 0;
  Callback<> onFinished(&finished, [&finished] { ++finished; });
  SolitaireMessenger::AddListener(SolitaireMessengerEvents::EasyToWinCountdownDidFinish, onFinished);
  // The view refreshes on this message, so the panels are right before any frame has run.
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::NewGameMenuWillAppear);
  EXPECT_FALSE(view->_openView->ActiveSelf());
  EXPECT_TRUE(view->_closeView->ActiveSelf());
  EXPECT_TRUE(view->_loadingParent->ActiveSelf());  // no video ready
  // The term ends in three dots, but the label shows the word without them at this point.
  EXPECT_EQ(view->_loadingAdText->GetText(), "Loading");
  // The countdown text is written in a frame, so each change of the clock needs a step before the
  // label is read.
  app.Step();
  EXPECT_EQ(countdown->_countdownText->GetText(), "Next 00:01:30");
  now += 1;
  app.Step();
  EXPECT_EQ(countdown->_countdownText->GetText(), "Next 00:01:29");
  // Together with the second before, this makes the full 90. The next frame finds no time left.
  now += 89;
  app.Step();
  EXPECT_EQ(finished, 1);
  // The countdown stops itself, so later frames do not finish it again and grant another refill.
  EXPECT_FALSE(countdown->_shouldCounting);
  EXPECT_TRUE(view->_openView->ActiveSelf());
  // The same frame has already granted the refill and opened the entry: 0 hands became the stored
  // reward of 3, and the title shows that number.
  EXPECT_EQ(EasyToWinManager::Instance().RemainingHandAmount(), 3);
  EXPECT_EQ(view->_openTitleText->GetText(), "Easy (3)");
  SolitaireMessenger::RemoveListener(SolitaireMessengerEvents::EasyToWinCountdownDidFinish, onFinished);
}

TEST_F(EasyToWinMenuViewTest, OfflineShowsTheWatchButton) {
  Engine::Preferences::SetInt("EasyToWinRemainingHandAmount", 0);
  // The wait has just begun, so the entry is closed and its video button is what matters.
  EasyToWinManager::Instance().SetEasyToWinTimerStartSeconds(static_cast<int>(now));
  Engine::Reachability::SetOnline(false);
  view->UpdateView();
  // No video is ready here either, yet the loading sign stays hidden. Online, as in the test
  // before, the same state shows it.
  EXPECT_FALSE(view->_loadingParent->ActiveSelf());
  EXPECT_TRUE(view->_watchParent->ActiveSelf());
}

TEST_F(EasyToWinMenuViewTest, OrganizerHidesThePanelUntilTheFeatureTurnsOn) {
  GameObject* menu = GameObject::Create("MenuPanel");
  // Inactive while the panels are placed, so the organizer starts with its fields set and the
  // final positions.
  menu->SetActive(false);
  auto* organizer = menu->AddComponent<MenuOrganizer>();
  organizer->_easyToWinPanel = GameObject::Create("Easy", menu);
  // The three heights differ by unequal steps, 2, 1 and 0.5, so the checks can tell a common shift
  // from an even respacing.
  organizer->_easyToWinPanel->GetTransform()->SetPosition({0, 2, 0});
  organizer->_tosPpPanel = GameObject::Create("Tos", menu);
  organizer->_tosPpPanel->GetTransform()->SetPosition({0, 1, 0});
  organizer->_adConsentPanel = GameObject::Create("Consent", menu);
  organizer->_adConsentPanel->GetTransform()->SetPosition({0, 0.5f, 0});
  menu->SetActive(true);
  app.Step();
  EXPECT_FALSE(organizer->_easyToWinPanel->ActiveSelf());
  // The hidden panel sat one unit above the next, so both others move up by one: 1 becomes 2 and
  // 0.5 becomes 1.5, with their own distance kept.
  EXPECT_FLOAT_EQ(organizer->_tosPpPanel->GetTransform()->Position().y, 2.0f);
  EXPECT_FLOAT_EQ(organizer->_adConsentPanel->GetTransform()->Position().y, 1.5f);

  AidsRemoteConfig::Source source;
  source.isExperimentsAvailable = [] { return true; };
  source.isExperimentEnabled = [](std::string_view) { return true; };
  AidsRemoteConfig::SetSource(source);
  // Installing the source changes nothing in the menu; this message makes the organizer ask again.
  // It acts at once, without a frame.
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ExperimentsAvailable);
  EXPECT_TRUE(organizer->_easyToWinPanel->ActiveSelf());
  // The shift is undone exactly, so the panels return to the places they were given at the start.
  EXPECT_FLOAT_EQ(organizer->_tosPpPanel->GetTransform()->Position().y, 1.0f);
  EXPECT_FLOAT_EQ(organizer->_adConsentPanel->GetTransform()->Position().y, 0.5f);
}

}  // namespace
