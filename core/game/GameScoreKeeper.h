#pragma once

#include "core/bus/ISolitaireStopwatchSubscriber.h"
#include "core/bus/SolitaireStopwatch.h"
#include "core/game/CurrentGameScore.h"
#include "core/game/GameAction.h"
#include "core/game/GameActionScoreCase.h"
#include "core/game/GamePersistentStore.h"
#include "core/game/GameServices.h"
#include "engine/runtime/Handle.h"

// Score, move count and play time of the running game.
//
// Scoring: +15 to a foundation from anywhere but a foundation; +10 waste to tableau; -15
// foundation to tableau; +5 tableau to tableau when the move leaves a face-down card to turn up;
// -15 recycling the waste; -15 an undo (which also counts as a move); -5 every 30 s of play; a win
// after more than 25 s adds 600000 / duration. The score is clamped at 0 after every change.
// Every change posts "ScoreUpdated"; the first move posts "FirstMoveSubmitted" and starts the
// stopwatch. Duration and score are kept current in the saved game between saves.
class GameScoreKeeper final : public ISolitaireStopwatchSubscriber {
 public:
  // Subscribes to the main stopwatch.
  explicit GameScoreKeeper(GamePersistentStore& persistentStore);
  // The services (the board's, which outlive the keeper) hear of the 40th move.
  GameScoreKeeper(GamePersistentStore& persistentStore, SolitaireStopwatch* stopwatch,
                  const GameServices* services = nullptr);
  ~GameScoreKeeper() override;
  GameScoreKeeper(const GameScoreKeeper&) = delete;
  GameScoreKeeper& operator=(const GameScoreKeeper&) = delete;

  void GameStarted();
  void GameLoaded();
  void GameActionSubmitted(const GameAction& gameAction, bool doNotIncreaseMoveCount);
  void GameActionUndone();
  void GameWon();
  void Tick(int time) override;

  void ApplyDurationPenaltyIfNecessary(int duration);
  static GameActionScoreCase GetScoreCaseFromGameAction(const GameAction& gameAction);
  CurrentGameScore GetCurrentGameScore() const { return CurrentGameScore{duration, score, moveCount}; }
  bool IsGameWon() const { return gameWon; }

  void UpdateScore(GameActionScoreCase scoreCase);
  void UpdateScore(int change);
  void ApplyGameEndDurationBonus();

 private:
  SolitaireStopwatch* Stopwatch() const { return stopwatch.Get(); }

  GamePersistentStore& persistentStore;
  Engine::Handle<SolitaireStopwatch> stopwatch;
  const GameServices* services = nullptr;
  int loadedDuration = 0;
  int duration = 0;
  int score = 0;
  int moveCount = 0;
  bool gameWon = false;
};
