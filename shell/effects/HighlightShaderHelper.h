#pragma once

// Starts the highlight material's sweep: "_CurrentTime" is written as twice the game time plus a
// delay, when enabled (if asked) and when the space key is released (to replay it while tuning).

#include "engine/effects/Material.h"
#include "engine/runtime/Component.h"

namespace Engine::UI {
class Graphic;
}

class HighlightShaderHelper : public Engine::Component {
 public:
  // Scene data.
  Engine::MaterialPtr _material;
  Engine::UI::Graphic* _renderer = nullptr;
  bool _updateOnEnable = false;
  bool _updateMaterial = false;
  float _delay = 0.0f;

  static int CurrentTime();

  HighlightShaderHelper() = default;
  HighlightShaderHelper(const HighlightShaderHelper& other) = default;

  void UpdateCurrentTime();
  void UpdateMaterial();

  void OnEnable() override;
  void Update() override;
  void DescribeReferences(Engine::References& refs) override;
};
