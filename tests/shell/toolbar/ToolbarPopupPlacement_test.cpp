/*
 * Checks that the bubble is centred under its anchor, held inside the container's side margins,
 * and that its arrow still points at the anchor's exact position.
 */
#include "shell/toolbar/ToolbarPopupPlacement.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::GameObject;
using Engine::RectTransform;

TEST(ToolbarPopupPlacement, TheBubbleSlidesUnderItsAnchorButStaysOnScreen) {
  auto app = std::make_unique<Engine::Application>();
  GameObject* container = GameObject::Create("Container");
  auto* area = container->AddComponent<RectTransform>();
  area->SetSizeDelta({1000, 600});
  RectTransform* bubble = GameObject::Create("Bubble", container)->AddComponent<RectTransform>();
  bubble->SetSizeDelta({200, 100});
  RectTransform* arrow = GameObject::Create("Arrow", bubble->GetGameObject())->AddComponent<RectTransform>();
  RectTransform* anchor = GameObject::Create("Anchor", container)->AddComponent<RectTransform>();
  const Engine::Rect screen = area->WorldRect();
  // Leaves room for the 200-wide bubble and both margins, so the left and right limits cannot
  // cross.
  ASSERT_GT(screen.width, 300.0f);
  // In a container 1000 wide the margin is 20 and half the bubble is 100, so its centre stays
  // within 120 to 880: an anchor at 10 gives 120, and one at 995 gives 880.
  const float margin = screen.width * 0.02f;
  struct Case {
    const char* name;
    float anchorX;  // from the container's left edge
    float bubbleCentre;
  };
  const Case cases[] = {
      {"near the left edge", 10.0f, margin + 100.0f},
      {"in the middle", screen.width * 0.5f, screen.width * 0.5f},
      {"near the right edge", screen.width - 5.0f, screen.width - margin - 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Vector3 p = anchor->GetGameObject()->GetTransform()->Position();
    // Only x changes. The cases share one bubble, so each also starts from where the last one left
    // it.
    anchor->GetGameObject()->GetTransform()->SetPosition({screen.x + c.anchorX, p.y, p.z});
    ToolbarPopupPlacement::PointArrowAt(arrow, anchor, bubble->GetGameObject(), container);
    Engine::Rect box = bubble->WorldRect();
    EXPECT_NEAR(box.x + box.width * 0.5f - screen.x, c.bubbleCentre, 0.01f);
    // The arrow is the bubble's child and moves with it, so it must be set against the bubble's
    // final place. At the left edge it even lies outside the bubble, at 10 where the bubble starts
    // at the margin.
    EXPECT_NEAR(arrow->GetGameObject()->GetTransform()->Position().x, screen.x + c.anchorX, 0.01f);
  }
}

}  // namespace
