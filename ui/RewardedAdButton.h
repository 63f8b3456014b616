#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

#include <string_view>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

// The shared "watch a video" button. Its owner handles the watch button's click and calls the ad
// service; the readiness of a video comes from the installed IRewardedAds; this component only shows one of three
// faces: no connection while the network is not reachable, loading while no rewarded video is ready, else the watch
// button. The owner refreshes it when it shows it; a change of the video's load state refreshes it afterwards, also
// while its screen is hidden.
class RewardedAdButton : public Engine::Component {
 public:
  enum class State { NoInternet = 0, Loading = 1, Ready = 2 };

  void Awake() override;
  void OnDestroy() override;
  // A button copied with its row points at the copy's faces.
  void DescribeReferences(Engine::References& refs) override;

  State UpdateAdButtonState();
  void SetWatchText(std::string_view content);

  // Scene links.
  Engine::UI::Button* WatchButton = nullptr;
  Engine::GameObject* _loadingObject = nullptr;
  Engine::GameObject* _noConnectionObject = nullptr;
  Engine::GameObject* _videoIcon = nullptr;
  Engine::UI::Label* _loadingText = nullptr;
  Engine::UI::Label* _noConnectionText = nullptr;
  Engine::UI::Label* _watchText = nullptr;
  bool _hideAdIcon = false;

 private:
  void OnLoadStateUpdated() { UpdateAdButtonState(); }

  BusListeners _listeners;
};
