/*
 * Small helpers that tie a highlighted control to the overlay and to the step it completes. The
 * caller keeps what undoes each call: the listener id for Detach, the pointed rectangle for
 * RemoveTabHighlight.
 */
#include "shell/tutorials/TutorialControls.h"

#include "engine/runtime/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/tutorials/TutorialCanvas.h"
#include "shell/tutorials/TutorialStep.h"

namespace TutorialControls {

TutorialCanvas& Overlay() {
  return *TutorialCanvas::Instance();
}

Engine::RectTransform* RectOf(const Engine::Component* component) {
  return component != nullptr ? dynamic_cast<Engine::RectTransform*>(component->GetTransform()) : nullptr;
}

// Zeroing the id makes a second call do nothing.
void Detach(Engine::UI::Button* button, int& listener) {
  if (button != nullptr && listener != 0) { button->OnClick().RemoveListener(listener); }
  listener = 0;
}

// The listener holds a reference to the caller's `listener`, so that integer must outlive the
// registration.
void CompleteOnTap(Engine::UI::Button* button, int& listener, const std::shared_ptr<TutorialStep>& step,
                   std::function<void()> after) {
  if (button == nullptr) { return; }
  // The button does not keep the step alive. If the step is gone by the time of the tap, Complete
  // is skipped but `after` still runs.
  std::weak_ptr<TutorialStep> weak = step;
  listener = button->OnClick().AddListener([button, &listener, weak, after = std::move(after)] {
    Detach(button, listener);
    if (std::shared_ptr<TutorialStep> s = weak.lock()) { s->Complete(); }
    if (after) { after(); }
  });
}

// The cut-out is keyed by the button and the hand by the label, or by the button when it has no
// label.
Engine::RectTransform* HighlightTab(Engine::UI::Button* tab, Engine::Render::SpritePtr sprite) {
  Engine::RectTransform* buttonRect = RectOf(tab);
  auto* label = tab != nullptr ? tab->GetComponentInChildren<Engine::UI::Label>() : nullptr;
  Engine::RectTransform* pointed = label != nullptr ? RectOf(label) : buttonRect;
  Overlay().AddUnMask(buttonRect, std::move(sprite), Engine::UI::Image::Type::Sliced);
  Overlay().ShowPointer(pointed, 35, 30);
  return pointed;
}

void RemoveTabHighlight(Engine::UI::Button* tab, Engine::RectTransform* pointed) {
  Overlay().RemoveUnMask(RectOf(tab));
  Overlay().HidePointer(pointed);
}

}  // namespace TutorialControls
