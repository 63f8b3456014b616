#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace Engine::UI {
class CanvasGroup;
}

// The opacity fade both popup display handlers share. A new fade replaces the running one without
// finishing it, so a close that is started twice still ends (and runs its completion) once.
class PopupFade {
 public:
  static constexpr float Duration = 0.2f;

  void Bind(Engine::UI::CanvasGroup* group);
  Engine::UI::CanvasGroup* Group() const { return _group; }
  void SetTransparent();
  void FadeIn();
  void FadeOut(std::function<void()> done);
  // Whether the running fade is a fade out.
  bool Closing() const { return _closing && _tween.IsActive(); }
  void Stop();

 private:
  Engine::UI::CanvasGroup* _group = nullptr;
  Engine::Tween _tween;
  bool _closing = false;
};
