#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/IPerformanceMetric.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricAppInfo : public IPerformanceMetric {
 public:
  static constexpr const char* MetricName = "app_info";

  std::optional<std::string> AppBuildNumber;
  std::optional<std::string> AppVersion;
  std::optional<std::string> BuildId;
  std::optional<std::string> GameSKU;

  const std::string& Metric() const override {
    static const std::string name(MetricName);
    return name;
  }
  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json;
    json.Set("appBuildNumber", AppBuildNumber ? Core::Json::JsonValue(*AppBuildNumber) : Core::Json::JsonValue());
    json.Set("appVersion", AppVersion ? Core::Json::JsonValue(*AppVersion) : Core::Json::JsonValue());
    json.Set("buildId", BuildId ? Core::Json::JsonValue(*BuildId) : Core::Json::JsonValue());
    json.Set("gameSKU", GameSKU ? Core::Json::JsonValue(*GameSKU) : Core::Json::JsonValue());
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
