#pragma once

// A tap area of a settings row: pointer down and up do nothing; a click runs `OnClick` when set.

#include "engine/input/PointerEventHandlers.h"
#include "engine/runtime/Component.h"

#include <functional>

class ClickDetector : public Engine::Component,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler {
 public:
  std::function<void()> OnClick;

  void DescribeReferences(Engine::References& refs) override;
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void OnPointerClick(Engine::PointerEventData& eventData) override;
};
