/*
 * Turns a list of months into numbered list rows, with a year row wherever the year changes. One
 * counter numbers both vectors, so a row index is found in exactly one of them, and the lookups
 * search by stored Index, not by vector position.
 */
#include "daily_challenge/ui/TrophyRoomDataSource.h"

#include "core/game/MonthIdHelper.h"

#include <algorithm>

// Months of 2020, 2020 and 2021 give year row 0, months 1 and 2, year row 3, month 4. Months of
// one year must be adjacent, or its year row repeats.
TrophyRoomDataSource::TrophyRoomDataSource(const std::vector<TrophyMonth>& trophyMonths) {
  int row = 0;
  int lastYear = 0;
  for (const TrophyMonth& month : trophyMonths) {
    const int year = MonthIdHelper::GetYearFromMonthId(month.monthId);
    if (year != lastYear) {
      lastYear = year;
      Years.push_back({row++, std::to_string(year)});
    }
    Months.push_back({row++, month});
  }
}

bool TrophyRoomDataSource::IsIndexYear(int index) const {
  return std::any_of(Years.begin(), Years.end(), [index](const TrophyRoomYear& y) { return y.Index == index; });
}

std::optional<TrophyRoomYear> TrophyRoomDataSource::GetTrophyRoomYear(int index) const {
  auto it = std::find_if(Years.begin(), Years.end(), [index](const TrophyRoomYear& y) { return y.Index == index; });
  if (it == Years.end()) { return std::nullopt; }
  return *it;
}

std::optional<TrophyRoomMonth> TrophyRoomDataSource::GetTrophyRoomMonth(int index) const {
  auto it = std::find_if(Months.begin(), Months.end(), [index](const TrophyRoomMonth& m) { return m.Index == index; });
  if (it == Months.end()) { return std::nullopt; }
  return *it;
}
