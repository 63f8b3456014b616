#pragma once

// The player's statistics for draw-one and draw-three games, read anew each time the popup shows,
// and their reset after a yes/no confirmation.

#include "engine/runtime/Component.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
namespace UI {
class Label;
}
}  // namespace Engine
class DialogBox;

class StatsPopup : public Engine::Component {
 public:
  static constexpr int RowCount = 6;

  StatsPopup() = default;
  StatsPopup(const StatsPopup& other);

  // Scene data.
  Engine::UI::Label* _statsTitle = nullptr;
  Engine::UI::Label* _card1Title = nullptr;
  Engine::UI::Label* _card3Title = nullptr;
  std::vector<Engine::UI::Label*> _keys;
  std::vector<Engine::UI::Label*> _stats;
  std::vector<Engine::UI::Label*> _stats3;
  Engine::UI::Label* _resetText = nullptr;
  DialogBox* _areYouSurePopUp = nullptr;
  Engine::GameObject* _basePopUpPanel = nullptr;

  void Start() override;
  void OnEnable() override;
  void DescribeReferences(Engine::References& refs) override;

  void RefreshStats();
  void RefreshStats1();
  void RefreshStats3();
  void OnReset();

  // "m:ss", minutes unpadded.
  static std::string FormattedBestTime(int seconds);
  // "h:mm:ss", hours unpadded.
  static std::string FormattedTotalTime(int seconds);
};
