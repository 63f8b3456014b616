/*
 * Declares a panel that is its own list's data source: the list calls back into it for counts,
 * heights and cells, all answered from one row model.
 */
#pragma once

#include "daily_challenge/ui/DailyChallengePanelBase.h"
#include "daily_challenge/ui/TrophyRoomDataSource.h"
#include "engine/ui/IListViewDataSource.h"

namespace Engine::UI {
class Label;
class RecyclingListView;
}  // namespace Engine::UI
class TrophyRoomYearCellView;
class TrophyRoomMonthCellView;

// Every month of the player's trophy record, oldest first under a row per year, opened at the
// newest month.
class TrophyRoomPanel : public DailyChallengePanelBase, public Engine::UI::IListViewDataSource {
 public:
  // Heights in the list's layout, chosen by row kind in GetCellViewSize; a cell template of
  // another height needs its constant changed too.
  static constexpr float YearRowHeight = 120.0f;
  static constexpr float MonthRowHeight = 258.0f;

  // Scene references.
  Engine::UI::RecyclingListView* listView = nullptr;
  // The two templates also decide the concrete view type GetCellView casts to.
  TrophyRoomYearCellView* yearCellTemplate = nullptr;
  TrophyRoomMonthCellView* monthCellTemplate = nullptr;
  Engine::UI::Label* titleText = nullptr;

  // Replaced as a whole by Show or DebugShowAllCups, never edited row by row.
  TrophyRoomDataSource dataSource;
  // While true, Show leaves dataSource as it is.
  bool isDebugActive = false;

  void DescribeReferences(Engine::References& refs) override;
  void Start() override;
  void Show() override;
  void Hide() override;
  void HandleBackButton() override { BackButtonTapped(); }
  void BackButtonTapped();
  void DebugShowAllCups();

  int GetNumberOfCells(Engine::UI::RecyclingListView& list) override;
  float GetCellViewSize(Engine::UI::RecyclingListView& list, int dataIndex) override;
  Engine::UI::ListRowView* GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int cellIndex) override;
};
