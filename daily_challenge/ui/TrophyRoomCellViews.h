#pragma once

#include "daily_challenge/TrophyMonth.h"
#include "daily_challenge/ui/TrophyRoomDataSource.h"
#include "engine/math/Color.h"
#include "engine/ui/ListRowView.h"

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI
class MonthlyProgressView;

// The year header row of the trophy room.
class TrophyRoomYearCellView : public Engine::UI::ListRowView {
 public:
  Engine::UI::Label* yearText = nullptr;

  void UpdateCell(const TrophyRoomYear& year);
  void DescribeReferences(Engine::References& refs) override;
};

// A month row: its name, wins out of days, its bar and the big cup of the trophy it reached.
class TrophyRoomMonthCellView : public Engine::UI::ListRowView {
 public:
  enum class CupState { Deactive, Bronze, Silver, Gold };

  Engine::UI::Image* bigCupImage = nullptr;
  Engine::UI::Image* bigCupBackgroundImage = nullptr;
  Engine::UI::Label* monthTitleText = nullptr;
  Engine::UI::Label* progressText = nullptr;
  MonthlyProgressView* monthlyProgressView = nullptr;
  Engine::UI::Label* congratulationText = nullptr;
  Engine::Color bronzeCup{0.80f, 0.50f, 0.20f, 1};
  Engine::Color silverCup{0.75f, 0.77f, 0.80f, 1};
  Engine::Color goldCup{0.98f, 0.78f, 0.18f, 1};

  void Start() override;
  void UpdateCell(const TrophyRoomMonth& month);
  CupState State() const { return _state; }
  void UpdateCellForDeactive();
  void UpdateCellForBronze();
  void UpdateCellForSilver();
  void UpdateCellForGold();
  void DescribeReferences(Engine::References& refs) override;

 private:
  static CupState ResolveCupState(const TrophyMonth& month);
  void ApplyCup(Engine::Color cup, Engine::Color background, bool gold);

  CupState _state = CupState::Deactive;
  Engine::Color greyCup{0.55f, 0.58f, 0.62f, 1};
  Engine::Color activeBackground{1, 1, 1, 1};
  Engine::Color greyBackground{0.85f, 0.86f, 0.88f, 1};
  TrophyMonth trophyMonth;
};
