#pragma once

#include "core/game/GameActionList.h"
#include "core/game/GameShadowBoard.h"

#include <string>

// The saved game in the preferences: "SeedNumber" (-1: none), "ShadowBoardString" and
// "GameActionsString" (compact JSON, see GameSaveJson), "GameDuration", "GameScore",
// "GameMoveCount", "IsReplayGame" (1 means replay) and "BackupSeedNumber" (the seed reserved for
// the next new game; -1: none, and a key never written counts as seed 0; a stored value outside the
// own-deal range 0 to 399 998 counts as none, with an error line). Each operation is one
// preference access; grouping writes into one save to disk is the game engine's business.
class GamePersistentStore {
 public:
  static constexpr int NoGameSeedNumber = -1;

  // Writes the seed, the snapshot and the move log, in this order.
  void SaveGame(int seedNumber, const GameShadowBoard& gameShadowBoard, const GameActionList& gameActionList);
  int GetSeedNumber() const;
  // The stored texts as they are; empty when absent.
  std::string GetShadowBoardText() const;
  std::string GetGameActionsText() const;

  void SetGameDuration(int duration);
  int GetGameDuration() const;
  void SetGameScore(int score);
  int GetGameScore() const;
  void SetGameMoveCount(int moveCount);
  int GetGameMoveCount() const;
  void SetReplayGame(bool isReplay);
  bool GetReplayGame() const;

  bool IsSaveGameExist() const;

  void SaveBackupSeedNumber(int seed);
  int GetBackupSeedNumber() const;
  void DeleteBackupSeedNumber();
  bool IsBackupSeedNumberExist() const;

  // "SeedNumber" -1, both JSON texts empty, duration, score and move count 0, in this order.
  void ResetPersistentData();
};
