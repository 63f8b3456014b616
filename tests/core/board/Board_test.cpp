/*
 * Plays single moves on a real board and checks where the card ends up, what state the game is in
 * and what gets recorded. A test fills a Layout, Build has the board made from its JSON, then the
 * test taps or drags a card, runs frames and looks the card up by raw index. Expected holders are
 * 10 plus the foundation's place and 100 plus the tableau's, both counted from zero. Message bus
 * and settings outlive a single test, so the fixture resets them, and tests that build several
 * boards clear the bus before each one.
 */
#include "core/board/Board.h"

#include "core/aids/ShuffleManager.h"
#include "core/board/Foundation.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/cards/Card.h"
#include "core/cards/RawIndicesTestSupport.h"
#include "core/game/SettingsManager.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerEventData.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "support/TestBoardScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::GameObject;

// Puts the comma before every entry but the first, so {3, 7} gives [3,7] and an empty list gives
// [].
std::string List(const std::vector<int>& raws) {
  std::string out = "[";
  for (std::size_t i = 0; i < raws.size(); ++i) { out += (i ? "," : "") + std::to_string(raws[i]); }
  return out + "]";
}

// Describes a deal by raw card indices. The outer lists start at their full size of four
// foundations and seven tableaus, so a test can assign to a place by index without growing them.
// Within a pile the last entry is the top card.
struct Layout {
  std::vector<int> stock;
  std::vector<int> talon;
  std::vector<std::vector<int>> foundations = std::vector<std::vector<int>>(4);
  std::vector<std::vector<int>> closed = std::vector<std::vector<int>>(7);
  std::vector<std::vector<int>> open = std::vector<std::vector<int>>(7);

  // Every card not placed elsewhere goes to the stock, so the layout holds each raw index once.
  std::string Json() const {
    // Raw indices run from 1 to 52 and are used directly as positions, so there are 53 slots and
    // slot 0 stays unused.
    std::vector<bool> used(53, false);
    auto mark = [&](const std::vector<int>& l) {
      for (int r : l) { used[static_cast<std::size_t>(r)] = true; }
    };
    mark(talon);
    for (const auto& l : foundations) { mark(l); }
    for (int t = 0; t < 7; ++t) {
      mark(closed[t]);
      mark(open[t]);
    }
    // Cards a test names for the stock keep their order at the front, and the unplaced ones follow
    // in rising raw order. The named ones have to be marked too, or the loop below would add them
    // a second time.
    std::vector<int> fullStock = stock;
    mark(stock);
    for (int r = 1; r <= 52; ++r) {
      if (!used[static_cast<std::size_t>(r)]) { fullStock.push_back(r); }
    }
    std::string out = "{\"stock\":" + List(fullStock) + ",\"talon\":" + List(talon) + ",\"foundations\":[";
    // The separator is wrapped in std::string because two character literals cannot be joined with
    // +.
    for (int f = 0; f < 4; ++f) { out += std::string(f ? "," : "") + "{\"foundation\":" + List(foundations[f]) + "}"; }
    out += "],\"tableaus\":[";
    for (int t = 0; t < 7; ++t) {
      out += std::string(t ? "," : "") + "{\"closeCards\":" + List(closed[t]) + ",\"openCards\":" + List(open[t]) + "}";
    }
    return out + "]}";
  }
};

// The smallest real board: holders at their scene places, a bare card template, the game restored
// from a stored layout, animations off so every move lands in the next frame.
class BoardTest : public ::testing::Test {
 protected:
  // Runs once per test, not once per board, so a test that loops over cases has to clear the
  // registrations itself before each further Build.
  void SetUp() override {
    SolitaireMessenger::ClearRegistrations();
    SettingsManager::Instance().UpdateSetting(Setting::NoAnimations, true);
    SettingsManager::Instance().UpdateSetting(Setting::Draw3Card, false);
  }
  void TearDown() override {
    SettingsManager::Instance().UpdateSetting(Setting::NoAnimations, false);
    SolitaireMessenger::ClearRegistrations();
  }

  // Replaces the board and both holder lists with those of a new scene, then runs one frame so
  // that the board is set up before the test touches it. The pointers are not owned here; a test
  // that builds again first destroys the old board and empties the lists.
  void Build(const Layout& layout) {
    TestSupport::TestBoardScene scene = TestSupport::BuildTestBoard(layout.Json());
    board = scene.board;
    foundations = scene.foundations;
    tableaus = scene.tableaus;
    app.Step();
  }

  Card* CardOf(int raw) { return board->CardFromRawIndex(raw); }
  // A card without a holder gives 0, which matches no foundation or tableau number, so such a card
  // fails the comparison instead of crashing the test. The raw index itself must belong to a card
  // on the board.
  int HolderOf(int raw) { return CardOf(raw)->Holder ? CardOf(raw)->Holder->GetRawIndex() : 0; }
  // With animations off a move needs only the next frame to land; three leave a margin for what
  // follows it.
  void Settle() { app.StepFrames(3); }

  Engine::Application app;
  Board* board = nullptr;
  std::vector<Foundation*> foundations;
  std::vector<Tableau*> tableaus;
};

// With a top card given, the two static IsNextCard rules are asked about the pair of cards. With
// an empty place, DoesAcceptCard is asked on a real holder, since only the holder knows that it is
// empty.
TEST_F(BoardTest, MoveRulesOfFoundationsAndTableaus) {
  struct Case {
    const char* name;
    int top;  // 0: empty place
    int card;
    bool foundation;
    bool tableau;
  };
  constexpr Case cases[] = {
      {"ace on empty", 0, Heart(1), true, false},
      {"king on empty", 0, Club(13), false, true},
      {"two on empty", 0, Spade(2), false, false},
      {"same suit one higher", Spade(4), Spade(5), true, false},
      {"other suit one higher", Spade(4), Heart(5), false, false},
      {"one lower other colour", Spade(8), Diamond(7), false, true},
      {"one lower same colour", Spade(8), Club(7), false, false},
      {"two lower other colour", Spade(8), Heart(6), false, false},
      {"nothing on a foundation king", Heart(13), Heart(1), false, false},
      {"nothing on a tableau ace", Heart(1), Spade(13), false, false},
      {"equal rank", Club(9), Club(9), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolitaireMessenger::ClearRegistrations();
    Layout layout;
    // Zero can mean an empty place because raw card indices begin at 1.
    if (c.top) {
      layout.foundations[0] = {c.top};
      layout.open[0] = {c.top == c.card ? Diamond(2) : c.top};
    }
    layout.open[1] = {c.card};
    Build(layout);
    // Foundation 0 and tableau 0 hold the same top card, so each rule is asked against it.
    Card* card = CardOf(c.card);
    if (c.top && c.top != c.card) {
      // A lone card on the foundation: use a pile built from the ace so the layout is legal.
      EXPECT_EQ(Foundation::IsNextCard(card, CardOf(c.top)), c.foundation);
      EXPECT_EQ(Tableau::IsNextCard(card, CardOf(c.top)), c.tableau);
    } else if (!c.top) {
      // No foundation holds a card in these cases, so foundation 1 is empty. Tableau 2 is used
      // because the card under test lies on tableau 1.
      EXPECT_EQ(foundations[1]->DoesAcceptCard(card), c.foundation);
      EXPECT_EQ(tableaus[2]->DoesAcceptCard(card), c.tableau);
    } else {
      // A card compared with itself has equal rank and suit, which is neither one higher for a
      // foundation nor one lower for a tableau.
      EXPECT_FALSE(Foundation::IsNextCard(card, card));
      EXPECT_FALSE(Tableau::IsNextCard(card, card));
    }
    // The next case builds a new board in the same application, so the old one has to go at once
    // and not at the end of a frame. The emptied lists are filled again by Build.
    GameObject::DestroyImmediate(board->GetGameObject());
    foundations.clear();
    tableaus.clear();
  }
}

// The foundation is built up to the four of spades, so suit and rank of the five both fit. The
// refusal can only come from the red four lying on it.
TEST_F(BoardTest, ACardWithARunOnItIsRefusedByEveryFoundation) {
  Layout layout;
  layout.foundations[0] = {Spade(1), Spade(2), Spade(3), Spade(4)};
  layout.open[0] = {Spade(5), Heart(4)};
  Build(layout);
  EXPECT_FALSE(foundations[0]->DoesAcceptCard(CardOf(Spade(5))));
  // The tap has no other target either: the remaining tableaus are empty and take only a king, so
  // the five stays on tableau 0.
  board->CardClicked(CardOf(Spade(5)));
  Settle();
  EXPECT_EQ(HolderOf(Spade(5)), 100) << "nothing takes the five with the four on it";
}

// Each layout offers more than one place or starts from a foundation, so the result shows the
// order of the search and not just whether a move is legal.
TEST_F(BoardTest, TapTargetsPreferFoundationsThenTheLeftmostTableau) {
  struct Case {
    const char* name;
    Layout layout;
    int card;
    int expectedHolder;
  };
  // The two of hearts fits the ace on foundation 2 and also the black three on tableau 0. The
  // expected 12 means that the foundation wins.
  Layout foundationAndTableau;
  foundationAndTableau.foundations[2] = {Heart(1)};
  foundationAndTableau.open[0] = {Spade(3)};
  foundationAndTableau.open[4] = {Heart(2)};
  // The red eight fits both black nines, on tableaus 2 and 5. The search runs from the left, so
  // 102 is expected and not 105.
  Layout twoTableaus;
  twoTableaus.open[2] = {Spade(9)};
  twoTableaus.open[5] = {Club(9)};
  twoTableaus.open[6] = {Heart(8)};
  // The club ace would also fit the red two on tableau 3. Foundations still come first for a card
  // that already lies on one, and foundation 0 is the first empty one, hence 10.
  Layout loneAce;
  loneAce.foundations[1] = {Club(1)};
  loneAce.open[3] = {Heart(2)};
  // The three of diamonds cannot start another foundation, because an empty one takes only an ace.
  // That leaves the black four on tableau 5.
  Layout foundationTop;
  foundationTop.foundations[0] = {Diamond(1), Diamond(2), Diamond(3)};
  foundationTop.open[5] = {Club(4)};
  const Case cases[] = {
      {"foundation before tableau", foundationAndTableau, Heart(2), 12},
      {"leftmost of two tableaus", twoTableaus, Heart(8), 102},
      {"a lone ace goes to the first other empty foundation", loneAce, Club(1), 10},
      {"a foundation's top card goes to a tableau", foundationTop, Diamond(3), 105},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolitaireMessenger::ClearRegistrations();
    Build(c.layout);
    board->CardClicked(CardOf(c.card));
    Settle();
    EXPECT_EQ(HolderOf(c.card), c.expectedHolder);
    // The board is new in each case, so a count of one means the tap made a single recorded move.
    EXPECT_EQ(board->GetGameEngine().GetGameActions().gameActions.size(), 1u);
    GameObject::DestroyImmediate(board->GetGameObject());
    foundations.clear();
    tableaus.clear();
  }
}

// The two of hearts has three legal places: the ace on foundation 0 and the black threes on
// tableaus 1 and 4. By tap order it would go to the foundation, so reaching tableau 4 proves that
// the drop position was used.
TEST_F(BoardTest, ADropPrefersTheAcceptingPlaceUnderTheCardElseFallsBackToTheTapOrder) {
  Layout layout;
  layout.foundations[0] = {Heart(1)};
  layout.open[1] = {Spade(3)};
  layout.open[4] = {Club(3)};
  layout.open[6] = {Heart(2)};
  Build(layout);
  Card* two = CardOf(Heart(2));
  // Over tableau 4 (which accepts): it lands there although the foundation would take it.
  two->GetTransform()->SetPosition(tableaus[4]->GetTransform()->Position() + Engine::Vector3{0.02f, -0.05f, 0});
  board->CardDragged(two);
  Settle();
  EXPECT_EQ(HolderOf(Heart(2)), 104);

  // Over nothing that accepts: the tap order picks the foundation.
  two->GetTransform()->SetPosition({0.0f, -2.0f, 0});
  board->CardDragged(two);
  Settle();
  EXPECT_EQ(HolderOf(Heart(2)), 10);
  // Both drops changed the holder, so both are recorded, the second one starting from tableau 4.
  EXPECT_EQ(board->GetGameEngine().GetGameActions().gameActions.size(), 2u);
}

// The black seven finds no red eight, no spade pile and no use for an empty tableau, which takes
// only a king. The red nine is face down and covered.
TEST_F(BoardTest, ATapThatFitsNowhereRecordsNothingAndTheCardReturns) {
  Layout layout;
  layout.open[0] = {Spade(7)};
  layout.closed[3] = {Heart(9)};
  layout.open[3] = {Club(5)};
  Build(layout);
  Engine::Vector3 before = CardOf(Spade(7))->GetTransform()->Position();
  board->CardClicked(CardOf(Spade(7)));
  // More frames than Settle gives, so that the card has time to come back before its position is
  // compared with the old one.
  app.StepFrames(30);
  EXPECT_EQ(HolderOf(Spade(7)), 100);
  EXPECT_TRUE(board->GetGameEngine().GetGameActions().gameActions.empty());
  Engine::Vector3 after = CardOf(Spade(7))->GetTransform()->Position();
  EXPECT_NEAR(after.x, before.x, 1e-4);
  EXPECT_NEAR(after.y, before.y, 1e-4);
}

// Builds positions near the end of a game and checks when the board counts as sure to be won. A
// face-down card rules it out, and a card left in the stock rules it out when drawing three but
// not when drawing one.
TEST_F(BoardTest, BoardStateEvaluation) {
  struct Case {
    const char* name;
    bool draw3;
    bool wasteOrStockLeft;
    bool faceDownLeft;
    BoardState expected;
  };
  constexpr Case cases[] = {
      {"face-down cards left", false, false, true, BoardState::BoardStatePlaying},
      {"draw one, only the stock left", false, true, false, BoardState::BoardStateAutoWinnable},
      {"draw three, stock left", true, true, false, BoardState::BoardStatePlaying},
      {"draw three, nothing left but runs", true, false, false, BoardState::BoardStateAutoWinnable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolitaireMessenger::ClearRegistrations();
    // Set before Build, so that the board is made and evaluated under the draw rule of the case.
    SettingsManager::Instance().UpdateSetting(Setting::Draw3Card, c.draw3);
    Layout layout;
    // Spades and hearts home; clubs and diamonds lie in two runs of alternating colours, or in the stock.
    for (int r = 1; r <= 13; ++r) {
      layout.foundations[0].push_back(Spade(r));
      layout.foundations[2].push_back(Heart(r));
    }
    // Odd ranks are diamonds and even ranks clubs: king of diamonds, queen of clubs, and so on
    // down to the ace of diamonds. The loop below deals the opposite colours, so together the two
    // runs use each club and diamond once.
    for (int r = 13; r >= 1; --r) { layout.open[0].push_back(r % 2 ? Diamond(r) : Club(r)); }
    // Stopping at 2 leaves out the club ace, which Layout::Json then puts in the stock. In the
    // face-down case only the king of clubs goes to the closed cards and the run on it starts at
    // the queen.
    for (int r = 13; r >= (c.wasteOrStockLeft ? 2 : 1); --r) {
      (c.faceDownLeft && r == 13 ? layout.closed[1] : layout.open[1]).push_back(r % 2 ? Club(r) : Diamond(r));
    }
    // The club ace, when not placed, goes to the stock.
    Build(layout);
    EXPECT_EQ(board->GetBoardState(), c.expected);
    GameObject::DestroyImmediate(board->GetGameObject());
    foundations.clear();
    tableaus.clear();
  }
  SettingsManager::Instance().UpdateSetting(Setting::Draw3Card, false);
}

// Listeners wait for the finish of each move they saw start, so the two messages have to stay
// paired even when nothing is animated.
TEST_F(BoardTest, EveryAnimatedMovePostsOneStartAndOneFinishAlsoWithAnimationsOff) {
  Layout layout;
  layout.closed[2] = {Diamond(9)};
  layout.open[2] = {Heart(1)};
  Build(layout);
  int started = 0;
  int finished = 0;
  SolitaireMessenger::AddListener(SolitaireMessengerEvents::CardTargetAnimationDidStart,
                                  Callback<>(this, [&] { ++started; }));
  SolitaireMessenger::AddListener(SolitaireMessengerEvents::CardTargetAnimationDidFinish,
                                  Callback<>(this, [&] { ++finished; }));
  board->CardClicked(CardOf(Heart(1)));
  // Checked before any frame has run: the start is posted within CardClicked itself. The finish is
  // looked for only after Settle.
  EXPECT_EQ(started, 1);
  Settle();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(CardOf(Diamond(9))->CardOpen) << "the card under it was turned up";

  // Taking the move back is a move of its own, so both counters rise from 1 to 2.
  board->Undo();
  Settle();
  EXPECT_EQ(started, 2);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(HolderOf(Heart(1)), 102);
  EXPECT_FALSE(CardOf(Diamond(9))->CardOpen) << "undo turns it face down again";
}

// A won game keeps running its animation for a while and would then show the end panel. Starting a
// new game in that time has to stop both, at an early and at a later moment of the flight.
TEST_F(BoardTest, ANewGameDuringTheWinAnimationEndsItAndDealsOnTheTable) {
  struct Case {
    const char* name;
    float secondsAfterWin;
  };
  constexpr Case cases[] = {{"as the cards fly", 0.5f}, {"as they leave the table", 1.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolitaireMessenger::ClearRegistrations();
    Layout layout;
    for (int r = 1; r <= 13; ++r) {
      layout.foundations[0].push_back(Spade(r));
      layout.foundations[1].push_back(Club(r));
      layout.foundations[2].push_back(Heart(r));
      // The king of diamonds is held back on tableau 0, so one tap on it completes the last
      // foundation.
      if (r < 13) { layout.foundations[3].push_back(Diamond(r)); }
    }
    layout.open[0] = {Diamond(13)};
    Build(layout);
    int endPanels = 0;
    // The listener refers to a counter that lives for one case only. The clearing at the top of
    // the loop, or TearDown after the last case, drops it.
    SolitaireMessenger::AddListener(SolitaireMessengerEvents::EndGamePanelShow,
                                    Callback<>(this, [&endPanels] { ++endPanels; }));
    board->CardClicked(CardOf(Diamond(13)));
    // The state changes within the tap, before any frame. Without a win there would be no
    // animation to interrupt, so the test stops here if it fails.
    ASSERT_EQ(board->GetBoardState(), BoardState::BoardStateWon);
    // At sixty frames a second this is 30 frames for the first case and 72 for the second.
    app.StepFrames(static_cast<int>(c.secondsAfterWin * 60.0f));

    board->NewGame();
    // Four seconds give leftovers of the win animation time to show themselves, either as an end
    // panel or as cards moved away after the deal.
    app.StepFrames(4 * 60);
    EXPECT_EQ(endPanels, 0) << "the won game's win screen does not come over the new game";
    EXPECT_EQ(board->GetBoardState(), BoardState::BoardStatePlaying);
    int offTable = 0;
    for (int raw = 1; raw <= 52; ++raw) {
      Engine::Vector3 p = CardOf(raw)->GetTransform()->Position();
      // The bounds enclose the table generously; a card beyond them was carried off by the flight
      // and not dealt back.
      if (p.x > 3.0f || p.x < -3.0f || p.y < -4.0f || p.y > 2.0f) { ++offTable; }
    }
    EXPECT_EQ(offTable, 0);
    GameObject::DestroyImmediate(board->GetGameObject());
    foundations.clear();
    tableaus.clear();
  }
}

}  // namespace

namespace {

// Taps go through the card's own pointer handler here and not through Board::CardClicked, since
// the handler is what has to turn them down. The same tap is repeated with each block lifted, so
// the last one proves that the move was possible all along.
TEST_F(BoardTest, TapsAreIgnoredWhileAShuffleRunsOrTheCardIsMoving) {
  Layout layout;
  layout.open[0] = {Heart(1)};
  Build(layout);
  Engine::PointerEventData tap;
  ShuffleManager::ShuffleRunningCardBlocker = true;
  CardOf(Heart(1))->OnPointerClick(tap);
  Settle();
  EXPECT_EQ(HolderOf(Heart(1)), 100);
  // The flag is static and would block the cards of later tests if it stayed set.
  ShuffleManager::ShuffleRunningCardBlocker = false;

  CardOf(Heart(1))->UpdateMovingState(true);
  CardOf(Heart(1))->OnPointerClick(tap);
  Settle();
  EXPECT_EQ(HolderOf(Heart(1)), 100);
  CardOf(Heart(1))->UpdateMovingState(false);

  CardOf(Heart(1))->OnPointerClick(tap);
  Settle();
  EXPECT_EQ(HolderOf(Heart(1)), 10);
}

}  // namespace
