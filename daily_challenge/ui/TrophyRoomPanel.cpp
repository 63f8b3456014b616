/*
 * Shows the trophy months in a recycling list and acts as that list's delegate. Show builds the
 * row model from the trophy keeper, and the list callbacks then read row count, height and
 * contents from that same model, so the three agree. Show and Hide also pair up the back-button
 * registration and the hiding of the main canvas.
 */
#include "daily_challenge/ui/TrophyRoomPanel.h"

#include "daily_challenge/DailyChallengeManager.h"
#include "daily_challenge/DailyChallengePersistentStore.h"
#include "daily_challenge/ui/DailyChallengeCanvas.h"
#include "daily_challenge/ui/DailyChallengeTexts.h"
#include "daily_challenge/ui/TrophyRoomCellViews.h"
#include "engine/random/Random.h"
#include "engine/runtime/References.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "operations/QTrackEvents.h"

void TrophyRoomPanel::DescribeReferences(Engine::References& refs) {
  refs.Required("listView", listView);
  refs.Required("yearCellTemplate", yearCellTemplate);
  refs.Required("monthCellTemplate", monthCellTemplate);
  refs.Required("titleText", titleText);
}

void TrophyRoomPanel::Start() {
  if (titleText) { titleText->SetText(DailyChallengeTexts::Term("TrophyRoom")); }
}

void TrophyRoomPanel::Show() {
  DailyChallengePanelBase::Show();
  // Months set by DebugShowAllCups stay in place instead of being replaced by the player's record.
  if (!isDebugActive) {
    dataSource = TrophyRoomDataSource(DailyChallengeManager::Instance().TrophyKeeper().TrophyMonths());
  }
  if (listView) {
    // The model and the delegate are both set before the reload, because the rows come from this
    // panel's callbacks.
    listView->SetDelegate(this);
    listView->ReloadData(1.0f);
    // A list shorter than its view starts at the top rather than hanging from the bottom.
    if (listView->ScrollSize() <= 0) { listView->SetScrollPosition(0); }
  }
  // Opening the room counts as seeing the new trophies, so the marker is cleared on every Show.
  DailyChallengePersistentStore::SetNewItemAvailableInTrophyRoom(false);
  RegisterBack();
  QTrackEvents::SendDailyChallengeViewEvent(std::string("trophy_room"));
  if (_canvas) { _canvas->HideMainCanvas(); }
}

void TrophyRoomPanel::Hide() {
  DailyChallengePanelBase::Hide();
  if (_canvas) { _canvas->ShowMainCanvas(); }
  UnregisterBack();
}

void TrophyRoomPanel::BackButtonTapped() {
  if (_canvas) { _canvas->ShowCalendar(); }
}

// Only fills the model with made-up months. Show does the reload, and keeps this data because
// isDebugActive is now true.
void TrophyRoomPanel::DebugShowAllCups() {
  isDebugActive = true;
  std::vector<TrophyMonth> months;
  for (int i = 1; i <= 96; ++i) {
    TrophyMonth m;
    // The division carries into the year: i = 11 gives 202012, i = 12 gives 202101 and i = 96
    // gives 202801, so the month part stays within 01 to 12.
    m.monthId = (i % 12) + (i / 12) * 100 + 202001;
    m.totalDays = 31;
    m.bronzeTrophyLimit = 7;
    m.silverTrophyLimit = 14;
    m.totalWin = Engine::Random::Range(0, 31);
    months.push_back(m);
  }
  dataSource = TrophyRoomDataSource(months);
}

int TrophyRoomPanel::GetNumberOfCells(Engine::UI::RecyclingListView&) {
  return dataSource.RowCount();
}

float TrophyRoomPanel::GetCellViewSize(Engine::UI::RecyclingListView&, int dataIndex) {
  return dataSource.IsIndexYear(dataIndex) ? YearRowHeight : MonthRowHeight;
}

// Year rows are tried first, then months. The result is null when the index belongs to neither or
// the matching template is unset. The casts rely on the list returning a view of the same type as
// the template passed in.
Engine::UI::ListRowView* TrophyRoomPanel::GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int) {
  if (auto year = dataSource.GetTrophyRoomYear(dataIndex); year && yearCellTemplate) {
    auto* view = static_cast<TrophyRoomYearCellView*>(list.GetCellView(yearCellTemplate));
    view->UpdateCell(*year);
    return view;
  }
  if (auto month = dataSource.GetTrophyRoomMonth(dataIndex); month && monthCellTemplate) {
    auto* view = static_cast<TrophyRoomMonthCellView*>(list.GetCellView(monthCellTemplate));
    view->UpdateCell(*month);
    return view;
  }
  return nullptr;
}
