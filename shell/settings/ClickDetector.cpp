#include "shell/settings/ClickDetector.h"

#include "engine/platform/Debug.h"

void ClickDetector::OnPointerDown(Engine::PointerEventData& /*eventData*/) {}

void ClickDetector::OnPointerUp(Engine::PointerEventData& /*eventData*/) {}

void ClickDetector::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
  Engine::Debug::Log("OnPointerClick");
  if (OnClick) {
    Engine::Debug::Log("OnPointerClickEvent");
    OnClick();
  }
}
