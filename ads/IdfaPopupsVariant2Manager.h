#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

#include <string_view>

class IdfaPopup;

// Variant 2 of the tracking consent: a primary and an optional secondary pre-prompt, then the
// operating system's prompt. Nothing starts it on this platform; its show test answers false.
class IdfaPopupsVariant2Manager : public Engine::Component {
 public:
  void DescribeReferences(Engine::References& refs) override;
  void OnDestroy() override;

  void ActivateFlow();
  static bool OSVersionSupported() { return false; }
  bool ShoulShowPopup() const;

  // Scene links.

 private:
  void Report(std::string_view type, std::string_view action, int popupCount) const;
  void OnPrimaryShown();
  void OnPrimaryAccepted();
  void OnPrimaryRejected();
  void OnSecondaryShown();
  void OnSecondaryAccepted();
  void OnSecondaryRejected();
  void OnNativeShown();

  BusListeners _listeners;
  int _trackingListener = 0;
  bool _isNewUser = false;
  IdfaPopup* _primaryPopup = nullptr;
  IdfaPopup* _secondaryPopup = nullptr;
};
