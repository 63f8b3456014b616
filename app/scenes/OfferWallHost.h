#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace Engine {
class RectTransform;
namespace UI {
class Canvas;
class CanvasScaler;
}  // namespace UI
}  // namespace Engine
class ExclusiveOfferSettingsPanel;

// Shows the offer wall while the settings are open ("SettingsOpen" to "SettingsClose") and offers
// are configured (without the server's clock the wall shows its "available soon" panel), and tells
// the wall when it becomes visible or hidden. When the settings
// sheet gives the wall a slot, the wall is drawn in it, scaled from its own canvas units to the
// sheet's, and the slot and the sheet's list follow the wall's height so the list starts below it.
class OfferWallHost : public Engine::Component {
 public:
  // The most of the sheet's height the open wall takes.
  static constexpr float MaxHeightShare = 0.55f;

  OfferWallHost() = default;
  OfferWallHost(const OfferWallHost& other)
      : Engine::Component(other),
        panel(other.panel),
        wall(other.wall),
        slot(other.slot),
        holder(other.holder),
        list(other.list),
        wallScaler(other.wallScaler),
        sheetCanvas(other.sheetCanvas) {}

  Engine::Handle<ExclusiveOfferSettingsPanel> panel;
  // The object shown and hidden: the wall's content.
  Engine::Handle<Engine::GameObject> wall;
  // Set when the wall sits in the settings sheet: the sheet's slot, the wall's scaled parent in
  // it, the list's viewport below it, the scaler the wall's units come from and the sheet's canvas.
  Engine::Handle<Engine::RectTransform> slot;
  Engine::Handle<Engine::RectTransform> holder;
  Engine::Handle<Engine::RectTransform> list;
  Engine::Handle<Engine::UI::CanvasScaler> wallScaler;
  Engine::Handle<Engine::UI::Canvas> sheetCanvas;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void SetVisible(bool visible);
  // Fits the slot, the wall's parent and the list to the wall's current height.
  void FitSlot();

 private:
  BusListeners _listeners;
};
