#pragma once

#include "ads/offers/WinOfferData.h"
#include "core/board/BusListeners.h"
#include "core/board/SolitaireOrientation.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UIEvent.h"

#include <optional>

namespace Engine {
class RectTransform;
namespace UI {
class Button;
class Label;
class CanvasGroup;
}  // namespace UI
}  // namespace Engine

class RewardedAdButton;
class WinOfferPrizeItem;
class DoubleUpTextAnimation;

// The win offer's prize screen: the completed prize (a themed deck or background) with its uses,
// to be put to use at once, doubled once by a rewarded video, or closed. The close button shows
// after a delay. Closing or using hands over to the end screen, or to the daily challenge's popup
// after a daily-challenge game, and reports the seen event.
class WinOfferPrize : public Engine::Component {
 public:
  WinOfferPrize() = default;
  WinOfferPrize(const WinOfferPrize& other);

  // Scene data.
  Engine::Handle<Engine::UI::Label> titleText;
  Engine::Handle<Engine::UI::Label> nameText;
  Engine::Handle<Engine::UI::Label> durabilityText;
  Engine::Handle<Engine::UI::Label> useText;
  Engine::Handle<Engine::UI::Button> useButton;
  Engine::Handle<RewardedAdButton> watchButton;
  Engine::Handle<Engine::UI::Button> closeButton;
  Engine::Handle<WinOfferPrizeItem> deckItem;
  Engine::Handle<WinOfferPrizeItem> backgroundItem;
  Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
  float fadeInDuration = 0.4f;
  float fadeOutDuration = 0.3f;
  Engine::Handle<DoubleUpTextAnimation> doubleUpText;
  Engine::Vector2 exitPortrait{0, 0}, exitLandscape{0, 0};
  Engine::Handle<Engine::RectTransform> exitTransform;
  Engine::Handle<Engine::RectTransform> panel;
  Engine::Vector2 panelLandscape{0, 0};

  Engine::UI::UIEvent<> OnHide;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  void UpdatePositions(SolitaireOrientation orientation);
  void SetDurabilityText(int amount);
  void OnDoubleUpUsed();
  void DurabilityTextAnimation(float initialValue, float targetValue, float duration);

  void CloseTapped();
  void UseTapped();

 private:
  Engine::Routine CountUpAfterDelay();

  BusListeners _listeners;
  std::optional<WinOfferItemState> _prize;
  bool _isDeck = false;
  float _durability = 0.0f;
  Engine::RoutineHandle _countUp;
  Engine::Sequence _fadeIn, _durabilitySequence, _fadeOut;
  float durabilityCountUpDuration = 0.6f;
  float durabilityBounceScale = 1.3f;
  float durabilityBounceDuration = 0.15f;
  float durabilityDelay = 0.5f;
  float closeButtonDelay = 2.0f;
};
