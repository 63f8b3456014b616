/*
 * Shows the button that opens the missions panel, with a badge for rewards waiting to be
 * collected. Awake wires the tap and the bus message, and Refresh then recomputes everything from
 * the coordinator's current list, so no state is carried from one update to the next.
 */
#include "customization/missions/DailyMissionButton.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/DailyMissionCoordinator.h"
#include "customization/missions/DailyMissionPanel.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <algorithm>

// A copy listens for itself.
DailyMissionButton::DailyMissionButton(const DailyMissionButton& other)
    : Engine::Component(other),
      _content(other._content),
      _button(other._button),
      _badge(other._badge),
      _badgeText(other._badgeText) {}

void DailyMissionButton::DescribeReferences(Engine::References& refs) {
  refs.Required("_content", _content);
  refs.Required("_button", _button);
  refs.Required("_badge", _badge);
  refs.Required("_badgeText", _badgeText);
}

void DailyMissionButton::Awake() {
  if (_button) {
    _button->OnClick().AddListener([] {
      // Looked up at each tap, so the panel need not exist when the button wakes.
      if (DailyMissionPanel* panel = DailyMissionPanel::MainPanel()) { panel->Open(); }
    });
  }
  _listeners.Add(SolitaireMessengerEvents::DailyMissionCurrentMissionsUpdated,
                 Callback<>(this, &DailyMissionButton::Refresh));
  // Catches a list that was published before this button began to listen.
  Refresh();
}

void DailyMissionButton::OnDestroy() {
  // The callbacks are bound to this object, so they must be gone before it is.
  _listeners.RemoveAll();
}

int DailyMissionButton::CountCollectable() {
  DailyMissionCoordinator* coordinator = DailyMissionCoordinator::MainCoordinator();
  const std::vector<DailyMissionData>* missions = coordinator ? coordinator->CurrentDailyMissions() : nullptr;
  if (!missions) { return 0; }
  return static_cast<int>(std::count_if(missions->begin(), missions->end(), [](const DailyMissionData& mission) {
    // Of three missions, two complete and one of those already collected, the count is 1.
    return mission.IsComplete() && !mission.isRewardCollected;
  }));
}

void DailyMissionButton::Refresh() {
  DailyMissionCoordinator* coordinator = DailyMissionCoordinator::MainCoordinator();
  const bool listed =
      coordinator && coordinator->CurrentDailyMissions() && !coordinator->CurrentDailyMissions()->empty();
  if (_content) { _content->SetActive(listed); }
  _collectable = CountCollectable();
  if (_badge) { _badge->SetActive(_collectable > 0); }
  if (_badgeText) { _badgeText->SetText(std::to_string(_collectable)); }
}
