#pragma once

#include "daily_challenge/TrophyMonth.h"

#include <optional>
#include <string>
#include <vector>

struct TrophyRoomYear {
  int Index = 0;
  std::string Year;
};

struct TrophyRoomMonth {
  int Index = 0;
  TrophyMonth Month;
};

// The rows of the trophy room: a year row before the first month of each year, then that year's
// months, numbered 0, 1, 2, ... without gaps in the order of the given months.
class TrophyRoomDataSource {
 public:
  TrophyRoomDataSource() = default;
  explicit TrophyRoomDataSource(const std::vector<TrophyMonth>& trophyMonths);

  int RowCount() const { return static_cast<int>(Years.size() + Months.size()); }
  bool IsIndexYear(int index) const;
  std::optional<TrophyRoomYear> GetTrophyRoomYear(int index) const;
  std::optional<TrophyRoomMonth> GetTrophyRoomMonth(int index) const;

  std::vector<TrophyRoomYear> Years;
  std::vector<TrophyRoomMonth> Months;
};
