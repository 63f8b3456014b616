/*
 * Runs the exclusive offer tutorial against a fake offer panel and a real touch overlay. The
 * fixture builds the screen, hands its parts to the tutorial's fields and lists the tutorial with
 * a coordinator, through which the tests start it. After that the steps move on three inputs: the
 * list's scroll position, a tap on the resize button, and the resize event that the test raises by
 * hand. Saved preferences are shared between tests, so they are wiped before each one.
 */
#include "shell/tutorials/ExclusiveOfferTutorial.h"

#include "TutorialFixture.h"

#include "core/board/Board.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/ScrollRect.h"
#include "shell/tutorials/IExclusiveOfferTutorialPanel.h"
#include "shell/tutorials/TutorialCoordinator.h"
#include "shell/tutorials/TutorialSwipePointer.h"

#include <string>

namespace {
using Engine::RectTransform;
using Engine::Vector2;
using TutorialTesting::TutorialFixture;

// A settings panel with a horizontal offer list; its resize button toggles the size, and the test
// raises the end of the resize animation.
class Panel : public Engine::Component, public IExclusiveOfferTutorialPanel {
 public:
  RectTransform* rect = nullptr;
  Engine::UI::ScrollRect* list = nullptr;
  bool maximized = false;
  bool tutorialMode = false;
  int jumps = 0;
  std::string sizeCalls;
  Engine::UI::UIEvent<bool> resized;

  RectTransform* PanelRectTransform() override { return rect; }
  Engine::UI::ScrollRect* ListScrollRect() override { return list; }
  void JumpToFirstOffer() override { ++jumps; }
  bool IsMinimized() const override { return !maximized; }
  // Logs the calls in order, so one string comparison checks their number, order and arguments:
  // (true, true) adds "max at once;". It raises no resize event.
  void ForceSetPanelSize(bool max, bool skipAnimation) override {
    maximized = max;
    sizeCalls += std::string(max ? "max" : "min") + (skipAnimation ? " at once;" : ";");
  }
  Engine::UI::UIEvent<bool>& OnResize() override { return resized; }
  void SetTutorialMode(bool on) override { tutorialMode = on; }
  // The event carries the minimized state, the inverse of the flag, and reads it at the moment of
  // the call. Call it after the tap that flips the flag: a shrink then sends true and a growth
  // sends false.
  void FinishResize() { resized.Invoke(!maximized); }
};

class ExclusiveOfferTutorialTest : public TutorialFixture {
 protected:
  void SetUp() override {
    // The tests read the shown flag back with a default of 0, so a value left by an earlier run
    // would spoil the check that it was not written.
    Engine::Preferences::DeleteAll();
    RectTransform* panelRect = Place("Panel", {270, 600}, {500, 400});
    panel = panelRect->GetGameObject()->AddComponent<Panel>();
    panel->rect = panelRect;
    panel->list = panelRect->GetGameObject()->AddComponent<Engine::UI::ScrollRect>();
    RectTransform* content = Place("Content", {0, 0}, {1500, 400}, panelRect->GetGameObject());
    // Anchors and pivot sit on the left edge, so position 0 is the start of the list. Content 1500
    // wide in a panel 500 wide leaves 1000 units to scroll.
    content->SetAnchorMin({0, 0.5f});
    content->SetAnchorMax({0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    panel->list->SetContent(content);
    panel->list->SetVertical(false);
    resize = PlaceButton("Resize", {480, 760}, {60, 60}, nullptr, panelRect->GetGameObject());
    // As a child of the panel, the button is placed from the panel's lower-left corner, which lies
    // at (20, 400): (460, 360) there is (480, 760) on the screen.
    resize->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({460, 360});
    // Flips only the flag and leaves the event to FinishResize, so the tests can look at the state
    // in between.
    resize->OnClick().AddListener([this] { panel->maximized = !panel->maximized; });
    back = PlaceButton("Back", {60, 900}, {80, 60}, &backClicks);
    other = PlaceButton("Other", {270, 150}, {200, 80}, &otherClicks);
    infoAnchor = Place("InfoAnchor", {270, 300}, {500, 140});
    infoMaximize = Place("InfoMaximize", {270, 200}, {500, 140});
    for (RectTransform* a : {infoAnchor, infoMaximize}) {
      // InfoMaximize spans y 130 to 270 and overlaps the Other button, which spans 110 to 190. If
      // it took raycasts it could catch the taps counted there.
      a->GetGameObject()->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    }

    Engine::GameObject* board = Engine::GameObject::Create("Board");
    board->SetTag(Board::Tag);
    coordinator = board->AddComponent<TutorialCoordinator>();
    tutorial = board->AddComponent<ExclusiveOfferTutorial>();
    tutorial->_panel = panel;
    tutorial->_backButton = back;
    tutorial->_resizeButton = resize;
    tutorial->_infoParentRectTransform = infoAnchor;
    tutorial->_infoMaximizeRectTransform = infoMaximize;
    tutorial->_infoPanelTemplate = TutorialCanvasBuilder::InfoPanelTemplate(*overlay);
    coordinator->_tutorials.push_back(tutorial);
    Frame();
  }

  // Gives "none" when no step is current, so the end of the tutorial can be compared like any step
  // name.
  std::string Step() const { return tutorial->CurrentStep() ? tutorial->CurrentStep()->StepName : "none"; }
  RectTransform* ResizeRect() const { return resize->GetGameObject()->GetComponent<RectTransform>(); }

  Panel* panel = nullptr;
  Engine::UI::Button* resize = nullptr;
  Engine::UI::Button* back = nullptr;
  Engine::UI::Button* other = nullptr;
  RectTransform* infoAnchor = nullptr;
  RectTransform* infoMaximize = nullptr;
  int backClicks = 0;
  int otherClicks = 0;
  TutorialCoordinator* coordinator = nullptr;
  ExclusiveOfferTutorial* tutorial = nullptr;
};

TEST_F(ExclusiveOfferTutorialTest, SwipeThenMinimizeThenMaximizeWithOnlyThePanelTakingTouches) {
  coordinator->StartTutorial(TutorialType::ExclusiveOffer);
  // The flag is already written at the start, not when the last step ends.
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::ExclusiveOfferDidTutorialShown, 0), 1);
  EXPECT_EQ(panel->sizeCalls, "max at once;") << "a minimized panel opens at once";
  EXPECT_EQ(panel->jumps, 1);
  EXPECT_EQ(Step(), "Swipe Step");
  EXPECT_FALSE(back->IsInteractable());
  EXPECT_FALSE(resize->IsInteractable());
  ASSERT_EQ(overlay->SwipePointers().count(panel->rect), 1u);
  Frame();
  // The cut-out is over the panel, y 400 to 800, so this tap at y 150 meets the overlay instead of
  // the button.
  Tap(other->GetGameObject()->GetComponent<RectTransform>());
  EXPECT_EQ(otherClicks, 0);

  // Scrolling by half the list or less keeps the step waiting.
  panel->list->SetHorizontalNormalizedPosition(0.5f);
  Frame();
  EXPECT_EQ(Step(), "Swipe Step");
  // The threshold is strict: exactly 0.5 still waits, 0.6 moves on.
  panel->list->SetHorizontalNormalizedPosition(0.6f);
  Frame();
  EXPECT_EQ(Step(), "Minimize Step");
  EXPECT_TRUE(overlay->SwipePointers().empty());
  EXPECT_EQ(overlay->Masks().count(panel->rect), 1u) << "the panel stays cut out";
  EXPECT_TRUE(resize->IsInteractable());
  EXPECT_TRUE(panel->tutorialMode);

  Frame();
  Tap(ResizeRect());
  EXPECT_FALSE(panel->maximized);
  // With the button off, a second tap cannot flip the size again before the animation ends.
  EXPECT_FALSE(resize->IsInteractable());
  EXPECT_TRUE(overlay->IsVisible()) << "masked while the panel shrinks";
  Tap(other->GetGameObject()->GetComponent<RectTransform>());
  EXPECT_EQ(otherClicks, 0);
  // The tap alone does not advance the step; the event does.
  panel->FinishResize();
  EXPECT_EQ(Step(), "Maximize Step");
  EXPECT_FALSE(overlay->IsInteractionMasked);
  EXPECT_TRUE(resize->IsInteractable());

  Frame();
  Tap(ResizeRect());
  EXPECT_TRUE(panel->maximized);
  EXPECT_FALSE(overlay->IsVisible()) << "out of the way while the panel grows";
  // Growing differs from shrinking: the overlay is down, so the same tap that was swallowed twice
  // now counts.
  Tap(other->GetGameObject()->GetComponent<RectTransform>());
  EXPECT_EQ(otherClicks, 1);
  panel->FinishResize();
  EXPECT_EQ(Step(), "none");
  EXPECT_FALSE(tutorial->IsActive);
  EXPECT_FALSE(panel->tutorialMode);
  EXPECT_TRUE(resize->IsInteractable());
  EXPECT_TRUE(back->IsInteractable());
  EXPECT_TRUE(overlay->Masks().empty());
  EXPECT_TRUE(overlay->CanvasItems().empty());
  Tap(back->GetGameObject()->GetComponent<RectTransform>());
  EXPECT_EQ(backClicks, 1);
}

TEST_F(ExclusiveOfferTutorialTest, WithoutItsPanelTheTutorialEndsAtOnceAndStaysToBeShown) {
  // Taken away after SetUp has wired everything, so the panel is the one thing the tutorial lacks.
  tutorial->_panel = nullptr;
  coordinator->StartTutorial(TutorialType::ExclusiveOffer);
  EXPECT_FALSE(tutorial->IsActive);
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::ExclusiveOfferDidTutorialShown, 0), 0);
  // Ending early must not leave the screen's buttons locked.
  EXPECT_TRUE(back->IsInteractable());
}

}  // namespace
