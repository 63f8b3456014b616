#pragma once

// Sets its canvas's scale factor: directly (ConstantPixelSize), or from the screen against a
// reference resolution (ScaleWithScreenSize), blending the width and height ratios on a log scale
// by `MatchWidthOrHeight` (0 = width, 1 = height), or taking the smaller (Expand) or larger
// (Shrink) ratio. Re-applied on enable, on every screen change and every frame.

#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <cstdint>

namespace Engine::UI {

class Canvas;

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  CanvasScaler() = default;
  CanvasScaler(const CanvasScaler& other);
  ~CanvasScaler() override;

  ScaleMode UiScaleMode() const { return _mode; }
  void SetUiScaleMode(ScaleMode mode);
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);
  Vector2 ReferenceResolution() const { return _reference; }
  void SetReferenceResolution(Vector2 reference);
  ScreenMatchMode MatchMode() const { return _matchMode; }
  void SetScreenMatchMode(ScreenMatchMode mode);
  float MatchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float match);
  float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float v);

  // The factor the scaler gives for a screen of that many pixels.
  float ComputeScaleFactor(Vector2 screen) const;
  void Apply();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  ScaleMode _mode = ScaleMode::ConstantPixelSize;
  float _scaleFactor = 1.0f;
  Vector2 _reference{800, 600};
  ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
  float _match = 0.0f;
  float _referencePixelsPerUnit = 100.0f;
  int _screenListener = 0;
  // What the last applied frame saw; a frame that sees the same needs no new scale.
  bool _appliedValid = false;
  float _appliedWidth = 0, _appliedHeight = 0, _appliedFactor = 0;
  uint64_t _appliedHierarchy = 0;
  Handle<class Canvas> _appliedCanvas;
};

}  // namespace Engine::UI
