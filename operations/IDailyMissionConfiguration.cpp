#include "operations/IDailyMissionConfiguration.h"

#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/References.h"

#include <utility>

namespace {

std::shared_ptr<IDailyMissionConfiguration>& Slot() {
  static std::shared_ptr<IDailyMissionConfiguration> installed;
  return installed;
}

// The running game installs one; the scene audit names it when it is missing.
const Engine::ReferenceAudit::Table table("IDailyMissionConfiguration",
                                          [](Engine::References& refs) { refs.Required("installed", Slot()); });

}  // namespace

IDailyMissionConfiguration* IDailyMissionConfiguration::Installed() {
  return Slot().get();
}

void IDailyMissionConfiguration::Install(std::shared_ptr<IDailyMissionConfiguration> configuration) {
  Slot() = std::move(configuration);
}
