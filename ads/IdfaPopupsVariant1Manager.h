#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

// Variant 1 of the tracking consent: the operating system's prompt alone. Nothing starts it on
// this platform, whose prompt does not exist; its show test answers false.
class IdfaPopupsVariant1Manager : public Engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void ActivateFlow();
  static bool OSVersionSupported() { return false; }
  bool ShoulShowPopup() const;

 private:
  void OnGameStart();
  void OnNativePopupShown();

  BusListeners _listeners;
  int _trackingListener = 0;
  bool _newUserFlowShouldBeActivated = false;
  bool _isNewUser = false;
};
