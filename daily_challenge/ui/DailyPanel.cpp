/*
 * Runs the daily panel: two tabs of which one shows at a time, chosen by a pair of segment
 * buttons. Init wires the buttons, Show opens the left tab, and each later tap goes through
 * SegmentedViewTapped, which switches the tabs and repaints the segments. While the panel is open
 * the main canvas is hidden and the back button is registered; Hide undoes both.
 */
#include "daily_challenge/ui/DailyPanel.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/MonthIdHelper.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "daily_challenge/ui/DailyChallengeCanvas.h"
#include "daily_challenge/ui/DailyPanelTab.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void DailyPanel::DescribeReferences(Engine::References& refs) {
  refs.Required("calendarTab", calendarTab);
  refs.Required("missionTab", missionTab);
  refs.Required("backButton", backButton);
  refs.Required("helpButton", helpButton);
  refs.Required("leftSegment", leftSegment);
  refs.Required("rightSegment", rightSegment);
}

// Call it once for a panel: the listeners are added without removing earlier ones, so a second
// call would make each tap act twice.
void DailyPanel::Init() {
  DailyChallengePanelBase::Init();
  if (calendarTab) { calendarTab->Init(); }
  if (missionTab) { missionTab->Init(); }
  if (leftSegment) {
    leftSegment->OnClick().AddListener([this] { SegmentedViewTapped(0); });
  }
  if (rightSegment) {
    rightSegment->OnClick().AddListener([this] { SegmentedViewTapped(1); });
  }
  if (backButton) {
    backButton->OnClick().AddListener([this] {
      // The panels close first, and the resume bar is requested after that.
      if (_canvas) { _canvas->HideAll(); }
      ShowResumeInfoBarIfNecessary();
    });
  }
  if (helpButton) {
    helpButton->OnClick().AddListener([this] {
      if (_canvas) { _canvas->ShowHowToPlayPopUp(nullptr); }
    });
  }
}

void DailyPanel::Show() {
  DailyChallengePanelBase::Show();
  if (leftSegment) {
    // Going through the click runs the listener added in Init, so Init must come before Show.
    leftSegment->Click();
  } else {
    SegmentedViewTapped(0);
  }
  RegisterBack();
  if (_canvas) { _canvas->HideMainCanvas(); }
}

void DailyPanel::Hide() {
  // The missions tab closes with the panel, so the missions stop counting it as open.
  if (missionTab) { missionTab->Hide(); }
  DailyChallengePanelBase::Hide();
  UnregisterBack();
  if (_canvas) { _canvas->ShowMainCanvas(); }
}

void DailyPanel::HandleBackButton() {
  // Back takes the same path as the on-screen button, including the request for the resume bar.
  if (backButton) { backButton->Click(); }
}

void DailyPanel::SegmentedViewTapped(int index) {
  // An index other than 0 counts as the right segment, so 2 is stored as 1.
  _selected = index == 0 ? 0 : 1;
  if (index == 0) {
    if (calendarTab) { calendarTab->Show(); }
    if (missionTab) { missionTab->Hide(); }
  } else {
    if (calendarTab) { calendarTab->Hide(); }
    if (missionTab) { missionTab->Show(); }
  }
  auto paint = [this](Engine::UI::Button* segment, bool selected) {
    if (!segment) { return; }
    if (auto* image = segment->GetGameObject()->GetComponent<Engine::UI::Image>()) {
      image->SetColor(selected ? selectedSegmentColor : segmentColor);
    }
  };
  paint(leftSegment, _selected == 0);
  paint(rightSegment, _selected == 1);
}

void DailyPanel::ShowResumeInfoBarIfNecessary() {
  // Leaving the panel announces a resume only while a daily challenge is under way; the bar then
  // names that challenge's day, not today's date.
  if (!DailyChallengeManager::Instance().IsDailyChallengeFlowActive) { return; }
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  if (!coordinator) { return; }
  SolitaireMessenger::Broadcast<Qavix::Core::Util::DateTime>(
      SolitaireMessengerEvents::DailyChallengeInfoBarResumeShouldBeShown,
      MonthIdHelper::GetLocalDateTimeFromDayId(coordinator->ActiveDayId));
}
