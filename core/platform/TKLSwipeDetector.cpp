/*
 * Follows the first live touch frame by frame and reports a swipe to the listeners at most once
 * per press. Began resets the start point, the start time and the set of possible directions; each
 * Moved frame strikes out directions the motion contradicts and measures the rest. Touch state
 * belongs to the thread that calls Update, since the mutex guards only the listener list and its
 * ids.
 */
#include "core/platform/TKLSwipeDetector.h"

#include "core/platform/TouchKitLite.h"
#include "engine/runtime/Time.h"

#include <cmath>

std::uint64_t TKLSwipeDetector::AddSwipeListener(SwipeListener listener) {
  std::lock_guard<std::mutex> guard(_listenerMutex);
  const std::uint64_t id = _nextListenerId++;
  _listeners.emplace_back(id, std::move(listener));
  return id;
}

// Ids are not reused, so removing one twice, or one never handed out, changes nothing.
void TKLSwipeDetector::RemoveSwipeListener(std::uint64_t id) {
  std::lock_guard<std::mutex> guard(_listenerMutex);
  for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
    if (it->first == id) {
      _listeners.erase(it);
      return;
    }
  }
}

void TKLSwipeDetector::Update() {
  TouchKitLite* source = TouchKitLite::Instance();
  if (!source) { return; }
  const std::vector<TKLTouch>& touches = source->LiveTouches();
  ProcessTouch(touches.empty() ? nullptr : &touches.front(), Engine::Time::GameTime(), source->PixelsPerCentimeter());
}

void TKLSwipeDetector::ProcessTouch(const TKLTouch* touch, float now, float pixelsPerCentimeter) {
  if (!touch) { return; }
  if (touch->phase == Engine::TouchPhase::Began) {
    _swipeDetectionState = _swipesToDetect;
    _startPoint = touch->position;
    _startTime = now;
    _didCompleteDetection = false;
    return;
  }
  if (touch->phase == Engine::TouchPhase::Moved && !_didCompleteDetection &&
      CheckForSwipeCompletion(*touch, now, pixelsPerCentimeter)) {
    _didCompleteDetection = true;
    std::vector<SwipeListener> listeners;
    {
      // The listeners are copied under the lock and called after it is released, so a listener can
      // add or remove listeners without locking the mutex twice. One removed during these calls
      // still gets this swipe.
      std::lock_guard<std::mutex> guard(_listenerMutex);
      for (const auto& entry : _listeners) { listeners.push_back(entry.second); }
    }
    for (const SwipeListener& listener : listeners) { listener(completedSwipeDirection, _startPoint); }
  }
}

bool TKLSwipeDetector::CheckForSwipeCompletion(const TKLTouch& touch, float now, float pixelsPerCentimeter) {
  const float elapsed = now - _startTime;
  // A timeToSwipe of zero or less switches the limit off. Once the time is over, later frames of
  // the same touch fail here too.
  if (timeToSwipe > 0.0f && elapsed > timeToSwipe) { return false; }
  // One frame of movement the opposite way rules a direction out until the next Began.
  if (touch.deltaPosition.x > 0.0f) { _swipeDetectionState = Without(_swipeDetectionState, SwipeDirection::Left); }
  if (touch.deltaPosition.x < 0.0f) { _swipeDetectionState = Without(_swipeDetectionState, SwipeDirection::Right); }
  if (touch.deltaPosition.y < 0.0f) { _swipeDetectionState = Without(_swipeDetectionState, SwipeDirection::Up); }
  if (touch.deltaPosition.y > 0.0f) { _swipeDetectionState = Without(_swipeDetectionState, SwipeDirection::Down); }
  const float dx = std::fabs(_startPoint.x - touch.position.x) / pixelsPerCentimeter;
  const float dy = std::fabs(_startPoint.y - touch.position.y) / pixelsPerCentimeter;

  struct Candidate {
    SwipeDirection direction;
    float distance;
    float variance;
  };
  const Candidate candidates[] = {{SwipeDirection::Left, dx, dy},
                                  {SwipeDirection::Right, dx, dy},
                                  {SwipeDirection::Up, dy, dx},
                                  {SwipeDirection::Down, dy, dx}};
  for (const Candidate& candidate : candidates) {
    if (!Has(_swipeDetectionState, candidate.direction) || candidate.distance <= _minimumDistance) { continue; }
    if (candidate.variance < _allowedVariance) {
      completedSwipeDirection = candidate.direction;
      // Centimetres per second: 2.5 cm in 0.25 s gives 10. A swipe completed at the start time
      // itself gets 0 instead of a division by zero.
      swipeVelocity = elapsed > 0.0f ? candidate.distance / elapsed : 0.0f;
      return true;
    }
    // Long enough but drifted too far: with 2.5 cm across and 1.8 cm up, Right is dropped here and
    // cannot complete later in this touch, even if the drift shrinks.
    _swipeDetectionState = Without(_swipeDetectionState, candidate.direction);
  }
  return false;
}
