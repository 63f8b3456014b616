#pragma once

#include "core/board/IBoardPlaceholders.h"

// The board's placeholders as the main canvas of the scene (the object tagged "ScreenCanvas") measures
// them at each call.
class MainCanvasPlaceholders final : public IBoardPlaceholders {
 public:
  void FitScaleToScreen() override;
  std::optional<Engine::Vector2> BoardPlaceholderPosition() override;
  float ToolbarStartY() override;
  float TimerTopY() override;
};
