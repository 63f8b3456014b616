#include "operations/IDailyChallengeFlow.h"

#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/References.h"

#include <utility>

namespace {

std::shared_ptr<IDailyChallengeFlow>& Slot() {
  static std::shared_ptr<IDailyChallengeFlow> installed;
  return installed;
}

// The running game installs one; the scene audit names it when it is missing.
const Engine::ReferenceAudit::Table table("IDailyChallengeFlow",
                                          [](Engine::References& refs) { refs.Required("installed", Slot()); });

}  // namespace

void IDailyChallengeFlow::Install(std::shared_ptr<IDailyChallengeFlow> flow) {
  Slot() = std::move(flow);
}

bool IDailyChallengeFlow::IsActive() {
  return Slot() && Slot()->IsDailyChallengeFlowActive();
}
