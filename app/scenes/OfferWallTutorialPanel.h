#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "shell/tutorials/IExclusiveOfferTutorialPanel.h"

class ExclusiveOfferSettingsPanel;

// The offer wall as the tutorials see it: the exclusive-offer tutorial swipes its list and toggles
// its size, the customization tutorial shrinks it out of the way of the settings list.
class OfferWallTutorialPanel : public Engine::Component, public IExclusiveOfferTutorialPanel {
 public:
  OfferWallTutorialPanel() = default;
  OfferWallTutorialPanel(const OfferWallTutorialPanel& other) : Engine::Component(other), panel(other.panel) {}

  Engine::Handle<ExclusiveOfferSettingsPanel> panel;

  Engine::RectTransform* PanelRectTransform() override;
  Engine::UI::ScrollRect* ListScrollRect() override;
  void DescribeReferences(Engine::References& refs) override;
  void JumpToFirstOffer() override;
  bool IsMinimized() const override;
  void ForceSetPanelSize(bool maximized, bool skipAnimation) override;
  Engine::UI::UIEvent<bool>& OnResize() override;
  void SetTutorialMode(bool on) override;

 private:
  // Raised when the wall is missing, so a listener always has an event to hold.
  Engine::UI::UIEvent<bool> _noResize;
};
