#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

// The layout of the new-game menu's panel: hides the easy-to-win panel while the feature is off and
// lets the notice panels below take its place (and moves them back once an experiment reply turns the
// feature on), widens the new-game panel for the menu banner, keeps the panel no wider than the
// screen canvas, and lowers the listed panels by CrossPromoShift while the cross-promotion shows.
class MenuOrganizer : public Engine::Component {
 public:
  static constexpr float CrossPromoShift = 174.0f;
  static constexpr float BannerWidthDp = 320.0f;
  static constexpr float PanelBaseWidth = 640.0f;
  static constexpr float PanelHeight = 696.0f;

  // Scene data.
  Engine::RectTransform* _panelRectTransform = nullptr;
  Engine::GameObject* _easyToWinPanel = nullptr;
  Engine::GameObject* _tosPpPanel = nullptr;
  Engine::GameObject* _adConsentPanel = nullptr;
  Engine::GameObject* _mainCanvasObject = nullptr;
  Engine::GameObject* _newGamePanelObject = nullptr;
  Engine::GameObject* _crossPromoObject = nullptr;

  MenuOrganizer() = default;
  MenuOrganizer(const MenuOrganizer& other) = default;

  void Start() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

  void OnExperimentsAvailable();
  void EnlargePanelForMenuBanner();
  void UpdateWidth();

 private:
  void MoveNoticePanels(float dy);

  float _yDiff = 0.0f;
  BusListeners _listeners;
  // Panels placed by hand; a panel whose rows a layout places lists none, its layout makes the room.
  std::vector<Engine::GameObject*> _panelObjectList;
};
