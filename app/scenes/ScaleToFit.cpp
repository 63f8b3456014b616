/*
 * Scales the child by the tighter of the width and height ratios.
 */
#include "app/scenes/ScaleToFit.h"

#include <algorithm>

void ScaleToFit::Fit() {
  auto* area = dynamic_cast<Engine::RectTransform*>(GetTransform());
  Engine::RectTransform* c = child.Get();
  if (area == nullptr || c == nullptr) { return; }
  const Engine::Rect room = area->GetRect();
  const Engine::Rect own = c->GetRect();
  if (own.width <= 0 || own.height <= 0) { return; }
  // With margin 10, a 500 by 500 room and a 600 by 400 child give min(0.8, 1.2) = 0.8.
  const float scale =
      std::clamp(std::min((room.width - 2 * margin) / own.width, (room.height - 2 * margin) / own.height), 0.01f, 1.0f);
  c->GetTransform()->SetLocalScale({scale, scale, 1});
}
