#pragma once

#include "daily_challenge/ui/DailyChallengePanelBase.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI
class DailyPanelTab;

// The daily panel: the calendar and the missions as two tabs under a two-segment switch, with a
// back and a help button.
class DailyPanel : public DailyChallengePanelBase {
 public:
  DailyPanelTab* calendarTab = nullptr;
  DailyPanelTab* missionTab = nullptr;
  Engine::UI::Button* backButton = nullptr;
  Engine::UI::Button* helpButton = nullptr;
  // The switch's two segments, left (index 0) and right (index 1), and their look when selected.
  Engine::UI::Button* leftSegment = nullptr;
  Engine::UI::Button* rightSegment = nullptr;
  Engine::Color selectedSegmentColor{1, 1, 1, 1};
  Engine::Color segmentColor{1, 1, 1, 0.2f};

  void DescribeReferences(Engine::References& refs) override;
  void Init() override;
  void Show() override;
  void Hide() override;
  void HandleBackButton() override;
  void SegmentedViewTapped(int index);
  void ShowResumeInfoBarIfNecessary();

 private:
  int _selected = 0;
};
