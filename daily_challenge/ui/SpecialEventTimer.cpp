#include "daily_challenge/ui/SpecialEventTimer.h"

#include "core/board/Board.h"
#include "core/board/SolitaireOrientation.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/log/Logger.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "daily_challenge/CalendarUtils.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/ui/DailyChallengeTexts.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using Events = SolitaireMessengerEvents;

namespace {

void CompleteAction() {
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->CompleteActiveAction(); }
}

std::chrono::seconds Remaining() {
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  return coordinator ? coordinator->SpecialEventRemainingToEndDateTime() : std::chrono::seconds(0);
}

}  // namespace

void SpecialEventTimer::Awake() {
  Hide();
  _listeners.Add(Events::DailyChallengeShowSpecialEventTimer, Callback<>(this, &SpecialEventTimer::OnShow));
  _listeners.Add(Events::DailyChallengeHideSpecialEventTimer, Callback<>(this, &SpecialEventTimer::Hide));
  _listeners.Add(Events::DailyChallengeSpecialEventTimerUpdate, Callback<>(this, &SpecialEventTimer::UpdateTimer));
  _listeners.Add(Events::CardTargetAnimationDidFinish, Callback<>(this, &SpecialEventTimer::OnOverlap));
  _listeners.Add(Events::OrientationChanged, Callback<SolitaireOrientation>(this, [this](SolitaireOrientation) {
                   StartRoutine(DelayedOrientationCheck());
                 }));
  _listeners.Add(Events::BackgroundCustomizationUpdateBackgroundType,
                 Callback<>(this, &SpecialEventTimer::OnBackgroundUpdated));
  _listeners.Add(Events::NewGameMenuVisibilityChanged, Callback<bool>(this, [this](bool open) {
                   _newGameMenuOpen = open;
                   OnNewGameVisibilityChanged(open);
                 }));
  _listeners.Add(Events::ExclusiveOfferAccessoryOverlapWithTimer,
                 Callback<bool>(this, [this](bool overlaps) { OnNewGameVisibilityChanged(overlaps); }));
  _listeners.Add(Events::ToolbarSplitStateChanged,
                 Callback<bool>(this, [this](bool split) { OnToolbarSplitStateChanged(split); }));
}

void SpecialEventTimer::OnDestroy() {
  _listeners.RemoveAll();
}

Engine::Routine SpecialEventTimer::DelayedOrientationCheck() {
  co_yield Engine::NextFrame{};
  OnOverlap();
}

float SpecialEventTimer::StripHeight() const {
  return strip ? strip->GetRect().height : 0.0f;
}

bool SpecialEventTimer::Overlaps() const {
  const Board* board = Board::MainBoard();
  return board && board->CheckTimerOverlap();
}

void SpecialEventTimer::OnShow() {
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
    queue->AddAction([this, life = Life()] {
      if (life->alive) {
        Show();
      } else {
        CompleteAction();
      }
    });
  } else {
    Show();
  }
}

void SpecialEventTimer::FinishSlide() {
  // Cutting a slide short still runs its end, so a waiting pop-up action is completed.
  const bool completes = _slideCompletesAction;
  _slideCompletesAction = false;
  _moveTweener.Kill();
  if (completes) { CompleteAction(); }
}

void SpecialEventTimer::Slide(float y, float seconds, bool completesAction) {
  FinishSlide();
  if (!strip) {
    if (completesAction) { CompleteAction(); }
    return;
  }
  _slideCompletesAction = completesAction;
  _moveTweener = Engine::Tweens::AnchorPos(*strip, {0, y}, seconds).SetLink(this).OnComplete([this] {
    const bool completes = _slideCompletesAction;
    _slideCompletesAction = false;
    if (completes) { CompleteAction(); }
  });
}

void SpecialEventTimer::Show() {
  if (Remaining().count() <= 0) {
    CompleteAction();
    Hide();
    Logger::Info("Special Event Timer Negative Remaining Time");
    return;
  }
  UpdateTimer();
  if (mask) { mask->SetActive(true); }
  isActive = true;
  if (Overlaps() || _newGameMenuOpen) {
    TempHide(false);
    CompleteAction();
    return;
  }
  isTempHided = false;
  FinishSlide();
  Slide(0, 0.5f, true);
}

void SpecialEventTimer::Hide() {
  if (mask) { mask->SetActive(false); }
  isActive = false;
  isTempHided = false;
  FinishSlide();
  if (strip) { strip->SetAnchoredPosition({0, -StripHeight()}); }
}

void SpecialEventTimer::TempHide(bool noAnimation) {
  isTempHided = true;
  Slide(-StripHeight(), noAnimation ? 0.0f : 0.5f, false);
}

void SpecialEventTimer::TempShow() {
  isTempHided = false;
  Slide(0, 0.5f, false);
}

void SpecialEventTimer::OnOverlap() {
  if (!isActive) { return; }
  if (Overlaps()) {
    TempHide(false);
  } else if (isTempHided) {
    TempShow();
  }
}

void SpecialEventTimer::OnNewGameVisibilityChanged(bool state) {
  if (!isActive) { return; }
  if (state) {
    TempHide(true);
  } else if (!Overlaps()) {
    TempShow();
  }
}

void SpecialEventTimer::OnToolbarSplitStateChanged(bool state) {
  if (state) { TempHide(true); }
}

void SpecialEventTimer::UpdateTimer() {
  const std::chrono::seconds remaining = Remaining();
  if (remaining.count() < 0) {
    Hide();
    Logger::Info("Special Event Timer Negative Remaining Time");
    return;
  }
  if (countdownText) { countdownText->SetText(DailyChallengeTexts::EventEndsIn(remaining)); }
}

void SpecialEventTimer::OnBackgroundUpdated() {
  const BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator();
  const bool themed = background && background->SelectedBackgroundType != BackgroundType::Default;
  if (backgroundImage) { backgroundImage->SetColor(themed ? themedBackgroundColor : defaultBackgroundColor); }
  if (countdownText) { countdownText->SetColor(themed ? Engine::Color::White() : defaultTextColor); }
}
