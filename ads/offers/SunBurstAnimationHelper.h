#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

// Turns a sunburst picture about its own axis while the component is enabled.
class SunBurstAnimationHelper : public Engine::Component {
 public:
  SunBurstAnimationHelper() = default;
  SunBurstAnimationHelper(const SunBurstAnimationHelper& other)
      : Engine::Component(other),
        sunburst(other.sunburst),
        turnDuration(other.turnDuration),
        loopCount(other.loopCount) {}

  // Scene data.
  Engine::Handle<Engine::Transform> sunburst;

  void DescribeReferences(Engine::References& refs) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Tween _turn;
  float turnDuration = 10.0f;
  int loopCount = -1;
};
