/*
 * Each query fetches the coordinator through one helper, checks it for null and then forwards, so
 * the missions may ask while no scene provides one. Results are passed on unchanged and nothing is
 * cached between calls.
 */
#include "daily_challenge/DailyChallengeMissionFacts.h"

#include "daily_challenge/DailyChallengeCoordinator.h"

#include <memory>

namespace {

DailyChallengeCoordinator* Daily() {
  return DailyChallengeCoordinator::MainCoordinator();
}

}  // namespace

std::int64_t DailyChallengeMissionFacts::CurrentTimeStamp() {
  DailyChallengeCoordinator* daily = Daily();
  return daily ? daily->CurrentTimeStamp() : 0;
}

bool DailyChallengeMissionFacts::IsSpecialEventActive() {
  DailyChallengeCoordinator* daily = Daily();
  return daily && daily->IsSpecialEventActive();
}

int DailyChallengeMissionFacts::TotalChallengeCount() {
  DailyChallengeCoordinator* daily = Daily();
  return daily ? daily->TotalChallengeCount() : 0;
}

int DailyChallengeMissionFacts::SolvedChallengeCount() {
  DailyChallengeCoordinator* daily = Daily();
  return daily ? daily->SolvedChallengeCount() : 0;
}

// Without a coordinator all three counts are 0, so remaining still equals total minus solved.
int DailyChallengeMissionFacts::RemainingChallengeCount() {
  DailyChallengeCoordinator* daily = Daily();
  return daily ? daily->RemainingChallengeCount() : 0;
}

void DailyChallengeMissionFacts::Install() {
  // This class adds no state of its own, so a newly installed object answers exactly as an earlier
  // one would.
  IDailyMissionChallenge::Install(std::make_shared<DailyChallengeMissionFacts>());
}
