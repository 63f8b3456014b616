#pragma once

// The menu behind the "Legal" row: terms of service, privacy policy, personal data request and,
// for players with a CCPA status, the CCPA link. Opening the terms or the privacy entry marks the
// optional new version as seen; each entry closes the popup first and runs its action once the fade
// out has ended.
//
// Preference keys written here: "TosPpOptionalTosClicked", "TosPpOptionalPpClicked" (ints, the
// versions opened; absent reads 0). They are written only while the optional terms process runs in
// this run, so a tap in another run never lowers them.

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

#include <functional>
#include <string>

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Label;
class ScrollRect;
}  // namespace UI
}  // namespace Engine
class PopupDisplayHandler;

class LegalPopup : public Engine::Component {
 public:
  LegalPopup() = default;
  LegalPopup(const LegalPopup& other);

  // Scene data.
  Engine::UI::Label* _titleText = nullptr;
  Engine::UI::Label* _tosText = nullptr;
  Engine::UI::Label* _ppText = nullptr;
  Engine::UI::Label* _pdrText = nullptr;
  Engine::UI::Label* _ccpaText = nullptr;
  Engine::GameObject* ccpaContainer = nullptr;
  Engine::UI::ScrollRect* scrollRect = nullptr;
  Engine::GameObject* _tosAccessory = nullptr;
  Engine::GameObject* _ppAccessory = nullptr;
  // The entries' buttons; each popup binds its own when it wakes.
  Engine::UI::Button* _tosButton = nullptr;
  Engine::UI::Button* _ppButton = nullptr;
  Engine::UI::Button* _pdrButton = nullptr;
  Engine::UI::Button* _ccpaButton = nullptr;

  std::function<void()> OnTos, OnPp, OnPdr, OnCCPA;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

  void OnTermsOfServiceAction();
  void OnPrivacyPolicyAction();
  void OnPersonalDataRequestAction();
  void OnCCPAAction();
  void UpdateCcpa();
  void CheckLegalWarning();

 private:
  void CloseThen(const std::function<void()>& action);

  int _tosVersion = 0;
  int _ppVersion = 0;
  PopupDisplayHandler* handler = nullptr;
  BusListeners _listeners;
};
