#include "core/game/GamePersistentStore.h"

#include "core/cards/RandomDeckCreator.h"
#include "core/game/GameSaveJson.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"

#include <string>

using Keys = SolitairePlayerPrefsKeys;
using Engine::Preferences;

namespace {

// The saved game's duration, score and moves are never below 0 (the score keeper floors the score): a stored
// one that is, is said once and read as 0.
int NotNegative(std::string_view key, std::string_view what) {
  return Engine::DamagedStoredValue::ReadInt(
      key, 0, [](int value) { return value >= 0; }, what);
}

}  // namespace

void GamePersistentStore::SaveGame(int seedNumber, const GameShadowBoard& gameShadowBoard,
                                   const GameActionList& gameActionList) {
  Preferences::SetInt(Keys::SeedNumber, seedNumber);
  Preferences::SetString(Keys::ShadowBoardString, GameSaveJson::WriteShadowBoard(gameShadowBoard));
  Preferences::SetString(Keys::GameActionsString, GameSaveJson::WriteActionList(gameActionList));
}

int GamePersistentStore::GetSeedNumber() const {
  return Preferences::GetInt(Keys::SeedNumber, NoGameSeedNumber);
}

std::string GamePersistentStore::GetShadowBoardText() const {
  return Preferences::GetString(Keys::ShadowBoardString, "");
}

std::string GamePersistentStore::GetGameActionsText() const {
  return Preferences::GetString(Keys::GameActionsString, "");
}

// The duration and the score follow the game clock between saves: they reach the file with the next save
// (a move's, the pause's, the quit's), not once a second of an idle window.
void GamePersistentStore::SetGameDuration(int duration) {
  Preferences::SetIntForNextSave(Keys::GameDuration, duration);
}

int GamePersistentStore::GetGameDuration() const {
  return NotNegative(Keys::GameDuration, "is not a duration");
}

void GamePersistentStore::SetGameScore(int score) {
  Preferences::SetIntForNextSave(Keys::GameScore, score);
}

int GamePersistentStore::GetGameScore() const {
  return NotNegative(Keys::GameScore, "is not a score");
}

void GamePersistentStore::SetGameMoveCount(int moveCount) {
  Preferences::SetInt(Keys::GameMoveCount, moveCount);
}

int GamePersistentStore::GetGameMoveCount() const {
  return NotNegative(Keys::GameMoveCount, "is not a count");
}

void GamePersistentStore::SetReplayGame(bool isReplay) {
  Preferences::SetInt(Keys::IsReplayGame, isReplay ? 1 : 0);
}

bool GamePersistentStore::GetReplayGame() const {
  return Preferences::GetInt(Keys::IsReplayGame, 0) == 1;
}

// A board without a seed is a saved game too, one whose seed did not read: loading it reports the damage.
bool GamePersistentStore::IsSaveGameExist() const {
  return GetSeedNumber() != NoGameSeedNumber || !GetShadowBoardText().empty();
}

void GamePersistentStore::SaveBackupSeedNumber(int seed) {
  Preferences::SetInt(Keys::BackupSeedNumber, seed);
}

int GamePersistentStore::GetBackupSeedNumber() const {
  return Preferences::GetInt(Keys::BackupSeedNumber, 0);
}

void GamePersistentStore::DeleteBackupSeedNumber() {
  Preferences::SetInt(Keys::BackupSeedNumber, NoGameSeedNumber);
}

bool GamePersistentStore::IsBackupSeedNumberExist() const {
  const int seed = GetBackupSeedNumber();
  if (seed == NoGameSeedNumber) { return false; }
  if (seed < 0 || seed >= RandomDeckCreator::MaxSeedNumberExclusive) {
    // Cleared once reported, so the next question (the board and the new game both ask) finds none and stays quiet.
    Engine::DamagedStoredValue::Report(Keys::BackupSeedNumber, std::to_string(seed),
                                       "Reserved seed " + std::to_string(seed) + " is outside 0 to " +
                                           std::to_string(RandomDeckCreator::MaxSeedNumberExclusive - 1),
                                       "it is ignored");
    Preferences::SetInt(Keys::BackupSeedNumber, NoGameSeedNumber);
    return false;
  }
  return true;
}

void GamePersistentStore::ResetPersistentData() {
  Preferences::SetInt(Keys::SeedNumber, NoGameSeedNumber);
  Preferences::SetString(Keys::ShadowBoardString, "");
  Preferences::SetString(Keys::GameActionsString, "");
  Preferences::SetInt(Keys::GameDuration, 0);
  Preferences::SetInt(Keys::GameScore, 0);
  Preferences::SetInt(Keys::GameMoveCount, 0);
}
