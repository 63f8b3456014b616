/*
 * Moves and sizes toolbar bubbles in three independent steps that keep no state. Lifting and
 * pointing work on world positions, while fitting works on the rectangle's own width. Missing
 * objects make a step do less or nothing.
 */
#include "shell/toolbar/ToolbarPopupPlacement.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/SafeAreaCanvas.h"

#include <algorithm>

namespace ToolbarPopupPlacement {

void LiftAboveBottomInset(Engine::GameObject* bubble, SafeAreaCanvas* safeAreaCanvas) {
  if (!bubble || !safeAreaCanvas) { return; }
  auto* scaler = safeAreaCanvas->GetGameObject()->GetComponent<Engine::UI::CanvasScaler>();
  float factor = scaler ? scaler->ScaleFactor() : 1.0f;
  Engine::Transform* t = bubble->GetTransform();
  Engine::Vector3 p = t->Position();
  // Relative to the current position: an inset of 30 at a factor of 2 adds 60, and a second call
  // would add it again.
  t->SetPosition({p.x, p.y + safeAreaCanvas->Bottom() * factor, p.z});
}

void PointArrowAt(Engine::RectTransform* arrow, Engine::RectTransform* anchor, Engine::GameObject* bubble,
                  Engine::GameObject* container) {
  if (!arrow || !anchor) { return; }
  const float x = anchor->GetGameObject()->GetTransform()->Position().x;
  auto* bubbleRect = bubble ? bubble->GetComponent<Engine::RectTransform>() : nullptr;
  auto* outer = container ? container->GetComponent<Engine::RectTransform>() : nullptr;
  if (bubbleRect && outer) {
    Engine::Rect area = outer->WorldRect();
    Engine::Rect box = bubbleRect->WorldRect();
    Engine::Transform* b = bubble->GetTransform();
    Engine::Vector3 p = b->Position();
    // The bubble's centre under the anchor, its sides kept inside the container.
    float centre = box.x + box.width * 0.5f;
    // A sliver of the screen's width stays free beside the bubble.
    const float margin = area.width * 0.02f;
    // A bubble too wide for both margins is centred in the container instead. The check also keeps
    // the clamp's lower limit below its upper one, which `std::clamp` requires.
    float wanted = area.x + area.width * 0.5f;
    if (box.width + 2.0f * margin < area.width) {
      // With a container from 0 to 1000, the margin is 20; a bubble 400 wide may have its centre
      // from 220 to 780. An anchor at 900 gives 780, and the arrow still lands at 900, inside the
      // bubble's right edge at 980.
      wanted = std::clamp(x, area.x + margin + box.width * 0.5f, area.x + area.width - margin - box.width * 0.5f);
    }
    b->SetPosition({p.x + (wanted - centre), p.y, p.z});
  }
  Engine::Transform* t = arrow->GetGameObject()->GetTransform();
  Engine::Vector3 p = t->Position();
  // Set after the bubble has moved, since that move would carry along an arrow parented to it.
  t->SetPosition({x, p.y, p.z});
}

void FitWidth(Engine::GameObject* container, Engine::GameObject* bubble, float margin) {
  auto* outer = container ? container->GetComponent<Engine::RectTransform>() : nullptr;
  auto* inner = bubble ? bubble->GetComponent<Engine::RectTransform>() : nullptr;
  if (!outer || !inner) { return; }
  float width = outer->GetRect().width;
  // A container of 600 with a margin of 30 cuts a bubble of 700 to 570, but leaves one of 590
  // alone: the margin is not part of the test.
  if (width < inner->SizeDelta().x) { inner->SetSizeDelta({width - margin, inner->SizeDelta().y}); }
}

}  // namespace ToolbarPopupPlacement
