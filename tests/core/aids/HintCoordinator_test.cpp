/*
 * Drives the hint coordinator on a real board built from small layouts and checks what it finds,
 * shows and charges. The search tests compare hint lists as text, so the order of the hints counts
 * as much as their content. The presentation tests start a hint, step the app frame by frame and
 * watch messages, the flying copy and the remaining amount. Managers, outlets, remote settings,
 * network state and draw mode are shared beyond a single board, so tests set what they depend on
 * before they start a hint.
 */
#include "core/aids/HintCoordinator.h"

#include "core/aids/AidsOutlets.h"
#include "core/aids/AidsRemoteConfig.h"
#include "core/aids/HintManager.h"
#include "core/board/Foundation.h"
#include "core/board/Tableau.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/cards/Card.h"
#include "core/game/SettingsManager.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/platform/Reachability.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "tests/core/aids/AidsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace AidsTest;

// A hint written as "card>holder": the card's raw index and the raw index of the target holder.
std::string Describe(const std::vector<Hint>& hints) {
  std::string out;
  for (const Hint& h : hints) {
    // The tableau is looked at first; a hint without one must have a foundation. Raw card indices
    // run in blocks of 13: spades from 1, clubs from 14, hearts from 27, diamonds from 40. Holder
    // 10 is the first foundation and 101 the tableau in column 1, so "15>10" is the two of clubs
    // going to the first foundation.
    int target = h.ToTableau ? h.ToTableau->GetRawIndex() : h.ToFoundation->GetRawIndex();
    out += (out.empty() ? "" : " ") + std::to_string(h.Card->GetRawIndex()) + ">" + std::to_string(target);
  }
  return out;
}

class HintCoordinatorTest : public ::testing::Test {
 protected:
  // Network state and draw mode outlive the fixture, so both go back to online and draw one for
  // the next test.
  void TearDown() override {
    Engine::Reachability::SetOnline(true);
    SetDraw3(false);
  }
  // Turns seconds into frames at 60 per second. The added half rounds to the nearest frame, so
  // 0.95 gives 57 even if the float product lands just below it.
  void Run(float seconds) { scene.app.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  AidsBoard scene;
};

TEST_F(HintCoordinatorTest, SearchesListTheMovesInTheirOrder) {
  Layout wasteOnly;
  // All four foundations are empty and would take the ace, but one hint is expected, for the first
  // of them. The king in column 0 has no card under it and gives no hint.
  wasteOnly.talon = {Heart(1)};
  wasteOnly.open[0] = {Spade(13)};

  Layout order;  // waste to tableau, tableau to foundation, then runs
  order.foundations[0] = {Club(1)};
  order.talon = {Diamond(9)};
  order.closed[1] = {Spade(5)};
  order.open[1] = {Club(10)};
  order.open[2] = {Club(2)};
  order.closed[3] = {Spade(6)};
  // The run is hinted by its top card, the nine (35). Its eight is the end of the column, so it
  // can take the seven of diamonds from column 4.
  order.open[3] = {Heart(9), Spade(8)};
  order.open[4] = {Diamond(7)};

  Layout kings;  // a bare king is never moved to another empty tableau; one with cards under it is
  kings.open[0] = {Heart(13)};
  kings.closed[2] = {Spade(2)};
  kings.open[2] = {Club(13)};

  Layout doubles;  // waste 4 of spades, two red fives on foundations, a black six open
  doubles.talon = {Spade(4)};
  // Bringing a red five back down onto a black six makes a place for the waste four. Both fives
  // give a hint (31 and 44), and both name column 3, the first of the two black sixes. The single
  // search must stay empty, so it doesn't offer cards from foundations.
  for (int r = 1; r <= 5; ++r) {
    doubles.foundations[0].push_back(Heart(r));
    doubles.foundations[2].push_back(Diamond(r));
  }
  doubles.open[3] = {Club(6)};
  doubles.open[5] = {Spade(6)};

  Layout nothing;
  nothing.open[0] = {Spade(9)};

  struct Row {
    const char* name;
    const Layout* layout;
    std::string single;
    std::string dbl;
  };
  const Row rows[] = {
      {"only the waste card to a foundation", &wasteOnly, "27>10", ""},
      // D9 on C10; C2 onto the clubs foundation; the run H9-S8 onto C10 (first accepting tableau); D7 onto S8.
      {"waste first, then foundations, then runs", &order, "48>101 15>10 35>101 46>103", ""},
      {"kings", &kings, "26>101", ""},
      {"double moves", &doubles, "", "31>103 44>103"},
      {"nothing", &nothing, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    scene.Build(*row.layout);
    EXPECT_EQ(Describe(scene.hints->GetSingleMoveHints()), row.single);
    EXPECT_EQ(Describe(scene.hints->GetDoubleMoveHints()), row.dbl);
  }
}

TEST_F(HintCoordinatorTest, RecycleHintFollowsTheDrawMode) {
  struct Row {
    bool draw3;
    int stock;
    int waste;
    bool available;
  };
  // A recycle is worth hinting only if it can show another card. With an empty stock, three waste
  // cards in draw three, or one in draw one, would come back with the same card on top; one card
  // more changes that. A single stock card is enough in both modes, and with nothing in either
  // place there is no hint.
  const Row rows[] = {
      {true, 0, 3, false}, {true, 0, 4, true},  {true, 1, 0, true},   {false, 0, 1, false},
      {false, 0, 2, true}, {false, 1, 0, true}, {false, 0, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.draw3) + " " + std::to_string(row.stock) + "+" + std::to_string(row.waste));
    SetDraw3(row.draw3);
    // Everything but the stock and waste cards lies on the foundations and one king run.
    Layout layout;
    // The twelve diamonds from two to king are handed out in order by one running k: first to the
    // waste, then to the stock, the rest face down to column 6. For a waste of 4 that is two to
    // five on the waste and eight cards in the column. Each card needs a place here, because those
    // a layout leaves out go to the stock and would spoil the row's count.
    std::vector<int> loose;
    for (int r = 2; r <= 13; ++r) { loose.push_back(Diamond(r)); }
    for (int s = 0; s < 3; ++s) {
      for (int r = 1; r <= 13; ++r) { layout.foundations[static_cast<std::size_t>(s)].push_back(s * 13 + r); }
    }
    layout.foundations[3] = {Diamond(1)};
    int k = 0;
    for (; k < row.waste; ++k) { layout.talon.push_back(loose[static_cast<std::size_t>(k)]); }
    for (int s = 0; s < row.stock; ++s, ++k) { layout.stock.push_back(loose[static_cast<std::size_t>(k)]); }
    for (; k < static_cast<int>(loose.size()); ++k) { layout.closed[6].push_back(loose[static_cast<std::size_t>(k)]); }
    scene.Build(layout);
    EXPECT_EQ(scene.hints->IsRecycleHintAvailable(), row.available);
  }
}

TEST_F(HintCoordinatorTest, TwoHintsArePresentedInTurnAndChargeOnce) {
  Layout layout;
  layout.talon = {Heart(1)};
  layout.open[0] = {Spade(1)};
  scene.Build(layout);
  std::vector<std::pair<int, int>> shown;
  int ended = 0;
  Callback<std::pair<int, int>> onShown(&shown, [&shown](std::pair<int, int> p) { shown.push_back(p); });
  Callback<> onEnded(&ended, [&ended] { ++ended; });
  // Both callbacks write to locals of this test, so they are removed again before it ends.
  SolitaireMessenger::AddListener(SolitaireMessengerEvents::PresentingHint, onShown);
  SolitaireMessenger::AddListener(SolitaireMessengerEvents::PresentingHintEnded, onEnded);

  int before = HintManager::Instance().GetRemainingHintAmount();
  scene.hints->StartHint();
  // The price is taken once, at the start, and covers both hints.
  EXPECT_EQ(HintManager::Instance().GetRemainingHintAmount(), before - 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::make_pair(1, 2));
  // Only end messages sent after the start are to be counted.
  ended = 0;

  // The flying copy draws only: no card component, no touch area, not the board's.
  Engine::GameObject* clone = scene.hints->HintClone();
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(clone->GetComponentsInChildren<Card>(true).empty());
  EXPECT_TRUE(clone->GetComponentsInChildren<Engine::BoxCollider2D>(true).empty());
  for (Card* c : scene.board->cards) { EXPECT_NE(c->GetGameObject(), clone); }

  // A request while the copy flies is ignored and free.
  Run(1.0f);
  scene.hints->StartHint();
  EXPECT_EQ(HintManager::Instance().GetRemainingHintAmount(), before - 1);
  // Together with the second before, this makes 117 frames, by which time the first hint is over
  // and the second is showing. Another 117 finish that one, and only then is the end message sent,
  // once for the pair.
  Run(0.95f);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], std::make_pair(2, 2));
  EXPECT_EQ(ended, 0);
  Run(1.95f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(scene.hints->HasHintClone());
  // The hinted cards never moved.
  EXPECT_EQ(scene.HolderOf(Heart(1)), 1);
  SolitaireMessenger::RemoveListener(SolitaireMessengerEvents::PresentingHint, onShown);
  SolitaireMessenger::RemoveListener(SolitaireMessengerEvents::PresentingHintEnded, onEnded);
}

TEST_F(HintCoordinatorTest, NoHintsLeftOffersTheVideoOrExplains) {
  struct Row {
    const char* name;
    bool online;
    const char* limit;
    bool accepted;
    bool ready;
    std::string outcome;
  };
  // A null limit means that the remote source has no value for it. The numbers in the outcomes are
  // enum values of the tooltip, popup and video arguments, so reordering those enums changes the
  // expected text.
  const Row rows[] = {
      {"offline", false, nullptr, false, false, "tooltip0"},
      {"limit reached", true, "0", false, false, "tooltip1 LimitSeen"},
      {"popup", true, nullptr, false, true, "popup0"},
      {"video at once after the popup was accepted", true, nullptr, true, true, "AdWatchClicked video0 AdStarted"},
      {"accepted but nothing ready", true, nullptr, true, false, "popup0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Layout layout;
    layout.talon = {Heart(1)};
    scene.Build(layout);
    // The manager is shared between rows; without the reset, a popup accepted in one row would
    // still count in the next.
    HintManager::Instance().ResetForTests();
    HintManager::Instance().SetRemainingHintAmount(0);
    if (row.accepted) { HintManager::Instance().DidShowAdPopup(); }
    Engine::Reachability::SetOnline(row.online);
    const char* limit = row.limit;
    AidsRemoteConfig::Source source;
    source.variable = [limit](std::string_view, std::string_view v) -> std::optional<std::string> {
      if (v == "Hint_W2E_GameLimit" && limit) { return std::string(limit); }
      return std::nullopt;
    };
    AidsRemoteConfig::SetSource(source);
    std::string seen;
    // Collects the calls as words in the order they arrive, so a row checks the sequence as well:
    // the click is tracked before the video is shown, and the start after it.
    auto note = [&seen](std::string s) { seen += (seen.empty() ? "" : " ") + s; };
    AidsOutlets& outlets = AidsOutlets::Current();
    outlets.showTooltip = [&](AidsOutlets::TooltipType t, AidsOutlets::TooltipContent, bool) {
      note("tooltip" + std::to_string(static_cast<int>(t)));
    };
    outlets.showActionPopup = [&](AidsOutlets::ActionPopupContent c) {
      note("popup" + std::to_string(static_cast<int>(c)));
    };
    bool ready = row.ready;
    outlets.isRewardedAdReady = [ready](bool) { return ready; };
    outlets.showRewardedAd = [&](AidsOutlets::RewardedTarget t) {
      note("video" + std::to_string(static_cast<int>(t)));
    };
    outlets.track = [&](std::string_view e, std::string_view, int, std::string_view) { note(std::string(e)); };
    scene.hints->StartHint();
    EXPECT_EQ(seen, row.outcome);
    EXPECT_FALSE(scene.hints->HasHintClone());
    // The outlets hold references to this row's locals, so they must be gone before the next pass.
    AidsOutlets::Reset();
    AidsRemoteConfig::ClearSource();
  }
}

TEST_F(HintCoordinatorTest, NoMoveFlashesTheStockForFree) {
  Layout layout;
  layout.open[0] = {Spade(9)};
  scene.Build(layout);
  int before = HintManager::Instance().GetRemainingHintAmount();
  // A lone nine of spades leaves nothing to move, so the request must neither charge nor create a
  // flying copy.
  scene.hints->StartHint();
  EXPECT_EQ(HintManager::Instance().GetRemainingHintAmount(), before);
  EXPECT_FALSE(scene.hints->HasHintClone());
}

TEST_F(HintCoordinatorTest, TheLastHintMakesTheNextTouchOpenTheWatchPopup) {
  Layout layout;
  layout.talon = {Heart(1)};
  scene.Build(layout);
  HintManager::Instance().SetRemainingHintAmount(1);
  int popups = 0;
  AidsOutlets::Current().showActionPopup = [&popups](AidsOutlets::ActionPopupContent) { ++popups; };
  scene.hints->StartHint();
  EXPECT_EQ(HintManager::Instance().GetRemainingHintAmount(), 0);
  EXPECT_TRUE(scene.hints->ShouldShowHintAdPopup());
  // Cancelling removes the copy at once but opens the popup with a delay: it is still absent after
  // 24 frames and there after 36. Opening it clears the pending state, so it is offered once.
  HintCoordinator::CancelHintAnimations();
  EXPECT_FALSE(scene.hints->HasHintClone());
  Run(0.4f);
  EXPECT_EQ(popups, 0);
  Run(0.2f);
  EXPECT_EQ(popups, 1);
  EXPECT_FALSE(scene.hints->ShouldShowHintAdPopup());
}

}  // namespace
