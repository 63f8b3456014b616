#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/IPerformanceMetric.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricLevelUp : public IPerformanceMetric {
 public:
  static constexpr const char* MetricName = "level_up";

  std::optional<std::string> LevelId;

  const std::string& Metric() const override {
    static const std::string name(MetricName);
    return name;
  }
  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json;
    json.Set("levelId", LevelId ? Core::Json::JsonValue(*LevelId) : Core::Json::JsonValue());
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
