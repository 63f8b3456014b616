/*
 * Links the easy-to-win feature to the main board: it loads the seed list and follows bus messages
 * to learn whether the hands have run out. The drained message sets a flag, and the next new-game
 * click turns that flag into a popup task if the board was won. A finished countdown or a watched
 * video clears the flag first, since the popup is then no longer needed.
 */
#include "core/aids/EasyToWinCoordinator.h"

#include "core/aids/AidsOutlets.h"
#include "core/aids/MainBoardLookup.h"
#include "core/board/Board.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTask.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/log/Logger.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/GameObject.h"

#include <optional>

EasyToWinCoordinator* EasyToWinCoordinator::MainCoordinator() {
  static Engine::Handle<EasyToWinCoordinator> cached;
  return FindOnMainBoard(cached);
}

void EasyToWinCoordinator::Awake() {
  _listeners.Add(SolitaireMessengerEvents::NewGameClicked, Callback<>(this, [this] { OnNewGameStart(); }));
  _listeners.Add(SolitaireMessengerEvents::ReplayGameClicked, Callback<>(this, [this] { OnReplayGameStart(); }));
  _listeners.Add(SolitaireMessengerEvents::EasyToWinDrainedWhileInFlow,
                 Callback<>(this, [this] { _isDrained = true; }));
  _listeners.Add(SolitaireMessengerEvents::EasyToWinCountdownDidFinish,
                 Callback<>(this, [this] { _isDrained = false; }));
  _listeners.Add(SolitaireMessengerEvents::EasyToWinRewardedAdWatched,
                 Callback<>(this, [this] { _isDrained = false; }));
  // A copy takes over the seeds of its original, so it loads the resource only when those are not
  // usable.
  if (!_seeds.IsUsable()) {
    std::optional<std::string> text = Engine::Resources::LoadText(seedsFile);
    LoadSeeds(text ? *text : std::string());
  }
}

void EasyToWinCoordinator::OnDestroy() {
  // The callbacks capture this, so they must be gone before the component is.
  _listeners.RemoveAll();
}

void EasyToWinCoordinator::LoadSeeds(std::string_view text) {
  // The old list is replaced before the new one is checked; unusable text therefore does not leave
  // the earlier seeds in force.
  _seeds = EasyToWinSeedList(text);
  if (!_seeds.IsUsable()) {
    Logger::Error("EasyToWin: the seed list \"" + seedsFile + "\" has no usable seed; easy-to-win deals are off");
  } else if (_seeds.DroppedLines() > 0) {
    Logger::Warn("EasyToWin: " + std::to_string(_seeds.DroppedLines()) + " lines of the seed list are not seeds");
  }
}

void EasyToWinCoordinator::ShowOfflineTooltip() {
  AidsOutlets::Current().ShowTooltip(AidsOutlets::TooltipType::Offline, AidsOutlets::TooltipContent::EasyToWin, true);
}

void EasyToWinCoordinator::OnNewGameStart() {
  SolitaireTask task;
  task.Type = SolitaireTaskType::EasyToWin;
  Board* board = Board::MainBoard();
  // The flag is cleared only when the popup is scheduled. If the last hand was not won, it stays
  // set and a later new-game click can still bring the popup.
  if (_isDrained && board && board->GetBoardState() == BoardState::BoardStateWon) {
    task.Task = [] { AidsOutlets::Current().ShowEasyToWinPopup(); };
    _isDrained = false;
  }
  // The task is passed even without an action, so the queue gets its EasyToWin entry on each new
  // game, popup or not.
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->PassTask(task); }
}

// A replay passes an empty task and leaves the drained flag alone, so the popup can still come
// with a later new game.
void EasyToWinCoordinator::OnReplayGameStart() {
  SolitaireTask task;
  task.Type = SolitaireTaskType::EasyToWin;
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->PassTask(task); }
}
