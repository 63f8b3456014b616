#include "app/scenes/BoardKeyboard.h"

#include "core/board/Board.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/SettingsManager.h"
#include "engine/input/Input.h"

void BoardKeyboard::Update() {
  using Engine::Input;
  using Engine::KeyCode;
  Board* board = Board::MainBoard();
  if (!board) { return; }
  if (Input::GetKeyDown(KeyCode::U) || Input::GetKeyDown(KeyCode::Backspace)) { Board::MenuUndo(); }
  if (Input::GetKeyDown(KeyCode::N)) {
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::NewGameClicked);
    Board::MenuNewGame();
  }
  if (Input::GetKeyDown(KeyCode::R)) {
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ReplayGameClicked);
    Board::MenuReplay();
  }
  if (Input::GetKeyDown(KeyCode::A) && board->GetBoardState() == BoardState::BoardStateAutoWinnable) {
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::AutoWinClicked);
    Board::MenuAutoWin();
  }
  if (Input::GetKeyDown(KeyCode::D)) {
    SettingsManager& settings = SettingsManager::Instance();
    settings.UpdateSetting(Setting::Draw3Card, !settings.GetSetting(Setting::Draw3Card));
  }
}
