// The board's reports through the catalogue: a new game, a replay and an automatic start each
// report the game that is left, then the game start, then the new game's settings.

#include "OperationsFixture.h"
#include "ads/GameWinOfferLink.h"
#include "core/board/Board.h"
#include "core/board/Foundation.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "core/cards/Card.h"
#include "core/game/SettingsManager.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/GameDailyChallengeLink.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/runtime/Transform.h"
#include "operations/GameOperationsLink.h"

namespace OperationsTest {
namespace {

using Engine::GameObject;

// Every card home: the restored game is won at once.
std::string WonLayout() {
  std::string out = R"({"stock":[],"talon":[],"foundations":[)";
  for (int f = 0; f < 4; ++f) {
    out += f ? ",{\"foundation\":[" : "{\"foundation\":[";
    // Cards are numbered suit after suit: foundation f holds f * 13 + 1 to f * 13 + 13. Foundation
    // 0 gets 1 to 13 and foundation 3 gets 40 to 52, so the four piles use each number from 1 to
    // 52 once.
    for (int r = 1; r <= 13; ++r) out += (r > 1 ? "," : "") + std::to_string(f * 13 + r);
    out += "]}";
  }
  out += R"(],"tableaus":[)";
  // The seven tableaus are written out even though they are empty, and stock and talon are empty
  // too, so the 52 cards on the foundations are the whole deck.
  for (int t = 0; t < 7; ++t) out += std::string(t ? "," : "") + R"({"closeCards":[],"openCards":[]})";
  return out + "]}";
}

// The fixture launches the app but builds no board. Each test calls BuildBoard itself, so it can
// first write the preferences that the board restores its game from.
class BoardReportingTest : public OperationsFixture {
 protected:
  void SetUp() override {
    OperationsFixture::SetUp();
    Offline();
    // The settings are fixed before the launch because the expected events spell them out:
    // Draw3Card, for example, appears as "three".
    SettingsManager::Instance().UpdateSetting(Setting::NoAnimations, true);
    SettingsManager::Instance().UpdateSetting(Setting::Draw3Card, true);
    SettingsManager::Instance().UpdateSetting(Setting::LeftHand, false);
    SettingsManager::Instance().UpdateSetting(Setting::HideScoreboard, true);
    Launch();
  }
  void TearDown() override {
    // The board goes first, while the app it reports to still exists. The settings belong to a
    // singleton that outlives the test, so they are put back for the tests that follow.
    if (_board) GameObject::DestroyImmediate(_board->GetGameObject());
    SettingsManager::Instance().UpdateSetting(Setting::NoAnimations, false);
    SettingsManager::Instance().UpdateSetting(Setting::Draw3Card, false);
    SettingsManager::Instance().UpdateSetting(Setting::HideScoreboard, false);
    OperationsFixture::TearDown();
  }

  void BuildBoard() {
    GameObject* root = GameObject::Create("Board");
    // The root stays inactive while the parts are added and is switched on once the board's fields
    // are filled. The board thus comes alive with its piles, card template and services already in
    // place.
    root->SetActive(false);
    root->SetTag(Board::Tag);
    _daily = root->AddComponent<DailyChallengeCoordinator>();
    GameObject* foundationsParent = GameObject::Create("Foundations", root);
    std::vector<Foundation*> foundations;
    std::vector<Tableau*> tableaus;
    for (int i = 0; i < 4; ++i) {
      auto* f = GameObject::Create("F" + std::to_string(i), foundationsParent)->AddComponent<Foundation>();
      // Foundations take the indices 10 to 13 and tableaus 100 to 106, so no two of these piles
      // share an index.
      f->rawIndex = 10 + i;
      foundations.push_back(f);
    }
    for (int i = 0; i < 7; ++i) {
      auto* t = GameObject::Create("T" + std::to_string(i), root)->AddComponent<Tableau>();
      t->rawIndex = 100 + i;
      tableaus.push_back(t);
    }
    GameObject* cardTemplate = GameObject::Create("Card", root);
    cardTemplate->AddComponent<Engine::BoxCollider2D>();
    cardTemplate->AddComponent<Card>();
    // Switched off on its own account, so activating the root later leaves the template itself
    // inactive.
    cardTemplate->SetActive(false);
    _board = root->AddComponent<Board>();
    _board->foundations = foundations;
    _board->tableaus = tableaus;
    _board->stock = GameObject::Create("Stock", root)->AddComponent<Stock>();
    _board->talon = GameObject::Create("Talon", root)->AddComponent<Talon>();
    _board->cardTemplate = cardTemplate;
    _board->foundationsParent = foundationsParent;
    _board->services = {std::make_shared<GameOperationsLink>(), std::make_shared<GameDailyChallengeLink>(),
                        std::make_shared<GameWinOfferLink>()};
    root->SetActive(true);
    // One frame runs before BuildBoard returns, because the tests read the board's state and the
    // queued events straight after it.
    _app->Step();
  }

  std::vector<std::string> GameEvents() const {
    std::vector<std::string> out;
    for (const auto& call : QueuedWithCounter("games")) {
      out.push_back(call.Text("kingdom") + "/" + call.Text("phylum") + "/" + call.Text("class") + "/" +
                    call.Text("family") + "/" + call.Text("genus") + "/" + call.Value());
    }
    return out;
  }

  Board* _board = nullptr;
  DailyChallengeCoordinator* _daily = nullptr;
};

TEST_F(BoardReportingTest, ANewGameReportsTheLeftGameThenTheStartThenTheNewSettings) {
  BuildBoard();
  // The seed has to be read before NewGame replaces the game. The three events about the left game
  // carry this one, and the start settings carry the new one.
  const int left = _board->GetGameEngine().GetSeedNumber();
  _board->NewGame();
  const int dealt = _board->GetGameEngine().GetSeedNumber();
  const std::string l = std::to_string(left);
  EXPECT_EQ(GameEvents(), (std::vector<std::string>{
                              "game_end_seed_info/incomplete/three/normal/<none>/" + l,
                              "game_end/fail/0/random/0:0/" + l,
                              "game_end_settings/three/on/off/<none>/" + l,
                              "game_start/new_game/incomplete/<none>/click/<none>",
                              "game_start_settings/three/on/off/<none>/" + std::to_string(dealt),
                          }));
  EXPECT_EQ(_services->AttributionHelper().GamesStarted(), 2) << "the first deal and the new one";
  EXPECT_EQ(_services->AttributionHelper().GamesEnded(), 1);
}

TEST_F(BoardReportingTest, AReplayOfAWonGameReportsItCompleteWithoutTheSeedEvent) {
  Engine::Preferences::SetInt("SeedNumber", 77);
  Engine::Preferences::SetInt("BackupSeedNumber", -1);
  // These preferences must be in place before BuildBoard, since the board restores its game from
  // them as it starts.
  Engine::Preferences::SetString("ShadowBoardString", WonLayout());
  Engine::Preferences::SetString("GameActionsString", "{\"gameActions\":[]}");
  BuildBoard();
  ASSERT_EQ(_board->GetBoardState(), BoardState::BoardStateWon);
  EXPECT_EQ(_services->AttributionHelper().GamesWon(), 1);
  _board->ReplayGame();
  auto events = GameEvents();
  ASSERT_EQ(events.size(), 4u);
  // The first 22 characters end inside the word "random". The part after it is not compared.
  EXPECT_EQ(events[0].substr(0, 22), "game_end/success/0/ran");
  EXPECT_EQ(events[2], "game_start/replay/complete/<none>/click/<none>");
  // The win counts as one ended game and replaying it as another, while GamesWon was already 1
  // before the replay.
  EXPECT_EQ(_services->AttributionHelper().GamesEnded(), 2) << "the win and the replay";
}

TEST_F(BoardReportingTest, ARestoredDailyChallengeGameTellsTheCoordinatorItsSeed) {
  Engine::Preferences::SetInt("SeedNumber", -20240305);
  Engine::Preferences::SetInt("BackupSeedNumber", -1);
  Engine::Preferences::SetString("ShadowBoardString", WonLayout());
  Engine::Preferences::SetString("GameActionsString", "{\"gameActions\":[]}");
  BuildBoard();
  // The negative seed has to arrive with its sign, exactly as it was stored.
  EXPECT_EQ(_daily->LoadedSeed(), -20240305);
}

}  // namespace
}  // namespace OperationsTest
