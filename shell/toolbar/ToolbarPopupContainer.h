#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace Engine::UI {
class Label;
}

// Labels the copies of the toolbar buttons that the toolbar bubbles show above their dimming.
class ToolbarPopupContainer : public Engine::Component {
 public:
  // Scene data.
  Engine::Handle<Engine::UI::Label> _hintText, _shuffleText, _settingsText;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
};
