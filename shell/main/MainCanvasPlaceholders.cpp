/*
 * Passes the board's layout questions on to the main canvas.
 */
#include "shell/main/MainCanvasPlaceholders.h"

#include "shell/main/MainCanvas.h"

void MainCanvasPlaceholders::FitScaleToScreen() {
  if (MainCanvas* canvas = MainCanvas::ScreenCanvas()) { canvas->FitScaleToScreen(); }
}

std::optional<Engine::Vector2> MainCanvasPlaceholders::BoardPlaceholderPosition() {
  MainCanvas* canvas = MainCanvas::ScreenCanvas();
  // No canvas gives no value rather than a zero point, which could be mistaken for a real screen
  // position.
  if (!canvas) { return std::nullopt; }
  return canvas->BoardPlaceholderPosition();
}

float MainCanvasPlaceholders::ToolbarStartY() {
  return MainCanvas::GetToolbarStartY();
}

float MainCanvasPlaceholders::TimerTopY() {
  return MainCanvas::GetTimerTopY();
}
