/*
 * Plays a timed banner for a running special event and then hands control back through a callback.
 * SetPopUpState asks ShouldShowPopUp whether this event's start second differs from the stored
 * one, stores it, and runs a single fade sequence. When nothing is to be shown the callback runs
 * at once, so a caller can hang its next step on it either way. Timer messages refresh the
 * countdown while the banner is visible.
 */
#include "daily_challenge/ui/CalendarEventActivePopUp.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "daily_challenge/CalendarUtils.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/DailyChallengePersistentStore.h"
#include "daily_challenge/ui/DailyChallengeTexts.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cctype>

void CalendarEventActivePopUp::Awake() {
  if (headerText) {
    std::string header = DailyChallengeTexts::Term("DailyChallengeEventPopUpHeader_SpecialEvent");
    // The parameter is unsigned char because toupper is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(header.begin(), header.end(), header.begin(), [](unsigned char c) { return std::toupper(c); });
    headerText->SetText(header);
  }
  if (contentText) { contentText->SetText(DailyChallengeTexts::Term("DailyChallengeEventActivePopUp_Content")); }
  _listeners.Add(SolitaireMessengerEvents::DailyChallengeSpecialEventTimerUpdate, Callback<>(this, [this] {
                   if (popUpObject && popUpObject->ActiveInHierarchy()) { UpdateRemainingText(); }
                 }));
}

void CalendarEventActivePopUp::OnDestroy() {
  _listeners.RemoveAll();
}

bool CalendarEventActivePopUp::ShouldShowPopUp() const {
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  return coordinator && coordinator->SpecialEventStartTimeStamp !=
                            DailyChallengePersistentStore::GetLastEventPopUpShowedSpecialEventTimeStamp();
}

void CalendarEventActivePopUp::UpdateRemainingText() {
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  if (!countdownText || !coordinator) { return; }
  countdownText->SetText(DailyChallengeTexts::EventEndsIn(coordinator->SpecialEventRemainingToEndDateTime()));
}

void CalendarEventActivePopUp::HideNow() {
  if (tintImage) { tintImage->GetGameObject()->SetActive(false); }
  if (popUpObject) { popUpObject->SetActive(false); }
}

void CalendarEventActivePopUp::SetPopUpState(bool show, std::function<void()> callback) {
  // The caller's wish alone is not enough: an event whose start second is already stored stays
  // hidden, and the callback still runs.
  if (!(ShouldShowPopUp() && show)) {
    HideNow();
    if (callback) { callback(); }
    return;
  }
  _sequence.Kill();
  // No null check is needed here, because ShouldShowPopUp has just returned true and does so only
  // with a coordinator.
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  // Stored when the banner starts rather than when it ends, so a banner cut short is not shown
  // again for the same event.
  DailyChallengePersistentStore::SetLastEventPopUpShowedSpecialEventTimeStamp(
      static_cast<int>(coordinator->SpecialEventStartTimeStamp));
  // Same colour as the tint with alpha 0, so the fades change only the opacity.
  Engine::Color clear = tintColor;
  clear.a = 0;
  if (tintImage) {
    tintImage->SetColor(clear);
    tintImage->GetGameObject()->SetActive(true);
  }
  if (popUpObject) { popUpObject->SetActive(true); }
  if (group) { group->SetAlpha(0); }
  // Fills in the countdown now; otherwise the label would keep its old text until the next timer
  // message.
  UpdateRemainingText();
  Engine::Sequence s = Engine::Tweens::NewSequence();
  // The steps add up to 5.25 seconds: 0.75 waiting, 0.5 fading in, 3.5 held and 0.5 fading out,
  // with the tint moving alongside the group.
  s.AppendInterval(0.75f);
  if (group) { s.Append(Engine::Tweens::Fade(*group, 1.0f, 0.5f)); }
  if (tintImage) { s.Join(Engine::Tweens::ColorTo(*tintImage, tintColor, 0.5f)); }
  s.AppendInterval(3.5f);
  if (group) { s.Append(Engine::Tweens::Fade(*group, 0.0f, 0.5f)); }
  if (tintImage) { s.Join(Engine::Tweens::ColorTo(*tintImage, clear, 0.5f)); }
  _playing = true;
  s.AppendCallback([this, callback] {
    // The flag is cleared and the banner hidden before the callback, so the caller's next step
    // finds IsPlaying false.
    _playing = false;
    HideNow();
    if (callback) { callback(); }
  });
  _sequence = static_cast<Engine::Tween>(s).SetLink(this);
}
