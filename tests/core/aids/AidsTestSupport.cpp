/*
 * Builds the board scene for the aid tests and returns shared state to a known start. A layout is
 * turned into the JSON of a saved board, the scene is restored from it, and the hint and shuffle
 * coordinators are wired to the holders while it is being built. Managers, settings, preferences
 * and bus are shared by the whole process, which is why the reset touches each of them.
 */
#include "tests/core/aids/AidsTestSupport.h"

#include "support/TestBoardScene.h"

#include "core/aids/AidsOutlets.h"
#include "core/aids/AidsRemoteConfig.h"
#include "core/aids/EasyToWinManager.h"
#include "core/aids/HintCoordinator.h"
#include "core/aids/HintManager.h"
#include "core/aids/ShuffleCoordinator.h"
#include "core/aids/ShuffleManager.h"
#include "core/board/Foundation.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/cards/Card.h"
#include "core/game/SettingDraw3CardHelper.h"
#include "core/game/SettingsManager.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace AidsTest {

namespace {
// Writes a comma before each number but the first, so an empty list becomes "[]".
std::string List(const std::vector<int>& raws) {
  std::string out = "[";
  for (std::size_t i = 0; i < raws.size(); ++i) { out += (i ? "," : "") + std::to_string(raws[i]); }
  return out + "]";
}
}  // namespace

std::string Layout::Json() const {
  // One slot more than the deck, so raw indices 1 to 52 are used directly and slot 0 stays idle.
  // Card numbers in a layout have to stay in that range.
  std::vector<bool> used(53, false);
  auto mark = [&](const std::vector<int>& l) {
    for (int r : l) { used[static_cast<std::size_t>(r)] = true; }
  };
  mark(talon);
  for (const auto& l : foundations) { mark(l); }
  for (int t = 0; t < 7; ++t) {
    mark(closed[static_cast<std::size_t>(t)]);
    mark(open[static_cast<std::size_t>(t)]);
  }
  // The listed stock cards are marked too; otherwise the fill below would add them a second time.
  mark(stock);
  std::vector<int> fullStock;
  for (int r = 1; r <= 52; ++r) {
    if (!used[static_cast<std::size_t>(r)]) { fullStock.push_back(r); }
  }
  // With only card 5 listed and nothing placed elsewhere, the stock reads 1 to 4, 6 to 52, then 5,
  // so 5 is drawn first.
  fullStock.insert(fullStock.end(), stock.begin(), stock.end());
  std::string out = "{\"stock\":" + List(fullStock) + ",\"talon\":" + List(talon) + ",\"foundations\":[";
  for (std::size_t f = 0; f < 4; ++f) {
    out += std::string(f ? "," : "") + "{\"foundation\":" + List(foundations[f]) + "}";
  }
  out += "],\"tableaus\":[";
  for (std::size_t t = 0; t < 7; ++t) {
    out += std::string(t ? "," : "") + "{\"closeCards\":" + List(closed[t]) + ",\"openCards\":" + List(open[t]) + "}";
  }
  return out + "]}";
}

void SetDraw3(bool on) {
  // The setting changes before the helper updates, because the helper takes its state from it.
  SettingsManager::Instance().UpdateSetting(Setting::Draw3Card, on);
  SettingDraw3CardHelper::Instance().Update3CardSettingState();
}

void ResetAids() {
  // Listeners go first, so that nothing posted during the rest of the reset reaches an object of
  // an earlier test. The preferences are emptied before the managers are reset and the settings
  // written.
  SolitaireMessenger::ClearRegistrations();
  Engine::Preferences::DeleteAll();
  AidsOutlets::Reset();
  AidsRemoteConfig::ClearSource();
  HintManager::Instance().ResetForTests();
  ShuffleManager::Instance().ResetForTests();
  EasyToWinManager::Instance().ResetForTests();
  SettingsManager::Instance().UpdateSetting(Setting::NoAnimations, true);
  SetDraw3(false);
  SettingsManager::Instance().UpdateSetting(Setting::LeftHand, false);
}

AidsBoard::AidsBoard() {
  ResetAids();
}

AidsBoard::~AidsBoard() {
  SolitaireMessenger::ClearRegistrations();
}

// Gives 0 for a card without a holder. Needs a built board, since the card is looked up there.
int AidsBoard::HolderOf(int raw) const {
  Card* c = CardOf(raw);
  return c->Holder ? c->Holder->GetRawIndex() : 0;
}

// Does nothing harmful when no board exists. The pointers are cleared because the objects behind
// them are gone.
void AidsBoard::Destroy() {
  if (board) { Engine::GameObject::DestroyImmediate(board->GetGameObject()); }
  board = nullptr;
  hints = nullptr;
  shuffles = nullptr;
  foundations.clear();
  tableaus.clear();
}

void AidsBoard::Build(const Layout& layout) {
  Destroy();
  TestSupport::TestBoardScene scene =
      TestSupport::BuildTestBoard(layout.Json(), [this](Engine::GameObject* root, TestSupport::TestBoardScene& built) {
        // Adds both coordinators, keeps their typed pointers, then goes over them as plain aids to
        // give both the same holders.
        for (BoardAid* aid : std::initializer_list<BoardAid*>{hints = root->AddComponent<HintCoordinator>(),
                             shuffles = root->AddComponent<ShuffleCoordinator>()}) {
          aid->_foundations = built.foundations;
          aid->_tableaus = built.tableaus;
          aid->_stock = built.stock;
          aid->_talon = built.talon;
        }
      });
  board = scene.board;
  foundations = scene.foundations;
  tableaus = scene.tableaus;
  // Runs one frame, so a test starts with a scene that has already been stepped.
  app.Step();
}

}  // namespace AidsTest
