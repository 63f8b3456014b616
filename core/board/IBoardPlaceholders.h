#pragma once

#include "engine/math/Vector2.h"

#include <optional>

// Where the screens let the board lie, as the main screen measures it: the camera puts the board's top
// at the board placeholder, and the tableaus keep their piles above the toolbar (and the time line right
// over it). The main screen implements it; the game scene's builder hands it to the camera and to each
// tableau. Without one, or while the main screen is missing, the camera keeps its place and the piles
// keep above the screen's bottom edge. Main thread only.
class IBoardPlaceholders {
 public:
  virtual ~IBoardPlaceholders() = default;

  // The main screen takes the screen's scale as it is now: the placeholder is measured in it.
  virtual void FitScaleToScreen() = 0;
  // Screen point (pixels, bottom-left origin) where the board's top begins; none without a main screen.
  virtual std::optional<Engine::Vector2> BoardPlaceholderPosition() = 0;
  // World heights, through the main camera, of the toolbar's top edge and of the time line's top when it
  // sits right above the toolbar.
  virtual float ToolbarStartY() = 0;
  virtual float TimerTopY() = 0;
};
