#pragma once

// The looping swipe gesture of the tutorial overlay: the hand sweeps right to left across a
// distance around its rest offset, tilting from −rotation to +rotation, then rests before the next
// sweep.

#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "shell/tutorials/TutorialCanvasItem.h"

class TutorialSwipePointer : public TutorialCanvasItem {
 public:
  TutorialSwipePointer() = default;
  TutorialSwipePointer(const TutorialSwipePointer& other);
  void DescribeReferences(Engine::References& refs) override;

  void Init(Engine::RectTransform* rect, Engine::Vector2 offset, float distance, float rotation, float duration);
  void FitTo(Engine::RectTransform& target) override;
  void OnDisable() override;
  void OnDestroy() override;

  // Scene data: the hand graphic (a child) and its image.
  Engine::RectTransform* _pointerRectTransform = nullptr;
  Engine::UI::Image* _image = nullptr;

 private:
  static constexpr float RestSeconds = 0.35f;

  void SetTilt(float degrees);

  Engine::Vector2 _offset{};
  float _tilt = 0;
  Engine::Tween _sequence;
};
