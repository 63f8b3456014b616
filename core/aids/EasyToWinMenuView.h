#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

namespace Engine {
class GameObject;
namespace UI {
class Label;
}
}  // namespace Engine
class EasyToWinCountdownText;

// The easy-to-win entry of the new-game menu: open with the number of hands left, or closed with the
// countdown to the free refill and a watch-video button (its loading state while no video is ready,
// except offline, where the button shows so that a tap reaches the offline tooltip). Refreshed by the
// menu's appearance, experiment replies, the countdown's end, a drained flow and a watched video;
// not every frame. Looking at the entry once the time is up grants the refill.
class EasyToWinMenuView : public Engine::Component {
 public:
  // Scene data.
  Engine::GameObject* _openView = nullptr;
  Engine::GameObject* _closeView = nullptr;
  EasyToWinCountdownText* _easyToWinCountdownText = nullptr;
  Engine::UI::Label* _openTitleText = nullptr;
  Engine::UI::Label* _closeTitleText = nullptr;
  Engine::UI::Label* _watchSkipText = nullptr;
  Engine::UI::Label* _loadingAdText = nullptr;
  Engine::GameObject* _loadingParent = nullptr;
  Engine::GameObject* _watchParent = nullptr;

  EasyToWinMenuView() = default;
  EasyToWinMenuView(const EasyToWinMenuView& other) = default;

  void Awake() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

  void UpdateView();
  void UpdateAdButtonState();
  void UpdateTexts();

 private:
  BusListeners _listeners;
};
