/*
 * Checks the tutorial that leads the player from the settings button through the deck and
 * background lists and back to the game. The cell and scroll calculations are tested as plain
 * functions, and the whole walk runs on a built customization screen with simulated taps. At each
 * step the overlay lets through the highlighted target and swallows other touches; the list steps
 * also mask everything until their scroll has ended. A last test calls the tutorial's start and
 * completion hooks directly to see how it treats the offer panel.
 */
#include "shell/tutorials/CustomizationTutorial.h"

#include "TutorialFixture.h"

#include "app/scenes/CustomizationScreenBuilder.h"
#include "core/board/Board.h"
#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/BackButtonHandler.h"
#include "core/platform/BackButtonManager.h"
#include "customization/DeckCustomizationCanvas.h"
#include "engine/ui/ScrollRect.h"
#include "shell/tutorials/IExclusiveOfferTutorialPanel.h"
#include "shell/tutorials/TutorialCoordinator.h"

#include <string>
#include <vector>

namespace {
using Engine::RectTransform;
using Events = SolitaireMessengerEvents;
using TutorialTesting::TutorialFixture;

// Built-in items come before the keys, so "Vigor" at position 3 with two defaults is cell 5. Two
// columns in portrait give row 2, column 1; three in landscape give row 1, column 2. A missing key
// falls back to cell defaults - 1, the last built-in one.
TEST(CustomizationTutorialCells, RowAndColumnOfAKey) {
  const std::vector<std::string> keys = {"a", "b", "c", "Vigor", "e"};
  struct Case {
    const char* name;
    std::string key;
    int defaults;
    SolitaireOrientation orientation;
    int row, column;
  };
  const Case cases[] = {
      {"deck at position 3, portrait", "Vigor", 2, SolitaireOrientation::Portrait, 2, 1},
      {"deck at position 3, landscape", "Vigor", 2, SolitaireOrientation::Landscape, 1, 2},
      {"background at position 3, portrait", "Vigor", 1, SolitaireOrientation::Portrait, 2, 0},
      {"background at position 3, landscape", "Vigor", 1, SolitaireOrientation::Landscape, 1, 1},
      {"missing deck: the last built-in", "zzz", 2, SolitaireOrientation::Portrait, 0, 1},
      {"missing background: the only built-in", "zzz", 1, SolitaireOrientation::Landscape, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [row, column] = CustomizationTutorial::GetCellIndex(keys, c.key, c.defaults, c.orientation);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(column, c.column);
  }
}

// 1 is the top of the list and 0 the end. With 2000 of content in a viewport of 1000, the list can
// travel 1000; a row ending at 1494 needs 494 of that, and the expected 0.5 is a travel of 500, so
// 6 is left below the row. When the content fits there is no travel to divide by, and the answer
// must be 1.
TEST(CustomizationTutorialCells, ScrollTargetBringsTheRowAboveTheBottomOrClamps) {
  struct Case {
    const char* name;
    float content, viewport, farEdge, expected;
  };
  constexpr Case cases[] = {
      {"middle of a long list", 2000, 1000, 1494, 0.5f},
      {"row near the top", 2000, 1000, 300, 1.0f},
      {"row at the very end", 2000, 1000, 2000, 0.0f},
      {"content as tall as the viewport", 1000, 1000, 900, 1.0f},
      {"content shorter than the viewport", 600, 1000, 500, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(CustomizationTutorial::GetVerticalNormalizedPosition(c.content, c.viewport, c.farEdge), c.expected);
  }
}

// Sets up a real customization screen, a settings button that opens it, and a board carrying the
// coordinator and the tutorial, all connected before the first frame.
class CustomizationTutorialTest : public TutorialFixture {
 protected:
  void SetUp() override {
    // A static value that another test may have changed, and the number of columns depends on it.
    SolitaireCamera::CurrentOrientation = SolitaireOrientation::Portrait;
    SolitaireMessenger::AddListener(Events::SettingsClose, closed);
    backKeys = Engine::GameObject::Create("BackKeys")->AddComponent<BackButtonManager>();
    screen = CustomizationScreenBuilder::Build();
    settings = PlaceButton("Settings", {45, 60}, {90, 110}, nullptr);
    // The tutorial does not open the screen; the player's tap on this button does, as in the game.
    settings->OnClick().AddListener([] { DeckCustomizationCanvas::Open(0); });
    Engine::GameObject* board = Engine::GameObject::Create("Board");
    board->SetTag(Board::Tag);
    coordinator = board->AddComponent<TutorialCoordinator>();
    tutorial = board->AddComponent<CustomizationTutorial>();
    tutorial->_customizationCanvas = screen;
    tutorial->_settingsButton = settings;
    tutorial->_segmentedRightButton = FindButton("BackgroundsTab");
    // The buttons come from the built screen, so the highlights and taps work on the same objects
    // that the screen itself listens to.
    tutorial->_customizationBackButton = FindButton("BackButton");
    tutorial->_customizationBackButtonHandler = screen->GetGameObject()->GetComponent<BackButtonHandler>();
    // StartTutorial is called on the coordinator, so the tutorial has to be in its list.
    coordinator->_tutorials.push_back(tutorial);
    Frame();
  }
  // The messenger is reached through static calls and outlives the fixture. The callback captures
  // the fixture, so it must be removed before the fixture is destroyed.
  void TearDown() override { SolitaireMessenger::RemoveListener(Events::SettingsClose, closed); }

  // The name must match a child of the panel, since the search result is used without a null
  // check.
  Engine::UI::Button* FindButton(const char* name) const {
    return screen->_panel->FindChild(name)->GetComponent<Engine::UI::Button>();
  }
  // Returns "none" when no step is running, so a failed expectation prints a name instead of
  // following a null pointer.
  std::string Step() const { return tutorial->CurrentStep() ? tutorial->CurrentStep()->StepName : "none"; }
  RectTransform* Rect(const Engine::UI::Button* b) const { return b->GetGameObject()->GetComponent<RectTransform>(); }

  BackButtonManager* backKeys = nullptr;
  DeckCustomizationCanvas* screen = nullptr;
  Engine::UI::Button* settings = nullptr;
  TutorialCoordinator* coordinator = nullptr;
  CustomizationTutorial* tutorial = nullptr;
  int closes = 0;
  Callback<> closed{this, [this] { ++closes; }};
};

TEST_F(CustomizationTutorialTest, RunsFromTheSettingsButtonThroughBothListsBackToTheGame) {
  coordinator->StartTutorial(TutorialType::Customization);
  EXPECT_EQ(Step(), "Settings Button Step");
  Frame();
  // Far from the settings button near (45, 60), so the overlay must swallow it.
  Tap(Engine::Vector2{400, 600});
  EXPECT_FALSE(screen->IsShown()) << "swallowed";
  Tap(Rect(settings));
  EXPECT_TRUE(screen->IsShown());
  EXPECT_EQ(Step(), "Deck Use Step");
  // The list scrolls after its delay with every touch swallowed, then the item is highlighted: the
  // tutorial deck is not in this catalogue, so the last built-in deck stands for it.
  EXPECT_TRUE(overlay->IsInteractionMasked);
  const Engine::Vector2 listAtTop = screen->_list->AnchoredPosition();
  // The extra 0.1 s carries the wait past the end of the scroll, where the mask is lifted and the
  // item highlighted.
  Seconds(CustomizationTutorial::ScrollDelay + CustomizationTutorial::ScrollSeconds + 0.1f);
  EXPECT_FALSE(overlay->IsInteractionMasked);
  EXPECT_EQ(screen->_list->AnchoredPosition(), listAtTop) << "a list that fits stays at its top";
  // Must stop the test on failure, because the next line reads the first mask and an empty set has
  // none.
  ASSERT_EQ(overlay->Masks().size(), 1u);
  RectTransform* item = overlay->Masks().begin()->first;
  EXPECT_EQ(item->GetGameObject()->Name(), "Item_NormalSmall");
  Frame();
  Tap(Rect(FindButton("BackButton")));
  EXPECT_TRUE(screen->IsShown()) << "the back button waits for its own step";
  backKeys->OnBackKey();
  EXPECT_TRUE(screen->IsShown()) << "the back key does nothing";
  // A rotation takes the highlight off at once and puts it back after the next scroll.
  SolitaireMessenger::Broadcast<SolitaireOrientation>(Events::OrientationChanged, SolitaireOrientation::Portrait);
  // The message names the orientation already in use, so it is the message itself, not a changed
  // value, that restarts the scroll.
  Frame();
  EXPECT_TRUE(overlay->Masks().empty());
  EXPECT_TRUE(overlay->IsInteractionMasked);
  Seconds(CustomizationTutorial::ScrollDelay + CustomizationTutorial::ScrollSeconds + 0.1f);
  ASSERT_EQ(overlay->Masks().size(), 1u);
  // Fetched again from the overlay, as the earlier highlight was removed and a new one made after
  // the rotation.
  item = overlay->Masks().begin()->first;
  EXPECT_EQ(item->GetGameObject()->Name(), "Item_NormalSmall");
  Frame();
  // The highlight covers the whole item, but the step is completed by the use button inside it.
  Engine::UI::Button* use = item->GetGameObject()->FindChild("UseButton")->GetComponent<Engine::UI::Button>();
  Tap(Rect(use));
  EXPECT_EQ(Step(), "Segmented View Background Selection Step");
  Frame();
  Tap(Rect(FindButton("BackgroundsTab")));
  EXPECT_TRUE(screen->_backgroundTabImage->GetColor() == DeckCustomizationCanvas::UseColour)
      << "the backgrounds tab is open";
  EXPECT_TRUE(screen->_deckTabImage->GetColor() == DeckCustomizationCanvas::TabOffColour);
  EXPECT_EQ(Step(), "Background Use Step");
  // The only background is already in use: nothing to put on, the step ends after its scroll.
  Seconds(CustomizationTutorial::ScrollDelay + CustomizationTutorial::ScrollSeconds + 0.1f);
  // Reached without a tap: with nothing to choose, waiting for a use button would leave the player
  // stuck in this step.
  EXPECT_EQ(Step(), "Back Button Step");
  EXPECT_TRUE(FindButton("BackButton")->GetComponentInParent<Engine::UI::ScrollRect>() == nullptr);
  Frame();
  // The same button that was swallowed earlier now works, and its tap closes the screen, posts the
  // close message once and ends the tutorial.
  Tap(Rect(FindButton("BackButton")));
  EXPECT_FALSE(screen->IsShown());
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(tutorial->IsActive);
  // The overlay is given one frame to disappear after the tutorial has ended.
  Frame();
  EXPECT_FALSE(overlay->IsVisible());
  EXPECT_TRUE(overlay->Masks().empty());
  // Other handlers may remain registered, so the test looks for the tutorial itself instead of
  // expecting an empty list.
  for (IBackButtonHandler* h : backKeys->GetHandlers()) { EXPECT_NE(h, tutorial) << "the back key is given back"; }
}

// A panel that only remembers its size and writes down each resize request. The other members
// return null or do nothing, as this test needs just the size.
class OfferPanel : public IExclusiveOfferTutorialPanel {
 public:
  bool maximized = true;
  std::string calls;
  Engine::UI::UIEvent<bool> resized;
  RectTransform* PanelRectTransform() override { return nullptr; }
  Engine::UI::ScrollRect* ListScrollRect() override { return nullptr; }
  void JumpToFirstOffer() override {}
  bool IsMinimized() const override { return !maximized; }
  void ForceSetPanelSize(bool max, bool skipAnimation) override {
    maximized = max;
    // Records the order of the requests and whether they skipped the animation, so one string
    // comparison checks both: minimizing without animation adds "min at once;".
    calls += std::string(max ? "max" : "min") + (skipAnimation ? " at once;" : ";");
  }
  Engine::UI::UIEvent<bool>& OnResize() override { return resized; }
  void SetTutorialMode(bool) override {}
};

TEST_F(CustomizationTutorialTest, TheOfferPanelIsMinimizedMeanwhileAndMaximizedAgainOnlyIfItWasBefore) {
  struct Case {
    const char* name;
    bool maximizedBefore;
    const char* calls;
  };
  constexpr Case cases[] = {
      {"maximized before", true, "min at once;max at once;"},
      {"minimized before", false, "min at once;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfferPanel panel;
    panel.maximized = c.maximizedBefore;
    tutorial->SettingsPanel = &panel;
    // Called directly, without starting the tutorial, so the steps play no part in the result. The
    // panel is asked to minimize even when it already is, which is why the second case still
    // records one call.
    tutorial->PreCheckConditions();
    EXPECT_FALSE(panel.maximized);
    tutorial->OnTutorialCompleted();
    EXPECT_EQ(panel.calls, c.calls);
    // The panel lives for one pass of the loop and the tutorial lives longer, so the pointer is
    // cleared before the panel is destroyed.
    tutorial->SettingsPanel = nullptr;
  }
}

}  // namespace
