/*
 * Scripted touches with explicit times go through the detector, and a listener collects the
 * directions it reports. At 100 pixels per centimetre, 210 pixels of travel are 2.1 cm, so the
 * cases can be read in centimetres and seconds.
 */
#include "core/platform/TKLSwipeDetector.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr float kPixelsPerCm = 100.0f;

class SwipeTest : public ::testing::Test {
 protected:
  SwipeTest() {
    _detector.AddSwipeListener([this](SwipeDirection direction, Engine::Vector2 start) {
      _swipes.push_back(direction);
      _start = start;
    });
  }

  void Down(float x, float y, float now) {
    // Setting the last point first makes the delta of the Began frame zero, even when the previous
    // touch ended elsewhere.
    _last = {x, y};
    Frame(Engine::TouchPhase::Began, x, y, now);
  }

  void MoveTo(float x, float y, float now) { Frame(Engine::TouchPhase::Moved, x, y, now); }

  void Frame(Engine::TouchPhase phase, float x, float y, float now) {
    TKLTouch touch;
    touch.position = {x, y};
    touch.deltaPosition = {x - _last.x, y - _last.y};
    touch.phase = phase;
    _last = {x, y};
    _detector.ProcessTouch(&touch, now, kPixelsPerCm);
  }

  TKLSwipeDetector _detector;
  std::vector<SwipeDirection> _swipes;
  Engine::Vector2 _start{};
  Engine::Vector2 _last{};
};

TEST_F(SwipeTest, LeftwardDragReportsLeftOnceWithTheStartPoint) {
  Down(500, 300, 10.0f);
  MoveTo(400, 320, 10.1f);
  MoveTo(290, 350, 10.3f);  // 2.1 cm left, 0.5 cm drift
  // The same touch goes on to 4 cm, yet the list still holds one swipe and the velocity stays at
  // 2.1 cm over 0.3 s.
  MoveTo(100, 350, 10.4f);
  EXPECT_EQ(_swipes, (std::vector<SwipeDirection>{SwipeDirection::Left}));
  EXPECT_FLOAT_EQ(_start.x, 500.0f);
  EXPECT_FLOAT_EQ(_start.y, 300.0f);
  EXPECT_NEAR(_detector.swipeVelocity, 2.1f / 0.3f, 1e-3f);
}

TEST_F(SwipeTest, TooSlowReportsNothing) {
  Down(500, 300, 10.0f);
  MoveTo(400, 300, 10.2f);
  // The distance is again 2.1 cm, but it is reached 0.51 s after the touch began.
  MoveTo(290, 300, 10.51f);
  EXPECT_TRUE(_swipes.empty());
}

TEST_F(SwipeTest, DriftRulesOutBothHorizontalDirectionsForTheTouch) {
  Down(500, 300, 10.0f);
  MoveTo(290, 450, 10.2f);  // 2.1 cm left with 1.5 cm of drift
  MoveTo(100, 450, 10.3f);
  EXPECT_TRUE(_swipes.empty());
  Down(500, 300, 11.0f);  // a new touch starts afresh
  MoveTo(290, 300, 11.1f);
  EXPECT_EQ(_swipes, (std::vector<SwipeDirection>{SwipeDirection::Left}));
}

TEST_F(SwipeTest, UpwardAndOnlyTheChosenDirections) {
  Down(100, 100, 0.0f);
  // 2.5 cm up with 0.1 cm of drift; a growing y means up.
  MoveTo(110, 350, 0.2f);
  EXPECT_EQ(_swipes, (std::vector<SwipeDirection>{SwipeDirection::Up}));
  _swipes.clear();
  _detector._swipesToDetect = SwipeDirection::Horizontal;
  Down(100, 100, 1.0f);
  MoveTo(110, 350, 1.2f);
  EXPECT_TRUE(_swipes.empty());
}

}  // namespace
