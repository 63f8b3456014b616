// The settings button's teaser as the game scene builds it: the cog wheel, the notification mark and
// the three court cards, which rise while it plays and are put away at its end.

#include "app/scenes/SettingsScreenBuilder.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/effects/AnimationController.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/RectTransform.h"
#include "shell/settings/SettingsButtonAnimationHelper.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;

// Builds only the button and its icon, lets the game's own builder add the teaser's parts, and
// follows one play from rest through its middle to its end. The cards' horizontal scale tells
// whether they are hidden (0) or up (1).
TEST(SettingsTeaserTest, ThePlayRaisesTheThreeCourtCardsAndPutsThemAway) {
  Engine::Application app;
  GameObject* button = GameObject::Create("Settings");
  button->AddComponent<Engine::RectTransform>();
  GameObject* icon = GameObject::Create("Icon", button);
  icon->AddComponent<Engine::RectTransform>();
  SettingsScreenBuilder::AddSettingsButtonParts(button, icon);
  auto* teaser = button->GetComponent<SettingsButtonAnimationHelper>();
  ASSERT_NE(teaser, nullptr);
  const char* const courts[] = {"Vigor_King", "Vigor_Queen", "Vigor_Jack"};
  ASSERT_NE(teaser->_kingAnimator, nullptr);
  ASSERT_NE(teaser->_queenAnimator, nullptr);
  ASSERT_NE(teaser->_jackAnimator, nullptr);
  auto scale = [button](const char* court) { return button->FindChild(court)->GetTransform()->LocalScale().x; };
  // Frames are stepped before the first check, so it sees the resting state the animators hold and
  // not just the freshly built objects.
  app.StepFrames(2);
  for (const char* court : courts) { EXPECT_EQ(scale(court), 0.0f) << court << " hidden before a play"; }
  EXPECT_FALSE(teaser->_cogwheelAnimator->IsInState("cark")) << "the cog wheel rests until a play";

  // Set before the broadcast, because the broadcast is what sets off the play. With the limit at 1
  // the amount shown ends at 1.
  teaser->_vexoActive = true;
  teaser->_vexoInterval = 1;
  teaser->_vexoLimit = 1;
  teaser->_vexoWaitTime = 0;
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::TaskQueueDeactivated);
  for (int i = 0; i < 10; ++i) { app.Step(0.1f); }
  ASSERT_EQ(teaser->ShownAmount(), 1);
  EXPECT_TRUE(teaser->_cogwheelAnimator->IsInState("cark"));
  // Ten steps of 0.1 s put this check one second in, with the cards up. Twenty more bring it to
  // three seconds, when they must be back at exactly 0.
  for (const char* court : courts) { EXPECT_NEAR(scale(court), 1.0f, 0.01f) << court << " up while it plays"; }
  for (int i = 0; i < 20; ++i) { app.Step(0.1f); }
  for (const char* court : courts) { EXPECT_EQ(scale(court), 0.0f) << court << " put away at the end"; }
  // The messenger's registrations are static, so they are cleared here instead of being left for
  // the next test.
  SolitaireMessenger::ClearRegistrations();
}

}  // namespace
