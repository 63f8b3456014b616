/*
 * Runs a mission's step as a timed toast. ShowNotification fills the texts, sets the bar to the
 * step before and starts Play, a single routine that does the rest frame by frame and ends the
 * queue's action last. Widths are in the units of the track, measured when the toast is shown.
 */
#include "customization/missions/DailyMissionProgressNotification.h"

#include "customization/missions/MissionProgressBar.h"
#include "engine/runtime/References.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

// GrowDelay and StaySeconds count from the start of the showing, so Play subtracts the time
// already spent: its waits are 0.5 − 0.4 = 0.1 s and 3.4 − 0.5 − 0.4 = 2.5 s. Keep both
// differences at 0 or more when changing them.
constexpr float GrowDelay = 0.5f;
constexpr float GrowSeconds = 0.4f;
constexpr float StaySeconds = 3.4f;

}  // namespace

void DailyMissionProgressNotification::DescribeReferences(Engine::References& refs) {
  MissionNotificationBase::DescribeReferences(refs);
  refs.Required("_progressText", _progressText);
  refs.Required("_progressContainer", _progressContainer);
  refs.Required("_progressMask", _progressMask);
}

float DailyMissionProgressNotification::TrackWidth() const {
  return _progressContainer ? _progressContainer->Size().x : _trackWidth;
}

void DailyMissionProgressNotification::SetFillWidth(float width) {
  _fillWidth = width;
  MissionProgressBar::SetWidth(_progressMask, width);
}

void DailyMissionProgressNotification::ShowNotification(const DailyMissionData& dailyMissionData) {
  // A stopped run never reaches its CompleteActiveAction, so only the run that replaces it ends
  // the action.
  if (_running.IsRunning()) { StopRoutine(_running); }
  Show(dailyMissionData);
  const DailyMissionProgress& progress = dailyMissionData.dailyMissionProgress;
  _progress = std::to_string(progress.currentStep) + " / " + std::to_string(progress.targetStep);
  SetLabel(_progressText, _progress);
  // Step 1 of 3 on a track 300 wide grows the fill from 0 to 100.
  const float from = MissionProgressBar::Fraction(progress.currentStep - 1, progress.targetStep) * TrackWidth();
  const float to = MissionProgressBar::Fraction(progress.currentStep, progress.targetStep) * TrackWidth();
  SetFillWidth(from);
  _running = StartRoutine(Play(from, to));
}

Engine::Routine DailyMissionProgressNotification::Play(float from, float to) {
  const float width = Width();
  co_yield Animate(SlideSeconds, [this, width](float t) { SetPositionX(-width * (1.0f - t)); });
  co_yield Engine::WaitForSeconds{GrowDelay - SlideSeconds};
  co_yield Animate(GrowSeconds, [this, from, to](float t) { SetFillWidth(from + (to - from) * t); });
  co_yield Engine::WaitForSeconds{StaySeconds - GrowDelay - GrowSeconds};
  co_yield Animate(SlideSeconds, [this, width](float t) { SetPositionX(-width * t); });
  Hide();
  CompleteActiveAction();
}
