#pragma once

#include "customization/missions/MissionNotificationBase.h"

// The toast that slides in at the bottom of the game screen when a mission moves on a step: the
// mission text, "current / target", and a bar whose fill grows from the step before to this one.
// Shown only as an action of the popup queue; it ends that action when it has slid out, 3.8 s after
// it was shown.
class DailyMissionProgressNotification : public MissionNotificationBase {
 public:
  // Scene data.
  Engine::UI::Label* _progressText = nullptr;
  Engine::RectTransform* _progressContainer = nullptr;
  Engine::RectTransform* _progressMask = nullptr;
  // The track's width when there is no track rectangle.
  float _trackWidth = 300.0f;

  DailyMissionProgressNotification() = default;
  DailyMissionProgressNotification(const DailyMissionProgressNotification& other) = default;
  void DescribeReferences(Engine::References& refs) override;

  void ShowNotification(const DailyMissionData& dailyMissionData);

  const std::string& ProgressText() const { return _progress; }
  float FillWidth() const { return _fillWidth; }
  float TrackWidth() const;

 private:
  void SetFillWidth(float width);
  Engine::Routine Play(float from, float to);

  std::string _progress;
  float _fillWidth = 0.0f;
  Engine::RoutineHandle _running;
};
