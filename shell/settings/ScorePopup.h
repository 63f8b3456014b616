#pragma once

// The scoring rules of the settings sheet, as fixed display numbers (they explain the scorer; they
// are not read from it).

#include "engine/runtime/Component.h"

namespace Engine::UI {
class Label;
}

class ScorePopup : public Engine::Component {
 public:
  ScorePopup() = default;
  ScorePopup(const ScorePopup& other);

  // Scene data.
  Engine::UI::Label* _scoringTitle = nullptr;
  Engine::UI::Label* _wasteToFoundationTitle = nullptr;
  Engine::UI::Label* _wasteToTableauTitle = nullptr;
  Engine::UI::Label* _flipTableauTitle = nullptr;
  Engine::UI::Label* _every30SecondsTitle = nullptr;
  Engine::UI::Label* _foundationToTableauTitle = nullptr;
  Engine::UI::Label* _recycleWasteTitle = nullptr;
  Engine::UI::Label* _wasteToFoundationValue = nullptr;
  Engine::UI::Label* _wasteToTableauValue = nullptr;
  Engine::UI::Label* _flipTableauValue = nullptr;
  Engine::UI::Label* _every30SecondsValue = nullptr;
  Engine::UI::Label* _foundationToTableauValue = nullptr;
  Engine::UI::Label* _recycleWasteValue = nullptr;
  Engine::UI::Label* _bonusTitle = nullptr;

  void Start() override;
  void DescribeReferences(Engine::References& refs) override;
};
