#include "tests/core/aids/AidsTestSupport.h"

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
std::string List(const std::vector<int>& raws) {
  std::string out = "[";
  for (std::size_t i = 0; i < raws.size(); ++i) { out += (i ? "," : "") + std::to_string(raws[i]); }
  return out + "]";
}
}  // namespace

std::string Layout::Json() const {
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
  mark(stock);
  std::vector<int> fullStock;
  for (int r = 1; r <= 52; ++r) {
    if (!used[static_cast<std::size_t>(r)]) { fullStock.push_back(r); }
  }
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
  SettingsManager::Instance().UpdateSetting(Setting::Draw3Card, on);
  SettingDraw3CardHelper::Instance().Update3CardSettingState();
}

void ResetAids() {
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

int AidsBoard::HolderOf(int raw) const {
  Card* c = CardOf(raw);
  return c->Holder ? c->Holder->GetRawIndex() : 0;
}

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
  Engine::Preferences::SetInt("SeedNumber", 5);
  Engine::Preferences::SetInt("BackupSeedNumber", -1);
  Engine::Preferences::SetString("ShadowBoardString", layout.Json());
  Engine::Preferences::SetString("GameActionsString", "{\"gameActions\":[]}");

  using Engine::GameObject;
  GameObject* root = GameObject::Create("Board");
  root->SetActive(false);
  root->SetTag(Board::Tag);
  GameObject* foundationsParent = GameObject::Create("Foundations", root);
  for (int i = 0; i < 4; ++i) {
    GameObject* o = GameObject::Create("F" + std::to_string(i), foundationsParent);
    o->GetTransform()->SetLocalPosition({0.31f * static_cast<float>(i), 0, 0});
    auto* f = o->AddComponent<Foundation>();
    f->rawIndex = 10 + i;
    foundations.push_back(f);
  }
  for (int i = 0; i < 7; ++i) {
    GameObject* o = GameObject::Create("T" + std::to_string(i), root);
    o->GetTransform()->SetLocalPosition({-0.93f + 0.31f * static_cast<float>(i), -0.55f, 0});
    auto* t = o->AddComponent<Tableau>();
    t->rawIndex = 100 + i;
    tableaus.push_back(t);
  }
  auto* talon = GameObject::Create("Talon", root)->AddComponent<Talon>();
  auto* stock = GameObject::Create("Stock", root)->AddComponent<Stock>();
  GameObject* cardTemplate = GameObject::Create("Card", root);
  cardTemplate->AddComponent<Engine::BoxCollider2D>();
  cardTemplate->AddComponent<Card>();
  cardTemplate->SetActive(false);
  board = root->AddComponent<Board>();
  board->foundations = foundations;
  board->tableaus = tableaus;
  board->stock = stock;
  board->talon = talon;
  board->cardTemplate = cardTemplate;
  board->foundationsParent = foundationsParent;
  hints = root->AddComponent<HintCoordinator>();
  hints->_foundations = foundations;
  hints->_tableaus = tableaus;
  hints->_stock = stock;
  hints->_talon = talon;
  shuffles = root->AddComponent<ShuffleCoordinator>();
  shuffles->_foundations = foundations;
  shuffles->_tableaus = tableaus;
  shuffles->_stock = stock;
  shuffles->_talon = talon;
  root->SetActive(true);
  app.Step();
}

}  // namespace AidsTest
