/*
 * Checks where the calendar's pop-ups open, which arrow they show and when they disappear, using a
 * small grid built by hand. The fixture creates the card and arrow boxes, fills in the pop-up's
 * fields and calls Create; tests then call Show with a cell position and read the resulting
 * rectangles. Two further tests need no scene, because they check plain calculations for tab
 * paging and layout scaling against tables.
 */
#include "daily_challenge/ui/CalendarPopUp.h"

#include "daily_challenge/ui/CalendarRewardedAdPopUp.h"
#include "daily_challenge/ui/SafeAreaController.h"
#include "daily_challenge/ui/ScrollableTabView.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Both anchors sit at the parent's top left corner, so positions count from there and y becomes
// more negative further down.
Engine::RectTransform* Box(Engine::GameObject* parent, const char* name, Engine::Vector2 size) {
  auto* rect = Engine::GameObject::Create(name, parent)->AddComponent<Engine::RectTransform>();
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetSizeDelta(size);
  return rect;
}

// A 700-unit grid with a 300-unit pop-up card: the card's centre keeps 150 + 10 units from each side.
class CalendarPopUpTest : public DailyChallengeTest {
 protected:
  // Works for both pop-up types, which share these fields. The card is a sibling of the pop-up's
  // root under the grid, while the arrow is a child of the card and moves with it. The references
  // and sizes are set before Create is called.
  template <class T>
  T* Build() {
    Engine::GameObject* grid = Engine::GameObject::Create("Grid");
    grid->AddComponent<Engine::RectTransform>()->SetSizeDelta({700, 444});
    Engine::GameObject* root = Box(grid, "PopUp", {700, 444})->GetGameObject();
    T* popUp = root->AddComponent<T>();
    popUp->group = root->AddComponent<Engine::UI::CanvasGroup>();
    popUp->PopUpRectTransform = Box(grid, "Card", {300, 200});
    popUp->ArrowRectTransform = Box(popUp->PopUpRectTransform->GetGameObject(), "Arrow", {30, 15});
    popUp->PopUpYOffset = 50;
    popUp->PopUpSideOffset = 10;
    popUp->ShowDuration = 3;
    popUp->Create();
    return popUp;
  }
};

TEST_F(CalendarPopUpTest, ThePopUpStopsAtItsSideMarginAndTheArrowStaysOverTheCell) {
  Ready(UnixTime(2021, 3, 16, 12));
  auto* popUp = Build<CalendarWarningPopUp>();
  struct Case {
    float cellX, popUpX, arrowX;
  };
  // A cell at 50 would push the card over the left side, so its centre stops at 300 / 2 + 10 = 160
  // and the arrow moves 50 - 160 = -110 to stay over the cell. On the right the limit is 700 - 160
  // = 540, which leaves 650 - 540 = 110. The height is the cell's -300 plus the offset of 50.
  constexpr Case cases[] = {{50, 160, -110}, {350, 350, 0}, {650, 540, 110}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cellX);
    popUp->Show(3, {c.cellX, -300}, false);
    EXPECT_FLOAT_EQ(popUp->PopUpRectTransform->AnchoredPosition().x, c.popUpX);
    EXPECT_FLOAT_EQ(popUp->PopUpRectTransform->AnchoredPosition().y, -250);
    EXPECT_FLOAT_EQ(popUp->ArrowRectTransform->AnchoredPosition().x, c.arrowX);
  }
}

TEST_F(CalendarPopUpTest, TheOfferOpensBelowACellInTheTopRows) {
  Ready(UnixTime(2021, 3, 16, 12));
  auto* popUp = Build<CalendarRewardedAdPopUp>();
  popUp->topArrowRectTransform = Box(popUp->PopUpRectTransform->GetGameObject(), "TopArrow", {30, 15});
  popUp->showAboveHeightLimit = 100;
  // A cell 40 units down is within the limit of 100, so the card opens below it: the offset and
  // the card's full height are taken off, giving -290. The arrow on the card's top side is shown
  // instead of the usual one.
  popUp->Show(2, {350, -40}, false);
  EXPECT_FLOAT_EQ(popUp->PopUpRectTransform->AnchoredPosition().y, -40 - 50 - 200);
  EXPECT_TRUE(popUp->topArrowRectTransform->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(popUp->ArrowRectTransform->GetGameObject()->ActiveSelf());
  // Showing the same pop-up for a lower cell must undo the earlier choice, so both arrows are
  // checked again.
  popUp->Show(20, {350, -300}, false);
  EXPECT_FLOAT_EQ(popUp->PopUpRectTransform->AnchoredPosition().y, -250);
  EXPECT_FALSE(popUp->topArrowRectTransform->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(popUp->ArrowRectTransform->GetGameObject()->ActiveSelf());
}

TEST_F(CalendarPopUpTest, AnUntouchedPopUpFadesAwayAfterItsTimeAndTheBackKeyClosesItAtOnce) {
  Ready(UnixTime(2021, 3, 16, 12));
  auto* popUp = Build<CalendarWarningPopUp>();
  popUp->Show(3, {350, -300}, false);
  EXPECT_TRUE(popUp->GetGameObject()->ActiveSelf());
  // These steps cover the show duration of 3 at 60 steps per second. The object must still be
  // active at that point; the 60 steps that follow leave time for the fade.
  for (int i = 0; i < 60 * 3; ++i) { Step(); }
  EXPECT_TRUE(popUp->GetGameObject()->ActiveSelf());
  for (int i = 0; i < 60; ++i) { Step(); }
  EXPECT_FALSE(popUp->GetGameObject()->ActiveSelf());

  // The pop-up has just hidden itself, so this also checks that it can be shown again.
  popUp->Show(3, {350, -300}, false);
  popUp->HandleBackButton();
  // The back key starts the fade rather than hiding the object directly; it must be inactive
  // within the next 20 steps.
  EXPECT_TRUE(popUp->IsFadingOut());
  for (int i = 0; i < 20; ++i) { Step(); }
  EXPECT_FALSE(popUp->GetGameObject()->ActiveSelf());
}

TEST(ScrollableTabView, ADragOfMoreThan25UnitsTurnsOnePageWithinTheStrip) {
  struct Case {
    int current, count;
    float diff;
    int target;
  };
  // The threshold is exclusive: -25 stays on page 0 and -26 turns to page 1. A negative drag leads
  // to the next page and a positive one to the previous. Drags of 200 at either end of the strip
  // stay on the page they started from.
  constexpr Case cases[] = {{0, 2, -25, 0},  {0, 2, -26, 1}, {1, 2, 26, 0},
                            {1, 2, -200, 1}, {0, 2, 200, 0}, {1, 3, 25, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.diff);
    EXPECT_EQ(ScrollableTabView::TargetTab(c.current, c.count, c.diff), c.target);
  }
}

TEST(SafeAreaController, ALayoutShrinksToFitButNeverGrows) {
  struct Case {
    Engine::Vector2 area, reference;
    float scale;
  };
  // The scale is the smaller of the width and height ratios, capped at 1. For 1334 x 750 against
  // 1500 x 790 the ratios are about 0.89 and 0.95, so width decides; in the second case height
  // does. The last area exceeds the reference both ways and stays at 1.
  const Case cases[] = {{{750, 1334}, {750, 1334}, 1.0f},
                        {{1334, 750}, {750, 1334}, 750.0f / 1334.0f},
                        {{1334, 750}, {1500, 790}, 1334.0f / 1500.0f},
                        {{2000, 3000}, {750, 1334}, 1.0f}};
  for (const Case& c : cases) { EXPECT_FLOAT_EQ(SafeAreaController::FitScale(c.area, c.reference), c.scale); }
}

}  // namespace
