/*
 * Reads the manager singleton's live flag on each call, keeping no copy.
 */
#include "daily_challenge/DailyChallengeFlowState.h"

#include "daily_challenge/DailyChallengeManager.h"

bool DailyChallengeFlowState::IsDailyChallengeFlowActive() {
  return DailyChallengeManager::Instance().IsDailyChallengeFlowActive;
}
