#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricWithDeviceInfo.h"

namespace Qavix::Qdk::Services::Log {

// Shared fields of several metric records; each always written, a missing one as null.
class PerformanceMetricWithLoadTime : public PerformanceMetricWithDeviceInfo {
 public:
  std::optional<std::string> DefconId;
  std::optional<std::string> LoadDataType;
  std::optional<std::string> LoadTimeMS;
  std::optional<std::string> SessionId;
  std::optional<std::string> SkillLevel;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithDeviceInfo::ToJson();
    SetOrNull(json, "defconId", DefconId);
    SetOrNull(json, "loadDataType", LoadDataType);
    SetOrNull(json, "loadTimeMS", LoadTimeMS);
    SetOrNull(json, "sessionId", SessionId);
    SetOrNull(json, "skillLevel", SkillLevel);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
