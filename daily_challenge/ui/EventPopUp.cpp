/*
 * Shows one reusable pop-up for several kinds of message, one at a time through the main task
 * queue. SetEventType stores a request, Show queues a copy of it, and when its turn comes Fill
 * sets the texts and buttons before ShowNow opens the pop-up. The message holds the queue until a
 * button is pressed; if the press sends the pop-up flying to the daily button, it holds on until
 * the flight ends or Hide cuts it short. _actionActive and _completeAfterFlight record who still
 * has to give the turn back.
 */
#include "daily_challenge/ui/EventPopUp.h"

#include "core/board/SolitaireOrientation.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "daily_challenge/CalendarUtils.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "daily_challenge/ui/DailyChallengeCanvas.h"
#include "daily_challenge/ui/DailyChallengeTexts.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>
#include <utility>

// The names are also the endings of localisation terms, so SpecialEvent leads to
// DailyChallengeEventPopUpHeader_SpecialEvent. Renaming one here loses its texts.
std::string_view EventPopUpTypeName(EventPopUpType type) {
  switch (type) {
    case EventPopUpType::DailyChallenge:
      return "DailyChallenge";
    case EventPopUpType::SpecialEvent:
      return "SpecialEvent";
    case EventPopUpType::EventOver:
      return "EventOver";
    case EventPopUpType::NoInternet:
      return "NoInternet";
    case EventPopUpType::Customization:
      return "Customization";
    case EventPopUpType::Missions:
      return "Missions";
  }
  throw std::out_of_range("type");
}

void EventPopUp::DescribeReferences(Engine::References& refs) {
  refs.Required("headerText", headerText);
  refs.Required("contentText", contentText);
  refs.Required("mainButtonText", mainButtonText);
  refs.Required("laterButtonText", laterButtonText);
  refs.Required("mainButton", mainButton);
  refs.Required("laterButton", laterButton);
  refs.Required("dailyButton", dailyButton);
  refs.Optional("primaryButtonAction", primaryButtonAction);
  refs.Optional("secondaryButtonAction", secondaryButtonAction);
}

void EventPopUp::Init() {
  DailyChallengePopUpBase::Init();
  if (laterButtonText) { laterButtonText->SetText(DailyChallengeTexts::Term("Later")); }
  // Cleared first, so that a repeated Init does not leave the listener registered twice.
  _listeners.RemoveAll();
  _listeners.Add(SolitaireMessengerEvents::OrientationChanged,
                 Callback<SolitaireOrientation>(this, [this](SolitaireOrientation) {
                   // A rotation during the entrance animation takes the pop-up straight to full
                   // size and opacity.
                   if (IsActiveAndEnabled()) { KillAnimation(); }
                 }));
}

void EventPopUp::OnDestroy() {
  _listeners.RemoveAll();
}

// Leaves a blank line between sentences: the two sentences "A." and "B." become "A.\n\nB.\n".
std::string EventPopUp::ProcessContentText(std::string_view text) {
  std::string out;
  const std::vector<std::string> sentences = CalendarUtils::GetSentences(text);
  for (std::size_t i = 0; i < sentences.size(); ++i) {
    if (i > 0) { out += "\n"; }
    out += sentences[i] + "\n";
  }
  return out;
}

// Stores the request without touching the pop-up on screen. It has to be called before Show, which
// copies whatever is stored at that moment.
void EventPopUp::SetEventType(EventPopUpType newType, std::function<void()> primary, std::function<void()> secondary) {
  EventPopUpTypeName(newType);  // a value outside the enumeration is refused at once
  _requested = Message{newType, std::move(primary), std::move(secondary)};
}

void EventPopUp::Fill(const Message& message) {
  const EventPopUpType newType = message.type;
  const std::string name(EventPopUpTypeName(newType));
  if (headerText) { headerText->SetText(DailyChallengeTexts::Term("DailyChallengeEventPopUpHeader_" + name)); }
  if (contentText) {
    contentText->SetText(ProcessContentText(DailyChallengeTexts::Term("DailyChallengeEventPopUpContent_" + name)));
  }
  type = newType;
  primaryButtonAction = message.primary;
  secondaryButtonAction = message.secondary;
  for (Engine::GameObject* content : contents) {
    if (content) { content->SetActive(false); }
  }
  std::string mainTerm = "Okay";
  bool later = false;
  switch (type) {
    case EventPopUpType::DailyChallenge:
      mainTerm = "Play", later = true;
      break;
    case EventPopUpType::SpecialEvent:
      // A special event offers a choice only if it came with a secondary action; without one it is
      // a plain notice with a single button.
      later = static_cast<bool>(secondaryButtonAction);
      mainTerm = later ? "Play" : "Okay";
      break;
    case EventPopUpType::EventOver:
    case EventPopUpType::NoInternet:
      break;
    case EventPopUpType::Customization:
      mainTerm = "TryNow", later = true;
      break;
    case EventPopUpType::Missions:
      mainTerm = "TryNow";
      break;
  }
  if (mainButtonText) { mainButtonText->SetText(DailyChallengeTexts::Term(mainTerm)); }
  if (laterButton) { laterButton->GetGameObject()->SetActive(later); }
  // The type's number is the index, so contents must keep the order of the enumeration.
  if (Engine::GameObject* content = contents[static_cast<std::size_t>(type)]) { content->SetActive(true); }
}

// One pop-up serves every message: a message that waits its turn keeps what it was asked with, so a
// message asked for meanwhile neither changes the one on screen nor shows in its place.
void EventPopUp::Show() {
  const Message message = _requested;
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
    queue->AddAction([this, life = Life(), message] {
      // If the pop-up was destroyed while waiting, the action is still completed, or the messages
      // behind it would be stuck.
      if (!life->alive) {
        if (SolitaireTaskQueue* q = SolitaireTaskQueue::MainTaskQueue()) { q->CompleteActiveAction(); }
        return;
      }
      Fill(message);
      ShowNow();
    });
  } else {
    Fill(message);
    ShowNow();
  }
}

void EventPopUp::ShowNow() {
  _actionActive = true;
  DailyChallengePopUpBase::Show();
  PlayAnimation();
  if (mainButton) {
    // The same buttons serve each message; without the removal, one press would run once for each
    // time the pop-up was shown.
    mainButton->OnClick().RemoveAllListeners();
    mainButton->OnClick().AddListener([this] { PressMain(); });
  }
  if (laterButton) {
    laterButton->OnClick().RemoveAllListeners();
    laterButton->OnClick().AddListener([this] { PressLater(); });
  }
  RegisterBack();
}

void EventPopUp::PressMain() {
  // The flag is taken and cleared before the action runs, so a second press cannot complete the
  // queue's action again.
  const bool ownsAction = _actionActive;
  _actionActive = false;
  _turnHandedOver = false;
  if (primaryButtonAction) {
    // Runs a copy, because the action may refill the pop-up and so replace the stored function
    // while it is still running.
    auto action = primaryButtonAction;
    action();
  }
  // If _turnHandedOver was set while the action ran, the turn is no longer this press's to
  // complete.
  if (ownsAction && !_turnHandedOver) {
    if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->CompleteActiveAction(); }
  }
}

void EventPopUp::PressLater() {
  const bool ownsAction = _actionActive;
  _actionActive = false;
  if (secondaryButtonAction) {
    auto action = secondaryButtonAction;
    action();
  }
  if (ownsAction) {
    // A message flying into the daily button stands until it gets there: the next one waits.
    if (_flySequence.IsActive()) {
      _completeAfterFlight = true;
    } else if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
      queue->CompleteActiveAction();
    }
  }
}

void EventPopUp::EndFlightTurn() {
  // Reads and clears the flag in one step, so the turn is given back once, whether the flight
  // lands or Hide stops it first.
  if (!std::exchange(_completeAfterFlight, false)) { return; }
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->CompleteActiveAction(); }
}

void EventPopUp::Hide() {
  DailyChallengePopUpBase::Hide();
  // A stopped flight does not reach its closing callback, so EndFlightTurn below gives back the
  // turn it was holding.
  _flySequence.Kill();
  UnregisterBack();
  EndFlightTurn();
}

void EventPopUp::HandleBackButton() {
  // The missions message ignores the back button and has to be answered with its main button.
  if (type == EventPopUpType::Missions) { return; }
  // Back means "later" where that choice is visible and has an action; otherwise it presses the
  // main button.
  if (secondaryButtonAction && laterButton && laterButton->GetGameObject()->ActiveSelf()) {
    laterButton->Click();
  } else if (mainButton) {
    mainButton->Click();
  }
}

void EventPopUp::PlayAnimation() {
  PlayFadeInAnimation(1.0f);
}

void EventPopUp::HideToDailyButton(std::function<void()> callback) {
  // Done before the flight, so that back cannot press a button of a pop-up already leaving.
  UnregisterBack();
  Engine::UI::Button* button = dailyButton.Get();
  auto* rect = GetGameObject()->GetComponent<Engine::RectTransform>();
  if (!button || !rect) { return; }
  auto* target = button->GetGameObject()->GetComponent<Engine::RectTransform>();
  if (!target) { return; }
  // The button's centre in this pop-up's parent space.
  const Engine::Rect from = rect->WorldRect();
  const Engine::Rect to = target->WorldRect();
  // Moves by the distance between the two centres. With the pop-up's centre at (0, 0) and a 100 by
  // 100 button whose corner is at (300, -400), the button's centre is (350, -350), so the position
  // shifts by that much.
  const Engine::Vector2 destination =
      rect->AnchoredPosition() + Engine::Vector2{to.x + to.width / 2 - (from.x + from.width / 2),
                                                 to.y + to.height / 2 - (from.y + from.height / 2)};
  _flySequence.Kill();
  Engine::UI::Image* tint = TintImage;
  Engine::Sequence sequence = Engine::Tweens::NewSequence();
  sequence.Append(Engine::Tweens::AnchorPos(*rect, destination, 0.5f));
  sequence.Join(Engine::Tweens::Scale(*GetTransform(), 0.1f, 0.5f));
  if (_group) { sequence.Join(Engine::Tweens::Fade(*_group, 0.5f, 0.5f)); }
  if (tint) {
    Engine::Color clear = tint->GetColor();
    clear.a = 0;
    // Starts at 0.3 and lasts 0.2, so the tint is clear at 0.5, just as the flight ends.
    sequence.Insert(0.3f, Engine::Tweens::ColorTo(*tint, clear, 0.2f));
  }
  // Closes the pop-up itself instead of calling Hide. The turn is given back last, so the next
  // message cannot open before this one is switched off and the callback has run.
  sequence.AppendCallback([this, tint, callback] {
    if (tint) { tint->GetGameObject()->SetActive(false); }
    GetGameObject()->SetActive(false);
    DailyChallengeManager::Instance().SetIsDailyButtonNotificationAvailable(true);
    if (_canvas) { _canvas->CheckBannerStatus(); }
    if (callback) { callback(); }
    EndFlightTurn();
  });
  _flySequence = static_cast<Engine::Tween>(sequence).SetLink(this);
}
