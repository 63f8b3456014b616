/*
 * Checks the component that connects the AidsOutlets callbacks to the shell's toolbar popups.
 * Activating it fills the global outlets, calls through them then reach the tooltip bubble, and
 * destroying it empties them again. The global outlets outlive a scene, so the fixture resets them
 * after each test.
 */
#include "shell/toolbar/ToolbarPopupOutlets.h"

#include "core/aids/AidsOutlets.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "shell/toolbar/ToolbarTooltipPopup.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::GameObject;

class ToolbarPopupOutletsTest : public ::testing::Test {
 protected:
  ToolbarPopupOutletsTest() {
    app = std::make_unique<Engine::Application>();
    queue = GameObject::Create("Queue")->AddComponent<SolitaireTaskQueue>();
    queue->GetGameObject()->SetTag(SolitaireTaskQueue::Tag);
    GameObject* root = GameObject::Create("Outlets");
    // The component comes alive only once its tooltip is set, at the activation below.
    root->SetActive(false);
    tooltip = GameObject::Create("Tooltip", root)->AddComponent<ToolbarTooltipPopup>();
    outlets = root->AddComponent<ToolbarPopupOutlets>();
    outlets->_tooltip = tooltip;
    root->SetActive(true);
    app->Step();
  }
  ~ToolbarPopupOutletsTest() override {
    // The scene goes first, so the component's own teardown still finds the outlets in place; the
    // reset then leaves the next test an empty set.
    app.reset();
    AidsOutlets::Reset();
  }

  std::unique_ptr<Engine::Application> app;
  SolitaireTaskQueue* queue = nullptr;
  ToolbarTooltipPopup* tooltip = nullptr;
  ToolbarPopupOutlets* outlets = nullptr;
};

// The two sides use separate enums, so each case pairs an outlet value with its toolbar
// counterpart. The call passes a single flag, yet both forButton and autoClose must arrive as
// true.
TEST_F(ToolbarPopupOutletsTest, TheAidsTooltipsReachTheBubbleAsAutoClosingRefusals) {
  struct Case {
    AidsOutlets::TooltipType type;
    AidsOutlets::TooltipContent content;
    ToolbarTooltipPopupType shown;
    ToolbarTooltipPopupContent anchor;
  };
  const Case cases[] = {
      {AidsOutlets::TooltipType::AdLimit, AidsOutlets::TooltipContent::Hint, ToolbarTooltipPopupType::AdLimit,
       ToolbarTooltipPopupContent::Hint},
      {AidsOutlets::TooltipType::CcpaNotAllowed, AidsOutlets::TooltipContent::Shuffle,
       ToolbarTooltipPopupType::CcpaNotAllowed, ToolbarTooltipPopupContent::Shuffle},
      {AidsOutlets::TooltipType::Offline, AidsOutlets::TooltipContent::EasyToWin, ToolbarTooltipPopupType::Offline,
       ToolbarTooltipPopupContent::EasyToWin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shown));
    AidsOutlets::Current().ShowTooltip(c.type, c.content, true);
    // Stops the test when nothing is shown, since reading through an empty optional below would be
    // undefined.
    ASSERT_TRUE(tooltip->Shown().has_value());
    EXPECT_EQ(tooltip->Shown()->type, c.shown);
    EXPECT_EQ(tooltip->Shown()->content, c.anchor);
    EXPECT_TRUE(tooltip->Shown()->forButton);
    EXPECT_TRUE(tooltip->Shown()->autoClose);
  }
}

// Without a popup to show, the easy-to-win task must not hold the between-games queue for the
// rest of the run.
TEST_F(ToolbarPopupOutletsTest, AnEasyToWinTaskWithoutItsPopupCompletesAtOnce) {
  for (int i = 0; i < 10; ++i) { queue->PassTask(SolitaireTask{SolitaireTaskType::TrophyPopup, nullptr}); }
  queue->PassTask(SolitaireTask{SolitaireTaskType::EasyToWin, [] { AidsOutlets::Current().ShowEasyToWinPopup(); }});
  // No frame has been stepped since the task was passed, so it must complete inside the call. The
  // fixture connects no easy-to-win popup that could finish it later.
  EXPECT_FALSE(queue->HasActiveTask());
}

TEST_F(ToolbarPopupOutletsTest, TheOutletsGoWithTheScene) {
  // Destroys within the call, so the outlets can be checked on the next line without stepping a
  // frame.
  GameObject::DestroyImmediate(outlets->GetGameObject());
  EXPECT_FALSE(AidsOutlets::Current().showTooltip);
  EXPECT_FALSE(AidsOutlets::Current().showActionPopup);
  EXPECT_FALSE(AidsOutlets::Current().showEasyToWinPopup);
}

}  // namespace
