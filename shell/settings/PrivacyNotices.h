#pragma once

// The personal-data-request popup and the notices shown after the privacy status check: each sets
// its texts once started (the PIN popup also each time it shows); the scene binds their buttons.

#include "engine/runtime/Component.h"

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

// Title and text, common to the notices.
class PrivacyNotice : public Engine::Component {
 public:
  PrivacyNotice() = default;
  PrivacyNotice(const PrivacyNotice& other);

  Engine::UI::Label* _titleText = nullptr;
  Engine::UI::Label* _descText = nullptr;

  void DescribeReferences(Engine::References& refs) override;
  // The scene's button captions, first and second (either may be absent).
  virtual void SetButtonTexts(Engine::UI::Label* /*first*/, Engine::UI::Label* /*second*/) {}
};

class GdprSuspendedPopup : public PrivacyNotice {
 public:
  Engine::UI::Label* _buttonText = nullptr;
  void Start() override;
  void DescribeReferences(Engine::References& refs) override;
  void SetButtonTexts(Engine::UI::Label* first, Engine::UI::Label* /*second*/) override { _buttonText = first; }
};

class GdprPendingPopup : public PrivacyNotice {
 public:
  Engine::UI::Label* _buttonText = nullptr;
  void Start() override;
  void DescribeReferences(Engine::References& refs) override;
  void SetButtonTexts(Engine::UI::Label* first, Engine::UI::Label* /*second*/) override { _buttonText = first; }
};

class GdprDeletedPopup : public PrivacyNotice {
 public:
  Engine::UI::Label* _csButtonText = nullptr;
  void Start() override;
  void DescribeReferences(Engine::References& refs) override;
  void SetButtonTexts(Engine::UI::Label* first, Engine::UI::Label* second) override {
    _okButtonText = first;
    _csButtonText = second;
  }

 private:
  Engine::UI::Label* _okButtonText = nullptr;
};

class CoppaDeletedPopup : public PrivacyNotice {
 public:
  void Start() override;
};

// Shows the player id and the personal-data PIN with links to the portal and to support.
class PdrPopup : public Engine::Component {
 public:
  PdrPopup() = default;
  PdrPopup(const PdrPopup& other);

  Engine::UI::Label* _playerText = nullptr;
  Engine::UI::Label* _pinText = nullptr;
  Engine::UI::Label* _titleText = nullptr;
  Engine::UI::Label* _descText = nullptr;
  Engine::UI::Label* _linkText = nullptr;
  Engine::UI::Label* _websiteText = nullptr;
  Engine::UI::Label* _pdrButtonText = nullptr;
  Engine::UI::Label* _csButtonText = nullptr;
  Engine::UI::Label* _cancelButtonText = nullptr;
  // The portal and customer-service buttons; each popup binds its own when it wakes.
  Engine::UI::Button* _pdrButton = nullptr;
  Engine::UI::Button* _csButton = nullptr;

  void Awake() override;

  void OnEnable() override;
  void Start() override;
  void DescribeReferences(Engine::References& refs) override;

  void OnPersonalDataRequestAction();
  void OnCustomerSupportAction();
};

// Handlers the scene may bind; they do nothing.
class GdprActions : public Engine::Component {
 public:
  void DescribeReferences(Engine::References& refs) override;
  void OnCustomerService() {}
  void OnCheckStatus() {}
  void OnDeleteUserData() {}

 private:
  Engine::UI::Label* _qidText = nullptr;
};
