#pragma once

// The bouncing hand of the tutorial overlay: it points at its target from a direction given in
// degrees (0 points straight down at the target from above), bobbing AnimationDistance units either
// side of its distance from the target's pivot.

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "shell/tutorials/TutorialCanvasItem.h"

class TutorialPointer : public TutorialCanvasItem {
 public:
  static constexpr float AnimationDuration = 0.75f;

  TutorialPointer() = default;
  TutorialPointer(const TutorialPointer& other);
  void DescribeReferences(Engine::References& refs) override;

  void Init(Engine::RectTransform* rect, float rotation, float offset, bool animate);
  void HideIndicator(bool hide);
  void FitTo(Engine::RectTransform& target) override;
  void OnDisable() override;
  void OnDestroy() override;

  float Rotation() const { return _rotation; }
  float Offset() const { return _offset; }

  // Scene data: the hand graphic (a child) and its image.
  Engine::RectTransform* _pointerRectTransform = nullptr;
  Engine::UI::Image* _image = nullptr;

 private:
  static constexpr float AnimationDistance = 10.0f;

  float _rotation = 0;
  float _offset = 0;
  bool _hideIndicator = false;
  Engine::Tween _tweener;
};
