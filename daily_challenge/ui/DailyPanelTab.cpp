/*
 * Switches a tab's object on and off; the missions tab also chooses between its list and its empty
 * state and sees that its opening is reported.
 */
#include "daily_challenge/ui/DailyPanelTab.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "daily_challenge/ui/DailyChallengeCanvas.h"
#include "engine/runtime/GameObject.h"
#include "operations/QTrackEvents.h"

void DailyPanelTab::Init() {
  for (Engine::GameObject* o = GetGameObject()->Parent(); o && !_canvas; o = o->Parent()) {
    _canvas = o->GetComponent<DailyChallengeCanvas>();
  }
}

void DailyPanelTab::Show() {
  GetGameObject()->SetActive(true);
}

void DailyPanelTab::Hide() {
  GetGameObject()->SetActive(false);
}

void MissionTab::Show() {
  DailyPanelTab::Show();
  // Without a hasContent callback the tab is taken to have missions.
  const bool any = !hasContent || hasContent();
  if (contentRoot) { contentRoot->SetActive(any); }
  if (emptyState) { emptyState->SetActive(!any); }
  if (content) {
    content(true);
    return;
  }
  // Reached when no content is hosted; hosted content has returned above, so the opening is not
  // reported twice.
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DailyMissionPanelOpened);
  QTrackEvents::SendMissionPanelViewEvent();
}

void MissionTab::Hide() {
  // Hiding a tab that is already off does not tell the content a second time.
  if (content && GetGameObject()->ActiveSelf()) { content(false); }
  DailyPanelTab::Hide();
}

bool MissionTab::IsOpen() const {
  // The tab can be on while a parent is off, so the whole hierarchy is asked.
  return GetGameObject()->ActiveInHierarchy();
}
