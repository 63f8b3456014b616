#pragma once

#include "engine/runtime/Component.h"

class DailyChallengeCanvas;

// A tab of the daily panel.
class DailyPanelTab : public Engine::Component {
 public:
  // Finds the host canvas among the parents.
  virtual void Init();
  virtual void Show();
  virtual void Hide();

 protected:
  DailyChallengeCanvas* _canvas = nullptr;
};

// The daily missions' tab; its list is the missions' own screen.
class MissionTab : public DailyPanelTab {
 public:
  void Show() override;
  // Asked by the daily missions.
  bool IsOpen() const;
};
