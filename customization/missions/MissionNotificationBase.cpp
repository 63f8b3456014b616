/*
 * Gives the notifications their panel, text and movement. A derived class calls Show, drives
 * SetPositionX through Animate in its own routine, then calls Hide and CompleteActiveAction.
 * Position, text and showing state are also kept in fields, so they can be read even when no scene
 * objects are set.
 */
#include "customization/missions/MissionNotificationBase.h"

#include "core/bus/SolitaireTaskQueue.h"
#include "customization/DailyMissionCoordinator.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void MissionNotificationBase::DescribeReferences(Engine::References& refs) {
  refs.Required("_panel", _panel);
  refs.Required("_rectTransform", _rectTransform);
  refs.Required("_descriptionText", _descriptionText);
}

void MissionNotificationBase::Show(const DailyMissionData& mission) {
  DailyMissionCoordinator* coordinator = DailyMissionCoordinator::MainCoordinator();
  // Without a coordinator the untranslated key is shown.
  _description = coordinator ? coordinator->GetLocalizedDescription(mission.descriptionKey,
                                                                    mission.dailyMissionParameter.parameter)
                             : mission.descriptionKey;
  SetLabel(_descriptionText, _description);
  // Moved out of view before the panel is switched on, so it does not appear for a moment at its
  // old place.
  SetPositionX(-Width());
  _showing = true;
  if (_panel) { _panel->SetActive(true); }
}

void MissionNotificationBase::Hide() {
  _showing = false;
  if (_panel) { _panel->SetActive(false); }
}

float MissionNotificationBase::Width() const {
  return _rectTransform ? _rectTransform->Size().x : _width;
}

void MissionNotificationBase::SetPositionX(float x) {
  _positionX = x;
  if (_rectTransform) {
    Engine::Vector2 at = _rectTransform->AnchoredPosition();
    at.x = x;
    _rectTransform->SetAnchoredPosition(at);
  }
}

// Taken by value, `apply` lives in the routine between frames. With 0.4 s and frames of 0.15 s, t
// runs 0, 0.375, 0.75, 1; the clamp cuts the last 1.125. `seconds` must be above 0, or the loop is
// skipped and t stays at 0.
Engine::Routine MissionNotificationBase::Animate(float seconds, std::function<void(float)> apply) {
  float elapsed = 0.0f;
  apply(0.0f);
  while (elapsed < seconds) {
    co_yield Engine::NextFrame{};
    elapsed += Engine::Time::DeltaTime();
    apply(std::min(elapsed / seconds, 1.0f));
  }
}

void MissionNotificationBase::CompleteActiveAction() {
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->CompleteActiveAction(); }
}

void MissionNotificationBase::SetLabel(Engine::UI::Label* label, const std::string& text) {
  if (label) { label->SetText(text); }
}
