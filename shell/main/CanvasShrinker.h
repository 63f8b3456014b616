#pragma once

#include "core/board/BusListeners.h"
#include "core/board/SolitaireOrientation.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {
class RectTransform;
}

// Moves the control groups at the screen's left and right edges inward by the shrink amount: 120
// units on an Android screen wider than high while the normal toolbar is shown, else 0.
class CanvasShrinker : public Engine::Component {
 public:
  // Scene data.
  std::vector<Engine::Handle<Engine::RectTransform>> LeftGroupComponents, RightGroupComponents;
  float _animationDuration = 0.2f;

  CanvasShrinker() = default;
  CanvasShrinker(const CanvasShrinker& other);

  void DescribeReferences(Engine::References& refs) override;
  void Start() override;
  void OnDestroy() override;

  void OnToolbarSplitStateChanged(bool state, bool useAnimation);
  void OnOrientationChanged(SolitaireOrientation orientation);
  float GetShrinkAmount() const;

 private:
  void UpdatePlacements(bool useAnimation);
  void ApplySideSpace(bool useAnimation, bool left);

  std::vector<Engine::Vector3> LeftGroupInitialPositions, RightGroupInitialPositions;
  bool _isToolbarSplitted = false;
  Engine::Tween _leftSequence, _rightSequence;
  BusListeners _listeners;
};
