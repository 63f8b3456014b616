#pragma once

#include "core/platform/BackButtonManager.h"
#include "core/platform/IBackButtonHandler.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

// Puts a screen on the back-key list: placed beside the screen's own IBackButtonHandler, it
// registers that handler when enabled (with autoRegistration) and unregisters it when disabled
// (unless _dontUnregisterWhenDisabled). Screens without auto-registration call Register and
// Unregister themselves when they show and hide.
class BackButtonHandler : public Engine::Component {
 public:
  // Set in the scene.
  bool autoRegistration = false;
  bool _dontUnregisterWhenDisabled = false;

  // Finds the manager on the main camera's object the first time.
  void Register(IBackButtonHandler* handler);
  // Does nothing when no manager was ever found.
  void Unregister(IBackButtonHandler* handler);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Handle<BackButtonManager> _manager;
  IBackButtonHandler* _handler = nullptr;
};
