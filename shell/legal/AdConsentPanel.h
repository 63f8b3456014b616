#pragma once

// The ad-consent notice above the buttons that start a game. Its first link declines personalised
// ads through a confirmation popup, made anew for each tap; its second opens the ads-policy page.
// Every notice hears the popup's completion, so one decision hides all of them.

#include "core/board/BusListeners.h"
#include "engine/input/PointerEventHandlers.h"
#include "engine/runtime/Component.h"

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Label;
}
}  // namespace Engine

class AdConsentPanel : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  static constexpr int DeclineLinkIndex = 0;
  static constexpr int LearnMoreLinkIndex = 1;

  // Scene data.
  Engine::UI::Label* _adConsentText = nullptr;
  // The confirmation popup's template.
  Engine::GameObject* _confirmPopupPrefab = nullptr;
  // Where the popup is made.
  Engine::RectTransform* _rectTransform = nullptr;
  // Above 0: multiplies the popup's scale.
  float _scaleOverride = 0.0f;
  bool _dontShowBannerAd = false;
  bool _isCanvasSetToScreenSpaceCamera = false;

  AdConsentPanel() = default;
  AdConsentPanel(const AdConsentPanel& other);

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnConfirmPopupCompleted();

  void Awake() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

 private:
  void Decline();

  BusListeners _listeners;
};
