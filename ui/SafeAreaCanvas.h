#pragma once

#include "core/board/SolitaireOrientation.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace Engine {
class RectTransform;
namespace UI {
class CanvasScaler;
}
}  // namespace Engine

// On a full-screen canvas beside its scaler: scales the canvas so that 750 units span the screen's
// short side (clamped to 0.75 .. 1.8) and reports the safe-area insets in canvas units. The scale
// follows every change of the screen (a resize within the orientation too) while the canvas is enabled,
// and is set afresh when it is enabled again.
class SafeAreaCanvas : public Engine::Component {
 public:
  static constexpr float MinimumScale = 0.75f;
  static constexpr float MaximumScale = 1.8f;

  SafeAreaCanvas() = default;
  SafeAreaCanvas(const SafeAreaCanvas& other);
  ~SafeAreaCanvas() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateLayout(SolitaireOrientation orientation);
  void ClampScale(float value);
  float ScaleFactor() const;

  Engine::Rect Bounds() const;
  float Top() const;
  float Bottom() const;
  float Left() const;
  float Right() const;

 private:
  Engine::Rect CanvasRect() const;
  void FitToScreen();
  void StopListening();

  int _screenListener = 0;

  Engine::Handle<Engine::RectTransform> _rectTransform;
  Engine::Handle<Engine::UI::CanvasScaler> _scaler;
  Engine::Vector2 _portraitReferenceResolution{750, 1334};
  Engine::Vector2 _lanscapeReferenceResolution{1334, 750};
};
