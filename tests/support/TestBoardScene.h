#pragma once

// The smallest real board for card-core tests: four foundations and seven tableaus in a row, talon,
// stock and a card template under an inactive "Board" root, restored from a stored layout. The
// caller may add its own components before the root becomes active, then steps a frame.

#include <functional>
#include <string>
#include <vector>

#include "core/board/Board.h"
#include "core/board/Foundation.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "core/cards/Card.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace TestSupport {

struct TestBoardScene {
  Board* board = nullptr;
  std::vector<Foundation*> foundations;
  std::vector<Tableau*> tableaus;
  Stock* stock = nullptr;
  Talon* talon = nullptr;
};

// layoutJson is the stored shadow board; beforeActive sees the scene while its root is still inactive.
inline TestBoardScene BuildTestBoard(
    const std::string& layoutJson,
    const std::function<void(Engine::GameObject* root, TestBoardScene&)>& beforeActive = {}) {
  using Engine::GameObject;
  Engine::Preferences::SetInt("SeedNumber", 5);
  Engine::Preferences::SetInt("BackupSeedNumber", -1);
  Engine::Preferences::SetString("ShadowBoardString", layoutJson);
  Engine::Preferences::SetString("GameActionsString", "{\"gameActions\":[]}");

  TestBoardScene scene;
  GameObject* root = GameObject::Create("Board");
  root->SetActive(false);
  root->SetTag(Board::Tag);
  GameObject* foundationsParent = GameObject::Create("Foundations", root);
  for (int i = 0; i < 4; ++i) {
    GameObject* o = GameObject::Create("F" + std::to_string(i), foundationsParent);
    o->GetTransform()->SetLocalPosition({0.31f * static_cast<float>(i), 0, 0});
    auto* f = o->AddComponent<Foundation>();
    f->rawIndex = 10 + i;
    scene.foundations.push_back(f);
  }
  for (int i = 0; i < 7; ++i) {
    GameObject* o = GameObject::Create("T" + std::to_string(i), root);
    o->GetTransform()->SetLocalPosition({-0.93f + 0.31f * static_cast<float>(i), -0.55f, 0});
    auto* t = o->AddComponent<Tableau>();
    t->rawIndex = 100 + i;
    scene.tableaus.push_back(t);
  }
  scene.talon = GameObject::Create("Talon", root)->AddComponent<Talon>();
  scene.stock = GameObject::Create("Stock", root)->AddComponent<Stock>();
  GameObject* cardTemplate = GameObject::Create("Card", root);
  cardTemplate->AddComponent<Engine::BoxCollider2D>();
  cardTemplate->AddComponent<Card>();
  cardTemplate->SetActive(false);
  scene.board = root->AddComponent<Board>();
  scene.board->foundations = scene.foundations;
  scene.board->tableaus = scene.tableaus;
  scene.board->stock = scene.stock;
  scene.board->talon = scene.talon;
  scene.board->cardTemplate = cardTemplate;
  scene.board->foundationsParent = foundationsParent;
  if (beforeActive) { beforeActive(root, scene); }
  root->SetActive(true);
  return scene;
}

}  // namespace TestSupport
