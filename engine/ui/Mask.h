#pragma once

// Clips the children of its object to its rectangle, both when drawn and when hit. The object's own
// graphic (if any) still draws unless ShowMaskGraphic is off.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"

namespace Engine::UI {

class Canvas;

class Mask : public Component {
 public:
  Mask() = default;
  Mask(const Mask& other) = default;

  bool ShowMaskGraphic() const { return _showMaskGraphic; }
  void SetShowMaskGraphic(bool value);
  // The clipping area in screen pixels (bounds of the rectangle on screen).
  Rect ScreenClip(const Canvas* canvas) const;
  bool Contains(Vector2 screenPoint, const Canvas* canvas) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _showMaskGraphic = true;
};

}  // namespace Engine::UI
