#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricWithDeviceInfo.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricStutterLevel : public PerformanceMetricWithDeviceInfo {
 public:
  static constexpr const char* MetricName = "stutter_level";

  std::optional<std::string> LevelId;
  std::optional<std::string> SessionId;
  std::optional<std::string> StutterRate;

  const std::string& Metric() const override {
    static const std::string name(MetricName);
    return name;
  }
  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithDeviceInfo::ToJson();
    json.Set("levelId", LevelId ? Core::Json::JsonValue(*LevelId) : Core::Json::JsonValue());
    json.Set("sessionId", SessionId ? Core::Json::JsonValue(*SessionId) : Core::Json::JsonValue());
    json.Set("stutterRate", StutterRate ? Core::Json::JsonValue(*StutterRate) : Core::Json::JsonValue());
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
