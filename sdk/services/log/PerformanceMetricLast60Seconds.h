#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricRecord.h"
#include "sdk/services/log/PerformanceMetricWithDeviceInfo.h"

namespace Qavix::Qdk::Services::Log {

// LevelId is held for the caller but is not part of the record sent.
class PerformanceMetricLast60Seconds
    : public PerformanceMetricRecord<PerformanceMetricLast60Seconds, PerformanceMetricWithDeviceInfo> {
 public:
  static constexpr const char* MetricName = "last_60_seconds";

  std::optional<std::string> AvgFrameTimeMS;
  std::optional<std::string> Defcon;
  std::optional<std::string> MaxFrameTimeMS;
  std::optional<std::string> MemUsageMB;
  std::optional<std::string> SessionId;
  std::optional<std::string> LevelId;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithDeviceInfo::ToJson();
    SetOrNull(json, "avgFrameTimeMS", AvgFrameTimeMS);
    SetOrNull(json, "defcon", Defcon);
    SetOrNull(json, "maxFrameTimeMS", MaxFrameTimeMS);
    SetOrNull(json, "memUsageMB", MemUsageMB);
    SetOrNull(json, "sessionId", SessionId);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
