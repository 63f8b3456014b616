#pragma once

#include "core/platform/SwipeDirection.h"
#include "core/platform/TKLTouch.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

// Detects one swipe per touch on the first live touch of the touch source: it completes in the
// first direction still possible (Left, Right, Up, Down) whose distance passes _minimumDistance
// centimetres while the drift across it stays below _allowedVariance, within timeToSwipe seconds.
// After a completed swipe nothing more is reported until the finger is put down again.
class TKLSwipeDetector : public Engine::Component {
 public:
  using SwipeListener = std::function<void(SwipeDirection direction, Engine::Vector2 startPoint)>;

  std::uint64_t AddSwipeListener(SwipeListener listener);
  void RemoveSwipeListener(std::uint64_t id);

  // Scene values.
  float swipeVelocity = 0.0f;
  SwipeDirection _swipesToDetect = SwipeDirection::All;

  // One frame with this first live touch (none: nothing happens), at `now` seconds of game time,
  // with the touch source's resolution.
  void ProcessTouch(const TKLTouch* touch, float now, float pixelsPerCentimeter);

  void Update() override;

 private:
  bool CheckForSwipeCompletion(const TKLTouch& touch, float now, float pixelsPerCentimeter);

  std::mutex _listenerMutex;
  std::vector<std::pair<std::uint64_t, SwipeListener>> _listeners;
  std::uint64_t _nextListenerId = 1;
  Engine::Vector2 _startPoint{};
  float _startTime = 0.0f;
  SwipeDirection _swipeDetectionState = SwipeDirection::None;
  bool _didCompleteDetection = true;
  float timeToSwipe = 0.5f;
  SwipeDirection completedSwipeDirection = SwipeDirection::None;
  float _minimumDistance = 2.0f;
  float _allowedVariance = 1.5f;
};
