/*
 * Checks how ToolbarHelper switches between a normal toolbar and a split one, and how that choice
 * drives CanvasShrinker. Build creates a screen of a given size with both bars, two split pieces
 * and one side group, then runs the start frames. Showing a bar fades the two canvas groups
 * against each other, sets the shrink amount, which moves the side group and resizes the pieces,
 * and broadcasts the split state that the fixture records. Tests call Build themselves because the
 * screen size differs between them.
 */
#include "shell/main/ToolbarHelper.h"

#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "shell/main/CanvasShrinker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::RectTransform;

class ToolbarHelperTest : public ::testing::Test {
 protected:
  void Build(int w, int h) {
    Engine::ApplicationOptions options;
    options.screenWidth = w;
    options.screenHeight = h;
    app = std::make_unique<Engine::Application>(options);
    GameObject* screen = GameObject::Create("Screen");
    // Wired while inactive, as a scene is: the components wake once activated.
    screen->SetActive(false);
    screen->AddComponent<RectTransform>();
    screen->AddComponent<Engine::UI::Canvas>();
    GameObject* normal = GameObject::Create("Toolbar", screen);
    normal->AddComponent<RectTransform>();
    normalGroup = normal->AddComponent<Engine::UI::CanvasGroup>();
    GameObject* split = GameObject::Create("Split", screen);
    split->AddComponent<RectTransform>();
    splitGroup = split->AddComponent<Engine::UI::CanvasGroup>();
    for (const char* name : {"Left", "Right"}) {
      auto* piece = GameObject::Create(name, split)->AddComponent<RectTransform>();
      piece->SetSizeDelta({290, 132});
      pieces.push_back(piece);
    }
    GameObject* side = GameObject::Create("SideGroup", screen);
    sideGroup = side->AddComponent<RectTransform>();
    // The start x of -300 is the place the shrinker moves the group from and back to; the expected
    // positions below are counted from it.
    sideGroup->SetLocalPosition({-300, 0, 0});
    shrinker = screen->AddComponent<CanvasShrinker>();
    shrinker->LeftGroupComponents = {sideGroup};
    shrinker->_animationDuration = 0.2f;
    helper = screen->AddComponent<ToolbarHelper>();
    helper->_normalBarGroup = normalGroup;
    helper->_splittedBarGroup = splitGroup;
    helper->_canvasShrinker = shrinker;
    helper->_splittedBarRectTransforms = {pieces[0], pieces[1]};
    helper->_fadeDuration = 0.2f;
    screen->SetActive(true);
    // The listener is added before the first frames run, because the helper reports its first
    // choice during them. Added later, it would miss that entry and the recorded lists would begin
    // one short.
    SolitaireMessenger::AddListener(SolitaireMessengerEvents::ToolbarSplitStateChanged, record);
    app->StepFrames(3);
  }
  void TearDown() override {
    // The callback captures this fixture, so it has to leave the messenger before the fixture is
    // destroyed.
    SolitaireMessenger::RemoveListener(SolitaireMessengerEvents::ToolbarSplitStateChanged, record);
    app.reset();
  }

  std::unique_ptr<Engine::Application> app;
  Engine::UI::CanvasGroup *normalGroup = nullptr, *splitGroup = nullptr;
  std::vector<RectTransform*> pieces;
  RectTransform* sideGroup = nullptr;
  CanvasShrinker* shrinker = nullptr;
  ToolbarHelper* helper = nullptr;
  std::vector<bool> states;
  // Kept as a member so that adding and removing the listener use the same callback, with the
  // address of states as its owner.
  Callback<bool> record{&states, [this](bool split) { states.push_back(split); }};
};

TEST_F(ToolbarHelperTest, WithoutABoardOverlapTheNormalBarShowsAndTheSideGroupsMoveInOnAWideScreen) {
  Build(960, 540);
  EXPECT_FLOAT_EQ(normalGroup->Alpha(), 1);
  EXPECT_FLOAT_EQ(splitGroup->Alpha(), 0);
  EXPECT_FALSE(splitGroup->Interactable()) << "the hidden bar takes no taps";
  EXPECT_EQ(states, (std::vector<bool>{false})) << "the start step's delayed choice";
  EXPECT_FLOAT_EQ(shrinker->GetShrinkAmount(), 120);
  // A shrink of 120 moves the left group inwards by the same amount: -300 + 120 = -180.
  EXPECT_FLOAT_EQ(sideGroup->LocalPosition().x, -180);
}

TEST_F(ToolbarHelperTest, TheSplitBarFadesInWithFullWidthPiecesAndBackAgain) {
  Build(960, 540);
  helper->ShowSplittedBar(true);
  // Checked before a frame has run: the shrink amount drops at once, while the fades and movements
  // need the frames that follow.
  EXPECT_FLOAT_EQ(shrinker->GetShrinkAmount(), 0) << "no shrink while split";
  app->StepFrames(30);
  EXPECT_FLOAT_EQ(splitGroup->Alpha(), 1);
  EXPECT_FLOAT_EQ(normalGroup->Alpha(), 0);
  EXPECT_FLOAT_EQ(pieces[0]->SizeDelta().x, 290);
  EXPECT_FLOAT_EQ(sideGroup->LocalPosition().x, -300) << "at its recorded place";
  helper->ShowNormalBar(true);
  app->StepFrames(30);
  EXPECT_FLOAT_EQ(normalGroup->Alpha(), 1);
  // With the normal bar back, the split pieces take the shrink amount on top of their own width:
  // 290 + 120 = 410. While split they keep the plain 290.
  EXPECT_FLOAT_EQ(pieces[1]->SizeDelta().x, 410);
  EXPECT_FLOAT_EQ(sideGroup->LocalPosition().x, -180);
  EXPECT_EQ(states, (std::vector<bool>{false, true, false}));
}

TEST_F(ToolbarHelperTest, PortraitNeverShrinks) {
  Build(540, 960);
  // Set after Build, so the start frames have already made their choice; the overlap call below is
  // the one that meets the portrait orientation.
  SolitaireCamera::CurrentOrientation = SolitaireOrientation::Portrait;
  helper->OnOverlap(true);
  EXPECT_FLOAT_EQ(shrinker->GetShrinkAmount(), 0);
  EXPECT_FLOAT_EQ(sideGroup->LocalPosition().x, -300);
  // Even with an overlap reported, the last state heard is the normal bar.
  EXPECT_EQ(states.back(), false);
}

}  // namespace
