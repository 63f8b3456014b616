/*
 * Keeps one shared configuration in a static slot; Installed lends a plain pointer, null before
 * the first Install, that must not be kept across another Install.
 */
#include "customization/missions/IDailyMissionConfiguration.h"

#include <utility>

namespace {

std::shared_ptr<IDailyMissionConfiguration>& Slot() {
  static std::shared_ptr<IDailyMissionConfiguration> installed;
  return installed;
}

}  // namespace

IDailyMissionConfiguration* IDailyMissionConfiguration::Installed() {
  return Slot().get();
}

void IDailyMissionConfiguration::Install(std::shared_ptr<IDailyMissionConfiguration> configuration) {
  Slot() = std::move(configuration);
}
