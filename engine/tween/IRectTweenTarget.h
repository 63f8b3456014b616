#pragma once

// Implemented by the UI's rectangle transform: anchored position, pivot and size delta.

#include "engine/math/Vector2.h"

namespace Engine {

class IRectTweenTarget {
 public:
  virtual ~IRectTweenTarget() = default;
  virtual Vector2 TweenAnchoredPosition() const = 0;
  virtual void SetTweenAnchoredPosition(Vector2 position) = 0;
  virtual Vector2 TweenPivot() const = 0;
  virtual void SetTweenPivot(Vector2 pivot) = 0;
  virtual Vector2 TweenSizeDelta() const = 0;
  virtual void SetTweenSizeDelta(Vector2 size) = 0;
};

}  // namespace Engine
