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
    json.Set("defconId", DefconId ? Core::Json::JsonValue(*DefconId) : Core::Json::JsonValue());
    json.Set("loadDataType", LoadDataType ? Core::Json::JsonValue(*LoadDataType) : Core::Json::JsonValue());
    json.Set("loadTimeMS", LoadTimeMS ? Core::Json::JsonValue(*LoadTimeMS) : Core::Json::JsonValue());
    json.Set("sessionId", SessionId ? Core::Json::JsonValue(*SessionId) : Core::Json::JsonValue());
    json.Set("skillLevel", SkillLevel ? Core::Json::JsonValue(*SkillLevel) : Core::Json::JsonValue());
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
