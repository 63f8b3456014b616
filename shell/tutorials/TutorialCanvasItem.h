#pragma once

// Everything the tutorial overlay shows follows a rectangle of the screen beneath it: once per
// frame, after all other per-frame work, the item takes its target's pivot, world position,
// rotation and world scale, so highlights stay on their controls while lists scroll, screens slide
// or the device rotates.

#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace Engine {
class RectTransform;
}

class TutorialCanvasItem : public Engine::Component {
 public:
  static constexpr Engine::Vector2 Center{0.5f, 0.5f};

  TutorialCanvasItem() = default;
  TutorialCanvasItem(const TutorialCanvasItem& other);

  Engine::RectTransform* Target() const { return _target.Get(); }
  void SetTarget(Engine::RectTransform* target);

  virtual void FitTo(Engine::RectTransform& target);
  void LateUpdate() override;

 private:
  Engine::Handle<Engine::RectTransform> _target;
};
