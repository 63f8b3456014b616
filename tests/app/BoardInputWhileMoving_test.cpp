// The board under a quick player: taps, drags and keys that come while cards are still moving (a
// deal, an undo, a draw, the automatic completion, the win) leave a board that follows the rules, is
// shown as it is, and is saved as it is.

#include "core/board/Board.h"
#include "core/board/Foundation.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "core/cards/Card.h"
#include "core/game/GameSaveJson.h"
#include "core/game/SavedGameValidator.h"
#include "core/game/SettingsManager.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"

#include "tests/app/RunningGame.h"
#include "tests/core/cards/RawIndicesTestSupport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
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

// A saved game whose snapshot is given, as the board writes one, with an empty move log.
std::string PrefsWithSavedBoard(const nlohmann::json& snapshot) {
  using nlohmann::json;
  json prefs = {{"int", {{"SeedNumber", 77}, {"BackupSeedNumber", -1}}},
                {"float", json::object()},
                {"string", {{"ShadowBoardString", snapshot.dump()}, {"GameActionsString", R"({"gameActions":[]})"}}}};
  return prefs.dump();
}

// Every card home but the queens and kings of three suits and the king of the fourth, each alone on a tableau:
// the automatic completion is on offer and sends seven cards home.
nlohmann::json SevenCardsFromAWin() {
  using nlohmann::json;
  const std::vector<int> left = {Club(12), Heart(12), Diamond(12), Spade(13), Club(13), Heart(13), Diamond(13)};
  json snapshot = {{"stock", json::array()}, {"talon", json::array()}};
  for (int s = 0; s < 4; ++s) {
    json pile = json::array();
    for (int r = 1; r <= 13; ++r) {
      if (std::find(left.begin(), left.end(), s * 13 + r) == left.end()) { pile.push_back(s * 13 + r); }
    }
    snapshot["foundations"].push_back({{"foundation", pile}});
  }
  for (int raw : left) { snapshot["tableaus"].push_back({{"closeCards", json::array()}, {"openCards", {raw}}}); }
  return snapshot;
}

// Every card home but the king of diamonds, alone on the first tableau: one tap wins.
nlohmann::json OneCardFromAWin() {
  using nlohmann::json;
  json snapshot = {{"stock", json::array()}, {"talon", json::array()}};
  for (int s = 0; s < 4; ++s) {
    json pile = json::array();
    for (int r = 1; r <= 13; ++r) {
      if (s * 13 + r != Diamond(13)) { pile.push_back(s * 13 + r); }
    }
    snapshot["foundations"].push_back({{"foundation", pile}});
  }
  for (int t = 0; t < 7; ++t) {
    snapshot["tableaus"].push_back(
        {{"closeCards", json::array()}, {"openCards", t == 0 ? json::array({Diamond(13)}) : json::array()}});
  }
  return snapshot;
}

// A long face-up run, king of spades down to the three of spades in alternating colours, over six face-down cards
// on the last tableau, and the two of hearts on top of the waste: one tap lays it on the run.
std::string PrefsWithALongRunAndItsNextCardOnTheWaste() {
  using nlohmann::json;
  std::vector<int> run;
  for (int rank = 13; rank >= 3; --rank) { run.push_back(rank % 2 ? Spade(rank) : Heart(rank)); }
  std::vector<int> rest;
  for (int raw = 1; raw <= 52; ++raw) {
    // The other black three waits in the stock, so that the run is the only place the two fits.
    if (raw != Heart(2) && raw != Club(3) && std::find(run.begin(), run.end(), raw) == run.end()) {
      rest.push_back(raw);
    }
  }
  auto take = [&rest](std::size_t n) {
    std::vector<int> out(rest.begin(), rest.begin() + static_cast<long>(n));
    rest.erase(rest.begin(), rest.begin() + static_cast<long>(n));
    return out;
  };
  json tableaus = json::array();
  for (std::size_t t = 0; t < 6; ++t) {
    std::vector<int> closed = take(t);
    tableaus.push_back({{"closeCards", closed}, {"openCards", take(1)}});
  }
  tableaus.push_back({{"closeCards", take(6)}, {"openCards", run}});
  std::vector<int> stock = take(7);
  stock.push_back(Club(3));
  std::vector<int> talon = rest;
  talon.push_back(Heart(2));
  json foundations = json::array();
  for (int f = 0; f < 4; ++f) { foundations.push_back({{"foundation", json::array()}}); }
  return PrefsWithSavedBoard(
      {{"stock", stock}, {"talon", talon}, {"foundations", foundations}, {"tableaus", tableaus}});
}

// The five of clubs on the waste, the six of hearts alone on the second tableau and the seven of spades alone on
// the first: a tap on the five lays it on the six, and a tap on the six then carries both onto the seven.
std::string PrefsWithARunToBuildAndMove() {
  using nlohmann::json;
  const std::vector<int> placed = {Spade(7), Heart(6), Club(5)};
  std::vector<int> stock;
  for (int raw = 1; raw <= 52; ++raw) {
    if (std::find(placed.begin(), placed.end(), raw) == placed.end()) { stock.push_back(raw); }
  }
  json tableaus = json::array();
  for (int t = 0; t < 7; ++t) {
    json open = t == 0 ? json::array({Spade(7)}) : (t == 1 ? json::array({Heart(6)}) : json::array());
    tableaus.push_back({{"closeCards", json::array()}, {"openCards", open}});
  }
  json foundations = json::array();
  for (int f = 0; f < 4; ++f) { foundations.push_back({{"foundation", json::array()}}); }
  return PrefsWithSavedBoard(
      {{"stock", stock}, {"talon", {Club(5)}}, {"foundations", foundations}, {"tableaus", tableaus}});
}

bool Near(Engine::Vector3 a, Engine::Vector3 b) {
  return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

std::string Where(Engine::Vector3 p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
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
  // Once nothing moves any more, every card lies where its pile shows it and takes the input it should: stock
  // cards hidden on the stock, the waste's visible cards active in their slots, each tableau run in its slots
  // (its last card taking taps), each foundation's top card on the foundation. A won board is left to the win.
  static void ExpectEveryCardWhereItsPileShowsIt() {
    Board& board = TheBoard();
    if (board.GetBoardState() == BoardState::BoardStateWon) { return; }
    const GameShadowBoard shown = board.CreateGameShadowBoard();
    EXPECT_TRUE(SavedGameValidator::IsUsable(shown)) << Text(shown);
    for (const Card* card : board.stock->GetCards()) {
      EXPECT_FALSE(card->GetGameObject()->ActiveSelf()) << "stock card " << card->GetRawIndex();
      EXPECT_FALSE(card->IsMoving()) << "stock card " << card->GetRawIndex();
    }
    Talon& talon = *board.talon;
    const bool drawThree = SettingsManager::Instance().GetSetting(Setting::Draw3Card);
    const Engine::Vector3 p = talon.GetTransform()->Position();
    const Engine::Vector3 d{0.12f, 0.0f, 0.0f};
    const int n = talon.GetCardAmount();
    const int shownOnTheWaste = drawThree ? 3 : 1;
    for (int i = std::max(0, n - shownOnTheWaste); i < n; ++i) {
      const Card* card = talon.cards[static_cast<std::size_t>(i)];
      Engine::Vector3 slot = p;
      if (drawThree) {
        const int fanned = i - std::max(0, n - 3);
        slot = fanned <= 0 ? p - d : (fanned == 1 ? p : p + d);
      }
      const Engine::Vector3 at = card->GetTransform()->Position();
      EXPECT_TRUE(card->GetGameObject()->ActiveInHierarchy()) << "waste card " << card->GetRawIndex();
      EXPECT_TRUE(Near(at, slot)) << "waste card " << i << " of " << n << " at " << Where(at) << ", its slot "
                                  << Where(slot);
    }
    if (n > 0) { EXPECT_EQ(talon.cards.back()->inputCapacity, InputCapacity::FULL); }
    for (std::size_t t = 0; t < board.tableaus.size(); ++t) {
      Tableau& pile = *board.tableaus[t];
      for (Card* card = pile.GetFirstOpenCard(); card; card = card->followingCard) {
        const Engine::Vector3 at = card->GetTransform()->Position();
        const Engine::Vector3 slot = pile.GetNextCardPositionForCard(card);
        EXPECT_TRUE(card->GetGameObject()->ActiveInHierarchy()) << "tableau " << t << " card " << card->GetRawIndex();
        EXPECT_TRUE(Near(at, slot)) << "tableau " << t << " card " << card->GetRawIndex() << " at " << Where(at)
                                    << ", its slot " << Where(slot);
      }
      if (Card* last = pile.GetLastCard()) { EXPECT_EQ(last->inputCapacity, InputCapacity::FULL) << "tableau " << t; }
    }
    for (Foundation* f : board.foundations) {
      if (f->GetCards().empty()) { continue; }
      const Card* top = f->GetCards().back();
      EXPECT_TRUE(top->GetGameObject()->ActiveInHierarchy()) << "foundation card " << top->GetRawIndex();
      EXPECT_TRUE(Near(top->GetTransform()->Position(), f->GetTransform()->Position()))
          << "foundation card " << top->GetRawIndex() << " at " << Where(top->GetTransform()->Position());
    }
  }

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

// A draw taken back flies to the stock; a stock tap before it lands draws that same card again. The card's flight
// back used to end after the new draw had begun and hide the card on the waste, out of sight and out of reach.
TEST_F(BoardInputWhileMovingTest, ACardDrawnAgainWhileItsUndoFliesBackStaysShownAndTappableOnTheWaste) {
  for (bool drawThree : {false, true}) {
    SCOPED_TRACE(drawThree ? "drawing three" : "drawing one");
    Launch(PrefsWithSeed(41));
    UseDrawMode(drawThree);
    Play("wait 1\ntap #Stock\nwait 0.5\nkey u\nframes 2\ntap #Stock\nwait 1");
    const std::vector<Card*>& waste = TheBoard().talon->cards;
    ASSERT_EQ(waste.size(), drawThree ? 3u : 1u);
    for (const Card* card : waste) {
      EXPECT_TRUE(card->GetGameObject()->ActiveInHierarchy()) << card->GetRawIndex();
      EXPECT_FALSE(card->IsMoving()) << card->GetRawIndex();
    }
    EXPECT_EQ(TheBoard().GetGameEngine().GetGameActions().gameActions.size(), drawThree ? 3u : 1u);
    // The top card answers a tap (an inactive one fails the line).
    Play("tap " + CardPath("Talon", waste.back()) + "\nwait 1");
    TearDown();
    SetUp();
  }
}

// D switches the draw mode while drawn cards still fly to the waste: the waste is laid out in the new mode once
// they land, each card in its slot (all on the pile drawing one; the top three fanned drawing three).
TEST_F(BoardInputWhileMovingTest, SwitchingTheDrawModeWhileCardsFlyToTheWasteLaysItOutInTheNewMode) {
  struct Case {
    const char* what;
    bool drawThreeBefore;
    const char* play;
  };
  const Case cases[] = {
      {"three cards in flight, then drawing one", true, "tap #Stock\nframes 2\nkey d\nwait 1"},
      {"three cards on the waste, three more in flight, then drawing one", true,
       "tap #Stock\nwait 0.5\ntap #Stock\nframes 2\nkey d\nwait 1"},
      {"two cards on the waste, one in flight, then drawing three", false,
       "tap #Stock\nwait 0.5\ntap #Stock\nwait 0.5\ntap #Stock\nframes 2\nkey d\nwait 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Launch(PrefsWithSeed(41));
    UseDrawMode(c.drawThreeBefore);
    Play(std::string("wait 1\n") + c.play);
    Talon& talon = *TheBoard().talon;
    const bool drawThree = !c.drawThreeBefore;
    const Engine::Vector3 p = talon.GetTransform()->Position();
    const Engine::Vector3 d{0.12f, 0.0f, 0.0f};
    const int n = talon.GetCardAmount();
    for (int i = 0; i < n; ++i) {
      Engine::Vector3 slot = p;
      if (drawThree) {
        const int fanned = i - std::max(0, n - 3);
        slot = fanned <= 0 ? p - d : (fanned == 1 ? p : p + d);
      }
      const Engine::Vector3 at = talon.cards[static_cast<std::size_t>(i)]->GetTransform()->Position();
      EXPECT_TRUE(Near(at, slot)) << "waste card " << i << " of " << n << " at " << Where(at) << ", its slot "
                                  << Where(slot);
    }
    TearDown();
    SetUp();
  }
}

// A resize re-spaces the piles; a card flying onto a pile meanwhile lands in its slot of the new spacing, not in
// the one it set off for.
TEST_F(BoardInputWhileMovingTest, ACardLandingOnAPileAfterAResizeTakesItsSlotInTheNewSpacing) {
  struct Case {
    const char* what;
    const char* resize;
  };
  const Case cases[] = {
      {"turned to landscape", "resize 960 540"},
      {"made shorter", "resize 540 700"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Launch(PrefsWithALongRunAndItsNextCardOnTheWaste());
    UseDrawMode(false);
    Play("wait 1\ntap Board/Talon/" + std::to_string(Heart(2)) + "\nframes 1\n" + c.resize + "\nwait 1");
    Tableau& pile = *TheBoard().tableaus[6];
    ASSERT_EQ(pile.GetLastCard()->GetRawIndex(), Heart(2)) << "the tap laid the two on the run";
    int depth = 0;
    for (Card* card = pile.GetFirstOpenCard(); card; card = card->followingCard, ++depth) {
      const Engine::Vector3 at = card->GetTransform()->Position();
      const Engine::Vector3 slot = pile.GetNextCardPositionForCard(card);
      EXPECT_TRUE(Near(at, slot)) << "run card " << depth << " at " << Where(at) << ", its slot " << Where(slot);
    }
    TearDown();
    SetUp();
  }
}

// A card still flying onto a pile belongs to the run below it already: a tap on that run before the card lands
// carries the card along, and it lands with the run on its new pile, not where the run lay before.
TEST_F(BoardInputWhileMovingTest, ARunTappedWhileItsLastCardStillFliesOntoItTakesThatCardAlong) {
  struct Case {
    const char* what;
    const char* between;
  };
  const Case cases[] = {
      {"the six tapped the next frame", "frames 1"},
      {"the six tapped four frames later", "frames 4"},
      {"the six tapped after the five landed", "wait 0.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Launch(PrefsWithARunToBuildAndMove());
    UseDrawMode(false);
    Play("wait 1\ntap Board/Talon/" + std::to_string(Club(5)) + "\n" + c.between + "\ntap Board/Tableaus/Tableau1/" +
         std::to_string(Heart(6)) + "\nwait 1");
    Board& board = TheBoard();
    Tableau& from = *board.tableaus[1];
    Tableau& onto = *board.tableaus[0];
    EXPECT_EQ(from.GetFirstOpenCard(), nullptr);
    const Card* five = onto.GetLastCard();
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->GetRawIndex(), Club(5));
    ExpectEveryCardWhereItsPileShowsIt();
    TearDown();
    SetUp();
  }
}

// Each game key pressed while the board moves (a deal, an undo flying back, the automatic completion, the win
// animation) either acts once the cards have landed or is not taken, and a resize meanwhile re-spaces the piles;
// either way the board comes to rest with every card where its pile shows it, and the game saved is the game
// shown.
TEST_F(BoardInputWhileMovingTest, AGameKeyOrAResizeDuringAnyMotionLeavesEveryCardWhereItsPileShowsIt) {
  struct Motion {
    const char* what;
    std::string prefs;
    const char* start;
  };
  const Motion motions[] = {
      {"a replay's deal", PrefsWithSeed(41), "key r\nframes 10"},
      {"a draw taken back", PrefsWithSeed(41), "tap #Stock\nwait 0.5\nkey u\nframes 2"},
      {"the automatic completion's first card", PrefsWithSavedBoard(SevenCardsFromAWin()), "key a\nframes 3"},
      {"the automatic completion's fourth card", PrefsWithSavedBoard(SevenCardsFromAWin()), "key a\nframes 24"},
      {"the last card's flight home", PrefsWithSavedBoard(OneCardFromAWin()), "tap Board/Tableaus/Tableau0/52"},
      {"the wait before the win animation", PrefsWithSavedBoard(OneCardFromAWin()),
       "tap Board/Tableaus/Tableau0/52\nframes 9"},
      {"the win animation", PrefsWithSavedBoard(OneCardFromAWin()), "tap Board/Tableaus/Tableau0/52\nframes 40"},
  };
  for (const Motion& m : motions) {
    for (const char* input : {"key u", "key n", "key r", "key a", "key d", "resize 960 540"}) {
      SCOPED_TRACE(std::string(input) + " during " + m.what);
      Launch(m.prefs);
      UseDrawMode(false);
      Play(std::string("wait 1\n") + m.start + "\n" + input + "\nwait 4");
      ExpectEveryCardWhereItsPileShowsIt();
      if (TheBoard().GetBoardState() != BoardState::BoardStateWon) {
        const std::optional<GameShadowBoard> saved = SavedBoard();
        ASSERT_TRUE(saved.has_value());
        // The repeating save of a running game writes what changed since; a quit writes it too.
        TheBoard().SaveGame();
        EXPECT_EQ(Text(*SavedBoard()), Text(TheBoard().CreateGameShadowBoard()));
      }
      TearDown();
      SetUp();
    }
  }
}

}  // namespace
