#include "daily_challenge/ui/TrophyPopUp.h"

#include "core/board/SolitaireOrientation.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "daily_challenge/DailyChallengePersistentStore.h"
#include "daily_challenge/ui/DailyChallengeCanvas.h"
#include "daily_challenge/ui/DailyChallengeTexts.h"
#include "daily_challenge/ui/MonthlyProgressView.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "operations/QTrackEvents.h"

#include <stdexcept>

std::string_view TrophyPopUpTypeName(TrophyPopUpType type) {
  switch (type) {
    case TrophyPopUpType::Progress:
      return "Progress";
    case TrophyPopUpType::Bronze:
      return "Bronze";
    case TrophyPopUpType::Silver:
      return "Silver";
    case TrophyPopUpType::Gold:
      return "Gold";
  }
  throw std::out_of_range("type");
}

void TrophyPopUp::DescribeReferences(Engine::References& refs) {
  refs.Required("headerText", headerText);
  refs.Required("wonText", wonText);
  refs.Required("trophyText", trophyText);
  refs.Required("buttonText", buttonText);
  refs.Required("topBarImage", topBarImage);
  refs.Required("progressTopBar", progressTopBar);
  refs.Required("crownObject", crownObject);
  refs.Required("trophyObject", trophyObject);
  refs.Required("trophyImage", trophyImage);
  refs.Required("mainButton", mainButton);
  refs.Required("monthlyProgressView", monthlyProgressView);
}

void TrophyPopUp::Init() {
  DailyChallengePopUpBase::Init();
  if (headerText) { headerText->SetText(DailyChallengeTexts::Term("TrophyPopUpHeader_Congratulations")); }
  if (wonText) { wonText->SetText(DailyChallengeTexts::Term("TrophyPopUpContent_Won")); }
  if (buttonText) { buttonText->SetText(DailyChallengeTexts::Term("Great")); }
  if (mainButton) {
    mainButton->OnClick().RemoveAllListeners();
    mainButton->OnClick().AddListener([this] { Close(); });
  }
  _listeners.RemoveAll();
  _listeners.Add(SolitaireMessengerEvents::OrientationChanged,
                 Callback<SolitaireOrientation>(this, [this](SolitaireOrientation) {
                   if (IsActiveAndEnabled()) { KillAnimation(); }
                 }));
}

void TrophyPopUp::OnDestroy() {
  _listeners.RemoveAll();
}

void TrophyPopUp::Close() {
  if (_canvas) { _canvas->HideAll(); }
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
    queue->TaskCompleted(SolitaireTaskType::TrophyPopup);
  }
  SendShownAnalyticsEvent();
}

void TrophyPopUp::SetTrophyType(const MonthlyProgress& progress) {
  currentCrownCount = progress.totalWin;
  bronzeCrownCount = progress.bronzeTrophyLimit;
  silverCrownCount = progress.silverTrophyLimit;
  goldCrownCount = progress.totalDays;
  month = progress.Month();
  year = progress.Year();
  trophyPopUpType = ResolvePopUpType();
}

TrophyPopUpType TrophyPopUp::ResolvePopUpType() const {
  if (currentCrownCount == bronzeCrownCount) { return TrophyPopUpType::Bronze; }
  if (currentCrownCount == silverCrownCount) { return TrophyPopUpType::Silver; }
  if (currentCrownCount == goldCrownCount) { return TrophyPopUpType::Gold; }
  return TrophyPopUpType::Progress;
}

void TrophyPopUp::Show() {
  DailyChallengePopUpBase::Show();
  RegisterBack();
  const bool progress = trophyPopUpType == TrophyPopUpType::Progress;
  if (progressTopBar) { progressTopBar->SetActive(progress); }
  if (crownObject) { crownObject->SetActive(progress); }
  if (monthlyProgressView) { monthlyProgressView->GetGameObject()->SetActive(progress); }
  if (topBarImage) { topBarImage->GetGameObject()->SetActive(!progress); }
  if (wonText) { wonText->GetGameObject()->SetActive(!progress); }
  if (trophyText) { trophyText->GetGameObject()->SetActive(!progress); }
  if (trophyObject) { trophyObject->SetActive(!progress); }
  if (progress) {
    if (monthlyProgressView) {
      monthlyProgressView->SetProgress(currentCrownCount, bronzeCrownCount, silverCrownCount, goldCrownCount);
      monthlyProgressView->SetMonth(month, year);
    }
  } else {
    if (trophyText) {
      trophyText->SetText(
          DailyChallengeTexts::Term("TrophyPopUpWon_" + std::string(TrophyPopUpTypeName(trophyPopUpType))));
    }
    SetTrophyImage();
    UpdateTopBarImage();
    DailyChallengePersistentStore::SetNewItemAvailableInTrophyRoom(true);
  }
  PlayAnimation();
}

void TrophyPopUp::Hide() {
  DailyChallengePopUpBase::Hide();
  UnregisterBack();
}

void TrophyPopUp::HandleBackButton() {
  if (mainButton) { mainButton->Click(); }
}

void TrophyPopUp::PlayAnimation() {
  PlayFadeInAnimation(1.0f);
}

void TrophyPopUp::SetTrophyImage() {
  if (!trophyImage) { return; }
  switch (trophyPopUpType) {
    case TrophyPopUpType::Bronze:
      trophyImage->SetColor(bronzeColor);
      break;
    case TrophyPopUpType::Silver:
      trophyImage->SetColor(silverColor);
      break;
    case TrophyPopUpType::Gold:
      trophyImage->SetColor(goldColor);
      break;
    case TrophyPopUpType::Progress:
      break;
  }
}

void TrophyPopUp::UpdateTopBarImage() {
  if (!topBarImage) { return; }
  switch (trophyPopUpType) {
    case TrophyPopUpType::Bronze:
      topBarImage->SetColor(bronzeColor);
      break;
    case TrophyPopUpType::Silver:
      topBarImage->SetColor(silverColor);
      break;
    case TrophyPopUpType::Gold:
      topBarImage->SetColor(goldColor);
      break;
    default:
      throw std::out_of_range("trophyPopUpType");
  }
}

void TrophyPopUp::SendShownAnalyticsEvent() {
  switch (trophyPopUpType) {
    case TrophyPopUpType::Bronze:
      QTrackEvents::SendDailyChallengeTrophyPopupEvent(std::string("bronze"));
      break;
    case TrophyPopUpType::Silver:
      QTrackEvents::SendDailyChallengeTrophyPopupEvent(std::string("silver"));
      break;
    case TrophyPopUpType::Gold:
      QTrackEvents::SendDailyChallengeTrophyPopupEvent(std::string("gold"));
      break;
    case TrophyPopUpType::Progress:
      break;
  }
}
