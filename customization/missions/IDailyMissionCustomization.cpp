#include "customization/missions/IDailyMissionCustomization.h"

#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/References.h"

#include <utility>

namespace {

std::shared_ptr<IDailyMissionCustomization>& Slot() {
  static std::shared_ptr<IDailyMissionCustomization> installed;
  return installed;
}

// The running game installs one; the scene audit names it when it is missing.
const Engine::ReferenceAudit::Table table("IDailyMissionCustomization",
                                          [](Engine::References& refs) { refs.Required("installed", Slot()); });

}  // namespace

IDailyMissionCustomization* IDailyMissionCustomization::Installed() {
  return Slot().get();
}

void IDailyMissionCustomization::Install(std::shared_ptr<IDailyMissionCustomization> customization) {
  Slot() = std::move(customization);
}
