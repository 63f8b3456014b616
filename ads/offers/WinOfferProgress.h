#pragma once

#include "core/board/BusListeners.h"
#include "core/board/SolitaireOrientation.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class RectTransform;
namespace UI {
class Image;
class Label;
class CanvasGroup;
}  // namespace UI
}  // namespace Engine

class WinOfferProgressItem;
class WinOfferCanvas;

// The win offer's progress screen after a counted win: the prize picture fills from the progress
// before the win to the progress after it. An incomplete prize then waits for a tap that leads to
// the end screen; a completed one shakes and hands over to the prize screen. A new touch skips
// the running animations.
class WinOfferProgress : public Engine::Component {
 public:
  WinOfferProgress() = default;
  WinOfferProgress(const WinOfferProgress& other);

  // Scene data.
  Engine::Handle<Engine::UI::Label> congratulationsText;
  Engine::Handle<Engine::UI::Label> contentText;
  Engine::Handle<Engine::UI::Label> continueText;
  Engine::Handle<WinOfferProgressItem> deckItem;
  Engine::Handle<WinOfferProgressItem> backgroundItem;
  Engine::Handle<Engine::UI::CanvasGroup> progressGroup;
  Engine::Handle<Engine::UI::CanvasGroup> textGroup;
  Engine::Handle<Engine::UI::Image> sunburst;
  float fadeInDuration = 0.4f;
  float fadeOutDuration = 0.3f;
  float textFadeOutDuration = 0.3f;
  Engine::Vector2 contentPortrait{0, 0}, contentLandscape{0, 0};
  Engine::Vector2 continuePortrait{0, 0}, continueLandscape{0, 0};
  Engine::Vector2 congratulationsPortrait{0, 0}, congratulationsLandscape{0, 0};
  Engine::Handle<Engine::RectTransform> congratulationsTransform;
  Engine::Handle<Engine::RectTransform> panel;
  float phoneLandscapeReferenceHeight = 1080.0f;
  Engine::Handle<WinOfferCanvas> canvas;

  Engine::UI::UIEvent<> OnHide;
  Engine::UI::UIEvent<> OnPrizeShow;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void Show();
  void PlayAnimation();
  void PlayContinueAnimation();
  void Hide();
  void UpdateTextPositions(SolitaireOrientation orientation);
  void UpdateScale(SolitaireOrientation orientation);

  bool IsCompleted() const { return _isCompleted; }
  float ShownProgress() const { return _shownProgress; }
  WinOfferProgressItem* CurrentItem() const { return _currentItem.Get(); }
  bool IsAnimating() const;

 private:
  void OnOrientationChanged(SolitaireOrientation orientation);
  void OnTouch();

  BusListeners _listeners;
  Engine::Handle<WinOfferProgressItem> _currentItem;
  float _shownProgress = 0.0f;
  bool _isCompleted = false;
  Engine::Sequence _sunburstSequence, _fillSequence, _textFadeOutSequence, _shakeSequence, _itemFadeOutSequence;
  Engine::Tween _continueTween, _hideTween;
  float sunburstDuration = 60.0f;
  float sunburstSpeed = 20.0f;
};
