#pragma once

#include "engine/input/PointerEventHandlers.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"

#include <functional>

namespace Engine::UI {
class RecyclingListView;
class ScrollRect;
}  // namespace Engine::UI

// Pages the offer wall card by card: a short drag snaps back, a swipe moves one card in its
// direction and centres it, and a long or fast fling on a wide list coasts and then snaps to the
// card nearest to where it slowed down. Sits on the list's scroll area, after the scroll area, so
// its drag end sees the scroll area's release velocity.
class SnapHelper : public Engine::Component,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
 public:
  static constexpr float CellSize = 650.0f;
  // Lists wider than this may coast over several cards.
  static constexpr float MultiSwipeWidth = 975.0f;
  static constexpr float EdgeSnapDistance = 325.0f;

  SnapHelper() = default;
  SnapHelper(const SnapHelper& other);

  // Scene data.
  Engine::Handle<Engine::UI::RecyclingListView> list;

  Engine::UI::UIEvent<> OnSwiped;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Update() override;
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData&) override {}
  void OnEndDrag(Engine::PointerEventData& eventData) override;
  void MoveToPosition(float targetPos, bool fixedDuration, std::function<void()> callback);

  // The normalized position that centres a card.
  float Centre(int index) const;

 private:
  Engine::UI::ScrollRect* Scroll() const;
  float Normalized() const;
  int CellCount() const;

  float _startPosition = 0.0f;
  float _minDragDistance = 0.0f;
  float _resetPosition = 0.0f;
  float _startX = 0.0f;
  bool _multiSwipe = false;
  Engine::Tween _snap;
  float scrollSpeed = 0.0005f;  // seconds per unit of distance
  float fixedSnapDuration = 0.25f;
  float minDragDistancePhone = 0.3f;  // centimetres
  float minDragDistanceTablet = 0.5f;
  float minSnapVelocity = 200.0f;
  float maxSingleSwipeVelocity = 3000.0f;
  float maxSingleSwipeDistance = 900.0f;
  float multiSwipeInertiaOffset = 200.0f;
};
