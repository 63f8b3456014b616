/*
 * Checks how submitted moves, undos and stopwatch seconds become score, move count and duration,
 * and what is stored and announced on the way. The fixture joins one store, one keeper and a
 * stopwatch, and counts the bus events for score updates and first moves. A game is begun with
 * GameStarted or GameLoaded, then Move and Play feed it and the keeper's current score is read
 * back. The scene test at the end does without fixture and stopwatch and follows the move count
 * through GameServices to attribution.
 */
#include "core/game/GameScoreKeeper.h"

#include "EngineTestSupport.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/SettingsManager.h"
#include "core/game/StatsKeeper.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "operations/GameOperationsLink.h"
#include "operations/OperationServices.h"
#include "tests/engine/platform/CapturedErrors.h"

#include <gtest/gtest.h>

namespace {

using Keys = SolitairePlayerPrefsKeys;

class GameScoreKeeperTest : public EngineFixture {
 protected:
  GameScoreKeeperTest()
      : _keeper(_store, &_stopwatch),
        _onScore(this, [this] { ++_scoreUpdates; }),
        _onFirstMove(this, [this] { ++_firstMoves; }) {
    SolitaireMessenger::AddListener(SolitaireMessengerEvents::ScoreUpdated, _onScore);
    SolitaireMessenger::AddListener(SolitaireMessengerEvents::FirstMoveSubmitted, _onFirstMove);
  }
  // Both callbacks capture this and the bus is reached through static calls, so a listener left
  // registered would be called on a destroyed fixture by a later test.
  ~GameScoreKeeperTest() override {
    SolitaireMessenger::RemoveListener(SolitaireMessengerEvents::ScoreUpdated, _onScore);
    SolitaireMessenger::RemoveListener(SolitaireMessengerEvents::FirstMoveSubmitted, _onFirstMove);
  }

  // The tests here depend only on the two holders and the flags, so the card is fixed at 5. With
  // doNotIncrease the entry is scored but leaves the move count alone.
  void Move(int from, int to, bool breaks = false, bool doNotIncrease = false) {
    _keeper.GameActionSubmitted(GameAction{from, to, 5, breaks, 0}, doNotIncrease);
  }

  // Runs the stopwatch for whole seconds in frames of 0.5 s.
  void Play(int seconds) {
    // 0.5 is exact in a float, so the seconds add up without drift, and no frame jumps over a
    // whole second. The penalty tests need that, since a skipped second is a skipped penalty.
    for (int k = 0; k < seconds * 2; ++k) { _stopwatch.Advance(0.5f); }
  }

  int Score() const { return _keeper.GetCurrentGameScore().Score; }

  // Must stay declared before _keeper: members are built in this order, and the keeper is
  // constructed with the store.
  GamePersistentStore _store;
  GameScoreKeeper _keeper;
  int _scoreUpdates = 0;
  int _firstMoves = 0;
  Callback<> _onScore;
  Callback<> _onFirstMove;
};

TEST_F(GameScoreKeeperTest, PointsOfEveryKindOfMove) {
  struct Case {
    const char* label;
    int from;
    int to;
    bool breaks;
    int points;
  };
  // Holders are numbered 0 for the stock, 1 for the waste, 10 to 13 for the foundations and 100 to
  // 106 for the tableaus. Turning a card earns 5 only between tableaus: 104 to 13 with breaks set
  // gives 15, not 20.
  constexpr Case cases[] = {
      {"waste to foundation", 1, 10, false, 15},      {"tableau to foundation", 104, 13, true, 15},
      {"foundation to foundation", 10, 11, false, 0}, {"waste to tableau", 1, 100, false, 10},
      {"foundation to tableau", 12, 103, false, -15}, {"tableau to tableau leaving a card to turn", 100, 101, true, 5},
      {"tableau to tableau", 100, 101, false, 0},     {"stock to tableau", 0, 106, false, 0},
      {"recycling the waste", 1, 0, false, -15},      {"draw from the stock", 0, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The enumerator's value is itself the number of points, so the cast needs no lookup table.
    EXPECT_EQ(static_cast<int>(GameScoreKeeper::GetScoreCaseFromGameAction(GameAction{c.from, c.to, 3, c.breaks, 1})),
              c.points);
  }
}

TEST_F(GameScoreKeeperTest, ScoreIsClampedAtZero) {
  _keeper.GameStarted();
  Move(1, 100);  // 10
  _keeper.GameActionUndone();
  EXPECT_EQ(Score(), 0);
  Move(12, 103);  // -15 from 0
  EXPECT_EQ(Score(), 0);
  // The -15 that was cut off at 0 is not remembered: 0 + 15 + 10 gives 25, where a hidden debt
  // would leave 10.
  Move(1, 10);
  Move(1, 101);
  EXPECT_EQ(Score(), 25);
  Move(1, 0);
  EXPECT_EQ(Score(), 10);
  // Five calls of Move and one undo make 6.
  EXPECT_EQ(_keeper.GetCurrentGameScore().MoveCount, 6) << "an undo counts as a move";
}

TEST_F(GameScoreKeeperTest, TheFirstMoveStartsTheClockAndCountsTheGame) {
  _keeper.GameStarted();
  EXPECT_FALSE(_stopwatch.IsRunning());
  Move(0, 1);
  EXPECT_TRUE(_stopwatch.IsRunning());
  EXPECT_EQ(_firstMoves, 1);
  EXPECT_EQ(StatsKeeper::Instance().GamesPlayed(), 1);
  Play(3);
  // A draw of three cards as the second move: one move, three score updates, no restart.
  const int updatesBefore = _scoreUpdates;
  // The first two entries are scored without being counted; only the third raises the move count,
  // from 1 to 2.
  Move(0, 1, false, true);
  Move(0, 1, false, true);
  Move(0, 1, false, false);
  EXPECT_EQ(_keeper.GetCurrentGameScore().MoveCount, 2);
  EXPECT_EQ(_scoreUpdates - updatesBefore, 3);
  EXPECT_EQ(_firstMoves, 1);
  EXPECT_EQ(StatsKeeper::Instance().GamesPlayed(), 1);
  EXPECT_EQ(_keeper.GetCurrentGameScore().Duration, 3);
}

TEST_F(GameScoreKeeperTest, TimePenaltyEveryThirtySeconds) {
  _keeper.GameStarted();
  Move(1, 10);
  Move(1, 10);  // 30 points
  Play(29);
  EXPECT_EQ(Score(), 30);
  Play(1);
  EXPECT_EQ(Score(), 25);
  EXPECT_EQ(Engine::Preferences::GetInt(Keys::GameScore), 25);
  EXPECT_EQ(Engine::Preferences::GetInt(Keys::GameDuration), 30);
  Play(30);
  EXPECT_EQ(Score(), 20);
  // A frame that carries the count from 89 across 90 to 91 gives no penalty for it.
  Play(29);
  // The penalty is tied to the duration being a multiple of 30 when a frame ends, not to the
  // number of multiples passed. This one frame goes from 89 to 91, so the score stays at 20.
  _stopwatch.Advance(2.0f);
  EXPECT_EQ(_keeper.GetCurrentGameScore().Duration, 91);
  EXPECT_EQ(Score(), 20);
}

TEST_F(GameScoreKeeperTest, PenaltyAtThreePointsLeavesZero) {
  _keeper.GameStarted();
  _keeper.ApplyDurationPenaltyIfNecessary(0);
  _keeper.UpdateScore(3);
  // 3 - 5 would be -2; the clamp applies to the penalty as well as to moves.
  _keeper.ApplyDurationPenaltyIfNecessary(30);
  EXPECT_EQ(Score(), 0);
}

TEST_F(GameScoreKeeperTest, LoadedGameAddsItsTimeAndHitsThePenaltyOneSecondLater) {
  _store.SetGameDuration(29);
  _store.SetGameScore(100);
  _store.SetGameMoveCount(7);
  _keeper.GameLoaded();
  EXPECT_TRUE(_stopwatch.IsRunning());
  EXPECT_EQ(_keeper.GetCurrentGameScore(), (CurrentGameScore{29, 100, 7}));
  // The penalty looks at the whole duration, stored time included: 29 + 1 reaches 30, so 100 drops
  // to 95 although only one second was played in this session.
  Play(1);
  EXPECT_EQ(_keeper.GetCurrentGameScore(), (CurrentGameScore{30, 95, 7}));
}

TEST_F(GameScoreKeeperTest, StoredCountersAtTheIntLimitsSaturate) {
  _store.SetGameDuration(2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest value has no
  // plain literal.
  _store.SetGameScore(-2147483647 - 1);
  _store.SetGameMoveCount(2147483647);
  _keeper.GameLoaded();
  Play(3);
  EXPECT_EQ(_keeper.GetCurrentGameScore().Duration, 2147483647);
  EXPECT_EQ(_store.GetGameDuration(), 2147483647);
  // The undo would raise the move count past the int limit; it stays there, and the stored score
  // below zero has become 0.
  _keeper.GameActionUndone();
  EXPECT_EQ(_keeper.GetCurrentGameScore(), (CurrentGameScore{2147483647, 0, 2147483647}));
  Move(1, 10);
  EXPECT_EQ(_keeper.GetCurrentGameScore().MoveCount, 2147483647);

  Engine::Preferences::SetInt(Keys::TotalDurationStat, 2147483600);
  // 2147483600 + 100 passes the limit by 53, so the total stops at 2147483647 instead of wrapping
  // to a negative time.
  StatsKeeper::Instance().RecordPlayTime(100);
  EXPECT_EQ(Engine::Preferences::GetInt(Keys::TotalDurationStat), 2147483647);
}

// A saved game's time, score and moves are never below 0; stored so, the scoreboard would show "Moves: -5". Each such
// value is said once naming its key and read as 0; the others are kept.
TEST_F(GameScoreKeeperTest, ALoadedGameWithACounterBelowZeroReadsItAsZero) {
  struct Case {
    std::string_view key;
    CurrentGameScore loaded;
  };
  const Case cases[] = {
      {Keys::GameDuration, {0, 100, 7}},
      {Keys::GameScore, {29, 0, 7}},
      {Keys::GameMoveCount, {29, 100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // All three values are written anew each round, since the round before left one of them
    // damaged; then a single key is overwritten with -5.
    _store.SetGameDuration(29);
    _store.SetGameScore(100);
    _store.SetGameMoveCount(7);
    Engine::Preferences::SetInt(c.key, -5);
    CapturedErrors captured;
    _keeper.GameLoaded();
    EXPECT_EQ(_keeper.GetCurrentGameScore(), c.loaded);
    ASSERT_EQ(captured.lines.size(), 1u);
    // rfind with position 0 is a test for a prefix, so the wording after "is not a " is left open.
    EXPECT_EQ(captured.lines[0].rfind("Stored \"" + std::string(c.key) + "\" of -5 is not a ", 0), 0u)
        << captured.lines[0];
  }
}

TEST_F(GameScoreKeeperTest, LoadedGameWithoutMovesKeepsTheClockStopped) {
  _store.SetGameDuration(0);
  _store.SetGameMoveCount(0);
  // Loading starts the clock only for a game already under way; with no moves it waits for the
  // first one, as in a new game.
  _keeper.GameLoaded();
  EXPECT_FALSE(_stopwatch.IsRunning());
}

TEST_F(GameScoreKeeperTest, WinBonus) {
  struct Case {
    int duration;
    int bonus;
  };
  // The bonuses fit 600000 divided by the seconds, rounded down: 600000 / 26 gives 23076 and
  // 600000 / 5000 gives 120. Up to 25 seconds there is none, which also keeps a duration of 0 away
  // from the division.
  constexpr Case cases[] = {{0, 0}, {25, 0}, {26, 23076}, {600, 1000}, {5000, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    _keeper.GameStarted();
    Move(1, 10);  // 15 points, starts the clock
    Play(c.duration);
    // Taken after Play, so the time penalties of a long game do not distort the difference.
    const int before = Score();
    _keeper.GameWon();
    EXPECT_EQ(Score() - before, c.bonus);
    EXPECT_FALSE(_stopwatch.IsRunning());
    EXPECT_TRUE(_keeper.IsGameWon());
  }
}

TEST_F(GameScoreKeeperTest, PlayTimeReachesTotalTimeOnce) {
  _keeper.GameStarted();
  Move(1, 10);
  Play(100);
  _keeper.GameWon();
  EXPECT_EQ(StatsKeeper::Instance().TotalTime(), 100);
  _keeper.GameStarted();  // the won game's time is not added again
  EXPECT_EQ(StatsKeeper::Instance().TotalTime(), 100);
  Move(1, 10);
  Play(40);
  _keeper.GameStarted();  // an abandoned game's time is added when the next one starts
  EXPECT_EQ(StatsKeeper::Instance().TotalTime(), 140);
  EXPECT_FALSE(_stopwatch.IsRunning());
}

TEST_F(GameScoreKeeperTest, BlockersHoldTheClock) {
  _keeper.GameStarted();
  Move(1, 10);
  // The clock has been started by the move, but a blocker keeps its time from advancing: the 10
  // blocked seconds are lost, not added after the blocker is removed.
  _stopwatch.AddBlocker(SolitaireStopwatch::StopwatchBlocker::Settings);
  Play(10);
  EXPECT_EQ(_keeper.GetCurrentGameScore().Duration, 0);
  _stopwatch.RemoveBlocker(SolitaireStopwatch::StopwatchBlocker::Settings);
  Play(2);
  EXPECT_EQ(_keeper.GetCurrentGameScore().Duration, 2);
}

}  // namespace

namespace {

TEST(GameScoreKeeperSceneTest, TheFortiethMoveReachesAttributionOnce) {
  Engine::Application app;
  SettingsManager::Instance().ReadSettings();
  Engine::SceneManager::RegisterBuilder("CoreAttributionTest", [](Engine::Scene&) {
    Engine::GameObject* operations = Engine::GameObject::Create("Operations");
    // The tag and the component are both set while the scene is built, so that
    // MainOperationServices can find the object once loading is done.
    operations->SetTag(OperationServices::Tag);
    operations->AddComponent<OperationServices>();
  });
  ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("CoreAttributionTest"));
  OperationServices* services = OperationServices::MainOperationServices();
  ASSERT_NE(services, nullptr);

  GamePersistentStore store;
  GameServices game{std::make_shared<GameOperationsLink>(), nullptr, nullptr};
  GameScoreKeeper keeper(store, nullptr, &game);
  keeper.GameStarted();
  for (int move = 1; move <= 45; ++move) {
    // The extra entries of a draw-3 draw never count towards the milestone.
    keeper.GameActionSubmitted(GameAction{0, 1, 0, false, move}, true);
    // If the extra entries counted, the fortieth would arrive at move 20. The moves after 40 show
    // that the milestone is not reported again.
    keeper.GameActionSubmitted(GameAction{0, 1, 0, false, move}, false);
    EXPECT_EQ(services->AttributionHelper().GamesThatReached40Moves(), move >= 40 ? 1 : 0) << move;
  }
}

}  // namespace
