/*
 * Forwards the game's reports to attribution, the analytics events or the analytics store, and
 * answers whether the next game may start by itself. The class holds no state: attribution and the
 * auto-start look up the operations root on each call, so a replaced root is picked up without any
 * rewiring. Without a root, attribution reports are dropped silently, while the analytics calls go
 * through static functions and are made regardless.
 */
#include "operations/GameOperationsLink.h"

#include "operations/AnalyticsPersistentStore.h"
#include "operations/AttributionHelper.h"
#include "operations/AutoStartManager.h"
#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"

namespace {

// The pointer belongs to the current root, so it is used within one call and not kept. Null means
// there is no root, and each caller then skips its report.
AttributionHelper* Attribution() {
  OperationServices* operations = OperationServices::MainOperationServices();
  return operations ? &operations->AttributionHelper() : nullptr;
}

}  // namespace

void GameOperationsLink::AttributionGameStarted() {
  if (AttributionHelper* attribution = Attribution()) { attribution->AttributionGameStarted(); }
}

void GameOperationsLink::AttributionGameWon() {
  if (AttributionHelper* attribution = Attribution()) { attribution->AttributionGameWon(); }
}

void GameOperationsLink::AttributionGameEnded() {
  if (AttributionHelper* attribution = Attribution()) { attribution->AttributionGameEnded(); }
}

void GameOperationsLink::AttributionReached40Moves() {
  if (AttributionHelper* attribution = Attribution()) { attribution->DidReach40MobeCount(); }
}

void GameOperationsLink::SendGameStart(bool complete, const std::string& from) {
  QTrackEvents::SendGameStart(complete, from);
}

void GameOperationsLink::SendGameStartSettings(const std::string& wastePileCount, const std::string& rightHand,
                                               const std::string& showScore, std::int64_t seed) {
  QTrackEvents::SendGameStartSettings(wastePileCount, rightHand, showScore, seed);
}

void GameOperationsLink::SendGameEnd(bool complete, bool easyToWin, const std::string& timeSpan,
                                     const std::string& genus, std::int64_t seed) {
  QTrackEvents::SendGameEnd(complete, easyToWin, timeSpan, genus, seed);
}

void GameOperationsLink::SendGameEndSettings(const std::string& wastePileCount, const std::string& rightHand,
                                             const std::string& showScore, std::int64_t seed) {
  QTrackEvents::SendGameEndSettings(wastePileCount, rightHand, showScore, seed);
}

void GameOperationsLink::SendGameEndSeed(const std::string& wastePileCount, std::int64_t seed) {
  QTrackEvents::SendGameEndSeed(wastePileCount, seed);
}

void GameOperationsLink::SendDailyChallengeGameEnd(int seed, bool isWon, const CurrentGameScore& score, int totalWin,
                                                   int eventId, bool isSpecialEventActive) {
  QTrackEvents::SendDailyChallengeGameEndEvent(seed, isWon, score, totalWin, eventId, isSpecialEventActive);
}

void GameOperationsLink::SetCurrentGameEasyToWin(bool easyToWin) {
  AnalyticsPersistentStore::SetCurrentGameEasyToWin(easyToWin);
}

// The checks run from left to right: the root may be missing, and so may its auto-start manager.
// In either case the answer is false and the manager is never asked.
bool GameOperationsLink::ShouldAutoStart() {
  OperationServices* operations = OperationServices::MainOperationServices();
  return operations && operations->AutoStartManager() && operations->AutoStartManager()->ShouldAutoStart();
}
