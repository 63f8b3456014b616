/*
 * Carries out taps on the game's buttons by passing them to the board, the managers and the
 * coordinators. Undo, hints, shuffles, auto-win and the daily challenge stop while
 * ShuffleRunningButtonBlocker is set. Starting or replaying a game first passes CheckForceUpdate
 * and CheckAdConsent, where true means the tap ends there. Listeners learn of a new game, a replay
 * or an auto-win by a broadcast sent before the board is told to act.
 */
#include "shell/main/CanvasActions.h"

#include "ads/offers/ExclusiveOfferManager.h"
#include "core/aids/EasyToWinManager.h"
#include "core/aids/HintCoordinator.h"
#include "core/aids/HintManager.h"
#include "core/aids/ShuffleCoordinator.h"
#include "core/aids/ShuffleManager.h"
#include "core/board/Board.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/game/SettingsManager.h"
#include "core/log/Logger.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/Handle.h"
#include "operations/AdConsentManager.h"
#include "operations/ForceUpdateManager.h"
#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"
#include "shell/tutorials/TutorialCoordinator.h"
#include "shell/tutorials/TutorialType.h"

#include <cstdint>

namespace {

// What the menu's game events report of the game that is left.
bool CurrentGameWon() {
  Board* board = Board::MainBoard();
  return board && board->GetBoardState() == BoardState::BoardStateWon;
}

// With no board the seed is reported as 0.
std::int64_t CurrentSeed() {
  Board* board = Board::MainBoard();
  return board ? static_cast<std::int64_t>(board->GetGameEngine().GetSeedNumber()) : 0;
}

}  // namespace

void CanvasActions::Undo() {
  if (ShuffleManager::ShuffleRunningButtonBlocker) { return; }
  Logger::Info("Undo Tapped");
  Board::MenuUndo();
}

void CanvasActions::Hint() {
  // Counted also while a shuffle blocks the button: the tap happened.
  QTrackEvents::SendButtonClicked("hint", HintManager::Instance().GetRemainingHintAmount());
  if (ShuffleManager::ShuffleRunningButtonBlocker) { return; }
  Logger::Info("Hint Tapped");
  if (HintCoordinator* hints = HintCoordinator::MainCoordinator()) { hints->StartHint(); }
}

// Like Hint, it reports the tap with the amount left before this tap can change it, and tests the
// blocker afterwards.
void CanvasActions::Shuffle() {
  QTrackEvents::SendButtonClicked("shuffle", ShuffleManager::Instance().GetRemainingShuffleAmount());
  if (ShuffleManager::ShuffleRunningButtonBlocker) { return; }
  Logger::Info("Shuffle Tapped");
  if (ShuffleCoordinator* shuffle = ShuffleCoordinator::MainCoordinator()) { shuffle->StartShuffle(); }
}

void CanvasActions::NewGame() {
  Logger::Info("New Game Tapped");
  // Sent before the flags are cleared below, so that the event describes the game being left, not
  // the one about to start. It is sent also when a check then stops the new game.
  QTrackEvents::SendNewGameClicked(CurrentGameWon(), EasyToWinManager::Instance().IsWinnableHandFlowActive,
                                   DailyChallengeManager::Instance().IsDailyChallengeFlowActive);
  if (CheckForceUpdate() || CheckAdConsent()) { return; }
  // A plain new game ends both special flows. The flags go down before the broadcast and
  // MenuNewGame, so code that reads them from there on finds them cleared.
  EasyToWinManager::Instance().IsWinnableHandFlowActive = false;
  DailyChallengeManager::Instance().IsDailyChallengeFlowActive = false;
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::NewGameClicked);
  Board::MenuNewGame();
}

void CanvasActions::ReplayGame() {
  Logger::Info("Replay Game Tapped");
  QTrackEvents::SendReplayGameClicked(CurrentGameWon(), EasyToWinManager::Instance().IsWinnableHandFlowActive,
                                      CurrentSeed());
  // Unlike in NewGame, the flow flags stay as they are, so replaying a winnable hand does not end
  // its flow.
  if (CheckForceUpdate() || CheckAdConsent()) { return; }
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ReplayGameClicked);
  Board::MenuReplay();
}

void CanvasActions::EasyToWinGame() {
  Logger::Info("Easy to Win Game Tapped");
  if (CheckForceUpdate() || CheckAdConsent()) { return; }
  EasyToWinManager& easy = EasyToWinManager::Instance();
  // With no hands left the way leads through a rewarded ad; with 1 or more the flow starts at
  // once.
  if (easy.RemainingHandAmount() <= 0) {
    easy.StartRewardedAdFlow();
  } else {
    easy.StartFlow();
  }
}

// Answers true when a non-immediate update is required, and queues the popup rather than opening
// it here. The queued action may run later, so it holds a handle and checks it before use.
bool CanvasActions::CheckForceUpdate() {
  ForceUpdateManager* manager = ForceUpdateManager::MainManager();
  if (!manager || !manager->NonImmediateForceUpdateRequired()) { return false; }
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
    Engine::Handle<ForceUpdateManager> handle = manager;
    queue->AddAction([handle] {
      if (ForceUpdateManager* m = handle.Get()) { m->ShowForceUpdatePopup(); }
    });
  }
  return true;
}

bool CanvasActions::CheckAdConsent() {
  OperationServices* services = OperationServices::MainOperationServices();
  AdConsentManager* consent = services ? services->AdConsentManager() : nullptr;
  // True only when the notice is due and not on screen; once it is visible, or when there is no
  // manager, this check lets the game start.
  return consent && consent->ShouldShowAdConsent() && !consent->IsVisibleAdConsent();
}

void CanvasActions::AutoWinButtonTapped() {
  if (ShuffleManager::ShuffleRunningButtonBlocker) { return; }
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::AutoWinClicked);
  Board::MenuAutoWin();
}

void CanvasActions::OpenSettings() {
  Logger::Info("Settings Tapped");
  QTrackEvents::SendSettingsClicked();
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::SettingsOpen);
  // CloseSettings sends the matching ShouldShowBannerAd, so the two calls belong in pairs.
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ShouldHideBannerAd);
}

void CanvasActions::CloseSettings() {
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::SettingsClose);
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ShouldShowBannerAd);
}

void CanvasActions::ToggleVolume() {
  Logger::Info("Volume Tapped");
  SettingsManager& settings = SettingsManager::Instance();
  settings.UpdateSetting(Setting::VolumeOn, !settings.GetSetting(Setting::VolumeOn));
}

void CanvasActions::BrindlowCrossPromoTapped() {
  Logger::Info("Brindlow Cross Promo Tapped");
  const std::string link = Engine::Settings::Get(CrossPromoLinkSetting);
  // An empty setting opens nothing.
  if (!link.empty()) { Engine::UrlOpener::OpenURL(link); }
}

void CanvasActions::ShowExclusiveOfferTutorial() {
  if (!ExclusiveOfferManager::Instance().ShouldShowTutorial()) { return; }
  if (TutorialCoordinator* tutorials = TutorialCoordinator::MainCoordinator()) {
    tutorials->StartTutorial(TutorialType::ExclusiveOffer);
  }
}

void CanvasActions::OpenDailyChallenge() {
  if (ShuffleManager::ShuffleRunningButtonBlocker) { return; }
  if (DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator()) {
    coordinator->OpenCalendarPanel();
    // Reported after the panel is asked to open, and only when there is a coordinator to open it.
    QTrackEvents::SendDailyChallengeButtonEvent(coordinator->IsSpecialEventActive(),
                                                DailyChallengeManager::Instance().IsDailyButtonNotificationAvailable());
  }
}
