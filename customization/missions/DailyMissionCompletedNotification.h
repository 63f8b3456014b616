#pragma once

#include "customization/missions/MissionNotificationBase.h"

namespace Engine::UI {
class Button;
}

// The banner that slides in when a mission is complete, with its own collect button. Shown only as
// an action of the popup queue, which it ends exactly once: left alone, when it has slid out 5.8 s
// after it was shown; collected, once the badge of the last reward has played (at once when the
// mission has no reward or no badge listens).
class DailyMissionCompletedNotification : public MissionNotificationBase {
 public:
  // Scene data.
  Engine::UI::Label* _completedText = nullptr;
  Engine::UI::Button* _collectButton = nullptr;
  Engine::UI::Label* _collectButtonText = nullptr;

  DailyMissionCompletedNotification() = default;
  DailyMissionCompletedNotification(const DailyMissionCompletedNotification& other);
  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;

  void ShowNotification(const DailyMissionData& dailyMissionData);
  void OnCollectButtonTapped();

  bool IsCollectable() const { return _collectable; }

 private:
  void SetCollectable(bool collectable);
  Engine::Routine SlideIn();
  Engine::Routine Dismiss();
  Engine::Routine Collect();

  Engine::RoutineHandle _slideIn;
  Engine::RoutineHandle _dismissTweener;
  bool _collectButtonTapped = false;
  bool _collectable = false;
  DailyMissionData _dailyMissionData;
};
