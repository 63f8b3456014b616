/*
 * Forwards a pointer click to OnClick, writing one debug line for each click and a second when an
 * action is set; an unset action is skipped.
 */
#include "shell/settings/ClickDetector.h"

#include "engine/platform/Debug.h"
#include "engine/runtime/References.h"

void ClickDetector::DescribeReferences(Engine::References& refs) {
  refs.Optional("OnClick", OnClick);
}

void ClickDetector::OnPointerDown(Engine::PointerEventData& /*eventData*/) {}

void ClickDetector::OnPointerUp(Engine::PointerEventData& /*eventData*/) {}

void ClickDetector::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
  Engine::Debug::Log("OnPointerClick");
  if (OnClick) {
    Engine::Debug::Log("OnPointerClickEvent");
    OnClick();
  }
}
