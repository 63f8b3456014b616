/*
 * Scales a canvas to the screen and reports how far the safe area lies inside it on each side.
 * Awake looks up the scaler and sets the reference sizes that later fits divide by, so it has to
 * run first; a screen listener held while the component is enabled repeats the fit after a change.
 * The insets are worked out on each call from the current scale, not stored.
 */
#include "ui/SafeAreaCanvas.h"

#include "engine/platform/Screen.h"
#include "engine/platform/ScreenState.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/SafeAreaRect.h"

#include <algorithm>

// The listener handle is not copied: it belongs to a callback bound to the other object, and
// removing it from here would cut that object off.
SafeAreaCanvas::SafeAreaCanvas(const SafeAreaCanvas& other)
    : Engine::Component(other),
      _rectTransform(other._rectTransform),
      _scaler(other._scaler),
      _portraitReferenceResolution(other._portraitReferenceResolution),
      _lanscapeReferenceResolution(other._lanscapeReferenceResolution) {}

SafeAreaCanvas::~SafeAreaCanvas() {
  StopListening();
}

void SafeAreaCanvas::Awake() {
  _rectTransform = GetGameObject()->GetComponent<Engine::RectTransform>();
  _scaler = GetGameObject()->GetComponent<Engine::UI::CanvasScaler>();
  _portraitReferenceResolution = {750, 1334};
  _lanscapeReferenceResolution = {1334, 750};
  FitToScreen();
}

// Canvases that nothing else tells of a resize (the daily challenge, the win screen, the tutorials) keep
// the scale of the screen as it is.
void SafeAreaCanvas::OnEnable() {
  if (_screenListener == 0) {
    _screenListener = Engine::Screen::State().AddListener(
        [this](const Engine::DeviceProfile&, const Engine::DeviceProfile&) { FitToScreen(); });
  }
  // Fits here as well, since a change made while the component was disabled reached no listener.
  FitToScreen();
}

void SafeAreaCanvas::OnDisable() {
  StopListening();
}

void SafeAreaCanvas::StopListening() {
  // The destructor can run when there is no application any more, so the screen state is touched
  // only while there is one.
  if (_screenListener != 0 && Engine::Application::HasCurrent()) {
    Engine::Screen::State().RemoveListener(_screenListener);
  }
  _screenListener = 0;
}

void SafeAreaCanvas::FitToScreen() {
  UpdateLayout(Engine::Screen::Width() > Engine::Screen::Height() ? SolitaireOrientation::Landscape
                                                                  : SolitaireOrientation::Portrait);
}

void SafeAreaCanvas::UpdateLayout(SolitaireOrientation orientation) {
  // Landscape divides the height by 750, portrait the width by 750: a portrait screen 1500 wide
  // gives 2.0 before clamping. FitToScreen counts a square screen as portrait.
  float value = orientation == SolitaireOrientation::Landscape
                    ? static_cast<float>(Engine::Screen::Height()) / _lanscapeReferenceResolution.y
                    : static_cast<float>(Engine::Screen::Width()) / _portraitReferenceResolution.x;
  ClampScale(value);
}

void SafeAreaCanvas::ClampScale(float value) {
  value = std::max(value, MinimumScale);
  if (value > MaximumScale) { value = MaximumScale; }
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
  // A canvas 1500 high with a safe area from y 40 and 1400 high leaves 60 at the top.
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
