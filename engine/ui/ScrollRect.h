#pragma once

// A scroll area: its content rectangle moves inside the viewport rectangle (the area's own unless
// set) along the enabled axes, by dragging (the content follows the finger; on release it coasts
// with the drag's velocity, slowing by DecelerationRate per second), by the mouse wheel, or by code.
// Clamped movement stops at the content's ends; Elastic lets a drag pull past them against a
// growing resistance and springs back within about Elasticity seconds after release (the normalized
// position then reads below 0 or above 1); Unrestricted never stops. The normalized position runs 0..1 per axis:
// horizontal 0 at the left end, vertical 1 at the top; OnValueChanged tells it whenever the content moved. A disabled
// area takes no drags and does not coast.

#include "engine/input/PointerEventHandlers.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/ui/ScrollWheel.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  RectTransform* Content() const;
  void SetContent(RectTransform* content);
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport);
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool on) { _horizontal = on; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool on) { _vertical = on; }
  MovementType GetMovementType() const { return _movement; }
  void SetMovementType(MovementType t) { _movement = t; }
  float Elasticity() const { return _elasticity; }
  void SetElasticity(float seconds) { _elasticity = seconds; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool on);
  float DecelerationRate() const { return _deceleration; }
  void SetDecelerationRate(float r) { _deceleration = r; }
  // Canvas units per wheel step.
  float ScrollSensitivity() const { return _sensitivity; }
  void SetScrollSensitivity(float s) { _sensitivity = s; }
  // Canvas units per second.
  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 v) { _velocity = v; }
  bool Dragging() const { return _dragging; }

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  void StopMovement() { _velocity = Vector2{}; }

  // Rectangles in the viewport's space.
  Rect ViewRect() const;
  Rect ContentRect() const;
  UIEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(Vector2 screenPoint, Vector2 delta) override;

  void LateUpdate() override;
  void OnDisable() override;
  void RemapReferences(const ObjectRemap& map) override;

 private:
  bool PointerInViewport(Vector2 screenPoint, Vector2& local) const;
  // Moves the content by `delta` (viewport units) along the enabled axes, within its ends.
  void MoveContent(Vector2 delta, bool clampToEnds);
  void SetNormalizedAxis(int axis, float value);
  // How far the content's near edge lies beyond its allowed range on an axis (0 inside).
  float Overshoot(int axis) const;
  void Limits(int axis, float& lo, float& hi, float& cMin, float& viewSize) const;
  float NormalizedAxis(int axis) const;
  void NotifyIfMoved();

  Handle<RectTransform> _content;
  Handle<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movement = MovementType::Clamped;
  bool _inertia = true;
  float _deceleration = 0.135f;
  float _elasticity = 0.1f;
  float _sensitivity = 40.0f;
  Vector2 _velocity{};
  bool _dragging = false;
  Vector2 _pointerStart{};
  Vector2 _contentStart{};
  Vector2 _lastContentPosition{};
  Vector2 _prevPosition{};
  bool _havePrev = false;
  UIEvent<Vector2> _onValueChanged;
};

}  // namespace Engine::UI
