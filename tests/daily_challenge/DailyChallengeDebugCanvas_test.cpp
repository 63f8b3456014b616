/*
 * Checks three helpers of the debug menu without drawing anything. Circle strokes go in point by
 * point, Evaluate judges them against a screen size and a required count, and Lift ends the
 * gesture. Trophy previews advance one shared month per call, so their order matters. The last
 * test needs an Application and a small object tree, because the menu is a component.
 */
#include "daily_challenge/ui/DailyChallengeDebugCanvas.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr float Pi = 3.14159265f;

// One turn around (cx, cy), sampled every 20 degrees, ending where it began.
void DrawCircle(CircleGestureDetector& detector, float cx, float cy, float radius) {
  // Both ends are included, giving 19 points and 18 chords, so the last point falls back on the
  // first.
  for (int step = 0; step <= 18; ++step) {
    const float angle = 2 * Pi * static_cast<float>(step) / 18.0f;
    detector.AddPoint({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
}

// The screen is 540 x 960: a circle must be longer than 375 units and end within 187 of its start.
TEST(CircleGestureDetector, CirclesCountUntilTheFingerLifts) {
  CircleGestureDetector detector;
  DrawCircle(detector, 270, 480, 120);
  EXPECT_FALSE(detector.Evaluate(540, 960, 2));
  EXPECT_EQ(detector.CircleCount(), 1);
  // The second circle follows without a Lift, so it adds to the first and reaches the required
  // two.
  DrawCircle(detector, 270, 480, 120);
  EXPECT_TRUE(detector.Evaluate(540, 960, 2));

  detector.Lift();
  DrawCircle(detector, 270, 480, 120);
  EXPECT_FALSE(detector.Evaluate(540, 960, 2));
  detector.Lift();
  EXPECT_EQ(detector.CircleCount(), 0);
}

TEST(CircleGestureDetector, AStrokeThatIsNoCircleCountsNothing) {
  CircleGestureDetector small;
  // At radius 40 each chord is about 13.9 units, so the whole stroke measures about 250.
  DrawCircle(small, 270, 480, 40);  // too short for the screen
  EXPECT_FALSE(small.Evaluate(540, 960, 1));
  EXPECT_EQ(small.CircleCount(), 0);

  CircleGestureDetector line;
  // The 29 steps of 20 make 580 units, which is long enough, but the stroke also ends 580 from its
  // start.
  for (int i = 0; i < 30; ++i) { line.AddPoint({20.0f * static_cast<float>(i), 100}); }
  EXPECT_FALSE(line.Evaluate(540, 960, 1));
  EXPECT_EQ(line.CircleCount(), 0);

  CircleGestureDetector zigzag;
  for (int i = 0; i < 30; ++i) { zigzag.AddPoint({i % 2 == 0 ? 0.0f : 300.0f, 100}); }
  EXPECT_FALSE(zigzag.Evaluate(540, 960, 1));
  EXPECT_EQ(zigzag.PointCount(), 0u);  // a turn back drops the stroke

  CircleGestureDetector close;
  close.AddPoint({0, 0});
  close.AddPoint({5, 5});
  EXPECT_EQ(close.PointCount(), 1u);
}

TEST(TrophyPreviewSequence, PreviewsFillAMonthToGoldAndThenMoveOn) {
  TrophyPreviewSequence previews;
  struct Step {
    int moreWins;
    int monthId;
    int wins;
    const char* line;
  };
  // Wins add up across rows and stop at the month's 30 days: 20, then 20 + 20 held at 30, then 1
  // in a new month. The day in the text has no leading zero.
  constexpr Step steps[] = {
      {20, 202001, 20, "2020-01-20"}, {20, 202001, 30, "2020-01-30"}, {1, 202002, 1, "2020-02-1"}};
  for (const Step& s : steps) {
    std::string line;
    const MonthlyProgress month = previews.Next(s.moreWins, line);
    EXPECT_EQ(month.monthId, s.monthId);
    EXPECT_EQ(month.totalWin, s.wins);
    EXPECT_EQ(month.totalDays, 30);
    EXPECT_EQ(month.bronzeTrophyLimit, 10);
    EXPECT_EQ(line, s.line);
  }
  // Twelve gold months later the second year of the pair begins.
  std::string line;
  // The first call fills February, which already has one win, and the other ten fill March to
  // December.
  for (int i = 0; i < 11; ++i) { previews.Next(30, line); }
  EXPECT_EQ(previews.Next(1, line).monthId, 202101);
}

TEST(DailyChallengeDebugCanvas, AProductionBuildSwitchesTheListOff) {
  Engine::Application app;
  Engine::GameObject* object = Engine::GameObject::Create("DebugMenu");
  Engine::GameObject* list = Engine::GameObject::Create("List", object);
  auto* menu = object->AddComponent<DailyChallengeDebugCanvas>();
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_EQ(list->ChildCount(), 0);
  EXPECT_EQ(menu->_buttonParent, nullptr);
  // The labels come from a static call, so they can be read although the list was never built.
  const auto labels = DailyChallengeDebugCanvas::EntryLabels();
  EXPECT_EQ(labels.front(), "Ads");
  EXPECT_EQ(labels.back(), "Add Hint");
}

}  // namespace
