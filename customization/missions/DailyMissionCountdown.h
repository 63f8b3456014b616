#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

#include <chrono>
#include <string>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Label;
}
}  // namespace Engine

// The countdown above the mission list to the next mission day. While any mission of the day is
// open it shows "Time left: 5H 3M 9S"; once all are done, the completed timer with its "New missions
// in:" caption, and the list moves 40 units further down. While enabled it rewrites the visible
// text once a second. Without a list it keeps its last state.
class DailyMissionCountdown : public Engine::Component {
 public:
  static constexpr float OpenListTop = -104.0f;
  static constexpr float CompletedListTop = -144.0f;

  // Scene data.
  Engine::GameObject* _timer = nullptr;
  Engine::GameObject* _completedTimer = nullptr;
  Engine::UI::Label* _timerText = nullptr;
  Engine::UI::Label* _completedTimerText = nullptr;
  Engine::UI::Label* _completedTimerDescText = nullptr;
  Engine::RectTransform* _scrollerRectTransform = nullptr;

  DailyMissionCountdown() = default;
  DailyMissionCountdown(const DailyMissionCountdown& other);
  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Evaluate();

  bool IsMissionsCompleted() const { return _isMissionsCompleted; }
  // The text now shown: the timer's or the completed timer's.
  const std::string& VisibleText() const { return _visibleText; }
  float ListTopOffset() const { return _listTop; }

  // "5H 3M 9S" for 5 h 3 min 9 s (no leading zeros); negative spans read as 0.
  static std::string DurationText(std::chrono::seconds remaining);

 private:
  void RefreshText();
  Engine::Routine Tick();

  BusListeners _listeners;
  bool _isMissionsCompleted = false;
  bool _evaluated = false;
  std::string _visibleText;
  float _listTop = OpenListTop;
  Engine::RoutineHandle _ticking;
};
