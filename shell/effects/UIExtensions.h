#pragma once

// Helpers on graphics.

#include "engine/ui/Graphic.h"

#include <concepts>

struct UIExtensions {
  // Keeps the graphic's red, green and blue and sets its alpha; returns the graphic.
  template <class T>
  requires std::derived_from<T, Engine::UI::Graphic>
  static T* ChangeAlpha(T* graphic, float alpha) {
    if (graphic) { graphic->SetColor(graphic->GetColor().WithAlpha(alpha)); }
    return graphic;
  }
};
