#pragma once

// Spins an image endlessly (or a set number of turns) while enabled, starting from angle 0 each time.

#include "engine/runtime/Component.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class Image;
}

class RotateAnimation : public Engine::Component {
 public:
  // Scene data.
  Engine::UI::Image* _image = nullptr;
  // Loops of the rotation; -1 turns until disabled.
  int _rotateCount = -1;
  // Degrees per second.
  float _rotateSpeed = 90.0f;

  RotateAnimation() = default;
  RotateAnimation(const RotateAnimation& other)
      : Engine::Component(other),
        _image(other._image),
        _rotateCount(other._rotateCount),
        _rotateSpeed(other._rotateSpeed) {}

  void OnEnable() override;
  void OnDisable() override;
  void DescribeReferences(Engine::References& refs) override;

 private:
  Engine::Tween _tweener;
};
