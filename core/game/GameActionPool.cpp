/*
 * Hands out move records from one shared pool and takes them back for reuse. A record goes from
 * the available queue to the in-use list and back, while storage keeps owning it throughout. A new
 * one is allocated only when the queue is empty.
 */
#include "core/game/GameActionPool.h"

#include <algorithm>

GameActionPool::Lists& GameActionPool::Pool() {
  static Lists pool;
  return pool;
}

GameAction* GameActionPool::GetGameAction() {
  Lists& pool = Pool();
  GameAction* record;
  if (pool.available.empty()) {
    pool.storage.push_back(std::make_unique<GameAction>());
    record = pool.storage.back().get();
  } else {
    record = pool.available.front();
    pool.available.pop_front();
  }
  pool.inUse.push_back(record);
  return record;
}

void GameActionPool::Release(Lists& pool, GameAction* gameAction) {
  auto found = std::find(pool.inUse.begin(), pool.inUse.end(), gameAction);
  if (found == pool.inUse.end()) {
    return;  // not one of ours, or released already: releasing twice must not hand it out twice
  }
  // Cleared on return, so GetGameAction can hand it out as it is.
  gameAction->Reset();
  pool.inUse.erase(found);
  pool.available.push_back(gameAction);
}

void GameActionPool::ReleaseGameAction(GameAction* gameAction) {
  if (!gameAction) { return; }
  Release(Pool(), gameAction);
}

void GameActionPool::ReleaseAllGameActions() {
  Lists& pool = Pool();
  // A copy, since Release erases from the list this loop would otherwise walk.
  const std::vector<GameAction*> inUse = pool.inUse;
  for (GameAction* record : inUse) { Release(pool, record); }
}

void GameActionPool::CleanUp(GameAction* gameAction) {
  if (gameAction) { gameAction->Reset(); }
}

std::size_t GameActionPool::AvailableCount() {
  return Pool().available.size();
}

std::size_t GameActionPool::InUseCount() {
  return Pool().inUse.size();
}
