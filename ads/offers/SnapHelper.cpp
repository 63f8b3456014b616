/*
 * Brings a horizontal card list to rest on a card after a drag. OnEndDrag tells three cases apart:
 * a short drag returns to its reset point, a single swipe moves by one card, and a long or fast
 * swipe in a wide view rolls on until Update finds it slow enough to snap. Each case ends in
 * MoveToPosition. Positions are normalized, with 0 and 1 as the list's ends, and are multiplied by
 * ScrollSize to get distances.
 */
#include "ads/offers/SnapHelper.h"

#include "core/board/DeviceMeasurements.h"
#include "engine/input/PointerEventData.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <cmath>

// Copies the settings only; drag state, running snap and OnSwiped start fresh.
SnapHelper::SnapHelper(const SnapHelper& other)
    : Engine::Component(other),
      list(other.list),
      scrollSpeed(other.scrollSpeed),
      fixedSnapDuration(other.fixedSnapDuration),
      minDragDistancePhone(other.minDragDistancePhone),
      minDragDistanceTablet(other.minDragDistanceTablet),
      minSnapVelocity(other.minSnapVelocity),
      maxSingleSwipeVelocity(other.maxSingleSwipeVelocity),
      maxSingleSwipeDistance(other.maxSingleSwipeDistance),
      multiSwipeInertiaOffset(other.multiSwipeInertiaOffset) {}

void SnapHelper::DescribeReferences(Engine::References& refs) {
  refs.Required("list", list);
}

void SnapHelper::Awake() {
  _minDragDistance = DeviceMeasurements::IsTablet() ? minDragDistanceTablet : minDragDistancePhone;
}

Engine::UI::ScrollRect* SnapHelper::Scroll() const {
  return list ? list->GetScrollRect() : nullptr;
}

float SnapHelper::Normalized() const {
  Engine::UI::ScrollRect* scroll = Scroll();
  return scroll ? scroll->HorizontalNormalizedPosition() : 0.0f;
}

int SnapHelper::CellCount() const {
  return list ? list->NumberOfCells() : 0;
}

// The normalized position that centres a card. If the view is 350 wider than a card and the scroll
// size is 2000, a card starting at 1348 gives (1348 - 175) / 2000 = 0.5865.
float SnapHelper::Centre(int index) const {
  if (!list) { return 0.0f; }
  const float size = list->ScrollSize();
  if (size <= 0.0f) { return 0.0f; }
  // An index past the last card answers with the end of the list.
  if (index >= CellCount()) { return 1.0f; }
  const float position =
      list->GetScrollPositionForDataIndex(std::max(index, 0), Engine::UI::RecyclingListView::CellViewPosition::Before);
  const float target = std::clamp(position - (list->ScrollRectSize() - CellSize) * 0.5f, 0.0f, size);
  return target / size;
}

void SnapHelper::OnBeginDrag(Engine::PointerEventData& eventData) {
  // A snap left running would pull against the finger. Inertia is switched on again because
  // MoveToPosition turns it off.
  _snap.Kill();
  _multiSwipe = false;
  if (Engine::UI::ScrollRect* scroll = Scroll()) {
    scroll->SetInertia(true);
    scroll->SetVelocity({0, 0});
  }
  if (CellCount() == 0) { return; }
  _startPosition = Normalized();
  // A drag that interrupts a snap keeps the reset point of the drag before it.
  if (_resetPosition <= 0.0f) { _resetPosition = _startPosition; }
  _startX = eventData.position.x;
}

void SnapHelper::OnEndDrag(Engine::PointerEventData& eventData) {
  const int count = CellCount();
  if (count == 0 || !list) { return; }
  // The drag is measured in centimetres, so it feels alike on all densities: 320 pixels at 160 dpi
  // are 5.08 cm. If the screen reports no density, 160 is assumed.
  const float dpi = Engine::Screen::Dpi() > 0.0f ? Engine::Screen::Dpi() : 160.0f;
  const float distance = std::fabs(eventData.position.x - _startX) / dpi * 2.54f;
  if (distance <= _minDragDistance) {
    MoveToPosition(_resetPosition, true, nullptr);
    return;
  }
  const float n = Normalized();
  const float width = list->ScrollRectSize();
  Engine::UI::ScrollRect* scroll = Scroll();
  const float velocity = scroll ? std::fabs(scroll->Velocity().x) : 0.0f;
  if (width > MultiSwipeWidth &&
      (std::fabs(_startPosition - n) * width >= maxSingleSwipeDistance || velocity >= maxSingleSwipeVelocity)) {
    // The list keeps its inertia; Update takes over from here.
    _multiSwipe = true;
    return;
  }
  // The card the drag started from is the one at the middle of the view. At the list's ends the
  // clamped scroll may leave another card in the middle, so the first or last is taken directly.
  int base = 0;
  if (_startPosition <= 0.01f) {
    base = 0;
  } else if (_startPosition >= 0.99f) {
    base = count - 1;
  } else {
    base = list->GetCellViewIndexAtPosition(_startPosition * list->ScrollSize() + width * 0.5f);
  }
  const int direction = _startX - eventData.position.x > 0.0f ? 1 : -1;
  // Dragging left goes forward: from card 2 of 5 to card 3. From the last card the target is 5,
  // which Centre answers with the end of the list.
  const int target = std::clamp(base + direction, 0, count);
  MoveToPosition(Centre(target), n < 0.0f || n > 1.0f, [this] { OnSwiped.Invoke(); });
}

void SnapHelper::Update() {
  Engine::UI::ScrollRect* scroll = Scroll();
  // Waits while the list still rolls faster than minSnapVelocity.
  if (!_multiSwipe || !scroll || !list || std::fabs(scroll->Velocity().x) >= minSnapVelocity) { return; }
  _multiSwipe = false;
  scroll->SetInertia(false);
  const float n = Normalized();
  const float size = list->ScrollSize();
  const float width = list->ScrollRectSize();
  const float position = list->ScrollPosition();
  const int count = CellCount();
  int index = 0;
  if (n - _startPosition > 0.0f) {
    // Near the end the last card is taken outright; elsewhere the offset shifts the probed point
    // along the direction of travel.
    index = n * size >= size - EdgeSnapDistance
                ? count - 1
                : list->GetCellViewIndexAtPosition(position + width * 0.5f + multiSwipeInertiaOffset);
  } else {
    index = n * size <= EdgeSnapDistance
                ? 0
                : list->GetCellViewIndexAtPosition(position + width * 0.5f - multiSwipeInertiaOffset);
  }
  MoveToPosition(Centre(std::clamp(index, 0, count)), n > 1.0f || n < 0.0f, [this] { OnSwiped.Invoke(); });
}

void SnapHelper::MoveToPosition(float targetPos, bool fixedDuration, std::function<void()> callback) {
  Engine::UI::ScrollRect* scroll = Scroll();
  if (!scroll || !list) { return; }
  scroll->SetInertia(false);
  const float distance = std::fabs(targetPos - Normalized()) * list->ScrollSize();
  // Short moves and returns from beyond the ends take a fixed time; for others the time grows with
  // the distance.
  const float duration =
      fixedDuration || distance < maxSingleSwipeDistance ? fixedSnapDuration : distance * scrollSpeed;
  _snap.Kill();
  _snap = Engine::UI::UiTweens::HorizontalNormalizedPosition(*scroll, targetPos, duration)
              .OnComplete([this, callback] {
                // Zero means no reset point, so the next drag records its own start.
                _resetPosition = 0.0f;
                if (callback) { callback(); }
              })
              .SetLink(this);
}
