/*
 * Holds the one installed operations object; Installed gives a non-owning pointer, null until
 * Install is called, and a later Install replaces the object.
 */
#include "daily_challenge/IDailyChallengeOperations.h"

#include <utility>

namespace {

std::shared_ptr<IDailyChallengeOperations>& Slot() {
  static std::shared_ptr<IDailyChallengeOperations> installed;
  return installed;
}

}  // namespace

IDailyChallengeOperations* IDailyChallengeOperations::Installed() {
  return Slot().get();
}

void IDailyChallengeOperations::Install(std::shared_ptr<IDailyChallengeOperations> operations) {
  Slot() = std::move(operations);
}
