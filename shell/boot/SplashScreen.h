#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace Engine::UI {
class Image;
}

// The boot scene's splash picture, sized to cover the whole screen with its proportions kept (cut off
// on the longer side).
class SplashScreen : public Engine::Component {
 public:
  // Scene data.
  Engine::Handle<Engine::UI::Image> _splashImage;

  SplashScreen() = default;
  SplashScreen(const SplashScreen& other) : Engine::Component(other), _splashImage(other._splashImage) {}

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void SetImageSize();
};
