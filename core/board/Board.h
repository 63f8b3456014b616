#pragma once

#include "core/board/BoardState.h"
#include "core/board/BusListeners.h"
#include "core/game/GameEngine.h"
#include "core/game/GameServices.h"
#include "core/game/IGameBoard.h"
#include "core/game/Setting.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Card;
class Foundation;
class ICardHolder;
class Stock;
class Tableau;
class Talon;
namespace Engine {
class GameObject;
}

// Runs the game on the object tagged "MainBoard": owns the 52 permanent card objects and the game
// engine, deals or restores at creation (before any start step, without animation), routes taps
// and drops to their target, undoes, evaluates the board after every change, runs the automatic
// completion and the win, and saves the running game.
//
// Saving: only when a change is flagged; after every deal, on pause, on quit, and every 10 s from
// the app's resume report until its pause report. A win clears the flag, so a won board is never
// written back as the running game.
class Board : public Engine::Component, public IGameBoard {
 public:
  static constexpr const char* Tag = "MainBoard";

  // Scene data.
  std::vector<Foundation*> foundations;
  std::vector<Tableau*> tableaus;
  Stock* stock = nullptr;
  Talon* talon = nullptr;
  Engine::GameObject* cardTemplate = nullptr;
  Engine::GameObject* foundationsParent = nullptr;
  // What the game reports to and asks of the features above the card core.
  GameServices services;

  std::vector<Card*> cards;

  Board() = default;
  Board(const Board&);

  static Board* MainBoard();
  static void MenuUndo();
  static void MenuNewGame();
  static void MenuReplay();
  static void MenuAutoWin();

  BoardState GetBoardState() const { return _boardState; }
  // From the start of a deal (new game, replay, easy-to-win, daily, or the new game that replaces a save
  // that does not restore) to the end of its animation. Card taps, drags and stock taps are refused
  // meanwhile, as while a shuffle rearranges the cards.
  bool IsDealUnderWay() const { return _dealUnderWay; }
  ::GameEngine& GetGameEngine() { return *_gameEngine; }

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void DescribeReferences(Engine::References& refs) override;

  void NewGame();
  void ReplayGame();
  void CardClicked(Card* card);
  void CardDragged(Card* card);
  void StockClicked(bool toTalon, int actionAmount);
  void CardsAreShuffled();
  void FlagSaveRequired() override { _gameSaveRequiredFlag = true; }
  GameShadowBoard CreateGameShadowBoard() override;
  bool CheckToolbarOverlap() const;
  bool CheckTimerOverlap() const;
  void Undo();
  void AutoWin();
  void GameWon();
  void DebugGameWon(bool noAds);
  void SaveGame();
  Card* CardFromRawIndex(int rawIndex) const;

 private:
  static constexpr const char* _saveGameMethodName = "SaveGame";
  static constexpr std::array<int, 4> AceOrder = {1, 14, 27, 40};

  void AutoStartNewGame();
  Card* GetAceNotInFoundation();
  void DefineBoardState();
  ICardHolder* CardHolderFromRawIndex(int rawIndex) const;
  void CreateCards();
  void PrepareTableaus();
  void CheckSettings();
  void UpdateLayoutMode();
  void StartGame(std::vector<int> deck, bool noAnimation);
  void LoadGame();
  void ResetBoard();
  void OnSettingUpdated(Setting setting, bool newValue);
  void OnCardDistributeAnimationDidFinish();
  void OnDeckTypeUpdated();
  void AfterWinDecision();
  void SendCardHome(Card* card);
  Engine::Routine PlayGameWonAnimation(std::function<void()> onComplete);
  static Engine::Handle<Board>& Cached();

  BoardState _boardState = BoardState::BoardStatePlaying;
  std::unique_ptr<::GameEngine> _gameEngine;
  bool _gameSaveRequiredFlag = false;
  // From the start of a deal to the end of its animation: the tableaus' top cards are still face down on the table,
  // but the game saved is the game as dealt.
  bool _dealUnderWay = false;
  bool _shouldAutoStart = false;
  BusListeners _listeners;
  // The win animation: its routine and, as their target, its card sequences, so a reset can end them.
  Engine::RoutineHandle _gameWonRoutine;
};
