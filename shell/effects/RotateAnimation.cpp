/*
 * Runs one rotation tween while the component is enabled.
 */
#include "shell/effects/RotateAnimation.h"

#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void RotateAnimation::DescribeReferences(Engine::References& refs) {
  refs.Required("_image", _image);
}

void RotateAnimation::OnEnable() {
  // Stops an earlier tween so that two never turn the same image.
  _tweener.Kill(false);
  if (!_image || _rotateSpeed <= 0) { return; }
  Engine::Transform& transform = *_image->GetTransform();
  transform.SetLocalEulerAngles({0, 0, 0});
  _tweener =
      Engine::Tweens::LocalRotate(transform, {0, 0, 360}, 360.0f / _rotateSpeed, Engine::RotateMode::FastBeyond360)
          .SetLoops(_rotateCount)
          .SetEase(Engine::Ease::Linear);
}

void RotateAnimation::OnDisable() {
  _tweener.Kill(false);
}
