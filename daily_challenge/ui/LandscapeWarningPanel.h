#pragma once

#include "daily_challenge/ui/DailyChallengePanelBase.h"

namespace Engine::UI {
class Label;
}

// Stands in for the daily panels while a phone is held in landscape.
class LandscapeWarningPanel : public DailyChallengePanelBase {
 public:
  Engine::UI::Label* headerText = nullptr;
  Engine::UI::Label* contentText = nullptr;

  void DescribeReferences(Engine::References& refs) override;
  void Init() override;
  void Show() override;
  void Hide() override;
  void HandleBackButton() override;
};
