/*
 * Holds the monthly trophy standings in memory between a load from the persistent store and a save
 * back to it. A month has to be listed, by loading or by RecordNewMonthId, before GameWon can
 * count a win in it. Changes reach the store only through Save.
 */
#include "daily_challenge/TrophyKeeper.h"

#include "core/game/MonthIdHelper.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/DailyChallengePersistentStore.h"

#include <optional>

TrophyKeeper::TrophyKeeper() {
  ReadTrophyData();
}

TrophyMonth* TrophyKeeper::GetTrophyMonthFromMonthId(int monthId) {
  for (TrophyMonth& month : _trophyMonths) {
    if (month.monthId == monthId) { return &month; }
  }
  return nullptr;
}

void TrophyKeeper::GameWon(int monthId) {
  if (TrophyMonth* month = GetTrophyMonthFromMonthId(monthId)) { month->totalWin += 1; }
}

void TrophyKeeper::RecordNewMonthId(int monthId) {
  if (_trophyMonths.empty()) {
    const int previous = MonthIdHelper::GetPreviousMonthId(monthId);
    _trophyMonths = {CreateEmptyTrophyMonth(MonthIdHelper::GetPreviousMonthId(previous)),
                     CreateEmptyTrophyMonth(previous), CreateEmptyTrophyMonth(monthId)};
    return;
  }
  // Months are added one at a time so that no gap appears: with November last and February new,
  // December, January and February are appended.
  int last = _trophyMonths.back().monthId;
  while (MonthIdHelper::Subtract(monthId, last) > 0) {
    last = MonthIdHelper::GetNextMonthId(last);
    _trophyMonths.push_back(CreateEmptyTrophyMonth(last));
  }
}

TrophyMonth TrophyKeeper::CreateEmptyTrophyMonth(int monthId) {
  TrophyMonth month;
  month.monthId = monthId;
  // The limits are copied into the month, so later changes in the coordinator leave it alone.
  // Without a coordinator both stay 0, which GetTrophyLevel never counts as reached.
  if (DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator()) {
    month.bronzeTrophyLimit = coordinator->BronzeCupDaysLimit;
    month.silverTrophyLimit = coordinator->SilverCupDaysLimit;
  }
  month.totalDays = MonthIdHelper::GetDaysInMonthForMonthId(monthId);
  return month;
}

void TrophyKeeper::ReadTrophyData() {
  std::optional<std::vector<TrophyMonth>> stored = DailyChallengePersistentStore::GetTrophyProgress();
  _trophyMonths = stored ? std::move(*stored) : std::vector<TrophyMonth>{};
}

void TrophyKeeper::Save() const {
  // An empty list is not written, so it cannot replace a stored one.
  if (_trophyMonths.empty()) { return; }
  DailyChallengePersistentStore::SetTrophyProgress(_trophyMonths);
}
