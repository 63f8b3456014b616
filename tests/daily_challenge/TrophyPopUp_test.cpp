/*
 * Checks how a month's wins are turned into what the player sees: the kind of pop-up, the progress
 * bar with its cups, and the index of the cup pictures. Limits and totals are set by hand, without
 * the daily challenge fixture. The bar moves only as the test steps the application, so its
 * starting state can be read right after SetProgress.
 */
#include "daily_challenge/ui/TrophyPopUp.h"

#include "daily_challenge/ui/MonthlyProgressView.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A cup is named only by the win that lands exactly on its limit, so 11 wins with bronze at 10 are
// plain Progress again. With both limits at 12 the pop-up names Bronze, whereas GetTrophyLevel
// gives Silver for equal limits.
TEST(TrophyPopUpType, TheWinThatReachesALimitNamesItsCup) {
  Engine::Application app;
  auto* popUp = Engine::GameObject::Create("TrophyPopUp")->AddComponent<TrophyPopUp>();
  struct Case {
    int wins, bronze, silver, days;
    TrophyPopUpType type;
  };
  constexpr Case cases[] = {
      {10, 10, 20, 31, TrophyPopUpType::Bronze},  {20, 10, 20, 31, TrophyPopUpType::Silver},
      {31, 10, 20, 31, TrophyPopUpType::Gold},    {11, 10, 20, 31, TrophyPopUpType::Progress},
      {1, 10, 20, 31, TrophyPopUpType::Progress}, {12, 12, 12, 30, TrophyPopUpType::Bronze},  // equal limits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wins) + " wins");
    MonthlyProgress month = Month(202103, {});
    month.totalWin = c.wins;
    month.bronzeTrophyLimit = c.bronze;
    month.silverTrophyLimit = c.silver;
    month.totalDays = c.days;
    popUp->SetTrophyType(month);
    EXPECT_EQ(popUp->trophyPopUpType, c.type);
    EXPECT_EQ(popUp->month, 3);
    EXPECT_EQ(popUp->year, 2021);
  }
  EXPECT_THROW(TrophyPopUpTypeName(static_cast<TrophyPopUpType>(4)), std::out_of_range);
}

// A bar 300 units wide with its fill and three cups.
struct Bar {
  Bar() {
    Engine::GameObject* root = Engine::GameObject::Create("Progress");
    root->AddComponent<Engine::RectTransform>()->SetSizeDelta({300, 60});
    view = root->AddComponent<MonthlyProgressView>();
    Engine::GameObject* barObject = Engine::GameObject::Create("Bar", root);
    auto* bar = barObject->AddComponent<Engine::RectTransform>();
    bar->SetSizeDelta({300, 20});
    auto cup = [&](const char* name) {
      return Engine::GameObject::Create(name, barObject)->AddComponent<Engine::RectTransform>();
    };
    view->fillImage = cup("Fill");
    // Both x anchors are 0, so the fill does not stretch with the bar and its SizeDelta().x is its
    // width in units.
    view->fillImage->SetAnchorMin({0, 0});
    view->fillImage->SetAnchorMax({0, 1});
    view->bronzeCup = cup("Bronze");
    view->silverCup = cup("Silver");
    view->goldCup = cup("Gold");
    view->progressText = Engine::GameObject::Create("Text", root)->AddComponent<Engine::UI::Label>();
  }
  MonthlyProgressView* view = nullptr;
};

// A bar of 300 units for 30 days gives 10 units per win. The fill starts at 0, or at 9 wins and 90
// units when only the increase is animated, and ends at 10 wins and 100 units either way. The cups
// are placed by anchors, as fractions of the bar: 5/30, 20/30 and 1.
TEST(MonthlyProgressView, TheBarGrowsToTheWinsAndTheCupsStandAtTheirLimits) {
  Engine::Application app;
  for (bool onlyIncrease : {false, true}) {
    SCOPED_TRACE(onlyIncrease ? "only the last day animated" : "from zero");
    Bar bar;
    bar.view->onlyAnimateIncrease = onlyIncrease;
    bar.view->SetProgress(10, 5, 20, 30);
    EXPECT_FLOAT_EQ(bar.view->bronzeCup->AnchorMin().x, 5.0f / 30.0f);
    EXPECT_FLOAT_EQ(bar.view->silverCup->AnchorMax().x, 20.0f / 30.0f);
    EXPECT_FLOAT_EQ(bar.view->goldCup->AnchorMin().x, 1.0f);
    EXPECT_EQ(bar.view->progressText->GetText(), onlyIncrease ? "9/30" : "0/30");
    EXPECT_FLOAT_EQ(bar.view->fillImage->SizeDelta().x, onlyIncrease ? 90.0f : 0.0f);
    // 70 steps of a 60th of a second are about 1.17 seconds, enough for the animation to finish.
    for (int i = 0; i < 70; ++i) { app.Step(1.0f / 60.0f); }
    EXPECT_EQ(bar.view->progressText->GetText(), "10/30");
    EXPECT_NEAR(bar.view->fillImage->SizeDelta().x, 100.0f, 0.01f);
  }
}

// Even years use indices 0 to 11 and odd years 12 to 23, in month order: March 2021 is 12 + 2 =
// 14.
TEST(MonthlyProgressView, OddYearsTakeTheSecondSetOfCups) {
  struct Case {
    int month, year, index;
  };
  constexpr Case cases[] = {{1, 2020, 0}, {12, 2020, 11}, {1, 2021, 12}, {3, 2021, 14}, {12, 2023, 23}};
  for (const Case& c : cases) { EXPECT_EQ(MonthlyProgressView::SpriteIndex(c.month, c.year), c.index); }
}

}  // namespace
