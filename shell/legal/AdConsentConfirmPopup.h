#pragma once

// Asks a player who declined personalised ads to confirm: keep them unpersonalised, personalise
// them after all, or read the ads policy (the popup stays open for that). Either decision is
// announced as "AdConsentConfirmPopupCompleted". The popup is made from its template for each use;
// it binds its own buttons, and with _closeOnChoice a decision also closes it through the display
// handler on its object.

#include "engine/runtime/Component.h"

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

class AdConsentConfirmPopup : public Engine::Component {
 public:
  // Scene data.
  Engine::UI::Label* _titleText = nullptr;
  Engine::UI::Label* _descText = nullptr;
  Engine::UI::Label* _confirmButtonText = nullptr;
  Engine::UI::Label* _personalizeAdsButtonText = nullptr;
  Engine::UI::Label* _learnMoreButtonText = nullptr;
  Engine::UI::Button* _confirmButton = nullptr;
  Engine::UI::Button* _personalizeAdsButton = nullptr;
  Engine::UI::Button* _learnMoreButton = nullptr;

  AdConsentConfirmPopup() = default;
  AdConsentConfirmPopup(const AdConsentConfirmPopup& other) = default;

  void ConfirmButtonTapped();
  void PersonalizeAdsButtonTapped();
  void LearnMoreButtonTapped();

  void Awake() override;
  void Start() override;
  void DescribeReferences(Engine::References& refs) override;

 private:
  void Decided();
  bool _closeOnChoice = true;
};
