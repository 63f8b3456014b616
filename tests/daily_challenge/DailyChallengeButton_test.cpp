/*
 * Tests when the daily challenge button animates, invites with a tooltip, changes its look and
 * shows its dot. Settings are put into the fake operations' experiment first, then the manager is
 * built, and the ExperimentsAvailable message makes it take them over. After Ready supplies the
 * date, tests advance time with Step or simulate game starts, and read the counters of the
 * manager's flow. The daily flow flag in DailyChallengeManager is shared state that pauses and
 * resumes the animation loop.
 */
#include "daily_challenge/ui/DailyChallengeButtonManager.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/toolbar/ToolbarTooltipPopup.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Events = SolitaireMessengerEvents;
using Style = DailyChallengeButton::ButtonStyle;

class DailyChallengeButtonTest : public DailyChallengeTest {
 protected:
  // Values are added one by one, so a later call overwrites equal names and keeps the rest. They
  // take effect with the next ExperimentsAvailable message, not by being stored here.
  void Experiment(const std::map<std::string, std::string>& variables) {
    for (const auto& [name, value] : variables) {
      operations->experiments[DailyChallengeButtonManager::Experiment][name] = value;
    }
  }

  // Needs a tagged task queue in the scene, which is created first. The manager's bubble reference
  // is left empty on purpose, which the invitation test depends on.
  DailyChallengeButtonManager& BuildManager() {
    Engine::GameObject* queue = Engine::GameObject::Create("Queue");
    queue->SetTag(SolitaireTaskQueue::Tag);
    queue->AddComponent<SolitaireTaskQueue>();
    Engine::GameObject* cell = Engine::GameObject::Create("Daily");
    cell->AddComponent<Engine::RectTransform>();
    Engine::GameObject* icon = Engine::GameObject::Create("Icon", cell);
    icon->AddComponent<Engine::RectTransform>();
    button = cell->AddComponent<DailyChallengeButton>();
    button->_buttonCupBackgroundImage = icon->AddComponent<Engine::UI::Image>();
    button->_bounceAnimation.cupBackground = icon->GetComponent<Engine::RectTransform>();
    button->_notificationIcon = Engine::GameObject::Create("Dot", icon);
    // Woken after its references are set, as in the built screen.
    Engine::GameObject* holder = Engine::GameObject::Create("Manager");
    holder->SetActive(false);
    manager = holder->AddComponent<DailyChallengeButtonManager>();
    manager->_button = button;
    holder->SetActive(true);
    return *manager;
  }

  // Two frames follow the message so that the work it sets off has run before the caller reads a
  // counter.
  void GameStart() {
    SolitaireMessenger::Broadcast<>(Events::NewGameClicked);
    Step();
    Step();
  }

  DailyChallengeButton* button = nullptr;
  DailyChallengeButtonManager* manager = nullptr;
};

TEST_F(DailyChallengeButtonTest, TooltipsComeEveryNthGameStartUpToTheirLimit) {
  // The animation limit of 100 is far beyond what the test reaches, so the loop cannot end early
  // and hide a missing tooltip.
  Experiment({{"animationShowLimit", "100"},
              {"tooltipPerGame", "3"},
              {"tooltipMaxCount", "2"},
              {"currentDayAnimationInterval", "5"},
              {"firstAnimationWaitDuration", "1"}});
  Build();
  BuildManager();
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  Ready(UnixTime(2021, 3, 16, 12));
  ASSERT_TRUE(manager->Flow().IsActive);
  EXPECT_EQ(manager->Flow().State(), DailyChallengeButtonFlow::FlowState::CurrentDayAvailable);
  std::vector<int> shownAfter;
  for (int start = 1; start <= 9; ++start) {
    GameStart();
    shownAfter.push_back(manager->Flow().TooltipShowCount());
  }
  // With one tooltip per three starts, the count rises after starts 3 and 6. Start 9 would be
  // next, but the limit of 2 is reached, so it stays at 2.
  EXPECT_EQ(shownAfter, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 2}));
  // Without a bubble on screen the tooltip's pop-up action ends at once and the loop goes on.
  EXPECT_TRUE(manager->Flow().IsLoopRunning());
}

TEST_F(DailyChallengeButtonTest, WithoutAnAnimationLimitNothingPlaysAndNoTooltipComes) {
  // The tooltip settings alone would allow one at each of the three starts. The missing
  // animationShowLimit is what holds back both the animations and the tooltips.
  Experiment({{"tooltipPerGame", "1"}, {"tooltipMaxCount", "5"}});
  Build();
  BuildManager();
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  Ready(UnixTime(2021, 3, 16, 12));
  for (int start = 0; start < 3; ++start) { GameStart(); }
  for (int i = 0; i < 120; ++i) { Step(); }
  EXPECT_EQ(manager->Flow().TooltipShowCount(), 0);
  EXPECT_EQ(manager->Flow().AnimationShowCount(), 0);
}

TEST_F(DailyChallengeButtonTest, TheLoopPausesWhileADailyGameIsPlayed) {
  Experiment({{"animationShowLimit", "3"}, {"currentDayAnimationInterval", "2"}, {"firstAnimationWaitDuration", "1"}});
  Build();
  BuildManager();
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  Ready(UnixTime(2021, 3, 16, 12));
  // Long enough for the first wait and one animation, but not for a second, so the pause below
  // begins with a known count of 1.
  for (int i = 0; i < 90; ++i) { Step(); }
  EXPECT_EQ(manager->Flow().AnimationShowCount(), 1);
  DailyChallengeManager::Instance().IsDailyChallengeFlowActive = true;
  // Checked without a Step in between: setting the flag has to stop the loop at once, not in the
  // next frame.
  EXPECT_FALSE(manager->Flow().IsActive);
  EXPECT_FALSE(manager->Flow().IsLoopRunning());
  for (int i = 0; i < 600; ++i) { Step(); }
  EXPECT_EQ(manager->Flow().AnimationShowCount(), 1);
  DailyChallengeManager::Instance().IsDailyChallengeFlowActive = false;
  // The loop resumes from the count of 1 and plays two more, up to the limit of 3. Then it ends by
  // itself, so the pause did not reset the counter.
  for (int i = 0; i < 60 * 12; ++i) { Step(); }
  // The limit holds for the whole run.
  EXPECT_EQ(manager->Flow().AnimationShowCount(), 3);
  EXPECT_FALSE(manager->Flow().IsLoopRunning());
}

TEST_F(DailyChallengeButtonTest, StylesOutsideTheirRangeReadAsTheFirst) {
  struct Case {
    int stored;
    Style style;
  };
  // The second argument below is the number of styles, so 0 to 2 are valid, and values above or
  // below fall back to the value 0.
  constexpr Case cases[] = {
      {0, Style::None}, {1, Style::Orange}, {2, Style::Yellow}, {7, Style::None}, {-1, Style::None}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(DailyChallengeButtonManager::IntToEnum<Style>(c.stored, 3), c.style);
  }
  // Stored before the manager is built, so the bad value is what it starts with.
  DailyChallengeManager::Instance().SetDailyChallengeButtonStyle(7);
  Build();
  BuildManager();
  // The orange look, the look of None.
  EXPECT_EQ(button->_buttonCupBackgroundImage->GetColor(), button->_orangeColor);
  // The experiment replaces the stored style, and the new value is written back, which is why the
  // getter returns 2 afterwards.
  Experiment({{"buttonStyle", "2"}, {"animationStyle", "2"}});
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  EXPECT_EQ(button->_buttonCupBackgroundImage->GetColor(), button->_yellowColor);
  EXPECT_EQ(DailyChallengeManager::Instance().GetDailyChallengeButtonStyle(), 2);
  EXPECT_EQ(button->SelectedAnimation(), &button->_kingAnimation);
}

TEST_F(DailyChallengeButtonTest, TheDotFollowsItsMessage) {
  Build();
  BuildManager();
  DailyChallengeManager::Instance().SetIsDailyButtonNotificationAvailable(true);
  // The flag is changed first and the message sent second, since the dot is brought up to date
  // when the message arrives. Both directions are tried, so a dot that is merely on from the start
  // would not pass.
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeDailyButtonShouldUpdate);
  EXPECT_TRUE(button->_notificationIcon->ActiveSelf());
  DailyChallengeManager::Instance().SetIsDailyButtonNotificationAvailable(false);
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeDailyButtonShouldUpdate);
  EXPECT_FALSE(button->_notificationIcon->ActiveSelf());
}

// The invitation goes to the toolbar's bubble; a manager the scene left without one finds the bubble
// on screen, and with none there its pop-up action ends at once.
TEST_F(DailyChallengeButtonTest, TheInvitationShowsInTheToolbarsBubbleFoundOnScreen) {
  Build();
  BuildManager();
  // Counts finished pop-up actions. The callbacks hold it by reference, so the last one has to run
  // before the test returns; ClosePopup below sees to that.
  int closed = 0;
  manager->ShowTooltip(ToolbarTooltipPopupType::DailyChallengeDailyOffer, [&closed] { ++closed; });
  EXPECT_EQ(closed, 1) << "no bubble on screen";
  ToolbarTooltipPopup* bubble = Engine::GameObject::Create("Tooltip")->AddComponent<ToolbarTooltipPopup>();
  manager->ShowTooltip(ToolbarTooltipPopupType::DailyChallengePlayTodayChallenge, [&closed] { ++closed; });
  // Stops the test here if nothing is shown, because the following lines dereference the result.
  ASSERT_TRUE(bubble->Shown());
  EXPECT_EQ(bubble->Shown()->type, ToolbarTooltipPopupType::DailyChallengePlayTodayChallenge);
  EXPECT_EQ(bubble->Shown()->content, ToolbarTooltipPopupContent::DailyChallenge);
  EXPECT_FALSE(bubble->Shown()->autoClose);
  // The bubble found on screen is kept in the manager's reference, which was empty until then.
  EXPECT_EQ(manager->_toolbarTooltipPopup, bubble);
  EXPECT_EQ(closed, 1) << "the bubble's callback runs when it closes";
  bubble->ClosePopup();
  EXPECT_EQ(closed, 2);
}

}  // namespace
