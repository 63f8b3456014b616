#include "customization/missions/IDailyMissionChallenge.h"

#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/References.h"

#include <utility>

namespace {

std::shared_ptr<IDailyMissionChallenge>& Slot() {
  static std::shared_ptr<IDailyMissionChallenge> installed;
  return installed;
}

// The running game installs one; the scene audit names it when it is missing.
const Engine::ReferenceAudit::Table table("IDailyMissionChallenge",
                                          [](Engine::References& refs) { refs.Required("installed", Slot()); });

}  // namespace

IDailyMissionChallenge* IDailyMissionChallenge::Installed() {
  return Slot().get();
}

void IDailyMissionChallenge::Install(std::shared_ptr<IDailyMissionChallenge> challenge) {
  Slot() = std::move(challenge);
}
