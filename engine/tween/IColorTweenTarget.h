#pragma once

// Implemented by what has a tint colour: sprites, images, texts.

#include "engine/math/Color.h"

namespace Engine {

class IColorTweenTarget {
 public:
  virtual ~IColorTweenTarget() = default;
  virtual Color TweenColor() const = 0;
  virtual void SetTweenColor(Color color) = 0;
};

}  // namespace Engine
