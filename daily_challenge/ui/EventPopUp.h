#pragma once

#include "core/board/BusListeners.h"
#include "daily_challenge/ui/DailyChallengePopUpBase.h"
#include "engine/runtime/Handle.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

// The value names form the localisation terms of the pop-up's texts.
enum class EventPopUpType : int {
  DailyChallenge = 0,
  SpecialEvent = 1,
  EventOver = 2,
  NoInternet = 3,
  Customization = 4,
  Missions = 5
};

std::string_view EventPopUpTypeName(EventPopUpType type);

// The daily challenge's message pop-up. Its showing waits its turn in the pop-up action queue, so it
// never covers another pop-up; each of its buttons completes that action once.
class EventPopUp : public DailyChallengePopUpBase {
 public:
  // Scene references: one content block per type, in the order of the enumeration.
  std::array<Engine::GameObject*, 6> contents{};
  Engine::UI::Label* headerText = nullptr;
  Engine::UI::Label* contentText = nullptr;
  Engine::UI::Label* mainButtonText = nullptr;
  Engine::UI::Label* laterButtonText = nullptr;
  Engine::UI::Button* mainButton = nullptr;
  Engine::UI::Button* laterButton = nullptr;
  // The home screen's daily button, where the pop-up flies when it is put off.
  Engine::Handle<Engine::UI::Button> dailyButton;

  std::function<void()> primaryButtonAction;
  std::function<void()> secondaryButtonAction;
  EventPopUpType type = EventPopUpType::DailyChallenge;

  void DescribeReferences(Engine::References& refs) override;
  void Init() override;
  void OnDestroy() override;
  // What the next Show shows. The pop-up on screen, or a message still waiting for its turn, keeps
  // its own texts and buttons: the message is filled in when its turn comes.
  void SetEventType(EventPopUpType type, std::function<void()> primary, std::function<void()> secondary);
  void Show() override;
  void Hide() override;
  void HandleBackButton() override;
  // Flies the pop-up into the home screen's daily button; without one it stays and the callback
  // does not run.
  void HideToDailyButton(std::function<void()> callback);
  void PlayAnimation();
  // Called from a button's action: whoever the action hands over to ends the queue's turn, not
  // the press.
  void HandOverTurn() { _turnHandedOver = true; }

 private:
  // One sentence per paragraph, an empty line between two.
  static std::string ProcessContentText(std::string_view text);

  struct Message {
    EventPopUpType type = EventPopUpType::DailyChallenge;
    std::function<void()> primary, secondary;
  };
  void Fill(const Message& message);
  void ShowNow();
  void PressMain();
  void PressLater();
  // Ends the queue's turn held by a message that flew into the daily button.
  void EndFlightTurn();

  BusListeners _listeners;
  Engine::Tween _flySequence;
  // The queue's action this pop-up runs; a press completes it only while it is still the pop-up's.
  bool _actionActive = false;
  bool _turnHandedOver = false;
  bool _completeAfterFlight = false;
  Message _requested;
};
