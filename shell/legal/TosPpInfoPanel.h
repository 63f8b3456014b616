#pragma once

// The terms-and-privacy notice above the buttons that start a game: its text carries the terms of
// service and the privacy policy as links, and a tap on a link opens that page. Whether it shows is
// its owner's decision.

#include "engine/input/PointerEventHandlers.h"
#include "engine/runtime/Component.h"

namespace Engine::UI {
class Label;
}

class TosPpInfoPanel : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  static constexpr int TosLinkIndex = 0;
  static constexpr int PpLinkIndex = 1;

  // Scene data.
  Engine::UI::Label* _legalText = nullptr;
  // The panel's canvas is drawn through a camera; the labels map screen points themselves.
  bool _isCanvasSetToScreenSpaceCamera = false;

  TosPpInfoPanel() = default;
  TosPpInfoPanel(const TosPpInfoPanel& other) = default;

  void OnPointerClick(Engine::PointerEventData& eventData) override;

  void Awake() override;
  void DescribeReferences(Engine::References& refs) override;
};
