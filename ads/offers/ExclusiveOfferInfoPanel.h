#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "ui/ITutorialInfoPanel.h"

#include <string_view>

namespace Engine::UI {
class Label;
class CanvasGroup;
}  // namespace Engine::UI

// A caption panel that fades in after a delay; the feature tutorials put their hint texts in it.
class ExclusiveOfferInfoPanel : public Engine::Component, public ITutorialInfoPanel {
 public:
  ExclusiveOfferInfoPanel() = default;
  ExclusiveOfferInfoPanel(const ExclusiveOfferInfoPanel&) = default;

  // Scene data.
  Engine::Handle<Engine::UI::Label> caption;
  Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
  float fadeInDuration = 0.3f;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void SetTranslation(std::string_view key) override;

 private:
  float fadeInDelay = 0.0f;
};
