#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/IPerformanceMetric.h"
#include "sdk/services/log/PerformanceMetricRecord.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricLevelUp : public PerformanceMetricRecord<PerformanceMetricLevelUp, IPerformanceMetric> {
 public:
  static constexpr const char* MetricName = "level_up";

  std::optional<std::string> LevelId;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json;
    SetOrNull(json, "levelId", LevelId);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
