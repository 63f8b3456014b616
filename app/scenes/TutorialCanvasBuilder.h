#pragma once

// Builds the tutorial overlay of the game scene: a canvas above every screen holding the background
// mask with the dimming tint inside it, the tap-to-continue control, and the inactive templates of a
// cut-out, a hand, a swipe gesture and an explanation box.

#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
class TutorialCanvas;

class TutorialCanvasBuilder {
 public:
  static constexpr int SortingOrder = 500;

  static TutorialCanvas* Build();
  // The explanation box template the tutorials copy over their anchors.
  static Engine::GameObject* InfoPanelTemplate(TutorialCanvas& canvas);
  // A child rectangle of a size, placed by its anchors, position and pivot.
  static Engine::RectTransform* Rect(Engine::GameObject* parent, const char* name, Engine::Vector2 anchorMin,
                                     Engine::Vector2 anchorMax, Engine::Vector2 size, Engine::Vector2 position = {0, 0},
                                     Engine::Vector2 pivot = {0.5f, 0.5f});
};
