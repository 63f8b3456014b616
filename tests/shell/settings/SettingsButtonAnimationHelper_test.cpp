/*
 * Checks when the settings button's cogwheel plays its teaser turn. Each TaskQueueDeactivated
 * event is one chance; the helper counts it, decides by interval and limit whether it is due, and
 * then waits before playing. The fixture builds a one-second turn that writes into a plain float,
 * so a test can read how far the animation got. Time passes only through the steps the tests take.
 */
#include "shell/settings/SettingsButtonAnimationHelper.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "engine/effects/AnimationController.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "tests/shell/settings/SettingsTestScene.h"

#include <vector>

namespace {

using Engine::GameObject;
using Events = SolitaireMessengerEvents;

class SettingsButtonAnimationHelperTest : public SettingsTestScene {
 protected:
  void SetUp() override {
    SettingsTestScene::SetUp();
    GameObject* button = GameObject::Create("Settings", screen);
    cog = button->AddComponent<Engine::Effects::AnimationController>();
    Engine::Effects::AnimationState turn;
    turn.name = "cark";
    turn.length = 1.0f;
    // The track writes into the fixture's angle, from 0 at the start to 360 after one second. The
    // field begins at -1, so an untouched angle differs from the first key.
    turn.tracks.push_back({[this](float v) { angle = v; }, {{0, 0}, {1, 360}}});
    cog->AddState(turn);
    teaser = button->AddComponent<SettingsButtonAnimationHelper>();
    teaser->_cogwheelAnimator = cog;
  }
  void Configure(bool active, int interval, int limit, float wait) {
    teaser->_vexoActive = active;
    teaser->_vexoInterval = interval;
    teaser->_vexoLimit = limit;
    teaser->_vexoWaitTime = wait;
  }
  // Ends of the between-games tasks, each followed by `seconds` of game time; which ones played.
  std::vector<int> Chances(int count, float seconds) {
    // A play is noticed by the shown count rising within the chance's own time. The wait must
    // therefore be shorter than `seconds`, or the play would be credited to a later chance or
    // missed.
    std::vector<int> played;
    for (int i = 1; i <= count; ++i) {
      const int before = teaser->ShownAmount();
      SolitaireMessenger::Broadcast<>(Events::TaskQueueDeactivated);
      for (float t = 0; t < seconds; t += 0.1f) { app->Step(0.1f); }
      if (teaser->ShownAmount() > before) { played.push_back(i); }
    }
    return played;
  }

  Engine::Effects::AnimationController* cog = nullptr;
  SettingsButtonAnimationHelper* teaser = nullptr;
  float angle = -1;
};

TEST_F(SettingsButtonAnimationHelperTest, TheTeaserPlaysOnTheIntervalUpToTheLimit) {
  struct Case {
    const char* name;
    bool active;
    int interval, limit;
    std::vector<int> played;
  };
  // The first chance plays, then every interval-th one after it: with interval 3, chances 1, 4 and
  // 7 of eight. With interval 2, chances 5 and 7 would be due as well, but the limit of 2 is used
  // up by 1 and 3. A zero or negative interval plays nothing.
  const Case cases[] = {
      {"interval 2, limit 2", true, 2, 2, {1, 3}},
      {"interval 3, limit 5", true, 3, 5, {1, 4, 7}},
      {"interval 1, limit 1", true, 1, 1, {1}},
      {"experiment off", false, 1, 5, {}},
      {"no interval", true, 0, 5, {}},
      {"no limit", true, 1, 0, {}},
      {"a negative interval", true, -2, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh run for each case.
    SetUp();
    // SetUp has just made a new teaser, so the configuration has to be written again for each
    // case.
    Configure(c.active, c.interval, c.limit, 0.5f);
    EXPECT_EQ(Chances(8, 0.6f), c.played);
    // Chances are counted even when the experiment is off or the limit is reached.
    EXPECT_EQ(teaser->CalledAmount(), 8);
  }
}

TEST_F(SettingsButtonAnimationHelperTest, ThePlayWaitsItsTimeAndANewGameCancelsItAndSnapsToTheEnd) {
  Configure(true, 2, 2, 1.5f);
  SolitaireMessenger::Broadcast<>(Events::TaskQueueDeactivated);
  for (int i = 0; i < 14; ++i) { app->Step(0.1f); }
  EXPECT_TRUE(teaser->IsWaiting());
  EXPECT_EQ(teaser->ShownAmount(), 0);
  // Fourteen steps made 1.4 s; two more reach 1.6 s, clearly past the wait of 1.5 s without
  // depending on float rounding.
  app->StepFrames(2, 0.1f);
  EXPECT_FALSE(teaser->IsWaiting());
  EXPECT_EQ(teaser->ShownAmount(), 1);
  EXPECT_TRUE(cog->IsInState("cark"));

  // The third chance plays after the wait, unless a game starts first.
  Chances(1, 0.1f);
  // The call above used up the second chance, which interval 2 skips, so this is the third and is
  // due.
  SolitaireMessenger::Broadcast<>(Events::TaskQueueDeactivated);
  app->Step(0.5f);
  ASSERT_TRUE(teaser->IsWaiting());
  SolitaireMessenger::Broadcast<>(Events::NewGameClicked);
  EXPECT_FALSE(teaser->IsWaiting());
  // At most about 0.7 s of the one-second turn has run by now, so only a snap can give 360.
  EXPECT_FLOAT_EQ(angle, 360) << "snapped to the end";
  // Three seconds are twice the wait, so a play that was merely delayed would show up in the
  // count.
  for (int i = 0; i < 30; ++i) { app->Step(0.1f); }
  EXPECT_EQ(teaser->ShownAmount(), 1);
}

TEST_F(SettingsButtonAnimationHelperTest, ADueFirstTimePopupNeitherPlaysNorCounts) {
  Configure(true, 1, 5, 0);
  GameObject* table = GameObject::Create("Table");
  table->SetTag(BackgroundCustomizationCoordinator::Tag);
  auto* backgrounds = table->AddComponent<BackgroundCustomizationCoordinator>();
  backgrounds->FirstTimeShouldShow = true;
  EXPECT_FALSE(teaser->ShouldPlayAnimation());
  EXPECT_EQ(teaser->CalledAmount(), 0);
  backgrounds->FirstTimeShouldShow = false;
  // Asking is not free of effects: a call that is not blocked by the popup counts as a chance,
  // which moves the count from 0 to 1.
  EXPECT_TRUE(teaser->ShouldPlayAnimation());
  EXPECT_EQ(teaser->CalledAmount(), 1);
}

}  // namespace
