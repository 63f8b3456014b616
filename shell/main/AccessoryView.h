#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Sequence.h"
#include "ui/AccessoryBadge.h"

#include <functional>
#include <string>

namespace Engine {
class RectTransform;
}
namespace Engine::UI {
class CanvasGroup;
class Label;
}  // namespace Engine::UI

enum class OfferType : int;
struct DailyMissionReward;

// The badge on a toolbar button: the hints or shuffles left (read from the supply when the badge is
// made, so a fresh install stores its starting amounts), or the Settings button's mark for new decks
// and backgrounds. A reward of an offer or a daily mission plays on the badge it belongs to: a "+ N"
// rising from the hint or shuffle badge while the number counts up, or the deck or background picture
// fading in over the Settings button; the sender's action runs when that animation ends.
class AccessoryView : public AccessoryBadge {
 public:
  // Scene data.
  Engine::Handle<Engine::UI::Label> _remainingAmountText;
  Engine::Handle<Engine::GameObject> _settingsIcon;
  Engine::Handle<Engine::UI::Label> _increaseText;
  Engine::Handle<Engine::RectTransform> _toolbarRect;
  Engine::Handle<Engine::GameObject> _accessoryParent;
  float _fadeDuration = 0.4f;
  Engine::Handle<Engine::GameObject> _customizationParent;
  Engine::Handle<Engine::UI::CanvasGroup> _customizationGroup;
  Engine::Handle<Engine::GameObject> _deckObject;
  Engine::Handle<Engine::GameObject> _backgroundObject;

  AccessoryView() = default;
  AccessoryView(const AccessoryView& other);

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnRemainingAmountUpdated(int amount);
  void OnCustomizationNewAmountDidChange();
  void OnExclusiveOfferAccessoryUpdated(OfferType type, std::string key, int amount, std::function<void()> done);
  void OnDailyMissionAccessoryUpdated(DailyMissionReward reward, std::function<void()> done);
  void PlayTextIncreaseAnimation(int actual, int increase, std::function<void()> done);
  void PlayItemIncreaseAnimation(OfferType type, int amount, std::function<void()> done);
  // A deck or background picture on a narrow toolbar covers the special-event timer.
  bool IsSpecialEventTimerOverlapping(OfferType type) const;

  float _increaseDuration = 0.8f;
  float _increaseHeight = 60.0f;
  float _fadeDelay = 0.4f;
  float _parentTargetScaleUp = 1.3f;
  float _parentScaleDuration = 0.15f;
  float _customizationFadeInDuration = 0.3f;
  float _customizationShowDuration = 1.2f;

  void Dispatch(const std::string& key, OfferType itemType, int amount, std::function<void()> done);

  BusListeners _listeners;
  Engine::Sequence _textSequence;
  Engine::Sequence _customizationSequence;
};
