/*
 * Derives the canvas scale from the screen size and reports the safe area's insets in canvas
 * units. UpdateLayout picks the scale and ClampScale stores it in the scaler; the insets read it
 * back from there, so they follow a new scale at once.
 */
#include "shell/main/SafeAreaCanvas.h"

#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "shell/main/SafeAreaRect.h"

#include <algorithm>

void SafeAreaCanvas::Awake() {
  _rectTransform = GetGameObject()->GetComponent<Engine::RectTransform>();
  _scaler = GetGameObject()->GetComponent<Engine::UI::CanvasScaler>();
  // Set before the first UpdateLayout, which divides by them.
  _portraitReferenceResolution = {750, 1334};
  _lanscapeReferenceResolution = {1334, 750};
  UpdateLayout(Engine::Screen::Width() > Engine::Screen::Height() ? SolitaireOrientation::Landscape
                                                                  : SolitaireOrientation::Portrait);
}

void SafeAreaCanvas::UpdateLayout(SolitaireOrientation orientation) {
  // Compares the short side in either orientation: a portrait screen 1500 wide gives 1500 / 750 =
  // 2 before clamping.
  float value = orientation == SolitaireOrientation::Landscape
                    ? static_cast<float>(Engine::Screen::Height()) / _lanscapeReferenceResolution.y
                    : static_cast<float>(Engine::Screen::Width()) / _portraitReferenceResolution.x;
  ClampScale(value);
}

void SafeAreaCanvas::ClampScale(float value) {
  value = std::max(value, MinimumScale);
  if (value > MaximumScale) { value = MaximumScale; }
  // Without a scaler the value is dropped, and ScaleFactor reports 1.
  if (_scaler) { _scaler->SetScaleFactor(value); }
}

float SafeAreaCanvas::ScaleFactor() const {
  return _scaler ? _scaler->ScaleFactor() : 1.0f;
}

Engine::Rect SafeAreaCanvas::Bounds() const {
  float s = ScaleFactor();
  return SafeAreaRect::GetSafeArea({s, s, s}, SafeAreaRect::EffectiveDevice());
}

// The canvas's own rectangle is the screen in canvas units; it is computed here rather than read
// from the transform so that the insets are right in the same frame the scale changed.
Engine::Rect SafeAreaCanvas::CanvasRect() const {
  float s = ScaleFactor();
  return {0, 0, static_cast<float>(Engine::Screen::Width()) / s, static_cast<float>(Engine::Screen::Height()) / s};
}

float SafeAreaCanvas::Top() const {
  Engine::Rect b = Bounds();
  // What remains above the safe area: a canvas 1334 high with an area at y 34 and 1256 high leaves
  // 44.
  return CanvasRect().height - b.y - b.height;
}

float SafeAreaCanvas::Bottom() const {
  return Bounds().y;
}

float SafeAreaCanvas::Left() const {
  return Bounds().x;
}

float SafeAreaCanvas::Right() const {
  Engine::Rect b = Bounds();
  return CanvasRect().width - b.x - b.width;
}
