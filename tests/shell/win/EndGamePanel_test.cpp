/*
 * Tests the win screen at two levels: the panel's layout arithmetic as plain function calls, and
 * the canvas with its portrait and landscape panels in a running application. The canvas reacts to
 * messenger broadcasts, so tests show it, rotate it and start games by broadcasting, then step
 * frames for fades and count-ups. A listener object records the visibility messages sent in
 * answer, whose order is part of what is checked. Both panels are built by hand with the same
 * parts, and one of them is active while the screen is shown.
 */
#include "shell/win/EndGamePanel.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/win/EndGameCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using E = SolitaireMessengerEvents;

// The expected values are the widest of the three widths plus 45, negated: 120, 0 and 80 give
// -(120 + 45) = -165. With no record at all the 45 remains.
TEST(EndGamePanelLayout, TheIncreaseIconsSitLeftOfTheWidestRecordValue) {
  EXPECT_EQ(EndGamePanel::IncreaseIconX(0, 0, 0), -45.0f) << "no record";
  EXPECT_EQ(EndGamePanel::IncreaseIconX(120, 0, 80), -165.0f);
  EXPECT_EQ(EndGamePanel::IncreaseIconX(0, 60, 0), -105.0f);
}

TEST(EndGamePanelLayout, ThePortraitTopPaddingFollowsTheLayoutHeightWithinItsBounds) {
  struct Case {
    float height;
    int padding;
  };
  // The expected values fit the height minus 1920, cut to a whole number and held between 85 and
  // 300. So 2106.9 gives 186.9 and then 186, 1950 gives 30 and is raised to 85, and 2400 gives 480
  // and is lowered to 300.
  const Case cases[] = {{2100, 180}, {1950, 85}, {2400, 300}, {1800, 85}, {2005.7f, 85}, {2106.9f, 186}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    EXPECT_EQ(EndGamePanel::PortraitTopPadding(c.height), c.padding);
  }
}

// The order and arguments of the visibility messages around the win screen.
class VisibilityLog {
 public:
  // Records only what is broadcast during its lifetime, so where a test creates it decides which
  // messages are compared.
  VisibilityLog() {
    SolitaireMessenger::AddListener(E::MainCanvasVisibilityChanged, Callback<bool>(this, &VisibilityLog::Main));
    SolitaireMessenger::AddListener(E::BackgroundCanvasVisibilityChanged,
                                    Callback<bool>(this, &VisibilityLog::Background));
    SolitaireMessenger::AddListener(E::ShouldHideBannerAd, Callback<>(this, &VisibilityLog::HideBanner));
    SolitaireMessenger::AddListener(E::ShouldShowBannerAd, Callback<>(this, &VisibilityLog::ShowBanner));
  }
  // The messenger holds callbacks to this object, which lives on a test's stack, so each one is
  // removed again. The removal names the same object and method as the registration.
  ~VisibilityLog() {
    SolitaireMessenger::RemoveListener(E::MainCanvasVisibilityChanged, Callback<bool>(this, &VisibilityLog::Main));
    SolitaireMessenger::RemoveListener(E::BackgroundCanvasVisibilityChanged,
                                       Callback<bool>(this, &VisibilityLog::Background));
    SolitaireMessenger::RemoveListener(E::ShouldHideBannerAd, Callback<>(this, &VisibilityLog::HideBanner));
    SolitaireMessenger::RemoveListener(E::ShouldShowBannerAd, Callback<>(this, &VisibilityLog::ShowBanner));
  }
  std::vector<std::string> posts;

 private:
  void Main(bool v) { posts.push_back(std::string("main:") + (v ? "1" : "0")); }
  void Background(bool v) { posts.push_back(std::string("background:") + (v ? "1" : "0")); }
  void HideBanner() { posts.push_back("hideBanner"); }
  void ShowBanner() { posts.push_back("showBanner"); }
};

class EndGameCanvasTest : public ::testing::Test {
 protected:
  EndGameCanvasTest() {
    app = std::make_unique<Engine::Application>();
    // Built inactive and then shown, as a scene is: every part wakes with its references set.
    GameObject* root = GameObject::Create("EndGame");
    root->SetActive(false);
    root->AddComponent<RectTransform>();
    canvas = root->AddComponent<Engine::UI::Canvas>();
    group = root->AddComponent<Engine::UI::CanvasGroup>();
    portrait = BuildPanel(root, "Portrait");
    landscape = BuildPanel(root, "Landscape");
    end = root->AddComponent<EndGameCanvas>();
    end->_portraitPanel = portrait;
    end->_landscapePanel = landscape;
    end->_canvas = canvas;
    end->_group = group;
    root->SetActive(true);
    app->Step();
  }
  ~EndGameCanvasTest() override { app.reset(); }

  // Builds one panel with the references a scene would supply. The stat rows and the play button
  // sit under the stats object and the new-game button under the menu object, so switching either
  // object takes its buttons along.
  EndGamePanel* BuildPanel(GameObject* root, const char* name) {
    GameObject* o = GameObject::Create(name, root);
    o->AddComponent<RectTransform>();
    auto* panel = o->AddComponent<EndGamePanel>();
    GameObject* statsObject = GameObject::Create("Stats", o);
    statsObject->AddComponent<RectTransform>();
    panel->_statsObject = statsObject;
    panel->_statsGroup = statsObject->AddComponent<Engine::UI::CanvasGroup>();
    GameObject* menu = GameObject::Create("Menu", o);
    menu->AddComponent<RectTransform>();
    panel->_menuObject = menu;
    panel->_headerText = Label(o, "Header");
    std::vector<EndGameStat*> stats;
    // The order matters: the rows are assigned to time, score and move by index below.
    for (const char* statName : {"Time", "Score", "Moves"}) {
      GameObject* row = GameObject::Create(statName, statsObject);
      row->AddComponent<RectTransform>();
      auto* stat = row->AddComponent<EndGameStat>();
      stat->_valueText = Label(row, "Value");
      stat->_contentText = Label(row, "Caption");
      stats.push_back(stat);
    }
    panel->_time = stats[0];
    panel->_score = stats[1];
    panel->_move = stats[2];
    GameObject* play = GameObject::Create("Play", statsObject);
    play->AddComponent<RectTransform>();
    play->AddComponent<Engine::UI::Image>();
    panel->_playButton = play->AddComponent<Engine::UI::Button>();
    GameObject* fresh = GameObject::Create("NewGame", menu);
    fresh->AddComponent<RectTransform>();
    fresh->AddComponent<Engine::UI::Image>();
    panel->_newGameButton = fresh->AddComponent<Engine::UI::Button>();
    return panel;
  }
  Engine::UI::Label* Label(GameObject* parent, const char* name) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<RectTransform>();
    return o->AddComponent<Engine::UI::Label>();
  }
  void Seconds(float s) { app->StepFrames(static_cast<int>(s * 60.0f + 0.5f)); }
  // Joins the three values with spaces, so one comparison covers time, score and moves.
  std::string Values(EndGamePanel* panel) {
    return panel->_time->_valueText->GetText() + " " + panel->_score->_valueText->GetText() + " " +
           panel->_move->_valueText->GetText();
  }

  std::unique_ptr<Engine::Application> app;
  Engine::UI::Canvas* canvas = nullptr;
  Engine::UI::CanvasGroup* group = nullptr;
  EndGamePanel* portrait = nullptr;
  EndGamePanel* landscape = nullptr;
  EndGameCanvas* end = nullptr;
};

TEST_F(EndGameCanvasTest, HiddenUntilAWonGameIsAnnouncedThenFadesInOverTheMainScreen) {
  EXPECT_FALSE(end->IsShown());
  EXPECT_FALSE(portrait->GetGameObject()->ActiveSelf());
  // Starts recording before the broadcast, because the first messages are sent inside it.
  VisibilityLog log;
  SolitaireMessenger::Broadcast<>(E::EndGamePanelShow);
  EXPECT_TRUE(end->IsShown());
  EXPECT_TRUE(portrait->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(landscape->GetGameObject()->ActiveSelf());
  // The main screen and the banner go at once, while the fade has not begun. The background is
  // still wanted behind a half-transparent screen, and its message comes only after the fade.
  EXPECT_EQ(log.posts, (std::vector<std::string>{"main:0", "hideBanner"}));
  EXPECT_EQ(group->Alpha(), 0.0f);
  // These 24 frames must complete the fade: the alpha is compared exactly with 1.
  Seconds(0.4f);
  EXPECT_EQ(group->Alpha(), 1.0f);
  EXPECT_EQ(log.posts.back(), "background:0");
  EXPECT_EQ(portrait->_headerText->GetText(), "RESULTS");
  log.posts.clear();
  end->Hide();
  EXPECT_FALSE(end->IsShown());
  EXPECT_FALSE(portrait->GetGameObject()->ActiveSelf());
  // Closing has no fade to wait for: all three messages are there when Hide returns, with no frame
  // in between.
  EXPECT_EQ(log.posts, (std::vector<std::string>{"showBanner", "main:1", "background:1"}));
}

TEST_F(EndGameCanvasTest, TheResultsCountOneAfterAnotherAndATouchShowsThemAllAtOnce) {
  SolitaireMessenger::Broadcast<>(E::EndGamePanelShow);
  app->Step();
  EXPECT_EQ(Values(portrait), "00:00 0 0");
  // Without records, confetti flies half a second after the panel shows.
  Seconds(0.4f);
  EXPECT_EQ(portrait->ConfettiPlays(), 0);
  Seconds(0.2f);
  EXPECT_EQ(portrait->ConfettiPlays(), 1);
  // A touch before the count-ups exist changes nothing.
  app->PostEvent(Engine::PlatformEvent::Pointer(Engine::PlatformEvent::Type::PointerDown, 0, {10, 10}));
  app->Step();
  app->PostEvent(Engine::PlatformEvent::Pointer(Engine::PlatformEvent::Type::PointerUp, 0, {10, 10}));
  app->Step();
  Seconds(0.5f);
  // Roughly 1.15 seconds after the panel shows, counting covers the wait as well: moves report it
  // although their number has not begun to change.
  EXPECT_TRUE(portrait->_time->IsCounting());
  EXPECT_TRUE(portrait->_move->IsCounting()) << "moves wait their two seconds";
  // The press alone must end the count-ups, so the release is sent only after the checks.
  app->PostEvent(Engine::PlatformEvent::Pointer(Engine::PlatformEvent::Type::PointerDown, 0, {10, 10}));
  app->Step();
  EXPECT_FALSE(portrait->_time->IsCounting());
  EXPECT_FALSE(portrait->_score->IsCounting());
  EXPECT_FALSE(portrait->_move->IsCounting());
  app->PostEvent(Engine::PlatformEvent::Pointer(Engine::PlatformEvent::Type::PointerUp, 0, {10, 10}));
  // Long enough for any delayed count to have run out: neither the touch nor the end of the counts
  // may play the confetti again.
  Seconds(4.0f);
  EXPECT_EQ(portrait->ConfettiPlays(), 1);
}

TEST_F(EndGameCanvasTest, PlaySwapsTheResultsForTheMenuAndARotationBringsTheResultsBackOnTheOtherPanel) {
  SolitaireMessenger::Broadcast<>(E::EndGamePanelShow);
  // Lets the count-ups finish, so the click on play is not mixed up with cutting them short.
  Seconds(5.0f);
  ASSERT_TRUE(portrait->_playButton->Click());
  EXPECT_TRUE(portrait->_menuObject->ActiveSelf());
  // The play button goes within the click, while the results as a whole are checked a second
  // later, once they have had time to leave.
  EXPECT_FALSE(portrait->_playButton->GetGameObject()->ActiveSelf());
  Seconds(1.0f);
  EXPECT_FALSE(portrait->_statsObject->ActiveSelf());
  SolitaireMessenger::Broadcast<SolitaireOrientation>(E::OrientationChanged, SolitaireOrientation::Landscape);
  EXPECT_FALSE(portrait->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(landscape->GetGameObject()->ActiveSelf());
  // The portrait panel had its menu open, but that is not carried over: the other panel begins
  // with the results.
  EXPECT_TRUE(landscape->_statsObject->ActiveSelf());
  EXPECT_FALSE(landscape->_menuObject->ActiveSelf());
  end->Hide();
  // Not shown: a rotation leaves both panels alone.
  SolitaireMessenger::Broadcast<SolitaireOrientation>(E::OrientationChanged, SolitaireOrientation::Portrait);
  EXPECT_FALSE(portrait->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(landscape->GetGameObject()->ActiveSelf());
}

TEST_F(EndGameCanvasTest, AnyStartOfAGameClosesTheWinScreenOnce) {
  // The menu's own button, then the keyboard's new game and replay, which reach the board directly.
  for (std::string_view start : {std::string_view{}, E::NewGameClicked, E::ReplayGameClicked}) {
    SCOPED_TRACE(start.empty() ? "menu button" : std::string(start));
    // Each round opens the screen again, which relies on the round before having closed it.
    SolitaireMessenger::Broadcast<>(E::EndGamePanelShow);
    Seconds(1.0f);
    // Created after the screen has opened and destroyed with the round, so it holds the closing
    // messages only.
    VisibilityLog log;
    if (start.empty()) {
      // The new-game button is a child of the menu object, so the menu is opened before the button
      // is clicked.
      portrait->ShowMenu();
      ASSERT_TRUE(portrait->_newGameButton->Click());
    } else {
      SolitaireMessenger::Broadcast<>(start);
    }
    EXPECT_FALSE(end->IsShown());
    // The comparison is exact, so a start that closed the screen twice would show up as repeated
    // messages.
    EXPECT_EQ(log.posts, (std::vector<std::string>{"showBanner", "main:1", "background:1"}));
  }
}

}  // namespace
