#include "operations/IDailyChallengeOperations.h"

#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/References.h"

#include <utility>

namespace {

std::shared_ptr<IDailyChallengeOperations>& Slot() {
  static std::shared_ptr<IDailyChallengeOperations> installed;
  return installed;
}

// The running game installs one; the scene audit names it when it is missing.
const Engine::ReferenceAudit::Table table("IDailyChallengeOperations",
                                          [](Engine::References& refs) { refs.Required("installed", Slot()); });

}  // namespace

IDailyChallengeOperations* IDailyChallengeOperations::Installed() {
  return Slot().get();
}

void IDailyChallengeOperations::Install(std::shared_ptr<IDailyChallengeOperations> operations) {
  Slot() = std::move(operations);
}
