#pragma once

#include "core/game/CurrentGameScore.h"
#include "core/game/GameAction.h"
#include "core/game/GameActionList.h"
#include "core/game/GameEndStats.h"
#include "core/game/GamePersistentStore.h"
#include "core/game/GameScoreKeeper.h"
#include "core/game/GameServices.h"
#include "core/game/GameShadowBoard.h"
#include "core/game/IGameBoard.h"

#include <optional>
#include <vector>

// The bookkeeper of the one running game: it chooses the seed of a new game and returns its
// deck order, keeps the move log that undo walks back, saves and restores the running game, and
// reserves the next game's seed ahead of time. The board performs every move and registers it
// here. Main thread only.
//
// Saving: SaveGame writes the seed, the snapshot, the move log, the duration, the score and the
// move count, then saves the preferences once, so the file never holds one of them out of step
// with the others. A saved game that cannot be used (unreadable JSON, not 4 foundations and 7
// tableaus, not each raw index once, a run or foundation against the rules, a move naming a holder
// that does not exist) is reported on stderr and in the log, its texts are kept aside in the data
// folder (DamagedSaveFileName.corrupt-<UTC time>), it is cleared, and LoadGame answers nothing so
// that a new game is dealt; nothing else stored is touched. The same test runs as a game is written:
// a snapshot or move log that would not pass it is not written (the save before it stays), and an
// error line names the seed and the fault.
class GameEngine {
 public:
  static constexpr const char* DamagedSaveFileName = "savedgame.json";

  // The board is the one that owns the engine (it may be none in tools and tests: then the
  // snapshot saved is empty). The services are the board's, which outlive the engine; without them
  // no game is a daily one and nothing is reported.
  explicit GameEngine(IGameBoard* board);
  GameEngine(IGameBoard* board, SolitaireStopwatch* stopwatch, const GameServices* services = nullptr);

  std::vector<int> NewGame();
  // The stored snapshot, with the seed, move log and score restored; nothing when no usable
  // game is stored (the board then deals a new game).
  std::optional<GameShadowBoard> LoadGame();
  void SaveGame();
  std::vector<int> ReplayGame();
  bool IsReplayGame() const;
  bool IsSaveGameExist() const;

  // Gives the record its ActionIndex when it has none, logs it and scores it.
  void RegisterGameAction(GameAction& gameAction, bool doNotIncreaseMoveCount);
  // Books the win and clears the saved game. `saveAtOnce` false leaves the one save to the caller,
  // who books more of the same win first (a daily-challenge day), so a kill never finds one without
  // the other.
  void GameWon(bool saveAtOnce = true);
  void CardsAreShuffled();
  // The last entry, removed and charged as an undo; nothing on an empty log.
  std::optional<GameAction> UndoGameAction();
  // After UndoGameAction removed one entry of a draw-3 draw: removes up to two more trailing
  // entries of the same move and tells how many entries the move had (1 to 3).
  int UndoConsecutiveGameActions(const GameAction& gameAction);
  int GetGameActionIndex() const;

  CurrentGameScore GetCurrentGameScore() const;
  const GameEndStats& GetGameEndStats() const;
  int GetSeedNumber() const { return seedNumber; }
  const GameActionList& GetGameActions() const { return registeredGameActions; }

  void CreateBackupSeed();
  void DeleteBackupSeed();
  bool IsBackupSeedExist() const;

 private:
  // A daily-challenge deck that is not 52 distinct raw indices is replaced by the seed's own
  // shuffle: a broken list must never reach the board.
  std::vector<int> DailyChallengeDeck(int seed);
  void ResetSavedGame();

  IGameBoard* board;
  const GameServices* services = nullptr;
  int seedNumber = GamePersistentStore::NoGameSeedNumber;
  GameActionList registeredGameActions;
  GamePersistentStore persistentStore;
  GameScoreKeeper scoreKeeper;
};
