/*
 * Fits a child's width to its parent, by resizing or by scaling, and keeps it centred.
 */
#include "app/scenes/WidthFit.h"

#include <algorithm>
#include <cmath>

void WidthFit::Fit() {
  auto* parent = dynamic_cast<Engine::RectTransform*>(GetTransform());
  Engine::RectTransform* c = child.Get();
  if (parent == nullptr || c == nullptr || width <= 0) { return; }
  const Engine::Rect area = parent->GetRect();
  const float room = std::max(1.0f, area.width - 2 * margin);
  if (scaleDown) {
    const float scale = std::min(1.0f, room / width);
    // With height 1000, `top` 100 and scale 0.5 this is 900 / 0.5 - 1000 = 800: 1800 tall
    // unscaled, 900 on screen.
    c->SetSizeDelta({width, (area.height - top) / scale - area.height});
    c->SetAnchoredPosition({(c->Pivot().x - 0.5f) * width * scale, c->AnchoredPosition().y});
    c->GetTransform()->SetLocalScale({scale, scale, 1});
    return;
  }
  const float w = std::min(width, room);
  if (std::abs(c->SizeDelta().x - w) < 0.01f) { return; }
  c->SetSizeDelta({w, c->SizeDelta().y});
  c->SetAnchoredPosition({(c->Pivot().x - 0.5f) * w, c->AnchoredPosition().y});
}
