#pragma once

// Implemented by what can fade: canvas groups, sprites, images, texts (the UI and drawing layers).

namespace Engine {

class IAlphaTweenTarget {
 public:
  virtual ~IAlphaTweenTarget() = default;
  virtual float TweenAlpha() const = 0;
  virtual void SetTweenAlpha(float alpha) = 0;
};

}  // namespace Engine
