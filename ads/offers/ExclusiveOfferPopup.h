#pragma once

#include "ads/offers/ExclusiveOfferData.h"
#include "core/board/BusListeners.h"
#include "core/board/SolitaireOrientation.h"
#include "core/platform/IBackButtonHandler.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Button;
class Label;
class Image;
class CanvasGroup;
}  // namespace UI
}  // namespace Engine

class BackButtonHandler;
class CountdownText;
class RewardedAdButton;
class WinOfferPrizeItem;

// The between-games popup of one exclusive offer: its reward, the watch button with the videos
// watched and required, a countdown highlighted in its last 30 seconds, the last-chance look, and a
// close button shown only after a delay. Every way out posts "ShouldShowBannerAd" and completes the
// ExclusiveOffer task; a completed offer completes it only when the main screen has shown the
// reward arriving.
class ExclusiveOfferPopup : public Engine::Component, public IBackButtonHandler {
 public:
  ExclusiveOfferPopup() = default;
  ExclusiveOfferPopup(const ExclusiveOfferPopup& other);

  // Scene data.
  Engine::Handle<Engine::UI::Label> bestValueText;
  Engine::Handle<Engine::UI::Label> titleText;
  Engine::Handle<Engine::UI::Label> remainingTimeText;
  Engine::Handle<Engine::UI::Label> itemNameText;
  Engine::Handle<Engine::UI::Label> durabilityText;
  Engine::Handle<Engine::UI::Label> lastChanceText;
  Engine::Handle<CountdownText> countdown;
  Engine::Handle<RewardedAdButton> watchButton;
  Engine::Handle<Engine::UI::Button> closeButton;
  Engine::Handle<Engine::GameObject> shufflePicture;
  Engine::Handle<Engine::GameObject> hintPicture;
  Engine::Handle<Engine::GameObject> hintShufflePicture;
  Engine::Handle<WinOfferPrizeItem> deckItem;
  Engine::Handle<WinOfferPrizeItem> backgroundItem;
  Engine::Handle<Engine::RectTransform> panelParent;
  Engine::Handle<Engine::RectTransform> panel;
  Engine::Handle<Engine::RectTransform> watchTransform;
  Engine::Vector2 watchExpandedPosition{0, 0};
  Engine::Vector2 watchNormalPosition{0, 0};
  float topPadding = 0.0f;
  Engine::Handle<Engine::GameObject> normalKing;
  Engine::Handle<Engine::GameObject> lastChanceKing;
  Engine::Handle<Engine::GameObject> ribbon;
  Engine::Handle<Engine::UI::Image> tint;
  float tintAlpha = 0.8f;
  Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
  float fadeInDuration = 0.3f;
  float fadeOutDuration = 0.3f;
  Engine::Handle<BackButtonHandler> backButtonHandler;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show(const OfferProgressPtr& progress);
  void UpdateLastChance();
  void UpdateAdButtonText();
  void UpdateRemainingText();
  void SetPanelTopPadding();
  void FadeIn();
  void Hide(std::function<void()> callback);
  void HideToButton(std::function<void()> callback);
  void HandleBackButton() override;

  void WatchTapped();
  void CloseTapped();
  const OfferProgressPtr& Progress() const { return _progress; }
  bool IsOpen() const;

 private:
  void OnProgressesUpdated();
  void OnRewardedAdStateChanged();
  void LastChanceCheck();
  void Dismiss();
  void PostAccessories(bool aidsOffer);
  static void CompleteTask();
  void StopAnimations();

  BusListeners _listeners;
  OfferProgressPtr _progress;
  Engine::Sequence _fadeIn, _fadeOut, _fly;
  int _clockListener = 0;
  int _clockViewer = 0;
  bool _registeredBack = false;
  bool _highlighted = false;
  Engine::Color highlightColor = Engine::Color::FromBytes(255, 90, 70);
  float scaleUpDuration = 0.4f;
};
