/*
 * Runs one opacity tween at a time on the bound group; both fades call Stop first, which also
 * clears the closing flag.
 */
#include "shell/popups/PopupFade.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

void PopupFade::Bind(Engine::UI::CanvasGroup* group) {
  _group = group;
}

void PopupFade::SetTransparent() {
  if (_group) { _group->SetAlpha(0.0f); }
}

void PopupFade::FadeIn() {
  Stop();
  if (!_group) { return; }
  _tween = Engine::Tweens::Fade(*_group, 1.0f, Duration);
}

void PopupFade::FadeOut(std::function<void()> done) {
  Stop();
  if (!_group) {
    // With no group there is nothing to animate, so the close completes at once.
    if (done) { done(); }
    return;
  }
  _closing = true;
  _tween = Engine::Tweens::Fade(*_group, 0.0f, Duration).OnComplete([this, done = std::move(done)] {
    // Cleared before done runs, so a fade out begun by done keeps its flag.
    _closing = false;
    if (done) { done(); }
  });
}

void PopupFade::Stop() {
  _tween.Kill(false);
  _closing = false;
}
