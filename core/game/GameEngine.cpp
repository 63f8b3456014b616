/*
 * Runs the life of a game: picks a seed and returns its deck, logs and scores moves, and saves,
 * restores or ends the game. The seed number and the move log are the state these steps share;
 * score and duration belong to the score keeper, stored values to the persistent store.
 * Registering a move appends it to the log, passes it to the score keeper and flags the board for
 * saving. SaveGame and LoadGame apply the same validator, so a board or log that loading would
 * refuse is not written.
 */
#include "core/game/GameEngine.h"

#include "core/aids/EasyToWinManager.h"
#include "core/cards/RandomDeckCreator.h"
#include "core/game/GameActionPool.h"
#include "core/game/GameSaveJson.h"
#include "core/game/SavedGameValidator.h"
#include "core/game/StatsKeeper.h"
#include "core/log/Logger.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

namespace {

// Shared by LoadGame and SaveGame, so both name the same fault in the same words.
constexpr const char* UnusableBoardText =
    "the board snapshot does not hold 4 foundations, 7 tableaus and each card once, in runs and "
    "foundations that follow the rules";
constexpr const char* UnusableMoveLogText = "the move log names a place that does not exist";

// The damaged texts go next to prefs.json for a look later, since the preferences drop them for good.
void ReportDamagedSave(int seedNumber, const char* damage, const std::string& boardText,
                       const std::string& actionsText) {
  nlohmann::ordered_json kept;
  kept["SeedNumber"] = seedNumber;
  kept["ShadowBoardString"] = boardText;
  kept["GameActionsString"] = actionsText;
  // Invalid UTF-8 in a damaged text is replaced in the dump; the default handler would throw here.
  Engine::DamagedStoredValue::Report(
      GameEngine::DamagedSaveFileName, kept.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
      std::string("Saved game of seed ") + std::to_string(seedNumber) + " cannot be restored: " + damage,
      "a new game is dealt");
}

}  // namespace

GameEngine::GameEngine(IGameBoard* board) : board(board), scoreKeeper(persistentStore) {}

GameEngine::GameEngine(IGameBoard* board, SolitaireStopwatch* stopwatch, const GameServices* services)
    : board(board), services(services), scoreKeeper(persistentStore, stopwatch, services) {}

// Seed sources in order: the winnable-hand flow, the daily challenge, a reserved backup seed, a
// random seed. The choice stays in seedNumber, from which ReplayGame deals the same game again.
std::vector<int> GameEngine::NewGame() {
  bool dailyChallenge = false;
  EasyToWinManager& easyToWin = EasyToWinManager::Instance();
  IGameOperations* operations = services ? services->operations.get() : nullptr;
  IGameDailyChallenge* daily = services ? services->dailyChallenge.get() : nullptr;
  if (easyToWin.IsWinnableHandFlowActive) {
    // While this flow is active the daily challenge is not asked, and a backup seed stays
    // reserved.
    seedNumber = easyToWin.GetNextSeed();
    if (operations) { operations->SetCurrentGameEasyToWin(true); }
  } else if (std::optional<int> dailySeed = daily ? daily->SeedForNewGame() : std::nullopt) {
    seedNumber = *dailySeed;
    dailyChallenge = true;
  } else {
    if (operations) { operations->SetCurrentGameEasyToWin(false); }
    if (persistentStore.IsBackupSeedNumberExist()) {
      seedNumber = persistentStore.GetBackupSeedNumber();
      // Used up once taken, or later ordinary games would get the same deal.
      persistentStore.DeleteBackupSeedNumber();
    } else {
      seedNumber = RandomDeckCreator::GetSeedNumber(-1);
    }
  }
  registeredGameActions = GameActionList{};
  scoreKeeper.GameStarted();
  persistentStore.SetReplayGame(false);
  GameActionPool::ReleaseAllGameActions();
  Logger::Info("New Game: " + std::to_string(seedNumber));
  return dailyChallenge ? DailyChallengeDeck(seedNumber) : RandomDeckCreator::GetShuffledDeck(seedNumber);
}

// Returns the board for the caller to set up, or nothing when there is no usable save. In that
// case the seed is NoGameSeedNumber and the log is empty.
std::optional<GameShadowBoard> GameEngine::LoadGame() {
  seedNumber = persistentStore.GetSeedNumber();
  const std::string boardText = persistentStore.GetShadowBoardText();
  const std::string actionsText = persistentStore.GetGameActionsText();

  std::optional<GameShadowBoard> snapshot = GameSaveJson::ReadShadowBoard(boardText);
  // An empty text counts as a log without moves, not as damage.
  std::optional<GameActionList> moveLog =
      actionsText.empty() ? std::optional<GameActionList>(GameActionList{}) : GameSaveJson::ReadActionList(actionsText);

  // The first fault found is the one reported. Each optional is tested for a value before the
  // validator dereferences it, so the branches must keep this order.
  const char* damage = nullptr;
  if (seedNumber == GamePersistentStore::NoGameSeedNumber) {
    // A board without its seed is a save whose seed the preferences could not read (skipped as not a number).
    if (!boardText.empty()) { damage = "the seed is missing or not a number"; }
  } else if (!snapshot) {
    damage = boardText.empty() ? "the board snapshot is missing" : "the board snapshot is not readable";
  } else if (!SavedGameValidator::IsUsable(*snapshot)) {
    damage = UnusableBoardText;
  } else if (!moveLog) {
    damage = "the move log is not readable";
  } else if (!SavedGameValidator::IsUsable(*moveLog)) {
    damage = UnusableMoveLogText;
  }

  if (seedNumber == GamePersistentStore::NoGameSeedNumber || damage) {
    if (damage) {
      // Reported while seedNumber still holds the seed of the damaged save; it is overwritten
      // below.
      ReportDamagedSave(seedNumber, damage, boardText, actionsText);
      ResetSavedGame();
    }
    seedNumber = GamePersistentStore::NoGameSeedNumber;
    registeredGameActions = GameActionList{};
    scoreKeeper.GameLoaded();
    return std::nullopt;
  }

  // Both optionals hold a value here, since an empty one would have set damage above.
  registeredGameActions = std::move(*moveLog);
  scoreKeeper.GameLoaded();
  Logger::Info("Load Game: " + std::to_string(seedNumber));
  return snapshot;
}

void GameEngine::SaveGame() {
  const GameShadowBoard snapshot = board ? board->CreateGameShadowBoard() : GameShadowBoard{};
  // What the next start could not restore never replaces the save before it: that one is still the
  // player's game, while this one would be thrown away for a new deal. Without a board there is
  // nothing to check (tools keep an empty snapshot).
  const char* fault = nullptr;
  if (board && !SavedGameValidator::IsUsable(snapshot)) {
    fault = UnusableBoardText;
  } else if (!SavedGameValidator::IsUsable(registeredGameActions)) {
    fault = UnusableMoveLogText;
  }
  if (fault) {
    Logger::Error("Saved game of seed " + std::to_string(seedNumber) + " is not written: " + fault +
                  "; the save before it is kept");
    return;
  }
  persistentStore.SaveGame(seedNumber, snapshot, registeredGameActions);
  const CurrentGameScore current = scoreKeeper.GetCurrentGameScore();
  persistentStore.SetGameDuration(current.Duration);
  persistentStore.SetGameScore(current.Score);
  persistentStore.SetGameMoveCount(current.MoveCount);
  // Written out once, after the last value is set, so that board, log and totals belong to the
  // same moment.
  Engine::Preferences::Save();
}

std::vector<int> GameEngine::ReplayGame() {
  registeredGameActions = GameActionList{};
  scoreKeeper.GameStarted();
  persistentStore.SetReplayGame(true);
  GameActionPool::ReleaseAllGameActions();
  Logger::Info("Replay Game: " + std::to_string(seedNumber));
  // The sign picks the source of the deck: seed 42 is shuffled here, seed -42 goes to
  // DailyChallengeDeck.
  return seedNumber >= 0 ? RandomDeckCreator::GetShuffledDeck(seedNumber) : DailyChallengeDeck(seedNumber);
}

bool GameEngine::IsReplayGame() const {
  return persistentStore.GetReplayGame();
}

bool GameEngine::IsSaveGameExist() const {
  return persistentStore.IsSaveGameExist();
}

void GameEngine::RegisterGameAction(GameAction& gameAction, bool doNotIncreaseMoveCount) {
  // Zero means not numbered yet. A caller can set the index itself to join several entries into
  // one move, and through the reference it sees the number given here.
  if (gameAction.ActionIndex == 0) { gameAction.ActionIndex = GetGameActionIndex(); }
  // The log keeps a copy, so releasing a pooled record later does not change the entry.
  registeredGameActions.gameActions.push_back(gameAction);
  scoreKeeper.GameActionSubmitted(gameAction, doNotIncreaseMoveCount);
  if (board) { board->FlagSaveRequired(); }
}

void GameEngine::GameWon(bool saveAtOnce) {
  registeredGameActions = GameActionList{};
  GameActionPool::ReleaseAllGameActions();
  scoreKeeper.GameWon();
  if (saveAtOnce) {
    ResetSavedGame();
  } else {
    // The reset is left unsaved here; it is up to a later Preferences::Save to write it out.
    persistentStore.ResetPersistentData();
  }
}

void GameEngine::CardsAreShuffled() {
  // The old entries describe moves on the layout before the shuffle, so they must be gone before
  // the save.
  registeredGameActions = GameActionList{};
  GameActionPool::ReleaseAllGameActions();
  SaveGame();
}

// Takes back the newest entry only, and the score once; further entries of the same move are left
// to UndoConsecutiveGameActions.
std::optional<GameAction> GameEngine::UndoGameAction() {
  std::vector<GameAction>& log = registeredGameActions.gameActions;
  if (log.empty()) { return std::nullopt; }
  GameAction removed = log.back();
  log.pop_back();
  scoreKeeper.GameActionUndone();
  return removed;
}

int GameEngine::UndoConsecutiveGameActions(const GameAction& gameAction) {
  std::vector<GameAction>& log = registeredGameActions.gameActions;
  // Starts at 1 for the entry UndoGameAction has already removed. If three entries share index 5,
  // that call took one, this loop drops two and the result is 3; a single move gives 1. The score
  // keeper is not called again.
  int entries = 1;
  while (entries < 3 && !log.empty() && log.back().ActionIndex == gameAction.ActionIndex) {
    log.pop_back();
    ++entries;
  }
  return entries;
}

int GameEngine::GetGameActionIndex() const {
  // Counts entries, not moves: after one draw logged as 1, 1, 1 the next index is 4. Gaps do no
  // harm, as undo compares indices only for equality.
  return static_cast<int>(registeredGameActions.gameActions.size()) + 1;
}

CurrentGameScore GameEngine::GetCurrentGameScore() const {
  return scoreKeeper.GetCurrentGameScore();
}

const GameEndStats& GameEngine::GetGameEndStats() const {
  return StatsKeeper::Instance().GetGameEndStats();
}

void GameEngine::CreateBackupSeed() {
  persistentStore.SaveBackupSeedNumber(RandomDeckCreator::GetSeedNumber(-1));
}

void GameEngine::DeleteBackupSeed() {
  persistentStore.DeleteBackupSeedNumber();
}

bool GameEngine::IsBackupSeedExist() const {
  return persistentStore.IsBackupSeedNumberExist();
}

std::vector<int> GameEngine::DailyChallengeDeck(int seed) {
  IGameDailyChallenge* daily = services ? services->dailyChallenge.get() : nullptr;
  // Without a service the deck is empty, fails the full-deck test and so ends in the shuffle
  // below.
  std::vector<int> deck = daily ? daily->DeckFromSeed(seed) : std::vector<int>{};
  if (!SavedGameValidator::IsFullDeck(deck)) {
    Logger::Error("Daily challenge deck of seed " + std::to_string(seed) +
                  " is not a full deck; the seed's own shuffle is dealt");
    // Widened before the abs, because the smallest int has no positive counterpart in int. Seed -7
    // deals the shuffle of 7.
    return RandomDeckCreator::GetShuffledDeck(std::abs(static_cast<long long>(seed)));
  }
  return deck;
}

void GameEngine::ResetSavedGame() {
  persistentStore.ResetPersistentData();
  Engine::Preferences::Save();
}
