/*
 * Drives a PopupFade from the component's life cycle: transparent on waking, fading in on enable,
 * and deactivated once the fade out completes.
 */
#include "shell/popups/ForceDisplayHandler.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void ForceDisplayHandler::Awake() {
  _fade.Bind(GetComponent<Engine::UI::CanvasGroup>());
  _fade.SetTransparent();
}

void ForceDisplayHandler::OnEnable() {
  _fade.FadeIn();
}

void ForceDisplayHandler::OnDestroy() {
  // The fade's completion captures this, so it must not outlive the component.
  _fade.Stop();
}

void ForceDisplayHandler::OnClose() {
  _fade.FadeOut([this] { OnCloseComplete(); });
}

void ForceDisplayHandler::OnCloseComplete() {
  GetGameObject()->SetActive(false);
}
