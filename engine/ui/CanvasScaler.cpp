/*
 * Computes a scale factor from the settings and the screen size and pushes it into the root canvas
 * on the same object. Setters, enabling, screen changes and the per-frame Update all funnel into
 * Apply, which also records what it saw. Update compares that record with the present state and
 * calls Apply again when something differs.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

// The listener id and the applied record are left at their defaults: the listener captures its own
// scaler's address, so a copy must register for itself in OnEnable.
CanvasScaler::CanvasScaler(const CanvasScaler& other)
    : Component(other),
      _mode(other._mode),
      _scaleFactor(other._scaleFactor),
      _reference(other._reference),
      _matchMode(other._matchMode),
      _match(other._match),
      _referencePixelsPerUnit(other._referencePixelsPerUnit) {}

CanvasScaler::~CanvasScaler() {
  // Covers a scaler destroyed while still registered, whose callback would otherwise point at a
  // dead object. Without a current application the screen state is left alone.
  if (_screenListener != 0 && Application::HasCurrent()) { Screen::State().RemoveListener(_screenListener); }
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  _mode = mode;
  Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
  if (factor > 0) {
    _scaleFactor = factor;
    Apply();
  }
}

void CanvasScaler::SetReferenceResolution(Vector2 reference) {
  _reference = reference;
  Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
  _matchMode = mode;
  Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  _match = std::clamp(match, 0.0f, 1.0f);
  Apply();
}

void CanvasScaler::SetReferencePixelsPerUnit(float v) {
  if (v > 0) {
    _referencePixelsPerUnit = v;
    Apply();
  }
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  if (_mode == ScaleMode::ConstantPixelSize) { return _scaleFactor; }
  // Written as negated comparisons so that NaN is caught along with zero and negative sizes,
  // before the divisions and logarithms below.
  if (!(_reference.x > 0) || !(_reference.y > 0) || !(screen.x > 0) || !(screen.y > 0)) { return 1.0f; }
  float rw = screen.x / _reference.x;
  float rh = screen.y / _reference.y;
  switch (_matchMode) {
    case ScreenMatchMode::Expand:
      return std::min(rw, rh);
    case ScreenMatchMode::Shrink:
      return std::max(rw, rh);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Averaging logarithms makes doubling and halving cancel out. For a 1600x600 screen against
  // 800x600 the ratios are 2 and 1: a match of 0.5 gives 2^0.5, about 1.41, while Expand gives 1
  // and Shrink gives 2.
  float logW = std::log2(rw);
  float logH = std::log2(rh);
  return std::exp2(logW + (logH - logW) * _match);
}

void CanvasScaler::Apply() {
  // Cleared first so that an early return leaves no valid record, and Update keeps retrying until
  // the canvas can be scaled.
  _appliedValid = false;
  Canvas* canvas = GetComponent<Canvas>();
  if (canvas == nullptr || !IsActiveAndEnabled() || !canvas->IsRootCanvas()) { return; }
  const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
  canvas->SetReferencePixelsPerUnit(_referencePixelsPerUnit);
  canvas->SetScaleFactor(ComputeScaleFactor(Vector2{width, height}));
  _appliedValid = true;
  _appliedWidth = width;
  _appliedHeight = height;
  // Read back from the canvas rather than taken from the computation, so Update compares against
  // what the canvas actually holds.
  _appliedFactor = canvas->ScaleFactor();
  _appliedHierarchy = GameObject::HierarchyVersion();
  _appliedCanvas = canvas;
}

void CanvasScaler::OnEnable() {
  if (_screenListener == 0) {
    _screenListener = Screen::State().AddListener([this](const DeviceProfile&, const DeviceProfile&) { Apply(); });
  }
  Apply();
}

void CanvasScaler::OnDisable() {
  if (_screenListener != 0) {
    Screen::State().RemoveListener(_screenListener);
    _screenListener = 0;
  }
  // The canvas goes back to one screen pixel per unit instead of keeping the last computed scale.
  if (Canvas* canvas = GetComponent<Canvas>()) { canvas->SetScaleFactor(1.0f); }
}

void CanvasScaler::Update() {
  // Reapplied every frame so that nothing else keeps a root canvas at another scale; the parent walk
  // and the logarithms are skipped while the screen, the hierarchy and the canvas's scale are as the
  // last application left them, which comes to the same.
  const Canvas* canvas = _appliedCanvas.Get();
  if (_appliedValid && canvas != nullptr && canvas->Enabled() && _appliedWidth == static_cast<float>(Screen::Width()) &&
      _appliedHeight == static_cast<float>(Screen::Height()) && _appliedHierarchy == GameObject::HierarchyVersion() &&
      canvas->ScaleFactor() == _appliedFactor && canvas->ReferencePixelsPerUnit() == _referencePixelsPerUnit) {
    return;
  }
  Apply();
}

}  // namespace Engine::UI
