#pragma once

#include "daily_challenge/ui/RuzaruviDayState.h"
#include "engine/math/Color.h"
#include "engine/runtime/Component.h"
#include "sdk/foundation/util/DateTime.h"

#include <functional>

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

// One glow image of the calendar's glow layer, lit under an event-playable cell.
class RuzaruviDayViewGlow : public Engine::Component {
 public:
  void DescribeReferences(Engine::References& refs) override;
  Engine::GameObject* glowImage = nullptr;

  void SetState(bool on);
};

// A day cell of the month grid: its number and the marks of its state.
class RuzaruviDayView : public Engine::Component {
 public:
  void DescribeReferences(Engine::References& refs) override;
  using DateTime = Qavix::Core::Util::DateTime;

  Engine::UI::Label* dayText = nullptr;
  Engine::GameObject* playableSelectedImage = nullptr;
  Engine::GameObject* unplayableSelectedImage = nullptr;
  Engine::GameObject* playableImage = nullptr;
  Engine::GameObject* unplayableImage = nullptr;
  Engine::GameObject* completedImage = nullptr;
  Engine::GameObject* eventPlayableSelectedImage = nullptr;
  Engine::Color disabledTextColor{0.75f, 0.75f, 0.75f, 1};
  Engine::Color normalTextColor{0.2f, 0.2f, 0.2f, 1};
  Engine::Color selectedTextColor{1, 1, 1, 1};
  Engine::UI::Button* button = nullptr;

  DateTime Date;

  // Sets the date and the number, shown when enabled; then clears the marks.
  void Init(bool isEnabled, const DateTime& date);
  void SetDayState(RuzaruviDayState state);
  void SetSelectionAction(std::function<void()> action);
  void SetSelected(bool selected) { isSelected = selected; }
  void SetGlow(RuzaruviDayViewGlow* glow) { _glow = glow; }
  void Clear();
  RuzaruviDayState State() const { return _state; }
  bool IsEnabledCell() const { return _enabled; }

 private:
  RuzaruviDayViewGlow* _glow = nullptr;
  RuzaruviDayState _state = RuzaruviDayState::NotAvailable;
  bool _enabled = false;
  bool isSelected = false;
};
