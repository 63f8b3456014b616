#pragma once

#include "engine/runtime/Component.h"

#include <functional>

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
  // Set when the tab hosts the missions' content: told when the tab shows (true) and hides
  // (false); the content then reports its own opening.
  std::function<void(bool)> content;
  // Whether there are missions to list; without any the tab shows `emptyState` in place of
  // `contentRoot`, rather than an empty countdown over a blank list.
  std::function<bool()> hasContent;
  Engine::GameObject* contentRoot = nullptr;
  Engine::GameObject* emptyState = nullptr;

  void Show() override;
  void Hide() override;
  // Asked by the daily missions.
  bool IsOpen() const;
};
