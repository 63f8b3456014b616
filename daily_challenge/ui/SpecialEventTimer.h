#pragma once

#include "core/board/BusListeners.h"
#include "engine/math/Color.h"
#include "engine/runtime/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class RectTransform;
}
namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

// The strip on the game screen that counts down a running special event. It slides in from under
// its mask when asked (as a pop-up action, so it waits for any open pop-up) and slides away while
// the board's cards, the new-game menu or the split toolbar would lie under it.
class SpecialEventTimer : public Engine::Component {
 public:
  // Scene references.
  Engine::GameObject* mask = nullptr;
  Engine::RectTransform* strip = nullptr;
  Engine::UI::Label* countdownText = nullptr;
  Engine::UI::Image* backgroundImage = nullptr;
  Engine::Color defaultBackgroundColor{0.98f, 0.78f, 0.18f, 1};
  Engine::Color themedBackgroundColor{0.1f, 0.1f, 0.1f, 0.8f};

  bool isActive = false;
  bool isTempHided = false;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;
  void OnShow();
  void Show();
  void Hide();
  void TempHide(bool noAnimation);
  void TempShow();
  void UpdateTimer();
  void OnOverlap();
  void OnNewGameVisibilityChanged(bool state);
  void OnToolbarSplitStateChanged(bool state);
  void OnBackgroundUpdated();

 private:
  bool Overlaps() const;
  void Slide(float y, float seconds, bool completesAction);
  void FinishSlide();
  float StripHeight() const;
  Engine::Routine DelayedOrientationCheck();

  BusListeners _listeners;
  Engine::Tween _moveTweener;
  bool _newGameMenuOpen = false;
  // The running slide completes the queue's action when it ends, or when it is cut short.
  bool _slideCompletesAction = false;
  Engine::Color defaultTextColor{0.2f, 0.2f, 0.2f, 1};
};
