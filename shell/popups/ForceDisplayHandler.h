#pragma once

// The plain popup display: the same 0.2 s fade in whenever shown and fade out on close, then the popup
// is deactivated. No back key, no fitting, no closed action, no destruction.

#include "engine/runtime/Component.h"
#include "shell/popups/PopupFade.h"

class ForceDisplayHandler : public Engine::Component {
 public:
  ForceDisplayHandler() = default;
  ForceDisplayHandler(const ForceDisplayHandler& other) : Engine::Component(other) {}

  void OnClose();
  void OnCloseComplete();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  PopupFade _fade;
};
