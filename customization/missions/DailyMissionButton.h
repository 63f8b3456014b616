#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Label;
}  // namespace UI
}  // namespace Engine

// The game screen's way into the missions: a button that opens the missions tab, with a badge
// counting the missions whose reward waits to be collected. It shows only once the day's list
// exists, so it never opens an empty tab.
class DailyMissionButton : public Engine::Component {
 public:
  // Scene data; every reference is optional.
  Engine::GameObject* _content = nullptr;
  Engine::UI::Button* _button = nullptr;
  Engine::GameObject* _badge = nullptr;
  Engine::UI::Label* _badgeText = nullptr;

  DailyMissionButton() = default;
  DailyMissionButton(const DailyMissionButton& other);
  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;

  void Refresh();

 private:
  // Finished missions whose reward is not yet collected, in the coordinator's list.
  static int CountCollectable();
  BusListeners _listeners;
  int _collectable = 0;
};
