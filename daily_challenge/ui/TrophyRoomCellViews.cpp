#include "daily_challenge/ui/TrophyRoomCellViews.h"

#include "core/game/MonthIdHelper.h"
#include "daily_challenge/ui/DailyChallengeTexts.h"
#include "daily_challenge/ui/MonthlyProgressView.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void TrophyRoomYearCellView::UpdateCell(const TrophyRoomYear& year) {
  if (yearText) { yearText->SetText(year.Year); }
}

void TrophyRoomYearCellView::DescribeReferences(Engine::References& refs) {
  refs.Required("yearText", yearText);
}

void TrophyRoomMonthCellView::Start() {
  if (congratulationText) {
    congratulationText->SetText(DailyChallengeTexts::Term("TrophyPopUpHeader_Congratulations"));
  }
}

TrophyRoomMonthCellView::CupState TrophyRoomMonthCellView::ResolveCupState(const TrophyMonth& month) {
  if (month.totalWin < month.bronzeTrophyLimit) { return CupState::Deactive; }
  if (month.totalWin < month.silverTrophyLimit) { return CupState::Bronze; }
  if (month.totalWin < month.totalDays) { return CupState::Silver; }
  return CupState::Gold;
}

void TrophyRoomMonthCellView::UpdateCell(const TrophyRoomMonth& row) {
  trophyMonth = row.Month;
  const int monthId = trophyMonth.monthId;
  if (monthTitleText) { monthTitleText->SetText(MonthIdHelper::GetMonthNameFromMonthId(monthId)); }
  if (progressText) {
    progressText->SetText(std::to_string(trophyMonth.totalWin) + "/" + std::to_string(trophyMonth.totalDays));
  }
  if (monthlyProgressView) {
    monthlyProgressView->SetProgress(trophyMonth.totalWin, trophyMonth.bronzeTrophyLimit, trophyMonth.silverTrophyLimit,
                                     trophyMonth.totalDays);
    monthlyProgressView->SetMonth(MonthIdHelper::GetMonthFromMonthId(monthId),
                                  MonthIdHelper::GetYearFromMonthId(monthId));
  }
  switch (ResolveCupState(trophyMonth)) {
    case CupState::Deactive:
      UpdateCellForDeactive();
      break;
    case CupState::Bronze:
      UpdateCellForBronze();
      break;
    case CupState::Silver:
      UpdateCellForSilver();
      break;
    case CupState::Gold:
      UpdateCellForGold();
      break;
  }
}

void TrophyRoomMonthCellView::ApplyCup(Engine::Color cup, Engine::Color background, bool gold) {
  if (bigCupImage) { bigCupImage->SetColor(cup); }
  if (bigCupBackgroundImage) { bigCupBackgroundImage->SetColor(background); }
  if (monthlyProgressView) { monthlyProgressView->GetGameObject()->SetActive(!gold); }
  if (congratulationText) { congratulationText->GetGameObject()->SetActive(gold); }
}

void TrophyRoomMonthCellView::UpdateCellForDeactive() {
  _state = CupState::Deactive;
  ApplyCup(greyCup, greyBackground, false);
}

void TrophyRoomMonthCellView::UpdateCellForBronze() {
  _state = CupState::Bronze;
  ApplyCup(bronzeCup, activeBackground, false);
}

void TrophyRoomMonthCellView::UpdateCellForSilver() {
  _state = CupState::Silver;
  ApplyCup(silverCup, activeBackground, false);
}

void TrophyRoomMonthCellView::UpdateCellForGold() {
  _state = CupState::Gold;
  ApplyCup(goldCup, activeBackground, true);
}

void TrophyRoomMonthCellView::DescribeReferences(Engine::References& refs) {
  refs.Required("bigCupImage", bigCupImage);
  refs.Required("bigCupBackgroundImage", bigCupBackgroundImage);
  refs.Required("monthTitleText", monthTitleText);
  refs.Required("progressText", progressText);
  refs.Required("monthlyProgressView", monthlyProgressView);
  refs.Required("congratulationText", congratulationText);
}
