/*
 * Puts a short text bar on the game screen when the message bus asks for it and reports back when
 * it is over. A play request goes straight to ShowInfo, while a resume request first waits its
 * turn in the main task queue. ShowInfo fades the bar in, holds it and fades it out; Finished then
 * hides it, tells the queue and brings back the special event timer. _showing and _showingType
 * remember the bar on screen, so that a request arriving early can close it properly.
 */
#include "daily_challenge/ui/DailyChallengeInfoBar.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/ui/DailyChallengeTexts.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using Events = SolitaireMessengerEvents;

void DailyChallengeInfoBar::DescribeReferences(Engine::References& refs) {
  refs.Required("bar", bar);
  refs.Required("infoText", infoText);
  refs.Required("group", group);
  refs.Required("backgroundImage", backgroundImage);
}

void DailyChallengeInfoBar::Awake() {
  _listeners.Add(Events::DailyChallengeInfoBarPlayShouldBeShown,
                 Callback<DateTime>(this, [this](DateTime date) { ShowPlayInfo(date); }));
  _listeners.Add(Events::DailyChallengeInfoBarResumeShouldBeShown,
                 Callback<DateTime>(this, [this](DateTime date) { ShowResumeInfo(date); }));
  _listeners.Add(Events::BackgroundCustomizationUpdateBackgroundType,
                 Callback<>(this, &DailyChallengeInfoBar::OnBackgroundUpdated));
  if (bar) { bar->SetActive(false); }
}

void DailyChallengeInfoBar::OnDestroy() {
  _listeners.RemoveAll();
}

void DailyChallengeInfoBar::ShowPlayInfo(const DateTime& date) {
  ShowInfo(date, InfoTpe::Play);
}

void DailyChallengeInfoBar::ShowResumeInfo(const DateTime& date) {
  SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue();
  if (!queue) {
    ShowInfo(date, InfoTpe::Resume);
    return;
  }
  // The date is copied into the action, because the caller's reference may be gone by the time the
  // queue runs it.
  queue->AddAction([this, life = Life(), date] {
    if (life->alive) { ShowInfo(date, InfoTpe::Resume); }
  });
}

void DailyChallengeInfoBar::OnBackgroundUpdated() {
  const BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator();
  // Without a coordinator the default colour is used.
  const bool themed = background && background->SelectedBackgroundType != BackgroundType::Default;
  if (backgroundImage) { backgroundImage->SetColor(themed ? themedBackgroundColor : defaultBackgroundColor); }
}

std::string DailyChallengeInfoBar::InfoText(const DateTime& date, InfoTpe infoType) {
  const char* term = infoType == InfoTpe::Play ? "DailyChallengeInfoBar_Play" : "DailyChallengeInfoBar_Resume";
  // Month, day and year are not padded: 1 July 2021 reads 7/1/2021.
  return DailyChallengeTexts::Term(term) + " " + std::to_string(date.Month()) + "/" + std::to_string(date.Day()) + "/" +
         std::to_string(date.Year());
}

void DailyChallengeInfoBar::ShowInfo(const DateTime& date, InfoTpe infoType) {
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeHideSpecialEventTimer);
  if (infoText) { infoText->SetText(InfoText(date, infoType)); }
  // A bar still on screen hands its own completion over before the new one starts.
  if (_showing) {
    // The old bar is finished with its own type, because the two types report to the queue
    // differently; _showingType may be overwritten only after that.
    _sequence.Kill();
    Finished(_showingType);
  }
  _showing = true;
  _showingType = infoType;
  if (bar) { bar->SetActive(true); }
  // With nothing to fade, the bar ends at once, so the queue is not left waiting for an animation.
  if (!group) {
    Finished(infoType);
    return;
  }
  group->SetAlpha(0);
  Engine::Sequence s = Engine::Tweens::NewSequence();
  s.Append(Engine::Tweens::Fade(*group, 1.0f, 0.3f));
  // With showDuration at 3, the bar takes 0.3 + 3 + 0.3 = 3.6 seconds before Finished runs.
  s.AppendInterval(showDuration);
  s.Append(Engine::Tweens::Fade(*group, 0.0f, 0.3f));
  s.AppendCallback([this, infoType] { Finished(infoType); });
  _sequence = static_cast<Engine::Tween>(s).SetLink(this);
}

void DailyChallengeInfoBar::Finished(InfoTpe infoType) {
  // Cleared before the queue is told: if that starts another bar right away, ShowInfo must not
  // finish this one again.
  _showing = false;
  if (bar) { bar->SetActive(false); }
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
    // A resume bar runs inside a queued action and completes it; a play bar was not queued here,
    // so it reports by task type.
    if (infoType == InfoTpe::Play) {
      queue->TaskCompleted(SolitaireTaskType::PlayInfoBar);
    } else {
      queue->CompleteActiveAction();
    }
  }
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  if (coordinator && coordinator->IsSpecialEventActive()) {
    SolitaireMessenger::Broadcast<>(Events::DailyChallengeShowSpecialEventTimer);
  }
}
