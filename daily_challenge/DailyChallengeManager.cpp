#include "daily_challenge/DailyChallengeManager.h"

DailyChallengeManager& DailyChallengeManager::Instance() {
  static DailyChallengeManager instance;
  return instance;
}
