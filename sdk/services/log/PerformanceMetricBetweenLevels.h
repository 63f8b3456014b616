#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricRecord.h"
#include "sdk/services/log/PerformanceMetricWithDeviceInfo.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricBetweenLevels
    : public PerformanceMetricRecord<PerformanceMetricBetweenLevels, PerformanceMetricWithDeviceInfo> {
 public:
  static constexpr const char* MetricName = "between_levels";

  std::optional<std::string> AvgFrameTime;
  std::optional<std::string> Defcon;
  std::optional<std::string> LevelId;
  std::optional<std::string> MaxFrameTime;
  std::optional<std::string> MemUsage;
  std::optional<std::string> SessionId;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithDeviceInfo::ToJson();
    SetOrNull(json, "avgFrameTime", AvgFrameTime);
    SetOrNull(json, "defcon", Defcon);
    SetOrNull(json, "levelId", LevelId);
    SetOrNull(json, "maxFrameTime", MaxFrameTime);
    SetOrNull(json, "memUsage", MemUsage);
    SetOrNull(json, "sessionId", SessionId);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
