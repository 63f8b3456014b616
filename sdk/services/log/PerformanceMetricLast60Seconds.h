#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricWithDeviceInfo.h"

namespace Qavix::Qdk::Services::Log {

// LevelId is held for the caller but is not part of the record sent.
class PerformanceMetricLast60Seconds : public PerformanceMetricWithDeviceInfo {
 public:
  static constexpr const char* MetricName = "last_60_seconds";

  std::optional<std::string> AvgFrameTimeMS;
  std::optional<std::string> Defcon;
  std::optional<std::string> MaxFrameTimeMS;
  std::optional<std::string> MemUsageMB;
  std::optional<std::string> SessionId;
  std::optional<std::string> LevelId;

  const std::string& Metric() const override {
    static const std::string name(MetricName);
    return name;
  }
  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithDeviceInfo::ToJson();
    json.Set("avgFrameTimeMS", AvgFrameTimeMS ? Core::Json::JsonValue(*AvgFrameTimeMS) : Core::Json::JsonValue());
    json.Set("defcon", Defcon ? Core::Json::JsonValue(*Defcon) : Core::Json::JsonValue());
    json.Set("maxFrameTimeMS", MaxFrameTimeMS ? Core::Json::JsonValue(*MaxFrameTimeMS) : Core::Json::JsonValue());
    json.Set("memUsageMB", MemUsageMB ? Core::Json::JsonValue(*MemUsageMB) : Core::Json::JsonValue());
    json.Set("sessionId", SessionId ? Core::Json::JsonValue(*SessionId) : Core::Json::JsonValue());
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
