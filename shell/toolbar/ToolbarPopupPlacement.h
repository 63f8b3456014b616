#pragma once

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

class SafeAreaCanvas;

// Placement shared by the bubbles over the toolbar: they sit above the bottom safe-area inset,
// point their arrow at a button and never grow wider than the screen.
namespace ToolbarPopupPlacement {

// Moves the bubble up by the bottom inset, in world units of the safe-area canvas.
void LiftAboveBottomInset(Engine::GameObject* bubble, SafeAreaCanvas* safeAreaCanvas);
// The arrow's world x becomes the anchor's; its height stays. The bubble first moves sideways under
// the anchor as far as the container lets it, so the arrow never points from beyond the bubble.
void PointArrowAt(Engine::RectTransform* arrow, Engine::RectTransform* anchor, Engine::GameObject* bubble = nullptr,
                  Engine::GameObject* container = nullptr);
// When the container is narrower than the bubble, the bubble's width becomes the container's less margin.
void FitWidth(Engine::GameObject* container, Engine::GameObject* bubble, float margin);

}  // namespace ToolbarPopupPlacement
