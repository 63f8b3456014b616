/*
 * Keeps the progress of three consecutive months in memory and answers which days are solved, what
 * was scored and which unsolved day to offer next. The constructor loads the months from
 * DailyChallengePersistentStore, RecordNewMonthId moves them along when a new month begins, and
 * GameWon and SetDailyStats change single days. Changes stay in memory until Save is called. Both
 * day lists of a record have the same length, which lets a single range check on the day cover
 * either list.
 */
#include "daily_challenge/MonthlyProgressKeeper.h"

#include "core/board/Board.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/MonthIdHelper.h"
#include "core/log/Logger.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/DailyChallengePersistentStore.h"
#include "daily_challenge/TrophyKeeper.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Day numbers start at 1 and the list at 0. There is no range check here, so callers test the day
// against DayCount first.
bool IsSolved(const MonthlyProgress& record, int day) {
  return record.dailyProgress[static_cast<std::size_t>(day - 1)];
}

int DayCount(const MonthlyProgress& record) {
  return static_cast<int>(record.dailyProgress.size());
}

// The first unsolved day met walking from `from` by `step` while inside the month, whose id is at
// most `latestDayId`; 0 when there is none.
int FirstUnsolved(const MonthlyProgress& record, int from, int step, int latestDayId) {
  // A start outside the month gives 0 at once, so callers may pass day + 1 or day - 1 unchecked:
  // from day 31 of a 30-day month there is nothing to walk.
  for (int day = from; day >= 1 && day <= DayCount(record); day += step) {
    const int dayId = MonthIdHelper::GetDayIdFromMonthIdAndDayOfMonth(record.monthId, day);
    if (dayId > latestDayId) {
      // Walking forward, all further days are later still, so the search ends. Walking backward,
      // an earlier day may yet be within the limit, so it goes on.
      if (step > 0) { break; }
      continue;
    }
    if (!IsSolved(record, day)) { return dayId; }
  }
  return 0;
}

// Greater than any day id of the form yyyymmdd, so passing it as the latest day switches that
// limit off.
constexpr int AnyDay = 99999999;

// A record stored without its day stats gets one empty entry per day (the store has fitted its
// day list to the month already).
void CompleteStats(MonthlyProgress& record) {
  record.dailyStats.resize(record.dailyProgress.size());
}

}  // namespace

MonthlyProgressKeeper::MonthlyProgressKeeper() {
  ReadMonthlyProgressData();
}

// The pointer leads into the member itself. After RecordNewMonthId or a new read the same place
// may hold another month, so it must not be kept across those calls.
MonthlyProgress* MonthlyProgressKeeper::GetMonthlyProgressFromMonthId(int monthId) {
  for (std::optional<MonthlyProgress>* record : {&CurrentMonth, &PreviousMonth, &PrePreviousMonth}) {
    if (*record && (*record)->monthId == monthId) { return &**record; }
  }
  return nullptr;
}

const MonthlyProgress* MonthlyProgressKeeper::GetMonthlyProgressFromMonthId(int monthId) const {
  // Shares the search with the version above; the cast changes nothing, and the result is handed
  // out as const again.
  return const_cast<MonthlyProgressKeeper*>(this)->GetMonthlyProgressFromMonthId(monthId);
}

bool MonthlyProgressKeeper::GetDailyProgressFromDayId(int dayId) const {
  const MonthlyProgress* record = GetMonthlyProgressFromMonthId(MonthIdHelper::GetMonthIdFromDayId(dayId));
  const int day = MonthIdHelper::GetDayFromDayId(dayId);
  // A day outside the three months, or no day of its month, counts as unsolved.
  return record && day >= 1 && day <= DayCount(*record) && IsSolved(*record, day);
}

const MonthlyProgress* MonthlyProgressKeeper::GetLastPlayedMonthlyProgress() const {
  int seed = 0;
  if (DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator()) {
    seed = coordinator->GetSeedForCurrentGame(false);
  }
  // The board's seed is asked only when the coordinator is absent or gives 0.
  if (seed == 0) {
    if (Board* board = Board::MainBoard()) { seed = board->GetGameEngine().GetSeedNumber(); }
  }
  // The sign is dropped because the seed's size is what carries the day: both 20240517 and
  // -20240517 lead to month 202405. A seed that leads to none of the three months gives nullptr.
  return GetMonthlyProgressFromMonthId(MonthIdHelper::GetMonthIdFromDayId(std::abs(seed)));
}

bool MonthlyProgressKeeper::IsDayIdInRange(int dayId) const {
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  const bool twoBack = coordinator && coordinator->ShouldShowPrevious2Month;
  const std::optional<MonthlyProgress>& oldest = twoBack ? PrePreviousMonth : PreviousMonth;
  // Whole months are compared and there is no upper end. With 202403 as the oldest month, 20240301
  // is in range and 20240229 is not, while days still to come pass.
  return oldest && MonthIdHelper::GetMonthIdFromDayId(dayId) >= oldest->monthId;
}

bool MonthlyProgressKeeper::GameWon(int monthId, int dayOfMonth) {
  MonthlyProgress* record = GetMonthlyProgressFromMonthId(monthId);
  // A day already solved is refused, so replaying it neither raises totalWin again nor sends the
  // message.
  if (!record || dayOfMonth < 1 || dayOfMonth > DayCount(*record) || IsSolved(*record, dayOfMonth)) { return false; }
  record->totalWin += 1;
  record->dailyProgress[static_cast<std::size_t>(dayOfMonth - 1)] = true;
  // Sent after both changes, so listeners receive the record with this win counted.
  SolitaireMessenger::Broadcast<MonthlyProgress>(SolitaireMessengerEvents::DailyChallengeTrophyWon, *record);
  return true;
}

std::optional<CurrentGameScore> MonthlyProgressKeeper::GetDailyStats(int monthId, int dayOfMonth) const {
  const MonthlyProgress* record = GetMonthlyProgressFromMonthId(monthId);
  if (!record || dayOfMonth < 1 || dayOfMonth > DayCount(*record)) { return std::nullopt; }
  return record->dailyStats[static_cast<std::size_t>(dayOfMonth - 1)];
}

bool MonthlyProgressKeeper::SetDailyStats(int monthId, int dayOfMonth, int duration, int score, int moveCount) {
  MonthlyProgress* record = GetMonthlyProgressFromMonthId(monthId);
  if (!record || dayOfMonth < 1 || dayOfMonth > DayCount(*record)) { return false; }
  // Overwrites earlier stats whether or not the day is solved; keeping a better score would be up
  // to the caller.
  record->dailyStats[static_cast<std::size_t>(dayOfMonth - 1)] = CurrentGameScore{duration, score, moveCount};
  return true;
}

int MonthlyProgressKeeper::GetClosestDayId(int playedDayId, int todayDayId) const {
  if (!CurrentMonth || !PreviousMonth || !PrePreviousMonth) { return 0; }
  const MonthlyProgress& c = *CurrentMonth;
  const MonthlyProgress& v = *PreviousMonth;
  const MonthlyProgress& w = *PrePreviousMonth;
  const int played = MonthIdHelper::GetMonthIdFromDayId(playedDayId);
  const int d = MonthIdHelper::GetDayFromDayId(playedDayId);
  const int t = todayDayId;
  // The first unsolved day of the current month, only when it is not after today.
  const auto currentFromStart = [&] { return FirstUnsolved(c, 1, 1, t); };
  // The candidates stand in order of preference and are all worked out before the first one that
  // is not 0 is taken. A played day outside the three months leaves the list empty and gives 0.
  std::vector<int> steps;
  if (played == c.monthId) {
    // Later days up to today come first, then earlier days of this month, then the older months
    // from their last day back. Played 20240510 with today 20240512: days 11 and 12 are tried,
    // then 9 down to 1.
    steps = {FirstUnsolved(c, d + 1, 1, t), FirstUnsolved(c, d - 1, -1, AnyDay), GetClosestDayIdFromMonth(v, false),
             GetClosestDayIdFromMonth(w, false)};
  } else if (played == v.monthId) {
    // The rest of the played month goes before the current month, and only then come its earlier
    // days and the oldest month.
    steps = {FirstUnsolved(v, d + 1, 1, AnyDay), currentFromStart(), FirstUnsolved(v, d - 1, -1, AnyDay),
             GetClosestDayIdFromMonth(w, false)};
  } else if (played == w.monthId) {
    // From the oldest month the search moves forward in time: its later days, the next month from
    // day 1, the current month up to today, and last its own earlier days.
    steps = {FirstUnsolved(w, d + 1, 1, AnyDay), GetClosestDayIdFromMonth(v, true), currentFromStart(),
             FirstUnsolved(w, d - 1, -1, AnyDay)};
  }
  for (int dayId : steps) {
    if (dayId != 0) { return dayId; }
  }
  return 0;
}

int MonthlyProgressKeeper::GetClosestDayIdFromMonth(const MonthlyProgress& record, bool fromFirstDay) {
  // No limit by today's date is applied, so this suits only months that are already over.
  return fromFirstDay ? FirstUnsolved(record, 1, 1, AnyDay) : FirstUnsolved(record, DayCount(record), -1, AnyDay);
}

void MonthlyProgressKeeper::CreateAllEmpty(int monthId) {
  const int previous = MonthIdHelper::GetPreviousMonthId(monthId);
  PrePreviousMonth = CreateEmptyMonthlyProgress(MonthIdHelper::GetPreviousMonthId(previous));
  PreviousMonth = CreateEmptyMonthlyProgress(previous);
  CurrentMonth = CreateEmptyMonthlyProgress(monthId);
}

void MonthlyProgressKeeper::RecordNewMonthId(int monthId) {
  if (!CurrentMonth) {
    CreateAllEmpty(monthId);
    return;
  }
  // Counts the months since the current record. At 0 or below, that is for the same or an earlier
  // month, nothing changes, so repeated calls are harmless.
  const int k = MonthIdHelper::Subtract(monthId, CurrentMonth->monthId);
  if (k == 1) {
    // The oldest place is filled first; moving the current month down before this would overwrite
    // the previous one. A moved-from optional still counts as filled, so CurrentMonth must be
    // given its new record right after.
    PrePreviousMonth = std::move(PreviousMonth);
    PreviousMonth = std::move(CurrentMonth);
    CurrentMonth = CreateEmptyMonthlyProgress(monthId);
  } else if (k == 2) {
    // One month was skipped: going from 202401 to 202403, January becomes the oldest record,
    // February is made empty and the old previous month drops out.
    PrePreviousMonth = std::move(CurrentMonth);
    PreviousMonth = CreateEmptyMonthlyProgress(MonthIdHelper::GetPreviousMonthId(monthId));
    CurrentMonth = CreateEmptyMonthlyProgress(monthId);
  } else if (k >= 3) {
    CreateAllEmpty(monthId);
  }
}

MonthlyProgress MonthlyProgressKeeper::CreateEmptyMonthlyProgress(int monthId) {
  // The same standing as the month's new trophy entry, with one unsolved day per day of the month.
  const TrophyMonth standing = TrophyKeeper::CreateEmptyTrophyMonth(monthId);
  MonthlyProgress record;
  record.monthId = standing.monthId;
  record.bronzeTrophyLimit = standing.bronzeTrophyLimit;
  record.silverTrophyLimit = standing.silverTrophyLimit;
  record.totalDays = standing.totalDays;
  record.dailyProgress.assign(static_cast<std::size_t>(record.totalDays), false);
  record.dailyStats.assign(static_cast<std::size_t>(record.totalDays), CurrentGameScore{});
  return record;
}

void MonthlyProgressKeeper::ReadMonthlyProgressData() {
  CurrentMonth.reset();
  PreviousMonth.reset();
  PrePreviousMonth.reset();
  std::optional<std::vector<MonthlyProgress>> stored = DailyChallengePersistentStore::GetMonthlyProgress();
  if (!stored || stored->empty()) { return; }
  for (MonthlyProgress& record : *stored) { CompleteStats(record); }
  // The newest stored month becomes the current one even if the calendar has moved on;
  // RecordNewMonthId brings it up to date.
  CurrentMonth = (*stored)[0];
  // The three records are consecutive months: each stored one goes to its own place, and one missing from
  // storage is started empty.
  for (std::size_t i = 1; i < stored->size(); ++i) {
    // The distance in months, not the place in the list, picks the slot. With 202405 and 202403
    // stored, the second is two months back and becomes PrePreviousMonth, and 202404 is started
    // empty below. Anything further back is ignored.
    const int back = MonthIdHelper::Subtract(CurrentMonth->monthId, (*stored)[i].monthId);
    if (back == 1 && !PreviousMonth) { PreviousMonth = (*stored)[i]; }
    if (back == 2 && !PrePreviousMonth) { PrePreviousMonth = (*stored)[i]; }
  }
  const int previous = MonthIdHelper::GetPreviousMonthId(CurrentMonth->monthId);
  if (!PreviousMonth) { PreviousMonth = CreateEmptyMonthlyProgress(previous); }
  if (!PrePreviousMonth) { PrePreviousMonth = CreateEmptyMonthlyProgress(MonthIdHelper::GetPreviousMonthId(previous)); }
}

void MonthlyProgressKeeper::Save() const {
  // Writes all three months or nothing, so a keeper that has no months yet does not replace what
  // is stored.
  if (!CurrentMonth || !PreviousMonth || !PrePreviousMonth) { return; }
  DailyChallengePersistentStore::SetMonthlyProgress(*CurrentMonth, *PreviousMonth, *PrePreviousMonth);
}
