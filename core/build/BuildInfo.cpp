/*
 * Answers questions about the build from one model, read on first use and kept for the rest of the
 * run.
 */
#include "core/build/BuildInfo.h"

#include "engine/resources/Resources.h"

const BuildModel& BuildInfo::model() {
  static const BuildModel loaded = [] {
    std::optional<std::string> text = Engine::Resources::LoadText(BuildModel::ResourceName);
    // Without the resource, callers get the values of a default-built model.
    return text ? BuildModel::FromJson(*text) : BuildModel{};
  }();
  return loaded;
}

const std::string& BuildInfo::Version() {
  return model().BuildVersion;
}

const std::string& BuildInfo::BuildNumber() {
  return model().BuildNumber;
}

bool BuildInfo::isAmazonMarket() {
  return IsAmazon(model());
}

::DeviceType BuildInfo::DeviceType() {
  return DeviceTypeOf(model());
}
