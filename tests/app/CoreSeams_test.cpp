// The card core reaches the features above it only through interfaces of its own; these tests hold,
// in the running game, that the builder connects each to the feature behind it.

#include "core/aids/AidsOutlets.h"
#include "core/board/Board.h"
#include "core/board/BusListeners.h"
#include "core/board/SolitaireCamera.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/cards/Card.h"
#include "core/cards/CardView.h"
#include "core/game/GameServices.h"
#include "customization/DeckCustomizationManager.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "engine/camera/Camera.h"
#include "engine/platform/DataFolders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Transform.h"
#include "shell/main/MainCanvas.h"

#include "tests/app/RunningGame.h"
#include "tests/app/SavedGames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

Engine::Render::SpritePtr Art(const std::string& name) {
  return Engine::Render::Sprite::FromSurface(name, Engine::Render::Surface(2, 2));
}

class CoreSeamsTest : public RunningGameTest {
 protected:
  const char* FolderPrefix() const override { return "core-seams-test"; }
  void TearDown() override {
    DeckCustomizationManager::Instance().Reset();
    RunningGameTest::TearDown();
  }
};

TEST_F(CoreSeamsTest, TheCardsAndTheStockDrawTheThemedDeckOfTheDeckCustomization) {
  Launch();
  Board* board = Board::MainBoard();
  ASSERT_NE(board, nullptr);
  DeckCustomizationManager& deck = DeckCustomizationManager::Instance();
  deck.deckType = DeckType::Themed;
  for (int i = 0; i < 52; ++i) { deck.FaceSprites.push_back(Art("face " + std::to_string(i))); }
  deck.BackFaceSprite = Art("themed back");
  deck.StockSprite = Art("themed stock");
  for (Card* card : board->cards) { card->View()->UpdateDeck(); }
  board->stock->UpdateDeck();

  int open = 0, closed = 0;
  for (Card* card : board->cards) {
    SCOPED_TRACE(card->GetRawIndex());
    const std::string shown = card->View()->_fullBackground->GetSprite()->Name();
    if (card->CardOpen) {
      EXPECT_EQ(shown, "face " + std::to_string(card->GetRawIndex() - 1));
      ++open;
    } else {
      EXPECT_EQ(shown, "themed back");
      ++closed;
    }
  }
  EXPECT_GT(open, 0);
  EXPECT_GT(closed, 0);
  EXPECT_EQ(board->stock->_cardHolderSprite->Name(), "themed stock");
}

// The camera lays the board's top on the main screen's placeholder, and the piles keep above the toolbar's top
// edge, not the screen's bottom edge.
TEST_F(CoreSeamsTest, TheCameraAndThePilesTakeTheirBoundsFromTheMainScreen) {
  Launch();
  Board* board = Board::MainBoard();
  SolitaireCamera* camera = SolitaireCamera::MainSolitaireCamera();
  MainCanvas* canvas = MainCanvas::ScreenCanvas();
  ASSERT_TRUE(board && camera && canvas);
  Engine::Vector2 placeholder = canvas->BoardPlaceholderPosition();
  Engine::Camera* view = SolitaireCamera::MainCamera();
  float boardTop = view->ScreenToWorldPoint({placeholder.x, placeholder.y, -view->GetTransform()->Position().z}).y;
  EXPECT_NEAR(boardTop, 0.0f, 1e-4);
  const float toolbar = MainCanvas::GetToolbarStartY();
  EXPECT_GT(toolbar, SolitaireCamera::GetScreenBottomY() + 0.1f);
  for (Tableau* tableau : board->tableaus) {
    ASSERT_NE(tableau->_placeholders, nullptr);
    EXPECT_EQ(tableau->_placeholders->ToolbarStartY(), toolbar);
    EXPECT_EQ(tableau->_placeholders->TimerTopY(), MainCanvas::GetTimerTopY());
  }
}

// What the board asked of and told the features above the card core, and what it posted on the bus, in
// the order it happened. Each recorder passes the call on to the game's own link, or answers as a case
// asks.
using CallLog = std::vector<std::string>;

std::string Flag(bool value) {
  return value ? "yes" : "no";
}

// Whether the preferences file on disk still holds a running game: what a kill at this moment would restore.
std::string SavedGameOnDisk() {
  std::ifstream in(Engine::DataFolders::Current().data / "prefs.json");
  nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
  if (prefs.is_discarded()) { return "unreadable"; }
  return prefs["string"].value("ShadowBoardString", "").empty() ? "cleared" : "kept";
}

class RecordingOperations final : public IGameOperations {
 public:
  RecordingOperations(std::shared_ptr<IGameOperations> game, CallLog& log, std::optional<bool> autoStart)
      : _game(std::move(game)), _log(log), _autoStart(autoStart) {}

  void AttributionGameStarted() override { Pass("AttributionGameStarted", &IGameOperations::AttributionGameStarted); }
  void AttributionGameWon() override { Pass("AttributionGameWon", &IGameOperations::AttributionGameWon); }
  void AttributionGameEnded() override { Pass("AttributionGameEnded", &IGameOperations::AttributionGameEnded); }
  void AttributionReached40Moves() override {
    Pass("AttributionReached40Moves", &IGameOperations::AttributionReached40Moves);
  }
  void SendGameStart(bool complete, const std::string& from) override {
    _log.push_back("operations: SendGameStart " + from + " complete " + Flag(complete));
    _game->SendGameStart(complete, from);
  }
  void SendGameStartSettings(const std::string& wastePileCount, const std::string& rightHand,
                             const std::string& showScore, std::int64_t seed) override {
    _log.push_back("operations: SendGameStartSettings");
    _game->SendGameStartSettings(wastePileCount, rightHand, showScore, seed);
  }
  void SendGameEnd(bool complete, bool easyToWin, const std::string& timeSpan, const std::string& genus,
                   std::int64_t seed) override {
    _log.push_back("operations: SendGameEnd complete " + Flag(complete));
    _game->SendGameEnd(complete, easyToWin, timeSpan, genus, seed);
  }
  void SendGameEndSettings(const std::string& wastePileCount, const std::string& rightHand,
                           const std::string& showScore, std::int64_t seed) override {
    _log.push_back("operations: SendGameEndSettings");
    _game->SendGameEndSettings(wastePileCount, rightHand, showScore, seed);
  }
  void SendGameEndSeed(const std::string& wastePileCount, std::int64_t seed) override {
    _log.push_back("operations: SendGameEndSeed");
    _game->SendGameEndSeed(wastePileCount, seed);
  }
  void SendDailyChallengeGameEnd(int seed, bool isWon, const CurrentGameScore& score, int totalWin, int eventId,
                                 bool isSpecialEventActive) override {
    _log.push_back("operations: SendDailyChallengeGameEnd " + std::to_string(seed));
    _game->SendDailyChallengeGameEnd(seed, isWon, score, totalWin, eventId, isSpecialEventActive);
  }
  void SetCurrentGameEasyToWin(bool easyToWin) override {
    _log.push_back("operations: SetCurrentGameEasyToWin " + Flag(easyToWin));
    _game->SetCurrentGameEasyToWin(easyToWin);
  }
  bool ShouldAutoStart() override {
    const bool answer = _autoStart ? *_autoStart : _game->ShouldAutoStart();
    _log.push_back("operations: ShouldAutoStart " + Flag(answer));
    return answer;
  }

 private:
  void Pass(const char* name, void (IGameOperations::*call)()) {
    _log.push_back(std::string("operations: ") + name);
    ((*_game).*call)();
  }

  std::shared_ptr<IGameOperations> _game;
  CallLog& _log;
  std::optional<bool> _autoStart;
};

class RecordingDailyChallenge final : public IGameDailyChallenge {
 public:
  RecordingDailyChallenge(std::shared_ptr<IGameDailyChallenge> game, CallLog& log)
      : _game(std::move(game)), _log(log) {}

  bool IsFlowActive() override {
    const bool active = _game->IsFlowActive();
    _log.push_back("daily: IsFlowActive " + Flag(active));
    return active;
  }
  void EndFlow() override {
    _log.push_back("daily: EndFlow");
    _game->EndFlow();
  }
  std::optional<int> SeedForNewGame() override {
    std::optional<int> seed = _game->SeedForNewGame();
    _log.push_back("daily: SeedForNewGame " + (seed ? std::to_string(*seed) : std::string("none")));
    return seed;
  }
  std::vector<int> DeckFromSeed(int seed) override {
    _log.push_back("daily: DeckFromSeed " + std::to_string(seed));
    return _game->DeckFromSeed(seed);
  }
  void LoadedGameWithSeed(int seed) override {
    _log.push_back("daily: LoadedGameWithSeed " + std::to_string(seed));
    _game->LoadedGameWithSeed(seed);
  }
  void GameWon(int seed, const CurrentGameScore& score) override {
    _log.push_back("daily: GameWon " + std::to_string(seed) + ", saved game on disk " + SavedGameOnDisk());
    _game->GameWon(seed, score);
  }
  std::optional<DayFacts> FactsOfDay(int dayId) override {
    _log.push_back("daily: FactsOfDay " + std::to_string(dayId));
    return _game->FactsOfDay(dayId);
  }
  void SkipNextInterstitialCheck() override {
    _log.push_back("daily: SkipNextInterstitialCheck");
    _game->SkipNextInterstitialCheck();
  }

 private:
  std::shared_ptr<IGameDailyChallenge> _game;
  CallLog& _log;
};

class RecordingWinOffer final : public IWinOffer {
 public:
  RecordingWinOffer(std::shared_ptr<IWinOffer> game, CallLog& log, std::optional<bool> show)
      : _game(std::move(game)), _log(log), _show(show) {}

  bool ShouldShowWinOffer() override {
    const bool answer = _show ? *_show : _game->ShouldShowWinOffer();
    _log.push_back("win offer: ShouldShowWinOffer " + Flag(answer));
    return answer;
  }

 private:
  std::shared_ptr<IWinOffer> _game;
  CallLog& _log;
  std::optional<bool> _show;
};

class GameOrderTest : public CoreSeamsTest {
 protected:
  void TearDown() override {
    _bus.RemoveAll();
    DailyChallengeManager::Instance().IsDailyChallengeFlowActive = false;
    CoreSeamsTest::TearDown();
  }

  // The running game, restored one move from a win of `seed`.
  Board* LaunchOneMoveFromAWin(int seed) {
    nlohmann::json prefs = {
        {"int", {{"SeedNumber", seed}, {"BackupSeedNumber", -1}}},
        {"float", nlohmann::json::object()},
        {"string", {{"ShadowBoardString", OneMoveFromAWin().dump()}, {"GameActionsString", R"({"gameActions":[]})"}}}};
    Launch(prefs.dump());
    return Board::MainBoard();
  }

  // From here on the board's calls up and its messages are recorded.
  void Record(Board& board, std::optional<bool> autoStart = std::nullopt, std::optional<bool> winOffer = std::nullopt) {
    GameServices& services = board.services;
    services.operations = std::make_shared<RecordingOperations>(services.operations, log, autoStart);
    services.dailyChallenge = std::make_shared<RecordingDailyChallenge>(services.dailyChallenge, log);
    services.winOffer = std::make_shared<RecordingWinOffer>(services.winOffer, log, winOffer);
    for (std::string_view message :
         {SolitaireMessengerEvents::GameWon, SolitaireMessengerEvents::AutoWinEnded,
          SolitaireMessengerEvents::EndGamePanelShow, SolitaireMessengerEvents::NewGameClicked}) {
      _bus.Add(message, Callback<>(this, [this, message] {
                 std::string line = "bus: " + std::string(message);
                 if (message == SolitaireMessengerEvents::GameWon) {
                   line += ", saved game on disk " + SavedGameOnDisk();
                 }
                 log.push_back(line);
               }));
    }
    _bus.Add(SolitaireMessengerEvents::WinOfferShow,
             Callback<bool>(this, [this](bool) { log.push_back("bus: WinOfferShow"); }));
  }

  // Plays the winning move with a tap and runs the win animation to its end.
  void Win() { Play("tap Board/Tableaus/Tableau0/52\nwait 3\n"); }

  CallLog log;

 private:
  BusListeners _bus;
};

// A win: attribution hears of it, the daily challenge is asked whether it is a daily win, the win is saved
// (for a daily win only once the day is booked, so a kill in between keeps neither), the screens hear of
// it, the auto start is asked, and once the cards have flown off the win offer is asked before the end screen.
TEST_F(GameOrderTest, AWinTellsAttributionSavesBooksTheDayAndThenShowsTheWinOfferOrTheEndScreen) {
  struct Case {
    const char* name;
    int seed;
    bool daily;
    std::optional<bool> winOffer;
    CallLog expected;
  };
  const CallLog start = {"operations: AttributionGameWon", "operations: AttributionGameEnded"};
  auto join = [&start](CallLog rest) {
    CallLog all = start;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  const Case cases[] = {
      {"an ordinary win, no win offer due", 77, false, false,
       join({"daily: IsFlowActive no", "bus: GameWon, saved game on disk cleared", "operations: ShouldAutoStart no",
             "bus: AutoWinEnded", "win offer: ShouldShowWinOffer no", "bus: EndGamePanelShow"})},
      // The win offer's screen, with no offer of its own in this game, passes on to the end screen while the
      // message is still being delivered (this test hears it last).
      {"an ordinary win with the win offer due", 77, false, true,
       join({"daily: IsFlowActive no", "bus: GameWon, saved game on disk cleared", "operations: ShouldAutoStart no",
             "bus: AutoWinEnded", "win offer: ShouldShowWinOffer yes", "bus: EndGamePanelShow", "bus: WinOfferShow"})},
      {"a daily win", -20210310, true, false,
       join({"daily: IsFlowActive yes", "bus: GameWon, saved game on disk kept", "operations: ShouldAutoStart no",
             "daily: GameWon -20210310, saved game on disk kept", "bus: AutoWinEnded",
             "win offer: ShouldShowWinOffer no", "bus: EndGamePanelShow"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    Board* board = LaunchOneMoveFromAWin(c.seed);
    ASSERT_NE(board, nullptr);
    DailyChallengeManager::Instance().IsDailyChallengeFlowActive = c.daily;
    Record(*board, false, c.winOffer);
    Win();
    EXPECT_EQ(board->GetBoardState(), BoardState::BoardStateWon);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(SavedGameOnDisk(), "cleared") << "once the win is over";
    TearDown();
    SetUp();
  }
}

// With the auto start due the next game starts by itself: the won game is reported before attribution
// hears of its end (a menu's new game tells attribution first), then the new deal.
TEST_F(GameOrderTest, AnAutoStartAfterAWinReportsTheWonGameAndDealsTheNextWithoutTheEndScreen) {
  Board* board = LaunchOneMoveFromAWin(77);
  ASSERT_NE(board, nullptr);
  Record(*board, true, false);
  Win();
  for (int i = 0; i < 600 && std::find(log.begin(), log.end(), "operations: SendGameStartSettings") == log.end(); ++i) {
    app->Step();
  }
  EXPECT_EQ(log,
            (CallLog{"operations: AttributionGameWon", "operations: AttributionGameEnded", "daily: IsFlowActive no",
                     "bus: GameWon, saved game on disk cleared", "operations: ShouldAutoStart yes", "bus: AutoWinEnded",
                     "bus: NewGameClicked", "operations: SendGameEnd complete yes", "operations: SendGameEndSettings",
                     "operations: AttributionGameEnded", "operations: SendGameStart auto_start complete yes",
                     "daily: SeedForNewGame none", "operations: SetCurrentGameEasyToWin no",
                     "operations: AttributionGameStarted", "operations: SendGameStartSettings"}));
}

// A new game from the menu and a replay: attribution hears of the end first, then the left game is reported
// (as a daily challenge too when it was a daily deal), the start, the new deal and its settings.
TEST_F(GameOrderTest, ANewGameAndAReplayReportTheLeftGameThenDealTheNext) {
  struct Case {
    const char* name;
    int seed;
    const char* key;
    CallLog expected;
  };
  const Case cases[] = {
      {"a new game",
       77,
       "n",
       {"bus: NewGameClicked", "operations: AttributionGameEnded", "operations: SendGameEndSeed",
        "operations: SendGameEnd complete no", "operations: SendGameEndSettings",
        "operations: SendGameStart new_game complete no", "daily: SeedForNewGame none",
        "operations: SetCurrentGameEasyToWin no", "operations: AttributionGameStarted",
        "operations: SendGameStartSettings"}},
      {"a replay of a daily deal",
       -20210310,
       "r",
       {"operations: AttributionGameEnded", "operations: SendGameEndSeed", "operations: SendGameEnd complete no",
        "daily: FactsOfDay 20210310", "operations: SendGameEndSettings", "operations: SendGameStart replay complete no",
        "daily: DeckFromSeed -20210310", "operations: AttributionGameStarted", "operations: SendGameStartSettings"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    Board* board = LaunchOneMoveFromAWin(c.seed);
    ASSERT_NE(board, nullptr);
    Record(*board);
    Play(std::string("key ") + c.key + "\nwait 1\n");
    EXPECT_EQ(log, c.expected);
    TearDown();
    SetUp();
  }
}

// An easy-to-win game takes the place of the daily challenge's next game: the aids end its flow.
TEST_F(CoreSeamsTest, TheAidsEndTheDailyChallengesFlow) {
  Launch();
  DailyChallengeManager::Instance().IsDailyChallengeFlowActive = true;
  AidsOutlets::Current().EndDailyChallengeFlow();
  EXPECT_FALSE(DailyChallengeManager::Instance().IsDailyChallengeFlowActive);
}

}  // namespace
