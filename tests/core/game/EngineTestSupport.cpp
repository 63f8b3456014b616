/*
 * Builds dealt boards and brings the process-wide settings and aid singletons to a known state
 * before a test body runs.
 */
#include "EngineTestSupport.h"

#include "core/aids/EasyToWinManager.h"
#include "core/game/SettingAnimationHelper.h"
#include "core/game/SettingDraw3CardHelper.h"
#include "core/game/SettingsManager.h"
#include "daily_challenge/DailyChallengeManager.h"

GameShadowBoard DealtSnapshot(const std::vector<int>& deck) {
  GameShadowBoard board;
  board.foundations.resize(4);
  board.tableaus.resize(7);
  std::size_t next = 0;
  // The piles take 1 + 2 + ... + 7 = 28 cards without a bounds check, so a shorter deck must not
  // be passed.
  for (std::size_t t = 0; t < 7; ++t) {
    for (std::size_t k = 0; k < t; ++k) { board.tableaus[t].closeCards.push_back(deck[next++]); }
    board.tableaus[t].openCards.push_back(deck[next++]);
  }
  while (next < deck.size()) { board.stock.push_back(deck[next++]); }
  return board;
}

// The settings are read before both helpers refresh from them; the other order would refresh from
// old values.
EngineFixture::EngineFixture() {
  SettingAnimationHelper::Instance();
  SettingDraw3CardHelper::Instance();
  SettingsManager::Instance().ReadSettings();
  SettingAnimationHelper::Instance().UpdateCurrentAnimationSetting();
  SettingDraw3CardHelper::Instance().Update3CardSettingState();
  EasyToWinManager::Instance().IsWinnableHandFlowActive = false;
  DailyChallengeManager::Instance().IsDailyChallengeFlowActive = false;
}

EngineFixture::~EngineFixture() = default;
