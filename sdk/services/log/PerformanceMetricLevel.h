#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricRecord.h"
#include "sdk/services/log/PerformanceMetricWithLoadTime.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricLevel : public PerformanceMetricRecord<PerformanceMetricLevel, PerformanceMetricWithLoadTime> {
 public:
  static constexpr const char* MetricName = "level";

  std::optional<std::string> LevelId;
  std::optional<std::string> Sequence;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithLoadTime::ToJson();
    SetOrNull(json, "levelId", LevelId);
    SetOrNull(json, "sequence", Sequence);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
