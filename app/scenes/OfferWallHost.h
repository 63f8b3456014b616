#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

class ExclusiveOfferSettingsPanel;

// Shows the offer wall's canvas while the settings are open ("SettingsOpen" to "SettingsClose")
// and tells the wall when it becomes visible or hidden.
class OfferWallHost : public Engine::Component {
 public:
  OfferWallHost() = default;
  OfferWallHost(const OfferWallHost& other) : Engine::Component(other), panel(other.panel), wall(other.wall) {}

  Engine::Handle<ExclusiveOfferSettingsPanel> panel;
  // The object shown and hidden: the wall's canvas content.
  Engine::Handle<Engine::GameObject> wall;

  void Awake() override;
  void OnDestroy() override;
  void SetVisible(bool visible);

 private:
  BusListeners _listeners;
};
