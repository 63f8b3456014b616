#include "customization/missions/IDailyMissionCustomization.h"

#include <utility>

namespace {

std::shared_ptr<IDailyMissionCustomization>& Slot() {
  static std::shared_ptr<IDailyMissionCustomization> installed;
  return installed;
}

}  // namespace

IDailyMissionCustomization* IDailyMissionCustomization::Installed() {
  return Slot().get();
}

void IDailyMissionCustomization::Install(std::shared_ptr<IDailyMissionCustomization> customization) {
  Slot() = std::move(customization);
}
