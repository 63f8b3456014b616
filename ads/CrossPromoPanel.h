#pragma once

#include "engine/runtime/Component.h"

namespace Engine::UI {
class Label;
}

// The menu panel that promotes the sibling game; the menu shows it while the promotion is on.
class CrossPromoPanel : public Engine::Component {
 public:
  void DescribeReferences(Engine::References& refs) override;
  void Start() override;

  // Scene links.
  Engine::UI::Label* _titleText = nullptr;
  Engine::UI::Label* _infoText = nullptr;
};
