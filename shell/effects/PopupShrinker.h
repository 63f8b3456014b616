#pragma once

// Shrinks a popup on tablets of platforms other than Android: 0.8 on all axes, and the optional
// position rect's world y times 0.85. Android tablets keep the full size, and the device measures
// count only Android devices as tablets, so on this game's builds it changes nothing.

#include "engine/runtime/Component.h"

namespace Engine {
class RectTransform;
}

class PopupShrinker : public Engine::Component {
 public:
  // Scene data.
  Engine::RectTransform* _rectTransform = nullptr;

  void Awake() override;
  void DescribeReferences(Engine::References& refs) override;

 private:
  static bool ShouldShrink(bool android, bool tablet) { return !android && tablet; }
  Engine::RectTransform* _yPositionRectTransform = nullptr;
};
