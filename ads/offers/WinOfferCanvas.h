#pragma once

#include "core/board/BusListeners.h"
#include "core/board/SolitaireOrientation.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Sequence.h"

namespace Engine::UI {
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Image;
}  // namespace Engine::UI

class WinOfferProgress;
class WinOfferPrize;

// The canvas of the win offer's two screens: the progress screen first, then, for a completed
// prize, the prize screen. It fades a tint in when shown and fades out when either screen hides.
class WinOfferCanvas : public Engine::Component {
 public:
  WinOfferCanvas() = default;
  WinOfferCanvas(const WinOfferCanvas& other);

  // Scene data.
  Engine::Handle<WinOfferProgress> progress;
  Engine::Handle<WinOfferPrize> prize;
  Engine::Handle<Engine::UI::Canvas> canvas;
  Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Handle<Engine::UI::Image> tint;
  float tintAlpha = 0.8f;
  float fadeInDuration = 0.3f;
  float fadeOutDuration = 0.3f;
  Engine::Handle<Engine::UI::CanvasScaler> scaler;
  Engine::Vector2 PortraitReference{1080, 1920};
  Engine::Vector2 PhoneLandscapeReference{1920, 1080};

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;

  void Show();
  void ShowProgress();
  void ShowPrize();
  void Hide();
  void SetScaleReference();
  bool IsShown() const;

 private:
  BusListeners _listeners;
  Engine::Sequence _fade;
};
