/*
 * Checks how trophy months become the rows of the trophy room. A data source sets year rows
 * between the months, a cell shows one month's cup and wins, and the panel can fill its own data
 * source with made-up months. The data source and the cell are given records from Trophy(), so
 * nothing has to be stored first.
 */
#include "daily_challenge/ui/TrophyRoomPanel.h"

#include "daily_challenge/ui/TrophyRoomCellViews.h"
#include "daily_challenge/ui/TrophyRoomDataSource.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The wins come right after the id here, while TrophyMonth takes both limits before them. The
// defaults describe a month of 31 days with cups at 10 and 20.
TrophyMonth Trophy(int monthId, int wins, int bronze = 10, int silver = 20, int days = 31) {
  return TrophyMonth{monthId, bronze, silver, wins, days};
}

// Three months become five rows. The 2021 row stands before November, since the first listed month
// of a year brings the heading, not January.
TEST(TrophyRoomDataSource, AYearRowComesBeforeTheFirstMonthOfEachYear) {
  const TrophyRoomDataSource rows({Trophy(202111, 0), Trophy(202112, 0), Trophy(202201, 0)});
  ASSERT_EQ(rows.RowCount(), 5);
  struct Row {
    int index;
    bool year;
    // Only one of yearText and monthId is compared, depending on year; the other is a filler.
    const char* yearText;
    int monthId;
  };
  constexpr Row expected[] = {{0, true, "2021", 0},
                              {1, false, "", 202111},
                              {2, false, "", 202112},
                              {3, true, "2022", 0},
                              {4, false, "", 202201}};
  for (const Row& row : expected) {
    SCOPED_TRACE(row.index);
    EXPECT_EQ(rows.IsIndexYear(row.index), row.year);
    if (row.year) {
      // ASSERT rather than EXPECT, because the next line dereferences the result.
      ASSERT_TRUE(rows.GetTrophyRoomYear(row.index));
      EXPECT_EQ(rows.GetTrophyRoomYear(row.index)->Year, row.yearText);
      EXPECT_FALSE(rows.GetTrophyRoomMonth(row.index));
    } else {
      ASSERT_TRUE(rows.GetTrophyRoomMonth(row.index));
      EXPECT_EQ(rows.GetTrophyRoomMonth(row.index)->Month.monthId, row.monthId);
    }
  }
  // Index 5 is one past the last row and gives an empty result.
  EXPECT_FALSE(rows.GetTrophyRoomMonth(5));
  EXPECT_EQ(TrophyRoomDataSource(std::vector<TrophyMonth>{}).RowCount(), 0);
}

// One cell is reused for the whole series, so each UpdateCell has to replace what the last one
// showed. The congratulation appears only at 31 of 31; 30 wins are still Silver.
TEST(TrophyRoomMonthCell, TheBigCupFollowsTheWinsAgainstTheLimits) {
  Engine::Application app;
  Engine::GameObject* row = Engine::GameObject::Create("Row");
  row->AddComponent<Engine::RectTransform>();
  auto* cell = row->AddComponent<TrophyRoomMonthCellView>();
  cell->progressText = Engine::GameObject::Create("Wins", row)->AddComponent<Engine::UI::Label>();
  cell->congratulationText = Engine::GameObject::Create("Congratulations", row)->AddComponent<Engine::UI::Label>();
  using Cup = TrophyRoomMonthCellView::CupState;
  struct Case {
    int wins;
    Cup cup;
    bool congratulated;
  };
  constexpr Case cases[] = {{0, Cup::Deactive, false}, {9, Cup::Deactive, false}, {10, Cup::Bronze, false},
                            {19, Cup::Bronze, false},  {20, Cup::Silver, false},  {30, Cup::Silver, false},
                            {31, Cup::Gold, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wins);
    cell->UpdateCell({1, Trophy(202103, c.wins)});
    EXPECT_EQ(cell->State(), c.cup);
    EXPECT_EQ(cell->congratulationText->GetGameObject()->ActiveSelf(), c.congratulated);
    EXPECT_EQ(cell->progressText->GetText(), std::to_string(c.wins) + "/31");
  }
}

using TrophyRoomPanelTest = DailyChallengeTest;

// Eight years are 96 months, here February 2020 to January 2028. They touch nine calendar years,
// which is why there are nine year rows.
TEST_F(TrophyRoomPanelTest, TheTestersRoomHoldsEightYearsOfMadeUpMonths) {
  Engine::GameObject* object = Engine::GameObject::Create("Room");
  auto* room = object->AddComponent<TrophyRoomPanel>();
  room->DebugShowAllCups();
  EXPECT_TRUE(room->isDebugActive);
  ASSERT_EQ(room->dataSource.Months.size(), 96u);
  EXPECT_EQ(room->dataSource.Months.front().Month.monthId, 202002);
  EXPECT_EQ(room->dataSource.Months.back().Month.monthId, 202801);
  EXPECT_EQ(room->dataSource.Years.size(), 9u);
  // The made-up wins are checked against bounds only, not against fixed numbers.
  for (const TrophyRoomMonth& m : room->dataSource.Months) {
    EXPECT_GE(m.Month.totalWin, 0);
    EXPECT_LE(m.Month.totalWin, 30);
  }
}

}  // namespace
