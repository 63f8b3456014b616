#pragma once

// Builds the tutorial overlay of the game scene: a canvas above every screen holding the background
// mask with the dimming tint inside it, the tap-to-continue control, and the inactive templates of a
// cut-out, a hand, a swipe gesture and an explanation box.

namespace Engine {
class GameObject;
}
class TutorialCanvas;

class TutorialCanvasBuilder {
 public:
  static constexpr int SortingOrder = 500;

  static TutorialCanvas* Build();
  // The explanation box template the tutorials copy over their anchors.
  static Engine::GameObject* InfoPanelTemplate(TutorialCanvas& canvas);
};
