#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricWithDeviceInfo.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricToActivity : public PerformanceMetricWithDeviceInfo {
 public:
  static constexpr const char* MetricName = "to_activity";

  std::optional<std::string> AvgFrameTime;
  std::optional<std::string> Defcon;
  std::optional<std::string> GameActionId;
  std::optional<std::string> MaxFrameTime;
  std::optional<std::string> MemUsage;
  std::optional<std::string> SessionId;

  const std::string& Metric() const override {
    static const std::string name(MetricName);
    return name;
  }
  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithDeviceInfo::ToJson();
    json.Set("avgFrameTime", AvgFrameTime ? Core::Json::JsonValue(*AvgFrameTime) : Core::Json::JsonValue());
    json.Set("defcon", Defcon ? Core::Json::JsonValue(*Defcon) : Core::Json::JsonValue());
    json.Set("gameActionId", GameActionId ? Core::Json::JsonValue(*GameActionId) : Core::Json::JsonValue());
    json.Set("maxFrameTime", MaxFrameTime ? Core::Json::JsonValue(*MaxFrameTime) : Core::Json::JsonValue());
    json.Set("memUsage", MemUsage ? Core::Json::JsonValue(*MemUsage) : Core::Json::JsonValue());
    json.Set("sessionId", SessionId ? Core::Json::JsonValue(*SessionId) : Core::Json::JsonValue());
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
