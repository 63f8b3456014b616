/*
 * Looks up the back-key manager on demand and passes handlers to it; Awake has to find the
 * neighbouring handler before enabling or disabling has any effect.
 */
#include "core/platform/BackButtonHandler.h"

#include "engine/camera/Camera.h"
#include "engine/runtime/GameObject.h"

void BackButtonHandler::Register(IBackButtonHandler* handler) {
  if (!_manager) {
    // The scene-wide search runs only when there is no main camera or it carries no manager. If
    // both fail, the next Register tries again.
    if (Engine::Camera* camera = Engine::Camera::Main()) { _manager = camera->GetComponent<BackButtonManager>(); }
    if (!_manager) { _manager = Engine::GameObject::FindObjectOfType<BackButtonManager>(); }
  }
  if (BackButtonManager* manager = _manager.Get()) { manager->Register(handler); }
}

void BackButtonHandler::Unregister(IBackButtonHandler* handler) {
  if (BackButtonManager* manager = _manager.Get()) { manager->Unregister(handler); }
}

void BackButtonHandler::Awake() {
  _handler = GetComponent<IBackButtonHandler>();
}

void BackButtonHandler::OnEnable() {
  if (autoRegistration && _handler) { Register(_handler); }
}

void BackButtonHandler::OnDisable() {
  if (!_dontUnregisterWhenDisabled && _handler) { Unregister(_handler); }
}
