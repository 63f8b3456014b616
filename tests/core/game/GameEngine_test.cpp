/*
 * Drives the game engine through dealing, registering moves, undo, saving, loading, replay and
 * winning, and checks what lands in the preferences. The fixture's engine asks a fake board for
 * its snapshot whenever it saves, so a test must set that snapshot after dealing; Deal does both.
 * Restarts are imitated by a second engine that loads from the same preferences. Damaged saves
 * must be refused, reported and cleared, while a damaged live board must not overwrite a good
 * save. The on-disk tests run an application on a temporary folder to see the files themselves.
 */
#include "core/game/GameEngine.h"

#include "EngineTestSupport.h"
#include "core/aids/EasyToWinManager.h"
#include "core/cards/RandomDeckCreator.h"
#include "core/game/GameSaveJson.h"
#include "core/game/SavedGameValidator.h"
#include "core/game/SettingsManager.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/platform/Debug.h"
#include "engine/prefs/Preferences.h"
#include "operations/GameOperationsLink.h"
#include "tests/engine/platform/CapturedErrors.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using Keys = SolitairePlayerPrefsKeys;
using Engine::Preferences;

// The engine holds pointers to the board, stopwatch and services, so these must be constructed
// before it and outlive it. The first two belong to the base class, and the services are declared
// ahead of the engine for the same reason.
class GameEngineTest : public EngineFixture {
 protected:
  GameEngineTest()
      : _services{std::make_shared<GameOperationsLink>(), nullptr, nullptr},
        _engine(&_board, &_stopwatch, &_services) {}

  // Starts a new game and lets the board hold its dealt snapshot.
  std::vector<int> Deal() {
    // The fake board lays out no cards itself. Without the second step a save would take the
    // snapshot of an earlier deal, or an empty one.
    std::vector<int> deck = _engine.NewGame();
    _board.snapshot = DealtSnapshot(deck);
    return deck;
  }

  void Register(GameAction action, bool doNotIncrease = false) { _engine.RegisterGameAction(action, doNotIncrease); }

  // A draw of `cards` cards in draw-3 mode: one record per card, the move counted once.
  void DrawThree(int cards) {
    GameAction draw{0, 1, 0, false, 0};
    // The flag is true for all but the last card: three cards pass true, true, false, and a single
    // card passes false at once, so each draw adds one move.
    for (int k = 0; k < cards; ++k) { _engine.RegisterGameAction(draw, k + 1 < cards); }
  }

  GameServices _services;
  GameEngine _engine;
};

// A missing key counts as a reserved seed 0, which is why the engine reports a reserved seed
// although nothing is stored. Dealing it writes -1, the mark for none.
TEST_F(GameEngineTest, TheFirstGameAfterInstallationIsSeedZero) {
  EXPECT_FALSE(Preferences::HasKey(Keys::BackupSeedNumber));
  EXPECT_TRUE(_engine.IsBackupSeedExist());
  EXPECT_EQ(Deal(), RandomDeckCreator::GetShuffledDeck(0));
  EXPECT_EQ(_engine.GetSeedNumber(), 0);
  EXPECT_EQ(Preferences::GetInt(Keys::BackupSeedNumber), -1);
  EXPECT_FALSE(_engine.IsBackupSeedExist());
  // The default of -1 differs from the expected 0, so the check passes only if the deal really
  // wrote the key.
  EXPECT_EQ(Preferences::GetInt(Keys::AttributionCurrentGameEasyToWin, -1), 0);

  // Without a reserved seed the next game takes a random one from the ordinary range.
  Deal();
  EXPECT_GE(_engine.GetSeedNumber(), 0);
  EXPECT_LT(_engine.GetSeedNumber(), 399999);
}

TEST_F(GameEngineTest, AReservedSeedIsDealtOnceAndCleared) {
  Preferences::SetInt(Keys::BackupSeedNumber, 93017);
  EXPECT_EQ(Deal(), RandomDeckCreator::GetShuffledDeck(93017));
  // The reservation is used up by the deal itself; a seed for a later game has to be made with
  // CreateBackupSeed.
  EXPECT_EQ(Preferences::GetInt(Keys::BackupSeedNumber), -1);
  _engine.CreateBackupSeed();
  const int reserved = Preferences::GetInt(Keys::BackupSeedNumber);
  EXPECT_GE(reserved, 0);
  EXPECT_LT(reserved, 399999);
  EXPECT_TRUE(_engine.IsBackupSeedExist());
  _engine.DeleteBackupSeed();
  EXPECT_FALSE(_engine.IsBackupSeedExist());
}

TEST_F(GameEngineTest, SaveGameWritesTheExactDocuments) {
  Preferences::SetInt(Keys::BackupSeedNumber, 1);
  Deal();
  // Both moves go in with index 0, which asks the engine to number them; the saved text below
  // shows 1 and 2.
  Register({1, 104, 36, false, 0});
  Register({104, 12, 19, true, 0});
  _engine.SaveGame();
  EXPECT_EQ(Preferences::GetInt(Keys::SeedNumber), 1);
  EXPECT_EQ(Preferences::GetString(Keys::ShadowBoardString), GameSaveJson::WriteShadowBoard(_board.snapshot));
  // The literal start pins the shuffle of seed 1. The comparison above could not notice a changed
  // shuffle, since both of its sides come from the same deal.
  EXPECT_EQ(Preferences::GetString(Keys::ShadowBoardString).substr(0, 48),
            R"({"stock":[8,24,28,35,49,16,34,22,15,11,10,4,33,5)");
  EXPECT_EQ(Preferences::GetString(Keys::GameActionsString),
            R"({"gameActions":[{"FromCardHolderRawIndex":1,"ToCardHolderRawIndex":104,"CardRawIndex":36,)"
            R"("DidBreakHolderStructure":false,"ActionIndex":1},{"FromCardHolderRawIndex":104,)"
            R"("ToCardHolderRawIndex":12,"CardRawIndex":19,"DidBreakHolderStructure":true,"ActionIndex":2}]})");
  // The waste-to-tableau move earns 10 and the second move 15.
  EXPECT_EQ(Preferences::GetInt(Keys::GameScore), 25);
  EXPECT_EQ(Preferences::GetInt(Keys::GameMoveCount), 2);
  EXPECT_EQ(Preferences::GetInt(Keys::GameDuration), 0);
  // Each registered move asks the board for one save; neither the deal nor the direct SaveGame
  // call adds to the count.
  EXPECT_EQ(_board.saveRequests, 2);
}

TEST_F(GameEngineTest, ASavedGameComesBackWithItsScoreAndLog) {
  Deal();
  Register({1, 100, 5, false, 0});
  // Four steps of half a second make the 2 seconds expected as the first value of the restored
  // score.
  for (int k = 0; k < 4; ++k) { _stopwatch.Advance(0.5f); }
  _engine.SaveGame();

  GameEngine restored(&_board, &_stopwatch);
  const auto snapshot = restored.LoadGame();
  ASSERT_TRUE(snapshot.has_value());
  EXPECT_EQ(*snapshot, _board.snapshot);
  EXPECT_EQ(restored.GetSeedNumber(), _engine.GetSeedNumber());
  EXPECT_EQ(restored.GetGameActions(), _engine.GetGameActions());
  EXPECT_EQ(restored.GetCurrentGameScore(), (CurrentGameScore{2, 10, 1}));
  // This is the index the next move will get, so it stands one past the single restored record.
  EXPECT_EQ(restored.GetGameActionIndex(), 2);
}

TEST_F(GameEngineTest, UndoInDrawOne) {
  Deal();
  Register({0, 1, 0, false, 0});
  Register({1, 100, 30, false, 0});
  EXPECT_EQ(_engine.GetGameActionIndex(), 3);
  const auto undone = _engine.UndoGameAction();
  ASSERT_TRUE(undone.has_value());
  EXPECT_EQ(*undone, (GameAction{1, 100, 30, false, 2}));
  // The move had earned 10 and the undo costs 15, but the score stops at 0. The undo counts as a
  // move too, so two registered moves become three.
  EXPECT_EQ(_engine.GetCurrentGameScore(), (CurrentGameScore{0, 0, 3}));
  ASSERT_TRUE(_engine.UndoGameAction().has_value());
  EXPECT_FALSE(_engine.UndoGameAction().has_value());
  EXPECT_EQ(_engine.GetCurrentGameScore().MoveCount, 4) << "an empty log changes nothing";
}

// Undoing a draw takes two calls: UndoGameAction removes the last record and charges for it, then
// UndoConsecutiveGameActions removes the rest of that draw and returns the size of the whole
// group, the first record included.
TEST_F(GameEngineTest, UndoInDrawThreeRemovesTheWholeDraw) {
  struct Case {
    int cards;
    int entries;
  };
  // The second draw may hold fewer than three cards, as when the stock runs short, so the group
  // size has to come from the log and not from a fixed three.
  constexpr Case cases[] = {{3, 3}, {2, 2}, {1, 1}};
  for (const Case& c : cases) {
    for (bool afterSaveAndLoad : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.cards << " cards" << (afterSaveAndLoad ? ", after a restart" : ""));
      Deal();
      DrawThree(3);
      // This move separates the two draws. With nothing between them, the check could not show
      // where the undo of the second draw stops.
      Register({1, 102, 9, false, 0});
      DrawThree(c.cards);
      EXPECT_EQ(_engine.GetCurrentGameScore().MoveCount, 3);

      // The restored engine knows just the saved log, so the records must carry enough to find the
      // group again after a restart.
      GameEngine restored(&_board, &_stopwatch);
      GameEngine* engine = &_engine;
      if (afterSaveAndLoad) {
        _engine.SaveGame();
        ASSERT_TRUE(restored.LoadGame().has_value());
        engine = &restored;
      }
      const int scoreBefore = engine->GetCurrentGameScore().Score;
      const auto last = engine->UndoGameAction();
      ASSERT_TRUE(last.has_value());
      EXPECT_EQ(engine->UndoConsecutiveGameActions(*last), c.entries);
      // The three records of the first draw and the one move between the draws remain.
      EXPECT_EQ(engine->GetGameActions().gameActions.size(), 4u);
      // The score is 10 before the undo, so a charge of 15 leaves 0, however many records the draw
      // had.
      EXPECT_EQ(engine->GetCurrentGameScore().Score, std::max(0, scoreBefore - 15)) << "charged once";
      EXPECT_EQ(engine->GetCurrentGameScore().MoveCount, 4);
      // The next undo takes the waste-to-tableau move, then the first draw as a whole.
      const auto move = engine->UndoGameAction();
      // A move that is no draw forms a group of one, so nothing more is taken from the log.
      EXPECT_EQ(engine->UndoConsecutiveGameActions(*move), 1);
      const auto first = engine->UndoGameAction();
      EXPECT_EQ(engine->UndoConsecutiveGameActions(*first), 3);
      EXPECT_TRUE(engine->GetGameActions().gameActions.empty());
    }
  }
}

TEST_F(GameEngineTest, NewLoadAndReplayAreLogged) {
  std::vector<std::string> logged;
  // The callback refers to the local list, so it has to be unset before the test ends; otherwise a
  // later log line would write into a destroyed vector.
  Logger::SetCrashReportingLog([&logged](const std::string& text) { logged.push_back(text); });
  Preferences::SetInt(Keys::BackupSeedNumber, 93017);
  Deal();
  _engine.SaveGame();
  _engine.ReplayGame();
  GameEngine restored(&_board, &_stopwatch);
  restored.LoadGame();
  Logger::SetCrashReportingLog(nullptr);
  // SaveGame adds no line of its own, and the loading engine names the seed it read from the save.
  EXPECT_EQ(logged, (std::vector<std::string>{"New Game: 93017", "Replay Game: 93017", "Load Game: 93017"}));
}

TEST_F(GameEngineTest, ARecordWithItsIndexKeepsIt) {
  Deal();
  for (int k = 0; k < 5; ++k) { Register({0, 1, 0, false, 0}); }
  EXPECT_EQ(_engine.GetGameActionIndex(), 6);
  // An index other than 0 is kept as given, although the next free one would be 6.
  GameAction given{1, 10, 1, false, 42};
  _engine.RegisterGameAction(given, false);
  EXPECT_EQ(_engine.GetGameActions().gameActions.back().ActionIndex, 42);
}

TEST_F(GameEngineTest, ReplayKeepsTheSeedAndFlagsTheGame) {
  // This is the highest seed the engine accepts as reserved.
  Preferences::SetInt(Keys::BackupSeedNumber, 399998);
  const std::vector<int> deck = Deal();
  Register({0, 1, 0, false, 0});
  EXPECT_FALSE(_engine.IsReplayGame());
  EXPECT_EQ(_engine.ReplayGame(), deck);
  EXPECT_EQ(_engine.GetSeedNumber(), 399998);
  EXPECT_TRUE(_engine.GetGameActions().gameActions.empty());
  EXPECT_TRUE(_engine.IsReplayGame());
  // Replay resets time, score and moves along with the log; only the seed and the replay mark tell
  // it from a fresh deal.
  EXPECT_EQ(_engine.GetCurrentGameScore(), CurrentGameScore{});
  Deal();
  EXPECT_FALSE(_engine.IsReplayGame());
  // The mark is stored as 0 and not just dropped in memory; a missing key would give -1 here.
  EXPECT_EQ(Preferences::GetInt(Keys::IsReplayGame, -1), 0);
}

TEST_F(GameEngineTest, AWinClearsTheSavedGame) {
  Deal();
  Register({1, 10, 27, false, 0});
  _engine.SaveGame();
  EXPECT_TRUE(_engine.IsSaveGameExist());
  _engine.GameWon();
  EXPECT_FALSE(_engine.IsSaveGameExist());
  // A seed of -1 stands for no saved game, just as it stands for no reservation in the backup key.
  EXPECT_EQ(Preferences::GetInt(Keys::SeedNumber), -1);
  EXPECT_EQ(Preferences::GetString(Keys::ShadowBoardString, "x"), "");
  EXPECT_EQ(Preferences::GetString(Keys::GameActionsString, "x"), "");
  EXPECT_EQ(Preferences::GetInt(Keys::GameScore, -1), 0);
  EXPECT_TRUE(_engine.GetGameActions().gameActions.empty());
}

TEST_F(GameEngineTest, AShuffleEmptiesTheLogAndSaves) {
  Deal();
  Register({0, 1, 0, false, 0});
  // Swapping the stock with the face-down cards of the last tableau changes the layout but keeps
  // all 52 cards, so the board still passes the check made before a save.
  _board.snapshot.stock.swap(_board.snapshot.tableaus[6].closeCards);
  // There is no SaveGame call here: the shuffle has to save by itself. The log is emptied because
  // its moves belong to a layout that is gone.
  _engine.CardsAreShuffled();
  EXPECT_EQ(Preferences::GetString(Keys::GameActionsString), R"({"gameActions":[]})");
  EXPECT_EQ(Preferences::GetString(Keys::ShadowBoardString), GameSaveJson::WriteShadowBoard(_board.snapshot));
  EXPECT_FALSE(_engine.UndoGameAction().has_value());
}

TEST_F(GameEngineTest, EasyToWinFlowTakesItsSeedAndMarksTheGame) {
  // The flag lives in a singleton that outlasts the test, so it is put back at the end.
  EasyToWinManager::Instance().IsWinnableHandFlowActive = true;
  Preferences::SetInt(Keys::BackupSeedNumber, 5);
  Deal();
  EXPECT_EQ(Preferences::GetInt(Keys::AttributionCurrentGameEasyToWin), 1);
  EXPECT_EQ(Preferences::GetInt(Keys::BackupSeedNumber), 5) << "the reserved seed waits for an ordinary game";
  EasyToWinManager::Instance().IsWinnableHandFlowActive = false;
}

// Saved games that cannot be used: each is logged, cleared, and answered with no snapshot, and
// the keys beside the saved game stay as they were.
TEST_F(GameEngineTest, DamagedSavesAreClearedAndNothingElseIsTouched) {
  const GameShadowBoard dealt = DealtSnapshot(RandomDeckCreator::GetShuffledDeck(7));
  const std::string goodBoard = GameSaveJson::WriteShadowBoard(dealt);
  // The record leaves out three fields, which read as their defaults, so this log is valid and the
  // board cases fail because of the board alone.
  const std::string goodLog = R"({"gameActions":[{"FromCardHolderRawIndex":0,"ToCardHolderRawIndex":1}]})";
  // Each damage works on its own copy of the dealt board, so the cases cannot influence one
  // another.
  auto changed = [&dealt](const std::function<void(GameShadowBoard&)>& damage) {
    GameShadowBoard board = dealt;
    damage(board);
    return GameSaveJson::WriteShadowBoard(board);
  };
  struct Case {
    const char* label;
    std::string board;
    std::string log;
  };
  const Case cases[] = {
      {"snapshot not JSON", R"({"stock":[1,2)", goodLog},
      {"snapshot missing", "", goodLog},
      {"snapshot of another shape", "[1,2,3]", goodLog},
      {"three foundations", changed([](GameShadowBoard& b) { b.foundations.pop_back(); }), goodLog},
      {"eight tableaus", changed([](GameShadowBoard& b) { b.tableaus.emplace_back(); }), goodLog},
      {"a card twice", changed([](GameShadowBoard& b) { b.stock[0] = b.tableaus[0].openCards[0]; }), goodLog},
      {"a card missing", changed([](GameShadowBoard& b) { b.stock.pop_back(); }), goodLog},
      {"a face-up run against the rules", changed([](GameShadowBoard& b) {
         // Two stock cards go face up onto the first tableau. The deck stays complete with every
         // card once, so counting cards cannot reject this board; the order of the run has to.
         b.tableaus[0].openCards.push_back(b.stock.back());
         b.stock.pop_back();
         b.tableaus[0].openCards.push_back(b.stock.back());
         b.stock.pop_back();
       }),
       goodLog},
      {"a foundation out of order", changed([](GameShadowBoard& b) {
         // Here too all 52 cards are present, and just the card that now starts the foundation is
         // wrong.
         b.foundations[0].foundation.push_back(b.stock.back());
         b.stock.pop_back();
       }),
       goodLog},
      {"move log not JSON", goodBoard, R"({"gameActions":[{)"},
      {"move from holder 2", goodBoard, R"({"gameActions":[{"FromCardHolderRawIndex":2,"ToCardHolderRawIndex":1}]})"},
      {"move to holder 107", goodBoard,
       R"({"gameActions":[{"FromCardHolderRawIndex":100,"ToCardHolderRawIndex":107}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Everything is written anew for each case, because the load clears the saved game and the new
    // game at the end of the loop changes the state again.
    Preferences::SetInt(Keys::SeedNumber, 7);
    Preferences::SetString(Keys::ShadowBoardString, c.board);
    Preferences::SetString(Keys::GameActionsString, c.log);
    Preferences::SetInt(Keys::GameScore, 55);
    Preferences::SetInt(Keys::BackupSeedNumber, -1);
    Preferences::SetString(Keys::Settings, "1000001");
    Preferences::SetInt(Keys::GamePlayedAmountStat, 12);

    CapturedErrors captured;
    std::vector<std::string>& logged = captured.lines;
    GameEngine engine(&_board, &_stopwatch);
    EXPECT_FALSE(engine.LoadGame().has_value());
    ASSERT_EQ(logged.size(), 1u);
    // Finding the text backwards from position 0 with result 0 is a test for a prefix; the reason
    // that follows differs from case to case.
    EXPECT_EQ(logged[0].rfind("Saved game of seed 7 cannot be restored: ", 0), 0u) << logged[0];
    EXPECT_FALSE(engine.IsSaveGameExist());
    EXPECT_EQ(Preferences::GetString(Keys::ShadowBoardString, "x"), "");
    EXPECT_EQ(Preferences::GetString(Keys::GameActionsString, "x"), "");
    EXPECT_EQ(Preferences::GetInt(Keys::GameScore, -1), 0);
    EXPECT_EQ(engine.GetCurrentGameScore(), CurrentGameScore{});
    // Settings, statistics and the reserved seed share the preferences with the saved game, so
    // clearing the save must not reach them.
    EXPECT_EQ(Preferences::GetString(Keys::Settings), "1000001");
    EXPECT_EQ(Preferences::GetInt(Keys::GamePlayedAmountStat), 12);
    EXPECT_EQ(Preferences::GetInt(Keys::BackupSeedNumber), -1);
    // The board then deals a new game, which works as always.
    EXPECT_EQ(engine.NewGame().size(), 52u);
  }
  // The good pair itself loads.
  Preferences::SetInt(Keys::SeedNumber, 7);
  // This is the control: the undamaged texts load, so the refusals above come from the damage and
  // not from the common setup.
  Preferences::SetString(Keys::ShadowBoardString, goodBoard);
  Preferences::SetString(Keys::GameActionsString, goodLog);
  GameEngine engine(&_board, &_stopwatch);
  EXPECT_TRUE(engine.LoadGame().has_value());
}

TEST_F(GameEngineTest, ReservedSeedsOutsideTheOwnRangeCountAsNone) {
  CapturedErrors captured;
  std::vector<std::string>& errors = captured.lines;
  // The list has the first value above the range and both ends of int. The lowest int is written
  // as a subtraction because 2147483648 does not fit an int literal. The value -1 is absent, being
  // the engine's own mark for none.
  for (int seed : {-6, -2, -20240101, 399999, 2147483647, -2147483647 - 1}) {
    SCOPED_TRACE(seed);
    errors.clear();
    Preferences::SetInt(Keys::BackupSeedNumber, seed);
    // This question comes first and reports the bad seed; the deal after it falls back to a random
    // seed without a second report.
    EXPECT_FALSE(_engine.IsBackupSeedExist());
    const std::vector<int> deck = Deal();
    EXPECT_TRUE(SavedGameValidator::IsFullDeck(deck));
    EXPECT_GE(_engine.GetSeedNumber(), 0);
    EXPECT_LT(_engine.GetSeedNumber(), 399999);
    // Said once, though the board and the new game both ask.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Reserved seed " + std::to_string(seed) + " is outside 0 to 399998; it is ignored");
  }
  Preferences::SetInt(Keys::BackupSeedNumber, 399998);
  EXPECT_TRUE(_engine.IsBackupSeedExist());
  Deal();
  EXPECT_EQ(_engine.GetSeedNumber(), 399998);
}

TEST(ShuffledDeckTest, EverySeedGivesAFullDeck) {
  // The values cover both signs and both ends of the 64-bit range. The minimum has no positive
  // counterpart, so code that simply negated a seed would overflow on it.
  for (std::int64_t seed : {std::int64_t{0}, std::int64_t{1}, std::int64_t{399998}, std::int64_t{-1}, std::int64_t{-6},
                            std::int64_t{-20240101}, std::int64_t{-399999}, std::int64_t{-400000},
                            std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
    SCOPED_TRACE(seed);
    EXPECT_TRUE(SavedGameValidator::IsFullDeck(RandomDeckCreator::GetShuffledDeck(seed)));
  }
}

TEST_F(GameEngineTest, AnEmptyMoveLogTextLoadsAsAnEmptyLog) {
  Preferences::SetInt(Keys::SeedNumber, 7);
  Preferences::SetString(Keys::ShadowBoardString,
                         GameSaveJson::WriteShadowBoard(DealtSnapshot(RandomDeckCreator::GetShuffledDeck(7))));
  Preferences::SetString(Keys::GameActionsString, "");
  GameEngine engine(&_board, &_stopwatch);
  ASSERT_TRUE(engine.LoadGame().has_value());
  EXPECT_FALSE(engine.UndoGameAction().has_value());
  GameAction move{0, 1, 0, false, 0};
  engine.RegisterGameAction(move, false);
  // Numbering starts at 1 for an empty log, so after one move the next index is 2.
  EXPECT_EQ(engine.GetGameActionIndex(), 2);
}

}  // namespace

namespace {

// A damaged save is said once on stderr and its texts stay in the data folder after it is cleared.
TEST(GameEngineOnDiskTest, ADamagedSaveIsReportedAndKeptAside) {
  std::string pattern = (std::filesystem::temp_directory_path() / "ruzaruvi-damaged-XXXXXX").string();
  // The call replaces the X letters inside the string itself, so the folder path may be taken from
  // it only afterwards.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  // This text is readable JSON, so it is the content that fails: card 1 appears twice and the
  // piles are missing.
  const std::string board = R"({"stock":[1,1],"talon":[],"foundations":[],"tableaus":[]})";
  const std::string log = R"({"gameActions":[]})";
  // Declared outside the block, the list can still be read after the application has been
  // destroyed.
  std::vector<std::string> errors;
  {
    Engine::ApplicationOptions options;
    options.preferencesFolder = folder;
    Engine::Application app(options);
    SettingsManager::Instance().ReadSettings();
    Preferences::SetInt(Keys::SeedNumber, 9);
    Preferences::SetString(Keys::ShadowBoardString, board);
    Preferences::SetString(Keys::GameActionsString, log);
    Engine::Debug::SetConsoleEnabled(false);
    // Lines of other kinds are ignored, so the count below covers errors alone. The handler is
    // removed before the block ends.
    int handler = Engine::Debug::AddHandler([&errors](Engine::LogType t, const std::string& m, const std::string&) {
      if (t == Engine::LogType::Error) { errors.push_back(m); }
    });
    FakeBoard fake;
    GameEngine engine(&fake, nullptr);
    EXPECT_FALSE(engine.LoadGame().has_value());
    Engine::Debug::RemoveHandler(handler);
    Engine::Debug::SetConsoleEnabled(true);
  }
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("Saved game of seed 9 cannot be restored: ", 0), 0u) << errors[0];
  std::vector<std::string> kept;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    // The name has a varying tail after this prefix, so the folder is searched instead of opening
    // a fixed path.
    if (e.path().filename().string().rfind("savedgame.json.corrupt-", 0) == 0) {
      std::ifstream in(e.path());
      kept.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
  }
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_NE(kept[0].find("\"SeedNumber\":9"), std::string::npos) << kept[0];
  // The board is a string inside the kept JSON document, so its quotes appear there with
  // backslashes.
  EXPECT_NE(kept[0].find(R"(\"stock\":[1,1])"), std::string::npos) << kept[0];
  std::filesystem::remove_all(folder);
}

// A seed the preferences skipped as not a number leaves a board without its seed: that is a damaged save too.
TEST(GameEngineOnDiskTest, ASeedThatIsNotANumberIsReportedAsADamagedSave) {
  std::string pattern = (std::filesystem::temp_directory_path() / "ruzaruvi-seed-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  const std::string board = GameSaveJson::WriteShadowBoard(DealtSnapshot(RandomDeckCreator::GetShuffledDeck(7)));
  {
    // The seed sits in the section for ints but is written as a string, which is what makes the
    // preferences skip it.
    nlohmann::json prefs = {{"int", {{"SeedNumber", "7"}}}, {"string", {{"ShadowBoardString", board}}}};
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // application reads it.
    std::ofstream(folder / "prefs.json") << prefs.dump();
  }
  // Capturing starts before the application exists, because the first of the two expected errors
  // comes while it reads the preferences.
  CapturedErrors captured;
  std::vector<std::string>& errors = captured.lines;
  {
    Engine::ApplicationOptions options;
    options.preferencesFolder = folder;
    Engine::Application app(options);
    SettingsManager::Instance().ReadSettings();
    FakeBoard fake;
    GameEngine engine(&fake, nullptr);
    // The board text is enough for a save to count as existing; without that the game would be
    // passed over silently instead of being reported.
    EXPECT_TRUE(engine.IsSaveGameExist());
    EXPECT_FALSE(engine.LoadGame().has_value());
    EXPECT_FALSE(engine.IsSaveGameExist());
  }
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind("preferences: skipping \"SeedNumber\", not a valid int", 0), 0u) << errors[0];
  // The skipped seed reads as -1, so that is the number named in the message.
  EXPECT_EQ(errors[1].rfind("Saved game of seed -1 cannot be restored: the seed is missing or not a number; it is kept "
                            "aside as savedgame.json.corrupt-",
                            0),
            0u)
      << errors[1];
  int kept = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (e.path().filename().string().rfind("savedgame.json.corrupt-", 0) == 0) { ++kept; }
  }
  EXPECT_EQ(kept, 1);
  std::filesystem::remove_all(folder);
}

// The saved game reaches prefs.json in one save, right when SaveGame returns.
TEST(GameEngineOnDiskTest, SaveGameWritesTheFileAtOnce) {
  std::string pattern = (std::filesystem::temp_directory_path() / "ruzaruvi-save-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  {
    Engine::ApplicationOptions options;
    options.preferencesFolder = folder;
    Engine::Application app(options);
    SettingsManager::Instance().ReadSettings();
    FakeBoard board;
    GameEngine engine(&board, nullptr);
    // Reserving seed 12 makes the seed in the file predictable.
    Preferences::SetInt(Keys::BackupSeedNumber, 12);
    board.snapshot = DealtSnapshot(engine.NewGame());
    GameAction move{0, 1, 0, false, 0};
    engine.RegisterGameAction(move, false);
    engine.SaveGame();

    // The file is read while the application is still running, so a write put off until shutdown
    // would fail here.
    std::ifstream in(folder / "prefs.json");
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // a function declaration.
    const std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(onDisk.find("\"SeedNumber\":12"), std::string::npos) << onDisk;
    EXPECT_NE(onDisk.find("ShadowBoardString"), std::string::npos);
    EXPECT_NE(onDisk.find("GameActionsString"), std::string::npos);
    EXPECT_NE(onDisk.find("\"GameMoveCount\":1"), std::string::npos);

    engine.GameWon();
    // A new stream is needed to see the rewritten file, as the first one has already been read to
    // its end.
    std::ifstream after(folder / "prefs.json");
    const std::string cleared((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>());
    EXPECT_NE(cleared.find("\"SeedNumber\":-1"), std::string::npos) << cleared;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// The rank of a raw index, Ace 1 to King 13.
int RankOf(int raw) {
  // Taking 1 off before the remainder keeps kings at 13: raw 26 gives 25 % 13 + 1 = 13, while 26 %
  // 13 would give 0.
  return (raw - 1) % 13 + 1;
}

}  // namespace

// The player's game on disk is the last one that would restore: a board a faulty move left behind is
// not written over it, and the error line says which seed and why.
TEST_F(GameEngineTest, ABoardThatWouldNotRestoreNeverReplacesTheSaveBeforeIt) {
  Preferences::SetInt(Keys::BackupSeedNumber, 344586);
  Deal();
  const GameShadowBoard dealt = _board.snapshot;
  _engine.SaveGame();
  const std::string goodBoard = Preferences::GetString(Keys::ShadowBoardString);
  const std::string goodLog = Preferences::GetString(Keys::GameActionsString);
  ASSERT_FALSE(goodBoard.empty());
  // One draw is played after that save, so every field of the next save would differ from it.
  Register({0, 1, 0, false, 0});
  struct Case {
    const char* what;
    std::function<void(GameShadowBoard&)> damage;
  };
  const Case cases[] = {
      {"a stock card laid under the first tableau's card, against the rules",
       [](GameShadowBoard& b) {
         std::vector<int>& open = b.tableaus[0].openCards;
         // A card lying under another in a face-up run must be one rank higher, so this picks the
         // first stock card that is not: under a 5 it passes over any 6.
         auto wrong =
             std::find_if(b.stock.begin(), b.stock.end(), [&](int raw) { return RankOf(raw) != RankOf(open[0]) + 1; });
         // The card is copied into the tableau before it is erased from the stock, since erasing
         // makes the iterator invalid.
         open.insert(open.begin(), *wrong);
         b.stock.erase(wrong);
       }},
      {"a card on two piles", [](GameShadowBoard& b) { b.talon.push_back(b.stock.front()); }},
      {"a card lost", [](GameShadowBoard& b) { b.stock.pop_back(); }},
      {"a tableau missing", [](GameShadowBoard& b) { b.tableaus.pop_back(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting again from the dealt board keeps the damage of one case out of the next.
    _board.snapshot = dealt;
    c.damage(_board.snapshot);
    std::vector<std::string> logged;
    Logger::SetCrashReportingLog([&logged](const std::string& text) { logged.push_back(text); });
    _engine.SaveGame();
    Logger::SetCrashReportingLog(nullptr);
    // Board and log must both stay as they were. A new log beside the old board would describe
    // moves that board has not seen.
    EXPECT_EQ(Preferences::GetString(Keys::ShadowBoardString), goodBoard);
    EXPECT_EQ(Preferences::GetString(Keys::GameActionsString), goodLog);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].rfind("Saved game of seed 344586 is not written: the board snapshot does not hold", 0), 0u)
        << logged[0];
    // What is on disk is still the game as it was, and it restores.
    GameEngine restored(&_board, &_stopwatch);
    EXPECT_TRUE(restored.LoadGame().has_value());
  }
  // A sound board is written again at the next save.
  _board.snapshot = dealt;
  // With the whole stock on the waste pile the board is still complete, yet its text differs from
  // the earlier save, which proves that a new one was written.
  std::swap(_board.snapshot.talon, _board.snapshot.stock);
  std::vector<std::string> logged;
  Logger::SetCrashReportingLog([&logged](const std::string& text) { logged.push_back(text); });
  _engine.SaveGame();
  Logger::SetCrashReportingLog(nullptr);
  EXPECT_TRUE(logged.empty());
  EXPECT_NE(Preferences::GetString(Keys::ShadowBoardString), goodBoard);
  EXPECT_NE(Preferences::GetString(Keys::GameActionsString), goodLog);
}
