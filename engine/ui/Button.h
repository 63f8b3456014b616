#pragma once

// A clickable control: OnClick runs when a press is released over it while it is interactable, or
// when code calls Click(). A press that turned into a drag of something else does not click.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() = default;
  Button(const Button& other) : Selectable(other), IPointerClickHandler(other), _onClick(other._onClick) {}

  UIEvent<>& OnClick() { return _onClick; }
  // Clicks as a tap would (nothing when not interactable); true when it clicked.
  bool Click();

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  UIEvent<> _onClick;
};

}  // namespace Engine::UI
