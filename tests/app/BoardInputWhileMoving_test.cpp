// The board under a quick player: taps, drags and keys that come while cards are still moving (a
// deal, an undo, a draw, the automatic completion, the win) leave a board that follows the rules, is
// shown as it is, and is saved as it is.

#include "core/board/Board.h"
#include "core/board/Talon.h"
#include "core/cards/Card.h"
#include "core/game/GameSaveJson.h"
#include "core/game/SettingsManager.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"

#include "tests/app/RunningGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Keys = SolitairePlayerPrefsKeys;
using Engine::Preferences;

// The seed whose waste, after one draw, shows a king: the card an empty tableau would take.
constexpr int KingOnTheWasteSeed = 344586;

std::string PrefsWithSeed(int seed) {
  return R"({"int":{"BackupSeedNumber":)" + std::to_string(seed) + R"(},"float":{},"string":{}})";
}

std::string Text(const GameShadowBoard& board) {
  return GameSaveJson::WriteShadowBoard(board);
}

// Each tableau holds its dealt cards, the last face up; the stock holds the rest; nothing was moved.
bool AsDealt(const GameShadowBoard& board) {
  if (board.stock.size() != 24u || !board.talon.empty() || board.tableaus.size() != 7u) { return false; }
  for (const GameShadowFoundation& f : board.foundations) {
    if (!f.foundation.empty()) { return false; }
  }
  for (std::size_t t = 0; t < board.tableaus.size(); ++t) {
    if (board.tableaus[t].closeCards.size() != t || board.tableaus[t].openCards.size() != 1u) { return false; }
  }
  return true;
}

class BoardInputWhileMovingTest : public RunningGameTest {
 protected:
  const char* FolderPrefix() const override { return "board-input-while-moving-test"; }

  static Board& TheBoard() { return *Board::MainBoard(); }
  // The saved game as the next start reads it.
  static std::optional<GameShadowBoard> SavedBoard() {
    return GameSaveJson::ReadShadowBoard(Preferences::GetString(Keys::ShadowBoardString));
  }
  static std::string CardPath(const std::string& pile, const Card* card) {
    return "Board/" + pile + "/" + std::to_string(card->GetRawIndex());
  }
  // Taps the waste's top card when the waste has one.
  void TapTheWastesTopCard() {
    const std::vector<Card*>& waste = TheBoard().talon->cards;
    if (!waste.empty()) { Play("tap " + CardPath("Talon", waste.back())); }
  }
  // The draw mode as the settings sheet's switch (and the D key) sets it. The settings live as long as the
  // process, beyond one launch of the game, so each test says the mode it plays in.
  static void UseDrawMode(bool drawThree) { SettingsManager::Instance().UpdateSetting(Setting::Draw3Card, drawThree); }
  // Quits as the player would and starts again on the same data folder.
  void Restart() {
    runner.reset();
    app->QuitNow();
    app.reset();
    Engine::Settings::Clear();
    Launch();
  }
};

// A tableau still waiting for its dealt top card is not empty: a king tapped on the waste meanwhile used to
// land there, under the arriving card, and the next start refused the saved board and dealt a new game.
TEST_F(BoardInputWhileMovingTest, CardInputDuringADealLeavesTheDealAsDealtAndSavedAsDealt) {
  Launch(PrefsWithSeed(KingOnTheWasteSeed));
  UseDrawMode(false);
  struct Case {
    const char* start;
    int framesBeforeTheWasteTap;
  };
  const Case cases[] = {
      {"key r", 8}, {"key r", 2}, {"key r", 20}, {"key r", 45}, {"key n", 8}, {"key n", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + ", the waste tapped " + std::to_string(c.framesBeforeTheWasteTap) +
                 " frames after the stock");
    Play(std::string("wait 1\n") + c.start + "\ntap #Stock\nframes " + std::to_string(c.framesBeforeTheWasteTap));
    TapTheWastesTopCard();
    Play("wait 3");
    const GameShadowBoard shown = TheBoard().CreateGameShadowBoard();
    EXPECT_TRUE(AsDealt(shown)) << Text(shown);
    EXPECT_TRUE(TheBoard().GetGameEngine().GetGameActions().gameActions.empty());
    const std::optional<GameShadowBoard> saved = SavedBoard();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(Text(*saved), Text(shown));
  }
  // The saved deal is the one the next start restores.
  const int seed = Preferences::GetInt(Keys::SeedNumber);
  const std::string saved = Preferences::GetString(Keys::ShadowBoardString);
  Restart();
  EXPECT_EQ(Preferences::GetInt(Keys::SeedNumber), seed);
  EXPECT_EQ(Text(TheBoard().CreateGameShadowBoard()), saved);
}

}  // namespace
