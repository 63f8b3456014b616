#pragma once

// A value between a minimum and a maximum (0..1 unless set), set by pressing or dragging along its
// rectangle (left to right, or bottom to top); the fill rectangle's anchors follow the value and the
// handle sits at its end. OnValueChanged tells each new value (not SetValueWithoutNotify).

#include "engine/runtime/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  Slider(const Slider& other);

  float Value() const { return _value; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;
  void SetNormalizedValue(float v);
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetRange(float min, float max);
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool v);
  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction d);
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);
  UIEvent<float>& OnValueChanged() { return _onValueChanged; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnEnable() override;
  void RemapReferences(const ObjectRemap& map) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& eventData);

  float _value = 0;
  float _min = 0;
  float _max = 1;
  bool _wholeNumbers = false;
  Direction _direction = Direction::LeftToRight;
  Handle<RectTransform> _fill;
  Handle<RectTransform> _handle;
  UIEvent<float> _onValueChanged;
};

}  // namespace Engine::UI
