/*
 * Runs one table of the card game: it makes the cards, deals or restores them, carries out moves
 * and undo, and takes the game to its win. Awake prepares the pieces and then starts or loads a
 * game; after that, input calls CardClicked, CardDragged and StockClicked, which move cards and
 * register each move with the game engine for Undo. DefineBoardState judges the position after a
 * move and decides whether the game goes on, can be finished automatically or is won. New games
 * from the menu pass through the main task queue, which is released when the deal's animation
 * reports its end.
 */
#include "core/board/Board.h"

#include "core/aids/EasyToWinManager.h"
#include "core/aids/HintCoordinator.h"
#include "core/aids/HintManager.h"
#include "core/aids/ShuffleManager.h"
#include "core/board/Foundation.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireStopwatch.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/cards/Card.h"
#include "core/cards/CardView.h"
#include "core/game/Deck.h"
#include "core/game/GameActionPool.h"
#include "core/game/SettingDraw3CardHelper.h"
#include "core/game/SettingsManager.h"
#include "core/platform/SolitaireAudioManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <functional>
#include <utility>

// Copies only the references to the pieces. Cards, game engine, listeners and game state are left
// out: a copied board makes its own in Awake, and sharing them would let two boards drive one
// game.
Board::Board(const Board& other)
    : Engine::Component(other),
      foundations(other.foundations),
      tableaus(other.tableaus),
      stock(other.stock),
      talon(other.talon),
      cardTemplate(other.cardTemplate),
      foundationsParent(other.foundationsParent),
      services(other.services) {}

Engine::Handle<Board>& Board::Cached() {
  static Engine::Handle<Board> cached;
  return cached;
}

// Looks the board up by tag once and keeps a handle to it. When the handle no longer holds a board
// the search runs again, and the result may be null, so callers check it.
Board* Board::MainBoard() {
  Engine::Handle<Board>& cached = Cached();
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<Board>() : nullptr;
  }
  return cached.Get();
}

void Board::DescribeReferences(Engine::References& refs) {
  refs.Required("foundations", foundations);
  refs.Required("tableaus", tableaus);
  refs.Required("stock", stock);
  refs.Required("talon", talon);
  refs.Required("cardTemplate", cardTemplate);
  refs.Required("foundationsParent", foundationsParent);
  refs.Required("services.operations", services.operations);
  refs.Required("services.dailyChallenge", services.dailyChallenge);
  refs.Required("services.winOffer", services.winOffer);
}

// The order matters: the cards and tableaus must be ready before a game is dealt or loaded, and so
// must the engine, which both paths use. The listeners come first as well, so that no message sent
// during the deal is missed.
void Board::Awake() {
  CreateCards();
  PrepareTableaus();
  CheckSettings();
  _listeners.Add(SolitaireMessengerEvents::CardTargetAnimationDidFinish, Callback<>(this, [this] {
                   // Keeps the automatic finish going: AutoWin sends one card home, and the
                   // message of a finished card animation calls it for the next one.
                   if (_boardState == BoardState::BoardStateAutoWin) { AutoWin(); }
                 }));
  _listeners.Add(SolitaireMessengerEvents::CardDistributeAnimationDidFinish,
                 Callback<>(this, &Board::OnCardDistributeAnimationDidFinish));
  _listeners.Add(SolitaireMessengerEvents::DeckCustomizationUpdateDeckType,
                 Callback<>(this, &Board::OnDeckTypeUpdated));
  _listeners.Add(SolitaireMessengerEvents::DebugGameWon, Callback<bool>(this, &Board::DebugGameWon));
  _gameEngine = std::make_unique<::GameEngine>(this, SolitaireStopwatch::MainStopwatch(), &services);
  // A backup seed means a new game was asked for but its deal never got saved, or the last game
  // was won. Either way the stored game is out of date and a fresh one is dealt, without
  // animation.
  if (_gameEngine->IsBackupSeedExist() || !_gameEngine->IsSaveGameExist()) {
    StartGame({}, true);
  } else {
    LoadGame();
  }
}

void Board::OnDestroy() {
  _listeners.RemoveAll();
  CancelInvoke(_saveGameMethodName);
}

// Makes the card objects once for the life of the board. They have no fixed identity: each deal
// gives every object a raw index anew. Without a template the list stays empty.
void Board::CreateCards() {
  if (!cardTemplate) { return; }
  for (int i = 0; i < Deck::CardCount; ++i) {
    Engine::GameObject* copy = Engine::GameObject::Instantiate(cardTemplate, GetGameObject());
    copy->SetActive(true);
    copy->GetTransform()->SetPosition({0, 0, 0});
    copy->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    if (Card* card = copy->GetComponent<Card>()) { cards.push_back(card); }
  }
}

void Board::PrepareTableaus() {
  for (Tableau* t : tableaus) { t->PrepareTableau(); }
}

void Board::CheckSettings() {
  UpdateLayoutMode();
  _listeners.Add(SolitaireMessengerEvents::SettingUpdated, Callback<Setting, bool>(this, &Board::OnSettingUpdated));
}

void Board::OnSettingUpdated(Setting setting, bool /*newValue*/) {
  if (setting == Setting::LeftHand) { UpdateLayoutMode(); }
}

void Board::UpdateLayoutMode() {
  bool left = SettingsManager::Instance().GetSetting(Setting::LeftHand);
  if (stock) { stock->GetTransform()->SetLocalPosition({left ? -0.93f : 0.93f, 0, 0}); }
  if (talon) { talon->GetTransform()->SetLocalPosition({left ? -0.465f : 0.465f, 0, 0}); }
  if (foundationsParent) { foundationsParent->GetTransform()->SetLocalPosition({left ? 0.0f : -0.93f, 0, 0}); }
}

namespace {

// The settings texts every game start and end reports.
struct ReportedSettings {
  const char* wastePileCount;
  const char* rightHand;
  const char* showScore;
};

ReportedSettings CurrentReportedSettings() {
  SettingsManager& settings = SettingsManager::Instance();
  // Two of the settings are stored in the opposite sense to the reported text, so a setting that
  // is on is reported as "off": LeftHand on means right hand "off".
  return {settings.GetSetting(Setting::Draw3Card) ? "three" : "one",
          settings.GetSetting(Setting::LeftHand) ? "off" : "on",
          settings.GetSetting(Setting::HideScoreboard) ? "off" : "on"};
}

// The game that is left is reported before the board is reset.
void ReportGameEnd(const GameServices& services, ::GameEngine& engine, bool complete) {
  IGameOperations* operations = services.operations.get();
  if (!operations) { return; }
  ReportedSettings settings = CurrentReportedSettings();
  std::int64_t seed = engine.GetSeedNumber();
  // Only a game left unfinished sends this extra message.
  if (!complete) { operations->SendGameEndSeed(settings.wastePileCount, seed); }
  CurrentGameScore score = engine.GetCurrentGameScore();
  operations->SendGameEnd(complete, EasyToWinManager::Instance().IsWinnableHandFlowActive,
                          std::to_string(score.Duration),
                          std::to_string(score.MoveCount) + ":" + std::to_string(score.Score), seed);
  // A daily deal (negative seed, the day id negated) whose day is still in the calendar's range also ends
  // as a daily challenge.
  if (seed < 0 && services.dailyChallenge) {
    // The calendar is asked with the positive day id while the report carries the seed as it is:
    // for seed -120 these are 120 and -120.
    if (std::optional<IGameDailyChallenge::DayFacts> day =
            services.dailyChallenge->FactsOfDay(static_cast<int>(-seed))) {
      operations->SendDailyChallengeGameEnd(static_cast<int>(seed), complete, score, day->totalWin, day->specialEventId,
                                            day->specialEventActive);
    }
  }
  operations->SendGameEndSettings(settings.wastePileCount, settings.rightHand, settings.showScore, seed);
}

// Has to run after StartGame, since it reports the seed of the game now on the table.
void ReportGameStartSettings(const GameServices& services, ::GameEngine& engine) {
  if (!services.operations) { return; }
  ReportedSettings settings = CurrentReportedSettings();
  services.operations->SendGameStartSettings(settings.wastePileCount, settings.rightHand, settings.showScore,
                                             engine.GetSeedNumber());
}

}  // namespace

// Deals the given deck, or asks the engine for a new one when it is empty. The stock first learns
// its talon, then takes all cards, then hands them out to the tableaus. NewGame, ReplayGame and
// AutoStartNewGame call ResetBoard before this; it does not clear the table itself.
void Board::StartGame(std::vector<int> deck, bool noAnimation) {
  if (deck.empty()) { deck = _gameEngine->NewGame(); }
  for (std::size_t i = 0; i < cards.size() && i < deck.size(); ++i) { cards[i]->UpdateWithRawIndex(deck[i]); }
  // Set before the cards leave the stock: from here to the end of the deal's animation no card input reaches
  // the board, since a tableau still waiting for its top card would take a king as if it were empty.
  _dealUnderWay = true;
  stock->RegisterTalon(talon);
  stock->ReceiveGameDeck(cards);
  stock->DistributeCards(tableaus, noAnimation);
  // Saved as dealt before the animation runs: a quit during the deal restores this deal, not the one before it.
  _gameEngine->DeleteBackupSeed();
  // SaveGame does nothing unless this is set, so it is raised here to force the save.
  _gameSaveRequiredFlag = true;
  SaveGame();
  HintManager::Instance().NewGameStarted();
  ShuffleManager::NewGameStarted();
  HintCoordinator::CancelCurrentHintsWithAdPopup(false);
  if (services.operations) { services.operations->AttributionGameStarted(); }
}

// Rebuilds the piles from the saved game. It ends with DefineBoardState, which needs every pile
// filled: a saved position may already be one that can be finished automatically.
void Board::LoadGame() {
  stock->RegisterTalon(talon);
  std::optional<GameShadowBoard> shadow = _gameEngine->LoadGame();
  if (!shadow) {
    // The saved game did not pass validation: a new game is dealt instead.
    StartGame({}, true);
    return;
  }
  std::size_t next = 0;
  // Hands out the next n card objects, so none lands in two piles. With 24 cards in the stock,
  // those take objects 0 to 23 and the talon starts at 24. The sizes in the saved game must not
  // add up to more than the cards there are.
  auto take = [&](std::size_t n) {
    std::vector<Card*> out(cards.begin() + static_cast<std::ptrdiff_t>(next),
                           cards.begin() + static_cast<std::ptrdiff_t>(next + n));
    next += n;
    return out;
  };
  stock->StartFromShadowPresentation(shadow->stock, take(shadow->stock.size()));
  talon->StartFromShadowPresentation(shadow->talon, take(shadow->talon.size()));
  for (std::size_t i = 0; i < foundations.size() && i < shadow->foundations.size(); ++i) {
    foundations[i]->StartFromShadowPresentation(shadow->foundations[i].foundation,
                                                take(shadow->foundations[i].foundation.size()));
  }
  for (std::size_t i = 0; i < tableaus.size() && i < shadow->tableaus.size(); ++i) {
    const GameShadowTableau& t = shadow->tableaus[i];
    std::vector<Card*> closed = take(t.closeCards.size());
    std::vector<Card*> open = take(t.openCards.size());
    tableaus[i]->StartFromShadowPresentation(t, closed, open);
  }
  // A negative seed marks a daily deal, and the daily challenge has to learn that its game is
  // running again.
  if (_gameEngine->GetSeedNumber() < 0 && services.dailyChallenge) {
    services.dailyChallenge->LoadedGameWithSeed(_gameEngine->GetSeedNumber());
  }
  DefineBoardState();
}

// Takes a snapshot of all piles as plain data, in the same order of foundations and tableaus that
// LoadGame reads them back.
GameShadowBoard Board::CreateGameShadowBoard() {
  GameShadowBoard shadow;
  shadow.stock = stock->GetShadowPresentation();
  shadow.talon = talon->GetShadowPresentation();
  for (Foundation* f : foundations) { shadow.foundations.push_back(f->GetShadowPresentation()); }
  for (Tableau* t : tableaus) {
    GameShadowTableau pile = t->GetShadowPresentation();
    // During the deal a tableau's top card may still be face down. The snapshot shows it already
    // turned, as it will be when the animation ends: a pile of 4 closed and 0 open cards is stored
    // as 3 closed and 1 open. The pile on the table is not changed.
    if (_dealUnderWay && pile.openCards.empty() && !pile.closeCards.empty()) {
      pile.openCards.push_back(pile.closeCards.back());
      pile.closeCards.pop_back();
    }
    shadow.tableaus.push_back(std::move(pile));
  }
  return shadow;
}

// Clears the table for the next deal. Animations are ended before the piles are emptied, or they
// would go on moving cards that have already been put back. Then every card returns to the board,
// active and unrotated, and the state goes back to playing.
void Board::ResetBoard() {
  // A new game during the win animation ends it first: its sequences would carry the new deal off the table
  // and its routine would show the win screen over the new game.
  StopRoutine(_gameWonRoutine);
  Engine::Tweens::Kill(*this);
  for (Card* c : cards) {
    // A deal or a flip still under way stops where it is (the reset turns every card down
    // again); a card still flying lands, so its finish message comes.
    Engine::Tweens::Kill(*c);
    if (c->View()) { Engine::Tweens::Kill(*c->View()); }
    Engine::Tweens::Kill(*c->GetTransform(), true);
  }
  stock->ResetStock();
  talon->ResetTalon();
  for (Foundation* f : foundations) { f->ResetFoundation(); }
  for (Tableau* t : tableaus) { t->ResetTableau(); }
  for (Card* c : cards) {
    c->GetTransform()->SetParent(GetTransform(), true);
    c->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    c->GetGameObject()->SetActive(true);
    c->ResetCard();
  }
  _boardState = BoardState::BoardStatePlaying;
  // These two are static and outlive a game; a shuffle cut off by the reset would otherwise leave
  // input blocked.
  ShuffleManager::ShuffleRunningButtonBlocker = false;
  ShuffleManager::ShuffleRunningCardBlocker = false;
}

// Whether the old game was won is read first, because ResetBoard sets the state back to playing.
// Its end is also reported before StartGame, which replaces the engine's seed and score.
void Board::NewGame() {
  bool complete = _boardState == BoardState::BoardStateWon;
  if (services.operations) { services.operations->AttributionGameEnded(); }
  ReportGameEnd(services, *_gameEngine, complete);
  if (services.operations) { services.operations->SendGameStart(complete, "new_game"); }
  ResetBoard();
  StartGame({}, false);
  ReportGameStartSettings(services, *_gameEngine);
}

void Board::ReplayGame() {
  bool complete = _boardState == BoardState::BoardStateWon;
  if (services.operations) { services.operations->AttributionGameEnded(); }
  ReportGameEnd(services, *_gameEngine, complete);
  if (services.operations) { services.operations->SendGameStart(complete, "replay"); }
  ResetBoard();
  // The engine returns the deck of the current game to be dealt again. Should it return an empty
  // one, StartGame deals a new game instead.
  StartGame(_gameEngine->ReplayGame(), false);
  ReportGameStartSettings(services, *_gameEngine);
}

void Board::AutoStartNewGame() {
  bool complete = _boardState == BoardState::BoardStateWon;
  ReportGameEnd(services, *_gameEngine, complete);
  if (services.operations) {
    services.operations->AttributionGameEnded();
    services.operations->SendGameStart(complete, "auto_start");
  }
  ResetBoard();
  StartGame({}, false);
  ReportGameStartSettings(services, *_gameEngine);
}

void Board::MenuUndo() {
  if (Board* b = MainBoard()) { b->Undo(); }
}

namespace {

// A game start from the menu takes its turn on the main task queue; with no queue it runs at once.
void PassGameStartTask(std::function<void()> start) {
  SolitaireTask task{SolitaireTaskType::GameStart, std::move(start)};
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
    queue->PassTask(task);
  } else {
    task.Task();
  }
}

// A pooled action for moving the card out of where it lies now; the caller fills in where it goes.
GameAction* ActionFromCard(Card* card) {
  GameAction* action = GameActionPool::GetGameAction();
  action->CardRawIndex = card->GetRawIndex();
  action->FromCardHolderRawIndex = card->Holder ? card->Holder->GetRawIndex() : 0;
  action->DidBreakHolderStructure = card->Holder ? card->Holder->IsStructureBreakerCard(card) : false;
  return action;
}

// The first holder that `fits` the card and accepts it, foundations before tableaus, each group left to right.
template <class Fits>
ICardHolder* FirstAccepting(const std::vector<Foundation*>& foundations, const std::vector<Tableau*>& tableaus,
                            Card* card, Fits fits) {
  for (Foundation* f : foundations) {
    if (fits(f) && f->DoesAcceptCard(card)) { return f; }
  }
  for (Tableau* t : tableaus) {
    if (fits(t) && t->DoesAcceptCard(card)) { return t; }
  }
  return nullptr;
}

}  // namespace

void Board::MenuNewGame() {
  Board* board = MainBoard();
  if (!board) { return; }
  // Written at once, not when the queued task runs: if the game is closed while the task waits,
  // Awake finds the seed and deals a new game.
  board->_gameEngine->CreateBackupSeed();
  PassGameStartTask([] {
    // The board is looked up when the task runs, because the one that queued it may be gone by
    // then.
    if (Board* b = MainBoard()) { b->NewGame(); }
  });
}

void Board::MenuReplay() {
  PassGameStartTask([] {
    if (Board* b = MainBoard()) { b->ReplayGame(); }
  });
}

void Board::MenuAutoWin() {
  // Paused before the cards start to move, so the time of the automatic finish is not added to the
  // player's.
  if (SolitaireStopwatch* stopwatch = SolitaireStopwatch::MainStopwatch()) { stopwatch->PauseTimer(); }
  if (Board* b = MainBoard()) { b->AutoWin(); }
}

void Board::OnCardDistributeAnimationDidFinish() {
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
    queue->TaskCompleted(SolitaireTaskType::GameStart);
  }
  // Cleared before the save, so the snapshot now takes the tableaus as they are.
  _dealUnderWay = false;
  _gameEngine->DeleteBackupSeed();
  _gameSaveRequiredFlag = true;
  SaveGame();
}

void Board::OnDeckTypeUpdated() {
  for (Card* c : cards) { c->UpdateCardView(); }
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DeckCustomizationCardViewsUpdated);
}

// Sends a tapped card to the first other place that takes it, foundations first. A move is
// registered only after the target has received the card, and then the position is judged. With no
// such place the card goes back to its pile, the unused action returns to the pool and the card
// wiggles.
void Board::CardClicked(Card* card) {
  GameAction* action = ActionFromCard(card);
  auto elsewhere = [card](ICardHolder* h) { return h != card->Holder; };
  ICardHolder* target = FirstAccepting(foundations, tableaus, card, elsewhere);
  if (target) {
    action->ToCardHolderRawIndex = target->GetRawIndex();
    target->ReceiveCard(card, false);
    _gameEngine->RegisterGameAction(*action, false);
    DefineBoardState();
    HintManager::Instance().TappedAnyCard(true);
    return;
  }
  if (card->Holder) { card->Holder->TakeBackCard(card); }
  GameActionPool::ReleaseGameAction(action);
  HintManager::Instance().TappedAnyCard(false);
  card->Wiggle();
}

void Board::CardDragged(Card* card) {
  GameAction* action = ActionFromCard(card);
  // A drop goes to an accepting place under the card; with none there it goes where a tap would send it.
  auto under = [card](ICardHolder* h) { return h->DoesRectCollideWithCard(card); };
  auto elsewhere = [card](ICardHolder* h) { return h != card->Holder; };
  ICardHolder* target = FirstAccepting(foundations, tableaus, card, under);
  // The second search serves a drop that missed: a card let go between two piles still goes to a
  // pile that accepts it.
  if (!target) { target = FirstAccepting(foundations, tableaus, card, elsewhere); }
  if (target) {
    action->ToCardHolderRawIndex = target->GetRawIndex();
    target->ReceiveCard(card, false);
    _gameEngine->RegisterGameAction(*action, false);
    DefineBoardState();
    return;
  }
  if (card->Holder) { card->Holder->TakeBackCard(card); }
  GameActionPool::ReleaseGameAction(action);
}

// Registers a draw or the return of the talon to the stock. Neither names a card; Undo tells them
// apart by the source, which is the talon for a return and unset for a draw.
void Board::StockClicked(bool toTalon, int actionAmount) {
  GameAction* action = GameActionPool::GetGameAction();
  if (toTalon) {
    action->ToCardHolderRawIndex = talon->GetRawIndex();
    action->ActionIndex = _gameEngine->GetGameActionIndex();
  } else {
    action->FromCardHolderRawIndex = talon->GetRawIndex();
  }
  // A draw of three is registered as three actions that share one ActionIndex, with the flag true,
  // true and false: it is false only for the last one.
  for (int i = 0; i < actionAmount; ++i) { _gameEngine->RegisterGameAction(*action, i + 1 < actionAmount); }
}

void Board::CardsAreShuffled() {
  _gameEngine->CardsAreShuffled();
}

bool Board::CheckToolbarOverlap() const {
  return std::any_of(tableaus.begin(), tableaus.end(), [](Tableau* t) { return t->IsOverlappingWithToolBar(); });
}

bool Board::CheckTimerOverlap() const {
  return std::any_of(tableaus.begin(), tableaus.end(), [](Tableau* t) { return t->IsOverlappingWithTimer(); });
}

// Called after each move, undo and load. While the automatic finish runs it leaves the state
// alone, since AutoWin sets the won state itself at the end.
void Board::DefineBoardState() {
  if (_boardState == BoardState::BoardStateAutoWin) { return; }
  bool draw3 = SettingsManager::Instance().GetSetting(Setting::Draw3Card);
  bool noneClosed =
      std::all_of(tableaus.begin(), tableaus.end(), [](Tableau* t) { return t->CloseCardsAmount() == 0; });
  // Drawing one card at a time, every card in the stock can be reached, so it is enough that no
  // tableau card is face down. Drawing three, the stock and talon must be empty too: five cards
  // left in the stock allow the automatic finish in the first mode but not in the second.
  bool possible = (!draw3 || (stock->GetCardAmount() == 0 && talon->GetCardAmount() == 0)) && noneClosed;
  bool allHome =
      std::all_of(foundations.begin(), foundations.end(), [](Foundation* f) { return f->CardsAmount() == 13; });
  if (possible && allHome) {
    _boardState = BoardState::BoardStateWon;
    GameWon();
  } else if (possible) {
    _boardState = BoardState::BoardStateAutoWinnable;
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::AutoWinAvailable);
  } else {
    _boardState = BoardState::BoardStatePlaying;
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::AutoWinEnded);
  }
}

Card* Board::CardFromRawIndex(int rawIndex) const {
  for (Card* c : cards) {
    if (c->GetRawIndex() == rawIndex) { return c; }
  }
  return nullptr;
}

// Turns a recorded index back into its pile. Both 0 and an unknown index give null, and the stock
// is not among the piles searched; Undo reads a null source as the stock.
ICardHolder* Board::CardHolderFromRawIndex(int rawIndex) const {
  if (rawIndex == 0) { return nullptr; }
  for (Foundation* f : foundations) {
    if (f->GetRawIndex() == rawIndex) { return f; }
  }
  for (Tableau* t : tableaus) {
    if (t->GetRawIndex() == rawIndex) { return t; }
  }
  if (talon && talon->GetRawIndex() == rawIndex) { return talon; }
  return nullptr;
}

// Takes back the last registered action. The pair of source and card says which kind it was: a
// source without a card is the talon's return to the stock, a source with a card is an ordinary
// move, and neither is a draw. During the automatic finish it does nothing.
void Board::Undo() {
  if (_boardState == BoardState::BoardStateAutoWin) { return; }
  std::optional<GameAction> entry = _gameEngine->UndoGameAction();
  if (!entry) { return; }
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DailyMissionUndoUsed);
  HintCoordinator::CancelHintAnimations();
  if (SolitaireAudioManager* audio = SolitaireAudioManager::MainAudioManager()) { audio->PlayCardOffAudio(); }
  Card* card = entry->CardRawIndex == 0 ? nullptr : CardFromRawIndex(entry->CardRawIndex);
  ICardHolder* holder = CardHolderFromRawIndex(entry->FromCardHolderRawIndex);
  if (holder && !card) {
    stock->UndoReceiveAllCardFromTalon();
  } else if (holder && card) {
    holder->ReceiveUndoCard(card, entry->DidBreakHolderStructure);
  } else if (!holder && !card) {
    // One draw of three is several actions in the engine's list, so the others belonging to it are
    // taken off as well and their count says how many cards go back. Otherwise it is one card.
    int count =
        SettingDraw3CardHelper::Instance().Is3CardActive() ? _gameEngine->UndoConsecutiveGameActions(*entry) : 1;
    stock->UndoSendTopCardToTalon(count);
  }
  DefineBoardState();
  // Only flagged here; the repeating save or the next pause writes it.
  _gameSaveRequiredFlag = true;
}

void Board::SaveGame() {
  if (!_gameSaveRequiredFlag) { return; }
  _gameEngine->SaveGame();
  _gameSaveRequiredFlag = false;
}

void Board::OnApplicationPause(bool paused) {
  if (paused) {
    // Saved at once, because a paused game may be ended by the system without further notice.
    SaveGame();
    CancelInvoke(_saveGameMethodName);
  } else {
    // Cancelled before it is started again, so that resuming twice does not leave two repeating
    // saves.
    CancelInvoke(_saveGameMethodName);
    // A save that finds nothing flagged does nothing: an idle window does not wake for it.
    InvokeRepeating(
        _saveGameMethodName, 0.0f, 10.0f, [this] { SaveGame(); }, [this] { return _gameSaveRequiredFlag; });
  }
}

void Board::OnApplicationQuit() {
  SaveGame();
}

// Finds an ace that is not home yet, in the order of AceOrder, or null when all are. Holder
// indices from 10 to 99 belong to foundations; an ace with no holder is still in the stock and
// counts as not home.
Card* Board::GetAceNotInFoundation() {
  for (int raw : AceOrder) {
    Card* card = CardFromRawIndex(raw);
    if (!card) { continue; }
    int holder = card->Holder ? card->Holder->GetRawIndex() : 0;
    if (!card->Holder || holder < 10 || holder >= 100) { return card; }
  }
  return nullptr;
}

// Prepares a card from anywhere for an ordinary tap. One without a holder is taken out of the
// stock first, and it is made active and turned face up if need be; CardClicked then moves it and
// registers the move.
void Board::SendCardHome(Card* card) {
  if (!card->Holder) { stock->RemoveCard(card); }
  card->GetGameObject()->SetActive(true);
  if (!card->CardOpen) { card->Open(false, nullptr, false); }
  CardClicked(card);
  if (SolitaireAudioManager* audio = SolitaireAudioManager::MainAudioManager()) { audio->PlayCardOnAudio(); }
}

// Sends one card home per call and returns; the listener set in Awake calls it again when that
// card has landed. It starts only from a position that DefineBoardState found winnable. When no
// foundation can take another card, the game counts as won.
void Board::AutoWin() {
  if (_boardState != BoardState::BoardStateAutoWinnable && _boardState != BoardState::BoardStateAutoWin) { return; }
  _boardState = BoardState::BoardStateAutoWin;
  HintCoordinator::CancelHintAnimations();
  for (Foundation* f : foundations) {
    if (f->CardsAmount() == 13) { continue; }
    // An empty foundation has no next card, shown by -1, and takes any ace still out. If there is
    // none, the loop goes on to the next foundation.
    if (f->NextCardRawIndex() == -1) {
      if (Card* ace = GetAceNotInFoundation()) {
        SendCardHome(ace);
        return;
      }
      continue;
    }
    Card* next = CardFromRawIndex(f->NextCardRawIndex());
    // A card with others lying on it has to wait; another foundation may free it first.
    if (next && !next->followingCard && f->DoesAcceptCard(next)) {
      SendCardHome(next);
      return;
    }
  }
  _boardState = BoardState::BoardStateWon;
  GameWon();
}

// Books the win, tells the rest of the game and starts the animation, whose end leads to
// AfterWinDecision. The state is checked so that a call from any other state does nothing.
void Board::GameWon() {
  if (_boardState != BoardState::BoardStateWon) { return; }
  if (services.operations) {
    services.operations->AttributionGameWon();
    services.operations->AttributionGameEnded();
  }
  if (SolitaireAudioManager* audio = SolitaireAudioManager::MainAudioManager()) { audio->PlayWinAudio(); }
  // A daily-challenge win is saved once, with the day booked beside the statistics and the cleared
  // saved game: a kill in between would keep the statistics and lose the day, which a second win
  // of that day would then count twice.
  const bool dailyWin = services.dailyChallenge && services.dailyChallenge->IsFlowActive();
  _gameEngine->GameWon(!dailyWin);
  // The won game is not the running game any more; only the next deal is saved.
  _gameSaveRequiredFlag = false;
  // The won game must not come back: with this seed present, the next start deals a new game.
  _gameEngine->CreateBackupSeed();
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::GameWon);
  // Asked now but used only after the animation, in AfterWinDecision.
  _shouldAutoStart = services.operations && services.operations->ShouldAutoStart();
  if (dailyWin) {
    services.dailyChallenge->GameWon(_gameEngine->GetSeedNumber(), _gameEngine->GetCurrentGameScore());
    Engine::Preferences::Save();
  }
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::AutoWinEnded);
  // Kept so that ResetBoard can stop it; otherwise the decision would still come after a new deal.
  _gameWonRoutine = StartRoutine(PlayGameWonAnimation([this] { AfterWinDecision(); }));
}

// Chooses what follows a win: an automatic new game, then the win offer if it is due, and
// otherwise the end screen. Only one of them happens.
void Board::AfterWinDecision() {
  if (_shouldAutoStart) {
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::NewGameClicked);
    SolitaireTask task{SolitaireTaskType::GameStart, [this] { AutoStartNewGame(); }};
    if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->PassTask(task); }
    return;
  }
  // A counted win shows the win offer first; its screens end with the end screen.
  if (services.winOffer && services.winOffer->ShouldShowWinOffer()) {
    SolitaireMessenger::Broadcast<bool>(SolitaireMessengerEvents::WinOfferShow, false);
    return;
  }
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::EndGamePanelShow);
}

// Books a win from any position for testing. It skips the animation and the daily-challenge
// booking and goes straight to the decision.
void Board::DebugGameWon(bool noAds) {
  if (noAds && services.dailyChallenge) { services.dailyChallenge->SkipNextInterstitialCheck(); }
  if (services.operations) {
    services.operations->AttributionGameWon();
    services.operations->AttributionGameEnded();
  }
  _gameEngine->GameWon();
  _gameSaveRequiredFlag = false;
  _gameEngine->CreateBackupSeed();
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::GameWon);
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::AutoWinEnded);
  AfterWinDecision();
}

// Gathers the cards in the middle, scatters them and sends them off the table, then calls
// onComplete. The callback is taken by value because the coroutine is suspended in between and
// needs its own copy.
Engine::Routine Board::PlayGameWonAnimation(std::function<void()> onComplete) {
  co_yield Engine::WaitForSeconds{0.2f};
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::CardWinAnimationDidStart);
  std::vector<Foundation*> order(foundations.rbegin(), foundations.rend());
  int i = 0;
  int total = 0;
  for (Foundation* f : order) { total += f->CardsAmount(); }
  for (Foundation* f : order) {
    f->ActivateAllContent();
    for (Card* card : f->GetCards()) {
      Engine::Transform& t = *card->GetTransform();
      float fi = static_cast<float>(i);
      // Three sequences per card share one timetable. With 52 cards the last one starts gathering
      // at 51 * 0.013 = 0.663 seconds, all scatter from 0.676 to 1.006, and the last leaves at
      // 1.669 and is gone at 1.999. The final wait of 2 seconds just covers this, so the delays,
      // durations and wait have to change together. Their target is the board, which lets
      // ResetBoard end them all with one call.
      Engine::Tweens::NewSequence()
          .AppendInterval(fi * 0.013f)
          .Append(Engine::Tweens::Move(t, {0, -1, 0}, 0.33f))
          .SetTarget(Engine::Tweens::Address(*this))
          .SetLink(card->GetGameObject());
      float x = Engine::Random::Range(-1.5f, 1.5f);
      float y = Engine::Random::Range(-3.5f, 0.5f);
      float z = Engine::Random::Range(-90.0f, 90.0f);
      Engine::Tweens::NewSequence()
          .AppendInterval(0.676f)
          .Append(Engine::Tweens::Move(t, {x, y, 0}, 0.33f))
          .Join(Engine::Tweens::Rotate(t, {0, 0, z}, 0.33f))
          .SetTarget(Engine::Tweens::Address(*this))
          .SetLink(card->GetGameObject());
      bool last = i == total - 1;
      Engine::Tweens::NewSequence()
          .AppendInterval(fi * 0.013f + 1.006f)
          .Append(Engine::Tweens::Move(t, {10, -10, 0}, 0.33f))
          .Join(Engine::Tweens::Rotate(t, {0, 0, 0}, 0.33f))
          .SetTarget(Engine::Tweens::Address(*this))
          .OnComplete([last] {
            // Only the last card reports the end, so the message comes once.
            if (last) { SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::CardWinAnimationDidFinish); }
          });
      ++i;
    }
  }
  co_yield Engine::WaitForSeconds{2.0f};
  if (onComplete) { onComplete(); }
}
