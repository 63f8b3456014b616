/*
 * Turns moves, undos and stopwatch ticks into the running game's score, move count and play time.
 * GameStarted or GameLoaded sets the starting values, and GameWon adds the time bonus and hands
 * the totals to the statistics. Score changes pass through UpdateScore(int), which holds the floor
 * of 0. Ticks write the duration to the store, and the score when a time penalty falls due;
 * changes from moves and undos are not stored here.
 */
#include "core/game/GameScoreKeeper.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/SaturatingInt.h"
#include "core/game/StatsKeeper.h"

#include <algorithm>

namespace {

// Raw indices tell the holders apart: 0 stock, 1 waste, 10 to 99 foundations, 100 and up tableaus.
bool IsFoundation(int rawIndex) {
  return rawIndex >= 10 && rawIndex < 100;
}

bool IsTableau(int rawIndex) {
  return rawIndex >= 100;
}

constexpr int kStock = 0;
constexpr int kWaste = 1;

}  // namespace

GameScoreKeeper::GameScoreKeeper(GamePersistentStore& persistentStore)
    : GameScoreKeeper(persistentStore, SolitaireStopwatch::MainStopwatch()) {}

GameScoreKeeper::GameScoreKeeper(GamePersistentStore& persistentStore, SolitaireStopwatch* stopwatch,
                                 const GameServices* services)
    : persistentStore(persistentStore), stopwatch(stopwatch), services(services) {
  if (stopwatch) { stopwatch->AddSubscriber(this); }
}

GameScoreKeeper::~GameScoreKeeper() {
  if (SolitaireStopwatch* clock = Stopwatch()) { clock->RemoveSubscriber(this); }
}

void GameScoreKeeper::GameStarted() {
  // A game left unwon hands in its play time here, before the reset below wipes it; a won one
  // already passed its duration on in GameWon.
  if (!gameWon) {
    if (SolitaireStopwatch* clock = Stopwatch()) { clock->StopTimer(); }
    StatsKeeper::Instance().RecordPlayTime(duration);
  }
  gameWon = false;
  loadedDuration = 0;
  duration = 0;
  score = 0;
  moveCount = 0;
  SolitaireMessenger::Broadcast(SolitaireMessengerEvents::ScoreUpdated);
}

void GameScoreKeeper::GameLoaded() {
  loadedDuration = persistentStore.GetGameDuration();
  duration = loadedDuration;
  score = persistentStore.GetGameScore();
  moveCount = persistentStore.GetGameMoveCount();
  if (moveCount >= 1) {
    if (SolitaireStopwatch* clock = Stopwatch()) { clock->StartTimer(); }
  }
}

void GameScoreKeeper::GameActionSubmitted(const GameAction& gameAction, bool doNotIncreaseMoveCount) {
  if (!doNotIncreaseMoveCount) {
    moveCount = SaturatingAdd(moveCount, 1);
    if (moveCount == 1) {
      if (SolitaireStopwatch* clock = Stopwatch()) { clock->StartTimer(); }
      StatsKeeper::Instance().RecordGamePlay();
      SolitaireMessenger::Broadcast(SolitaireMessengerEvents::FirstMoveSubmitted);
    }
    if (moveCount == 40) {
      if (services && services->operations) { services->operations->AttributionReached40Moves(); }
    }
  }
  UpdateScore(GetScoreCaseFromGameAction(gameAction));
  SolitaireMessenger::Broadcast(SolitaireMessengerEvents::ScoreUpdated);
}

void GameScoreKeeper::GameActionUndone() {
  // The charge is flat, whatever the undone move earned: from 20, a waste to tableau move gives 30
  // and its undo 15.
  UpdateScore(GameActionScoreCase::AnyUndo);
  moveCount = SaturatingAdd(moveCount, 1);
  SolitaireMessenger::Broadcast(SolitaireMessengerEvents::ScoreUpdated);
}

void GameScoreKeeper::GameWon() {
  gameWon = true;
  ApplyGameEndDurationBonus();
  SolitaireMessenger::Broadcast(SolitaireMessengerEvents::ScoreUpdated);
  if (SolitaireStopwatch* clock = Stopwatch()) { clock->StopTimer(); }
  StatsKeeper::Instance().RecordCompletedGame(duration, score, moveCount);
}

void GameScoreKeeper::Tick(int time) {
  // Computed from the loaded base, not summed tick by tick: 95 s loaded and a tick of 7 give 102.
  duration = SaturatingAdd(loadedDuration, time);
  persistentStore.SetGameDuration(duration);
  ApplyDurationPenaltyIfNecessary(duration);
  SolitaireMessenger::Broadcast(SolitaireMessengerEvents::ScoreUpdated);
}

void GameScoreKeeper::ApplyDurationPenaltyIfNecessary(int seconds) {
  const int interval = static_cast<int>(GameDurationScoreConstant::GameDurationScorePenaltyInterval);
  // 0 divides evenly too, so the first test keeps the start free of charge. With an interval of
  // 30, second 60 is charged and 61 is not.
  if (seconds > 0 && seconds % interval == 0) {
    UpdateScore(static_cast<int>(GameDurationScoreConstant::GameDurationScorePenalty));
    persistentStore.SetGameScore(score);
  }
}

// The target is looked at first: 101 to 12 scores as a move to a foundation, 12 to 13 scores
// nothing, and a draw, 0 to 1, falls through to the last line.
GameActionScoreCase GameScoreKeeper::GetScoreCaseFromGameAction(const GameAction& gameAction) {
  const int from = gameAction.FromCardHolderRawIndex;
  const int to = gameAction.ToCardHolderRawIndex;
  if (IsFoundation(to)) {
    return IsFoundation(from) ? GameActionScoreCase::NonScoredAction : GameActionScoreCase::AnyToFoundation;
  }
  if (IsTableau(to)) {
    if (from == kWaste) { return GameActionScoreCase::TalonToTableau; }
    if (IsFoundation(from)) { return GameActionScoreCase::FoundationToTableau; }
    if (IsTableau(from)) {
      return gameAction.DidBreakHolderStructure ? GameActionScoreCase::TableauToTableauWithBreak
                                                : GameActionScoreCase::NonScoredAction;
    }
    return GameActionScoreCase::NonScoredAction;
  }
  if (from == kWaste && to == kStock) { return GameActionScoreCase::TalonToStock; }
  return GameActionScoreCase::NonScoredAction;
}

void GameScoreKeeper::UpdateScore(GameActionScoreCase scoreCase) {
  UpdateScore(static_cast<int>(scoreCase));
}

void GameScoreKeeper::UpdateScore(int change) {
  // Points below the floor are forgotten, not owed: 5 with -15 gives 0, and +10 then gives 10.
  score = std::max(0, SaturatingAdd(score, change));
}

void GameScoreKeeper::ApplyGameEndDurationBonus() {
  // The limit also keeps a zero duration out of the division. With a limit of 25 and a base of
  // 600000, 25 s earns nothing, 26 s earns 23076 and 120 s earns 5000.
  if (duration > static_cast<int>(GameEndDurationBonusConstant::GameEndDurationBonusLimit)) {
    UpdateScore(static_cast<int>(GameEndDurationBonusConstant::GameEndDurationBonusBase) / duration);
  }
}
