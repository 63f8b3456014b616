#pragma once

#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

// The main screen on the object tagged "ScreenCanvas". Here it carries the measures the board
// reads: where the board starts under the scoreboard and where the toolbar and the timer begin.
// Measures are screen fractions from the top (placeholder) and pixels from the bottom (toolbar
// and timer heights), set by the scene.
class MainCanvas : public Engine::Component {
 public:
  static constexpr const char* Tag = "ScreenCanvas";

  // Scene data.
  float _boardPlaceholderTopFraction = 0.14f;
  float _boardPlaceholderMinimumPixels = 120.0f;
  float _toolbarHeightPixels = 110.0f;
  float _timerHeightPixels = 150.0f;

  static MainCanvas* ScreenCanvas();

  // Screen position (pixels, bottom-left origin) of the board placeholder.
  Engine::Vector2 BoardPlaceholderPosition() const;
  // World heights of the toolbar's top edge and of the timer's top edge, through the main camera.
  static float GetToolbarStartY();
  static float GetTimerTopY();

 private:
  static float WorldYOfScreenY(float screenY);
  static Engine::Handle<MainCanvas>& Cached();
};
