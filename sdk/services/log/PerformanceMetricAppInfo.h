#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/IPerformanceMetric.h"
#include "sdk/services/log/PerformanceMetricRecord.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricAppInfo : public PerformanceMetricRecord<PerformanceMetricAppInfo, IPerformanceMetric> {
 public:
  static constexpr const char* MetricName = "app_info";

  std::optional<std::string> AppBuildNumber;
  std::optional<std::string> AppVersion;
  std::optional<std::string> BuildId;
  std::optional<std::string> GameSKU;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json;
    SetOrNull(json, "appBuildNumber", AppBuildNumber);
    SetOrNull(json, "appVersion", AppVersion);
    SetOrNull(json, "buildId", BuildId);
    SetOrNull(json, "gameSKU", GameSKU);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
